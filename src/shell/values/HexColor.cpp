/*
 * Brings colour texts to the alpha-first form that Qt parses; HtmlColor expands short forms, then
 * relies on hexToColor.
 */
#include "shell/values/HexColor.h"

QColor Utility::hexToColor(QString text, const QColor& whenMalformed)
{
    text.remove("0x").remove('#');
    // "0x11223380" becomes "#80112233"; any length but 8 gets full opacity.
    const QString alpha = text.size() == 8 ? text.right(2) : "FF";
    const QColor color = text.size() >= 6 ? QColor::fromString(QString('#' + alpha + text.left(6))) : QColor();
    return color.isValid() ? color : whenMalformed;
}

QColor Utility::HtmlColor(const QString& text)
{
    if (!text.startsWith('#'))
        return QColor::isValidColorName(text) ? QColor::fromString(text) : QColor(Qt::white);

    QString digits;
    // Short forms double each digit: "#abc" becomes "aabbcc".
    for (const QChar digit : text.sliced(1))
        digits += QString(text.size() <= 5 ? 2 : 1, digit);
    return digits.size() == 6 || digits.size() == 8 ? hexToColor(digits) : QColor(Qt::white);
}
