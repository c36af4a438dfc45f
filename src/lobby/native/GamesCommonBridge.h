#pragma once

#include "engine/SceneObject.h"
#include "lobby/game/GameCloseReason.h"
#include "lobby/game/RunningGameData.h"

#include <optional>

// All that a native game may ask of the app. It ends with its game, as do the notices that it shows, and what a game
// reports after that reaches no other.
class GamesCommonBridge : public SceneObject {
public:
    void SendGameReallyStarted();
    // A prize of 0 is a loss, and any other a win.
    void GameFinished(int prize);
    // The result is a GameResult's number.
    void EndGameWithBot(int result, int botId);
    // Destroys the game before it returns.
    void CloseGame(GameCloseReason reason, int score);

    // A bot has no profile, and a notice says so.
    void ShowPlayerProfile(int playerId);
    // Its button closes the game.
    void CreateCannotGetBackToGamePanel();

    static void SendPlayerCountGaEvent(const QString& gameName, int roomTypeIndex, const QString& vsHumanOrBot,
                                       int countOfPlayers);
    static void GameAnalyticsDesignEvent(const QString& event, std::optional<double> value = {});

    static void SwitchMusic();
    static void SwitchSfx();
    static bool GetMusic();
    static bool GetSfx();

    static GameIsVsBotOrHuman IsGameVsBotOrHuman();
};
