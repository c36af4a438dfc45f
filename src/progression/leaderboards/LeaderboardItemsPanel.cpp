#include "progression/leaderboards/LeaderboardItemsPanel.h"

#include "codec/Enum.h"
#include "engine/Log.h"
#include "lobby/leaderboard/StoredBoards.h"
#include "progression/leaderboards/LeaderboardPanel.h"
#include "shell/requests/Request.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

LeaderboardItemsPanel::LeaderboardItemsPanel()
{
    SetActive(false);
}

void LeaderboardItemsPanel::Set(LeaderboardPanel* panel, const Record<nimbo::GameConfigs::GameConfig>& gameConfig,
                                int roomType, nimbo::LeaderboardType type)
{
    leaderboardpanel = panel;
    game = gameConfig;
    currentRoomType = roomType;
    leaderboardType = type;
    leaderboardpanel->SetRegisterButton();
}

nimbo::GetLeaderboardReq LeaderboardItemsPanel::Wanted() const
{
    return {.LeaderboardType = leaderboardType, .GameID = game->ID, .RoomTypeID = currentRoomType};
}

void LeaderboardItemsPanel::RefreshList()
{
    // A game without quick matches has no boards; the window says so.
    if (!game || !game->HasQuickMatch() || isInRequest)
        return;
    m_board->Clear();
    const nimbo::GetLeaderboardReq wanted = Wanted();
    if (const auto stored = StoredBoards::Load<nimbo::GetLeaderboardRes>(wanted.StorageKey())) {
        CreateLeaderboard(*stored);
        return;
    }
    isInRequest = true;
    emit changed();
    Log::Info(QString(">>>>>>>>>>> %1 %2 %3")
                  .arg(wanted.GameID)
                  .arg(wanted.RoomTypeID)
                  .arg(wire::EnumName(wanted.LeaderboardType)));
    Request(this, NetworkManager::SendGetLeaderboard, wanted.GameID, wanted.RoomTypeID, wanted.LeaderboardType)
        .WithOverlay()
        .Finally([this, key = wanted.StorageKey()] {
            isInRequest = false;
            emit changed();
            // Another room type chosen meanwhile has waited for this reply.
            if (IsActiveInHierarchy() && key != Wanted().StorageKey())
                RefreshList();
        })
        .Then([this, key = wanted.StorageKey()](const nimbo::GetLeaderboardRes& res) {
            StoredBoards::Save(key, res);
            if (IsActiveInHierarchy() && key == Wanted().StorageKey())
                OnGetLeaderboard(res);
        });
}

void LeaderboardItemsPanel::OnGetLeaderboard(const nimbo::GetLeaderboardRes& res)
{
    CreateLeaderboard(res);
}

void LeaderboardItemsPanel::CreateLeaderboard(const nimbo::GetLeaderboardRes& res)
{
    if (res.MyScore == -1)
        leaderboardpanel->SetOwnRank(Texts::Get("Board_NotWonYet"), Texts::Number(0));
    else
        leaderboardpanel->SetOwnRank(Texts::Number(res.MyRank), Texts::Number(res.MyScore));
    m_board->Fill(res.LeaderboardPlayersInfos);
}
