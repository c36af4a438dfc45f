#include "progression/leaderboards/MarathonLeaderboardItemsPanel.h"

#include "lobby/leaderboard/StoredBoards.h"
#include "messages/hub/Resources.h"
#include "shell/requests/Request.h"
#include "transport/session/NetworkManager.h"

MarathonLeaderboardItemsPanel::MarathonLeaderboardItemsPanel()
    : ViewObject(Layer::Embedded)
    , leaderboardItemsParent(new LeaderboardModel(this, LeaderboardModel::PodiumPlaces))
{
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

void MarathonLeaderboardItemsPanel::RefreshLB(const Record<nimbo::MarathonInfo>& shown, bool finished)
{
    marathon = shown;
    marathonFinished = finished;
    m_rewardsShown = false;
    leaderboardItemsParent->Clear();
    emit changed();
    if (const auto stored = StoredBoards::Load<nimbo::GetMarathonLeaderboardRes>(Key())) {
        CreateLeaderboard(*stored);
        return;
    }
    Request(this, NetworkManager::GetMarathonLeaderboard, marathon->ID)
        .WithOverlay()
        .Then(std::bind_front(&MarathonLeaderboardItemsPanel::OnGetLeaderboard, this));
}

void MarathonLeaderboardItemsPanel::OnGetLeaderboard(const nimbo::GetMarathonLeaderboardRes& res)
{
    StoredBoards::Save(Key(), res);
    CreateLeaderboard(res);
}

void MarathonLeaderboardItemsPanel::CreateLeaderboard(const nimbo::GetMarathonLeaderboardRes& res)
{
    const bool notPlayed = res.MyScore == -1;
    yourRankNumber = notPlayed ? QString() : QString::number(res.MyRank);
    yourScoreNumber = notPlayed ? QStringLiteral("0") : QString::number(res.MyScore);

    rewardsText.clear();
    for (int place = 0; place < RewardPlaces; ++place) {
        const auto& reward = marathon->Rewards.At(place);
        rewardsText << (reward ? QString::number(reward->Coin) : QString());
    }
    const int id = marathon->ID;
    leaderboardItemsParent->Fill(res.LeaderboardPlayersInfos,
                                 [this, id](LeaderboardItem& row, const nimbo::MarathonLeaderboardPlayerInfo& player) {
                                     row.Set(player, marathonFinished);
                                     // The kept board still offers the prize that has just been paid.
                                     connect(&row, &LeaderboardItem::rewardClaimed, this, [id] { ForgetBoard(id); });
                                 });
    m_rewardsShown = leaderboardItemsParent->rowCount({}) == 0 && leaderboardItemsParent->Podium().isEmpty();
    emit changed();
}

void MarathonLeaderboardItemsPanel::OnDeactivated()
{
    ViewObject::OnDeactivated();
    leaderboardItemsParent->Clear();
}
