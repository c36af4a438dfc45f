/*
 * Shows a gift event with the player's gift stock, which comes from the wallet, and keeps the
 * received count from the standing for the event window. Set binds the event, starts the countdown
 * and follows gift changes; SetRank and the rank reply later bring in the player's standing and
 * any reward to claim.
 */
#include "progression/events/gift/GiftEventItemInMenu.h"

#include "messages/hub/PicturePaths.h"
#include "shell/UI_Manager.h"
#include "shell/sound/SoundManager.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

QString GiftEventPicture(const QString& file)
{
    return nimbo::PicturePath(NetworkManager::Configs->Configs->AssetManager->EventsFolder, file);
}

GiftEventItemInMenu::GiftEventItemInMenu()
    : EventCard(std::nullopt)
{
}

void GiftEventItemInMenu::Set(const Record<nimbo::GiftEventInfo>& giftEventInfo)
{
    thisEvent = giftEventInfo;
    SetEvent(thisEvent->ID, thisEvent->MinimumLevelRequired);
    // A first value from the wallet; the subscription below reports only later changes.
    m_scoreText = NetworkManager::ActiveUser->Resource->Gift;
    SetTimerObject(EventTimerType::MoreThanAnHour);
    StartEndCountdown(thisEvent->RemainingTime, CountDownFormat::TimeWithDay, true);
    ResourceManager::instance->OnPlayerGiftChanged.Subscribe(this, &GiftEventItemInMenu::Instance_OnPlayerGiftChanged);
    emit changed();
}

QString GiftEventItemInMenu::BannerImage() const
{
    return GiftEventPicture(thisEvent->BannerUrl);
}

QString GiftEventItemInMenu::ItemImage() const
{
    return GiftEventPicture(thisEvent->ItemIconUrl);
}

void GiftEventItemInMenu::OpenEvent()
{
    // What the card knows when it is tapped.
    UI_Manager::Instance->OpenWindow(WindowType::GiftEventMain, {timeFinished, receivedGiftCount});
    SoundManager::PlayClickSfx();
}

void GiftEventItemInMenu::SetRank(const Standing& standing)
{
    // Stays 0 until a standing arrives, and OpenEvent passes on whatever is held at the tap.
    receivedGiftCount = standing.receivedGiftCount;
    // Read from the wallet again, because the standing's count is of gifts received, not of the
    // stock shown here.
    m_scoreText = NetworkManager::ActiveUser->Resource->Gift;
    EventCard::SetRank(standing);
}

void GiftEventItemInMenu::OnGetPlayerRankInEvents(const nimbo::GetPlayerRankInEventsRes& res)
{
    // The reply can list several gift events, so only an entry with this card's id counts. Without
    // a claimable match the button text is left as it is.
    for (const auto& own : res.GiftEventLeaderboardPlayersInfos) {
        if (own->GiftEventID == id && own->CanClaimReward)
            SetRewardButtonText(QStringLiteral("دریافت جایزه"));
    }
}

void GiftEventItemInMenu::Instance_OnPlayerGiftChanged(const ResourceChange& change)
{
    m_scoreText = change.finalValue;
    emit changed();
}
