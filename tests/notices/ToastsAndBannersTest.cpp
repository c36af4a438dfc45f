/*
 * Checks how short toasts and lasting banners come, go and cover each other in the main scene. The
 * helpers raise a notice or tap a control and then advance the test clock, so that assertions see
 * the scene after the movement. Both managers are reached through their global instances, so a
 * test has to enter the main scene before it raises anything.
 */
#include "appdriver/AppTest.h"
#include "appdriver/ProbeWindow.h"
#include "shell/banners/BannerNotificationItem.h"
#include "shell/banners/BannerNotificationManager.h"
#include "shell/toasts/SnackbarManager.h"
#include "ui/text/LocalizationManager.h"

using enum BannerNotifPlace;
using testing::ElementsAre;

namespace {

// Each helper advances by this much, so it counts towards any lifetime a test measures.
constexpr Seconds Slide = 0.5s;

struct ToastsAndBanners : AppTest {
    void Toast(const QString& text)
    {
        SnackbarManager::instance->NewSnackbar(text);
        engine.Advance(Slide);
    }
    void Notify(Banner banner, QObject* owner = UI_Manager::Instance)
    {
        BannerNotificationManager::instance->NewNotification(owner, std::move(banner));
        engine.Advance(Slide);
    }
    void TapAndWait(const QString& control)
    {
        app.Tap(control);
        engine.Advance(Slide);
    }
    // Counts both kinds together, so 0 means that neither a toast nor a banner is left.
    int Notices() { return app.Count("SnackbarItem") + app.Count("BannerNotificationItem"); }
};

TEST_F(ToastsAndBanners, ANewToastSendsTheLastAwayAndStaysItsOwnFourSeconds)
{
    EnterMainScene();
    Toast("first");
    engine.Advance(2s);

    Toast("<b>second</b>");
    EXPECT_EQ(Notices(), 1);

    // Toast has already advanced 0.5 s, so this reaches 3.9 s of the second toast's life and it
    // must still be up. The next half second passes the four. The tags must come back as plain
    // text.
    engine.Advance(3.4s);
    EXPECT_EQ(app.TextOf("SnackbarItem"), "<b>second</b>");
    engine.Advance(Slide);
    EXPECT_EQ(Notices(), 0);
}

TEST_F(ToastsAndBanners, AnEnglishAccountGetsNeither)
{
    standIn.accounts.newcomer.LangCode = nimbo::NimboLanguages::EN;
    EnterMainScene();

    Toast("toast");
    Notify({.title = LocalText::Plain("banner")});

    EXPECT_EQ(Notices(), 0);
}

TEST_F(ToastsAndBanners, ThoseThatComeDuringAGameAreDroppedForGood)
{
    EnterMainScene();
    ProbeWindow& game = ProbeWindow::For(WindowType::InGame);
    game.ShowWindow({});

    Toast("toast");
    Notify({.title = LocalText::Plain("banner")});
    EXPECT_EQ(Notices(), 0);
    EXPECT_TRUE(engine.Logged("[BannerNotif] game window is opened. banner"));

    // With the game closed and a second gone by, a notice that had merely been queued would appear
    // now.
    game.Close();
    engine.Advance(1s);
    EXPECT_EQ(Notices(), 0);
}

TEST_F(ToastsAndBanners, ABannerWaitsForATapWhichActsOnce)
{
    EnterMainScene();
    int taps = 0;
    const auto count = [&] { ++taps; };

    // A button text of a single space counts as no button, so just the title and content are
    // listed.
    Notify({.title = LocalText::Plain("Sara"),
            .content = LocalText::Plain("Hi"),
            .buttonText = LocalText::Plain(" "),
            .onBannerClicked = count});
    engine.Advance(30s);
    EXPECT_THAT(app.Texts("BannerNotificationItem"), ElementsAre("Sara", "Hi"));
    EXPECT_FALSE(app.Shows("BannerNotificationItem/okButton"));
    // No time passes after this tap, so the second one falls while the banner may still be leaving
    // and must not count again.
    app.Tap("notificationButton");
    TapAndWait("notificationButton");
    EXPECT_EQ(taps, 1);

    Notify({.buttonText = LocalText::Plain("Play"), .onBannerClicked = count});
    TapAndWait("BannerNotificationItem/okButton");
    EXPECT_EQ(taps, 2);

    Notify({.onBannerClicked = count});
    TapAndWait("dismissButton");

    // The owner dies while its banner is up: the tap still removes the banner, but the callback
    // must not run, so taps stays at 2.
    auto owner = std::make_unique<QObject>();
    Notify({.onBannerClicked = count}, owner.get());
    owner.reset();
    TapAndWait("notificationButton");

    EXPECT_EQ(taps, 2);
    EXPECT_EQ(Notices(), 0);
}

TEST_F(ToastsAndBanners, ABannerFollowsALanguageSwitchButKeepsWhatReadsTheSameInBoth)
{
    EnterMainScene();
    LocalizationManager::ChangeLanguage(LocalizationManager::Persian);
    // The arguments 3 and 5 are localised along with the sentence, so their digits change with the
    // language too.
    Notify({.title = LocalText::Key("Rate_Stars", {3, 5}),
            .content = LocalText::Plain("Sara"),
            .buttonText = LocalText::Key("OK")});
    EXPECT_THAT(app.Texts("BannerNotificationItem"), ElementsAre("۳ ستاره از ۵", "Sara", "باشه"));

    LocalizationManager::ChangeLanguage(LocalizationManager::English);
    EXPECT_THAT(app.Texts("BannerNotificationItem"), ElementsAre("3 of 5 stars", "Sara", "OK"));
}

TEST_F(ToastsAndBanners, DismissingByTagUncoversTheOthersNewestFirst)
{
    EnterMainScene();
    Notify({.place = GroupChat, .code = 5, .title = LocalText::Plain("group")});
    Notify({.place = FriendChat, .code = 5, .title = LocalText::Plain("five")});
    Notify({.place = FriendChat, .code = 6, .title = LocalText::Plain("six")});
    Notify({.place = FriendChat, .code = 5, .title = LocalText::Plain("five again")});

    // Place and code must both match: "five" and "five again" go, while "group" stays although its
    // code is 5 as well. That leaves two of the four.
    BannerNotificationManager::instance->DismissBannerNotif(FriendChat, 5);
    engine.Advance(Slide);
    EXPECT_EQ(Notices(), 2);
    EXPECT_TRUE(app.ShowsText("six"));
    EXPECT_FALSE(app.ShowsText("group"));

    TapAndWait("dismissButton");
    EXPECT_TRUE(app.ShowsText("group"));
}

TEST_F(ToastsAndBanners, ClosingAllEmptiesTheStrip)
{
    EnterMainScene();
    Notify({.place = FriendRequest});
    // Raised directly and not through Notify, so no time passes before the count.
    BannerNotificationManager::instance->NewNotice<BannerNotificationItem>(nullptr, Banner{.place = GroupRequest});
    ASSERT_EQ(Notices(), 2);

    BannerNotificationManager::instance->CloseAllNotifs();
    engine.Advance(Slide);

    EXPECT_EQ(Notices(), 0);
}

} // namespace
