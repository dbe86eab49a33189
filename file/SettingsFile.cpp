/*
 * Converts a settings record to file bytes and back, and reads, writes or trial-opens settings
 * files. Reading goes through QFile and recordFromFileContent, and writing through
 * fileContentOfRecord and QSaveFile. Every failure is passed to report, which fills the FileError
 * only when the caller gave one.
 */
#include "SettingsFile.h"

#include "ValueTables.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace vez {

namespace {

// The texts of this file, for translation.
struct Text {
    // Gives tr() the context SettingsFile, under which the refusal text below is translated.
    Q_DECLARE_TR_FUNCTIONS(SettingsFile)
};

// Enough to tell "too short" from "just right" without reading a huge file.
constexpr qint64 ReadLimit = layout::RecordLength + 1;

void report(FileError* error, const QString& path, const QString& reason) {
    if (error)
        *error = FileError{path, reason};
}

} // namespace

// Content shorter than layout::RecordLength gives nothing; otherwise the first record.size() bytes
// are copied and any later bytes are dropped.
std::optional<Record> recordFromFileContent(const QByteArray& content) {
    if (content.size() < layout::RecordLength)
        return std::nullopt;
    Record record{};
    std::copy_n(reinterpret_cast<const std::uint8_t*>(content.constData()), record.size(),
                record.begin());
    return record;
}

QByteArray fileContentOfRecord(const Record& record) {
    return QByteArray(reinterpret_cast<const char*>(record.data()), qsizetype(record.size()));
}

bool isReservedSettingsFileName(const QString& path) {
    return QFileInfo(path).fileName() == ReservedSettingsFileName;
}

std::optional<Record> readSettingsFile(const QString& path, FileError* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report(error, path, file.errorString());
        return std::nullopt;
    }
    // Reading at most ReadLimit bytes keeps a large file from being loaded whole, since bytes past
    // the record are ignored anyway.
    const QByteArray content = file.read(ReadLimit);
    if (file.error() != QFileDevice::NoError) {
        report(error, path, file.errorString());
        return std::nullopt;
    }
    auto record = recordFromFileContent(content);
    if (!record) {
        report(error, path,
               //: Why a file was refused as a settings file: it is too short. %2 is 126.
               Text::tr("the file holds %1 bytes, a settings file holds %2")
                   .arg(QString::number(content.size()), QString::number(layout::RecordLength)));
    }
    return record;
}

bool writeSettingsFile(const QString& path, const Record& record, FileError* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        report(error, path, file.errorString());
        return false;
    }
    const QByteArray content = fileContentOfRecord(record);
    // A short write skips commit(), so the QSaveFile's temporary file is discarded and an existing
    // file stays as it was, as after a failed commit.
    if (file.write(content) != content.size() || !file.commit()) {
        report(error, path, file.errorString());
        return false;
    }
    return true;
}

bool canWriteSettingsFile(const QString& path, FileError* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        report(error, path, file.errorString());
        return false;
    }
    // Cancelling means the target is neither created nor replaced when the QSaveFile goes out of
    // scope.
    file.cancelWriting();
    return true;
}

} // namespace vez
