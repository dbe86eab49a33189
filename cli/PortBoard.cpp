#include "PortBoard.h"

#include "HexText.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace vez::cli {

namespace {

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(PortBoard)
};

// Redraws come at most this often; a download reports every byte.
constexpr int RedrawIntervalMs = 50;

struct TerminalSize {
    int columns = 80;
    int rows = 24;
};

TerminalSize terminalSize() {
    TerminalSize terminal;
#ifdef Q_OS_UNIX
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) {
        if (size.ws_col > 0)
            terminal.columns = size.ws_col;
        if (size.ws_row > 0)
            terminal.rows = size.ws_row;
    }
#endif
    return terminal;
}

// The cursor stays on the row below the board, and the terminal cannot move
// it above its top row: a board of more rows than that would leave stale
// lines behind. At least one port's line and the count of the rest must fit.
constexpr int MinimumBoardRows = 2;
int boardRowsOf(const TerminalSize& terminal) {
    return terminal.rows - 1;
}

QString activityText(const PortActivity& activity) {
    const TransferProgress& progress = activity.progress;
    const bool awaitingAnswer = progress.step == TransferProgress::Step::AwaitingAnswer;
    //: A port's live line: how far a download or read-back is ("40 of 126 bytes").
    const QString bytes =
        Text::tr("%1 of %2 bytes")
            .arg(QString::number(progress.bytes), QString::number(progress.totalBytes));
    switch (activity.phase) {
    case PortActivity::Phase::Opening:
        //: A port's live line.
        return Text::tr("opening the port");
    case PortActivity::Phase::Finding:
        //: A port's live line while --line auto tries the display's line rates: %1 is how far
        //: it has come, such as "9600,n,8,1: read request sent, waiting for an answer".
        return Text::tr("finding the line rate: %1").arg(describeProbeProgress(activity.probe));
    case PortActivity::Phase::Downloading:
        //: A port's live line while the display answers a download's handshake: %1 is how far
        //: it is ("10 of 10 bytes"). download names the work, not the command.
        if (awaitingAnswer)
            return Text::tr("download: waiting for the answer (%1)").arg(bytes);
        //: A port's live line: %1 is how far the download is.
        return Text::tr("download: %1").arg(bytes);
    case PortActivity::Phase::Pausing:
        //: A port's live line.
        return Text::tr("downloaded; a second's pause before the read-back");
    case PortActivity::Phase::ReadingBack:
        //: A port's live line while the display answers a read request: %1 is how far it is
        //: ("2 of 2 bytes"). read-back names the work, not the command.
        if (awaitingAnswer)
            return Text::tr("read-back: waiting for the answer (%1)").arg(bytes);
        //: A port's live line: %1 is how far the read-back is.
        return Text::tr("read-back: %1").arg(bytes);
    }
    return {};
}

// The line in rows of at most width characters, broken between words; the
// rows after the first are indented, so that the port's name stands alone.
QStringList wrapWords(const QString& line, int width, int indent) {
    if (indent > width / 2)
        indent = 0;
    QStringList rows;
    QString row;
    for (const QString& word : line.split(u' ')) {
        if (!row.trimmed().isEmpty() && row.size() + 1 + word.size() > width) {
            rows.append(row);
            row = QString(indent, u' ') + word;
        } else {
            row += (row.isEmpty() && rows.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
    }
    rows.append(row);
    return rows;
}

// The first word of a port's line once it has ended.
QString verdict(const PortReport& report) {
    switch (report.outcome) {
    case PortOutcome::Unchanged:
        //: A port's verdict, before its message: apply found the settings already there.
        return Text::tr("unchanged");
    case PortOutcome::Changed:
        //: A port's verdict, before its message: apply wrote the settings.
        return Text::tr("changed");
    case PortOutcome::WouldChange:
        //: A port's verdict, before its message: apply --check found other settings.
        return Text::tr("would change");
    case PortOutcome::Different:
        //: A port's verdict, before its message: the display holds other bytes than the file.
        return Text::tr("DIFFERS");
    case PortOutcome::Stopped:
        //: A port's verdict, before its message: Ctrl-C stopped the run first.
        return Text::tr("stopped");
    default:
        //: A port's verdict, before its message.
        if (report.succeeded())
            //: A port's verdict, before its message.
            return Text::tr("ok");
        //: A port's verdict, before its message.
        return Text::tr("FAILED");
    }
}

} // namespace

QString portCountText(qsizetype count) {
    return Text::tr("%n port(s)", nullptr, int(count));
}

QString recordHex(const Record& record) {
    QString hex;
    for (const std::uint8_t byte : record)
        hex += hexByteText(byte);
    return hex;
}

void printOut(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void printError(const QString& text) {
    std::fputs(text.toUtf8().constData(), stderr);
    std::fflush(stderr);
}

PortBoard::Style PortBoard::styleFor(bool json) {
    if (json)
        return Style::Json;
#ifdef Q_OS_UNIX
    if (::isatty(STDOUT_FILENO) && qEnvironmentVariable("TERM") != QLatin1String("dumb") &&
        boardRowsOf(terminalSize()) >= MinimumBoardRows)
        return Style::Live;
#endif
    return Style::Plain;
}

PortBoard::PortBoard(Style style, const QList<PortTarget>& ports, bool withDownloaded)
    : m_style(style)
    , m_withDownloaded(withDownloaded) {
    for (const PortTarget& port : ports) {
        m_ports.append(port.text);
        //: A port's live line before its work begins.
        m_lines.append(Text::tr("waiting to start"));
        m_finished.append(false);
        m_started.append(false);
    }
    m_redrawSoon.setSingleShot(true);
    m_redrawSoon.setInterval(RedrawIntervalMs);
    QObject::connect(&m_redrawSoon, &QTimer::timeout, [this] { redraw(); });
    if (m_style == Style::Live)
        redraw();
}

PortRunListener PortBoard::listener() {
    return {[this](int index, const PortActivity& activity) { showActivity(index, activity); },
            [this](int index, const PortReport& report) {
                showFinished(index, report);
            }};
}

void PortBoard::showActivity(int index, const PortActivity& activity) {
    showProgress(index, activityText(activity));
}

void PortBoard::showFinished(int index, const PortReport& report) {
    showOutcome(index, QStringLiteral("%1: %2").arg(verdict(report), report.explanation()),
                reportJson(report, m_withDownloaded));
}

void PortBoard::showProgress(int index, const QString& text) {
    if (m_style != Style::Live)
        return;
    m_lines[index] = text;
    m_started[index] = true;
    if (!m_redrawSoon.isActive())
        m_redrawSoon.start();
}

void PortBoard::showOutcome(int index, const QString& line, const QJsonObject& json) {
    m_finished[index] = true;
    switch (m_style) {
    case Style::Live:
        m_lines[index] = line;
        m_redrawSoon.stop();
        redraw();
        break;
    case Style::Plain:
        printOut(QStringLiteral("%1: %2\n").arg(m_ports.at(index), line));
        break;
    case Style::Json:
        printOut(QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)) + u'\n');
        break;
    }
}

qsizetype PortBoard::nameWidth() const {
    qsizetype width = 0;
    for (const QString& port : m_ports)
        width = std::max(width, port.size());
    return width;
}

QStringList PortBoard::boardLines(int rows) const {
    const auto lineOf = [&](qsizetype i) {
        return m_ports.at(i).leftJustified(nameWidth()) + QStringLiteral("  ") + m_lines.at(i);
    };

    QStringList lines;
    if (m_ports.size() <= rows) {
        for (qsizetype i = 0; i < m_ports.size(); ++i)
            lines.append(lineOf(i));
        return lines;
    }
    // The ports still running come first, in their order; ended ones fill
    // the rows that are left.
    QList<qsizetype> shown;
    const qsizetype portRows = rows - 1;
    for (const bool ended : {false, true}) {
        for (qsizetype i = 0; i < m_ports.size() && shown.size() < portRows; ++i) {
            if (m_finished.at(i) == ended)
                shown.append(i);
        }
    }
    std::sort(shown.begin(), shown.end());
    // All ports run at once: one that has not ended runs, unless it has not
    // begun its work yet.
    qsizetype done = 0;
    qsizetype running = 0;
    for (qsizetype i = 0; i < m_ports.size(); ++i) {
        if (shown.contains(i))
            continue;
        if (m_finished.at(i))
            ++done;
        else if (m_started.at(i))
            ++running;
    }
    for (const qsizetype i : shown)
        lines.append(lineOf(i));
    const qsizetype hidden = m_ports.size() - shown.size();
    const qsizetype waiting = hidden - done - running;
    if (waiting == 0)
        //: The live board's last line when the terminal has no rows for every port: %1 ports
        //: more, of which %2 have ended and %3 are at work.
        lines.append(
            Text::tr("%1 more: %2 done, %3 running")
                .arg(QString::number(hidden), QString::number(done), QString::number(running)));
    else
        //: The live board's last line when the terminal has no rows for every port: %1 ports
        //: more, of which %2 have ended, %3 are at work and %4 have not begun yet.
        lines.append(Text::tr("%1 more: %2 done, %3 running, %4 waiting")
                         .arg(QString::number(hidden), QString::number(done),
                              QString::number(running), QString::number(waiting)));
    return lines;
}

void PortBoard::redraw() {
    const TerminalSize terminal = terminalSize();
    const bool allEnded =
        std::all_of(m_finished.begin(), m_finished.end(), [](bool f) { return f; });
    // Once all have ended the board is drawn for the last time: every port's
    // line whole, broken between words, however many rows that takes, since
    // nothing moves back over it.
    const QStringList lines = boardLines(allEnded ? int(m_ports.size()) : boardRowsOf(terminal));
    // A line that wrapped would throw the cursor movement off: cut it to the width.
    const int width = std::max(20, terminal.columns - 1);

    QString text;
    const QString up = QStringLiteral("\x1b[%1A").arg(m_drawnLines);
    if (m_drawnLines > 0)
        text += up;
    if (m_drawnLines > 0 && allEnded) {
        // A word longer than a row wraps into the row below it, which must
        // hold nothing of the board before. Row by row, since some terminals
        // (tmux) keep a screen cleared from its top in their scrollback.
        text += QStringLiteral("\r\x1b[2K\n").repeated(m_drawnLines) + up;
    }
    for (const QString& line : lines) {
        const QStringList rows =
            allEnded ? wrapWords(line, width, int(nameWidth()) + 2) : QStringList{line.left(width)};
        for (const QString& row : rows)
            text += QStringLiteral("\r\x1b[2K") + row + u'\n';
    }
    m_drawnLines = allEnded ? 0 : int(lines.size());
    printOut(text);
}

void PortBoard::printSummary(const QList<PortReport>& reports) const {
    if (m_style == Style::Json)
        return;
    const auto succeeded =
        std::count_if(reports.begin(), reports.end(),
                      [](const PortReport& report) { return report.succeeded(); });
    QString text;
    const int all = int(reports.size());
    if (succeeded == reports.size())
        //: %n is the number of ports, %1 how many of them succeeded.
        text = Text::tr("Summary: %1 of %n port(s) succeeded.", nullptr, all)
                   .arg(QString::number(succeeded)) +
               u'\n';
    else
        //: %n is the number of ports, %1 how many of them succeeded, %2 how many failed. The
        //: ports that failed follow.
        text = Text::tr("Summary: %1 of %n port(s) succeeded, %2 failed:", nullptr, all)
                   .arg(QString::number(succeeded), QString::number(all - succeeded)) +
               u'\n';
    for (const PortReport& report : reports) {
        if (report.succeeded())
            continue;
        const QString said =
            report.hint.isEmpty() ? report.message : report.message + u' ' + report.hint;
        text += QStringLiteral("  %1: %2\n").arg(report.port, said);
        for (const RecordDifference& difference : report.differences)
            text += QStringLiteral("      %1\n").arg(difference.text());
    }
    printOut(text);
}

QJsonObject reportJson(const PortReport& report, bool withDownloaded) {
    QJsonArray differences;
    for (const RecordDifference& difference : report.differences) {
        differences.append(QJsonObject{
            {QStringLiteral("offset"), difference.fileOffset},
            {QStringLiteral("field"), difference.field},
            {QStringLiteral("file"), difference.fileValue},
            {QStringLiteral("display"), difference.displayValue},
            {QStringLiteral("text"), difference.text()},
        });
    }
    QJsonObject object{
        {QStringLiteral("port"), report.port},
        {QStringLiteral("device"), report.device},
        {QStringLiteral("outcome"), outcomeName(report.outcome)},
        {QStringLiteral("message"), report.message},
        {QStringLiteral("differences"), differences},
    };
    object.insert(QStringLiteral("explanation"), report.explanation());
    if (!report.lineSettings.isEmpty())
        object.insert(QStringLiteral("line-settings"), report.lineSettings);
    if (!report.backupFile.isEmpty())
        object.insert(QStringLiteral("backup-file"), report.backupFile);
    if (withDownloaded)
        object.insert(QStringLiteral("downloaded"), report.downloaded);
    if (report.displayRecord) {
        object.insert(QStringLiteral("record"), recordHex(*report.displayRecord));
        object.insert(QStringLiteral("settings"), describeSettings(*report.displayRecord));
    }
    if (report.changed) {
        object.insert(QStringLiteral("changed"), *report.changed);
        QJsonArray changes;
        for (const DescriptionChange& change : report.changes)
            changes.append(QJsonObject{{QStringLiteral("field"), change.field},
                                       {QStringLiteral("before"), change.before},
                                       {QStringLiteral("after"), change.after}});
        object.insert(QStringLiteral("changes"), changes);
    }
    return object;
}

} // namespace vez::cli
