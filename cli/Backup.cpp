#include "Backup.h"

#include "CommandLine.h"
#include "PortIdentity.h"
#include "SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vez::cli {

namespace {

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Backup)
};

// Far more than any run of apply on one port in one second could need.
constexpr int MaxNumberedNames = 1000;

} // namespace

std::optional<QString> prepareBackupFolder(const QString& folder) {
    const QFileInfo info(folder);
    const QString shown = quotedPath(folder);
    if (info.exists() && !info.isDir())
        //: %1 is the folder the user gave for backups.
        return Text::tr("cannot keep backups in %1: it is no folder.").arg(shown);
    if (!info.exists() && !QDir().mkpath(folder))
        //: %1 is the folder the user gave for backups.
        return Text::tr("cannot keep backups in %1: the folder cannot be made there.").arg(shown);
    FileError error;
    if (!canWriteSettingsFile(QDir(folder).filePath(QStringLiteral("backup-check.vfd")), &error))
        //: %1 is the folder the user gave for backups, %2 why a file cannot be written there.
        return Text::tr("cannot keep backups in %1: %2.").arg(shown, error.reason);
    return std::nullopt;
}

QString backupFileName(const QString& portStem, const QDateTime& time) {
    return QStringLiteral("%1-%2.vfd")
        .arg(portStem, time.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")));
}

KeptBackup keepBackup(const QString& folder, const QString& device, const Record& record,
                      const QDateTime& time) {
    const QDir dir(folder);
    const QString name =
        backupFileName(portFileStem(identifyPort(device, {}, RootedSystem())), time);
    QString path = dir.filePath(name);
    for (int number = 2; QFileInfo::exists(path) && number < MaxNumberedNames; ++number)
        path = dir.filePath(name.chopped(4) + QStringLiteral("-%1.vfd").arg(number));
    FileError error;
    if (!writeSettingsFile(path, record, &error))
        return {{}, error.reason};
    return {QDir::cleanPath(dir.absoluteFilePath(QFileInfo(path).fileName())), {}};
}

} // namespace vez::cli
