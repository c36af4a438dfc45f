/*
 * Shows a board from storage if it is there, and otherwise asks the hub and stores the answer. The
 * choice is kept in m_wanted, whose storage key tells whether an answer is still the one to show.
 * Only one request runs at a time, and a choice made meanwhile is taken up when it ends.
 */
#include "lobby/modes/LBPanel.h"

#include "codec/Enum.h"
#include "engine/Log.h"
#include "lobby/leaderboard/StoredBoards.h"
#include "shell/requests/Request.h"
#include "transport/session/NetworkManager.h"

LBPanel::LBPanel()
{
    SetActive(false);
}

void LBPanel::Set(const Record<nimbo::GameConfigs::GameConfig>& game, int currentRoomType)
{
    m_wanted.GameID = game->ID;
    m_wanted.RoomTypeID = currentRoomType;
    m_gameHasBoards = game->HasQuickMatch();
}

void LBPanel::RefreshList(nimbo::LeaderboardType leaderboardType)
{
    m_wanted.LeaderboardType = leaderboardType;
    m_board->Clear();
    // During a request the choice is only noted, and the list stays empty.
    if (m_gameHasBoards && !isInRequest) {
        if (const auto stored = StoredBoards::Load<nimbo::GetLeaderboardRes>(m_wanted.StorageKey()))
            m_board->Fill(stored->LeaderboardPlayersInfos);
        else
            RequestBoard();
    }
    emit changed();
}

void LBPanel::RequestBoard()
{
    isInRequest = true;
    Log::Info(QString(">>>>>>>>>>> %1 %2 %3")
                  .arg(m_wanted.GameID)
                  .arg(m_wanted.RoomTypeID)
                  .arg(wire::EnumName(m_wanted.LeaderboardType)));

    // Taken now, since m_wanted may have changed by the time the answer comes.
    const QString key = m_wanted.StorageKey();
    Request(this, NetworkManager::SendGetLeaderboard, m_wanted.GameID, m_wanted.RoomTypeID, m_wanted.LeaderboardType)
        .WithOverlay()
        .Finally([this, key] {
            // Has to come before RefreshList, which loads nothing while this is set.
            isInRequest = false;
            // A board that was chosen meanwhile has waited for its turn.
            if (IsActiveInHierarchy() && !Wants(key))
                RefreshList(m_wanted.LeaderboardType);
            emit changed();
        })
        .Then([this, key](const nimbo::GetLeaderboardRes& res) {
            // If weekly was chosen while daily was loading, the daily answer is stored but not
            // shown.
            if (Wants(key))
                m_board->Fill(res.LeaderboardPlayersInfos);
            StoredBoards::Save(key, res);
        });
}

bool LBPanel::Wants(const QString& key) const
{
    return IsActiveInHierarchy() && key == m_wanted.StorageKey();
}
