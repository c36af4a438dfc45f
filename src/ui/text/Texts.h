#pragma once

#include "ui/text/LocalizationManager.h"

#include <QString>
#include <QVariantList>

// Texts and numbers ready to show. Views call the same functions on the singleton `Texts`.
namespace Texts {

// A key's text with its line breaks, and with `values` in place of its '#' marks in order. Numbers among them are
// written by Number, texts stay as they are, and a mark without a value is left out.
QString Get(const QString& key, const QVariantList& values = {},
            int language = LocalizationManager::CurrentLanguageIndex());

// "12,500" or "۱۲٬۵۰۰".
QString Number(qint64 value, int language = LocalizationManager::CurrentLanguageIndex());

// "1,250.5" or "۱٬۲۵۰٫۵", to 15 significant digits; a whole value reads as Number's.
QString Decimal(double value, int language = LocalizationManager::CurrentLanguageIndex());

// A text such as "04:59", "8.50", "1,500" or "74%" with the language's digits, decimal point, thousands sign and
// percent sign.
QString Digits(QString text, int language = LocalizationManager::CurrentLanguageIndex());

// How a count of progress joins its two numbers: by a bare slash, or by a slash with a blank on each side.
enum class Slash { Tight, Spaced };

// A count of progress, `done` of `total`: "3/10" or "۳/۱۰", spaced "3 / 10" or "۱۰ / ۳". Every one shows the count
// done on the left and the total on the right. Digits joined by a bare slash keep that order in either direction; with
// blanks, a right-to-left line takes its first number to the right, so there the total is written first and the line
// is marked right to left.
QString Progress(qint64 done, qint64 total, Slash slash = Slash::Tight,
                 int language = LocalizationManager::CurrentLanguageIndex());

// "1 day" or "2 days": the count and the text of `unitKey` in its form for the count. A unit's text gives its form for
// one and for any other count as "day|days"; a language whose nouns keep one form after a number gives only that.
QString Counted(qint64 count, const QString& unitKey, int language = LocalizationManager::CurrentLanguageIndex());

// For a line that is joined by hand and may start with a name in the other script. Get does this itself.
QString InReadingOrder(const QString& line, int language = LocalizationManager::CurrentLanguageIndex());

} // namespace Texts

// Marks a key that is not written inside its lookup, as in a table, so that the check of the text table finds it.
inline QString operator""_key(const char* key, std::size_t size)
{
    return QString::fromUtf8(key, qsizetype(size));
}
