#include "ProfileFixture.h"
#include "messages/hub/Configuration.h"
#include "messages/hub/Profile.h"
#include "shell/header/HeaderPanel.h"
#include "ui/text/LocalizationManager.h"

namespace {

using namespace nimbo;

struct MainPage : ProfileTest {};

// The stand-in's achievements, in its order: 12 one game, 1 one win, 2 three wins in a row, 3 twenty games, 4 fifty
// wins. Twenty games and no win unlock the first and the fourth.
TEST_F(MainPage, ShowsTheRecordWithUnlockedAchievementsFirstAndARowForEachActiveGame)
{
    // 12 + 8 games make the 20 of the count text, and no win among them makes the 0%. The games
    // are spread over two ids, so the total has to be a sum.
    Played({{2, 12}, {3, 8}}, {{2, 0}});
    // Played writes plays and wins but no streak, so the streak is set by hand to agree with a
    // record without wins.
    Record().BestStreak = 0;
    EnterMainScene();
    OpenProfile();

    EXPECT_EQ(hub.Received<GetProfileReq>().at(0).UserID, Player().ID);
    EXPECT_EQ(app.TextOf("nicknameText"), Player().Nickname);
    EXPECT_EQ(StripIds(), (std::vector<int>{12, 3, 1, 2, 4}));
    EXPECT_EQ(app.TextOf("gamesCountText"), "۲۰");
    EXPECT_EQ(app.TextOf("winRateText"), "۰٪");
    // The stand-in has four games, of which one is inactive.
    EXPECT_EQ(app.Property("profileScroll", "count"), 3);
    // The app's own copy of the player takes over the whole list, locked achievements included.
    EXPECT_EQ(NetworkManager::ActiveUser->Achievements.size(), 5);
}

// The strip keeps its rows from one reply to the next, so each must show what the new reply put in its place.
TEST_F(MainPage, ALaterReplyWithOtherAchievementsOrFewerShowsThemInItsOrder)
{
    Played({{2, 12}, {3, 8}}, {{2, 0}});
    EnterMainScene();
    OpenProfile();
    ASSERT_EQ(StripIds(), (std::vector<int>{12, 3, 1, 2, 4}));
    UI_Manager::Instance->CloseWindow(WindowType::RegisterLogin);

    // Changes the account between two openings; the page learns of it only by the request that the
    // next opening sends.
    Profiles().Unlock(Player(), 1);
    OpenProfile();
    EXPECT_EQ(StripIds(), (std::vector<int>{12, 1, 3, 2, 4}));
    for (int row : {1, 2})
        EXPECT_EQ(app.TextOf(QString("achItem[%1]/title").arg(row)), Panel().AchievementRows()[row]->Title()) << row;
    UI_Manager::Instance->CloseWindow(WindowType::RegisterLogin);

    const Records<UserAchievement> all = NetworkManager::ActiveUser->Achievements;
    hub.Answer<GetProfileReq>(GetProfileRes{.Achievements = {all.At(4), all.At(3)}});
    OpenProfile();
    EXPECT_EQ(StripIds(), (std::vector<int>{3, 4}));
    // Five rows shrink to two, so the three left over from the earlier reply must be gone.
    EXPECT_EQ(app.Count("achItem"), 2);
    EXPECT_EQ(app.TextOf("achItem[1]/title"), Panel().AchievementRows()[1]->Title());
}

TEST_F(MainPage, AnUnreadableFirstArgumentOpensTheMainPageAndANullProfileKeepsWhatWasShown)
{
    EnterMainScene();
    // The argument is text that does not read as a number, and the window then falls back to its
    // main page.
    UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin, {QString("profile")});
    engine.Advance(1s);
    EXPECT_TRUE(Panel().MainPageShown());
    const QString shown = app.TextOf("gamesCountText");
    UI_Manager::Instance->CloseWindow(WindowType::RegisterLogin);

    // The opening below gets a null reply in place of a profile, and the count from the opening
    // before must still stand.
    hub.AnswerNull<GetProfileReq>();
    OpenProfile();
    EXPECT_EQ(app.TextOf("gamesCountText"), shown);
}

TEST_F(MainPage, AProfileWithoutAPhotoKeepsTheOneKnownHereAndAShortOneBreaksNothing)
{
    // One game played, so the count of 0 expected further down differs from what the first reply
    // brought.
    Played({{2, 1}});
    EnterMainScene();
    NetworkManager::ActiveUser.Edit().ProfilePhotoUrl = standIn.web.Url("/assets/avatars/owl.svg");
    OpenProfile();
    EXPECT_EQ(Panel().property("photoUrl").toString(), standIn.web.Url("/assets/avatars/owl.svg"));
    EXPECT_EQ(NetworkManager::ActiveUser->ProfilePhotoUrl, standIn.web.Url("/assets/avatars/owl.svg"));
    UI_Manager::Instance->CloseWindow(WindowType::RegisterLogin);

    // A reply with nothing in it but the -1 that marks the own profile: its lists are missing, and
    // the page shows no games and a count of 0.
    hub.Answer<GetProfileReq>(GetProfileRes{.FriendshipState = -1});
    OpenProfile();
    EXPECT_EQ(app.TextOf("gamesCountText"), Texts::Digits("0"));
    EXPECT_EQ(app.Property("profileScroll", "count"), 0);
    EXPECT_EQ(Panel().property("photoUrl").toString(), standIn.web.Url("/assets/avatars/owl.svg"));
}

TEST_F(MainPage, ShowsTheVipTimeInDaysOrElseInHoursAndMinutes)
{
    // 90000 seconds are one day and an hour, and the text gives whole days only. Under a day it
    // turns to hours and minutes: 3600 gives 01:00, and 59 gives 00:00 because seconds are
    // dropped, not rounded up.
    const struct {
        int seconds;
        QString text;
    } cases[] = {
        {90000, Texts::Number(1) + ' ' + Texts::Get("Days_VIP")},
        {3600, Texts::Digits("01:00") + ' ' + Texts::Get("Hours_VIP")},
        {59, Texts::Digits("00:00") + ' ' + Texts::Get("Hours_VIP")},
    };
    EnterMainScene();
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(UI_RegisterLoginPanel::VipTimeText(seconds), text) << seconds;
}

TEST_F(MainPage, TheExperienceIsGroupedAsCoinsAre)
{
    // Both numbers are set on the account before the app starts and have four digits, so that the
    // thousands separator shows.
    Player().CurrentXpLevel.Edit().ClaimedXp = 1250;
    Player().CurrentXpLevel.Edit().MaxXp = 4000;
    EnterMainScene();
    OpenProfile();
    EXPECT_EQ(app.TextOf("xpFill"), "۱٬۲۵۰/۴٬۰۰۰");
    LocalizationManager::ChangeLanguage(LocalizationManager::English);
    // The window is not reopened: the language switch alone has to rewrite the text, with other
    // digits and another separator.
    EXPECT_EQ(app.TextOf("xpFill"), "1,250/4,000");
    // The language is set through a static call, so the test puts back the Persian it began with.
    LocalizationManager::ChangeLanguage(LocalizationManager::Persian);
}

// Below the top level a game's bar counts its level against the top one and the line under it the wins left; at the top
// the bar says so, and no line counts wins to a level that does not come.
TEST_F(MainPage, EachGameCountsItsLevelAndTheWinsLeftBelowTheTopLevel)
{
    const auto level = [](int level, int max, int winsLeft) {
        GameLevelInfo entry;
        entry.Level = level;
        entry.MaxLevel = max;
        entry.RemainedWinCountToNextLevel = winsLeft;
        return wire::Record<GameLevelInfo>(entry);
    };
    // Level 5 of 10 shows both numbers, and the Persian text puts the top level first. Level 12 of
    // 10 counts as the top as well, so the test for it is "at least" and not "equal".
    const struct {
        int language;
        wire::Record<GameLevelInfo> game;
        QString bar;
        QString winsLeft; // none when the line does not show
    } cases[] = {
        {LocalizationManager::English, level(5, 10, 4), "5 / 10", "4 more wins to the next level"},
        {LocalizationManager::Persian, level(5, 10, 4), "۱۰ / ۵", "۴ برد دیگه تا سطح بعد"},
        {LocalizationManager::English, level(10, 10, 0), "MAX", ""},
        {LocalizationManager::Persian, level(12, 10, 0), "MAX", ""},
    };
    EnterMainScene();
    for (const auto& [language, game, bar, winsLeft] : cases) {
        SCOPED_TRACE(bar.toStdString());
        GetProfileRes profile;
        profile.FriendshipState = -1;
        profile.UserGamesLevel = {game};
        // Each round needs its answer and its language in place before the window opens, and the
        // close at its end lets the next round ask anew.
        hub.Answer<GetProfileReq>(profile);
        LocalizationManager::ChangeLanguage(language);
        OpenProfile();
        EXPECT_EQ(app.TextOf("gameItem[0]/xpBarFill"), bar);
        // An empty winsLeft in the table stands for a hidden line, whose text is then not asked
        // for.
        EXPECT_EQ(app.Shows("gameItem[0]/remainingGamesObject"), !winsLeft.isEmpty());
        if (!winsLeft.isEmpty()) {
            EXPECT_EQ(app.TextOf("gameItem[0]/remainingGamesObject"), winsLeft);
        }
        UI_Manager::Instance->CloseWindow(WindowType::RegisterLogin);
    }
}

TEST_F(MainPage, APlayerWithoutVipSeesTheOfferAndAVipTheTimeLeft)
{
    // One day left of four in all: 86400 / 345600 fills the bar to 0.25.
    Player().Resource.Edit().VIPAccountDuration = 86400;
    Player().Resource.Edit().VIPAccountTotalDuration = 4 * 86400;
    EnterMainScene();
    OpenProfile();
    EXPECT_TRUE(app.Shows("vipTimerBar"));
    EXPECT_FALSE(app.Shows("vipIsNotActiveButton"));
    EXPECT_DOUBLE_EQ(Panel().property("vipFill").toDouble(), 0.25);
    UI_Manager::Instance->CloseWindow(WindowType::RegisterLogin);

    // The time is ended on the app's copy alone, which shows that the page goes by ActiveUser for
    // it.
    NetworkManager::ActiveUser.Edit().Resource.Edit().VIPAccountDuration = 0;
    OpenProfile();
    EXPECT_TRUE(app.Shows("vipInactiveText"));
    EXPECT_FALSE(app.Shows("vipTimerBar"));
}

TEST_F(MainPage, TheSignUpMethodsFollowTheConfigurationAndAMissingListKeepsTheDefaults)
{
    using Status = GameConfigs::RegistraionTypeStatus;
    // The user name method is listed twice, and the later entry, false, wins. Both results are the
    // opposite of the defaults in the next test, so they can only come from this list.
    standIn.configs.RegistrationInfo.RegistraionTypeStatuses
        = {Status{RegistrationType::Google, true}, Status{RegistrationType::UsernamePassword, true},
           Status{RegistrationType::UsernamePassword, false}, Status{RegistrationType::Phone, false}};
    EnterMainScene();
    OpenProfile();
    EXPECT_TRUE(Panel().registerWithGoogleStatus);
    EXPECT_FALSE(Panel().registerWithUserStatus);
}

TEST_F(MainPage, WithoutTheListOfSignUpMethodsUserNamesAreOfferedAndGoogleIsNot)
{
    // Assigning {} makes the list null, which is the case the app logs; a list that is there but
    // holds nothing is written Records::Empty().
    standIn.configs.RegistrationInfo.RegistraionTypeStatuses = {};
    EnterMainScene();
    OpenProfile();
    EXPECT_TRUE(Panel().registerWithUserStatus);
    EXPECT_FALSE(Panel().registerWithGoogleStatus);
    EXPECT_TRUE(engine.Logged("XXXXXXXX RegistrationInfo.RegistraionTypeStatuses NULL"));
}

TEST_F(MainPage, ALanguageSwitchRewritesTheStripAndTheGames)
{
    // A single game unlocks achievement 12, which puts it in row 0.
    Played({{2, 1}});
    EnterMainScene();
    OpenProfile();
    const QString title = app.TextOf("achItem[0]/title");
    LocalizationManager::ChangeLanguage(LocalizationManager::English);
    engine.Advance(1s);
    EXPECT_NE(app.TextOf("achItem[0]/title"), title);
    EXPECT_EQ(app.TextOf("achItem[0]/title"), "First game");
    LocalizationManager::ChangeLanguage(LocalizationManager::Persian);
}

// The strip makes only the achievements in sight, with none waiting beyond them, and the rest come as they scroll in,
// as do the games below the fold.
TEST_F(MainPage, TheStripAndTheGamesMakeOnlyWhatShows)
{
    constexpr int Many = 30;
    EnterMainScene();
    GetProfileRes profile;
    profile.FriendshipState = -1;
    // Both lists start out empty rather than null, and the loops below fill them.
    profile.Achievements = Records<UserAchievement>::Empty();
    profile.UserGamesLevel = Records<GameLevelInfo>::Empty();
    for (int id = 1; id <= Many; ++id) {
        UserAchievement achievement;
        achievement.ID = id;
        achievement.LocalisedTitle
            = LocaliseString{.Fa = QString("دستاورد %1").arg(id), .En = QString("Prize %1").arg(id)};
        profile.Achievements.Edit().push_back(achievement);
    }
    // One for each game of the configuration, of which the page lists those that are active.
    for (std::size_t game = 0; game < NetworkManager::Configs->Configs->Games.size(); ++game) {
        // No game id is set: an entry belongs to a game by its place in the list.
        GameLevelInfo level;
        level.Level = 1;
        level.MaxLevel = 10;
        profile.UserGamesLevel.Edit().push_back(level);
    }
    hub.Answer<GetProfileReq>(profile);
    OpenProfile();

    // What a list has made, culled or not, and how much of it lies in its sight.
    const auto made = [](const QQuickItem& view, const QString& row) {
        int all = 0;
        int inSight = 0;
        // Goes through the children of the view's content item by object name, so rows that are
        // made but not drawn are counted too. Each row's rectangle is mapped into the view's
        // coordinates, and the comparison adds 1 when the two overlap.
        for (const QQuickItem* item : view.property("contentItem").value<QQuickItem*>()->childItems()) {
            if (item->objectName() == row) {
                ++all;
                inSight += item->mapRectToItem(&view, item->boundingRect()).intersects(view.boundingRect());
            }
        }
        return std::pair(all, inSight);
    };
    QQuickItem& strip = *app.Find("achsParent");
    const auto [cells, cellsInSight] = made(strip, "achItem");
    // More than one cell must exist, or the equality below would also hold for an empty strip.
    EXPECT_GT(cells, 1);
    EXPECT_EQ(cells, cellsInSight);
    // The reply grows the header, and the game that stood in sight under the shorter one is still made.
    QQuickItem& page = *app.Find("profileScroll");
    const auto [games, gamesInSight] = made(page, "gameItem");
    EXPECT_LE(games, gamesInSight + 1);

    // The lists' positionViewAtEnd is a QML method, so it is called by name through the meta
    // object.
    QMetaObject::invokeMethod(&strip, "positionViewAtEnd");
    QMetaObject::invokeMethod(&page, "positionViewAtEnd");
    engine.Advance(100ms);
    EXPECT_TRUE(app.ShowsText(QString("دستاورد %1").arg(Many)));
    EXPECT_GT(app.Count("gameItem"), 0);
}

TEST_F(MainPage, LinksPressTheProfilesButtonsOnceTheWindowIsOpen)
{
    EnterMainScene();
    UI_Manager::Instance->OpenPlace(NewsOrMessageItemOnClickPlace::ProfileEdit);
    engine.Advance(1s);
    EXPECT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::ProfileEdit));
    EXPECT_FALSE(Panel().isAvatarPage);
    EXPECT_TRUE(app.Shows("newNicknameInput"));

    // The second link arrives with the window and its edit page still open, so the page must give
    // way to the one for the phone.
    UI_Manager::Instance->OpenPlace(NewsOrMessageItemOnClickPlace::Register);
    engine.Advance(1s);
    EXPECT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::ProfileRegPhone));
    EXPECT_FALSE(UI_Manager::Instance->IsWindowOpen(WindowType::ProfileEdit));
}

} // namespace
