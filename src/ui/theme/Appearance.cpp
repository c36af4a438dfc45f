/*
 * Hands QML the one existing object, and stores each new value before it signals, which it does
 * only when the value differs.
 */
#include "ui/theme/Appearance.h"

#include <algorithm>
#include <utility>

Appearance::Appearance(bool dark)
    : m_dark(dark)
{
}

Appearance* Appearance::create(QQmlEngine*, QJSEngine*)
{
    // Otherwise the QML engine would own the singleton and delete it.
    QJSEngine::setObjectOwnership(Instance, QJSEngine::CppOwnership);
    return Instance;
}

void Appearance::SetDark(bool dark)
{
    if (std::exchange(m_dark, dark) != dark)
        emit darkChanged();
}

void Appearance::SetPixelScale(qreal scale, qreal screenPixelRatio)
{
    // Scale 1.5 on a screen of ratio 2 gives 0.75; scale 3 is held at 1.
    const qreal shrink = scale > 0 && screenPixelRatio > 0 ? std::min(1.0, scale / screenPixelRatio) : 1;
    if (std::exchange(m_pixelScale, scale) != scale)
        emit pixelScaleChanged();
    if (std::exchange(m_canvasShrink, shrink) != shrink)
        emit canvasShrinkChanged();
}

void Appearance::SetOnScreen(bool onScreen)
{
    if (std::exchange(m_onScreen, onScreen) != onScreen)
        emit onScreenChanged();
}
