#include "lobby/modes/TopThreeBoard.h"

#include "lobby/leaderboard/StoredBoards.h"
#include "shell/requests/Request.h"
#include "transport/session/NetworkManager.h"

namespace {

// The board that a game with a single room type shows, whatever that room type's own id.
constexpr int BeginnerRoomTypeId = 1;

} // namespace

void TopThreeBoard::Load(const Record<nimbo::GameConfigs::GameConfig>& game)
{
    m_game = game;
    m_loading = false;
    getLeaderboardTopUsersRes = nullptr;
    m_legendSelected = false;
    // A stored board shows at once, on the rows of the one before; without one, the last game's leaders go while the
    // reply is awaited.
    const bool shown = RoomTypesCount() == 1 ? GetBeginnerLB() : RoomTypesCount() > 1 && GetTopPlayers();
    if (!shown)
        Show({}, NoRank);
}

template <class Res, class... Args>
bool TopThreeBoard::Fetch(const QString& key, void (TopThreeBoard::*show)(const Res&), Args... request)
{
    if (const auto stored = StoredBoards::Load<Res>(key)) {
        (this->*show)(*stored);
        return true;
    }

    m_loading = true;
    emit changed();
    // The window may show another game by the time that the reply comes.
    const auto isStillShown = [this, gameId = m_game->ID] { return m_game->ID == gameId; };
    Request(this, request...)
        .Finally([this, isStillShown] {
            m_loading = m_loading && !isStillShown();
            emit changed();
        })
        .Then([this, isStillShown, key, show](const Res& res) {
            if (isStillShown())
                (this->*show)(res);
            StoredBoards::Save(key, res);
        });
    return false;
}

bool TopThreeBoard::GetBeginnerLB()
{
    const nimbo::GetLeaderboardReq board{
        .LeaderboardType = nimbo::LeaderboardType::Weekly, .GameID = m_game->ID, .RoomTypeID = BeginnerRoomTypeId};
    return Fetch(board.StorageKey(), &TopThreeBoard::SetBeginnerTexts, NetworkManager::SendGetLeaderboard, board.GameID,
                 board.RoomTypeID, board.LeaderboardType);
}

bool TopThreeBoard::GetTopPlayers()
{
    return Fetch(nimbo::GetLeaderboardTopUsersReq{.GameID = m_game->ID}.StorageKey(),
                 &TopThreeBoard::OnGetLeaderboardTopUsers, NetworkManager::SendGetLeaderboardTopUsers, m_game->ID);
}

void TopThreeBoard::SetBeginnerTexts(const nimbo::GetLeaderboardRes& res)
{
    Show(res.LeaderboardPlayersInfos, res.MyRank);
}

void TopThreeBoard::OnGetLeaderboardTopUsers(const nimbo::GetLeaderboardTopUsersRes& res)
{
    getLeaderboardTopUsersRes = res;
    SelectTab(m_legendSelected);
}

void TopThreeBoard::SelectTab(bool legend)
{
    m_legendSelected = legend;
    const auto board = getLeaderboardTopUsersRes->LeaderboardPlayersInfos.At(legend ? 1 : 0);
    Show(board->LeaderboardPlayersInfos, board->LeaderboardPlayersInfos.empty() ? NoRank : board->MyRank);
}

void TopThreeBoard::Show(const Records<nimbo::LeaderboardPlayerInfo>& players, int myRank)
{
    m_board->Fill(players);
    m_myRank = myRank;
    emit changed();
}
