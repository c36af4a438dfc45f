#pragma once

#include <QColor>

namespace Utility {

// "#RRGGBB" or "0xRRGGBBAA", as the hub writes a colour: unlike in Qt, the alpha comes last.
QColor hexToColor(QString text, const QColor& whenMalformed = Qt::white);

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour's name, as a page writes one. Anything else is white.
QColor HtmlColor(const QString& text);

} // namespace Utility
