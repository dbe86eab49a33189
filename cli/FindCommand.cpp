#include "FindCommand.h"

#include "DetectedPorts.h"
#include "DisplaySearch.h"
#include "PortBoard.h"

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
    QString text = QStringLiteral("%1 find --all sends the read request (the two bytes 27 238, "
                                  "which change nothing in a display) to these ports:\n")
                       .arg(ProgramName);
    for (const DetectedPort& port : ports)
        text += QStringLiteral("  ") + port.name.leftJustified(width) + QStringLiteral("  ") +
                port.summary() + u'\n';
    text += QStringLiteral("A device there that is no display (a receipt printer, a scanner, a "
                           "modem) gets them too. Try these ports? [y/N] ");
    printError(text);
    QTextStream input(stdin);
    const QString answer = input.readLine().trimmed().toLower();
    return answer == QLatin1String("y") || answer == QLatin1String("yes");
}

QString outcomeLine(const ProbeResult& result) {
    return QStringLiteral("%1: %2").arg(probeVerdict(result.outcome),
                                        describeProbeResult(result, MessageAudience::CommandLine));
}

QJsonObject resultJson(const PortTarget& port, const ProbeResult& result) {
    QJsonArray attempts;
    for (const ProbeAttempt& attempt : result.attempts)
        attempts.append(QJsonObject{{QStringLiteral("lineSettings"), attempt.lineSettings},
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
        object.insert(QStringLiteral("lineSettings"), result.lineSettings);
        object.insert(QStringLiteral("welcomeMessage1"), welcomeMessage1Text(result.record));
        object.insert(QStringLiteral("record"), recordHex(result.record));
    }
    return object;
}

QString summary(const QList<PortTarget>& ports, const QList<ProbeResult>& results) {
    const QString portCount =
        ports.size() == 1 ? QStringLiteral("1 port") : QStringLiteral("%1 ports").arg(ports.size());
    QStringList found;
    for (qsizetype i = 0; i < results.size(); ++i) {
        if (results.at(i).found())
            found.append(
                QStringLiteral("  %1: %2\n")
                    .arg(ports.at(i).text,
                         describeProbeResult(results.at(i), MessageAudience::CommandLine)));
    }
    if (found.isEmpty())
        return QStringLiteral("No display found on %1. Check that the display is connected and "
                              "switched on.\n")
            .arg(portCount);
    const qsizetype first = std::find_if(results.begin(), results.end(),
                                         [](const ProbeResult& result) { return result.found(); }) -
                            results.begin();
    return QStringLiteral("Found %1 on %2:\n")
               .arg(found.size() == 1 ? QStringLiteral("1 display")
                                      : QStringLiteral("%1 displays").arg(found.size()),
                    portCount) +
           found.join(QString()) +
           QStringLiteral("Talk to it with its port and line settings, for example: %1 read-back "
                          "--port %2 --line %3\n")
               .arg(ProgramName, shellWord(ports.at(first).text), results.at(first).lineSettings);
}

} // namespace

int runFind(const Request& request) {
    QList<PortTarget> ports = request.ports;
    if (request.allPorts) {
        if (!request.yes && !standardInputIsTerminal()) {
            printError(
                QStringLiteral("%1: --all tries every serial port the system lists, and a device "
                               "there that is no display may take the read request amiss, so it "
                               "asks first; here is no terminal to ask on. Add --yes to try them "
                               "all, or name the ports with --port.\n")
                    .arg(ProgramName));
            return exitcode::UsageError;
        }
        const QList<DetectedPort> listed = searchablePorts();
        if (listed.isEmpty()) {
            printOut(QStringLiteral("The system lists no serial port: nothing to try. Plug the "
                                    "USB serial adapter in, or name the port with --port.\n"));
            return exitcode::PortFailed;
        }
        if (!request.yes && !userAgrees(listed)) {
            printOut(QStringLiteral("Nothing was sent.\n"));
            return exitcode::PortFailed;
        }
        for (const DetectedPort& port : listed)
            ports.append({port.name, port.device});
    }

    PortBoard board(PortBoard::styleFor(request.json), ports, false);
    DisplaySearch search;
    QObject::connect(&search, &DisplaySearch::progress,
                     [&board](int index, const ProbeProgress& progress) {
                         board.showProgress(index, describeProbeProgress(progress));
                     });
    QObject::connect(&search, &DisplaySearch::portFinished,
                     [&board, &ports](int index, const ProbeResult& result) {
                         board.showOutcome(index, outcomeLine(result),
                                           resultJson(ports.at(index), result));
                     });
    const QList<ProbeResult> results = search.run(ports);
    if (!request.json)
        printOut(summary(ports, results));
    const bool anyFound = std::any_of(results.begin(), results.end(),
                                      [](const ProbeResult& result) { return result.found(); });
    return anyFound ? exitcode::Success : exitcode::PortFailed;
}

} // namespace vez::cli
