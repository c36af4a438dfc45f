#pragma once

#include "appdriver/AppTest.h"
#include "lobby/game/GameController.h"
#include "messages/hub/Resources.h"

// The app on its way into a game of noughts and crosses. The test plays the page's part, and seats the opponent.
struct GameTest : AppTest {
    static constexpr int GameId = 2;
    static constexpr int PaidRoomType = 1;
    static constexpr int Fee = 100;
    static constexpr int Prize = 180;
    static constexpr Seconds PauseAfterMatch = 3s;

    explicit GameTest(const standin::Options& options = {});

    // The stand-in's catalogue, to be edited before the app starts.
    nimbo::GameConfigs::GameConfig& Game();
    nimbo::GameConfigs::RoomType& RoomType();

    // The player's own way there: the game's tile in the lobby, and the paid room type's card.
    void TapPaidRoomType();

    // Asks the hub for a seat and runs the game, with what `start` adds. The page begins to load.
    void AskForMatch(NewGame start = {}, int gameId = GameId, int roomTypeId = PaidRoomType);
    void MakeMatch();
    // Both, and on until the page has had its start call and play has begun.
    void StartPlaying(NewGame start = {});

    // Lets the page send these in a row, and all happen that follows at once.
    void PageSends(const QStringList& messages);
    // What an honest page sends when the player has beaten its bot.
    void WinAgainstBot();

    FakeWebPage& Page() { return app.Browser().Latest(); }
    standin::Room& Room() { return standIn.rooms.LastOf(Player().ID); }
    int Coins() const;
    bool IsGameOpen() const;
    // Gives a toast a moment to slide in. An empty key stands for no toast.
    bool ShowsToast(const QString& key);
};
