// The detected port list and the port doctor, each over a fixture tree that
// stands in for the system: /dev with its by-id links, /etc/passwd and
// /etc/group, lock files, /proc and /sys. Nothing here reads the real system.

#include "DetectedPorts.h"
#include "FixtureSystem.h"
#include "PortDoctor.h"
#include "PortError.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace vez;
using Cause = PortFindings::Cause;

// Registered so the failure and cause enums can be data columns and print on a failed QCOMPARE.
Q_DECLARE_METATYPE(vez::PortFailure)
Q_DECLARE_METATYPE(vez::PortFindings::Cause)

namespace {

using test::FixtureSystem;
using test::usbPort;

const QString Usb0 = QStringLiteral("/dev/ttyUSB0");
const QString Acm0 = QStringLiteral("/dev/ttyACM0");
// The by-id name ends in the adapter's serial: StableUsb0 carries A50285BI, the serial given to
// usbPort for /dev/ttyUSB0 below.
const QString StableUsb0 =
    QStringLiteral("/dev/serial/by-id/usb-Maker_USB_Serial_A50285BI-if00-port0");
const QString StableAcm0 = QStringLiteral("/dev/serial/by-id/usb-Maker_Board_85734323-if00");

using Setup = std::function<void(FixtureSystem&, QList<SystemSerialPort>&)>;

// Writes /etc/group with root first and alice last; each line given must end in a newline, since
// it is joined as it stands.
void groups(FixtureSystem& system, const QByteArray& lines) {
    system.file(QStringLiteral("/etc/group"), "root:x:0:\n" + lines + "alice:x:1000:\n");
}

} // namespace

// What a user may plant where the doctor looks for lock files.
using Plant = std::function<void(FixtureSystem&, const QString& path)>;
// Plant receives the fixture path of the lock and puts something there; registered so it can be a
// data column.
Q_DECLARE_METATYPE(Plant)

class TestPortDoctor : public QObject {
    Q_OBJECT

private slots:
    // Each port once, under its by-id name where it has one, built-in ports
    // left out, in the order of the devices' numbers.
    void detectsPortsUnderStableNames() {
        QTemporaryDir dir;
        FixtureSystem system(dir);
        // These nodes are plain files; this fixture's nodeInfo knows only paths given to device(),
        // so they have no node information.
        system.file(Usb0);
        system.file(QStringLiteral("/dev/ttyUSB10"));
        system.file(Acm0);
        system.link(StableUsb0, QStringLiteral("../../ttyUSB0"));
        // A second link to the same node; the expected list still names /dev/ttyUSB0 once, under
        // StableUsb0.
        system.link(QStringLiteral("/dev/serial/by-id/zz-older-link-to-ttyUSB0"),
                    QStringLiteral("../../ttyUSB0"));
        // The list holds /dev/ttyUSB0 twice, a built-in /dev/ttyS0 and /dev/ttyACM0 with nothing
        // known but their names, and /dev/ttyUSB10 first.
        const QList<SystemSerialPort> listed{
            usbPort(QStringLiteral("/dev/ttyUSB10"), 0x1a86, 0x7523),
            {QStringLiteral("ttyS0"), QStringLiteral("/dev/ttyS0"), {}, {}, {}, {}, {}},
            usbPort(Usb0, 0x0403, 0x6001, QStringLiteral("A50285BI")),
            {QStringLiteral("ttyACM0"), Acm0, {}, {}, {}, {}, {}},
            usbPort(Usb0, 0x0403, 0x6001, QStringLiteral("A50285BI")),
        };

        const QList<DetectedPort> ports = detectPorts(listed, system);
        QStringList names;
        for (const DetectedPort& port : ports)
            names.append(port.name);
        // The duplicate is dropped, ttyS0 is left out, and the order comes out ACM0, USB0, USB10
        // whatever the order listed.
        QCOMPARE(names, (QStringList{Acm0, StableUsb0, QStringLiteral("/dev/ttyUSB10")}));
        // The name shown is the by-id link, while device keeps the node the link resolves to.
        QCOMPARE(ports[1].device, Usb0);
        // Vendor and product print as four hex digits, 0x0403 as 0403, between the description
        // with its maker and the serial and node.
        QCOMPARE(
            ports[1].summary(),
            QStringLiteral("USB Serial (Maker), USB 0403:6001, serial A50285BI, /dev/ttyUSB0"));
        QCOMPARE(ports[0].summary(), Acm0); // nothing known but the node

        // A search of every port tries the built-in ports the system lists too, as "Com n".
        QStringList searchable;
        // The built-in ttyS0 comes first as "Com 1", its number plus one, followed by the ports in
        // the order detectPorts gives.
        for (const DetectedPort& port : searchablePorts(listed, system))
            searchable.append(port.name + u'=' + port.device);
        QCOMPARE(searchable,
                 (QStringList{"Com 1=/dev/ttyS0", Acm0 + u'=' + Acm0, StableUsb0 + u'=' + Usb0,
                              "/dev/ttyUSB10=/dev/ttyUSB10"}));
    }

    // A port that a running program has locked is held, found without opening
    // it; a lock left by a program that has ended holds nothing.
    void findsTheProgramThatHoldsAPort() {
        QTemporaryDir dir;
        FixtureSystem system(dir);
        system.file(Usb0);
        system.link(StableUsb0, QStringLiteral("../../ttyUSB0"));
        // No lock file exists yet, so nothing holds the port.
        QVERIFY(!findPortHolder(system, StableUsb0));

        system.file(QStringLiteral("/var/lock/LCK..ttyUSB0"), "      4242\n");
        // A lock naming 4242 with no /proc/4242 is stale and holds nothing.
        QVERIFY(!findPortHolder(system, StableUsb0)); // no process 4242
        system.process(4242, "minicom");
        // With the process present, the stable name resolves to ttyUSB0, whose lock LCK..ttyUSB0
        // names it, and the findings carry its number and comm name.
        const std::optional<PortFindings> holder = findPortHolder(system, StableUsb0);
        QVERIFY(holder);
        QCOMPARE(holder->cause, Cause::HeldByProcess);
        QCOMPARE(holder->processId, 4242);
        QCOMPARE(holder->processName, QStringLiteral("minicom"));
    }

    // Each diagnosis, and the message that names the cause first, then the fix.
    void diagnosesWhyAPortWillNotOpen_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<PortFailure>("failure");
        QTest::addColumn<QString>("device");
        QTest::addColumn<Cause>("cause");
        QTest::addColumn<QStringList>("mentions");

        // Builds a row where alice's session has groups 1000 and 27 and the node belongs to root
        // and the given group with mode 0660, so only that group could grant access.
        const auto notInGroup = [](const QByteArray& groupLine, unsigned gid) {
            return Setup([=](FixtureSystem& system, QList<SystemSerialPort>&) {
                groups(system, groupLine);
                system.alice("1000 27");
                system.device(Usb0, 0, gid, 0660);
            });
        };
        // Mode 0660 on a character device appears in the message as crw-rw----.
        QTest::newRow("not in dialout")
            << notInGroup("dialout:x:20:\n", 20) << PortFailure::PermissionDenied << Usb0
            << Cause::NotInGroup
            << QStringList{"not allowed to use the serial port /dev/ttyUSB0",
                           "group dialout (crw-rw----)", "alice is not a member",
                           "\"sudo usermod -aG dialout $USER\"", "log out and in again"};
        QTest::newRow("not in uucp")
            << notInGroup("uucp:x:14:\n", 14) << PortFailure::PermissionDenied << Usb0
            << Cause::NotInGroup << QStringList{"group uucp", "\"sudo usermod -aG uucp $USER\""};
        // plugdev lists bob, not alice; the node's group 46 decides which group the message names,
        // though dialout exists too.
        QTest::newRow("not in plugdev")
            << notInGroup("dialout:x:20:\nplugdev:x:46:bob\n", 46) << PortFailure::PermissionDenied
            << Usb0 << Cause::NotInGroup
            << QStringList{"group plugdev", "\"sudo usermod -aG plugdev $USER\""};

        // /etc/group lists alice in dialout, but her session groups 1000 27 lack 20, so the
        // membership is newer than the login; asked under the stable name, the diagnosis follows
        // the link to the node.
        QTest::newRow("added, but the session is older")
            << Setup([](FixtureSystem& system, QList<SystemSerialPort>&) {
                   groups(system, "dialout:x:20:bob,alice\n");
                   system.alice("1000 27");
                   system.device(Usb0, 0, 20, 0660);
                   system.link(StableUsb0, QStringLiteral("../../ttyUSB0"));
               })
            << PortFailure::PermissionDenied << StableUsb0 << Cause::GroupNotInSession
            << QStringList{"alice was added to its group dialout", "Log out and in again"};

        // alice is in dialout and her session has it, but mode 0600 on root:root gives the group
        // nothing, so the message proposes a udev rule built from the listed port's vendor and
        // product.
        QTest::newRow("no group access")
            << Setup([](FixtureSystem& system, QList<SystemSerialPort>& listed) {
                   groups(system, "dialout:x:20:alice\n");
                   system.alice("1000 20");
                   system.device(Usb0, 0, 0, 0600);
                   listed.append(usbPort(Usb0, 0x0403, 0x6001));
               })
            << PortFailure::PermissionDenied << Usb0 << Cause::NoGroupAccess
            << QStringList{"belongs to root:root (crw-------)", "no group",
                           "ATTRS{idVendor}==\"0403\", ATTRS{idProduct}==\"6001\", "
                           "GROUP=\"dialout\", MODE=\"0660\""};

        QTest::newRow("locked by a named program")
            << Setup([](FixtureSystem& system, QList<SystemSerialPort>&) {
                   // The lock names a running minicom; systemd at pid 1 holds nothing.
                   system.file(QStringLiteral("/var/lock/LCK..ttyUSB0"), "      4242\n");
                   system.process(4242, "minicom");
                   system.process(1, "systemd");
               })
            << PortFailure::Busy << Usb0 << Cause::HeldByProcess
            << QStringList{"in use by another program", "minicom (process 4242) holds it",
                           "Close that program"};
        QTest::newRow("locked under the stable name")
            << Setup([](FixtureSystem& system, QList<SystemSerialPort>&) {
                   system.file(Usb0);
                   system.link(StableUsb0, QStringLiteral("../../ttyUSB0"));
                   // The lock sits in /run/lock under the whole path below /dev/ with slashes
                   // turned into underscores; the pid is on the first line and further lines
                   // follow it.
                   system.file(QStringLiteral("/run/lock/LCK..serial_by-id_") +
                                   StableUsb0.section(u'/', -1),
                               "4243\nvez470\nterminal-7\n");
                   system.process(4243, "vez470");
               })
            << PortFailure::Busy << StableUsb0 << Cause::HeldByProcess
            << QStringList{"vez470 (process 4243)"};

        QTest::newRow("held by ModemManager")
            << Setup([](FixtureSystem& system, QList<SystemSerialPort>& listed) {
                   system.file(Acm0);
                   // ModemManager holds /dev/ttyACM0 as descriptor 12; the udev rule in the
                   // message takes the vendor and product of the listed port.
                   system.link(QStringLiteral("/proc/777/fd/12"),
                               QStringLiteral("../../../dev/ttyACM0"));
                   system.process(777, "ModemManager");
                   listed.append(usbPort(Acm0, 0x2341, 0x0043));
               })
            << PortFailure::Busy << Acm0 << Cause::ModemManager
            << QStringList{"held by ModemManager (process 777)",
                           "SUBSYSTEM==\"tty\", ATTRS{idVendor}==\"2341\", "
                           "ATTRS{idProduct}==\"0043\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"",
                           "/etc/udev/rules.d/", "udevadm control --reload-rules"};
        QTest::newRow("ModemManager probing")
            << Setup([](FixtureSystem& system, QList<SystemSerialPort>&) {
                   // ModemManager runs but has no descriptor on the port and nothing is listed, so
                   // the message names it only as likely and writes the rule by kernel name.
                   system.process(640, "ModemManager");
               })
            << PortFailure::Busy << Usb0 << Cause::ModemManager
            << QStringList{"most likely by ModemManager",
                           "KERNEL==\"ttyUSB0\", ENV{ID_MM_DEVICE_IGNORE}=\"1\""};

        QTest::newRow("brltty took the adapter")
            << Setup([](FixtureSystem& system, QList<SystemSerialPort>&) {
                   system.process(512, "brltty");
                   // With no node and no listed port, the adapter's numbers come only from the
                   // sysfs USB device entry, 1a86:7523 in the message.
                   system.file(QStringLiteral("/sys/bus/usb/devices/1-1/idVendor"), "1a86\n");
                   system.file(QStringLiteral("/sys/bus/usb/devices/1-1/idProduct"), "7523\n");
               })
            << PortFailure::NotFound << Usb0 << Cause::Brltty
            << QStringList{"(USB 1a86:7523) is claimed by brltty",
                           "sudo systemctl mask brltty-udev.service"};
        QTest::newRow("brltty holds the adapter")
            << Setup([](FixtureSystem& system, QList<SystemSerialPort>& listed) {
                   // Here brltty has the node open, so the failure is Busy rather than NotFound,
                   // and the numbers come from the listed port.
                   system.file(Usb0);
                   system.link(QStringLiteral("/proc/512/fd/3"),
                               QStringLiteral("../../../dev/ttyUSB0"));
                   system.process(512, "brltty");
                   listed.append(usbPort(Usb0, 0x10c4, 0xea60));
               })
            << PortFailure::Busy << Usb0 << Cause::Brltty
            << QStringList{"(USB 10c4:ea60) is claimed by brltty"};

        QTest::newRow("unplugged")
            << Setup([](FixtureSystem& system, QList<SystemSerialPort>& listed) {
                   // The port asked for is StableUsb0, whose link does not exist, while another
                   // adapter is present under StableAcm0; the message names that one as what is
                   // there now.
                   system.file(Acm0);
                   system.link(StableAcm0, QStringLiteral("../../ttyACM0"));
                   listed.append(usbPort(Acm0, 0x2341, 0x0043));
               })
            << PortFailure::NotFound << StableUsb0 << Cause::Unplugged
            << QStringList{"seems to be unplugged",
                           "Serial ports there are now: " + StableAcm0 + "."};
        QTest::newRow("unplugged, none left")
            << Setup([](FixtureSystem&, QList<SystemSerialPort>&) {}) << PortFailure::NotFound
            << Usb0 << Cause::Unplugged
            << QStringList{"seems to be unplugged", "No USB serial adapter is plugged in now."};
        QTest::newRow("no such built-in port")
            << Setup([](FixtureSystem&, QList<SystemSerialPort>& listed) {
                   // An absent built-in name gets no cause, only the list of ports there are now.
                   listed.append(usbPort(Usb0, 0x0403, 0x6001));
               })
            << PortFailure::NotFound << QStringLiteral("/dev/ttyS7") << Cause::None
            << QStringList{"does not exist", "Serial ports there are now: /dev/ttyUSB0."};

        QTest::newRow("flatpak")
            << Setup([](FixtureSystem& system, QList<SystemSerialPort>&) {
                   // The Context of the flatpak info lacks devices=all, so the sandbox is the
                   // cause and the override command carries the application name read from the
                   // file.
                   system.file(
                       QStringLiteral("/.flatpak-info"),
                       "[Application]\nname=org.example.Vez470\n\n[Context]\nshared=ipc;\n");
               })
            << PortFailure::NotFound << Usb0 << Cause::Sandboxed
            << QStringList{"Flatpak sandbox",
                           "\"flatpak override --user --device=all org.example.Vez470\""};
        QTest::newRow("flatpak with every device") << Setup([](FixtureSystem& system,
                                                               QList<SystemSerialPort>&) {
            // With all among the devices the sandbox sees every device, so the missing port counts
            // as unplugged.
            system.file(QStringLiteral("/.flatpak-info"),
                        "[Application]\nname=org.example.Vez470\n\n[Context]\ndevices=dri;all;\n");
        }) << PortFailure::NotFound << Usb0 << Cause::Unplugged
                                                   << QStringList{"unplugged"};
        QTest::newRow("snap") << Setup([](FixtureSystem& system, QList<SystemSerialPort>&) {
            // The snap is known from the environment, read here through the fixture's
            // m_environment table.
            system.m_environment.insert(QStringLiteral("SNAP_NAME"), QStringLiteral("vez470"));
        }) << PortFailure::PermissionDenied
                              << Usb0 << Cause::Sandboxed
                              << QStringList{"Snap sandbox",
                                             "\"sudo snap connect vez470:raw-usb\""};
        QTest::newRow("container")
            << Setup([](FixtureSystem& system, QList<SystemSerialPort>&) {
                   // The container marker file alone makes the container the cause, and the
                   // message passes the device asked for.
                   system.file(QStringLiteral("/run/.containerenv"));
               })
            << PortFailure::NotFound << Usb0 << Cause::Sandboxed
            << QStringList{"runs in a container", "\"--device=/dev/ttyUSB0\""};

        QTest::newRow("busy, nothing to see")
            << Setup([](FixtureSystem& system, QList<SystemSerialPort>&) {
                   // Busy with no lock, descriptor or known program gives no cause, only general
                   // hints.
                   system.process(1, "init");
               })
            << PortFailure::Busy << Usb0 << Cause::None
            << QStringList{"in use by another program", "terminal program"};
        QTest::newRow("member, still refused")
            << Setup([](FixtureSystem& system, QList<SystemSerialPort>&) {
                   // As far as the files show, all is in order: member, group in the session,
                   // group may read and write; the cause left is RefusedToMember.
                   groups(system, "dialout:x:20:alice\n");
                   system.alice("1000 20");
                   system.device(Usb0, 0, 20, 0660);
               })
            << PortFailure::PermissionDenied << Usb0 << Cause::RefusedToMember
            << QStringList{"although your user alice is a member of its group dialout",
                           "administrator"};
    }

    void diagnosesWhyAPortWillNotOpen() {
        QFETCH(Setup, setup);
        QFETCH(PortFailure, failure);
        QFETCH(QString, device);
        QFETCH(Cause, cause);
        QFETCH(QStringList, mentions);
        QTemporaryDir dir;
        FixtureSystem system(dir);
        QList<SystemSerialPort> listed;
        setup(system, listed);

        // The PortError is assembled by hand with the device as commText; only the findings come
        // from examinePortFailure.
        PortError error;
        error.failure = failure;
        error.device = device;
        error.commText = device;
        error.findings = examinePortFailure(system, listed, failure, device);
        QCOMPARE(error.findings.cause, cause);

        const QString text = describePortError(error);
        for (const QString& mention : mentions)
            QVERIFY2(text.contains(mention), qPrintable(text));
        QVERIFY2(text.contains(device), qPrintable(text));
        // A % left in the text would be a placeholder that was never filled.
        QVERIFY2(!text.contains(u'%'), qPrintable(text));
        QVERIFY2(text.size() < 420, qPrintable(text)); // short enough for a message box
    }

    // Whatever is planted where the doctor reads is "no information", read at
    // once and never beyond the read limit.
    void hostileFilesAreNoInformation_data() {
        QTest::addColumn<Plant>("plant");
        QTest::addColumn<QByteArray>("expected");
        // Makes the parent folders through file(), then removes the file so the planted object can
        // take the path, and returns its host path.
        const auto hostPath = [](FixtureSystem& system, const QString& path) {
            system.file(path);
            QFile::remove(system.hostPathFor(path));
            return system.hostPathFor(path);
        };
        QTest::newRow("a FIFO without a writer")
            << Plant([=](FixtureSystem& system, const QString& path) {
                   QCOMPARE(::mkfifo(QFile::encodeName(hostPath(system, path)), 0666), 0);
               })
            << QByteArray();
        QTest::newRow("a link to an endless device")
            << Plant([=](FixtureSystem& system, const QString& path) {
                   // Reading /dev/zero would never end; the row expects nothing read.
                   QVERIFY(QFile::link(QStringLiteral("/dev/zero"), hostPath(system, path)));
               })
            << QByteArray();
        QTest::newRow("a link to a regular file")
            << Plant([](FixtureSystem& system, const QString& path) {
                   system.file(QStringLiteral("/etc/real"), "4242\n");
                   system.link(path, QStringLiteral("../etc/real"));
               })
            << QByteArray();
        QTest::newRow("a folder") << Plant([](FixtureSystem& system, const QString& path) {
            system.file(path + QStringLiteral("/inside"), "4242\n");
        }) << QByteArray();
        // The read stops at SystemView::ReadLimit: the five bytes written, then the sparse
        // remainder, which reads as zero bytes, up to the limit.
        QTest::newRow("a gigabyte file, read only to the limit")
            << Plant([=](FixtureSystem& system, const QString& path) {
                   QFile file(hostPath(system, path));
                   QVERIFY(file.open(QIODevice::WriteOnly));
                   file.write("4242\n");
                   QVERIFY(file.resize(qint64(1) << 30)); // sparse: costs no disk
               })
            << QByteArray("4242\n") + QByteArray(SystemView::ReadLimit - 5, '\0');
        QTest::newRow("an ordinary lock file")
            << Plant([](FixtureSystem& system, const QString& path) {
                   system.file(path, "      4242\nminicom\n");
               })
            << QByteArray("      4242\nminicom\n");
    }

    void hostileFilesAreNoInformation() {
        QFETCH(Plant, plant);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        FixtureSystem system(dir);
        const QString lock = QStringLiteral("/tmp/LCK..ttyUSB0");
        plant(system, lock);

        QElapsedTimer clock;
        clock.start();
        // The timer, started just before, covers this read and the doctor below together.
        QCOMPARE(system.readFile(lock), expected);

        // And the doctor, asked why the port is busy, still ends at once.
        system.process(4242, "minicom");
        const PortFindings found = examinePortFailure(system, {}, PortFailure::Busy, Usb0);
        const bool readable = !expected.isEmpty();
        // A holder is expected exactly when readFile returned content, as only then can pid 4242
        // be read from the lock, with minicom running under it.
        QCOMPARE(found.cause, readable ? Cause::HeldByProcess : Cause::None);
        // The two-second bound catches a read that blocks, as opening a FIFO without a writer
        // would.
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    }

    // On the real system the accounts come from the system's own lookups,
    // which see directory services too; id(1) is asked the same questions.
    void realAccountsComeFromTheSystem() {
        // Runs id(1) with the given arguments and returns its trimmed output, waiting at most five
        // seconds.
        const auto id = [](const QStringList& arguments) {
            QProcess process;
            process.start(QStringLiteral("id"), arguments);
            process.waitForFinished(5000);
            return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
        };
        // Default-constructed, RootedSystem reads the real system rather than a temporary folder.
        const RootedSystem system;
        const QString user = id({QStringLiteral("-un")});
        QCOMPARE(system.userName(::getuid()), user);
        QCOMPARE(system.groupName(::getgid()), id({QStringLiteral("-gn")}));
        QVERIFY(system.groupExists(id({QStringLiteral("-gn")})));
        QVERIFY(!system.groupExists(QStringLiteral("no-such-group-vez470")));
        QList<unsigned> expected;
        // id -G prints the group numbers separated by spaces.
        for (const QString& group : id({QStringLiteral("-G"), user}).split(u' '))
            expected.append(group.toUInt());
        QList<unsigned> found = system.groupsOfUser(user);
        // Both lists are sorted because the two sources need not give the groups in the same
        // order.
        std::sort(expected.begin(), expected.end());
        std::sort(found.begin(), found.end());
        QCOMPARE(found, expected);
        // The test expects uid 4000000000 to have no account and so an empty name.
        QVERIFY(system.userName(4000000000u).isEmpty());
    }

    // A process may name itself anything: the message carries neither an
    // escape sequence nor a placeholder that rewrites it.
    void outsideTextCannotRewriteTheMessage() {
        QTemporaryDir dir;
        FixtureSystem system(dir);
        system.file(QStringLiteral("/var/lock/LCK..ttyUSB0"), "4242\n");
        // The name carries escape and bell control characters and the placeholders %3 and %1.
        system.process(4242, "\x1b]0;owned\x07%3\x1b[2J%1");
        PortError error;
        error.failure = PortFailure::Busy;
        error.device = Usb0;
        error.commText = QStringLiteral("Com 3");
        error.findings = examinePortFailure(system, {}, error.failure, Usb0);
        QCOMPARE(error.findings.cause, Cause::HeldByProcess);

        const QString text = describePortError(error);
        // Each control character comes out as U+FFFD and both % signs stay literal, so the name
        // takes the place of neither %1 nor %3; commText appears in quotes after the device.
        QCOMPARE(text,
                 QStringLiteral("The serial port /dev/ttyUSB0 (\"Com 3\") is in use by another "
                                "program: \uFFFD]0;owned\uFFFD%3\uFFFD[2J%1 (process 4242) "
                                "holds it. Close that program and try again."));
    }
};

QTEST_GUILESS_MAIN(TestPortDoctor)
#include "test_port_doctor.moc"
