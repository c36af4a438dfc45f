#pragma once

#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "transport/hub/HubTypes.h"

// What follows a game once it has left the screen: the reward, the level check, the wallet's resync, the interstitial
// and the request for a rating.
class GameRewards : public SceneObject {
public:
    struct FinishedGame {
        int gameId = 0;
        int roomId = 0;
        QString itemId;
        nimbo::GameResult result{};
    };

    // The preference that counts the games played to their end.
    static inline const QString FinishedGamesKey = "FinishedGames";
    // The app asks for a rating after every so many of them.
    static constexpr int GamesBetweenRatings = 10;

    // Waits for the hub, when it is away.
    void Claim(const FinishedGame& game);
    // Takes over the hub's coins and tickets, where they differ.
    void SyncWallet();
    void ShowRatePopupIfNeeded(Seconds delay);

private:
    void OnGameEnded(const FinishedGame& game, const nimbo::GameEndedRes& res);
    void CheckLevel(nimbo::MatchMakingSource source);
    static void OnGetUserResource(const nimbo::GetUserResourceRes& res);
    Routine CheckUserResources();
    Routine CheckIfCanShowInterstitial();
    static void ShowRatePopup();

    int finishedGamesCount = 0; // rewarded in this run of the app
};
