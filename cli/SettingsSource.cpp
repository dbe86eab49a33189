#include "SettingsSource.h"

#include "CommandLine.h"
#include "FactoryRecord.h"
#include "PrintableText.h"
#include "RecordReport.h"
#include "SettingsDescription.h"
#include "SettingsFile.h"

#include <QCoreApplication>
#include <QFile>

namespace vez::cli {

namespace {

// The texts of this file, for translation.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(SettingsSource)
};

// "cannot use the settings description "shop.json": ..."
QString unusableDescriptionText(const QString& path, const QString& reason) {
    //: %1 is the file of the settings description, %2 why it cannot be used.
    return Text::tr("cannot use the settings description %1: %2.")
        .arg(quotedPath(printableText(path)), reason);
}

QString setRefusal(const DescriptionError& error) {
    return QStringLiteral("--set %1.").arg(printableText(error.text()));
}

// Far more than any description needs; a larger file is not one.
constexpr qint64 DescriptionSizeLimit = 1 << 20;

QString descriptionRefusal(const QString& path, const DescriptionError& error,
                           const QStringList& fieldsSet) {
    const QString field = error.field.section(u'.', 0, 0);
    if (!field.isEmpty() && fieldsSet.contains(field))
        return setRefusal(error);
    return unusableDescriptionText(path, printableText(error.text()));
}

std::variant<QJsonObject, QString> readDescription(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unusableDescriptionText(path, file.errorString());
    const QByteArray json = file.read(DescriptionSizeLimit + 1);
    if (file.error() != QFileDevice::NoError)
        return unusableDescriptionText(path, file.errorString());
    if (json.size() > DescriptionSizeLimit)
        //: %1 is the file the user gave as a settings description.
        return Text::tr("%1 is no settings description: it is larger than 1 MiB.")
            .arg(quotedPath(printableText(path)));
    auto parsed = parseSettingsDescription(json);
    if (const auto* error = std::get_if<DescriptionError>(&parsed))
        return descriptionRefusal(path, *error, {});
    return std::get<QJsonObject>(parsed);
}

} // namespace

bool isSettingsFileName(const QString& path) {
    return path.endsWith(QStringLiteral(".vfd"), Qt::CaseInsensitive);
}

std::variant<Record, QString> loadSettingsFile(const QString& path) {
    FileError error;
    const std::optional<Record> record = readSettingsFile(path, &error);
    if (!record)
        //: %1 is the settings file, %2 why it cannot be read.
        return Text::tr("cannot use the settings file %1: %2.")
            .arg(quotedPath(printableText(path)), error.reason);
    if (const QString refusal = recordRefusal(*record); !refusal.isEmpty())
        //: %1 is the file, %2 why its bytes are no settings, such as "its character type is
        //: 16, which is no entry of its list (0 to 15)".
        return Text::tr("%1 is not a settings file: %2.")
            .arg(quotedPath(printableText(path)), refusal);
    return *record;
}

std::variant<LoadedSettings, QString> loadSettingsSource(const SettingsSource& source) {
    // A settings file is the base that --set changes; a description changes its own base.
    const bool fromFile = isSettingsFileName(source.path);
    const QString basePath = fromFile ? source.path : source.basePath;
    Record base = factoryRecord();
    if (!basePath.isEmpty()) {
        auto loaded = loadSettingsFile(basePath);
        if (const auto* refusal = std::get_if<QString>(&loaded))
            return *refusal;
        base = std::get<Record>(loaded);
    }
    QJsonObject description;
    if (!fromFile) {
        auto read = readDescription(source.path);
        if (const auto* refusal = std::get_if<QString>(&read))
            return *refusal;
        description = std::get<QJsonObject>(read);
    }

    QStringList fieldsSet;
    for (const QString& assignment : source.assignments) {
        const QString field = assignment.section(u'=', 0, 0);
        const QString value = assignment.section(u'=', 1);
        // The fault lies in the --set, whatever the source is.
        if (const auto error = setDescriptionField(description, field, value))
            return setRefusal(*error);
        fieldsSet.append(field);
    }
    auto made = settingsFromDescription(description, base);
    if (const auto* error = std::get_if<DescriptionError>(&made))
        return descriptionRefusal(source.path, *error, fieldsSet);
    return LoadedSettings{std::get<Record>(made), description};
}

} // namespace vez::cli
