#pragma once

#include "engine/Job.h"

#include <QQmlEngine>
#include <QQuickItem>

// Where flying prizes land, and the box around that point which they shake. A view names the point's item in `landing`
// and binds the box to `scale`.
class VfxTarget : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by what shows it")
    Q_PROPERTY(QQuickItem* landing READ Landing WRITE SetLanding NOTIFY landingChanged)
    Q_PROPERTY(double scale MEMBER m_scale NOTIFY scaleChanged)

public:
    using QObject::QObject;

    QQuickItem* Landing() const { return m_landing; }
    void SetLanding(QQuickItem* landing);
    // On the canvas. Its origin while no view shows the target.
    QPointF Position() const;

    void Punch(); // for a prize that lands
    void Shake(); // for a spend

signals:
    void landingChanged();
    void scaleChanged();

private:
    void SetScale(double scale);

    QPointer<QQuickItem> m_landing;
    double m_scale = 1;
    JobHandle m_punch;
};
