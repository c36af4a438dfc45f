/*
 * Records which callbacks of a request run, and in what order, when the hub replies, replies with
 * null, answers too late for the owner, or drops away. Each test sets how the hub behaves, calls
 * `Ask`, and compares `told`, which keeps growing for the whole test, with what the overlay shows.
 */
#include "shell/requests/Request.h"
#include "appdriver/AppTest.h"
#include "messages/hub/Profile.h"
#include "shell/UI_Manager.h"
#include "transport/session/NetworkManager.h"

using nimbo::IsVIPReq;
using nimbo::IsVIPRes;

namespace {

struct Requests : AppTest {
    Requests()
    {
        hub.Answer<IsVIPReq>(IsVIPRes{});
        EnterMainScene();
        screen = UI_Manager::Instance->Create<SceneObject>();
    }

    void Ask()
    {
        Request(screen, NetworkManager::CheckVip)
            .WithOverlay()
            .Finally([this] { told << "released"; })
            .OnLost([this] { told << "lost"; })
            .OnNull([this] { told << "null"; })
            .Then([this](const IsVIPRes&) { told << "reply"; });
        engine.Settle();
    }

    bool ShowsOverlay() { return app.Shows("UI_LoadingPanel"); }

    SceneObject* screen;
    QStringList told;
};

TEST_F(Requests, ANullReplyNeverReachesTheSuccessPath)
{
    Ask();
    hub.AnswerNull<IsVIPReq>();
    Ask();

    // Each `Ask` adds two entries, with the release ahead of the outcome: the constructor's answer
    // gives "released", "reply", and the null one "released", "null".
    EXPECT_EQ(told, QStringList({"released", "reply", "released", "null"}));
    EXPECT_FALSE(ShowsOverlay());
}

TEST_F(Requests, AnOwnerThatHasGoneIsToldNothingAndLeavesNoOverlay)
{
    hub.Delay<IsVIPReq>(1s);
    Ask();
    screen->Destroy();
    EXPECT_TRUE(ShowsOverlay());

    // The overlay outlives its owner and goes only with the late answer, which runs no callback,
    // not even `Finally`.
    engine.Advance(1s);
    EXPECT_EQ(told, QStringList());
    EXPECT_FALSE(ShowsOverlay());
}

TEST_F(Requests, ADropLetsGoOfWhatWasHeldAndShowsTheOverlayUntilTheReconnect)
{
    hub.Hold<IsVIPReq>();
    Ask();

    hub.DropConnections();
    engine.Advance(1s);
    EXPECT_EQ(told, QStringList({"released", "lost"}));
    EXPECT_TRUE(app.Shows("loadingDots"));

    engine.Advance(1s);
    EXPECT_FALSE(ShowsOverlay());
    EXPECT_EQ(hub.Received<IsVIPReq>().size(), 1) << "a lost request is not sent again";
}

TEST_F(Requests, OneMadeWhileTheHubIsAwayWaitsForItAndKeepsItsOverlay)
{
    hub.Hold<IsVIPReq>();
    hub.DropConnections();
    engine.Settle();
    Ask();

    ASSERT_TRUE(engine.AdvanceUntil(NetworkManager::IsConnected));
    EXPECT_TRUE(ShowsOverlay());

    // The hold outlasts the reconnect, so the connection alone does not end the wait.
    hub.Release<IsVIPReq>();
    EXPECT_FALSE(ShowsOverlay());
    EXPECT_EQ(told, QStringList({"released", "reply"}));
}

} // namespace
