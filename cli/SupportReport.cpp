/*
 * Builds the English support report and writes it to a file. writeSupportReport gathers the facts
 * (time, versions, system, whether the doctor looks, the last trace through attachTrace), installs
 * English while supportReportText builds the text, then reinstalls the requested language and
 * saves the text through QSaveFile. supportReportText adds the sections in a fixed order: header,
 * versions, ports, then groups and services only when doctorLooks is set, then the trace.
 * portSection fills a list of device nodes that groupSection then reads, so the ports section must
 * be built first.
 */
#include "SupportReport.h"

#include "Language.h"
#include "PortBoard.h"
#include "PortCheckup.h"
#include "TraceLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSysInfo>

namespace vez::cli {

namespace {

// The texts of this file, for translation (what the user is told; the report
// itself is English).
struct Text {
    // Only the messages printed to the user go through Text::tr; the report's own wording is held
    // in untranslated literals.
    Q_DECLARE_TR_FUNCTIONS(SupportReport)
};

// These marker lines fence the attached trace bytes, so a reader can see where the trace begins
// and ends inside the report.
const QByteArray TraceBegins = "----- trace begins -----";
const QByteArray TraceEnds = "----- trace ends -----";

// Example: heading("Versions") gives "\nVersions\n--------\n", a blank line before the title and
// an underline of one dash per character.
QString heading(const QString& title) {
    return u'\n' + title + u'\n' + QString(title.size(), u'-') + u'\n';
}

// Example: {812, 1034} becomes "812, 1034"; an empty list gives an empty string.
QString processList(const QList<qint64>& pids) {
    QStringList numbers;
    for (const qint64 pid : pids)
        numbers.append(QString::number(pid));
    return numbers.join(QStringLiteral(", "));
}

// The path the doctor examines: the port's own path, or the device of "Com n".
QString examinedPath(const DetectedPort& port) {
    // A name that begins with '/' is already a device path; any other name is examined through the
    // port's device field.
    return port.name.startsWith(u'/') ? port.name : port.device;
}

// Gives the phrase that follows "your user may use it"; a value other than the three known words
// is placed into the last phrase as it stands.
QString accessText(const PortCheckup& checkup) {
    if (checkup.access == QLatin1String("root"))
        return QStringLiteral("as root");
    if (checkup.access == QLatin1String("owner"))
        return QStringLiteral("as its owner");
    if (checkup.access == QLatin1String("everyone"))
        return QStringLiteral("as everyone may");
    return QStringLiteral("through the %1 of this login session").arg(checkup.access);
}

// Each port gets its name and description and, when doctorLooks is set, what checkPort finds.
// nodes is an out-parameter: the node of each present port is appended for groupSection to match
// groups against.
QString portSection(const SystemView& system, const QList<SystemSerialPort>& listed,
                    const QList<DetectedPort>& ports, bool doctorLooks, QStringList& nodes) {
    QString text = heading(QStringLiteral("Serial ports (%1)").arg(ports.size()));
    // An empty list still gets its heading, followed by this one line.
    if (ports.isEmpty())
        text += QStringLiteral("The system lists no serial port.\n");
    for (const DetectedPort& port : ports) {
        text += port.name + u'\n';
        text += QStringLiteral("  description: %1\n").arg(port.summary());
        // Without the doctor, a port shows only its name and description.
        if (!doctorLooks)
            continue;
        const PortCheckup checkup = checkPort(system, listed, port.name, examinedPath(port));
        if (checkup.present) {
            nodes.append(checkup.node);
            QString node = QStringLiteral("  device: %1").arg(checkup.node);
            // The mode, owner and group are added only when a mode was read.
            if (!checkup.mode.isEmpty())
                node +=
                    QStringLiteral(", %1 %2:%3").arg(checkup.mode, checkup.owner, checkup.group);
            if (!checkup.access.isEmpty())
                node += QStringLiteral("; your user may use it %1").arg(accessText(checkup));
            text += node + u'\n';
        } else {
            text += QStringLiteral("  device: %1, not there\n").arg(checkup.node);
        }
        // Each examined port ends with one doctor line: the obstacle, worded for the command line,
        // when the check failed, otherwise a line saying nothing is in the way.
        if (checkup.obstacle.failed())
            text += QStringLiteral("  doctor: %1\n")
                        .arg(describePortError(checkup.obstacle, MessageAudience::CommandLine));
        else
            text += QStringLiteral("  doctor: nothing in the way\n");
    }
    return text;
}

QString groupSection(const SystemView& system, const QStringList& nodes) {
    QString text = heading(QStringLiteral("Serial-port groups"));
    const QList<SerialGroup> groups = serialGroups(system, nodes);
    if (groups.isEmpty())
        text += QStringLiteral("None found.\n");
    for (const SerialGroup& group : groups) {
        QString line = group.name;
        if (!group.devices.isEmpty())
            line += QStringLiteral(" (owns %1)").arg(group.devices.join(QStringLiteral(", ")));
        // Four cases from member and inSession. Example: a user who is a member but whose session
        // lacks the group is told to log out and in again.
        if (group.member && group.inSession)
            line += QStringLiteral(": your user is a member, and this login session has it.");
        else if (group.member)
            line += QStringLiteral(": your user is a member, but this login session began "
                                   "before it joined (log out and in again).");
        else if (group.inSession)
            line += QStringLiteral(": this login session has it, though the account database "
                                   "does not list your user in it.");
        else
            line += QStringLiteral(": your user is not a member.");
        text += line + u'\n';
    }
    return text;
}

QString serviceSection(const SystemView& system) {
    const SerialServices services = serialServices(system);
    QString text = heading(QStringLiteral("ModemManager and brltty"));
    text += services.modemManager.isEmpty() ? QStringLiteral("ModemManager: not running.")
                                            : QStringLiteral("ModemManager: running (process %1).")
                                                  .arg(processList(services.modemManager));
    // The ignore rules are reported whether or not ModemManager runs, as a second sentence on the
    // same line.
    text += services.modemManagerIgnoreRules.isEmpty()
                ? QStringLiteral(" No rule in /etc/udev/rules.d tells it to leave devices alone "
                                 "(ID_MM_DEVICE_IGNORE).\n")
                : QStringLiteral(" Rules that tell it to leave devices alone "
                                 "(ID_MM_DEVICE_IGNORE): %1.\n")
                      .arg(services.modemManagerIgnoreRules.join(QStringLiteral(", ")));
    text += services.brltty.isEmpty()
                ? QStringLiteral("brltty: not running.")
                : QStringLiteral("brltty: running (process %1).").arg(processList(services.brltty));
    text += services.brlttyUdevMasked
                ? QStringLiteral(" brltty-udev.service is masked: it claims no adapter.\n")
                : QStringLiteral(" brltty-udev.service is not masked.\n");
    return text;
}

// With no path the section only says that no trace was kept; with a note or no lines it shows the
// path and note and stops before the markers.
QString traceSection(const AttachedTrace& trace) {
    QString text = heading(QStringLiteral("Last trace"));
    if (trace.path.isEmpty())
        return text + QStringLiteral("None was kept: a trace is written only when vez470 or "
                                     "vez470-setup is given --trace FILE.\n");
    text += trace.path + u'\n';
    if (!trace.note.isEmpty())
        text += trace.note + u'\n';
    if (trace.lines.isEmpty())
        return text;
    text += QString::fromLatin1(TraceBegins) + u'\n' + QString::fromUtf8(trace.lines);
    // The end marker must start its own line, even when the trace's last line has no newline.
    if (!trace.lines.endsWith('\n'))
        text += u'\n';
    return text + QString::fromLatin1(TraceEnds) + u'\n';
}

} // namespace

// An empty path returns an AttachedTrace with every field empty, which traceSection reports as no
// trace kept.
AttachedTrace attachTrace(const QString& path) {
    AttachedTrace trace;
    trace.path = path;
    if (path.isEmpty())
        return trace;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        trace.note = QStringLiteral("It is no longer there, or cannot be read.");
        return trace;
    }
    // At most 64 KiB is read for the first line, so a file with no newline is not read whole just
    // to check its header.
    const QByteArray header = file.readLine(64 * 1024);
    // The header is trimmed before the check, so its line ending does not matter.
    if (!isTraceHeader(header.trimmed())) {
        // The pointer may have been changed to name some other file: none is attached.
        trace.note = QStringLiteral("It is not a trace (its first line is no trace's first "
                                    "line), so it is not attached.");
        return trace;
    }
    const qint64 size = file.size();
    // Example with the 2 MiB limit: a 5 MiB trace is read from 3 MiB on, and only its last 2 MiB,
    // cut to whole lines, follows the header.
    if (size <= AttachedTraceLimit) {
        trace.lines = header + file.readAll();
        return trace;
    }
    // The first line names the program; the end holds what went wrong last.
    file.seek(size - AttachedTraceLimit);
    QByteArray end = file.readAll();
    // The partial line before the first newline is dropped; if there is no newline, indexOf gives
    // -1, nothing is removed, and the whole end is kept.
    end.remove(0, end.indexOf('\n') + 1);
    trace.lines = header + end;
    trace.note = QStringLiteral("It holds %1 bytes: attached are its first line and its last "
                                "%2 bytes.")
                     .arg(size)
                     .arg(end.size());
    return trace;
}

// The time is shown in UTC, e.g. "2 pm local" becomes a "yyyy-MM-dd HH:mm:ss UTC" stamp, so
// reports from different zones compare directly.
QString supportReportText(const SystemView& system, const QList<SystemSerialPort>& listed,
                          const ReportFacts& facts) {
    QString text = QStringLiteral("VEZ-470 support report\n======================\n");
    text +=
        QStringLiteral("Made by vez470 %1 on %2, to attach to a request for help.\n"
                       "It holds what follows and nothing else: no settings file, no other file,\n"
                       "no environment variable.\n")
            .arg(facts.programVersion,
                 facts.made.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss 'UTC'")));

    text += heading(QStringLiteral("Versions"));
    text += QStringLiteral("vez470: %1\nQt: %2 (built with %3)\nSystem: %4\n")
                .arg(facts.programVersion, facts.qtVersion, facts.qtBuildVersion, facts.system);

    QStringList nodes;
    // searchablePorts picks which of the listed ports are shown; nodes is filled here before
    // groupSection reads it.
    text += portSection(system, listed, searchablePorts(listed, system), facts.doctorLooks, nodes);
    if (facts.doctorLooks) {
        text += groupSection(system, nodes);
        text += serviceSection(system);
    } else {
        text += QStringLiteral("\nThe port doctor, the serial-port groups, ModemManager and "
                               "brltty are looked at on Linux only.\n");
    }
    text += traceSection(facts.trace);
    return text;
}

// Returns exitcode::Success after telling the user where the report went, or exitcode::BadFile
// after printing why it could not be written.
int writeSupportReport(const Request& request) {
    ReportFacts facts;
    facts.made = QDateTime::currentDateTimeUtc();
    facts.programVersion = QCoreApplication::applicationVersion();
    facts.qtVersion = QString::fromLatin1(qVersion());
    facts.qtBuildVersion = QStringLiteral(QT_VERSION_STR);
    facts.system = QStringLiteral("%1; kernel %2 %3; %4")
                       .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(),
                            QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture());
#ifndef Q_OS_LINUX
    // doctorLooks is true by default, so only builds for other systems leave out the doctor,
    // groups and services.
    facts.doctorLooks = false;
#endif
    facts.trace = attachTrace(lastTracePath());

    // The doctor's words in the report are English, like the rest of it.
    installTranslations(QStringLiteral("en"));
    // English is installed only while the text is built; the requested language is installed again
    // before any message is printed below.
    const QString text = supportReportText(RootedSystem(), systemSerialPorts(), facts);
    installTranslations(requestedLanguage(QCoreApplication::arguments()));

    // QSaveFile replaces the output only on commit, so a failed open, a short write or a failed
    // commit leaves any earlier file at that path as it was.
    QSaveFile file(request.output);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(bytes) != bytes.size() ||
        !file.commit()) {
        //: %1 is the program, %2 the file, %3 why it could not be written.
        printError(Text::tr("%1: the report could not be written to %2 (%3).")
                       .arg(ProgramName, quotedPath(request.output), file.errorString()) +
                   u'\n');
        return exitcode::BadFile;
    }
    //: %1 is the file. The report is in English, for whoever gives the help.
    printOut(Text::tr("Wrote the report to %1. It holds the versions, the serial ports and what "
                      "the port doctor finds on each, your serial-port groups, ModemManager and "
                      "brltty, and the last trace; nothing else. Look it over, then attach it to "
                      "your request for help.")
                 .arg(quotedPath(request.output)) +
             u'\n');
    return exitcode::Success;
}

} // namespace vez::cli
