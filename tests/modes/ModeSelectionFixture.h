/*
 * Opens the mode selection window for a game, with league 12 as its source, and tells whether it
 * is open. Open goes through UI_Manager::Instance and settles the engine; the tests enter the main
 * scene before they call it.
 */
#pragma once

#include "appdriver/AppTest.h"
#include "lobby/game/GameController.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Resources.h"
#include "shell/UI_Manager.h"

struct ModeSelectionFixture : AppTest {
    static constexpr int ThreeRoomGame = 2;
    static constexpr int TwoRoomGame = 3;
    static constexpr int OneRoomGame = 4;
    static constexpr int LeagueId = 12;

    void Open(int gameId, int online = 0)
    {
        UI_Manager::Instance->OpenWindow(
            WindowType::ModeSelection,
            {online, GameController::GetGameDataByGameId(gameId), nimbo::MatchMakingSource::League, LeagueId});
        engine.Settle();
    }

    static bool IsOpen() { return UI_Manager::Instance->IsWindowOpen(WindowType::ModeSelection); }
};
