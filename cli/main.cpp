// vez470: sets up VEZ-470 displays from the command line, many at once, on the
// same link, file and record code as the window.

#include "CommandLine.h"
#include "Commands.h"
#include "DetectedPorts.h"
#include "Language.h"
#include "PortBoard.h"
#include "PortClearance.h"
#include "QtWarnings.h"
#include "StopOnSignals.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    vez::keepQtWarningsForDevelopers();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(vez::cli::ProgramName);
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));

    using namespace vez;
    // The language is installed before parsing, so the parser's texts are already in it; an empty
    // result means the language is unknown, and the program stops with a usage error.
    const QString language = requestedLanguage(QCoreApplication::arguments());
    if (installTranslations(language).isEmpty()) {
        cli::printError(cli::unknownLanguageError(language).text);
        return cli::exitcode::UsageError;
    }
    // The parser receives the system's port names and a device's serial line kind through
    // callbacks, so they are looked up only when the parser calls them.
    const auto parsed = cli::parseCommandLine(
        QCoreApplication::arguments(),
        [] {
            QStringList names;
            for (const SystemSerialPort& port : systemSerialPorts())
                names.append(port.portName);
            return names;
        },
        [](const QString& device) { return serialLineKind(RootedSystem(), device); });
    // A Finish ends the program here with its own text and status; no command runs.
    if (const auto* finish = std::get_if<cli::Finish>(&parsed)) {
        if (finish->toStandardError)
            cli::printError(finish->text);
        else
            cli::printOut(finish->text);
        return finish->exitCode;
    }
    const int status = cli::runCommand(std::get<cli::Request>(parsed));
    // A signal that stopped the command overrides the command's status, e.g. SIGINT gives
    // exitStatusAfterSignal(SIGINT) after the stopped message.
    if (const int signal = cli::StopOnSignals::caughtSignal(); signal != 0) {
        cli::printError(cli::stoppedBySignalText(signal));
        return cli::exitStatusAfterSignal(signal);
    }
    return status;
}
