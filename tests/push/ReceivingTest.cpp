#include "appdriver/AppTest.h"
#include "platform/Http.h"
#include "platform/LaunchOptions.h"
#include "platform/Lifecycle.h"
#include "shell/UI_Manager.h"
#include "shell/push/FirebaseManager.h"

#include <QJsonDocument>

using enum PushNotifOnClickPlace;
using nimbo::SaveUserFirebaseTokenReq;

namespace {

// Simulated time given to the strip after an arrival or a tap, before a test looks whether it is
// there.
constexpr Seconds Slide = 0.5s;
// The tags in the body are deliberate: the notice has to show them as plain text, not as bold
// type.
const platform::PushMessage::Notification Shown{.title = "Sara", .body = "<b>Come</b> and see"};

struct PushReceiving : AppTest {
    // As the device hands over a message that comes while the app is running.
    void Arrive(const platform::PushMessage& message)
    {
        app.Push().MessageReceived.Raise(message);
        engine.Advance(Slide);
    }
};

TEST_F(PushReceiving, EachTokenIsSavedOnceAsSoonAsThePlayerIsAuthenticated)
{
    // Holding the reply keeps the player unauthenticated, so the token arrives before there is an
    // account to save it to.
    hub.Hold<nimbo::AuthenticateReq>();
    StartApp();
    app.Push().TokenReceived.Raise("first-token");
    engine.Advance(1s);
    EXPECT_TRUE(hub.Received<SaveUserFirebaseTokenReq>().empty());

    hub.Restore<nimbo::AuthenticateReq>();
    engine.Advance(1s);
    EXPECT_EQ(Player().FirebaseToken, "first-token");

    // A new connection must not save the first token again. If it did, the count below would be
    // three instead of two.
    Reconnect();
    app.Push().TokenReceived.Raise("second-token");
    engine.Advance(1s);
    EXPECT_EQ(Player().FirebaseToken, "second-token");
    EXPECT_EQ(hub.Received<SaveUserFirebaseTokenReq>().size(), 2);
    EXPECT_EQ(app.Analytics().pushToken, "second-token");
    // Both tokens end in this text, so one search covers the two of them.
    EXPECT_FALSE(engine.Logged("-token"));
}

TEST_F(PushReceiving, AMessageStoresItsActionAndItsLinksOpenOnlyOnATapOfItsNotice)
{
    // Put in place before each row, so that "left alone" differs from both "cleared" and
    // "overwritten with zero".
    const PushNotifAction earlier{Friends, 7};
    const QString general = "https://example.org/all";
    const QString store = "https://example.org/store";
    // A place without a code gets code 0, and beside a place the general link is dropped while the
    // store link still opens. QMap sorts its keys, so the order written in a row cannot decide the
    // order of opening. One bad place or code rejects the whole message, links included:
    // 99999999999 does not fit in 32 bits, and spaces, a plus sign, hex and non-ASCII digits are
    // refused too. The file link still gets a notice, but tapping it opens nothing.
    const struct {
        QMap<QString, QString> data;
        PushNotifAction pending;
        bool shown;
        QStringList openedOnTap;
    } cases[] = {
        {{{"place", "1"}, {"code", "-58"}}, {FriendChat, -58}, false, {}},
        {{{"place", "4"}, {"link", general}, {"link_myket", store}}, {SupportPanel, 0}, true, {store}},
        {{{"link_myket", store}, {"link", general}}, earlier, true, {general, store}},
        {{{"link_bazaar", store}, {"link_google", store}}, earlier, false, {}},
        {{{"link", "file:///etc/passwd"}}, earlier, true, {}},
        {{{"place", "news"}, {"link_myket", store}}, earlier, false, {}},
        {{{"place", ""}, {"link", general}}, earlier, false, {}},
        {{{"place", "1"}, {"code", "99999999999"}, {"link_myket", store}}, earlier, false, {}},
        {{{"code", "0x10"}, {"link", general}}, earlier, false, {}},
        {{{"place", " 5"}, {"link_myket", store}}, earlier, false, {}},
        {{{"place", "5 "}, {"link_myket", store}}, earlier, false, {}},
        {{{"place", "1"}, {"code", "+5"}, {"link_myket", store}}, earlier, false, {}},
        {{{"place", "1"}, {"code", "٥"}, {"link_myket", store}}, earlier, false, {}},
    };
    EnterMainScene();
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        UI_Manager::pushNotifAction = earlier;
        // The list of opened links grows from row to row, so each row is judged by what was added
        // after this count.
        const auto openedBefore = app.OpenedUrls().size();

        Arrive({.notification = Shown, .data = row.data});
        EXPECT_EQ(UI_Manager::pushNotifAction, row.pending);
        EXPECT_EQ(app.OpenedUrls().size(), openedBefore);
        // Stops the test on a mismatch, because the taps below need the strip to be there.
        ASSERT_EQ(app.Shows("pushNotice"), row.shown);
        if (!row.shown)
            continue;

        EXPECT_EQ(app.Texts("pushNotice"), QStringList({"Sara", "<b>Come</b> and see"}));
        app.Tap("pushNotice/notificationButton");
        // The second tap comes before the strip has had time to leave. It must not open the links
        // again, which would show up as doubled entries in the comparison below.
        app.Tap("pushNotice/notificationButton");
        engine.Advance(Slide);
        EXPECT_EQ(app.OpenedUrls().mid(openedBefore), row.openedOnTap);
        EXPECT_FALSE(app.Shows("pushNotice"));
    }
}

TEST_F(PushReceiving, AnotherPlayersPushOpensNothingUntilThePlayerTapsIt)
{
    // Needed before the app starts, since the token used as the address below comes from the
    // mailbox.
    app.usesPushMailbox = true;
    EnterMainScene();
    // Addressed to the player's own token and posted by hand, because the app's own sending path
    // drops a push to oneself.
    const QJsonObject post{{"to", Player().FirebaseToken},
                           {"notification", QJsonObject{{"title", "Sara"}, {"body", "Look"}}},
                           {"data", QJsonObject{{"link", "smb://files.example.org/share"},
                                                {"link_myket", "https://login.example.org/login"}}}};
    platform::Http::Instance->Post(QUrl(standIn.settings["PushSendUrl"].toString()),
                                   {{"Content-Type", "application/json"},
                                    {"Authorization", "key=" + standIn.settings["PushServerKey"].toString().toUtf8()}},
                                   QJsonDocument(post).toJson(), UI_Manager::Instance,
                                   [](const platform::HttpResponse&) {});
    // Settling carries the post through the web service and the mailbox back to the app. The strip
    // then still needs its slide.
    engine.Settle();
    engine.Advance(Slide);
    EXPECT_TRUE(app.OpenedUrls().isEmpty());
    ASSERT_TRUE(app.Shows("pushNotice"));

    app.Tap("pushNotice/notificationButton");
    EXPECT_EQ(app.OpenedUrls(), QStringList{"https://login.example.org/login"});
    // The refused link is named in the log by its scheme alone, and it does not keep the other
    // link from opening.
    EXPECT_TRUE(engine.Logged(R"(A link with the scheme "smb" was not opened)"));
    EXPECT_TRUE(engine.Logged("  link: <smb link>"));
    EXPECT_FALSE(engine.Logged("example.org"));
}

TEST_F(PushReceiving, ABadMessageOpensNothingAndLeavesNoAddressInTheLog)
{
    const QString address = "https://bad.example.org/";
    const QString long100k(100 * 1024, 'a');
    // In order: no notification, so the links are left; a top-level link that is ignored in favour
    // of those in data; a link that is too long; a scheme that is too long; a bad place, which
    // rejects the message; and a host with a port. In the last one the text before the colon reads
    // as a scheme, so a log line quoting the scheme would give away the host.
    const platform::PushMessage cases[] = {
        {.data = {{"link", address}, {"link_myket", address}}},
        {.link = address + "top", .notification = Shown, .data = {{"link", address + "a"}, {"link_myket", address}}},
        {.notification = Shown, .data = {{"link", address + long100k}}},
        {.notification = Shown, .data = {{"link", long100k + ":" + address}}},
        {.notification = Shown, .data = {{"place", address}, {"link", address}, {"link_myket", address}}},
        {.notification = Shown, .data = {{"link", "bad.example.org:443/login"}}},
    };
    EnterMainScene();
    for (const auto& message : cases)
        Arrive(message);

    EXPECT_TRUE(app.OpenedUrls().isEmpty());
    EXPECT_EQ(UI_Manager::pushNotifAction, std::nullopt);
    EXPECT_TRUE(engine.Logged("Left the links of a push message that shows nothing"));

    // Neither the link of 100 KB nor a link without a scheme opens when its notice is tapped.
    int notices = 0;
    // Notices queue up, and each tap makes room for the next. The limit of 10 ends the loop if a
    // strip never goes away.
    for (; app.Shows("pushNotice") && notices < 10; ++notices) {
        app.Tap("pushNotice/notificationButton");
        engine.Advance(Slide);
    }
    // Six messages less the one without a notification and the one with a bad place.
    EXPECT_EQ(notices, 4);
    // Both come from the second message. The other three notices open nothing.
    EXPECT_EQ(app.OpenedUrls(), QStringList({address + "a", address}));
    EXPECT_FALSE(engine.Logged("bad.example.org"));
    EXPECT_FALSE(engine.Logged(long100k));
}

TEST_F(PushReceiving, AMessageThatComesBeforeTheMainSceneWaitsForItsStrip)
{
    // Keeps the app short of the main scene, where the strip is shown.
    hub.Hold<nimbo::AuthenticateReq>();
    StartApp();
    Arrive({.notification = Shown, .data = {{"link", "https://example.org/news"}}});
    EXPECT_FALSE(app.Shows("pushNotice"));

    hub.Release<nimbo::AuthenticateReq>();
    engine.Settle();
    engine.Advance(2s);
    ASSERT_TRUE(app.Shows("pushNotice"));
    // The wait must not turn into an opening: the link still needs its tap.
    EXPECT_TRUE(app.OpenedUrls().isEmpty());
    app.Tap("pushNotice/notificationButton");
    EXPECT_EQ(app.OpenedUrls(), QStringList{"https://example.org/news"});
}

TEST_F(PushReceiving, StartedByATapTheAppHoldsItsActionAndOpensItsLinksAndTheNextStartDoesNot)
{
    // The tap has already happened in the tray, so links open at the start without a second one.
    // In the first row the place wins and the general link stays closed. The last row starts
    // without a tap and must inherit neither the action nor the links of the starts before it.
    const struct {
        QString tapped;
        std::optional<PushNotifAction> pending;
        QStringList opened;
    } starts[] = {
        {R"({"place":"3","code":"12","link":"https://example.org/all"})", PushNotifAction(GroupChat, 12), {}},
        {R"({"link_myket":"https://example.org/store","link":"https://example.org/all"})",
         std::nullopt,
         {"https://example.org/all", "https://example.org/store"}},
        {"", std::nullopt, {}},
    };
    hub.Hold<nimbo::AuthenticateReq>();
    app.usesPushMailbox = true;
    for (const auto& start : starts) {
        SCOPED_TRACE(start.tapped.toStdString());
        if (!start.tapped.isEmpty()) {
            // Goes through the real command line parser, so the parsing of the push text is tested
            // as well. The first argument is the program's name.
            app.tappedPush
                = platform::LaunchOptions::Parse({"pimora", "--profile", app.ProfilePath(), "--push", start.tapped})
                      .tappedPush;
        }
        StartApp();
        EXPECT_EQ(UI_Manager::pushNotifAction, start.pending);
        EXPECT_EQ(app.OpenedUrls(), start.opened);
    }
}

TEST_F(PushReceiving, TheDeviceKeepsItsTokenAndCanFetchItAgain)
{
    app.usesPushMailbox = true;
    EnterMainScene();
    // Takes the saved token and blanks it in the player's record, so that a later save of the same
    // token can be seen.
    const QString token = std::exchange(Player().FirebaseToken, {});
    // With an empty token the comparisons below would hold even if nothing were ever saved.
    ASSERT_FALSE(token.isEmpty());

    EnterMainScene();
    EXPECT_EQ(std::exchange(Player().FirebaseToken, {}), token);

    // Asks again within the same run, without a restart.
    FirebaseManager::instance->Init();
    engine.Settle();
    EXPECT_EQ(Player().FirebaseToken, token);
}

TEST_F(PushReceiving, TheAppRunsWithoutAMailbox)
{
    app.usesPushMailbox = true;
    // One address cannot be resolved and the other has no listener. In both cases the app must
    // still reach the main scene and end up without a token.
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
    // The cast to a reference throws if the instance is not the fake, so the test cannot go on
    // with a wrong object.
    const auto& notifications = dynamic_cast<FakeNotificationScheduler&>(*platform::NotificationScheduler::Instance);

    platform::Lifecycle::Instance->SetFocus(false);
    // Shows that neither the start nor the loss of focus clears the tray.
    EXPECT_EQ(notifications.trayClearings, 0);
    platform::Lifecycle::Instance->SetFocus(true);
    EXPECT_EQ(notifications.trayClearings, 1);
}

} // namespace
