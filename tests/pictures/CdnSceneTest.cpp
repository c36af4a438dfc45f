/*
 * Starts the whole app with a catalogue of thirty room cards, one of whose pictures is missing,
 * and checks that pictures show without being written to disk and that the list scrolls at a
 * steady rate.
 */
#include "appdriver/AppTest.h"
#include "messages/hub/GameCatalogue.h"

#include <QDirIterator>

using CdnScene = AppTest;

TEST_F(CdnScene, ListsEveryRoomCardWithoutKeepingItAndScrollsSteadily)
{
    nimbo::GameConfigs::GameConfig game{.NameEn = "avatars"};
    game.RoomTypes.Edit().assign(30, nimbo::GameConfigs::RoomType{.CardImageURL = "fox.svg"});
    // Card 1 alone differs, so its failure can be told from the others' success.
    game.RoomTypes.Edit()[1].Edit().CardImageURL = "missing.png";
    standIn.configs.Games = {game};
    app.settings["TestCdnImages"] = true;
    app.settings["TestAttributionEventToken"] = "probe";
    StartApp();
    engine.Advance(1s);

    EXPECT_TRUE(app.Property("card[0]/picture", "ready").toBool());
    EXPECT_FALSE(app.Property("card[1]/picture", "ready").toBool());
    EXPECT_FALSE(QDirIterator(app.ProfilePath() + "/data/ImageAssetManager", QDir::Files).hasNext());
    EXPECT_TRUE(engine.Logged("IS_MYKET"));
    EXPECT_EQ(app.Analytics().attributionEvents, QStringList{"probe"});

    app.Tap("card[1]");
    EXPECT_TRUE(engine.Logged(standIn.web.Url("/assets/avatars/missing.png")));

    app.Tap("scrollBtn");
    engine.Advance(10s);
    const auto list = [&](const char* name) { return app.Property("cards", name).toReal(); };
    // The divisor is the distance the list can travel, so after ten seconds it must have covered
    // 30 percent of it, give or take one.
    EXPECT_NEAR(list("contentY") / (list("contentHeight") - list("height")), 0.3, 0.01);
}
