#include "Screens.h"
#include "appdriver/AppTest.h"
#include "appdriver/SamplePhase.h"
#include "lobby/tutorial/TutorialManager.h"
#include "messages/hub/GameCatalogue.h"

namespace {

using TableScreens = AppTest;

TEST_F(TableScreens, OpenTables)
{
    standIn.rooms.Restock({.open = 2, .started = 1, .serverMade = 1});
    EnterMainScene();
    app.Tap("tablesTabBtn");
    engine.Advance(1s);
    DrawScreens(app, "tables");

    standIn.rooms.Restock({});
    // Nothing is tapped between the two pictures: the open page has to pick up the emptied rooms
    // by itself within these five seconds.
    engine.Advance(5s);
    DrawScreens(app, "tables-empty");
}

TEST_F(TableScreens, CreatingARoom)
{
    standIn.configs.Games.Edit().front().Edit().PossibleCapacities = {2, 3, 4};
    EnterMainScene();
    app.Tap("tablesTabBtn");
    app.Tap("createRoomBtn");
    engine.Advance(1s);
    DrawScreens(app, "create-room");

    app.Tap("UI_CreateRoom/gameItem[0]");
    engine.Advance(1s);
    app.Tap("IncEnteranceBtn");
    DrawScreens(app, "create-room-form");
}

TEST_F(TableScreens, TutorialOverlay)
{
    EnterMainScene();
    // The manager's instance is used here, so the main scene has to be entered first.
    auto* phase = TutorialManager::instance->AddPhase<SamplePhase<TutorialPhase::QuickMatch>>();
    phase->StartPhase();
    phase->SetStep(
        {.mask = "gamesPanel",
         .description
         = "یکی از بازی‌ها رو انتخاب کن تا با هم اولین دست رو بازی "
           "کنیم!",
         .showOkButton = true,
         .buttonText = "ادامه"});
    phase->SetHand();
    engine.Advance(1s);
    DrawScreens(app, "tutorial");
}

} // namespace
