#pragma once

// The command line of vez470: which command, on which file and ports, checked
// in full before anything is sent to a display or written to a file.

#include "PortError.h"
#include "PortRun.h"
#include "SettingsImage.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

namespace vez::cli {

// The program's name, as its messages and its help give it.
inline const QString ProgramName = QStringLiteral("vez470");

// A name or path as the messages show it: in double quotes, with the
// platform's separators.
QString quoted(const QString& text);
QString quotedPath(const QString& path);
// A command to run, as a sentence quotes it: in double quotes, or in the
// language's own quotation marks when it holds double quotes itself.
QString quotedCommand(const QString& command);
// A word as a user types it into a shell: as it is, or in double quotes when
// it holds a blank or another sign that the shell would take up.
QString shellWord(const QString& text);

// The program's exit status.
namespace exitcode {
inline constexpr int Success = 0;    // every port succeeded (and matched, when compared);
                                     // find: a display was found
inline constexpr int PortFailed = 1; // at least one port failed or differs; find: none found
inline constexpr int UsageError = 2; // unknown command or option, bad port or line settings
inline constexpr int BadFile =
    3; // a settings file or description that cannot be read, used or written
// SIGINT or SIGTERM stopped the work: this and the signal's number, as shells
// report it (130 for SIGINT, 143 for SIGTERM).
inline constexpr int AfterSignal = 128;
} // namespace exitcode

enum class Command { Ports, Show, Download, ReadBack, Verify, Make, Apply, Find, Info, Report, Glyphs };

struct Request {
    Command command = Command::Ports;
    QString file;    // the settings file of show, download and verify; make's and apply's source
    Record record{}; // its record, already checked (with --set and --from applied)
    QList<PortTarget> ports; // as given, in order, each with the device it names
    QString lineSettings;    // as given, already checked; or AutoLineSettings
    bool verify = false;
    bool json = false;
    QString output;        // where read-back and make save the record (empty to print it),
                           // and where report writes
    bool check = false;    // apply: read and compare only
    bool diff = false;     // apply: print the changes field by field
    bool allPorts = false; // find: every port the system lists, not --port
    bool yes = false;      // find --all: no question asked first
    QString trace;         // where to write the trace of every port's bytes; empty for none
    // The ports the workers talk through: SerialPort when empty; runCommand
    // sets tracing ones for --trace.
    PortWorkers::PortFactory makePort;
    // apply --merge: the description's fields (with --set), laid over what
    // each display holds instead of over the factory settings.
    std::optional<QJsonObject> mergeDescription;
    QString backupFolder; // apply --backup: where what a display held before a change is kept
};

// What to print and with which status, when the command line asks for no work
// (help, version) or cannot be run.
struct Finish {
    int exitCode = exitcode::Success;
    QString text; // ends with a line break
    bool toStandardError = false;
};

// The names of the serial ports that the system lists (ttyUSB0, COM12); only
// asked for when a --port is neither "Com n" nor a path under /dev/.
using ListedPortNames = std::function<QStringList()>;

// What the device a --port names is, as far as serial lines go: anything but
// a serial line is refused before anything is sent.
using SerialLineCheck = std::function<PortFindings::Device(const QString& device)>;

// The usage error for a --language that the tool is not translated into.
Finish unknownLanguageError(const QString& language);

// arguments[0] is the program.
std::variant<Request, Finish> parseCommandLine(const QStringList& arguments,
                                               const ListedPortNames& listedPortNames,
                                               const SerialLineCheck& serialLineKind = {});

} // namespace vez::cli
