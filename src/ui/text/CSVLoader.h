#pragma once

#include <QHash>
#include <QList>
#include <QString>

namespace Tolvane {

// Reads the text table: a row for each key, a column for each language. It is not general CSV: fields are cut at
// "," (quotes included), nothing is escaped, and the quotes at a line's ends are dropped however many there are.
class CSVLoader {
public:
    void LoadCSV(const QString& path);
    void SeparateFields();

    // The column whose header contains `language`, by key. The first row of a key wins.
    QHash<QString, QString> GetLocalizedValues(const QString& language) const;

private:
    QString _csvFile;
    QList<QStringList> _lineFields;
};

} // namespace Tolvane
