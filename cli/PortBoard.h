#pragma once

// What the user sees while ports run and when they have ended: on a terminal
// one live line per port, redrawn in place, as many as the terminal has rows
// for and a line that counts the rest; otherwise one plain line per port as it
// finishes; or, for scripts, one JSON object per port.

#include "PortRun.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdio>

namespace vez::cli {

class PortBoard {
public:
    enum class Style { Live, Plain, Json };

    // Live when standard output is a terminal that understands cursor movement
    // and has rows enough for a live line and the count of the rest.
    static Style styleFor(bool json);

    // withDownloaded: the ports download, so each JSON object tells whether it did.
    PortBoard(Style style, const QList<PortTarget>& ports, bool withDownloaded);
    PortBoard(const PortBoard&) = delete;
    PortBoard& operator=(const PortBoard&) = delete;

    PortRunListener listener();

    // For other work than PortRun's: what the port does now (shown only on a
    // terminal), and how it ended, as a line and as the JSON object for scripts.
    void showProgress(int index, const QString& text);
    void showOutcome(int index, const QString& line, const QJsonObject& json);

    // How many succeeded, and which failed and why; nothing for JSON.
    void printSummary(const QList<PortReport>& reports) const;

private:
    void showActivity(int index, const PortActivity& activity);
    void showFinished(int index, const PortReport& report);
    // While ports run, lines are cut to the terminal's width, so that the
    // cursor can go back over them; once all have ended, each is drawn whole.
    void redraw();
    qsizetype nameWidth() const;
    // The port lines that fit into rows, and a count of the rest.
    QStringList boardLines(int rows) const;

    Style m_style;
    QStringList m_ports;
    bool m_withDownloaded;
    QStringList m_lines; // the live line of each port, without the port's name
    QList<bool> m_finished;
    QList<bool> m_started; // its work has begun: it reported what it does
    int m_drawnLines = 0;
    QTimer m_redrawSoon;
};

// "1 port", "3 ports".
QString portCountText(qsizetype count);

// The 126 bytes as hex digits, as the JSON objects carry a record.
QString recordHex(const Record& record);

// The JSON object of one port's report.
QJsonObject reportJson(const PortReport& report, bool withDownloaded);

// Prints and flushes, as UTF-8.
void printOut(const QString& text);
void printError(const QString& text);

} // namespace vez::cli
