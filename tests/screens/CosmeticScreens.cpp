#include "Screens.h"
#include "appdriver/AppTest.h"
#include "lobby/game/GameController.h"
#include "messages/hub/Cosmetics.h"
#include "messages/hub/Resources.h"
#include "shell/UI_Manager.h"

namespace {

struct CosmeticScreens : AppTest {
    void Open()
    {
        EnterMainScene();
        UI_Manager::Instance->OpenWindow(WindowType::GameCosmetics, {GameController::GetGameDataByGameId(2)});
        engine.Advance(2s);
    }
};

// The stand-in's marks of noughts and crosses: one owned and in use, one owned, one free and two to buy.
TEST_F(CosmeticScreens, Cosmetics)
{
    Player().Resource.Edit().OwnedCosmetics = {
        nimbo::OwnedCosmetic{.GameID = 2, .TypeID = 1, .ID = 3, .Selected = true},
        nimbo::OwnedCosmetic{.GameID = 2, .TypeID = 1, .ID = 2},
    };
    Open();
    DrawScreens(app, "cosmetics");
}

TEST_F(CosmeticScreens, CosmeticsBoards)
{
    Open();
    app.Tap("cosmeticTabButton[1]");
    engine.Advance(2s);
    DrawScreens(app, "cosmetics-boards");
}

} // namespace
