/*
 * Reads the languages and outlines from a JSON file and keeps their order, which gives each its
 * index. LocalizedTexts stays empty for the caller to fill. A file that cannot be opened ends the
 * program.
 */
#include "ui/text/LocalizationSettings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Tolvane {

LocalizationSettings LocalizationSettings::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The language settings are missing from this build");
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll());

    LocalizationSettings settings;
    for (const QJsonValue language : json["Languages"].toArray()) {
        // Only the exact text "RTL" makes a language right to left; a missing or different value
        // means LTR.
        settings.Languages.append({
            .Name = language["Name"].toString(),
            .LocalizedName = language["LocalizedName"].toString(),
            .Direction = language["Direction"].toString() == "RTL" ? TextDirection::RTL : TextDirection::LTR,
            .FontAsset = language["FontAsset"].toString(),
        });
    }
    for (const QJsonValue outline : json["Outlines"].toArray()) {
        // A missing thickness becomes 0.
        settings.Outlines.append({
            .Name = outline["Name"].toString(),
            .Color = QColor(outline["Color"].toString()),
            .Thickness = float(outline["Thickness"].toDouble()),
        });
    }
    return settings;
}

} // namespace Tolvane
