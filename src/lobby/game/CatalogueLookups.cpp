/*
 * Answers the controller's questions about the hub's catalogue by walking its list of games. The
 * room type and its index come from one shared search, so the two answers agree for the same pair
 * of ids.
 */
#include "lobby/game/GameController.h"
#include "transport/session/NetworkManager.h"

namespace {

// The defaults are the answer for an unknown pair: a null room type and index 0.
struct ListedRoomType {
    Record<nimbo::GameConfigs::RoomType> roomType;
    int index = 0;
};

// A catalogue may list a game twice, so the search goes on past an entry that lacks the room type.
ListedRoomType FindRoomType(int gameId, int roomTypeId)
{
    for (const auto& game : NetworkManager::Configs->Configs->Games) {
        if (game->ID != gameId)
            continue;
        for (int index = 0; const auto& roomType : game->RoomTypes) {
            if (roomType && roomType->ID == roomTypeId)
                return {roomType, index};
            // Null entries are skipped but still counted, so the index is the place in the list as
            // it stands: in {null, 7, 9}, room type 9 has index 2. The count starts again for each
            // game entry.
            ++index;
        }
    }
    return {};
}

} // namespace

Record<nimbo::GameConfigs::GameConfig> GameController::GetGameDataByGameId(int gameId)
{
    return NetworkManager::Configs->Configs->Games.Find(
        [gameId](const auto& game) { return game && game->ID == gameId; });
}

Record<nimbo::GameConfigs::RoomType> GameController::GetRoomTypeById(int gameId, int roomTypeId)
{
    return FindRoomType(gameId, roomTypeId).roomType;
}

int GameController::GetRoomTypeIndex(int gameId, int roomTypeId)
{
    return FindRoomType(gameId, roomTypeId).index;
}
