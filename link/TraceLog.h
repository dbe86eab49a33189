#pragma once

// A trace of what crossed the serial lines, for support: one JSON object per
// line (JSON lines), written as it happens and flushed line by line, so that a
// program that hangs or is killed still leaves everything up to that moment.
// The first line names the program and the format; every later line is an
// event on one device (see TracingPort). Many ports may write at once.

#include <QFile>
#include <QJsonObject>
#include <QMutex>
#include <QString>

#include <memory>

namespace vez {

class TraceLog {
public:
    // The value of "format" in the first line; raised when events change meaning.
    static constexpr int Format = 1;

    // Creates (or empties) the file and writes the first line. Null, with the
    // reason in *error, when the file cannot be written.
    static std::shared_ptr<TraceLog> create(const QString& path, const QString& program,
                                            const QString& version, QString* error = nullptr);

    TraceLog(const TraceLog&) = delete;
    TraceLog& operator=(const TraceLog&) = delete;

    // Appends one event as a line; safe to call from any thread.
    void write(const QJsonObject& event);
    QString path() const { return m_file.fileName(); }

private:
    explicit TraceLog(const QString& path);

    QMutex m_lock;
    QFile m_file;
};

// Whether the first line of a file is a trace's first line.
bool isTraceHeader(const QByteArray& firstLine);

// Where the path of the last trace that either program wrote is remembered, so
// that "vez470 report" can attach it: a file in the user's cache folder.
QString lastTracePointerPath();
// Remembers the trace's absolute path there (written whole or not at all).
void rememberLastTrace(const QString& tracePath);
// The trace last remembered; empty when none was.
QString lastTracePath();

} // namespace vez
