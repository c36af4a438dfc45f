#pragma once

#include "appdriver/GameTest.h"
#include "lobby/game/UI_InGamePanel.h"
#include "standin/ScriptedClient.h"

// A hub without the regulars' tables, and a second player.
struct TablesTest : GameTest {
    static constexpr int TableFee = 20;

    TablesTest() { standIn.rooms.Restock({}); }

    void OpenTables()
    {
        if (!IsInMainScene())
            EnterMainScene();
        app.Tap("tablesTabBtn");
        engine.Settle();
    }

    // Plays the part of the page that is loaded before a game's first match, and goes on from there.
    void FinishPreload()
    {
        Page().LoadGame();
        engine.Advance(1s);
    }

    // Whether the game's page, once it has loaded, is told to start.
    bool GameStarts()
    {
        Page().LoadGame();
        return engine.AdvanceUntil([this] { return !Page().scripts.filter("StartGame").isEmpty(); }, 5s);
    }

    static QList<int> ClosedRooms() { return UI_InGamePanel::Instance->closedRoomIDs; }
};
