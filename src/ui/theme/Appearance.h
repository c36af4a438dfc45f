#pragma once

#include "engine/Publication.h"

#include <QObject>
#include <QQmlEngine>

// What the views' Theme depends on: light or dark, how many pixels a canvas unit covers, and whether the window can be
// seen at all.
//
// `canvasShrink` takes the canvas to the screen's logical pixels, never above one: rounded grounds are drawn at that
// size and scaled up (`Rounded`, `Slab`). Worked out once here, where each of them read its own screen for it.
class Appearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ IsDark NOTIFY darkChanged)
    Q_PROPERTY(qreal pixelScale READ PixelScale NOTIFY pixelScaleChanged)
    Q_PROPERTY(bool onScreen READ IsOnScreen NOTIFY onScreenChanged)
    Q_PROPERTY(qreal canvasShrink READ CanvasShrink NOTIFY canvasShrinkChanged)

public:
    static inline Appearance* Instance;

    explicit Appearance(bool dark);
    static Appearance* create(QQmlEngine*, QJSEngine*);

    bool IsDark() const { return m_dark; }
    void SetDark(bool dark);

    qreal PixelScale() const { return m_pixelScale; }
    // The screen's own ratio of device to logical pixels goes with it, for `canvasShrink`.
    void SetPixelScale(qreal scale, qreal screenPixelRatio = 1);

    qreal CanvasShrink() const { return m_canvasShrink; }

    bool IsOnScreen() const { return m_onScreen; }
    void SetOnScreen(bool onScreen);

signals:
    void darkChanged();
    void pixelScaleChanged();
    void onScreenChanged();
    void canvasShrinkChanged();

private:
    bool m_dark;
    qreal m_pixelScale = 1;
    qreal m_canvasShrink = 1;
    bool m_onScreen = true;
    Publication<Appearance> m_publication{Instance, this};
};
