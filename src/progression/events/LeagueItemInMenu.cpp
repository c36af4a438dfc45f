/*
 * Fills a league's card from its record and drives it through its countdowns. An ordinary league
 * starts its end countdown at once; a cash league may first run a second timer, whose end switches
 * the card to active and starts the end countdown. When that one ends, the base calls OnFinished,
 * asks for the ranks and passes them back here, where a claimable reward turns on the claim.
 */
#include "progression/events/LeagueItemInMenu.h"

#include "engine/Clock.h"
#include "lobby/game/GameController.h"
#include "messages/hub/PicturePaths.h"
#include "shell/UI_Manager.h"
#include "shell/sound/SoundManager.h"
#include "transport/session/NetworkManager.h"
#include "transport/storage/DataPersistanceUtility.h"

namespace {

// An unranked player's card stays only while the league has more than this left.
constexpr int UnrankedCardLeavesAt = 2; // seconds

} // namespace

LeagueItemInMenu::LeagueItemInMenu(const Record<nimbo::LeagueInfo>& leagueInfo)
    : EventCard(leagueInfo->HasCashPrize ? std::nullopt : std::optional(RedDotType::LeagueRewardIsReady))
    , isCashLeague(leagueInfo->HasCashPrize)
{
}

void LeagueItemInMenu::OnCreated()
{
    EventCard::OnCreated();
    // The game's name is in the language of the moment.
    UI_Manager::Instance->OnLangChanged.Subscribe(this, [this] { emit changed(); });
}

void LeagueItemInMenu::Set(const Record<nimbo::LeagueInfo>& leagueInfo)
{
    league = leagueInfo;
    game = GameController::GetGameDataByGameId(league->GameID);
    // A cash league's card has no dot: its base registers none.
    SetEvent(league->ID, league->MinimumLevelRequired);
    if (isCashLeague) {
        // With 0 or less to wait the league is open already; with 90 the pre-timer runs for 90
        // seconds first.
        isCashLeagueActive = league->RemainingTimeToActive <= 0;
        SwitchCashLeagueActive(isCashLeagueActive);
    } else {
        // This follows SetEvent, whose level decides which state is shown, and precedes the
        // countdown: with 1800 seconds left the watch turns the card to its last hour, and a later
        // reset would undo that.
        SetTimerObject(EventTimerType::MoreThanAnHour);
        StartEndCountdown(league->RemainingTime, CountDownFormat::NoDayCompleteTime, true);
    }
    m_iconPath = nimbo::LeagueIconPath(*NetworkManager::Configs->Configs, *league);
    emit changed();
}

void LeagueItemInMenu::SwitchCashLeagueActive(bool isActive)
{
    const auto& events = NetworkManager::Configs->Configs->AssetManager->EventsFolder;
    m_bannerPath = nimbo::PicturePath(events, isActive ? league->ActiveBanner : league->PreActiveBanner);
    if (isActive)
        StartEndCountdown(league->RemainingTime, CountDownFormat::TimeWithDay, false);
    else
        preTimer->StartTimer(
            EndIn(league->RemainingTimeToActive), [this] { OnPreTimerFinished(); }, CountDownFormat::TimeWithDay);
    emit changed();
}

void LeagueItemInMenu::OnPreTimerFinished()
{
    // The flag is set first, because the switch emits the signal on which the view reads it again.
    isCashLeagueActive = true;
    SwitchCashLeagueActive(true);
}

QString LeagueItemInMenu::LeagueName() const
{
    // Empty too when no game was found for the league's id.
    return isCashLeague || !game ? QString() : UI_Manager::LocalisedString(game->LocalisedName);
}

bool LeagueItemInMenu::CanOpen() const
{
    return !isCashLeague || isCashLeagueActive;
}

void LeagueItemInMenu::OpenEvent()
{
    UI_Manager::Instance->OpenWindow(WindowType::Leaderboard, {game, 0, true, false, league, timeFinished});
    SoundManager::PlayClickSfx();
}

void LeagueItemInMenu::OnFinished()
{
    // A board kept from before the end would offer no claim, or one already made.
    DataPersistanceUtility::DeletePreferencesData(nimbo::GetLeagueLeaderboardReq{.LeagueID = id}.StorageKey());
}

void LeagueItemInMenu::OnGetPlayerRankInEvents(const nimbo::GetPlayerRankInEventsRes& res)
{
    // The reply can hold records of other leagues, so the id must match before the claim is shown.
    for (const auto& record : res.LeagueLeaderboardPlayersInfos) {
        if (record->LeagueID == id && record->CanClaimReward)
            ShowClaim();
    }
}

bool LeagueItemInMenu::KeepsUnrankedCard() const
{
    // SetRank asks this for a rank of 0 or less. The seconds are the record's, not the timer's: 3
    // keeps the card, 2 hides it.
    return league->RemainingTime > UnrankedCardLeavesAt;
}
