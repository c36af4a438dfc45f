/*
 * Drives the quit, rating and support windows in a running app by taps, typed text and the back
 * key, and checks what they show, store and send. The rating window leads on to others: five stars
 * open the store, fewer bring a dialog whose button opens the support form. The fixtures are
 * StartupFixture under other names, so each test prepares its data and then starts the app itself.
 */
#include "StartupFixture.h"
#include "messages/hub/ShopConfiguration.h"
#include "messages/hub/Support.h"
#include "platform/Preferences.h"
#include "shell/reminders/LocalNotificationManager.h"
#include "standin/state/Profiles.h"
#include "ui/text/LocalText.h"

using namespace nimbo;
using platform::Preferences;

namespace {

using Quitting = StartupFixture;

TEST_F(Quitting, AsksFirstUnderTheAdvert)
{
    StartAndWait();
    Open(WindowType::QuitConfirmation);
    EXPECT_TRUE(app.Property("advertImage", "ready").toBool());
    app.Tap("localAdBtn");
    // Tapping the advert opens its page but leaves the question standing, which is why the next
    // tap can still find stayBtn.
    EXPECT_EQ(app.OpenedUrls(), QStringList{standIn.web.Url("/assets/pages/store.html")});

    app.Tap("stayBtn");
    EXPECT_FALSE(app.Shows("Window_Quit"));
    EXPECT_FALSE(app.HasQuit());

    Open(WindowType::QuitConfirmation);
    app.Tap("confirmBtn");
    EXPECT_TRUE(app.HasQuit());
    EXPECT_TRUE(app.Reminders().contains(LocalNotificationManager::notShowingUp24NotifId));
}

TEST_F(Quitting, TheBackKeyAsksOverAnAchievementThatIsShowing)
{
    StartAndWait();
    // The achievement is unlocked on the server's side while the app runs; the five seconds give
    // the news time to arrive and the pop-up time to appear.
    standin::Profiles::Of(standIn).Unlock(Player(), 4);
    engine.Advance(5s);
    ASSERT_TRUE(app.Shows("achievementPopUp"));

    app.PressBack();
    engine.Advance(1s);
    ASSERT_TRUE(app.Shows("Window_Quit"));
    const QList<QQuickItem*> items = app.VisibleItems();
    // The test takes a later place in the list as lying on top. That alone does not show that a
    // tap gets through, so the button's reach is checked separately.
    EXPECT_GT(items.indexOf(app.Find("Window_Quit")), items.indexOf(app.Find("achievementPopUp")));
    ASSERT_TRUE(app.IsReachable(*app.Find("stayBtn")));
    app.Tap("stayBtn");
    EXPECT_FALSE(app.Shows("Window_Quit"));
    EXPECT_TRUE(app.Shows("achievementPopUp"));
}

TEST_F(Quitting, DoesNotAskWithoutAnAdvertForThisStore)
{
    using Advert = GameConfigs::QuitAdConfig;
    // Each advert falls short in one way: the first has both flags set but is for another store,
    // the other two have one flag off. Any one of these is enough to quit at once without asking.
    for (const Advert& advert : {Advert{Markets::GooglePlay, true, true}, Advert{Markets::Myket, false, true},
                                 Advert{Markets::Myket, true, false}}) {
        standIn.configs.QuitAdSettings = {advert};
        StartAndWait();
        Open(WindowType::QuitConfirmation);
        EXPECT_TRUE(app.HasQuit());
    }
}

using Rating = StartupFixture;

TEST_F(Rating, CountsOnlyWhenConfirmedAndFiveStarsLeadToTheStore)
{
    app.settings["StoreRatingLink"] = "store://rate?id=";
    app.settings["PackageName"] = "org.example.hub";
    StartAndWait();
    Open(WindowType::Rate);
    EXPECT_FALSE(app.IsEnabled("okBtn"));

    app.Tap("star4");
    // A tap near the corner falls outside the window and closes it without confirming, so nothing
    // is stored yet.
    app.TapAt({20, 20});
    EXPECT_FALSE(app.Shows("Window_Rate"));
    EXPECT_FALSE(Preferences::Instance->HasKey("rated"));

    Open(WindowType::Rate);
    // The unconfirmed choice is remembered: the window opens again with four stars.
    EXPECT_TRUE(app.Property("star4", "checked").toBool());
    EXPECT_FALSE(app.Property("star5", "checked").toBool());
    app.Tap("star5");
    TapAndWait("okBtn");
    EXPECT_EQ(app.OpenedUrls(), QStringList{"store://rate?id=org.example.hub"});
    // A mark that the player has rated, not the number of stars: it is 1 here after five stars and
    // 1 after four in the next test.
    EXPECT_EQ(Preferences::Instance->GetInt("rated"), 1);
    EXPECT_FALSE(app.Shows("Window_Rate") || app.Shows("DialogBox"));
}

TEST_F(Rating, OfFewerStarsLeadsToTheSupportFormWhichChecksItsFieldsAndSends)
{
    StartAndWait();
    // Logged before the form is used, so that the message sent later can be shown to carry the
    // log.
    Log::Error("The dice fell off the table");
    Open(WindowType::Rate);
    app.Tap("star4");
    TapAndWait("okBtn");
    EXPECT_EQ(Preferences::Instance->GetInt("rated"), 1);
    EXPECT_EQ(app.OpenedUrls(), QStringList());
    TapAndWait("DialogBox/rightButton");
    EXPECT_EQ(app.TextOf("Window_Support/titleText"), Texts::Get("message_support"));

    // Address, message and the key of the expected toast. A domain without a dot and a message of
    // blanks are both turned down. The row that passes has to be last, because sending closes the
    // form.
    const std::array<QString, 3> rows[] = {
        {"sara@example", "Hello", "Invalid_Email"},
        {"sara@example.org", "  ", "Empty_Message"},
        {"example.org", "Hello", "Invalid_Email"},
        {"sara@example.org", "سلام", "Report_Sent"},
    };
    for (const auto& [email, message, key] : rows) {
        app.Type("emailInput", email);
        app.Type("messageInpt", message);
        TapAndWait("submitMessageBtn");
        EXPECT_EQ(Toast(), Texts::Get(key));
    }
    EXPECT_FALSE(app.Shows("Window_Support"));

    const auto sent = hub.Received<SendSupportMessageReq>();
    // Only the last row reached the hub; the others were stopped in the form. The size is asserted
    // because sent[0] is read next.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].Email, "sara@example.org");
    EXPECT_EQ(sent[0].Message, "سلام");
    EXPECT_TRUE(sent[0].Log.contains("The dice fell off the table"));

    Shell().OpenSupport(LocalText::Plain("Again"));
    // After a message has gone out, the address is kept for the next one and the text is emptied.
    EXPECT_EQ(app.Property("emailInput", "text"), "sara@example.org");
    EXPECT_EQ(app.Property("messageInpt", "text"), "");
}

TEST_F(Rating, ItsQuestionAndTheFormAfterItFollowALanguageSwitch)
{
    StartAndWait();
    LocalizationManager::ChangeLanguage(LocalizationManager::Persian);
    Open(WindowType::Rate);
    app.Tap("star3");
    TapAndWait("okBtn");

    LocalizationManager::ChangeLanguage(LocalizationManager::English);
    // The dialog was opened in Persian and is still showing, so its text has to change in place.
    // The same is then asked of the support form's title, in the other direction.
    EXPECT_EQ(app.TextOf("DialogBox/contentText"), "Thanks! Would you tell us what we could do better?");
    EXPECT_EQ(app.TextOf("DialogBox/rightButton"), "OK");
    TapAndWait("DialogBox/rightButton");
    EXPECT_EQ(app.TextOf("Window_Support/titleText"), "Message support");

    LocalizationManager::ChangeLanguage(LocalizationManager::Persian);
    EXPECT_EQ(app.TextOf("Window_Support/titleText"), "پیام به پشتیبانی");
}

using SupportForm = StartupFixture;

TEST_F(SupportForm, KnowsThePlayersAddressAndKeepsAMessageThatWasNotTaken)
{
    // The address is not typed anywhere in this test, so finding it in the request shows that the
    // form took it from the account.
    Player().Email = "omid@example.org";
    StartAndWait();
    Shell().OpenSupport(LocalText::Plain("Help"));
    engine.Advance(1s);
    app.Type("messageInpt", "My coins are gone");

    // Both a null reply and a reply with its default fields count as not taken, and the form stays
    // open with its text for another try.
    for (const auto& reply : {Union<Message>(), Union<Message>(SendSupportMessageRes{})}) {
        hub.Answer<SendSupportMessageReq>(reply);
        TapAndWait("submitMessageBtn");
        EXPECT_EQ(Toast(), Texts::Get("Error"));
        engine.Advance(5s);
    }
    // Index 1 is the second request, which shows that the button sent again after the first
    // failure.
    EXPECT_EQ(hub.Received<SendSupportMessageReq>().at(1).Email, "omid@example.org");

    app.Tap("closeSupportPageBtn");
    EXPECT_FALSE(app.Shows("Window_Support"));
    Shell().OpenSupport(LocalText::Plain("Help"));
    // Unlike after a successful send, closing the form keeps the unsent text.
    EXPECT_EQ(app.Property("messageInpt", "text"), "My coins are gone");
}

} // namespace
