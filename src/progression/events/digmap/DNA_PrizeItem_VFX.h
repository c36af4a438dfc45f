#pragma once

#include "engine/Routine.h"
#include "engine/SceneObject.h"

#include <QPointF>
#include <QPointer>
#include <QQmlEngine>

// A prize that flies from where it was won to the counter that takes it: a piece of an avatar, or won shovels. The
// view that hosts it draws the flight; the times are the effect's own. It removes itself 2 s after it arrives.
class DNA_PrizeItem_VFX : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the map and the event card")
    Q_PROPERTY(QString icon MEMBER m_icon CONSTANT)
    Q_PROPERTY(bool isShovel MEMBER isShovel CONSTANT)
    Q_PROPERTY(QPointF from MEMBER m_from CONSTANT)
    Q_PROPERTY(double flightSeconds MEMBER m_flightSeconds NOTIFY changed)
    Q_PROPERTY(double arcHeight MEMBER m_arcHeight NOTIFY changed)
    Q_PROPERTY(bool flying MEMBER m_flying NOTIFY changed)
    Q_PROPERTY(bool reachedTarget MEMBER m_reachedTarget NOTIFY changed)

public:
    static constexpr Seconds PunchTime = 0.35s;
    static constexpr Seconds Lingering = 2s;

    // A piece's picture, or none for shovels; where it starts, from 0 to 1 across the host.
    DNA_PrizeItem_VFX(QString icon, bool isShovel, QPointF from);

    // Starts the flight. Its arrival runs `arrived`, which bounces whatever holds the target.
    void Move(std::function<void()> arrived = {});

    bool ReachedTarget() const { return m_reachedTarget; }

    const bool isShovel;
    double _cycleLength1 = 1;
    double _cycleLength2 = 3;
    double _jumpPower1 = 1;
    double _JumpPower2 = -1;

signals:
    void changed();

private:
    Routine Fly(std::function<void()> arrived);

    const QString m_icon;
    const QPointF m_from;
    double m_flightSeconds = 0;
    double m_arcHeight = 0;
    bool m_flying = false;
    bool m_reachedTarget = false;
};

// The prizes on their way to one holder's counters, for its view. Each lives under the window system, so that it
// outlasts a window that closes meanwhile; the holder hears of every arrival for as long as it lives.
class PrizeFlights : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    void Launch(const QString& icon, bool isShovel, QPointF from, std::function<void()> arrived = {});
    QVariantList List() const;

signals:
    void changed();

private:
    std::vector<QPointer<DNA_PrizeItem_VFX>> m_flights;
};
