/*
 * Starts the app with TestCdnImages on and a single game whose three card images include one named
 * missing.png, then draws the result.
 */
#include "Screens.h"
#include "appdriver/AppTest.h"
#include "messages/hub/GameCatalogue.h"

using PictureScreens = AppTest;

TEST_F(PictureScreens, CdnTest)
{
    nimbo::GameConfigs::GameConfig game{.NameEn = "avatars"};
    for (const char* file : {"fox.svg", "missing.png", "owl.svg"})
        game.RoomTypes.Edit().push_back(nimbo::GameConfigs::RoomType{.CardImageURL = file});
    standIn.configs.Games = {game};
    app.settings["TestCdnImages"] = true;
    StartApp();

    DrawScreens(app, "cdn-test");
}
