#pragma once

// Where make and apply take their settings from: a settings file (.vfd) or a
// settings description (JSON), each changed by --set FIELD=VALUE.

#include "SettingsImage.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <variant>

namespace vez::cli {

// A path whose name ends in .vfd names a settings file; any other a description.
bool isSettingsFileName(const QString& path);

// The record of a settings file, checked as the window's Load checks it; or
// why it cannot be used, ready to follow "vez470: ".
std::variant<Record, QString> loadSettingsFile(const QString& path);

struct SettingsSource {
    QString path; // a settings file or a description
    QString
        basePath; // for a description: the settings file it changes; empty for the factory record
    QStringList assignments; // FIELD=VALUE, applied in order over the source
};

struct LoadedSettings {
    Record record{};
    // What a description and the --set options give, field by field, to be
    // laid over another record (apply --merge); empty for a settings file
    // without --set.
    QJsonObject description;
};

// The record that the source gives, or why it cannot be used (a description's
// fault named by its field, a --set's named as such), ready to follow "vez470: ".
std::variant<LoadedSettings, QString> loadSettingsSource(const SettingsSource& source);

} // namespace vez::cli
