/*
 * Fills a marathon's card from its record, starts the end countdown with the last-hour watch, and
 * opens the marathon's panel on a tap. At the end the base has the stored board dropped before it
 * asks for the ranks, whose reply may turn on the claim.
 */
#include "progression/events/MarathonItemInMenu.h"

#include "messages/hub/GameCatalogue.h"
#include "progression/leaderboards/MarathonLeaderboardItemsPanel.h"
#include "shell/UI_Manager.h"
#include "shell/sound/SoundManager.h"
#include "transport/session/NetworkManager.h"

MarathonItemInMenu::MarathonItemInMenu()
    : EventCard(RedDotType::MarathonRewardIsReady)
{
}

void MarathonItemInMenu::OnCreated()
{
    UI_Manager::Instance->OnLangChanged.Subscribe(this, [this] { emit languageChanged(); });
}

void MarathonItemInMenu::OnFinished()
{
    // A board kept from before the end would not offer the prizes that the end brings.
    MarathonLeaderboardItemsPanel::ForgetBoard(id);
}

void MarathonItemInMenu::Set(const Record<nimbo::MarathonInfo>& info)
{
    marathonInfo = info;
    // Set ahead of SetEvent, whose changed signal makes the view read the path again.
    m_bannerPath = NetworkManager::Configs->Configs->AssetManager->MarathonsFolder + "/" + info->BannerUrl;
    SetEvent(info->ID, info->MinimumLevelRequired);
    SetTimerObject(EventTimerType::MoreThanAnHour);
    StartEndCountdown(info->RemainingTime, CountDownFormat::NoDayCompleteTime, true);
    // The name is bound to this signal and not to changed, so a new record must emit it as well.
    emit languageChanged();
}

QString MarathonItemInMenu::MarathonName() const
{
    return UI_Manager::LocalisedString(marathonInfo->LocalisedName);
}

void MarathonItemInMenu::OpenMarathonPanel()
{
    UI_Manager::Instance->OpenWindow(WindowType::MarathonPanel, {marathonInfo, timeFinished});
    SoundManager::PlayClickSfx();
}

void MarathonItemInMenu::OnGetPlayerRankInEvents(const nimbo::GetPlayerRankInEventsRes& res)
{
    for (const auto& own : res.MarathonLeaderboardPlayersInfos) {
        // Other marathons' records may come in the same reply, hence the id check.
        if (own->MarathonID == id && own->CanClaimReward)
            ShowClaim();
    }
}
