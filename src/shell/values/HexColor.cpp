#include "shell/values/HexColor.h"

QColor Utility::hexToColor(QString text, const QColor& whenMalformed)
{
    text.remove("0x").remove('#');
    const QString alpha = text.size() == 8 ? text.right(2) : "FF";
    const QColor color = text.size() >= 6 ? QColor::fromString(QString('#' + alpha + text.left(6))) : QColor();
    return color.isValid() ? color : whenMalformed;
}
