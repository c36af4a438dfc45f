/*
 * Turns the table's text into rows of fields, then picks one language's column out of them. The
 * calls build on each other: LoadCSV, SeparateFields, then GetLocalizedValues.
 */
#include "ui/text/CSVLoader.h"

#include <QFile>

#include <algorithm>

namespace Tolvane {
namespace {

constexpr QChar LineSeparator = u'\n';
constexpr QStringView FieldSeparator = u"\",\"";

QString WithoutOuterQuotes(QStringView line)
{
    while (line.startsWith(u'"'))
        line = line.sliced(1);
    while (line.endsWith(u'"'))
        line.chop(1);
    return line.toString();
}

} // namespace

void CSVLoader::LoadCSV(const QString& path)
{
    QFile file(path);
    _csvFile = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void CSVLoader::SeparateFields()
{
    _lineFields.clear();
    // Trimming comes first, since a carriage return after the last quote would keep that quote
    // from being dropped. The line "key","a","b" becomes key, a and b.
    for (const QStringView line : QStringView(_csvFile).split(LineSeparator))
        _lineFields.append(WithoutOuterQuotes(line.trimmed()).split(FieldSeparator.toString()));
}

QHash<QString, QString> CSVLoader::GetLocalizedValues(const QString& language) const
{
    const QStringList header = _lineFields.value(0);
    const auto cell = std::ranges::find_if(header, [&](const QString& name) { return name.contains(language); });
    if (cell == header.end())
        return {};

    const qsizetype column = cell - header.begin();
    QHash<QString, QString> texts;
    for (const QStringList& fields : _lineFields) {
        // A row too short to reach the column is skipped, so its key counts as missing.
        if (fields.size() > column && !texts.contains(fields[0]))
            texts.insert(fields[0], fields[column]);
    }
    return texts;
}

} // namespace Tolvane
