/*
 * Builds text for display from the table's entries and from numbers, using no state but
 * LocalizationManager's. Numbers are first written the English way, and for a right-to-left
 * language their signs and digits are then exchanged for Persian ones. Get joins a key's text with
 * its values and finally fixes the direction of the whole line.
 */
#include "ui/text/Texts.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace Texts {
namespace {

constexpr char16_t PersianZero = u'\u06F0';
constexpr QChar PersianThousands = u'\u066C';
constexpr QChar PersianDecimalPoint = u'\u066B';
constexpr QChar PersianPercent = u'\u066A';
constexpr QChar LeftToRightMark = u'\u200E';
constexpr QChar RightToLeftMark = u'\u200F';

bool IsRightToLeft(int language)
{
    return LocalizationManager::Language(language).Direction == TextDirection::RTL;
}

// Decides by the stored type, so a number held as text keeps its digits as they are. A double of
// 3.0 goes through Decimal and still reads "3".
QString Written(const QVariant& value, int language)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return Number(value.toLongLong(), language);
    case QMetaType::Float:
    case QMetaType::Double:
        return Decimal(value.toDouble(), language);
    default:
        return value.toString();
    }
}

} // namespace

// A line takes its direction from its first letter, so a Persian sentence that opens with a Latin name would be laid
// out backwards, and likewise the other way round.
QString InReadingOrder(const QString& line, int language)
{
    const bool rtl = IsRightToLeft(language);
    const auto isOwnLetter = [rtl](QChar c) { return c.direction() == (rtl ? QChar::DirAL : QChar::DirL); };
    // A line without a letter of the language's own script, such as a lone Latin name in Persian,
    // gets no mark.
    if (line.isRightToLeft() == rtl || std::ranges::none_of(line, isOwnLetter))
        return line;
    return (rtl ? RightToLeftMark : LeftToRightMark) + line;
}

QString Get(const QString& key, const QVariantList& values, int language)
{
    // The table spells a line break as a backslash and an n. The text is split before any value
    // goes in, so a '#' inside a value is not taken for a mark. "# of #" gives three parts, "", "
    // of " and "", with one value between each pair.
    const QStringList parts = LocalizationManager::GetLocalizedValue(key, language).replace("\\n", "\n").split(u'#');
    QString text = parts.first();
    for (qsizetype mark = 1; mark < parts.size(); ++mark)
        text += Written(values.value(mark - 1), language) + parts[mark];
    return InReadingOrder(text, language);
}

QString Number(qint64 value, int language)
{
    // A fixed locale, so that the system's own settings cannot change the commas that are replaced
    // below.
    static const QLocale grouping(QLocale::English);
    QString text = grouping.toString(value);
    return IsRightToLeft(language) ? Digits(text.replace(u',', PersianThousands), language) : text;
}

QString Decimal(double value, int language)
{
    if (!qIsFinite(value))
        return Number(0, language);
    // One digit short of a double's precision, or 1.1 times 50 would read 55.00000000000001.
    const double shown = QString::number(value, 'g', 15).toDouble();
    // Below this bound a whole value fits a qint64 exactly, so the cast loses nothing.
    if (std::abs(shown) < 1e15 && shown == std::trunc(shown))
        return Number(qint64(shown), language);
    static const QLocale grouping(QLocale::English);
    // The 'f' format avoids an exponent. For Persian, 1250.5 is "1,250.5" here; the comma is
    // replaced next, and the point inside Digits.
    QString text = grouping.toString(shown, 'f', QLocale::FloatingPointShortest);
    return IsRightToLeft(language) ? Digits(text.replace(u',', PersianThousands), language) : text;
}

QString Digits(QString text, int language)
{
    if (!IsRightToLeft(language))
        return text;
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Signs are handled before digits, because isDigit knows only 0 to 9 and would miss
        // neighbours already converted. The point in "8.50" changes; one that ends a sentence does
        // not.
        const bool betweenDigits = i > 0 && i + 1 < text.size() && isDigit(text[i - 1]) && isDigit(text[i + 1]);
        if (text[i] == u'.' && betweenDigits)
            text[i] = PersianDecimalPoint;
        else if (text[i] == u',' && betweenDigits)
            text[i] = PersianThousands;
        else if (text[i] == u'%' && i > 0 && isDigit(text[i - 1]))
            text[i] = PersianPercent;
    }
    for (QChar& c : text) {
        if (isDigit(c))
            c = QChar(PersianZero + c.digitValue());
    }
    return text;
}

QString Progress(qint64 done, qint64 total, Slash slash, int language)
{
    if (slash == Slash::Tight)
        return Number(done, language) + u'/' + Number(total, language);
    if (IsRightToLeft(language))
        return RightToLeftMark + Number(total, language) + " / " + Number(done, language);
    return Number(done, language) + " / " + Number(total, language);
}

QString Counted(qint64 count, const QString& unitKey, int language)
{
    // For "day|days", 1 takes "day", while 0 and 5 take "days". Without a bar the first and last
    // form are the same.
    const QStringList forms = LocalizationManager::GetLocalizedValue(unitKey, language).split(u'|');
    return Number(count, language) + u' ' + (count == 1 ? forms.first() : forms.last());
}

} // namespace Texts
