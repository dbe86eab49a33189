#include "CommandLine.h"

#include "Language.h"
#include "LineSettings.h"
#include "PortName.h"
#include "SettingsFile.h"
#include "SettingsSource.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

namespace vez::cli {

namespace {

const QString DefaultLineSettings = QStringLiteral("9600,n,8,1");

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
        {Command::Download, "download", true, {"port", "line", "verify", "json"}},
        {Command::ReadBack, "read-back", false, {"port", "line", "output", "json"}},
        {Command::Verify, "verify", true, {"port", "line", "json"}},
        {Command::Make, "make", true, {"output", "from", "set"}},
        {Command::Apply, "apply", true, {"port", "line", "set", "check", "diff", "json"}},
        {Command::Find, "find", false, {"port", "all", "yes", "json"}},
    };
    return list;
}

const char* const CommandsHelp =
    "Commands:\n"
    "  ports                   List the serial ports that the system has, each with\n"
    "                          what tells one adapter from another.\n"
    "  show FILE               Print the settings file FILE in plain words; with\n"
    "                          --json as a settings description.\n"
    "  download FILE --port P  Download the settings file FILE into the display on\n"
    "                          each port; with --verify read each one back and\n"
    "                          compare all 126 bytes.\n"
    "  read-back --port P      Read the settings that the display holds: print them,\n"
    "                          or save them into a settings file with --output.\n"
    "  verify FILE --port P    Read back the display on each port and compare it with\n"
    "                          FILE (for displays that must be restarted first).\n"
    "  make SOURCE --output FILE\n"
    "                          Write the settings that SOURCE gives, a settings\n"
    "                          description or a settings file, into the settings\n"
    "                          file FILE.\n"
    "  apply SOURCE --port P   Make the display on each port hold the settings that\n"
    "                          SOURCE gives: read it back; only when it holds\n"
    "                          something else download them, pause a second, read\n"
    "                          it back and compare. With --check only report what\n"
    "                          would change.\n"
    "  find --port P | --all   Find the display: send the read request, which\n"
    "                          changes nothing in a display, at 9600,n,8,1 and then\n"
    "                          19200,n,8,1, and tell for each port whether a display\n"
    "                          answered and at which line settings. --all tries\n"
    "                          every port the system lists, after asking on the\n"
    "                          terminal (--yes: without asking).\n"
    "\n"
    "Several --port options run their ports at the same time, each on its own.\n";

// How a port is written on this system, the last lines of the commands' help.
const char* const PortNamesHelp =
    SystemPortNaming == PortNaming::Windows
        ? "A port is \"Com 1\" to \"Com 8\", a COM port such as COM3 (Device Manager\n"
          "lists them under Ports (COM & LPT)), or a name that \"vez470 ports\" lists.\n"
        : "A port is \"Com 1\" to \"Com 8\", a device such as /dev/ttyUSB0 or a\n"
          "/dev/serial/by-id/ name, or a name that \"vez470 ports\" lists.\n";

// The settings description that make and apply take, after the ports.
const char* const DescriptionHelp =
    "\n"
    "A SOURCE whose name ends in .vfd is a settings file; any other is a settings\n"
    "description: a JSON object with any of these fields, the others taken from the\n"
    "factory settings (or from the settings file that --from gives):\n"
    "  display-baud-rate, character-type, command-mode, passthru-mode\n"
    "      an entry of the list, with or without \"(Default)\", in any case, such\n"
    "      as \"GERMANY\", or its position, 0 for the first entry\n"
    "  welcome-message-1, welcome-message-2\n"
    "      the text, at most 20 and 40 characters of Latin-1, control codes as\n"
    "      \\u00XX; or welcome-message-1-hex, welcome-message-2-hex as hex bytes\n"
    "  user-defined-character-1 to user-defined-character-9\n"
    "      {\"code\": \"41\", \"rows\": [seven rows of five \"#\" or \".\"]}, code\n"
    "      20 to 7E; or null for none\n"
    "  reserved\n"
    "      {\"FILE OFFSET\": \"XX\"}, for reserved bytes that are not zero\n"
    "\"vez470 show FILE.vfd --json\" prints a file's description. --set FIELD=VALUE\n"
    "sets one field over the source: the text of a list entry, message or hex\n"
    "field, JSON for a user-defined character and for reserved.\n";

const char* const ExitStatusHelp =
    "Exit status:\n"
    "  0  every port succeeded (and matched the file, when compared)\n"
    "  1  at least one port failed or its display differs from the "
    "file (apply:\n"
    "     a display that does not end holding the settings, or would change with\n"
    "     --check; find: 0 when a display was found, 1 when none was)\n"
    "  2  usage error: unknown command or option, a missing "
    "argument, bad line\n"
    "     settings, or a port that is not a port\n"
    "  3  a settings file or description that cannot be read or used (the\n"
    "     message names the description's field at fault), or an output file\n"
    "     that cannot be written\n";

Finish usageError(const QString& what) {
    return {exitcode::UsageError,
            QStringLiteral("%1: %2 Run \"%1 --help\" for the commands and options.\n")
                .arg(ProgramName, what),
            true};
}

Finish fileError(const QString& what) {
    return {exitcode::BadFile, QStringLiteral("%1: %2\n").arg(ProgramName, what), true};
}

std::optional<Finish> checkPorts(const QCommandLineParser& parser, const CommandInfo& info,
                                 const ListedPortNames& listedPortNames, Request& request) {
    const QStringList ports = parser.values(QStringLiteral("port"));
    if (info.command == Command::Find) {
        if (request.allPorts && !ports.isEmpty())
            return usageError(QStringLiteral("find takes --port or --all, not both."));
        if (request.yes && !request.allPorts)
            return usageError(QStringLiteral("--yes confirms --all: give them together."));
        if (request.allPorts)
            return std::nullopt;
        if (ports.isEmpty())
            return usageError(QStringLiteral("find needs the ports to try: --port P, or --all "
                                             "for every port the system lists."));
    }
    if (ports.isEmpty())
        return usageError(
            QStringLiteral("%1 needs the display's port: --port P.").arg(QLatin1String(info.name)));
    if (info.command == Command::ReadBack && ports.size() > 1)
        return usageError(QStringLiteral("read-back reads one display: give one --port."));

    std::optional<QStringList> listed;
    QStringList identities; // one per port: the same device under two names is caught
    for (const QString& port : ports) {
        std::optional<QString> device = resolvePortName(port, {});
        if (!device) {
            if (!listed)
                listed = listedPortNames ? listedPortNames() : QStringList{};
            device = resolvePortName(port, *listed);
        }
        if (!device)
            return usageError(
                QStringLiteral("%1 is not a serial port: give Com 1 to Com 8, a %2 such as %3, or "
                               "a name that \"%4 ports\" lists.")
                    .arg(quoted(port),
                         SystemPortNaming == PortNaming::Windows ? QStringLiteral("COM port")
                                                                 : QStringLiteral("device"),
                         adapterPortExample(), ProgramName));
        const QString identity = deviceIdentity(*device);
        if (const qsizetype earlier = identities.indexOf(identity); earlier >= 0)
            return usageError(QStringLiteral("the ports %1 and %2 are the same device %3.")
                                  .arg(quoted(ports.at(earlier)), quoted(port), identity));
        identities.append(identity);
        request.ports.append({port, *device});
    }
    return std::nullopt;
}

std::optional<Finish> checkFile(Request& request, const SettingsSource& source) {
    const auto loaded =
        source.path.isEmpty() ? loadSettingsFile(request.file) : loadSettingsSource(source);
    if (const auto* refusal = std::get_if<QString>(&loaded))
        return fileError(*refusal);
    request.record = std::get<Record>(loaded);
    return std::nullopt;
}

// make and apply: FIELD=VALUE for each --set, a base only for a description.
std::optional<Finish> checkSourceOptions(const QCommandLineParser& parser, const Request& request,
                                         SettingsSource& source) {
    source.path = request.file;
    source.basePath = parser.value(QStringLiteral("from"));
    source.assignments = parser.values(QStringLiteral("set"));
    if (parser.isSet(QStringLiteral("from")) && source.basePath.isEmpty())
        return usageError(QStringLiteral("--from needs a settings file."));
    if (!source.basePath.isEmpty() && isSettingsFileName(request.file))
        return usageError(QStringLiteral("--from gives the settings that a description changes, "
                                         "but %1 is a settings file.")
                              .arg(quotedPath(request.file)));
    for (const QString& assignment : source.assignments) {
        if (assignment.section(u'=', 0, 0).isEmpty() || !assignment.contains(u'='))
            return usageError(QStringLiteral("--set wants FIELD=VALUE, such as "
                                             "welcome-message-1=\"SHOP 12 WELCOME\"; not %1.")
                                  .arg(quoted(assignment)));
    }
    if (request.command == Command::Make && request.output.isEmpty())
        return usageError(QStringLiteral("make needs the settings file to write: --output FILE."));
    return std::nullopt;
}

std::optional<Finish> checkOutput(const Request& request) {
    const QFileInfo output(request.output);
    const QString shown = quotedPath(request.output);
    if (isReservedSettingsFileName(request.output))
        return fileError(QStringLiteral("cannot save to %1: the name %2 is reserved, as the "
                                        "window's Save refuses it too; give another name.")
                             .arg(shown, ReservedSettingsFileName));
    if (output.isDir())
        return fileError(
            QStringLiteral("cannot save to %1: it is a folder; give a file name.").arg(shown));
    if (!output.absoluteDir().exists())
        return fileError(QStringLiteral("cannot save to %1: the folder %2 does not exist.")
                             .arg(shown, quotedPath(output.absolutePath())));
    // Found out before the display is read, not after.
    if (FileError error; !canWriteSettingsFile(request.output, &error))
        return fileError(QStringLiteral("cannot save to %1: %2.").arg(shown, error.reason));
    return std::nullopt;
}

} // namespace

Finish unknownLanguageError(const QString& language) {
    return usageError(
        QStringLiteral("there is no translation into %1; the languages are %2.")
            .arg(quoted(language),
                 (shippedLanguages() << QStringLiteral("en")).join(QStringLiteral(", "))));
}

QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

QString quotedPath(const QString& path) {
    return quoted(QDir::toNativeSeparators(path));
}

QString shellWord(const QString& text) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9/._:+@%=,-]+$"));
    return plain.match(text).hasMatch() ? text : quoted(text);
}

std::variant<Request, Finish> parseCommandLine(const QStringList& arguments,
                                               const ListedPortNames& listedPortNames) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Sets up VEZ-470 customer displays without the window: finds them on the\n"
        "serial ports, shows settings files (.vfd), downloads them into one or many\n"
        "displays at once with a pass or fail for each, reads displays back and\n"
        "verifies that they hold what a file holds. Makes settings files from\n"
        "settings descriptions (JSON), and applies settings only to the displays\n"
        "that hold others."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Print this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Print the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOptions({
        {"port",
         "The display's serial port; repeat it for several displays, which are set up at the "
         "same time.",
         "P"},
        {"line",
         "The line settings of the display's current rate: baud rate, parity, data bits and "
         "stop bits (default 9600,n,8,1).",
         "SETTINGS"},
        {"verify", "After a successful download, read the display back and compare all 126 bytes."},
        {"output",
         "Save the settings read back (read-back) or made (make) into the settings file FILE.",
         "FILE"},
        {"json", "Print one JSON object per port (per listed port for ports; for show the "
                 "settings description), for scripts."},
        {"set",
         "Set one field of the settings over those of the source (make, apply); repeat it for "
         "more fields.",
         "FIELD=VALUE"},
        {"from",
         "The settings file whose settings a description changes (make; by default the factory "
         "settings).",
         "FILE"},
        {"check", "Read each display back and report what apply would change; send nothing."},
        {"diff", "Print each field that apply changes (or would change), before and after."},
        {"all", "find: try every serial port the system lists (asks first on a terminal)."},
        {"yes", "find --all: try the ports without asking, for scripts."},
        {"language",
         "Speak LANG (de, en, es or fr) instead of the language of the system; JSON keys and "
         "outcome names stay as they are.",
         "LANG"},
    });
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (parser.isSet(help)) {
        // Qt's usage line names the program by its path and puts the options first.
        QString text = parser.helpText();
        text.replace(0, text.indexOf(u'\n'),
                     QStringLiteral("Usage: %1 COMMAND [FILE] [options]").arg(ProgramName));
        return Finish{exitcode::Success,
                      text + u'\n' + QLatin1String(CommandsHelp) + QLatin1String(PortNamesHelp) +
                          QLatin1String(DescriptionHelp) + u'\n' + QLatin1String(ExitStatusHelp),
                      false};
    }
    if (parser.isSet(version))
        return Finish{
            exitcode::Success,
            QStringLiteral("%1 %2\n").arg(ProgramName, QCoreApplication::applicationVersion()),
            false};

    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usageError(QStringLiteral("no command given."));
    const QString name = positional.takeFirst();
    const auto info = std::find_if(commands().begin(), commands().end(), [&](const CommandInfo& c) {
        return name == QLatin1String(c.name);
    });
    if (info == commands().end())
        return usageError(QStringLiteral("unknown command %1.").arg(quoted(name)));

    Request request;
    request.command = info->command;
    if (info->takesFile) {
        if (positional.isEmpty())
            return usageError(QStringLiteral("%1 needs a settings file.").arg(name));
        request.file = positional.takeFirst();
    }
    if (!positional.isEmpty())
        return usageError(
            QStringLiteral("%1 takes no argument %2.").arg(name, quoted(positional.first())));
    for (const QString& option : parser.optionNames()) {
        if (option != QLatin1String("h") && option != QLatin1String("help") &&
            option != QLatin1String("v") && option != QLatin1String("version") &&
            option != QLatin1String("language") && !info->options.contains(option))
            return usageError(QStringLiteral("%1 has no option --%2.").arg(name, option));
    }

    request.verify = parser.isSet(QStringLiteral("verify"));
    request.check = parser.isSet(QStringLiteral("check"));
    request.diff = parser.isSet(QStringLiteral("diff"));
    request.allPorts = parser.isSet(QStringLiteral("all"));
    request.yes = parser.isSet(QStringLiteral("yes"));
    request.json = parser.isSet(QStringLiteral("json"));
    request.output = parser.value(QStringLiteral("output"));
    if (parser.isSet(QStringLiteral("output")) && request.output.isEmpty())
        return usageError(QStringLiteral("--output needs a file name."));

    request.lineSettings = parser.isSet(QStringLiteral("line"))
                               ? parser.value(QStringLiteral("line"))
                               : DefaultLineSettings;
    if (!parseLineSettings(request.lineSettings))
        return usageError(QStringLiteral("the line settings %1 are not understood: give the baud "
                                         "rate, parity, data bits and stop bits separated by "
                                         "commas, such as 9600,n,8,1.")
                              .arg(quoted(request.lineSettings)));

    SettingsSource source;
    if (info->options.contains(QLatin1String("set"))) {
        if (auto finish = checkSourceOptions(parser, request, source))
            return *finish;
    }
    if (info->options.contains(QLatin1String("port"))) {
        if (auto finish = checkPorts(parser, *info, listedPortNames, request))
            return *finish;
    }
    if (info->takesFile) {
        if (auto finish = checkFile(request, source))
            return *finish;
    }
    if (!request.output.isEmpty()) {
        if (auto finish = checkOutput(request))
            return *finish;
    }
    return request;
}

} // namespace vez::cli
