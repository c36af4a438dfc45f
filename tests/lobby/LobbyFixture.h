/*
 * Gives the lobby tests a catalogue cut down to the page games, a way to open the lobby and come
 * back to it, and short cuts to what it shows.
 */
#pragma once

#include "appdriver/AppTest.h"
#include "appdriver/ProbeWindow.h"
#include "lobby/home/UI_GamePanel.h"
#include "messages/hub/Resources.h"
#include "ui/text/Texts.h"

struct LobbyFixture : AppTest {
    struct Tutorial : QObject, shell::TutorialState {
        bool IsInTutorial() const override { return true; }
    };

    LobbyFixture()
    {
        std::erase_if(standIn.configs.Games.Edit(),
                      [](const auto& game) { return game->Platform != nimbo::Platforms::WebView; });
    }

    // And waits until the tiles take taps.
    void OpenLobby()
    {
        EnterMainScene();
        engine.Advance(1.2s);
    }

    void LeaveAndComeBack()
    {
        Lobby().Close();
        UI_Manager::Instance->OnGamesTabBtnClicked();
        engine.Advance(0.1s);
    }

    // By its place among the stand-in's page games, which are all that these tests keep.
    nimbo::GameConfigs::GameConfig& Game(int index) { return standIn.configs.Games.Edit().at(index).Edit(); }
    QString Toast() { return app.Shows("SnackbarItem") ? app.TextOf("SnackbarItem") : QString(); }
    static UI_GamePanel& Lobby() { return *UI_GamePanel::instance; }

    // The digit at the end of a tile's name is the game's index in the catalogue, not its place on
    // screen: five stays FiveInARow2 when the game before it is not shown.
    const QString noughts = "NoughtsAndCrosses0";
    const QString four = "FourInARow1";
    const QString five = "FiveInARow2";
    Tutorial tutorial;
};
