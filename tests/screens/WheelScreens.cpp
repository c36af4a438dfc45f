/*
 * Draws the wheel of fortune through one spin, and the button that leads to it in each state and
 * width. The states come from flags written straight into the active user, and the panel is then
 * told to redraw its buttons.
 */
#include "Screens.h"
#include "appdriver/AppTest.h"
#include "appdriver/EmbeddedHost.h"
#include "progression/events/freecoins/FreeCoinPanel.h"
#include "progression/events/wheel/WheelOfFortuneButton.h"
#include "progression/events/wheel/WheelOfFortuneManager.h"
#include "shell/UI_Manager.h"
#include "transport/session/NetworkManager.h"

namespace {

struct WheelScreens : AppTest {
    static WheelOfFortuneButton& Button() { return *WheelOfFortuneManager::instance->Button(); }

    // Needs the panel's instance, so it can be called only after the panel has been created. The
    // refresh follows the flags because the panel reads them then.
    void Spins(bool free, bool advert)
    {
        auto& user = NetworkManager::ActiveUser.Edit();
        user.DailyRewardIsReady = free;
        user.SecondDailyRewardIsReady = advert;
        FreeCoinPanel::instance->RefreshButtonsState();
        engine.Advance(0.3s);
    }
};

TEST_F(WheelScreens, Wheel)
{
    EnterMainScene();
    WheelOfFortuneManager::instance->OpenWheelOfFortune(false);
    engine.Advance(0.5s);
    DrawScreens(app, "wheel");
    app.Tap("startWheelButton");
    engine.Advance(1.5s);
    DrawScreens(app, "wheel-spinning");
    // Together with the wait above, this is 5.5 seconds after the tap.
    engine.Advance(4s);
    DrawScreens(app, "wheel-claim");
}

TEST_F(WheelScreens, Button)
{
    EnterMainScene();
    EmbeddedHost::Show(UI_Manager::Instance->Create<FreeCoinPanel>());
    // A registered player has two social offers beside the wheel, and a guest three.
    for (const bool wide : {true, false}) {
        NetworkManager::ActiveUser.Edit().IsVerified = wide;
        const QString size = wide ? "wide" : "narrow";
        // With both flags set, the free spin is the one to be shown.
        Spins(true, true);
        DrawScreens(app, "wheel-button-free-" + size);
        Spins(false, true);
        DrawScreens(app, "wheel-button-advert-" + size);
        Spins(false, false);
        DrawScreens(app, "wheel-button-used-" + size);
    }
}

} // namespace
