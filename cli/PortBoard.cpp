#include "PortBoard.h"

#include "HexText.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace vez::cli {

namespace {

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

QString progressText(const QString& what, const TransferProgress& progress) {
    const QString bytes =
        QStringLiteral("%1 of %2 bytes").arg(progress.bytes).arg(progress.totalBytes);
    if (progress.step == TransferProgress::Step::AwaitingAnswer)
        return QStringLiteral("%1: waiting for the answer (%2)").arg(what, bytes);
    return QStringLiteral("%1: %2").arg(what, bytes);
}

QString activityText(const PortActivity& activity) {
    switch (activity.phase) {
    case PortActivity::Phase::Opening:
        return QStringLiteral("opening the port");
    case PortActivity::Phase::Downloading:
        return progressText(QStringLiteral("download"), activity.progress);
    case PortActivity::Phase::Pausing:
        return QStringLiteral("downloaded; a second's pause before the read-back");
    case PortActivity::Phase::ReadingBack:
        return progressText(QStringLiteral("read-back"), activity.progress);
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

QString verdict(const PortReport& report) {
    if (report.outcome == PortOutcome::Unchanged || report.outcome == PortOutcome::Changed)
        return outcomeName(report.outcome);
    if (report.outcome == PortOutcome::WouldChange)
        return QStringLiteral("would change");
    if (report.succeeded())
        return QStringLiteral("ok");
    return report.outcome == PortOutcome::Different ? QStringLiteral("DIFFERS")
                                                    : QStringLiteral("FAILED");
}

QString portsText(qsizetype count) {
    return count == 1 ? QStringLiteral("1 port") : QStringLiteral("%1 ports").arg(count);
}

} // namespace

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
        m_lines.append(QStringLiteral("waiting to start"));
        m_finished.append(false);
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
    showOutcome(index, QStringLiteral("%1: %2").arg(verdict(report), report.message),
                reportJson(report, m_withDownloaded));
}

void PortBoard::showProgress(int index, const QString& text) {
    if (m_style != Style::Live)
        return;
    m_lines[index] = text;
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
    qsizetype doneElsewhere = 0;
    for (qsizetype i = 0; i < m_ports.size(); ++i) {
        if (!shown.contains(i) && m_finished.at(i))
            ++doneElsewhere;
    }
    for (const qsizetype i : shown)
        lines.append(lineOf(i));
    const qsizetype hidden = m_ports.size() - shown.size();
    lines.append(QStringLiteral("%1 more: %2 done, %3 waiting")
                     .arg(QString::number(hidden), QString::number(doneElsewhere),
                          QString::number(hidden - doneElsewhere)));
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
    if (succeeded == reports.size())
        text = QStringLiteral("Summary: %1 of %2 succeeded.\n")
                   .arg(succeeded)
                   .arg(portsText(reports.size()));
    else
        text = QStringLiteral("Summary: %1 of %2 succeeded, %3 failed:\n")
                   .arg(succeeded)
                   .arg(portsText(reports.size()))
                   .arg(reports.size() - succeeded);
    for (const PortReport& report : reports) {
        if (report.succeeded())
            continue;
        text += QStringLiteral("  %1: %2\n").arg(report.port, report.message);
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
