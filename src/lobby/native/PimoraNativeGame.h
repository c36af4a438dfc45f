#pragma once

#include "lobby/game/RunningGameData.h"
#include "lobby/native/GamesCommonBridge.h"
#include "ui/stage/ViewObject.h"

// A game that is built into the app. Its view fills the game area, and it lives from the opening of its room to the
// close. The in-game screen drives it through these calls alone, and it reports back through its bridge.
class PimoraNativeGame : public ViewObject {
public:
    PimoraNativeGame()
        : ViewObject(Layer::Embedded)
    {
    }

    // As the matchmaking begins, with the game still out of sight.
    virtual void AfterInstantiation(const nimbo::ShortUserInfo& userInfo, const RunningGameData& runningGameData,
                                    const Record<nimbo::GameConfigs::RoomType>& roomType, int roomTypeIndex,
                                    bool isCustomRoom, int matchmakingRemainTime)
        = 0;
    // The game answers by closing itself through the bridge.
    virtual void SendResign() = 0;
    // The start call, made once, right after StartWaitingTimer.
    virtual void SendJoinToRoom(int playerId, int roomID) = 0;
    // The match is made, and the game has come into sight.
    virtual void StartWaitingTimer() = 0;

    GamesCommonBridge* const gamesCommonBridge = Create<GamesCommonBridge>();
};
