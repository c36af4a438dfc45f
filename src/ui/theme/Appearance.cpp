#include "ui/theme/Appearance.h"

#include <utility>

Appearance::Appearance(bool dark)
    : m_dark(dark)
{
}

Appearance* Appearance::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(Instance, QJSEngine::CppOwnership);
    return Instance;
}

void Appearance::SetDark(bool dark)
{
    if (std::exchange(m_dark, dark) != dark)
        emit darkChanged();
}

void Appearance::SetPixelScale(qreal scale)
{
    if (std::exchange(m_pixelScale, scale) != scale)
        emit pixelScaleChanged();
}

void Appearance::SetOnScreen(bool onScreen)
{
    if (std::exchange(m_onScreen, onScreen) != onScreen)
        emit onScreenChanged();
}
