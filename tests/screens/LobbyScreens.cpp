#include "Screens.h"
#include "appdriver/AppTest.h"
#include "lobby/home/UI_GamePanel.h"
#include "lobby/mascot/Cat.h"
#include "messages/hub/Leagues.h"
#include "messages/hub/Resources.h"

struct LobbyScreens : AppTest {
    void OpenLobby()
    {
        EnterMainScene();
        engine.Advance(6s);
    }
};

TEST_F(LobbyScreens, Home)
{
    standIn.configs.Cat.Edit().IsActive = true;
    OpenLobby();
    DrawScreens(app, "lobby");

    Cat& cat = *UI_GamePanel::instance->cat;
    cat.Press();
    cat.Drag({0.4, 0.4});
    cat.ball->AddForce({.x = 100, .y = 799});
    // Long enough for the push on the ball to show, short enough to catch it in motion.
    engine.Advance(1.5s);
    DrawScreens(app, "lobby-mascot");
}

TEST_F(LobbyScreens, Tables)
{
    OpenLobby();
    app.Tap("tablesTabBtn");
    engine.Advance(1s);
    DrawScreens(app, "lobby-tables");
}

TEST_F(LobbyScreens, FullCatalogue)
{
    for (auto& game : standIn.configs.Games.Edit())
        game.Edit().IsActive = true;
    // An hour of VIP, in seconds, which together with the league's cash prize fills out the lobby.
    Player().Resource.Edit().VIPAccountDuration = 3600;
    hub.Answer<nimbo::GetPlayerRankInEventsReq>(
        nimbo::GetPlayerRankInEventsRes{.Leagues = {nimbo::LeagueInfo{.GameID = 3, .HasCashPrize = true}}});
    OpenLobby();
    DrawScreens(app, "lobby-full");
}
