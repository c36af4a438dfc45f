#include "appdriver/AppTest.h"
#include "messages/hub/Friends.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Profile.h"
#include "people/friends/FriendsManager.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "people/profile/achievements/AchItemInProfile.h"
#include "people/profile/others/GameItemInProfile.h"
#include "people/profile/others/OthersProfilePanel.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "transport/session/NetworkManager.h"
#include "ui/stage/Stage.h"
#include "ui/text/Texts.h"

namespace {

// A state for two players with nothing between them. It is not the same as an unknown state: -1
// brings the request button, while 7 in the cases below brings no control.
constexpr int NoFriendship = -1;

// Keeps every call in order, so a test can check how often the game's web view was switched as
// well as the last value.
struct FakeGameScreen : QObject, shell::GameScreen {
    void ShowOrHideWebview(bool show) override { webViewShown << show; }
    QList<bool> webViewShown;
};

struct OthersProfile : AppTest {
    OthersProfile() { EnterMainScene(); }

    // The account is made at the first call and returned by the later ones, so the scripted reply,
    // the window's argument and the expectations speak of the same id. The pointer is kept for the
    // whole test and relies on the account staying in place while further ones are created.
    standin::Account& Other()
    {
        if (!other) {
            other = &standIn.accounts.Create();
            other->Nickname = "Sara";
            other->FirebaseToken = "token-of-sara";
        }
        return *other;
    }

    // What the hub says of the other player, with a friendship as the viewer sees it.
    nimbo::GetProfileRes Profile(int friendshipState)
    {
        // Achievements and game levels are left at their defaults for the tests that need them to
        // fill in. In the level info 500 is the whole and 200 the part reached, which agrees with
        // a progress of 40 percent.
        return {.UserInfo = standin::CardOf(Other()),
                .FriendshipState = friendshipState,
                .CurrentLevel = nimbo::XpLevelInfo{{.Level = 7, .Progress = 40}, 500, 200},
                .TotalGamePlayCount = 120,
                .WinRate = 55};
    }

    void Open(const nimbo::GetProfileRes& profile, bool inGame = false)
    {
        // The answer has to be set before the window opens, because opening is what sends the
        // request. The second that follows lets the reply arrive and the window finish its
        // changes.
        hub.Answer<nimbo::GetProfileReq>(profile);
        // The second argument is passed only for a window opened over a running game; without it,
        // going back leaves the game's web view alone.
        const WindowArgs args = inGame ? WindowArgs{Other().ID, true} : WindowArgs{Other().ID};
        UI_Manager::Instance->OpenWindow(WindowType::OthersProfile, args);
        engine.Advance(1s);
    }

    OthersProfilePanel& Window() const
    {
        // Call it only once the window has been opened in the test, since the pointer is used as
        // it comes.
        return *static_cast<OthersProfilePanel*>(UI_Manager::Instance->GetWindow(WindowType::OthersProfile));
    }

    static bool IsOpen(WindowType type) { return UI_Manager::Instance->IsWindowOpen(type); }

    QStringList ShownControls()
    {
        // The names come out in the order of this list, whatever their places on screen, so
        // expectations must keep to it: removeFriendBtn before blockFriendBtn.
        QStringList shown;
        for (const char* control :
             {"friendReqBtn", "friendReqPending", "friendReqPendingForMe", "removeFriendBtn", "blockFriendBtn"})
            if (app.Shows(control))
                shown << control;
        return shown;
    }

    // Makes the other player a friend whom the friends model knows from its first list.
    void BefriendOther()
    {
        // The other player asks and the viewer accepts. The scene is entered again only after both
        // steps, because the friends list that the client then fetches has to hold the new friend
        // already.
        standIn.friendships.Ask(Other().ID, Player().ID);
        standIn.friendships.Accept(Player().ID, Other().ID);
        EnterMainScene();
    }

    bool ModelHasFriend(int id) const
    {
        // False can mean two things: the player is not among the friends, or no list has come yet.
        // A test for which the difference matters checks the list itself first.
        const auto& friends = FriendsManager::instance->AcceptedFriends();
        return friends && std::ranges::any_of(*friends, [id](const auto& entry) { return entry->UserInfo->ID == id; });
    }

private:
    // Null until Other() is first called; use Other() instead of this field.
    standin::Account* other = nullptr;
};

TEST_F(OthersProfile, TheOwnIdOpensTheOwnProfileWithoutARequest)
{
    UI_Manager::Instance->OpenWindow(WindowType::OthersProfile, {NetworkManager::ActiveUser->ID});
    engine.Advance(1s);
    EXPECT_FALSE(IsOpen(WindowType::OthersProfile));
    EXPECT_TRUE(IsOpen(WindowType::RegisterLogin));
    // The count is checked as well as the ids, because the loop below would pass on an empty list.
    const auto asked = hub.Received<nimbo::GetProfileReq>();
    EXPECT_EQ(asked.size(), 1) << "only the own profile window asks, once";
    for (const auto& request : asked)
        EXPECT_EQ(request.UserID, NetworkManager::ActiveUser->ID);
}

TEST_F(OthersProfile, AFirstArgumentThatIsNoNumberOpensNothing)
{
    // One argument of the wrong type and no argument at all. Both have to be turned away before a
    // request is sent, which the empty list of requests shows.
    UI_Manager::Instance->OpenWindow(WindowType::OthersProfile, {QString("sara")});
    UI_Manager::Instance->OpenWindow(WindowType::OthersProfile, {});
    engine.Advance(1s);
    EXPECT_FALSE(IsOpen(WindowType::OthersProfile));
    EXPECT_TRUE(hub.Received<nimbo::GetProfileReq>().empty());
}

// Each showing starts with no control and shows only what the friendship allows, one showing after another.
TEST_F(OthersProfile, ShowsTheControlsOfTheFriendshipAsTheViewerSeesIt)
{
    // No case shares a control with the one before it, so a control left over from the last
    // showing appears as an extra name. The unknown state 7 comes after Blocked, and there the
    // switch has to disappear with nothing in its place.
    const struct {
        int state;
        QStringList shown;
        bool blocked;
    } cases[] = {
        {int(nimbo::FriendshipState::WaitingForMe), {"friendReqPendingForMe"}, false},
        {NoFriendship, {"friendReqBtn"}, false},
        {int(nimbo::FriendshipState::Accepted), {"removeFriendBtn", "blockFriendBtn"}, false},
        {int(nimbo::FriendshipState::WaitingForAnother), {"friendReqPending"}, false},
        {int(nimbo::FriendshipState::Blocked), {"blockFriendBtn"}, true},
        {7, {}, false},
    };
    for (const auto& [state, shown, blocked] : cases) {
        Open(Profile(state));
        EXPECT_EQ(ShownControls(), shown) << state;
        // The block switch has a meaning only in the states that show it, Accepted and Blocked
        // here.
        if (shown.contains("blockFriendBtn")) {
            EXPECT_EQ(Window().IsBlocked(), blocked) << state;
            // The label names what the next tap would do, so a blocked player's switch offers to
            // unblock.
            EXPECT_EQ(app.TextOf("blockFriendBtn"), blocked ? "رفع بلاک" : "بلاک");
        }
    }
    // The window is not closed between the cases, so this also shows that opening it while it is
    // open asks the hub again: six cases, six requests.
    EXPECT_EQ(hub.Received<nimbo::GetProfileReq>().size(), std::size(cases));
    EXPECT_EQ(hub.Received<nimbo::GetProfileReq>().back().UserID, Other().ID);
}

TEST_F(OthersProfile, ShowsTheFiguresWithUnlockedAchievementsFirst)
{
    nimbo::GetProfileRes profile = Profile(NoFriendship);
    profile.UserInfo.Edit().IsVip = true;
    const auto achievement = [](const QString& title, bool unlocked) {
        nimbo::UserAchievement entry;
        // The id is the character code of the title's first letter, so "B" gets the same id as the
        // 'B' set as the headline below.
        entry.ID = title.front().unicode();
        entry.LocalisedTitle = nimbo::LocaliseString{.Fa = title, .En = title};
        entry.IsUnlocked = unlocked;
        return Record<nimbo::UserAchievement>(entry);
    };
    profile.Achievements
        = {achievement("A", false), achievement("B", true), achievement("C", false), achievement("D", true)};
    // The viewer's headline is one that the other player has too. Without this match the missing
    // tick checked below would prove nothing.
    NetworkManager::ActiveUser.Edit().HeadlineAchievementID = 'B';
    Open(profile);

    EXPECT_EQ(app.TextOf("username"), "Sara");
    EXPECT_TRUE(app.Shows("vipBadge"));
    EXPECT_TRUE(app.ShowsText(Texts::Number(120)));
    EXPECT_TRUE(app.ShowsText("۵۵٪"));
    // The bar's text puts the part before the whole, the reverse of the order in which Profile()
    // passes them.
    EXPECT_EQ(app.TextOf("xpFill"), Texts::Number(200) + "/" + Texts::Number(500));
    // The strip makes only the achievements in sight.
    EXPECT_EQ(app.TextOf("achItem[0]"), "B");
    // The order is read from the window's cells and not from the screen, so it covers those out of
    // sight as well. A, B, C, D with B and D unlocked becomes B, D, A, C: the unlocked move to the
    // front and each group keeps its own order.
    QStringList order;
    for (const AchItemInProfile* cell : Window().AchievementRows()) {
        EXPECT_FALSE(cell->Tappable());
        order << cell->Title();
    }
    EXPECT_EQ(order, QStringList({"B", "D", "A", "C"}));

    // The cells are the own profile's, in their other form: the viewer's headline has no tick here, and a tap opens
    // nothing.
    EXPECT_FALSE(app.Shows("achItem[0]/CheckMark"));
    app.Tap("achItem[0]");
    engine.Advance(1s);
    EXPECT_FALSE(IsOpen(WindowType::ProfileAchievementDetail));

    // Fewer achievements the next time take the cells that there are, and the others go.
    profile.Achievements = {achievement("E", false)};
    Open(profile);
    ASSERT_EQ(Window().AchievementRows().size(), 1);
    EXPECT_EQ(app.TextOf("achItem[0]"), "E");
    EXPECT_FALSE(app.Shows("achItem[1]"));
}

// A rate that the hub sends outside 0 to 100 is shown at the nearer end.
TEST_F(OthersProfile, AWinRateOutsideItsRangeIsClamped)
{
    for (const auto& [sent, shown] : {std::pair{150, "۱۰۰٪"}, std::pair{-5, "۰٪"}}) {
        nimbo::GetProfileRes profile = Profile(NoFriendship);
        profile.WinRate = sent;
        Open(profile);
        EXPECT_TRUE(app.ShowsText(shown)) << sent;
        app.PressBack();
        engine.Advance(1s);
    }
}

// The configuration lists an inactive game third; the last game still takes the fourth entry.
TEST_F(OthersProfile, ShowsALineForEachActiveGameWithItsOwnEntry)
{
    nimbo::GetProfileRes profile = Profile(NoFriendship);
    const auto level = [](int level, int max, int plays) {
        nimbo::GameLevelInfo entry;
        entry.Level = level;
        entry.MaxLevel = max;
        // Beyond the 100 of a full bar on purpose: the fill checked below has to stop at 1.0.
        entry.Progress = 150;
        entry.PlayCount = plays;
        return Record<nimbo::GameLevelInfo>(entry);
    };
    // Entries belong to games by position. The third, with 33 plays, goes with the inactive game
    // and is skipped, so three lines remain and the last of them shows the fourth entry, level 3
    // with 44 plays.
    profile.UserGamesLevel = {level(5, 10, 11), level(10, 10, 22), level(1, 10, 33), level(3, 8, 44)};
    Open(profile);

    // The list makes only the lines in sight.
    const ProfileGames& games = Window().Games();
    ASSERT_EQ(games.Count(), 3);
    const auto line = [&](int index) { return games.At(index); };
    // This text puts the highest level before the current one: level 5 of 10 reads "10 / 5". A
    // level equal to its maximum, as in the second line, reads "MAX" instead.
    EXPECT_EQ(app.TextOf("gameItem[0]/xpBarFill"), Texts::Number(10) + " / " + Texts::Number(5));
    EXPECT_EQ(line(1).XpBarText(), "MAX");
    EXPECT_EQ(line(2).GamesCountTxt(), "تعداد بازي : " + Texts::Number(44));
    EXPECT_EQ(line(2).LevelText(), Texts::Number(3));
    EXPECT_EQ(line(2).XpBarFill(), 1.0);
    EXPECT_FALSE(app.Shows("gameItem[0]/remainingGamesObject"));
}

// The window keeps its lines from one profile to the next, and each profile's bars fill from empty all the same.
TEST_F(OthersProfile, EachShownProfilesBarsFillFromEmpty)
{
    nimbo::GetProfileRes profile = Profile(NoFriendship);
    const auto barValue = [this] { return app.Find("gameItem[0]/xpBarFill")->property("value").toDouble(); };
    // The second value is lower than the first, and the same line is used for both, so a bar that
    // started from the earlier 0.8 would be noticed.
    for (const int progress : {80, 30}) {
        nimbo::GameLevelInfo level;
        level.Level = 5;
        level.MaxLevel = 10;
        level.Progress = progress;
        profile.UserGamesLevel = {Record<nimbo::GameLevelInfo>(level)};
        hub.Answer<nimbo::GetProfileReq>(profile);
        UI_Manager::Instance->OpenWindow(WindowType::OthersProfile, {Other().ID});
        // Open() is not used here, as its full second would run past the start of the fill. After
        // Settle() the line exists and its bar still has to read 0.
        engine.Settle();
        EXPECT_EQ(barValue(), 0) << progress;
        engine.Advance(1s);
        // Progress is a percentage and the bar's value a fraction: 80 becomes 0.8.
        EXPECT_DOUBLE_EQ(barValue(), progress / 100.0) << progress;
        app.PressBack();
        engine.Advance(1s);
    }
}

TEST_F(OthersProfile, AGuestAskingForAFriendIsSentToRegister)
{
    // The player is left unverified here, unlike in the tests that send a request. The tap has to
    // be stopped on the client, so the hub must receive nothing.
    Open(Profile(NoFriendship));
    app.Tap("friendReqBtn");
    engine.Advance(1s);
    EXPECT_TRUE(app.ShowsText(Texts::Get("Must_register")));
    EXPECT_TRUE(IsOpen(WindowType::RegisterLogin));
    EXPECT_TRUE(IsOpen(WindowType::ProfileRegPhone));
    EXPECT_TRUE(hub.Received<nimbo::AddFriendReq>().empty());
}

TEST_F(OthersProfile, AFriendRequestWaitsForTheOtherPlayerAndTellsTheirDevice)
{
    // The fixture's constructor has already entered the scene, so after this change to the account
    // the scene is entered again for the client to learn of it.
    Player().IsVerified = true;
    EnterMainScene();
    Open(Profile(NoFriendship));

    app.Tap("friendReqBtn");
    engine.Advance(1s);
    ASSERT_EQ(hub.Received<nimbo::AddFriendReq>().size(), 1);
    EXPECT_EQ(hub.Received<nimbo::AddFriendReq>()[0].FriendID, Other().ID);
    EXPECT_TRUE(app.ShowsText(Texts::Get("Sent")));
    EXPECT_EQ(ShownControls(), QStringList{"friendReqPending"});
    // The client itself posts the push message, addressed to the token that Other() gave the
    // account.
    const auto posts = standIn.web.Received("/fcm/send");
    ASSERT_EQ(posts.size(), 1);
    EXPECT_TRUE(posts[0].body.contains(R"("to":"token-of-sara")"));
    EXPECT_TRUE(posts[0].body.contains(R"("place":"0")"));
}

TEST_F(OthersProfile, ARefusedFriendRequestShowsError)
{
    Player().IsVerified = true;
    EnterMainScene();
    Open(Profile(NoFriendship));
    // Neither an empty record nor a reply with nothing but Result set counts as success, so Result
    // alone is not enough for the window to show a pending request.
    for (const Record<nimbo::AddFriendRes>& reply :
         {Record<nimbo::AddFriendRes>(), Record<nimbo::AddFriendRes>(nimbo::AddFriendRes{.Result = true})}) {
        hub.Answer<nimbo::AddFriendReq>(reply);
        app.Tap("friendReqBtn");
        engine.Advance(1s);
        EXPECT_TRUE(app.ShowsText(Texts::Get("Error")));
        EXPECT_EQ(ShownControls(), QStringList{"friendReqBtn"});
        // Gives the error message time to go, so that the second reply cannot pass on the message
        // of the first.
        engine.Advance(5s);
    }
}

// The switch turns before the hub answers, and turns back when it refuses.
TEST_F(OthersProfile, BlockingAFriendTakesThemOffTheListAndARefusedUnblockTurnsTheSwitchBack)
{
    BefriendOther();
    ASSERT_TRUE(ModelHasFriend(Other().ID));
    Open(Profile(int(nimbo::FriendshipState::Accepted)));
    EXPECT_EQ(app.TextOf("blockFriendBtn"), "بلاک");

    // With the answer held back, the state between the tap and the reply can be read: the switch
    // has turned although the hub has said nothing yet.
    hub.Hold<nimbo::BlockFriendReq>();
    app.Tap("blockFriendBtn");
    EXPECT_TRUE(Window().IsBlocked());
    EXPECT_TRUE(app.Property("blockFriendBtn", "checked").toBool());
    hub.Release<nimbo::BlockFriendReq>();
    engine.Advance(1s);
    ASSERT_EQ(hub.Received<nimbo::BlockFriendReq>().size(), 1);
    EXPECT_EQ(hub.Received<nimbo::BlockFriendReq>()[0].FriendID, Other().ID);
    EXPECT_FALSE(ModelHasFriend(Other().ID));
    EXPECT_TRUE(Window().IsBlocked());

    // The null reply stands for a refusal. The tap turns the switch off at once, so finding it on
    // again afterwards means that it was turned back.
    hub.AnswerNull<nimbo::UnBlockFriendReq>();
    app.Tap("blockFriendBtn");
    engine.Advance(1s);
    EXPECT_EQ(hub.Received<nimbo::UnBlockFriendReq>().size(), 1);
    EXPECT_TRUE(app.ShowsText(Texts::Get("Error")));
    EXPECT_TRUE(Window().IsBlocked());
    EXPECT_EQ(app.TextOf("blockFriendBtn"), "رفع بلاک");

    // One lost with its connection turns the switch back too.
    hub.Restore<nimbo::UnBlockFriendReq>();
    // The request is still unanswered when the connection drops, so no reply can turn the switch
    // back; losing the connection has to do it.
    hub.Hold<nimbo::UnBlockFriendReq>();
    app.Tap("blockFriendBtn");
    EXPECT_FALSE(Window().IsBlocked());
    hub.DropConnections();
    Reconnect();
    EXPECT_TRUE(Window().IsBlocked());
}

TEST_F(OthersProfile, RemovingAFriendGoesHome)
{
    BefriendOther();
    Open(Profile(int(nimbo::FriendshipState::Accepted)));
    app.Tap("removeFriendBtn");
    engine.Advance(1s);
    EXPECT_EQ(hub.Received<nimbo::RemoveFriendReq>().size(), 1);
    // Removing closes the window, whereas blocking leaves it open with its switch turned.
    EXPECT_FALSE(IsOpen(WindowType::OthersProfile));
    EXPECT_FALSE(ModelHasFriend(Other().ID));
}

// The hub's friends list never came, as when its reply was lost: removing or blocking the friend from their profile
// still goes to the hub, and the list shows the change when it comes.
TEST_F(OthersProfile, AFriendRemovedOrBlockedBeforeTheFriendsListCameIsSoInTheListThatComes)
{
    for (const char* control : {"removeFriendBtn", "blockFriendBtn"}) {
        SCOPED_TRACE(control);
        // Set before BefriendOther(), because entering the scene there is what asks for the
        // friends list.
        hub.AnswerNull<nimbo::GetFriendsReq>();
        BefriendOther();
        ASSERT_FALSE(FriendsManager::instance->AllFriends());
        Open(Profile(int(nimbo::FriendshipState::Accepted)));
        app.Tap(control);
        engine.Advance(1s);
        // Nor is an empty list made up, which would tell the player that they have no friends.
        EXPECT_FALSE(FriendsManager::instance->AllFriends());
        EXPECT_FALSE(FriendsManager::instance->AcceptedFriends());

        hub.Restore<nimbo::GetFriendsReq>();
        // Asks again by hand now that the hub answers normally. The list that comes has to reflect
        // the removal or block made while the model had none.
        FriendsManager::instance->SendGetFriends();
        engine.Advance(1s);
        // Without a list the next check would pass by itself, since ModelHasFriend() is false then
        // too.
        ASSERT_TRUE(FriendsManager::instance->AllFriends());
        EXPECT_FALSE(ModelHasFriend(Other().ID));
        standIn.friendships.End(Player().ID, Other().ID);
    }
}

TEST_F(OthersProfile, BackBringsTheGameBackOnlyWhenOpenedOverIt)
{
    FakeGameScreen game;
    shell::gameScreen.Connect(&game);
    // The order matters, because the recorded calls are not cleared between the passes: the first
    // must leave the list empty, and the second then adds its single true.
    for (const bool inGame : {false, true}) {
        Open(Profile(NoFriendship), inGame);
        // Hides the game's canvas, as it is while a profile covers a game, so that the visible
        // layer checked below is the work of the back press.
        if (inGame)
            UI_Manager::Instance->ToggleShowHideInGameCanvas(false);
        app.PressBack();
        EXPECT_FALSE(IsOpen(WindowType::OthersProfile));
        EXPECT_EQ(game.webViewShown, inGame ? QList<bool>{true} : QList<bool>{});
        EXPECT_TRUE(Stage::Instance->ItemOf(Layer::Game).isVisible());
    }
}

TEST_F(OthersProfile, ThePictureEnlargesAndBackClosesItFirst)
{
    Open(Profile(NoFriendship));
    EXPECT_FALSE(app.Shows("photoView"));
    app.Tap("photoViewBtn");
    EXPECT_TRUE(app.Shows("photoView"));
    app.PressBack();
    EXPECT_FALSE(app.Shows("photoView"));
    EXPECT_TRUE(IsOpen(WindowType::OthersProfile));
    // A tap on the enlarged picture is the second way to close it, beside the back press above.
    app.Tap("photoViewBtn");
    app.Tap("photoView");
    EXPECT_FALSE(app.Shows("photoView"));
}

TEST_F(OthersProfile, AReplyForThePlayerShownBeforeIsNotShown)
{
    standin::Account& late = standIn.accounts.Create();
    late.Nickname = "Late";
    nimbo::GetProfileRes lateProfile = Profile(NoFriendship);
    lateProfile.UserInfo = standin::CardOf(late);
    const nimbo::GetProfileRes shown = Profile(int(nimbo::FriendshipState::Accepted));
    // Answers by the id asked for, so each of the two requests gets its own player's profile
    // however late it is answered.
    hub.Override<nimbo::GetProfileReq>([&](standin::Client&, const nimbo::GetProfileReq& request) {
        return request.UserID == late.ID ? lateProfile : shown;
    });

    // The first reply takes three seconds, but its window is closed after one. Sara's is then
    // asked for without a delay and comes first, so the late reply falls due about two seconds
    // into the five that follow, while her profile is on screen.
    hub.Delay<nimbo::GetProfileReq>(3s);
    UI_Manager::Instance->OpenWindow(WindowType::OthersProfile, {late.ID});
    engine.Advance(1s);
    app.PressBack();
    hub.Delay<nimbo::GetProfileReq>(0s);
    UI_Manager::Instance->OpenWindow(WindowType::OthersProfile, {Other().ID});
    engine.Advance(5s);

    EXPECT_EQ(hub.Received<nimbo::GetProfileReq>().size(), 2);
    EXPECT_EQ(app.TextOf("username"), "Sara");
    // The late profile has no friendship and would show the request button, so the controls reveal
    // a mix-up as the name does.
    EXPECT_EQ(ShownControls(), QStringList({"removeFriendBtn", "blockFriendBtn"}));
}

TEST_F(OthersProfile, AFailedRequestOffersToTryAgain)
{
    hub.AnswerNull<nimbo::GetProfileReq>();
    UI_Manager::Instance->OpenWindow(WindowType::OthersProfile, {Other().ID});
    engine.Advance(1s);
    EXPECT_TRUE(app.Shows("profileFailed"));
    EXPECT_TRUE(ShownControls().isEmpty());

    // The answer is changed before the tap and the window is not opened again, so the second
    // request can come only from the retry button.
    hub.Answer<nimbo::GetProfileReq>(Profile(NoFriendship));
    app.Tap("retryBtn");
    engine.Advance(1s);
    EXPECT_FALSE(app.Shows("profileFailed"));
    EXPECT_EQ(app.TextOf("username"), "Sara");
    EXPECT_EQ(hub.Received<nimbo::GetProfileReq>().size(), 2);
}

} // namespace

// Whoever a board shows has a profile behind the row, with the level of the row's card and games to show, and takes a
// friend request: the request is sent, accepted, and the player is a friend from then on.
TEST_F(OthersProfile, APlayerOfABoardShowsTheirProfileAndTakesAFriendRequest)
{
    Player().IsVerified = true;
    EnterMainScene();
    UI_Manager::Instance->OpenLink("Internal::Leaderboard_2");
    engine.Advance(1s);
    app.Tap("leaderboardItem[0]");
    engine.Advance(1s);
    ASSERT_TRUE(IsOpen(WindowType::OthersProfile));
    const int shown = Window().FriendId();
    const auto regular = standIn.regulars.Find([&](const auto& each) { return each->ID == shown; });
    ASSERT_TRUE(regular);
    EXPECT_EQ(app.TextOf("username"), regular->Nickname);
    EXPECT_EQ(Window().Level(), regular->UserCurrentXpLevel);
    // The comparison above would also hold if both levels were 0, so a real level is asked for as
    // well.
    EXPECT_GT(Window().Level(), 0);
    EXPECT_FALSE(app.ShowsText(Texts::Get("Error")));

    app.Tap("friendReqBtn");
    engine.Advance(1s);
    EXPECT_TRUE(app.ShowsText(Texts::Get("Sent")));
    EXPECT_FALSE(app.ShowsText(Texts::Get("Error")));
    EXPECT_TRUE(ModelHasFriend(shown));
    EXPECT_EQ(standIn.friendships.StateSeenBy(Player().ID, shown), int(nimbo::FriendshipState::Accepted));
}
