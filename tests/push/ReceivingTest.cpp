#include "appdriver/AppTest.h"
#include "platform/LaunchOptions.h"
#include "platform/Lifecycle.h"
#include "shell/UI_Manager.h"
#include "shell/push/FirebaseManager.h"

using enum PushNotifOnClickPlace;
using nimbo::SaveUserFirebaseTokenReq;

namespace {

using PushReceiving = AppTest;

TEST_F(PushReceiving, EachTokenIsSavedOnceAsSoonAsThePlayerIsAuthenticated)
{
    hub.Hold<nimbo::AuthenticateReq>();
    StartApp();
    app.Push().TokenReceived.Raise("first-token");
    engine.Advance(1s);
    EXPECT_TRUE(hub.Received<SaveUserFirebaseTokenReq>().empty());

    hub.Restore<nimbo::AuthenticateReq>();
    engine.Advance(1s);
    EXPECT_EQ(Player().FirebaseToken, "first-token");

    Reconnect();
    app.Push().TokenReceived.Raise("second-token");
    engine.Advance(1s);
    EXPECT_EQ(Player().FirebaseToken, "second-token");
    EXPECT_EQ(hub.Received<SaveUserFirebaseTokenReq>().size(), 2);
    EXPECT_EQ(app.Analytics().pushToken, "second-token");
    EXPECT_FALSE(engine.Logged("-token"));
}

TEST_F(PushReceiving, AMessageStoresItsActionAndOpensItsLinks)
{
    const PushNotifAction earlier{Friends, 7};
    const QString general = "https://example.org/all";
    const QString store = "https://example.org/store";
    const struct {
        QMap<QString, QString> data;
        PushNotifAction pending;
        QStringList opened;
    } cases[] = {
        {{{"place", "1"}, {"code", "-58"}}, {FriendChat, -58}, {}},
        {{{"place", "4"}, {"link", general}, {"link_myket", store}}, {SupportPanel, 0}, {store}},
        {{{"link_myket", store}, {"link", general}}, earlier, {general, store}},
        {{{"link_bazaar", store}, {"link_google", store}}, earlier, {}},
        {{{"link", "file:///etc/passwd"}}, earlier, {}},
        {{{"place", "news"}, {"link_myket", store}}, earlier, {}},
        {{{"place", ""}, {"link", general}}, earlier, {}},
        {{{"place", "1"}, {"code", "99999999999"}, {"link_myket", store}}, earlier, {}},
        {{{"code", "0x10"}, {"link", general}}, earlier, {}},
        {{{"place", " 5"}, {"link_myket", store}}, earlier, {}},
        {{{"place", "5 "}, {"link_myket", store}}, earlier, {}},
        {{{"place", "1"}, {"code", "+5"}, {"link_myket", store}}, earlier, {}},
        {{{"place", "1"}, {"code", "٥"}, {"link_myket", store}}, earlier, {}},
    };
    EnterMainScene();
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        UI_Manager::pushNotifAction = earlier;
        const auto openedBefore = app.OpenedUrls().size();

        app.Push().MessageReceived.Raise({.data = row.data});

        EXPECT_EQ(UI_Manager::pushNotifAction, row.pending);
        EXPECT_EQ(app.OpenedUrls().mid(openedBefore), row.opened);
    }
}

TEST_F(PushReceiving, StartedByATapTheAppHoldsItsActionAndTheNextStartDoesNot)
{
    hub.Hold<nimbo::AuthenticateReq>();
    app.usesPushMailbox = true;
    app.tappedPush = platform::LaunchOptions::Parse(
                         {"pimora", "--profile", app.ProfilePath(), "--push", R"({"place":"3","code":"12"})"})
                         .tappedPush;
    StartApp();
    EXPECT_EQ(UI_Manager::pushNotifAction, PushNotifAction(GroupChat, 12));

    StartApp();
    EXPECT_EQ(UI_Manager::pushNotifAction, std::nullopt);
}

TEST_F(PushReceiving, TheDeviceKeepsItsTokenAndCanFetchItAgain)
{
    app.usesPushMailbox = true;
    EnterMainScene();
    const QString token = std::exchange(Player().FirebaseToken, {});
    ASSERT_FALSE(token.isEmpty());

    EnterMainScene();
    EXPECT_EQ(std::exchange(Player().FirebaseToken, {}), token);

    FirebaseManager::instance->Init();
    engine.Settle();
    EXPECT_EQ(Player().FirebaseToken, token);
}

TEST_F(PushReceiving, TheAppRunsWithoutAMailbox)
{
    app.usesPushMailbox = true;
    for (const auto& [address, line] : {std::pair("", "Could not resolve all"), {"127.0.0.1:1", "out of reach"}}) {
        app.settings["PushMailbox"] = address;
        EnterMainScene();
        EXPECT_TRUE(engine.Logged(line));
        EXPECT_TRUE(FirebaseManager::instance->CurrentToken.isNull());
    }
}

TEST_F(PushReceiving, ComingBackClearsTheTray)
{
    EnterMainScene();
    const auto& notifications = dynamic_cast<FakeNotificationScheduler&>(*platform::NotificationScheduler::Instance);

    platform::Lifecycle::Instance->SetFocus(false);
    EXPECT_EQ(notifications.trayClearings, 0);
    platform::Lifecycle::Instance->SetFocus(true);
    EXPECT_EQ(notifications.trayClearings, 1);
}

} // namespace
