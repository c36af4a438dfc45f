/*
 * Shows one league's board, from the copy kept on the device when there is one, otherwise from the
 * hub. RefreshLeagueLB resets the state and picks the source; both ways end in CreateLeaderboard,
 * which passes the player's own rank to the window, fills the rows and decides whether a game can
 * be started. The league record has to be set first, since the storage key, the prizes and the
 * start button all read it. Claiming a row's reward drops the kept copy.
 */
#include "progression/leaderboards/LeagueLeaderboardItemsPanel.h"

#include "lobby/game/GameController.h"
#include "lobby/leaderboard/StoredBoards.h"
#include "messages/hub/Cosmetics.h"
#include "messages/hub/Leaderboards.h"
#include "messages/hub/Levels.h"
#include "messages/hub/PicturePaths.h"
#include "messages/hub/Resources.h"
#include "progression/leaderboards/LeaderboardPanel.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "shell/requests/Request.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

LeagueLeaderboardItemsPanel::LeagueLeaderboardItemsPanel()
{
    SetActive(false);
}

void LeagueLeaderboardItemsPanel::OnCreated()
{
    // The reward amounts are stored as finished text, so a language change has to write them
    // again. This is done only while they show, as CreateLeaderboard writes them afresh for each
    // empty board.
    UI_Manager::Instance->OnLangChanged.Subscribe(this, [this] {
        if (m_rewardsShown)
            SetRewardPlaces();
        emit changed();
    });
}

QString LeagueLeaderboardItemsPanel::StorageKey() const
{
    return nimbo::GetLeagueLeaderboardReq{.LeagueID = league->ID}.StorageKey();
}

void LeagueLeaderboardItemsPanel::RefreshLeagueLB(const Record<nimbo::LeagueInfo>& leagueInfo, LeaderboardPanel* panel,
                                                  bool finished, int GameID)
{
    league = leagueInfo;
    leaderboardpanel = panel;
    gameID = GameID;
    leagueFinished = finished;
    m_rewardsShown = false;
    m_filled = false;
    isCashLeague = league->HasCashPrize;
    m_board->Clear();
    emit changed();

    // A kept board is drawn at once and no request goes out, so it stays in use until
    // ForgetStoredBoard deletes it.
    if (const auto stored = StoredBoards::Load<nimbo::GetLeagueLeaderboardRes>(StorageKey())) {
        CreateLeaderboard(*stored);
        return;
    }
    // The key is taken now because the panel may show another league when the reply comes. If
    // league 7 is asked for and league 9 is opened meanwhile, the reply is saved under the key of
    // 7 but not drawn, since StorageKey() then gives the key of 9.
    const QString key = StorageKey();
    isInRequest = true;
    emit changed();
    Request(this, NetworkManager::SendGetLeagueLeaderboard, league->ID)
        .WithOverlay()
        .Finally([this] {
            isInRequest = false;
            emit changed();
        })
        .Then([this, key](const nimbo::GetLeagueLeaderboardRes& res) {
            StoredBoards::Save(key, res);
            // A board that was closed, or opened on another league meanwhile, does not take it.
            if (IsActiveInHierarchy() && key == StorageKey())
                OnGetLeaderboard(res);
        });
}

void LeagueLeaderboardItemsPanel::OnGetLeaderboard(const nimbo::GetLeagueLeaderboardRes& res)
{
    CreateLeaderboard(res);
}

// A MyScore of -1 marks a player without a result: the window then gets no rank and a score of 0.
void LeagueLeaderboardItemsPanel::CreateLeaderboard(const nimbo::GetLeagueLeaderboardRes& res)
{
    // Unlike a plain board's, an empty rank.
    if (res.MyScore == -1)
        leaderboardpanel->SetOwnRank(std::nullopt, 0);
    else
        leaderboardpanel->SetOwnRank(res.MyRank, res.MyScore);

    m_rewardsShown = res.LeaderboardPlayersInfos.empty();
    if (m_rewardsShown)
        SetRewardPlaces();
    m_board->Fill(
        res.LeaderboardPlayersInfos, [this](LeaderboardItem& row, const nimbo::LeagueLeaderboardPlayerInfo& player) {
            row.Set(player, leagueFinished);
            if (isCashLeague)
                row.SetForCashLeague(player);
            // The kept board still offers the prize: the next showing asks the hub again.
            connect(&row, &LeaderboardItem::rewardClaimed, this, &LeagueLeaderboardItemsPanel::ForgetStoredBoard);
        });
    // The minimum level itself is enough: with a minimum of 5, level 5 can start and level 4
    // cannot. The game's data must also be found, because StartLeague hands it to the lobby.
    m_canStart = NetworkManager::ActiveUser->CurrentXpLevel->Level >= league->MinimumLevelRequired
                 && GameController::GetGameDataByGameId(gameID);
    m_filled = true;
    emit changed();
}

void LeagueLeaderboardItemsPanel::SetRewardPlaces()
{
    leagueRewardsText.clear();
    m_prizeImages.clear();
    const auto& configs = *NetworkManager::Configs->Configs;
    // Places count from 1 here, while the lists count from 0, so place 1 is entry 0. Each pass
    // adds one entry to both lists, an empty one where there is nothing to show, which keeps them
    // aligned. In a cash league the coin texts are all empty and the pictures carry the prizes.
    for (int place = 1; place <= RewardPlaces; ++place) {
        const auto reward = nimbo::RewardForRank(league->Rewards, place);
        // A place beyond the rewards keeps its own picture, and has no amount.
        leagueRewardsText << (reward && !isCashLeague ? Texts::Number(reward->Coin) : QString());
        const auto prize = reward->CashPrizeInfo;
        m_prizeImages << (isCashLeague && prize && !prize->Image.isEmpty() ? nimbo::CashPrizePath(configs, *prize)
                                                                           : QString());
    }
}

void LeagueLeaderboardItemsPanel::StartLeague() const
{
    if (!m_canStart)
        return;
    BackManager::instance->BackToHome();
    shell::lobbyLinks->OnAvailableGameClicked(GameController::GetGameDataByGameId(gameID),
                                              nimbo::MatchMakingSource::League, league->ID);
}

void LeagueLeaderboardItemsPanel::ForgetStoredBoard() const
{
    DataPersistanceUtility::DeletePreferencesData(StorageKey());
}

void LeagueLeaderboardItemsPanel::OnDeactivated()
{
    m_board->Clear();
    m_filled = false;
}
