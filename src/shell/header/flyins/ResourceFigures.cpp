/*
 * Shows the amount of a gain or a spend moving to its place under a balance box. Each figure makes
 * its own motion in its constructor and starts its lifetime only when it is given a value. A spend
 * also carries an action, which runs when its motion arrives, so the balance starts to fall only
 * when the figure is in place.
 */
#include "shell/header/flyins/ResourceFigures.h"

#include "engine/DelayedCall.h"

namespace {

constexpr QPointF RisesFrom(0, 640);
constexpr QPointF FallsFrom(0, 24);
constexpr QPointF UnderTheHeader(0, 216);
// Both lifetimes are shorter than the delays after which the motions would remove their parent, so
// the figure's own timer comes first. Keep that in mind when changing either side.
constexpr Seconds GainLifetime = 5s;
constexpr Seconds SpendLifetime = 2s;

} // namespace

ResourceFigure::ResourceFigure(Layer layer, QString art, VfxTarget* box)
    : ViewObject(layer)
    , m_art(std::move(art))
    , m_box(box)
{
}

void ResourceFigure::ShowFor(Seconds lifetime, int amount)
{
    m_amount = amount;
    emit amountChanged();
    CallAfter(this, lifetime, [this] { Destroy(); });
}

ResourceIncrementAnimation::ResourceIncrementAnimation(QString art, VfxTarget* box)
    : ResourceFigure(Layer::FlyIns, std::move(art), box)
{
    m_motion = Create<Tween_ChildrenToDestination>(RisesFrom, UnderTheHeader);
}

void ResourceIncrementAnimation::SetValue(int addedValue)
{
    ShowFor(GainLifetime, addedValue);
}

// It lies with the header, so that an entry fee does not fall across the screen of the match that it pays for.
ResourceDecrementAnimation::ResourceDecrementAnimation(QString art, VfxTarget* box)
    : ResourceFigure(Layer::Header, std::move(art), box)
{
    m_motion = Create<Tween_ItemToDestination>(FallsFrom, UnderTheHeader);
    // The arrival is signalled only once, so the connection is made here, before the motion has
    // had time to cover its distance.
    connect(m_motion, &TweenToDestination::ReachedTarget, this, &ResourceDecrementAnimation::OnDecreasedValueAppeared);
}

void ResourceDecrementAnimation::SetValuesAndActions(int addedValue, std::function<void()> onAppeared)
{
    OnDecreasedValueAppearedAction = std::move(onAppeared);
    // The sign is dropped for display: a change of -100 shows as 100.
    ShowFor(SpendLifetime, std::abs(addedValue));
}

void ResourceDecrementAnimation::OnDecreasedValueAppeared()
{
    if (OnDecreasedValueAppearedAction)
        OnDecreasedValueAppearedAction();
}
