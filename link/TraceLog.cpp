/*
 * Writes a trace as JSON lines into one file, which is emptied when the log is created. Each line
 * is serialised outside the lock and then written and flushed under it, so lines from different
 * threads never interleave. A small pointer file in the cache folder holds the last trace's
 * absolute path; it is replaced whole through QSaveFile and read back from its first line.
 */
#include "TraceLog.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStandardPaths>

namespace vez {

namespace {

// The "event" value of a header line, shared by create and isTraceHeader so the two always agree.
const QString TraceEvent = QStringLiteral("trace");

} // namespace

TraceLog::TraceLog(const QString& path)
    : m_file(path) {}

std::shared_ptr<TraceLog> TraceLog::create(const QString& path, const QString& program,
                                           const QString& version, QString* error) {
    // Built with new because the constructor is private, which make_shared cannot reach.
    std::shared_ptr<TraceLog> log(new TraceLog(path));
    if (!log->m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        if (error)
            *error = log->m_file.errorString();
        return nullptr;
    }
    log->write(
        {{QStringLiteral("event"), TraceEvent},
         {QStringLiteral("format"), Format},
         {QStringLiteral("program"), program},
         {QStringLiteral("version"), version},
         {QStringLiteral("started"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}});
    return log;
}

void TraceLog::write(const QJsonObject& event) {
    // Compact JSON contains no newlines of its own, so the added '\n' ends exactly one event per
    // line.
    const QByteArray line = QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n';
    const QMutexLocker locker(&m_lock);
    m_file.write(line);
    m_file.flush();
}

bool isTraceHeader(const QByteArray& firstLine) {
    const QJsonObject header = QJsonDocument::fromJson(firstLine).object();
    // Any number is accepted as "format"; only its type is checked, not its value.
    return header.value(QStringLiteral("event")).toString() == TraceEvent &&
           header.value(QStringLiteral("format")).isDouble();
}

QString lastTracePointerPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/vez470/last-trace");
}

void rememberLastTrace(const QString& tracePath) {
    const QString pointer = lastTracePointerPath();
    // If the folder cannot be made, the open below fails and nothing is remembered, without any
    // error being reported.
    QDir().mkpath(QFileInfo(pointer).path());
    QSaveFile file(pointer);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        file.write(QFileInfo(tracePath).absoluteFilePath().toUtf8() + '\n');
        file.commit();
    }
}

QString lastTracePath() {
    QFile file(lastTracePointerPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // At most 4095 bytes are read; trimmed drops the newline that rememberLastTrace wrote.
    return QString::fromUtf8(file.readLine(4096)).trimmed();
}

} // namespace vez
