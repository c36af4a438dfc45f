#pragma once

#include "engine/Routine.h"
#include "engine/SceneObject.h"

#include <QPointF>
#include <QQmlEngine>

// The mascot's ball, which jumps when it is tapped and bounces between the walls until it lies still. Its world is ten
// units high with the origin in the middle of the screen, and y points up.
class WCBall : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the mascot")
    // In canvas units: the centre's distance from the middle of the screen, and its height over the floor.
    Q_PROPERTY(QPointF place READ Place NOTIFY moved)
    Q_PROPERTY(double diameter READ Diameter NOTIFY moved)
    Q_PROPERTY(double angle MEMBER m_angle NOTIFY moved)

public:
    struct Push {
        int x = 0;
        int y = 0;
        int Torque() const { return x / 10; }
    };

    WCBall();

    Q_INVOKABLE void Kick();
    Q_INVOKABLE void FitWalls(double screenHeight);
    void AddForce(Push push);

    QPointF Place() const { return (m_position - QPointF(0, m_floor)) * m_canvasUnits; }
    double Diameter() const;
    bool IsMoving() const { return m_motion.IsRunning(); }

signals:
    void moved();

private:
    void OnActivated() override;
    Routine Move();
    void Step(double seconds);
    bool LiesStill() const;

    double m_floor = 0;
    double m_left = 0;
    double m_right = 0;
    double m_canvasUnits = 0;       // to a unit of the world
    QPointF m_position{-100, -100}; // the walls bring it into their corner
    QPointF m_velocity;
    double m_angle = 0; // degrees, anticlockwise
    double m_spin = 0;  // degrees a second
    JobHandle m_motion;
};
