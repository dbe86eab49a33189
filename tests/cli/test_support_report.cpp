// vez470 report over a fixture tree that stands in for the system: the ports
// with what the doctor finds on each, the serial-port groups, ModemManager and
// brltty, the last trace; and nothing else of the user's. Then the command
// itself, as a user runs it.

#include "CliRun.h"
#include "FixtureSystem.h"
#include "SupportReport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace vez;
using namespace vez::cli;

namespace {

const QString CliPath = QStringLiteral(VEZ_CLI_PATH);

using Fixture = test::FixtureSystem;
using test::usbPort;

const QString StableUsb0 =
    QStringLiteral("/dev/serial/by-id/usb-Maker_USB_Serial_A50285BI-if00-port0");

// alice (1000), a member of dialout (20) by the account database but not in
// this login session; ttyUSB0 is dialout's, ttyUSB1 too and minicom holds
// it; ttyACM0 gives its group no access. ModemManager runs, a rule makes it
// leave an adapter alone, brltty is masked. Her home holds a file of her own.
void buildSystem(Fixture& system, QList<SystemSerialPort>& listed) {
    // The account database makes the fixture user a member of dialout (gid 20), but the Groups
    // line of /proc/self/status below lists only 1000. That gap is what makes the doctor say the
    // user joined dialout after this login session began.
    system.file(QStringLiteral("/etc/passwd"),
                "root:x:0:0:root:/root:/bin/bash\nalice:x:1000:1000::/home/alice:/bin/bash\n");
    system.file(QStringLiteral("/etc/group"),
                "root:x:0:\ndialout:x:20:alice\nplugdev:x:46:\nalice:x:1000:\n");
    system.file(QStringLiteral("/proc/self/status"),
                "Name:\tvez470\nUid:\t1000\t1000\t1000\t1000\nGid:\t1000\t1000\t1000\t1000\n"
                "Groups:\t1000\n");
    // The arguments are the owner uid, the group gid and the mode, so the report shows this device
    // as crw-rw---- root:dialout.
    system.device(QStringLiteral("/dev/ttyUSB0"), 0, 20, 0660);
    // A relative by-id link to ttyUSB0; the report names the port by this stable path
    // (ports.at(4)) instead of /dev/ttyUSB0.
    system.link(StableUsb0, QStringLiteral("../../ttyUSB0"));
    system.device(QStringLiteral("/dev/ttyUSB1"), 0, 20, 0660);
    // A lock file holding a space-padded process number; with /proc/2231/comm below, the report
    // can name the holder as "(process 2231) holds it".
    system.file(QStringLiteral("/var/lock/LCK..ttyUSB1"), "      2231\n");
    system.file(QStringLiteral("/proc/2231/comm"), "minicom\n");
    // Mode 0600 with owner and group 0 gives the group no access, shown as crw------- root:root;
    // the user is refused this port.
    system.device(QStringLiteral("/dev/ttyACM0"), 0, 0, 0600);
    // The only /proc/<pid>/comm entry with this name, which is how the report finds ModemManager
    // running as process 612.
    system.file(QStringLiteral("/proc/612/comm"), "ModemManager\n");
    // Only this rule carries ID_MM_DEVICE_IGNORE; 70-other.rules has no such token and must not
    // appear in the report's list of rules.
    system.file(QStringLiteral("/etc/udev/rules.d/99-vez470.rules"),
                "ATTRS{idVendor}==\"0403\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"\n");
    system.file(QStringLiteral("/etc/udev/rules.d/70-other.rules"), "# nothing\n");
    // A unit linked to /dev/null is masked, which is what the report states for brltty.
    system.link(QStringLiteral("/etc/systemd/system/brltty-udev.service"),
                QStringLiteral("/dev/null"));
    // Bait: this file's text and the environment value below are asserted absent from the report.
    system.file(QStringLiteral("/home/alice/notes.txt"), "PRIVATE NOTES\n");
    system.m_environment.insert(QStringLiteral("SECRET_TOKEN"), QStringLiteral("hunter2"));
    // The list is given USB0, USB1, ACM0, but the report shows ttyACM0 first, so the report does
    // not keep the order of this list.
    listed = {usbPort(QStringLiteral("/dev/ttyUSB0"), 0x0403, 0x6001, QStringLiteral("A50285BI")),
              usbPort(QStringLiteral("/dev/ttyUSB1"), 0x1a86, 0x7523, QStringLiteral("B1")),
              usbPort(QStringLiteral("/dev/ttyACM0"), 0x2341, 0x0043, QStringLiteral("C2"))};
}

// Fixed facts let the Versions section be compared line for line; the default empty trace gives
// the "None was kept" line.
ReportFacts facts(const AttachedTrace& trace = {}) {
    ReportFacts facts;
    facts.made = QDateTime(QDate(2026, 12, 9), QTime(10, 4, 31), Qt::UTC);
    facts.programVersion = QStringLiteral("2.3.0");
    facts.qtVersion = QStringLiteral("6.4.2");
    facts.qtBuildVersion = QStringLiteral("6.4.2");
    facts.system = QStringLiteral("Debian GNU/Linux 12 (bookworm); kernel linux 6.1.0; x86_64");
    facts.trace = trace;
    return facts;
}

// The lines of the report's section under that title.
QStringList section(const QString& report, const QString& title) {
    // The title must match a whole line exactly. The body begins two lines after it, skipping the
    // line that follows the title, and runs to the first empty line or the end. For example,
    // "Versions", then one line, then three version lines, then "" gives those three. A title that
    // is not found gives an empty list.
    const QStringList lines = report.split(u'\n');
    const qsizetype start = lines.indexOf(title);
    if (start < 0)
        return {};
    QStringList body;
    for (qsizetype i = start + 2; i < lines.size() && !lines.at(i).isEmpty(); ++i)
        body.append(lines.at(i));
    return body;
}

// A header line naming the program and format, then one open event; each line ends in a newline.
// longTraceKeepsItsHeadAndEnd measures the header by the first '\n'.
QByteArray traceLines() {
    return "{\"event\":\"trace\",\"format\":1,\"program\":\"vez470\",\"version\":\"2.3.0\"}\n"
           "{\"device\":\"/dev/ttyUSB0\",\"event\":\"open\",\"line\":\"9600,n,8,1\",\"t\":0}\n";
}

} // namespace

class TestSupportReport : public QObject {
    Q_OBJECT

private slots:
    // Each port with its description, its device and what the doctor finds;
    // the groups, ModemManager and brltty as they stand.
    void reportTellsWhatTheDoctorFinds() {
        QTemporaryDir dir;
        Fixture system(dir);
        QList<SystemSerialPort> listed;
        buildSystem(system, listed);
        // The report is built from the fixture alone; nothing is read from the real system.
        const QString report = supportReportText(system, listed, facts());

        QVERIFY2(report.startsWith(QStringLiteral("VEZ-470 support report\n")), qPrintable(report));
        QCOMPARE(section(report, QStringLiteral("Versions")),
                 (QStringList{"vez470: 2.3.0", "Qt: 6.4.2 (built with 6.4.2)",
                              "System: Debian GNU/Linux 12 (bookworm); kernel linux 6.1.0; "
                              "x86_64"}));

        const QStringList ports = section(report, QStringLiteral("Serial ports (3)"));
        // Three ports of four lines each: name, description, device, doctor. ttyACM0 fills 0 to 3,
        // the by-id ttyUSB0 fills 4 to 7, and ttyUSB1 fills 8 to 11.
        QCOMPARE(ports.size(), 12);
        QCOMPARE(ports.at(0), QStringLiteral("/dev/ttyACM0"));
        QCOMPARE(ports.at(2), QStringLiteral("  device: /dev/ttyACM0, crw------- root:root"));
        QVERIFY2(ports.at(3).startsWith(QStringLiteral("  doctor: You are not allowed to use the "
                                                       "serial port /dev/ttyACM0: it belongs to "
                                                       "root:root")),
                 qPrintable(ports.at(3)));
        // ttyUSB0 is headed by its stable link, while its description still ends in /dev/ttyUSB0.
        QCOMPARE(ports.at(4), StableUsb0);
        QCOMPARE(ports.at(5), QStringLiteral("  description: USB Serial (Maker), USB 0403:6001, "
                                             "serial A50285BI, /dev/ttyUSB0"));
        // Index 7 is the doctor line of ttyUSB0.
        QVERIFY2(ports.at(7).contains(QStringLiteral("was added to its group dialout after this "
                                                     "login session began")),
                 qPrintable(ports.at(7)));
        QCOMPARE(ports.at(8), QStringLiteral("/dev/ttyUSB1"));
        // Index 11 is the doctor line of ttyUSB1, where the lock file's holder is named.
        QVERIFY2(ports.at(11).contains(QStringLiteral("minicom (process 2231) holds it")),
                 qPrintable(ports.at(11)));

        // A group that owns listed devices names them. plugdev owns none of them and is still
        // listed; groups the user is in only as their own group are not listed.
        QCOMPARE(section(report, QStringLiteral("Serial-port groups")),
                 (QStringList{"root (owns /dev/ttyACM0): your user is not a member.",
                              "dialout (owns /dev/ttyUSB0, /dev/ttyUSB1): your user is a member, "
                              "but this login session began before it joined (log out and in "
                              "again).",
                              "plugdev: your user is not a member."}));
        // The rules file is named by its full path; the masked unit means brltty claims no
        // adapter.
        QCOMPARE(section(report, QStringLiteral("ModemManager and brltty")),
                 (QStringList{"ModemManager: running (process 612). Rules that tell it to leave "
                              "devices alone (ID_MM_DEVICE_IGNORE): "
                              "/etc/udev/rules.d/99-vez470.rules.",
                              "brltty: not running. brltty-udev.service is masked: it claims no "
                              "adapter."}));
        // With no trace attached, the section is a single line saying how a trace comes to be
        // kept.
        QCOMPARE(section(report, QStringLiteral("Last trace")),
                 (QStringList{"None was kept: a trace is written only when vez470 or "
                              "vez470-setup is given --trace FILE."}));

        // Nothing else of the user's: no other file, no environment.
        QVERIFY(!report.contains(QStringLiteral("PRIVATE NOTES")));
        QVERIFY(!report.contains(QStringLiteral("hunter2")));
    }

    // A port the user may use, and where nothing stands in the way.
    void reportSaysWhenNothingIsInTheWay() {
        QTemporaryDir dir;
        Fixture system(dir);
        QList<SystemSerialPort> listed;
        buildSystem(system, listed);
        // Groups now holds 20, so this session already has dialout and the doctor finds nothing in
        // the way.
        system.file(
            QStringLiteral("/proc/self/status"),
            "Uid:\t1000\t1000\t1000\t1000\nGid:\t1000\t1000\t1000\t1000\nGroups:\t20 1000\n");
        // Only ttyUSB0 is kept, hence the title "Serial ports (1)".
        listed = listed.mid(0, 1);
        const QStringList ports =
            section(supportReportText(system, listed, facts()), QStringLiteral("Serial ports (1)"));
        // mid(2) skips the name and description lines, leaving the device and doctor lines.
        QCOMPARE(ports.mid(2), (QStringList{"  device: /dev/ttyUSB0, crw-rw---- root:dialout; "
                                            "your user may use it through the group dialout of "
                                            "this login session",
                                            "  doctor: nothing in the way"}));
    }

    void lastTraceIsAttached_data() {
        QTest::addColumn<QByteArray>("content"); // empty: no such file
        QTest::addColumn<bool>("attached");
        QTest::addColumn<QString>("note");

        // A real trace is attached whole, and no note follows.
        QTest::newRow("a trace") << traceLines() << true << "";
        // An empty content means the file is never written, so the path names a file that is gone.
        QTest::newRow("gone") << QByteArray() << false << "It is no longer there";
        // A file that is not a trace must not have any of its text copied into the report.
        QTest::newRow("no trace") << QByteArray("password=secret\n") << false
                                  << "It is not a trace";
    }

    // The last trace whole between two marks; a file that is gone or no
    // trace is named, and not attached.
    void lastTraceIsAttached() {
        QFETCH(QByteArray, content);
        QFETCH(bool, attached);
        QFETCH(QString, note);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("last.jsonl"));
        // An empty content leaves the path without a file.
        if (!content.isEmpty())
            QVERIFY(test::writeFile(path, content));
        Fixture system(dir);
        // No ports are listed, so only the trace section matters here.
        const QString report = supportReportText(system, {}, facts(attachTrace(path)));
        const QStringList trace = section(report, QStringLiteral("Last trace"));
        // The section always opens with the trace's path, attached or not.
        QCOMPARE(trace.first(), path);
        if (attached) {
            // The content ends in a newline, so the split gives the begin mark, the two trace
            // lines and the end mark, with no empty entry.
            QCOMPARE(trace.mid(1), QString::fromUtf8("----- trace begins -----\n" + content +
                                                     "----- trace ends -----")
                                       .split(u'\n'));
        } else {
            // When the trace is not attached, the section holds only the path and one note line.
            QVERIFY2(trace.value(1).startsWith(note), qPrintable(trace.join(u'\n')));
            QCOMPARE(trace.size(), 2);
            QVERIFY(!report.contains(QStringLiteral("password")));
        }
    }

    // A long trace: its first line and its end, from a line's start.
    void longTraceKeepsItsHeadAndEnd() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.jsonl"));
        QByteArray content = traceLines();
        // The content grows one send event at a time until it passes the limit by more than 1000
        // bytes.
        for (int i = 0; content.size() <= AttachedTraceLimit + 1000; ++i)
            content += QStringLiteral("{\"event\":\"send\",\"n\":%1}\n").arg(i).toUtf8();
        QVERIFY(test::writeFile(path, content));
        const AttachedTrace trace = attachTrace(path);
        // The header line is kept, and the cut resumes at the start of a send event; the open
        // event right after the header is dropped.
        QVERIFY(trace.lines.startsWith(traceLines().left(traceLines().indexOf('\n') + 1) +
                                       "{\"event\":\"send\""));
        // All that follows the header is a tail of the file, so the end is kept whole.
        QVERIFY(content.endsWith(trace.lines.mid(traceLines().indexOf('\n') + 1)));
        QVERIFY(trace.lines.size() <= AttachedTraceLimit + traceLines().size());
        // The note gives the full file size, not the size attached.
        QVERIFY2(trace.note.startsWith(QStringLiteral("It holds %1 bytes").arg(content.size())),
                 qPrintable(trace.note));
    }

    // The command: the file, with the last trace the programs remembered; a
    // file that cannot be written is exit status 3.
    void reportCommandWritesTheFile() {
        QTemporaryDir dir;
        const QString trace = dir.filePath(QStringLiteral("t.jsonl"));
        QVERIFY(test::writeFile(trace, traceLines()));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("cache/vez470"))));
        // The pointer file under XDG_CACHE_HOME/vez470 holds the trace's path and a newline; the
        // command finds the last trace through it.
        QVERIFY(test::writeFile(dir.filePath(QStringLiteral("cache/vez470/last-trace")),
                                trace.toUtf8() + '\n'));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));

        const QString output = dir.filePath(QStringLiteral("report.txt"));
        // --language de is passed, yet the report still starts with the English title that is
        // checked below.
        const test::Run run = test::runProgram(
            CliPath, {"report", "--output", output, "--language", "de"}, environment);
        QCOMPARE(run.exitCode, 0);
        // Standard output names the file the report was written to.
        QVERIFY2(run.out.contains(output), qPrintable(run.out));
        const QString report = QString::fromUtf8(test::readFile(output));
        QVERIFY2(report.startsWith(QStringLiteral("VEZ-470 support report\n")), qPrintable(report));
        QVERIFY(report.contains(QStringLiteral("\nSerial ports (")));
        QVERIFY(report.contains(QString::fromUtf8(traceLines())));

        // The folder does not exist, so the file cannot be created.
        const test::Run refused = test::runProgram(
            CliPath, {"report", "--output", dir.filePath(QStringLiteral("no/such/folder.txt"))},
            environment);
        QCOMPARE(refused.exitCode, 3);
    }
};

QTEST_GUILESS_MAIN(TestSupportReport)
#include "test_support_report.moc"
