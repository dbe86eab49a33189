#pragma once

// apply --backup: a display's settings are overwritten by every download and
// have no undo, so before apply changes a display, the record it read from it
// is kept as a settings file, named after the port and the time. Restoring
// it is "vez470 apply" of that file.

#include "SettingsImage.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace vez::cli {

// Makes the folder when it is missing and tries that a file can be written
// there; why not, ready to follow "vez470: ", or nothing when it can.
std::optional<QString> prepareBackupFolder(const QString& folder);

// "usb-FTDI_FT232R_USB_UART_A10KZ3Q2-if00-port0-20261213T120000Z.vfd": the
// port's file stem and the time in UTC.
QString backupFileName(const QString& portStem, const QDateTime& time);

struct KeptBackup {
    QString path;  // the file written; empty when it could not be
    QString error; // why not
};

// Writes the record into a new file in the folder, whole or not at all, named
// after the device's port identity and the time; a file of that name that is
// there already is kept, and the new one gets a number.
KeptBackup keepBackup(const QString& folder, const QString& device, const Record& record,
                      const QDateTime& time = QDateTime::currentDateTimeUtc());

} // namespace vez::cli
