#pragma once

#include "engine/Publication.h"

#include <QObject>
#include <QQmlEngine>

// What the views' Theme depends on: light or dark, and how many pixels a canvas unit covers.
class Appearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ IsDark NOTIFY darkChanged)
    Q_PROPERTY(qreal pixelScale READ PixelScale NOTIFY pixelScaleChanged)

public:
    static inline Appearance* Instance;

    explicit Appearance(bool dark);
    static Appearance* create(QQmlEngine*, QJSEngine*);

    bool IsDark() const { return m_dark; }
    void SetDark(bool dark);

    qreal PixelScale() const { return m_pixelScale; }
    void SetPixelScale(qreal scale);

signals:
    void darkChanged();
    void pixelScaleChanged();

private:
    bool m_dark;
    qreal m_pixelScale = 1;
    Publication<Appearance> m_publication{Instance, this};
};
