#include "FindCommand.h"

#include "DetectedPorts.h"
#include "DisplaySearch.h"
#include "PortBoard.h"
#include "StopOnSignals.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace vez::cli {

namespace {

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(FindCommand)
};

bool standardInputIsTerminal() {
#ifdef Q_OS_WIN
    return _isatty(_fileno(stdin)) != 0;
#else
    return ::isatty(STDIN_FILENO) != 0;
#endif
}

// A probe sends two bytes to a device that may be no display: every port the
// system lists is tried only once the user said so.
bool userAgrees(const QList<DetectedPort>& ports) {
    qsizetype width = 0;
    for (const DetectedPort& port : ports)
        width = std::max(width, port.name.size());
    //: %1 is the command "vez470 find --all", %2 the two bytes of the read request, "27 238".
    //: The ports follow, one a line.
    QString text = Text::tr("%1 sends the read request (the two bytes %2, which change nothing "
                            "in a display) to these ports:")
                       .arg(ProgramName + QStringLiteral(" find --all"), QStringLiteral("27 238")) +
                   u'\n';
    for (const DetectedPort& port : ports)
        text += QStringLiteral("  ") + port.name.leftJustified(width) + QStringLiteral("  ") +
                port.summary() + u'\n';
    // The answer is y or yes in every language, as the question shows it.
    //: %1 is the answers, [y/N]: the user types y or yes (in every language) to try the ports.
    text += Text::tr("A device there that is no display (a receipt printer, a scanner, a modem) "
                     "gets them too. Try these ports? %1")
                .arg(QStringLiteral("[y/N]")) +
            u' ';
    printError(text);
    QTextStream input(stdin);
    const QString answer = input.readLine().trimmed().toLower();
    return answer == QLatin1String("y") || answer == QLatin1String("yes");
}

// find --json wrote camelCase keys before every command's JSON took lower
// case with hyphens; they stay beside the new ones for the scripts that read them.
QJsonObject findResultJson(const PortTarget& port, const ProbeResult& result) {
    QJsonObject object = probeResultJson(port, result);
    QJsonArray attempts = object.value(QStringLiteral("attempts")).toArray();
    for (QJsonValueRef attempt : attempts) {
        QJsonObject withOldKey = attempt.toObject();
        withOldKey.insert(QStringLiteral("lineSettings"),
                          withOldKey.value(QStringLiteral("line-settings")));
        attempt = withOldKey;
    }
    object.insert(QStringLiteral("attempts"), attempts);
    if (result.found()) {
        object.insert(QStringLiteral("lineSettings"), result.lineSettings);
        object.insert(QStringLiteral("welcomeMessage1"), welcomeMessage1Text(result.record));
    }
    return object;
}

QString summary(const QList<PortTarget>& ports, const QList<ProbeResult>& results) {
    const int portCount = int(ports.size());
    QStringList found;
    for (qsizetype i = 0; i < results.size(); ++i) {
        if (results.at(i).found())
            found.append(
                QStringLiteral("  %1: %2\n")
                    .arg(ports.at(i).text,
                         describeProbeResult(results.at(i), MessageAudience::CommandLine)));
    }
    if (found.isEmpty())
        //: %n is the number of ports tried.
        return Text::tr("No display found on %n port(s). Check that the display is connected and "
                        "switched on.",
                        nullptr, portCount) +
               u'\n';
    const qsizetype first = std::find_if(results.begin(), results.end(),
                                         [](const ProbeResult& result) { return result.found(); }) -
                            results.begin();
    //: %n is the number of displays found, %1 the number of ports tried ("3 ports"). The
    //: displays follow, one a line.
    return Text::tr("Found %n display(s) on %1:", nullptr, int(found.size()))
               .arg(portCountText(portCount)) +
           u'\n' + found.join(QString()) +
           //: %1 is a command such as "vez470 read-back --port /dev/ttyUSB0 --line 19200,n,8,1".
           Text::tr("Talk to it with its port and line settings, for example: %1")
               .arg(QStringLiteral("%1 read-back --port %2 --line %3")
                        .arg(ProgramName, shellWord(ports.at(first).text),
                             results.at(first).lineSettings)) +
           u'\n';
}

} // namespace

QString probeOutcomeLine(const ProbeResult& result) {
    return QStringLiteral("%1: %2").arg(probeVerdict(result.outcome),
                                        describeProbeResult(result, MessageAudience::CommandLine));
}

QJsonObject probeResultJson(const PortTarget& port, const ProbeResult& result) {
    QJsonArray attempts;
    for (const ProbeAttempt& attempt : result.attempts)
        attempts.append(QJsonObject{{QStringLiteral("line-settings"), attempt.lineSettings},
                                    {QStringLiteral("answer"), probeAnswerName(attempt.answer)},
                                    {QStringLiteral("bytes"), attempt.bytes}});
    QJsonObject object{
        {QStringLiteral("port"), port.text},
        {QStringLiteral("device"), port.device},
        {QStringLiteral("outcome"), probeOutcomeName(result.outcome)},
        {QStringLiteral("message"), describeProbeResult(result, MessageAudience::CommandLine)},
        {QStringLiteral("attempts"), attempts},
    };
    if (result.found()) {
        object.insert(QStringLiteral("line-settings"), result.lineSettings);
        object.insert(QStringLiteral("welcome-message-1"), welcomeMessage1Text(result.record));
        object.insert(QStringLiteral("record"), recordHex(result.record));
    }
    return object;
}

int runFind(const Request& request) {
    QList<PortTarget> ports = request.ports;
    if (request.allPorts) {
        if (!request.yes && !standardInputIsTerminal()) {
            //: %1 is the program, %2, %3 and %4 the options --all, --yes and --port.
            printError(Text::tr("%1: %2 tries every serial port the system lists, and a device "
                                "there that is no display may take the read request amiss, so it "
                                "asks first; here is no terminal to ask on. Add %3 to try them "
                                "all, or name the ports with %4.")
                           .arg(ProgramName, QStringLiteral("--all"), QStringLiteral("--yes"),
                                QStringLiteral("--port")) +
                       u'\n');
            return exitcode::UsageError;
        }
        const QList<DetectedPort> listed = searchablePorts();
        if (listed.isEmpty()) {
            //: %1 is the option --port.
            printOut(Text::tr("The system lists no serial port: nothing to try. Plug the USB "
                              "serial adapter in, or name the port with %1.")
                         .arg(QStringLiteral("--port")) +
                     u'\n');
            return exitcode::PortFailed;
        }
        if (!request.yes && !userAgrees(listed)) {
            printOut(Text::tr("Nothing was sent.") + u'\n');
            return exitcode::PortFailed;
        }
        for (const DetectedPort& port : listed)
            ports.append({port.name, port.device});
    }

    PortBoard board(PortBoard::styleFor(request.json), ports, false);
    DisplaySearch search({{}, request.makePort});
    QObject::connect(&search, &DisplaySearch::progress,
                     [&board](int index, const ProbeProgress& progress) {
                         board.showProgress(index, describeProbeProgress(progress));
                     });
    QObject::connect(&search, &DisplaySearch::portFinished,
                     [&board, &ports](int index, const ProbeResult& result) {
                         board.showOutcome(index, probeOutcomeLine(result),
                                           findResultJson(ports.at(index), result));
                     });
    QStringList devices;
    for (const PortTarget& port : ports)
        devices.append(port.device);
    const StopOnSignals stopOnSignals(devices, [&search] { search.stop(); });
    const QList<ProbeResult> results = search.run(ports);
    if (!request.json)
        printOut(summary(ports, results));
    const bool anyFound = std::any_of(results.begin(), results.end(),
                                      [](const ProbeResult& result) { return result.found(); });
    return anyFound ? exitcode::Success : exitcode::PortFailed;
}

} // namespace vez::cli
