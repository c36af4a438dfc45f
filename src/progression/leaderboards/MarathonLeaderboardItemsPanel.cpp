/*
 * Shows one marathon's board, from the kept copy or, failing that, from the hub. RefreshLB stores
 * the marathon and the window, then either source leads to CreateLeaderboard, which reports the
 * player's own rank, writes the coin rewards and fills the rows. A reply is saved even when the
 * panel has moved on, but drawn only if it still belongs to the marathon on show.
 */
#include "progression/leaderboards/MarathonLeaderboardItemsPanel.h"

#include "lobby/leaderboard/StoredBoards.h"
#include "messages/hub/Resources.h"
#include "progression/leaderboards/LeaderboardPanel.h"
#include "shell/UI_Manager.h"
#include "shell/requests/Request.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

MarathonLeaderboardItemsPanel::MarathonLeaderboardItemsPanel() = default;

void MarathonLeaderboardItemsPanel::OnCreated()
{
    // Until the first RefreshLB there is no marathon, and WriteRewards would have no rewards to
    // read.
    UI_Manager::Instance->OnLangChanged.Subscribe(this, [this] {
        if (marathon)
            WriteRewards();
        emit changed();
    });
}

// The coins that each place would win, in the digits of the moment.
void MarathonLeaderboardItemsPanel::WriteRewards()
{
    rewardsText.clear();
    // The index counts from 0, so the first place is entry 0 and the fifth is entry 4. A place
    // without a reward gets an empty text, which keeps the list at RewardPlaces entries.
    for (int place = 0; place < RewardPlaces; ++place) {
        const auto& reward = marathon->Rewards.At(place);
        rewardsText << (reward ? Texts::Number(reward->Coin) : QString());
    }
}

QString MarathonLeaderboardItemsPanel::Key() const
{
    return nimbo::GetMarathonLeaderboardReq{.MarathonID = marathon->ID}.StorageKey();
}

void MarathonLeaderboardItemsPanel::ForgetBoard(int marathonId)
{
    DataPersistanceUtility::DeletePreferencesData(
        nimbo::GetMarathonLeaderboardReq{.MarathonID = marathonId}.StorageKey());
}

void MarathonLeaderboardItemsPanel::RefreshLB(const Record<nimbo::MarathonInfo>& shown, LeaderboardPanel* panel,
                                              bool finished)
{
    marathon = shown;
    leaderboardpanel = panel;
    marathonFinished = finished;
    m_rewardsShown = false;
    m_filled = false;
    leaderboardItemsParent->Clear();

    if (const auto stored = StoredBoards::Load<nimbo::GetMarathonLeaderboardRes>(Key())) {
        emit changed();
        CreateLeaderboard(*stored);
        return;
    }
    // Kept by value for the reply: it names the marathon that was asked for, while Key() names the
    // one on show when the reply arrives. The two differ if another marathon was opened in
    // between.
    const QString key = Key();
    m_loading = true;
    emit changed();
    Request(this, NetworkManager::GetMarathonLeaderboard, marathon->ID)
        .WithOverlay()
        .Finally([this] {
            m_loading = false;
            emit changed();
        })
        .Then([this, key](const nimbo::GetMarathonLeaderboardRes& res) {
            StoredBoards::Save(key, res);
            // A board that was closed, or opened on another marathon meanwhile, does not take it.
            if (IsActiveInHierarchy() && key == Key())
                OnGetLeaderboard(res);
        });
}

void MarathonLeaderboardItemsPanel::OnGetLeaderboard(const nimbo::GetMarathonLeaderboardRes& res)
{
    CreateLeaderboard(res);
}

// A MyScore of -1 means the player has no result, so the window gets an empty rank and a score of
// 0.
void MarathonLeaderboardItemsPanel::CreateLeaderboard(const nimbo::GetMarathonLeaderboardRes& res)
{
    if (leaderboardpanel) {
        if (res.MyScore == -1)
            leaderboardpanel->SetOwnRank(std::nullopt, 0);
        else
            leaderboardpanel->SetOwnRank(res.MyRank, res.MyScore);
    }

    WriteRewards();
    // Each row's claim handler holds this id rather than reading the field, so it deletes the
    // board that the row was filled from.
    const int id = marathon->ID;
    leaderboardItemsParent->Fill(res.LeaderboardPlayersInfos,
                                 [this, id](LeaderboardItem& row, const nimbo::MarathonLeaderboardPlayerInfo& player) {
                                     row.Set(player, marathonFinished);
                                     // The kept board would offer again the prize that has just been paid.
                                     connect(&row, &LeaderboardItem::rewardClaimed, this, [id] { ForgetBoard(id); });
                                 });
    // Read from the model, so it has to follow Fill: before that, the rows cleared by RefreshLB
    // would make any board look empty.
    m_rewardsShown = leaderboardItemsParent->rowCount({}) == 0;
    m_filled = true;
    emit changed();
}

void MarathonLeaderboardItemsPanel::OnDeactivated()
{
    leaderboardItemsParent->Clear();
}
