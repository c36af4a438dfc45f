#pragma once

#include "engine/Publication.h"
#include "engine/SceneObject.h"
#include "lobby/game/RunningGameData.h"

#include <functional>

// A game whose room the hub has given, as its starter describes it.
struct NewGame {
    static constexpr int NoChannel = -1;

    Record<nimbo::GameConfigs::GameConfig> gameConfig;
    Record<nimbo::GameRoomInfo> roomInfo;
    int channelIdThatGameStartedFrom = NoChannel;
    nimbo::GameMode gameMode = nimbo::GameMode::Normal;
    // The game's chat joins that channel, and not the room's own.
    bool forceUseChannelIdThatGameStartedFrom = false;
    bool isInGlobalGroup = false;
    // Keeps the game out of sight until the match is made.
    bool disableGameView = true;
    Records<nimbo::ShortUserInfo> playersInMatchmaking;
    int MatchmakingRemainTime = 0; // seconds
    bool isCustomRoom = false;
    Record<nimbo::RoomSkin> roomSkin; // of a custom room only
};

// The one way from a chosen game to a running one, and the lookups in the hub's catalogue that lead up to it.
class GameController : public SceneObject {
public:
    static inline GameController* Instance = nullptr;

    // Null when the catalogue has no such entry.
    static Record<nimbo::GameConfigs::GameConfig> GetGameDataByGameId(int gameId);
    static Record<nimbo::GameConfigs::RoomType> GetRoomTypeById(int gameId, int roomTypeId);
    // The room type's place in its game's list, by which analytics name it. 0 for an unknown one too.
    static int GetRoomTypeIndex(int gameId, int roomTypeId);

    // Goes on at once when the player may enter, and otherwise leads to the shop. Nothing is charged before the match.
    static void StartGameByCheckingEntranceFee(const Record<nimbo::CostInfo>& costInfo,
                                               const std::function<void()>& onCostIsOk);
    static void CheckResourceAndGame(const Record<nimbo::CostInfo>& costInfo, const std::function<void()>& onCostIsOk);

    // Opens the game, and the matchmaking pop-up over it.
    static void RunNewGame(const NewGame& game);

private:
    Publication<GameController> m_publication{Instance, this};
};
