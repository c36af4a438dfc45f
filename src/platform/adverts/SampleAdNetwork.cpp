/*
 * Plays the part of an advert network with timers alone: a load fills its slot in a later call, a
 * showing counts down its seconds, and its end is reported to the listener. Slots are kept by
 * placement id, and while one advert is showing no placement can show another.
 */
#include "platform/adverts/SampleAdNetwork.h"

#include "engine/DelayedCall.h"
#include "platform/Failure.h"

namespace platform {

void SampleAdNetwork::Load(const AdPlacement& placement, Owner owner, OnLoaded onLoaded)
{
    Slot& slot = m_slots[placement.id];
    // A fill or retry still pending from the earlier load must not report to the new callback.
    slot.loading.Cancel();
    slot = {placement, owner, std::move(onLoaded)};
    FillAfter(placement.id, 0s);
}

bool SampleAdNetwork::CanShow(const QString& placementId) const
{
    const auto slot = m_slots.find(placementId);
    return !m_showing && slot != m_slots.end() && slot->second.isLoaded;
}

void SampleAdNetwork::Show(const QString& placementId, AdListener listener)
{
    if (!CanShow(placementId))
        throw Failure("No advert can be shown for " + placementId);

    Slot& slot = m_slots.at(placementId);
    slot.isLoaded = false;
    if (slot.placement.reloadsItself)
        FillAfter(placementId, 0s);

    m_showing = {slot.placement, std::move(listener)};
    CountDownFrom(LengthInSeconds);
}

void SampleAdNetwork::End(bool watched)
{
    if (!m_showing)
        return;

    // OffersReward reads m_showing, so the reward is worked out before the showing is cleared.
    // That in turn comes before the listener runs, so that onClosed can already show the next
    // advert.
    const auto reward = OffersReward() ? std::optional(AdReward{watched, "sample", 1}) : std::nullopt;
    const AdListener listener = std::exchange(m_showing, std::nullopt)->listener;
    m_countdown.Cancel();
    emit Changed();
    if (listener.onClosed)
        listener.onClosed(reward);
}

void SampleAdNetwork::FillAfter(const QString& placementId, Seconds delay)
{
    m_slots.at(placementId).loading = CallAfter(this, delay, [this, placementId] { Fill(placementId); });
}

void SampleAdNetwork::Fill(const QString& placementId)
{
    Slot& slot = m_slots.at(placementId);
    // Once its owner is gone, a slot is neither filled nor retried.
    if (!slot.owner)
        return;

    const AdLoadResult result = Fetch(slot.placement);
    slot.isLoaded = result.succeeded;
    if (!result.succeeded && slot.placement.reloadsItself)
        FillAfter(placementId, RetryDelay);

    // A copy, since it may load the placement again.
    if (const OnLoaded onLoaded = slot.onLoaded)
        onLoaded(result);
}

void SampleAdNetwork::CountDownFrom(int seconds)
{
    m_secondsLeft = seconds;
    // From 5 this runs at 5, 4, 3, 2, 1 and 0, so five seconds pass before Close counts the advert
    // as watched.
    if (seconds > 0)
        m_countdown = CallAfter(this, 1s, [this, seconds] { CountDownFrom(seconds - 1); });
    emit Changed();
}

} // namespace platform
