/*
 * Fetches the event at each showing and hands the record to the map and the collectibles window.
 * It then checks whether the event is over, and if so opens the collectibles with a dialog that
 * gives the reason. Apart from that it runs the free-shovel cycle: a countdown makes the advert
 * available, and a claimed reward starts the next countdown. The shovel count is read at showing
 * and afterwards follows the resource manager's signal. A busy map blocks back, the collectibles
 * and the advert.
 */
#include "progression/events/digmap/Window_ZurEvent.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "messages/hub/Resources.h"
#include "progression/events/digmap/MapPanel.h"
#include "progression/events/digmap/Window_ZurCollectibles.h"
#include "shell/UI_Manager.h"
#include "shell/adverts/RewardedAdvert.h"
#include "shell/dialogs/DialogBoxManager.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

// The collectibles window is held by reference, so it must outlive this one.
Window_ZurEvent::Window_ZurEvent(Window_ZurCollectibles& collectibles)
    : UI_WindowBase(WindowType::ZurEventMain, Layer::Pages)
    , map(Create<MapPanel>())
    , ZurCollectibles(collectibles)
    , m_advert(new RewardedAdvert(this, {.name = "FreeShovel", .logTag = "[Window_ZurEvent]"}))
{
}

void Window_ZurEvent::OnActivated()
{
    UI_WindowBase::OnActivated();
    // The countdown and the subscription are set up once; a later activation neither restarts the
    // wait nor subscribes again.
    if (startedVideoTime)
        return;
    startedVideoTime = true;
    const int wait = NetworkManager::ActiveUser->RemainingTimeToResetWatchShovelAd;
    // A wait of 4 seconds or more is counted down; at 3 the advert is ready at once.
    if (wait >= ShovelAdReadyBelow)
        CountToFreeShovel(wait);
    else
        m_videoReady = true;
    ResourceManager::instance->OnPlayerShovelChanged.Subscribe(this, &Window_ZurEvent::Instance_OnPlayerShovelChanged);
    emit changed();
}

void Window_ZurEvent::ShowWindow(const WindowArgs& args)
{
    UI_WindowBase::ShowWindow(args);
    finished = args.Get<bool>(0);
    // Kept for RefreshZurEvent, which asks for the same event later without new arguments.
    id = args.Get<int>(1);
    m_shovelText = NetworkManager::ActiveUser->Resource->Shovel;
    emit changed();
    Request(this, NetworkManager::GetZurEvent, id)
        .WithOverlay()
        .OnNull([] { Log::Info(">>>>>>>>>>>>>>>>>>>> GetZurEventRes NULL"); })
        .Then([this](const nimbo::GetZurEventRes& res) { OnGetZurEvent(res); });
}

void Window_ZurEvent::OnGetZurEvent(const nimbo::GetZurEventRes& res)
{
    // An answer can also come without an event. The window then keeps the record, map and end time
    // it had.
    if (!res.ZurEventInfo) {
        Log::Info(">>>>>>>>>>>>>>>>>>>> GetZurEventRes NULL");
        return;
    }
    thisEvent = res.ZurEventInfo;
    const auto remaining = std::chrono::duration_cast<std::chrono::seconds>(thisEvent->RemainTime);
    // The remaining time is turned into a fixed moment, so that the view can count towards it
    // without further updates.
    m_endsAt = Clock::Instance->UtcNow().addSecs(remaining.count());
    // Has to come before SetItems below: a row whose complete avatar has not been taken yet calls
    // ShowRedDot from there, and a later reset would wipe that dot.
    m_redDot = false;
    emit changed();

    // An event without avatars gives 0 here and so counts as all found.
    const auto incomplete
        = std::ranges::count_if(thisEvent->Avatars, [](const auto& avatar) { return !avatar->IsComplete(); });
    map->Show(thisEvent);
    ZurCollectibles.SetItems(thisEvent);

    QString key;
    // Completion is tested first, so it is the reason given even when the time has run out too.
    // With avatars still open, 4 seconds left end the event and 5 do not.
    if (incomplete == 0)
        key = "found_all"_key;
    else if (remaining.count() < EventEndsBelow)
        key = "time_over"_key;
    else
        return;
    // Set before the window opens, so that closing it leads home.
    ZurCollectibles.completed = true;
    UI_Manager::Instance->OpenWindow(WindowType::ZurCollectibles, {thisEvent});
    DialogBoxManager::instance->NewDialogBox(this, {.content = LocalText::Key(key)});
}

void Window_ZurEvent::RefreshZurEvent()
{
    // Runs without the overlay, so the player can go on while the answer is on its way.
    Request(this, NetworkManager::GetZurEvent, id)
        .OnNull([] { Log::Info(">>>>>>>>>>>>>>>>>>>> GetZurEventRes NULL"); })
        .Then([this](const nimbo::GetZurEventRes& res) { OnGetZurEventForReftresh(res); });
}

void Window_ZurEvent::OnGetZurEventForReftresh(const nimbo::GetZurEventRes& res)
{
    if (!res.ZurEventInfo) {
        Log::Info(">>>>>>>>>>>>>>>>>>>> GetZurEventRes NULL");
        return;
    }
    // No signal is emitted, and the map, the rows and the end time stay as they are; the new
    // record reaches the collectibles at the next CollectiblesClicked.
    thisEvent = res.ZurEventInfo;
}

void Window_ZurEvent::OnBackClicked()
{
    // Leaving is refused while a dig is shown, which is why the map clears its busy state before
    // it goes home.
    if (map->IsDigging())
        return;
    UI_WindowBase::OnBackClicked();
}

QString Window_ZurEvent::HelpImage() const
{
    return thisEvent ? ZurEventPicture(thisEvent->TutorialImage) : QString();
}

void Window_ZurEvent::HelpClicked()
{
    m_helpShown = true;
    emit changed();
}

void Window_ZurEvent::CloseHelp()
{
    m_helpShown = false;
    emit changed();
}

void Window_ZurEvent::CollectiblesClicked()
{
    // Until the first record there is nothing to list.
    if (map->IsDigging() || !thisEvent)
        return;
    UI_Manager::Instance->OpenWindow(WindowType::ZurCollectibles, {thisEvent});
    // Opening the list is enough to clear the button's dot. An avatar still not taken raises it
    // again when the next record is set.
    m_redDot = false;
    emit changed();
}

void Window_ZurEvent::ShowRedDot()
{
    m_redDot = true;
    emit changed();
}

void Window_ZurEvent::WatchAd()
{
    // The ready flag stays true while the advert runs and falls only when a granted reward starts
    // the next wait.
    if (map->IsDigging() || !m_videoReady)
        return;
    m_advert->WatchForReward(nimbo::AdReward::Shovel,
                             [this](const nimbo::ClaimWatchAdRewardRes& res) { OnClaimWatchAdReward(res); });
}

void Window_ZurEvent::OnClaimWatchAdReward(const nimbo::ClaimWatchAdRewardRes& res)
{
    if (!res.Result) {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Error"));
        return;
    }
    // The answer is read only for its result and the next wait, so the reward of one shovel is put
    // together here.
    Record<nimbo::RewardInfo> shovel;
    shovel.Edit().Shovel = 1;
    ResourceManager::instance->IncreaseReward(shovel, 0, "Event", "Free_Shovel", false);
    // After a failed claim this is not reached, so the advert stays available.
    CountToFreeShovel(res.RemainingTimeToReset);
}

void Window_ZurEvent::CountToFreeShovel(int seconds)
{
    // Cleared before the timer starts, so that the timer's callback is what sets it again.
    m_videoReady = false;
    videoTimer->StartTimer(
        Clock::Instance->UtcNow().addSecs(seconds), [this] { OnVideoTimerFinished(); },
        CountDownFormat::NoDayCompleteTime);
    emit changed();
}

void Window_ZurEvent::OnVideoTimerFinished()
{
    m_videoReady = true;
    emit changed();
}

void Window_ZurEvent::Instance_OnPlayerShovelChanged(const ResourceChange& change)
{
    // Takes the final amount from the change, so every gain or use that the resource manager
    // announces shows without another fetch.
    m_shovelText = change.finalValue;
    emit changed();
}
