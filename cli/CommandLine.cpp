#include "CommandLine.h"

#include "Backup.h"
#include "Language.h"
#include "LineSettings.h"
#include "PortName.h"
#include "SettingsFile.h"
#include "SettingsSource.h"
#include "TableText.h"
#include "ValueTables.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <csignal>
#include <optional>

namespace vez::cli {

namespace {

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

const QString DefaultLineSettings = QStringLiteral("9600,n,8,1");
// Where report writes without --output: in the current folder.
const QString DefaultReportFile = QStringLiteral("vez470-report.txt");

struct CommandInfo {
    Command command;
    const char* name;
    bool takesFile;
    QStringList options; // besides --help and --version
};

const QList<CommandInfo>& commands() {
    static const QList<CommandInfo> list = {
        {Command::Ports, "ports", false, {"json"}},
        {Command::Show, "show", true, {"json"}},
        {Command::Download, "download", true, {"port", "line", "verify", "json", "trace"}},
        {Command::ReadBack, "read-back", false, {"port", "line", "output", "json", "trace"}},
        {Command::Verify, "verify", true, {"port", "line", "json", "trace"}},
        {Command::Make, "make", true, {"output", "from", "set"}},
        {Command::Apply,
         "apply",
         true,
         {"port", "line", "set", "check", "diff", "json", "merge", "backup", "trace"}},
        {Command::Find, "find", false, {"port", "all", "yes", "json", "trace"}},
        {Command::Info, "info", false, {"port", "json", "trace"}},
        {Command::Report, "report", false, {"output"}},
        {Command::Glyphs, "glyphs", false, {"json"}},
    };
    return list;
}

// The words of the syntax that stand for what the user gives, in capitals, in
// the user's language; commands, options and JSON keys stay as they are.
QString fileWord() {
    //: In the help's syntax, what the user gives: a file (vez470 show FILE). In capitals.
    return Text::tr("FILE");
}
QString sourceWord() {
    //: In the help's syntax, what the user gives: a settings file or a settings description
    //: (vez470 make SOURCE --output FILE). In capitals.
    return Text::tr("SOURCE");
}
QString portWord() {
    //: In the help's syntax, what the user gives: a port (--port P). In capitals.
    return Text::tr("P");
}
QString portOption() {
    return QStringLiteral("--port ") + portWord();
}
QString fieldValueWords() {
    //: In the help's syntax, what the user gives to --set: the name of a field of a settings
    //: description and its value (--set FIELD=VALUE). In capitals, keep the = sign.
    return Text::tr("FIELD=VALUE");
}
QString languageWord() {
    //: In the help's syntax, what the user gives: a language code (--language LANG). In capitals.
    return Text::tr("LANG");
}

QString optionText(const char* name) {
    return QStringLiteral("--") + QLatin1String(name);
}

// The text's lines, each indented by the given number of blanks and ended.
QString indentedLines(const QString& text, int indent) {
    QString lines;
    for (const QString& line : text.split(u'\n'))
        lines += QString(indent, u' ') + line + u'\n';
    return lines;
}

// "  show FILE               Print the settings file ...": the label, and the
// text in a column beside it, or below it when the label is too long.
QString helpEntry(const QString& label, const QString& text, int column) {
    const QString head = QStringLiteral("  ") + label;
    const QString body = indentedLines(text, column);
    if (head.size() + 2 <= column)
        return head.leftJustified(column) + body.mid(column);
    return head + u'\n' + body;
}

QString commandsHelp() {
    constexpr int Column = 26;
    QString text = Text::tr("Commands:") + u'\n';
    text += helpEntry(QStringLiteral("ports"),
                      //: The commands' texts in the help keep their lines at most 54 characters.
                      Text::tr("List the serial ports that the system has, each with\n"
                               "what tells one adapter from another."),
                      Column);
    text += helpEntry(QStringLiteral("show %1").arg(fileWord()),
                      //: %1 is the word FILE of the command's syntax, %2 the option --json.
                      Text::tr("Print the settings file %1 in plain words; with\n"
                               "%2 as a settings description.")
                          .arg(fileWord(), optionText("json")),
                      Column);
    text += helpEntry(QStringLiteral("download %1 %2").arg(fileWord(), portOption()),
                      //: %1 is the word FILE of the command's syntax, %2 the option --verify.
                      Text::tr("Download the settings file %1 into the display on\n"
                               "each port; with %2 read each one back and\n"
                               "compare all 126 bytes.")
                          .arg(fileWord(), optionText("verify")),
                      Column);
    text += helpEntry(QStringLiteral("read-back %1").arg(portOption()),
                      //: %1 is the option --output.
                      Text::tr("Read the settings that the display holds: print them,\n"
                               "or save them into a settings file with %1.")
                          .arg(optionText("output")),
                      Column);
    text += helpEntry(QStringLiteral("verify %1 %2").arg(fileWord(), portOption()),
                      //: %1 is the word FILE of the command's syntax.
                      Text::tr("Read back the display on each port and compare it with\n"
                               "%1 (for displays that must be restarted first).")
                          .arg(fileWord()),
                      Column);
    text += helpEntry(QStringLiteral("make %1 --output %2").arg(sourceWord(), fileWord()),
                      //: %1 and %2 are the words SOURCE and FILE of the command's syntax.
                      Text::tr("Write the settings that %1 gives, a settings\n"
                               "description or a settings file, into the settings\n"
                               "file %2.")
                          .arg(sourceWord(), fileWord()),
                      Column);
    text += helpEntry(QStringLiteral("apply %1 %2").arg(sourceWord(), portOption()),
                      //: %1 is the word SOURCE of the command's syntax, %2 the option --check.
                      Text::tr("Make the display on each port hold the settings that\n"
                               "%1 gives: read it back; only when it holds\n"
                               "something else download them, pause a second, read\n"
                               "it back and compare. With %2 only report what\n"
                               "would change.")
                          .arg(sourceWord(), optionText("check")),
                      Column);
    text +=
        helpEntry(QStringLiteral("find %1 | --all").arg(portOption()),
                  //: %1 and %2 are the two line settings that find tries (9600,n,8,1 and
                  //: 19200,n,8,1), %3 and %4 the options --all and --yes.
                  Text::tr("Find the display: send the read request, which\n"
                           "changes nothing in a display, at %1 and then\n"
                           "%2, and tell for each port whether a display\n"
                           "answered and at which line settings. %3 tries\n"
                           "every port the system lists, after asking on the\n"
                           "terminal (%4: without asking).")
                      .arg(tableText(values::LineSettings[0]), tableText(values::LineSettings[1]),
                           optionText("all"), optionText("yes")),
                  Column);
    text += helpEntry(QStringLiteral("info %1").arg(portOption()),
                      //: %1 is the option --json.
                      Text::tr("Tell for each port what find tells, what the display\n"
                               "holds, as a settings description, and the port's\n"
                               "stable name and USB identity; %1 for scripts. Only\n"
                               "reads.")
                          .arg(optionText("json")),
                      Column);
    text += helpEntry(QStringLiteral("report"),
                      //: %1 is the option --output, %2 the file it writes by default.
                      Text::tr("Write a report to attach to a request for help:\n"
                               "versions, the serial ports and what the port\n"
                               "doctor finds on each, serial-port groups,\n"
                               "ModemManager and brltty, and the last trace; into\n"
                               "%2, or the file that %1 names.")
                          .arg(optionText("output"), DefaultReportFile),
                      Column);
    text += helpEntry(QStringLiteral("glyphs"),
                      //: %1 is the option --json.
                      Text::tr("List the glyph library: the patterns that a\n"
                               "user-defined character can take for a letter or sign\n"
                               "(%1: as JSON).")
                          .arg(optionText("json")),
                      Column);
    //: %1 is the option --port.
    text += u'\n' +
            Text::tr("Several %1 options run their ports at the same time, each on its own.")
                .arg(optionText("port")) +
            u'\n';
    return text;
}

// How a port is written on this system, the last lines of the commands' help.
QString portNamesHelp() {
    const QString first = tableText(values::ComputerPorts.front());
    const QString last = tableText(values::ComputerPorts.back());
    const QString listing = ProgramName + QStringLiteral(" ports");
    if (SystemPortNaming == PortNaming::Windows)
        //: On Windows. %1 and %2 are the names "Com 1" and "Com 8" of the window's list, %3 a
        //: COM port such as COM3, %4 the command "vez470 ports". Device Manager and Ports
        //: (COM & LPT) are what Windows shows in the user's language.
        return Text::tr("A port is \"%1\" to \"%2\", a COM port such as %3 (Device Manager\n"
                        "lists them under Ports (COM & LPT)), or a name that \"%4\" lists.")
                   .arg(first, last, adapterPortExample(), listing) +
               u'\n';
    //: %1 and %2 are the names "Com 1" and "Com 8" of the window's list, %3 a device such as
    //: /dev/ttyUSB0, %4 the folder /dev/serial/by-id/, %5 the command "vez470 ports".
    return Text::tr("A port is \"%1\" to \"%2\", a device such as %3 or a\n"
                    "%4 name, or a name that \"%5\" lists.")
               .arg(first, last, adapterPortExample(), QStringLiteral("/dev/serial/by-id/"),
                    listing) +
           u'\n';
}

// The settings description that make and apply take, after the ports.
QString descriptionHelp() {
    constexpr int Indent = 6;
    const auto field = [](const QString& names, const QString& text) {
        return QStringLiteral("  ") + names + u'\n' + indentedLines(text, Indent);
    };
    //: %1 is the word SOURCE of the command's syntax, %2 the file name ending .vfd, %3 the
    //: option --from. Lines of at most 80 characters.
    const QString intro =
        Text::tr("A %1 whose name ends in %2 is a settings file; any other is a settings\n"
                 "description: a JSON object with any of these fields, the others taken from "
                 "the\nfactory settings (or from the settings file that %3 gives):")
            .arg(sourceWord(), QStringLiteral(".vfd"), optionText("from"));
    QString text = u'\n' + intro + u'\n';
    text += field(QStringLiteral("display-baud-rate, character-type, command-mode, passthru-mode"),
                  //: %1 is the "(Default)" at the end of a list entry, %2 the list entry GERMANY.
                  //: The texts of the description's fields keep their lines at most 74
                  //: characters.
                  Text::tr("an entry of the list, with or without \"%1\", in any case, such\n"
                           "as \"%2\", or its position, 0 for the first entry")
                      .arg(QStringLiteral("(Default)"), QStringLiteral("GERMANY")));
    text += field(QStringLiteral("welcome-message-1, welcome-message-2"),
                  //: %1 is how JSON writes a control code (a backslash, u00 and two hex digits),
                  //: %2 and %3 the names of the description's hex fields.
                  Text::tr("the text, at most 20 and 40 characters of Latin-1, control codes as\n"
                           "%1; or %2, %3 as hex bytes")
                      .arg(QStringLiteral("\\u00XX"), QStringLiteral("welcome-message-1-hex"),
                           QStringLiteral("welcome-message-2-hex")));
    text += indentedLines(
        //: Continues the help of the two message fields. %1 is the JSON of a message in any
        //: characters, such as {"text": "Grüße aus Köln"}.
        Text::tr("or %1: any characters, each shown\n"
                 "with a code of the character type or of a user-defined character")
            .arg(QStringLiteral("{\"text\": \"Grüße aus Köln\"}")),
        Indent);
    //: Inside the JSON of a user-defined character: %1 and %2 are the signs of a dot that is
    //: lit and one that is not.
    const QString rows = Text::tr("seven rows of five %1 or %2")
                             .arg(QStringLiteral("\"#\""), QStringLiteral("\".\""));
    //: %1 and %2 are the first and last of the description's fields of the user-defined
    //: characters.
    text += field(Text::tr("%1 to %2")
                      .arg(QStringLiteral("user-defined-character-1"),
                           QStringLiteral("user-defined-character-9")),
                  //: %1 is a user-defined character in JSON around the words "seven rows of
                  //: five ...", %2 and %3 the first and last code it can have (hex), %4 the JSON
                  //: value null.
                  Text::tr("%1, code\n%2 to %3; or %4 for none")
                      .arg(QStringLiteral("{\"code\": \"41\", \"rows\": [%1]}").arg(rows),
                           QStringLiteral("20"), QStringLiteral("7E"), QStringLiteral("null")));
    text += indentedLines(
        //: Continues the help of the user-defined characters: %1 is the JSON of one given by its
        //: glyph, %2 the code auto, %3 the command that lists the glyphs.
        Text::tr("or %1 (%2: a code neither message\n"
                 "uses), the pattern from \"%3\"")
            .arg(QStringLiteral("{\"glyph\": \"€\", \"code\": \"7E\"}"), QStringLiteral("\"auto\""),
                 ProgramName + QStringLiteral(" glyphs")),
        Indent);
    text += field(QStringLiteral("reserved"),
                  //: %1 is the JSON of the reserved field, {"FILE OFFSET": "XX"}.
                  Text::tr("%1, for reserved bytes that are not zero")
                      .arg(QStringLiteral("{\"%1\": \"XX\"}")
                               //: In the help's syntax, what the user gives: where a byte is in a
                               //: settings file ({"FILE OFFSET": "XX"}). In capitals.
                               .arg(Text::tr("FILE OFFSET"))));
    //: %1 is the command "vez470 show FILE.vfd --json", %2 the option "--set FIELD=VALUE",
    //: %3 the description's field "reserved". Lines of at most 80 characters.
    text += Text::tr("\"%1\" prints a file's description. %2\n"
                     "sets one field over the source: the text of a list entry, message or hex\n"
                     "field, JSON for a user-defined character and for %3.")
                .arg(ProgramName + QStringLiteral(" show %1.vfd --json").arg(fileWord()),
                     QStringLiteral("--set ") + fieldValueWords(), QStringLiteral("reserved")) +
            u'\n';
    return text;
}

QString exitStatusHelp() {
    constexpr int Column = 5;
    const auto status = [](int code) {
        return QString::number(code);
    };
    //: The texts of the exit statuses keep their lines at most 75 characters.
    const QString success = Text::tr("every port succeeded (and matched the file, when compared)");
    //: %1 and %3 are the commands apply and find, %2 the option --check, %4 and %5 the exit
    //: statuses 0 and 1.
    const QString portFailed =
        Text::tr("at least one port failed or its display differs from the file (%1:\n"
                 "a display that does not end holding the settings, or would change with\n"
                 "%2; %3: %4 when a display was found, %5 when none was)")
            .arg(QStringLiteral("apply"), optionText("check"), QStringLiteral("find"),
                 status(exitcode::Success), status(exitcode::PortFailed));
    //: An exit status; lines of at most 75 characters. %1 is the command "find --all", %2
    //: the option --yes.
    const QString usage =
        Text::tr("usage error: unknown command or option, a missing argument, bad line\n"
                 "settings, or a port that is not a port; %1 with no terminal to ask\n"
                 "on and without %2")
            .arg(QStringLiteral("find --all"), optionText("yes"));
    //: An exit status; lines of at most 75 characters. %1 is the option --trace.
    const QString badFile =
        Text::tr("a settings file or description that cannot be read or used (the\n"
                 "message names the description's field at fault), or an output file\n"
                 "or a %1 file that cannot be written")
            .arg(optionText("trace"));
#ifdef Q_OS_UNIX
    const int interrupted = exitcode::AfterSignal + SIGINT;
    const int terminated = exitcode::AfterSignal + SIGTERM;
    //: An exit status; lines of at most 75 characters. %1 and %2 are the statuses 130 and 143.
    const QString stopped =
        Text::tr("Ctrl-C (SIGINT, %1) or SIGTERM (%2) stopped the work: every port was\n"
                 "closed and its lock file removed; what had not begun was not sent")
            .arg(status(interrupted), status(terminated));
#endif
    QString text = Text::tr("Exit status:") + u'\n' +
                   helpEntry(status(exitcode::Success), success, Column) +
                   helpEntry(status(exitcode::PortFailed), portFailed, Column) +
                   helpEntry(status(exitcode::UsageError), usage, Column) +
                   helpEntry(status(exitcode::BadFile), badFile, Column);
#ifdef Q_OS_UNIX
    text += helpEntry(QStringLiteral("%1, %2").arg(status(interrupted), status(terminated)),
                      stopped, Column);
#endif
    return text;
}

Finish usageError(const QString& what) {
    return {exitcode::UsageError,
            //: After a usage error: %1 is the program, %2 what is wrong, %3 the command
            //: "vez470 --help".
            Text::tr("%1: %2 Run \"%3\" for the commands and options.")
                    .arg(ProgramName, what, ProgramName + QStringLiteral(" --help")) +
                u'\n',
            true};
}

Finish fileError(const QString& what) {
    return {exitcode::BadFile, QStringLiteral("%1: %2\n").arg(ProgramName, what), true};
}

// "show needs a settings file.", "--from needs a settings file."
QString neededFileText(const QString& what) {
    //: %1 is a command such as show, or the option --from.
    return Text::tr("%1 needs a settings file.").arg(what);
}

std::optional<Finish> checkPorts(const QCommandLineParser& parser, const CommandInfo& info,
                                 const ListedPortNames& listedPortNames,
                                 const SerialLineCheck& serialLineKind, Request& request) {
    const QStringList ports = parser.values(QStringLiteral("port"));
    if (info.command == Command::Find) {
        if (request.allPorts && !ports.isEmpty())
            //: %1 is the command find, %2 and %3 its options --port and --all.
            return usageError(
                Text::tr("%1 takes %2 or %3, not both.")
                    .arg(QStringLiteral("find"), optionText("port"), optionText("all")));
        if (request.yes && !request.allPorts)
            //: %1 and %2 are the options --yes and --all.
            return usageError(Text::tr("%1 confirms %2: give them together.")
                                  .arg(optionText("yes"), optionText("all")));
        if (request.allPorts)
            return std::nullopt;
        if (ports.isEmpty())
            //: %1 is the command find, %2 its option "--port P", %3 its option --all.
            return usageError(Text::tr("%1 needs the ports to try: %2, or %3 for every port "
                                       "the system lists.")
                                  .arg(QStringLiteral("find"), portOption(), optionText("all")));
    }
    if (ports.isEmpty())
        //: %1 is a command such as download, %2 its option "--port P".
        return usageError(Text::tr("%1 needs the display's port: %2.")
                              .arg(QLatin1String(info.name), portOption()));
    if (info.command == Command::ReadBack && ports.size() > 1)
        //: %1 is the command read-back, %2 its option --port.
        return usageError(Text::tr("%1 reads one display: give one %2.")
                              .arg(QStringLiteral("read-back"), optionText("port")));

    std::optional<QStringList> listed;
    QStringList identities; // one per port: the same device under two names is caught
    for (const QString& port : ports) {
        std::optional<QString> device = resolvePortName(port, {});
        if (!device) {
            if (!listed)
                listed = listedPortNames ? listedPortNames() : QStringList{};
            device = resolvePortName(port, *listed);
        }
        if (!device) {
            const QString first = tableText(values::ComputerPorts.front());
            const QString last = tableText(values::ComputerPorts.back());
            const QString listing = ProgramName + QStringLiteral(" ports");
            if (SystemPortNaming == PortNaming::Windows)
                //: On Windows. %1 is what the user gave, %2 and %3 the names Com 1 and Com 8 of
                //: the window's list, %4 a COM port such as COM3, %5 the command "vez470 ports".
                return usageError(
                    Text::tr("%1 is not a serial port: give %2 to %3, a COM port "
                             "such as %4, or a name that \"%5\" lists.")
                        .arg(quoted(port), first, last, adapterPortExample(), listing));
            //: %1 is what the user gave, %2 and %3 the names Com 1 and Com 8 of the window's
            //: list, %4 a device such as /dev/ttyUSB0, %5 the command "vez470 ports".
            return usageError(Text::tr("%1 is not a serial port: give %2 to %3, a device such "
                                       "as %4, or a name that \"%5\" lists.")
                                  .arg(quoted(port), first, last, adapterPortExample(), listing));
        }
        const QString identity = deviceIdentity(*device);
        if (const qsizetype earlier = identities.indexOf(identity); earlier >= 0)
            //: %1 and %2 are two ports the user gave, %3 the device both name.
            return usageError(Text::tr("the ports %1 and %2 are the same device %3.")
                                  .arg(quoted(ports.at(earlier)), quoted(port), identity));
        identities.append(identity);
        if (serialLineKind) {
            PortError refusal;
            refusal.failure = PortFailure::NotASerialLine;
            refusal.device = *device;
            refusal.commText = port;
            refusal.findings.device = serialLineKind(*device);
            if (refusal.findings.device != PortFindings::Device::SerialLine)
                return usageError(describePortError(refusal, MessageAudience::CommandLine));
        }
        request.ports.append({port, *device});
    }
    return std::nullopt;
}

std::optional<Finish> checkFile(Request& request, const SettingsSource& source) {
    if (source.path.isEmpty()) {
        const auto loaded = loadSettingsFile(request.file);
        if (const auto* refusal = std::get_if<QString>(&loaded))
            return fileError(*refusal);
        request.record = std::get<Record>(loaded);
        return std::nullopt;
    }
    const auto loaded = loadSettingsSource(source);
    if (const auto* refusal = std::get_if<QString>(&loaded))
        return fileError(*refusal);
    request.record = std::get<LoadedSettings>(loaded).record;
    if (request.command == Command::Apply)
        request.mergeDescription = std::get<LoadedSettings>(loaded).description;
    return std::nullopt;
}

// apply: --merge needs a description; --backup a folder to write into.
std::optional<Finish> checkApplyOptions(const QCommandLineParser& parser,
                                        const SettingsSource& source, Request& request) {
    if (!parser.isSet(QStringLiteral("merge")))
        request.mergeDescription.reset();
    else if (isSettingsFileName(source.path))
        //: %1 is the option --merge, %2 the settings file the user gave.
        return usageError(Text::tr("%1 keeps what a display holds in the fields that a "
                                   "description leaves out, but %2 is a settings file, which "
                                   "gives them all.")
                              .arg(optionText("merge"), quotedPath(source.path)));
    if (!parser.isSet(QStringLiteral("backup")))
        return std::nullopt;
    request.backupFolder = parser.value(QStringLiteral("backup"));
    if (request.backupFolder.isEmpty())
        //: %1 is the option --backup.
        return usageError(Text::tr("%1 needs a folder.").arg(optionText("backup")));
    if (request.check)
        return std::nullopt; // nothing changes, so nothing is kept
    if (const auto refusal = prepareBackupFolder(request.backupFolder))
        return fileError(*refusal);
    return std::nullopt;
}

// make and apply: FIELD=VALUE for each --set, a base only for a description.
std::optional<Finish> checkSourceOptions(const QCommandLineParser& parser, const Request& request,
                                         SettingsSource& source) {
    source.path = request.file;
    source.basePath = parser.value(QStringLiteral("from"));
    source.assignments = parser.values(QStringLiteral("set"));
    if (parser.isSet(QStringLiteral("from")) && source.basePath.isEmpty())
        return usageError(neededFileText(optionText("from")));
    if (!source.basePath.isEmpty() && isSettingsFileName(request.file))
        //: %1 is the option --from, %2 the file the user gave.
        return usageError(Text::tr("%1 gives the settings that a description changes, but %2 is "
                                   "a settings file.")
                              .arg(optionText("from"), quotedPath(request.file)));
    for (const QString& assignment : source.assignments) {
        if (assignment.section(u'=', 0, 0).isEmpty() || !assignment.contains(u'='))
            //: %1 is the option --set, %2 its value's form FIELD=VALUE, %3 an example of it,
            //: %4 what the user gave.
            return usageError(Text::tr("%1 wants %2, such as %3; not %4.")
                                  .arg(optionText("set"), fieldValueWords(),
                                       QStringLiteral("welcome-message-1=\"SHOP 12 WELCOME\""),
                                       quoted(assignment)));
    }
    if (request.command == Command::Make && request.output.isEmpty())
        //: %1 is the command make, %2 its option "--output FILE".
        return usageError(
            Text::tr("%1 needs the settings file to write: %2.")
                .arg(QStringLiteral("make"), QStringLiteral("--output %1").arg(fileWord())));
    return std::nullopt;
}

// A file that the command will write: a settings file (read-back, make), a
// report or a trace. A settings file may not be where make reads from.
std::optional<Finish> checkOutput(const QString& path, bool settingsFile,
                                  const SettingsSource* source = nullptr) {
    const QFileInfo output(path);
    const QString shown = quotedPath(path);
    for (const QString& read : source ? QStringList{source->path, source->basePath} : QStringList{}) {
        if (!read.isEmpty() && output.exists() && output == QFileInfo(read))
            //: %1 is the file the user gave to write, %2 the command make.
            return fileError(Text::tr("cannot save to %1: %2 reads its settings from there; "
                                      "give another name.")
                                 .arg(shown, QStringLiteral("make")));
    }
    if (settingsFile && isReservedSettingsFileName(path))
        //: %1 is the file the user gave, %2 the reserved file name. Save is the window's
        //: button.
        return fileError(Text::tr("cannot save to %1: the name %2 is reserved, as the window's "
                                  "Save refuses it too; give another name.")
                             .arg(shown, ReservedSettingsFileName));
    if (output.isDir())
        return fileError(
            Text::tr("cannot save to %1: it is a folder; give a file name.").arg(shown));
    if (!output.absoluteDir().exists())
        return fileError(Text::tr("cannot save to %1: the folder %2 does not exist.")
                             .arg(shown, quotedPath(output.absolutePath())));
    // Found out before the display is read, not after.
    if (FileError error; !canWriteSettingsFile(path, &error))
        //: %1 is the file the user gave, %2 why it cannot be written.
        return fileError(Text::tr("cannot save to %1: %2.").arg(shown, error.reason));
    return std::nullopt;
}

} // namespace

Finish unknownLanguageError(const QString& language) {
    return usageError(
        //: %1 is the language the user asked for, %2 the codes of the languages there are.
        Text::tr("there is no translation into %1; the languages are %2.")
            .arg(quoted(language),
                 (shippedLanguages() << QStringLiteral("en")).join(QStringLiteral(", "))));
}

QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

QString quotedCommand(const QString& command) {
    if (!command.contains(u'"'))
        return quoted(command);
    //: A command inside a sentence that holds quotation marks itself (--port "Com 1"): the
    //: quotation marks of the language around it, other than the " that the command keeps.
    return Text::tr("\u201C%1\u201D").arg(command);
}

QString quotedPath(const QString& path) {
    return quoted(QDir::toNativeSeparators(path));
}

QString shellWord(const QString& text) {
    // No QRegularExpression: this runs in the port workers, and a regular
    // expression first matched in a worker leaves per-thread state whose
    // clean-up at exit hung vez470.exe under Wine (more often than not).
    const bool plain = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               QStringView(u"/._:+@%=,-").contains(c);
    });
    return plain ? text : quoted(text);
}

std::variant<Request, Finish> parseCommandLine(const QStringList& arguments,
                                               const ListedPortNames& listedPortNames,
                                               const SerialLineCheck& serialLineKind) {
    QCommandLineParser parser;
    //: The help's first lines, of at most 80 characters. %1 is the file name ending .vfd.
    parser.setApplicationDescription(
        Text::tr("Sets up VEZ-470 customer displays without the window: finds them on the\n"
                 "serial ports, shows settings files (%1), downloads them into one or many\n"
                 "displays at once with a pass or fail for each, reads displays back and\n"
                 "verifies that they hold what a file holds. Makes settings files from\n"
                 "settings descriptions (JSON), and applies settings only to the displays\n"
                 "that hold others.")
            .arg(QStringLiteral(".vfd")));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Text::tr("Print this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     Text::tr("Print the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    // The option's value names (P, FILE) are words of the syntax, as in the commands' help.
    const auto option = [](const char* name, const QString& description,
                           const QString& valueName = {}) {
        return QCommandLineOption(QLatin1String(name), description, valueName);
    };
    parser.addOptions({
        option("port",
               //: %1 is the command read-back.
               Text::tr("The display's serial port; repeat it for several displays, which are set "
                        "up at the same time (%1 reads one).")
                   .arg(QStringLiteral("read-back")),
               portWord()),
        option("line",
               //: %1 is the line settings 9600,n,8,1, %2 the word auto, %3 the command find.
               Text::tr("The line settings of the display's current rate: baud rate, parity, data "
                        "bits and stop bits (default %1); or %2 to try the display's rates as %3 "
                        "does and use the one it answers at.")
                   .arg(DefaultLineSettings, AutoLineSettings, QStringLiteral("find")),
               //: In the help's syntax, what the user gives: line settings (--line SETTINGS,
               //: such as 9600,n,8,1). In capitals.
               Text::tr("SETTINGS")),
        option("verify",
               Text::tr("After a successful download, read the display back and compare all 126 "
                        "bytes.")),
        option("output",
               //: %1 and %2 are the commands read-back and make, %3 the word FILE of the syntax,
               //: %4 the command report.
               Text::tr("Save the settings read back (%1) or made (%2) into the settings file %3; "
                        "write the %4 into %3.")
                   .arg(QStringLiteral("read-back"), QStringLiteral("make"), fileWord(),
                        QStringLiteral("report")),
               fileWord()),
        option("json",
               //: %1 and %2 are the commands ports and show.
               Text::tr("Print one JSON object per port (per listed port for %1; for %2 the "
                        "settings description), for scripts.")
                   .arg(QStringLiteral("ports"), QStringLiteral("show"))),
        option("set",
               //: %1 and %2 are the commands make and apply.
               Text::tr("Set one field of the settings over those of the source (%1, %2); repeat "
                        "it for more fields.")
                   .arg(QStringLiteral("make"), QStringLiteral("apply")),
               fieldValueWords()),
        option("from",
               //: %1 is the command make.
               Text::tr("The settings file whose settings a description changes (%1; by default "
                        "the factory settings).")
                   .arg(QStringLiteral("make")),
               fileWord()),
        option("check",
               //: %1 is the command apply.
               Text::tr("Read each display back and report what %1 would change; send nothing.")
                   .arg(QStringLiteral("apply"))),
        option("diff",
               //: %1 is the command apply.
               Text::tr("Print each field that %1 changes (or would change), before and after.")
                   .arg(QStringLiteral("apply"))),
        option("merge",
               //: %1 is the command apply.
               Text::tr("%1: the fields that the description leaves out keep what each display "
                        "holds, instead of the factory settings.")
                   .arg(QStringLiteral("apply"))),
        option("backup",
               //: %1 is the command apply, %2 the word DIR of the syntax.
               Text::tr("%1: before a display is changed, keep the settings it held as a "
                        "settings file in the folder %2, named after the port and the time.")
                   .arg(QStringLiteral("apply"), QStringLiteral("DIR")),
               QStringLiteral("DIR")),
        option("all",
               //: %1 is the command find.
               Text::tr("%1: try every serial port the system lists (asks first on a terminal).")
                   .arg(QStringLiteral("find"))),
        option("yes",
               //: %1 is the command "find --all".
               Text::tr("%1: try the ports without asking, for scripts.")
                   .arg(QStringLiteral("find --all"))),
        option("trace",
               //: %1 is the word FILE of the syntax, %2 the command report.
               Text::tr("Write every byte sent to and received from each display, with its time "
                        "in milliseconds, each port's line settings and each transaction's "
                        "outcome into %1 (JSON lines), to send with a request for help; %2 "
                        "attaches the last one.")
                   .arg(fileWord(), QStringLiteral("report")),
               fileWord()),
        option("language",
               //: %1 is the word LANG of the syntax, %2 to %5 the codes of the languages.
               Text::tr("Speak %1 (%2, %3, %4 or %5) instead of the language of the system; JSON "
                        "keys and outcome names stay as they are.")
                   .arg(languageWord(), QStringLiteral("de"), QStringLiteral("en"),
                        QStringLiteral("es"), QStringLiteral("fr")),
               languageWord()),
    });
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        // Qt's usage line names the program by its path and puts the options first.
        QString text = parser.helpText();
        //: The help's usage line: %1 is the program, %2 and %3 the words COMMAND and FILE of
        //: the syntax; options are the options the help lists.
        text.replace(0, text.indexOf(u'\n'),
                     Text::tr("Usage: %1 %2 [%3] [options]")
                         //: In the help's syntax, what the user gives: one of the commands. In
                         //: capitals.
                         .arg(ProgramName, Text::tr("COMMAND"), fileWord()));
        return Finish{exitcode::Success,
                      text + u'\n' + commandsHelp() + portNamesHelp() + descriptionHelp() + u'\n' +
                          exitStatusHelp(),
                      false};
    }
    if (parser.isSet(version))
        return Finish{
            exitcode::Success,
            QStringLiteral("%1 %2\n").arg(ProgramName, QCoreApplication::applicationVersion()),
            false};

    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usageError(Text::tr("no command given."));
    const QString name = positional.takeFirst();
    const auto info = std::find_if(commands().begin(), commands().end(), [&](const CommandInfo& c) {
        return name == QLatin1String(c.name);
    });
    if (info == commands().end())
        return usageError(Text::tr("unknown command %1.").arg(quoted(name)));

    Request request;
    request.command = info->command;
    if (info->takesFile) {
        if (positional.isEmpty())
            return usageError(neededFileText(name));
        request.file = positional.takeFirst();
    }
    if (!positional.isEmpty())
        return usageError(
            //: %1 is the command, %2 the argument it does not take.
            Text::tr("%1 takes no argument %2.").arg(name, quoted(positional.first())));
    for (const QString& option : parser.optionNames()) {
        if (option != QLatin1String("h") && option != QLatin1String("help") &&
            option != QLatin1String("v") && option != QLatin1String("version") &&
            option != QLatin1String("language") && !info->options.contains(option))
            //: %1 is the command, %2 the option it does not take, such as --output.
            return usageError(
                Text::tr("%1 has no option %2.").arg(name, QStringLiteral("--") + option));
    }

    request.verify = parser.isSet(QStringLiteral("verify"));
    request.check = parser.isSet(QStringLiteral("check"));
    request.diff = parser.isSet(QStringLiteral("diff"));
    request.allPorts = parser.isSet(QStringLiteral("all"));
    request.yes = parser.isSet(QStringLiteral("yes"));
    request.json = parser.isSet(QStringLiteral("json"));
    request.output = parser.value(QStringLiteral("output"));
    if (parser.isSet(QStringLiteral("output")) && request.output.isEmpty())
        //: %1 is the option --output.
        return usageError(Text::tr("%1 needs a file name.").arg(optionText("output")));
    if (request.command == Command::Report && request.output.isEmpty())
        request.output = DefaultReportFile;
    request.trace = parser.value(QStringLiteral("trace"));
    if (parser.isSet(QStringLiteral("trace")) && request.trace.isEmpty())
        //: %1 is the option --trace.
        return usageError(Text::tr("%1 needs a file name.").arg(optionText("trace")));

    request.lineSettings = parser.isSet(QStringLiteral("line"))
                               ? parser.value(QStringLiteral("line"))
                               : DefaultLineSettings;
    if (request.lineSettings.trimmed().compare(AutoLineSettings, Qt::CaseInsensitive) == 0)
        request.lineSettings = AutoLineSettings;
    else if (!parseLineSettings(request.lineSettings))
        //: %1 is what the user gave, %2 an example of line settings, 9600,n,8,1.
        return usageError(Text::tr("the line settings %1 are not understood: give the baud rate, "
                                   "parity, data bits and stop bits separated by commas, such as "
                                   "%2.")
                              .arg(quoted(request.lineSettings), DefaultLineSettings));

    SettingsSource source;
    if (info->options.contains(QLatin1String("set"))) {
        if (auto finish = checkSourceOptions(parser, request, source))
            return *finish;
    }
    if (info->options.contains(QLatin1String("port"))) {
        if (auto finish = checkPorts(parser, *info, listedPortNames, serialLineKind, request))
            return *finish;
    }
    if (info->takesFile) {
        if (auto finish = checkFile(request, source))
            return *finish;
    }
    if (!request.output.isEmpty()) {
        if (auto finish =
                checkOutput(request.output, request.command != Command::Report, &source))
            return *finish;
    }
    if (!request.trace.isEmpty()) {
        if (auto finish = checkOutput(request.trace, false))
            return *finish;
    }
    if (request.command == Command::Apply) {
        if (auto finish = checkApplyOptions(parser, source, request))
            return *finish;
    }
    return request;
}

} // namespace vez::cli
