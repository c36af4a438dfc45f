#include "Screens.h"
#include "appdriver/AppTest.h"
#include "appdriver/EmbeddedHost.h"
#include "progression/events/freecoins/FreeCoinPanel.h"

namespace {

struct FreeCoinScreens : AppTest {
    void Open()
    {
        EnterMainScene();
        EmbeddedHost::Show(UI_Manager::Instance->Create<FreeCoinPanel>());
        engine.Advance(1s);
    }
};

// A guest with every offer still to take, and one video watched.
TEST_F(FreeCoinScreens, FreeCoins)
{
    Player().AdsWatched = 1;
    Open();
    DrawScreens(app, "free-coins");
}

// A registered player who has followed both pages and watched the period's videos: the time to the next ones.
TEST_F(FreeCoinScreens, FreeCoinsUsed)
{
    Player().IsVerified = true;
    Player().ClaimedInstagramReward = true;
    Player().ClaimedTelegramReward = true;
    Player().AdsWatched = 3;
    Open();
    DrawScreens(app, "free-coins-used");
}

} // namespace
