/*
 * Starts a video advert from the main scene and draws it twice, two and six seconds in.
 */
#include "Screens.h"
#include "appdriver/AppTest.h"
#include "shell/adverts/AdManager.h"

using AdvertScreens = AppTest;

TEST_F(AdvertScreens, Sample)
{
    EnterMainScene();
    QString service;
    ASSERT_TRUE(AdManager::instance->ShowVideoAd({}, service));

    engine.Advance(2s);
    DrawScreens(app, "advert-playing");
    engine.Advance(4s);
    DrawScreens(app, "advert-watched");
}
