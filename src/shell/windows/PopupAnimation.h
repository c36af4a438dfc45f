#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QQmlEngine>

// How far a pop-up has popped in: the dimming behind it and its own scale.
class PopupAnimation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to a pop-up")
    Q_PROPERTY(double dim MEMBER m_dim NOTIFY changed)
    Q_PROPERTY(double scale MEMBER m_scale NOTIFY changed)

public:
    using QObject::QObject;

    void Play();

signals:
    void changed();

private:
    static constexpr double FullDim = 0.7;

    void Move(double& value, double from, double to, QEasingCurve::Type ease);

    double m_dim = FullDim;
    double m_scale = 1;
};
