#pragma once

// The settings file (.vfd): exactly the 126 bytes of the settings record, in
// record order, with no header.

#include "SettingsImage.h"
#include "ValueTables.h" // recordHasValidOptionPositions, the check a load makes

#include <QByteArray>
#include <QString>

#include <optional>

namespace vez {

struct FileError {
    QString path;
    QString reason; // the system's words, or why the content was refused
};

// The record held by the first 126 bytes of the file's content. A file that
// is shorter gives nothing; bytes after the 126th are ignored.
std::optional<Record> recordFromFileContent(const QByteArray& content);
QByteArray fileContentOfRecord(const Record& record);

// The one name under which a settings file is never saved: the window's Save
// refuses it ("VFD.vfd can't be saved") and so does the command line. The
// case counts: "vfd.vfd" is fine.
inline const QString ReservedSettingsFileName = QStringLiteral("VFD.vfd");
bool isReservedSettingsFileName(const QString& path);

// Reads the file. On failure returns nothing and, when error is given, says why.
std::optional<Record> readSettingsFile(const QString& path, FileError* error = nullptr);

// Writes the file atomically: on failure an existing file is left as it was.
bool writeSettingsFile(const QString& path, const Record& record, FileError* error = nullptr);

// Whether the file could be written now, tried as a write is begun and then
// cancelled, so that work that ends in a save can be refused before it starts.
// Nothing is left behind and an existing file is unchanged.
bool canWriteSettingsFile(const QString& path, FileError* error = nullptr);

} // namespace vez
