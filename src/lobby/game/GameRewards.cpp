/*
 * Settles a finished game with the hub and runs what follows from the answer. Claim sends the
 * game's end, and OnGameEnded adds the reward to the wallet, checks the level and starts two
 * delayed routines, one to compare the wallet with the hub and one for an interstitial. SyncWallet
 * can also be called by itself, as the game panel does when a game ends without a payment.
 */
#include "lobby/game/GameRewards.h"

#include "engine/DelayedCall.h"
#include "lobby/game/InGameAnalytics.h"
#include "lobby/game/UI_InGamePanel.h"
#include "lobby/home/EventRows.h"
#include "lobby/home/UI_GamePanel.h"
#include "messages/hub/GameSession.h"
#include "platform/Preferences.h"
#include "shell/UI_Manager.h"
#include "shell/adverts/AdManager.h"
#include "shell/header/HeaderPanel.h"
#include "shell/rate/Window_Rate.h"
#include "shell/requests/Request.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"
#include "transport/storage/ErrorCatcher.h"

namespace {

// Each leaves the player time to watch the reward arrive, or the marathon's panel.
constexpr Seconds PauseBeforeLevelUp = 2.7s;
constexpr Seconds PauseBeforeResync = 3s;
constexpr Seconds PauseBeforeInterstitial = 3s;
constexpr Seconds PauseBeforeRating = 2s;
constexpr Seconds PauseBeforeRatingInMarathon = 5s;

void SendGameEnded(int gameId, int roomId, Reply<nimbo::GameEndedRes> reply)
{
    Log::Info("SendGameEnded");
    NetworkManager::GameEnded(gameId, roomId, std::move(reply));
}

} // namespace

// The game is copied into the callback, so the answer is matched with the game it was asked for,
// whatever is running by then.
void GameRewards::Claim(const FinishedGame& game)
{
    Request(this, SendGameEnded, game.gameId, game.roomId)
        .WithOverlay()
        .Then(std::bind_front(&GameRewards::OnGameEnded, this, game));
}

void GameRewards::OnGameEnded(const FinishedGame& game, const nimbo::GameEndedRes& res)
{
    const QString line = QString("IncreaseReward: %1 coin, %2 ticket, %3 vip coin, %4 Shovel")
                             .arg(res.GameReward->Coin)
                             .arg(res.GameReward->Ticket)
                             .arg(res.VIPReward->Coin)
                             .arg(res.GameReward->Shovel);
    UI_InGamePanel::Instance->AddLog(line);
    ErrorCatcher::instance->AddTechnicalLog(line);

    // The wallet is raised at once from the answer; CheckUserResources compares it with the hub's
    // own amounts a few seconds later.
    ResourceManager::instance->IncreaseReward(res.GameReward, res.VIPReward->Coin, InGameAnalytics::ItemType,
                                              game.itemId);
    // The rating prompt hangs on this check as well, so a game that brought no XP leads to neither
    // from here.
    if (res.GameReward->XP > 0)
        CheckLevel(res.MatchMakingSource);
    if (res.MatchMakingSource == nimbo::MatchMakingSource::Marathon)
        UI_GamePanel::instance->events->MakeMarathonResultPanel(game.result);

    // The two routines wait side by side, so neither holds up the other or this method.
    StartRoutine(this, CheckUserResources());
    StartRoutine(this, CheckIfCanShowInterstitial());
}

void GameRewards::CheckLevel(nimbo::MatchMakingSource source)
{
    // True means that the level check will call for the rating prompt itself later, and asking
    // here too would ask twice. On false, the prompt is scheduled after 2 s, or 5 s in a marathon.
    if (!lobby::levelCheck->CheckIfLevelUpedAfterGame(source, PauseBeforeLevelUp))
        ShowRatePopupIfNeeded(source == nimbo::MatchMakingSource::Marathon ? PauseBeforeRatingInMarathon
                                                                           : PauseBeforeRating);
}

Routine GameRewards::CheckUserResources()
{
    co_await Wait(PauseBeforeResync);
    SyncWallet();
}

void GameRewards::SyncWallet()
{
    Request(this, NetworkManager::SendGetUserResource).Then(OnGetUserResource);
}

void GameRewards::OnGetUserResource(const nimbo::GetUserResourceRes& res)
{
    const ResourceManager& wallet = *ResourceManager::instance;
    // Only coins and tickets are compared. If either differs, the hub's amounts replace both, and
    // the header is redrawn; if both match, nothing is touched.
    if (!res.Resource || (res.Resource->Coin == wallet.GetCoins() && res.Resource->Ticket == wallet.GetTickets()))
        return;

    Log::Info("COIN IS NOT SYNC!");
    nimbo::ResourceInfo& held = NetworkManager::ActiveUser.Edit().Resource.Edit();
    held.Coin = res.Resource->Coin;
    held.Ticket = res.Resource->Ticket;
    UI_Manager::Instance->headerPanel->RefreshAll();
}

Routine GameRewards::CheckIfCanShowInterstitial()
{
    co_await Wait(PauseBeforeInterstitial);
    // Raised before the test, so the game just finished is counted in it.
    ++finishedGamesCount;
    if (NetworkManager::Configs->Configs->Ad->IsInterstitialDue(finishedGamesCount,
                                                                ResourceManager::instance->IsVip())) {
        QString service;
        AdManager::instance->ShowInterstitial({}, service);
    }
}

void GameRewards::ShowRatePopupIfNeeded(Seconds delay)
{
    // Whether to ask is decided when the delay is over, from the preferences as they are then.
    CallAfter(this, delay, ShowRatePopup);
}

void GameRewards::ShowRatePopup()
{
    const platform::Preferences& preferences = *platform::Preferences::Instance;
    const int finished = preferences.GetInt(FinishedGamesKey);
    // With 5 games between ratings, the prompt comes at 5, 10, 15 and so on. Zero is ruled out
    // apart, since 0 % 5 is 0 as well, and a stored 1 under RatedKey ends the asking.
    if (finished > 0 && finished % GamesBetweenRatings == 0 && preferences.GetInt(Window_Rate::RatedKey) != 1)
        UI_Manager::Instance->OpenWindow(WindowType::Rate);
}
