#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

namespace Tolvane {

enum class TextDirection { LTR, RTL };

struct LanguageProperties {
    QString Name;
    QString LocalizedName;
    TextDirection Direction{};
    QString FontAsset;
    QHash<QString, QString> LocalizedTexts;
};

struct Outline {
    QString Name;
    QColor Color;
    float Thickness = 0;
};

// The app's languages, in the order of the language index, and the outlines that a text can pick by number.
struct LocalizationSettings {
    QList<LanguageProperties> Languages;
    QList<Outline> Outlines;

    static LocalizationSettings Load(const QString& path);
};

} // namespace Tolvane

using Tolvane::TextDirection;
