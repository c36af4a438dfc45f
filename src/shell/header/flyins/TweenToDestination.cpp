/*
 * Moves a point in a straight line to its target and announces the arrival once. The two kinds
 * differ in what counts as arriving: the item checks its distance after every step, while the
 * group waits for the tween to end. Both later destroy their parent, the item counting from its
 * start and the group from its arrival.
 */
#include "shell/header/flyins/TweenToDestination.h"

#include "engine/DelayedCall.h"
#include "engine/Tween.h"

#include <QLineF>

namespace {

constexpr double ReachingDistance = 0.5;
constexpr Seconds ItemLifetime = 4s;
constexpr Seconds GroupMoveDuration = 0.5s;
constexpr Seconds GroupStaysAfterArrival = 6s;

} // namespace

void TweenToDestination::Move(Seconds duration, std::function<void()> onComplete)
{
    // The line is fixed when the move starts, so a later change of m_target would not bend the
    // path.
    const auto step = [this, way = QLineF(m_position, m_target)](double progress) {
        m_position = way.pointAt(progress);
        emit moved();
    };
    StartTween(this, {.duration = duration, .onUpdate = step, .onComplete = std::move(onComplete)});
}

void TweenToDestination::Arrive()
{
    // Several steps can fall within reach of the target; the exchange lets only the first of them
    // emit.
    if (!std::exchange(m_reachedTarget, true))
        emit ReachedTarget();
}

void TweenToDestination::RemoveParentAfter(Seconds delay)
{
    CallAfter(this, delay, [this] { Parent()->Destroy(); });
}

void Tween_ItemToDestination::OnCreated()
{
    // With its own position as the target the distance is 0, so the item arrives at its first step
    // without moving.
    if (m_target.isNull())
        m_target = Position();
    // Connected before Move, so that no step goes unchecked.
    connect(this, &TweenToDestination::moved, this, [this] {
        if (QLineF(Position(), m_target).length() <= ReachingDistance)
            Arrive();
    });
    Move(moveDuration);
    RemoveParentAfter(ItemLifetime);
}

void Tween_ChildrenToDestination::OnCreated()
{
    Move(GroupMoveDuration, [this] {
        Arrive();
        RemoveParentAfter(GroupStaysAfterArrival);
    });
}
