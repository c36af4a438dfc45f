#pragma once

#include "engine/Clock.h"
#include "engine/SceneObject.h"

#include <QPointF>
#include <QQmlEngine>

// A part of an effect that moves to a target as soon as it is made, and later removes the effect, its parent.
class TweenToDestination : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its effect")
    Q_PROPERTY(QPointF position READ Position NOTIFY moved)
    Q_PROPERTY(bool reachedTarget READ HasReachedTarget NOTIFY ReachedTarget)

public:
    TweenToDestination(QPointF position, QPointF target)
        : m_target(target)
        , m_position(position)
    {
    }

    QPointF Position() const { return m_position; }
    bool HasReachedTarget() const { return m_reachedTarget; }

signals:
    void moved();
    void ReachedTarget();

protected:
    void Move(Seconds duration, std::function<void()> onComplete = {});
    void Arrive();
    void RemoveParentAfter(Seconds delay);

    QPointF m_target;

private:
    QPointF m_position;
    bool m_reachedTarget = false;
};

// Has arrived as soon as it is close. A target at the origin has not been placed, and the item then stays where it is.
class Tween_ItemToDestination : public TweenToDestination {
public:
    using TweenToDestination::TweenToDestination;

    Seconds moveDuration = 0.75s;

private:
    void OnCreated() override;
};

class Tween_ChildrenToDestination : public TweenToDestination {
public:
    using TweenToDestination::TweenToDestination;

private:
    void OnCreated() override;
};
