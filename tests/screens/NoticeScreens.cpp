/*
 * Draws what appears over the main scene: banners with a toast and red dots, a push message, and
 * the seasonal themes. Each test enters the main scene first, then calls the managers or raises
 * the event directly.
 */
#include "Screens.h"
#include "appdriver/AppTest.h"
#include "shell/UI_Manager.h"
#include "shell/banners/BannerNotificationManager.h"
#include "shell/reddots/RedDotManager.h"
#include "shell/toasts/SnackbarManager.h"
#include "transport/session/NetworkManager.h"

namespace {

using NoticeScreens = AppTest;

TEST_F(NoticeScreens, BannersToastAndFooter)
{
    EnterMainScene();
    RedDotManager::instance->ShowOrHideRedDot(true, RedDotType::GamesTab);
    RedDotManager::instance->ShowOrHideRedDot(true, RedDotType::FriendsAndGroups_Navigationbar);
    // Four equal banners at once show how they are handled when several arrive together.
    for (int count = 0; count < 4; ++count) {
        BannerNotificationManager::instance->NewNotification(
            &engine,
            {.title = LocalText::Plain("درخواست دوستی"),
             .content = LocalText::Plain(
                 "سارا می‌خواد باهات دوست بشه و یه دست تخته‌نرد بازی "
                 "کنه"),
             .iconName = SpriteName::AddFriend,
             .iconColor = ColorName::C61,
             .buttonText = LocalText::Plain("ببین")});
    }
    SnackbarManager::instance->NewSnackbar(
        "سکه‌هات کافی نیست! از فروشگاه سکه بگیر و دوباره امتحان کن.");
    // Half a second lets them come in, and draws them before they leave.
    engine.Advance(0.5s);
    DrawScreens(app, "notices");
}

TEST_F(NoticeScreens, PushMessage)
{
    const QString title = "جدول هفتگی شروع شد";
    const QString body
        = "همین حالا بیا و جایزه‌ی اول رو ببر، فقط تا جمعه وقت داری";
    platform::PushMessage message{.notification = {{title, body}}};
    message.data["link"] = "https://example.org/weekly";
    EnterMainScene();
    // Raised while the app is open on the main scene, with the link carried in the message's data.
    app.Push().MessageReceived.Raise(message);
    engine.Advance(0.5s);
    DrawScreens(app, "push-notice");
}

TEST_F(NoticeScreens, Seasons)
{
    EnterMainScene();
    // The theme counts up with the names, so nowruz is 1, yalda 2, winter 3 and autumn 4; changing
    // their order would draw a theme under another's name.
    for (int theme = 1; const QString season : {"nowruz", "yalda", "winter", "autumn"}) {
        NetworkManager::Configs.Edit().Configs.Edit().Theme = theme++;
        // Called after the theme is set in the configs, on each pass, to put the new one on the
        // stage.
        UI_Manager::Instance->ShowHideSpecialTheme(true);
        DrawScreens(app, "season-" + season);
    }
}

} // namespace
