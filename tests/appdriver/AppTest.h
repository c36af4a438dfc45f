#pragma once

#include "appdriver/AppDriver.h"
#include "driver/NetworkPump.h"
#include "standin/StandIn.h"

#include <gmock/gmock.h>

// The whole app against the stand-in, over real sockets and on the test clock. A test sets the servers up as it needs
// them, and then starts the app:
//
//     TEST_F(Shop, ShowsTheWallet)
//     {
//         standIn.accounts.newcomer.IsShopVisible = true;
//         EnterMainScene();
//         app.Tap("shopTab");
struct AppTest : testing::Test {
    explicit AppTest(const standin::Options& options = {});

    // Starts the app, or starts it again on the same device, and lets all happen that needs no time to pass.
    void StartApp();

    // The same, and on through the loading scene. Throws when the main scene does not open.
    void EnterMainScene();

    // Cuts the hub's connections and waits until the session is whole again. Throws when it does not come back.
    void Reconnect();

    bool IsInMainScene() const;

    // The stand-in's account of this device, which can be edited before the app first starts.
    standin::Account& Player();

    TestEngine engine;
    NetworkPump network{engine};
    standin::StandIn standIn;
    standin::FramedServer& hub = standIn.hub;
    AppDriver app{engine};
};
