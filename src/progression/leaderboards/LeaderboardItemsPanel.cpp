/*
 * Fills one board from the stored reply when there is one and otherwise from the hub, and hands
 * the player's own rank to the window. Set only notes which board is wanted; RefreshList, run on
 * activation or by the window, does the loading. The storage key names the wanted board
 * throughout: a reply is stored under the key it was asked with, and shown only while that key is
 * still the wanted one.
 */
#include "progression/leaderboards/LeaderboardItemsPanel.h"

#include "codec/Enum.h"
#include "engine/Log.h"
#include "lobby/leaderboard/StoredBoards.h"
#include "progression/leaderboards/LeaderboardPanel.h"
#include "shell/requests/Request.h"
#include "transport/session/NetworkManager.h"

LeaderboardItemsPanel::LeaderboardItemsPanel()
{
    // Starts inactive, so nothing is loaded before Set has given it a game and the window
    // activates it.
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
    // One request at a time. A call dropped here is made up for when the reply comes, if the
    // wanted key has changed by then.
    if (isInRequest)
        return;
    // A game without quick matches has no boards; the window says so.
    if (!game || !game->HasQuickMatch()) {
        m_board->Clear();
        // Forgetting the key makes the next Fill build the rows again, even from the same reply.
        m_filledFrom.clear();
        return;
    }
    const nimbo::GetLeaderboardReq wanted = Wanted();
    if (const auto stored = StoredBoards::Load<nimbo::GetLeaderboardRes>(wanted.StorageKey())) {
        CreateLeaderboard(*stored, wanted.StorageKey());
        return;
    }
    m_board->Clear();
    m_filledFrom.clear();
    isInRequest = true;
    emit changed();
    Log::Info(QString(">>>>>>>>>>> %1 %2 %3")
                  .arg(wanted.GameID)
                  .arg(wanted.RoomTypeID)
                  .arg(wire::EnumName(wanted.LeaderboardType)));
    Request(this, NetworkManager::SendGetLeaderboard, wanted.GameID, wanted.RoomTypeID, wanted.LeaderboardType)
        .WithOverlay()
        .Finally([this, key = wanted.StorageKey()] {
            // Must be lowered before RefreshList below, which would otherwise return at once.
            isInRequest = false;
            emit changed();
            // Another room type chosen meanwhile has waited for this reply.
            if (IsActiveInHierarchy() && key != Wanted().StorageKey())
                RefreshList();
        })
        .Then([this, key = wanted.StorageKey()](const nimbo::GetLeaderboardRes& res) {
            // Stored even when the board is hidden or another room type is wanted by now, so that
            // going back to it can do without a request.
            StoredBoards::Save(key, res);
            if (IsActiveInHierarchy() && key == Wanted().StorageKey())
                CreateLeaderboard(res, key);
        });
}

void LeaderboardItemsPanel::OnGetLeaderboard(const nimbo::GetLeaderboardRes& res)
{
    CreateLeaderboard(res, Wanted().StorageKey());
}

void LeaderboardItemsPanel::CreateLeaderboard(const nimbo::GetLeaderboardRes& res, const QString& key)
{
    if (res.MyScore == -1)
        leaderboardpanel->SetNotWonYet();
    else
        leaderboardpanel->SetOwnRank(res.MyRank, res.MyScore);
    Fill(res, key);
    emit shown();
}

// Fills the rows alone, without the own rank or the shown signal. Those come with the next
// RefreshList, for which Fill keeps these rows if the reply is the same.
void LeaderboardItemsPanel::FillFromStore()
{
    if (isInRequest || !game || !game->HasQuickMatch())
        return;
    const QString key = Wanted().StorageKey();
    if (const auto stored = StoredBoards::Load<nimbo::GetLeaderboardRes>(key))
        Fill(*stored, key);
}

void LeaderboardItemsPanel::Fill(const nimbo::GetLeaderboardRes& res, const QString& key)
{
    // The key alone is not enough: a newer reply for the same board has the same key, and is told
    // apart by its expiry.
    if (key != m_filledFrom || res.ExpireAt != m_filledExpiry) {
        m_board->Fill(res.LeaderboardPlayersInfos);
        m_filledFrom = key;
        m_filledExpiry = res.ExpireAt;
    }
}
