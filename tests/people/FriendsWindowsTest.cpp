#include "FriendsFixture.h"
#include "people/friends/UI_FriendsPanel.h"
#include "shell/banners/BannerNotificationManager.h"
#include "shell/reddots/RedDotManager.h"

using namespace nimbo;
using testing::ElementsAre;

namespace {

struct FriendsWindows : FriendsTest {
    static bool IsOpen(WindowType type) { return UI_Manager::Instance->IsWindowOpen(type); }

    // Registers the player before tapping, because the button leads a guest to the registration
    // question and not to this window.
    void OpenAddFriend()
    {
        Player().IsVerified = true;
        EnterMainScene();
        OpenPeople();
        app.Tap("addFriendButton");
    }

    // Types, taps and waits long enough for an undelayed reply, so callers can check the outcome
    // straight away. With a held request it returns while the search is still open.
    void Search(const QString& text)
    {
        app.Type("searchByUsernameInput", text);
        app.Tap("searchButton");
        engine.Advance(1s);
    }
};

TEST_F(FriendsWindows, ARefusedSearchSaysWhyAndLetsThePlayerSearchAgain)
{
    // Three reasons have a text of their own and the others share the general one. Even Ok counts
    // as a refusal, because Result is false and that decides. The text key spells FriendshipExist
    // differently from the code's name, so it can't be built from that name.
    const struct {
        AddFriendError error;
        const char* key;
    } cases[] = {
        {AddFriendError::UserNotFound, "AddFriendError.UserNotFound"},
        {AddFriendError::FrindshipExist, "AddFriendError.FriendshipExist"},
        {AddFriendError::RequestedBefore, "AddFriendError.RequestedBefore"},
        {AddFriendError::IdIsNotValid, "AddFriendError"},
        {AddFriendError::IsNotRegistered, "AddFriendError"},
        {AddFriendError::Ok, "AddFriendError"},
    };
    // The window is opened only once, so each search after the first also proves that the refusal
    // before it left the window usable.
    OpenAddFriend();
    for (const auto& [error, key] : cases) {
        hub.Answer<CanAddFriendNewReq>(CanAddFriendNewRes{.Result = false, .AddFriendError = error});
        Search("someone");
        EXPECT_EQ(app.Property("errorText", "text"), Texts::Get(key)) << key;
        EXPECT_EQ(app.Property("searchByUsernameInput", "text"), "");
        EXPECT_TRUE(app.IsEnabled("searchButton"));
        EXPECT_TRUE(app.Shows("searchPanel"));
    }
    // One request for each of the six cases: a search that was swallowed or sent twice would
    // change the count.
    EXPECT_EQ(hub.Received<CanAddFriendNewReq>().size(), std::size(cases));
}

TEST_F(FriendsWindows, ABlankSearchSendsNothingAndAFailedOneGivesTheSearchBack)
{
    OpenAddFriend();
    // Blanks alone count as nothing typed, just like an empty field.
    for (const QString blank : {"", "   "})
        Search(blank);
    EXPECT_TRUE(hub.Received<CanAddFriendNewReq>().empty());

    // With no reply coming, the window stays in its waiting state: the loading sign shows and the
    // button is off, so a second search can't start.
    hub.Hold<CanAddFriendNewReq>();
    Search("sara");
    EXPECT_TRUE(app.Shows("loadingObject"));
    EXPECT_FALSE(app.IsEnabled("searchButton"));
    hub.Restore<CanAddFriendNewReq>();
    hub.AnswerNull<CanAddFriendNewReq>();
    // The held search ends with its connection, and the window must give the button back although
    // no ordinary reply arrived.
    Reconnect();
    EXPECT_FALSE(app.Shows("loadingObject"));
    EXPECT_TRUE(app.IsEnabled("searchButton"));

    // The same search once more, now on a working connection with a null reply. It must end in the
    // error text, with no player to confirm.
    Search("sara");
    EXPECT_FALSE(app.Shows("loadingObject"));
    EXPECT_TRUE(app.IsEnabled("searchButton"));
    EXPECT_FALSE(app.Shows("confirmPanel"));
    EXPECT_TRUE(app.ShowsText(Texts::Get("Error")));
}

TEST_F(FriendsWindows, AFoundPlayerIsConfirmedByWhatWasTypedAndAFailedRequestClosesTheWindow)
{
    const int sara = MakePlayer("Sara");
    hub.Answer<AddFriendReq>(AddFriendRes{.Result = false});
    OpenAddFriend();

    Search("  Sara ");
    // The search ignores the blanks and the capital, but the panel repeats the text exactly as
    // typed, blanks included.
    EXPECT_EQ(app.Property("friendNameText", "text"), "  Sara ");
    EXPECT_FALSE(app.Shows("searchPanel"));
    app.Tap("confirmButton");
    engine.Advance(1s);
    EXPECT_EQ(hub.Received<AddFriendReq>().front().FriendID, sara);
    EXPECT_TRUE(app.ShowsText(Texts::Get("FriendReqFailed")));
    // An answered refusal closes the window, unlike a success with missing data, which the next
    // test shows to leave it open.
    EXPECT_FALSE(IsOpen(WindowType::AddFriend));
    EXPECT_TRUE(PushesSent().isEmpty());

    // Opened again, it searches again; the field keeps what it held.
    app.Tap("addFriendButton");
    // The confirm panel of the last visit must not come back.
    EXPECT_TRUE(app.Shows("searchPanel"));
    EXPECT_FALSE(app.Shows("errorText"));
}

TEST_F(FriendsWindows, ASuccessWithoutItsFriendOrItsPlayerChangesNothing)
{
    MakePlayer("Sara");
    // The first reply has no friend at all, and the second has a friend without a player's card.
    // Both claim success, so Result alone is not enough to add an entry or send a push.
    for (const AddFriendRes& res : {AddFriendRes{.Result = true}, AddFriendRes{.Result = true, .Friend = Friend{}}}) {
        hub.Answer<AddFriendReq>(res);
        OpenAddFriend();
        Search("sara");
        app.Tap("confirmButton");
        engine.Advance(1s);
        EXPECT_TRUE(app.ShowsText(Texts::Get("Error")));
        EXPECT_TRUE(IsOpen(WindowType::AddFriend));
        EXPECT_TRUE(Model().AllFriends()->empty());
        EXPECT_TRUE(PushesSent().isEmpty());
        app.PressBack();
        engine.Advance(3s);
    }
}

TEST_F(FriendsWindows, LeavingEitherWindowWithBackAsksWhoIsOnline)
{
    Befriend(MakePlayer("Sara"));
    OpenAddFriend();
    // Entering the scene and opening the people window may ask for states too, so the count starts
    // just before leaving. The same is done for the second window.
    hub.ForgetReceived();
    app.PressBack();
    EXPECT_EQ(hub.Received<GetUsersStatusReq>().size(), 1);

    app.Tap("showRequestsButton");
    hub.ForgetReceived();
    // This window is left by its own button and the one above by the device's back, so both ways
    // out are covered.
    app.Tap("FriendRequestsPanel/backBtn");
    EXPECT_EQ(hub.Received<GetUsersStatusReq>().size(), 1);
}

TEST_F(FriendsWindows, AGuestIsAskedToRegisterBeforeAddingOrInviting)
{
    EnterMainScene();
    OpenPeople();
    // The order matters: the question after the invite is declined with the left button, which
    // keeps the people window in place for the add button. The right button then accepts and leads
    // to the registration page.
    for (const char* button : {"inviteFriendButton", "addFriendButton"}) {
        app.Tap(button);
        EXPECT_TRUE(app.ShowsText(Texts::Get("Must_register"))) << button;
        EXPECT_FALSE(IsOpen(WindowType::AddFriend));
        EXPECT_TRUE(app.OtherApps().shared.empty());
        // The comparison goes through QString so that the texts are compared, not the addresses of
        // two literals.
        app.Tap(button == QString("addFriendButton") ? "rightButton" : "leftButton");
    }
    EXPECT_TRUE(IsOpen(WindowType::ProfileRegPhone));
}

TEST_F(FriendsWindows, ARegisteredPlayerSharesTheInviteCodeWithTheStorePage)
{
    Player().IsVerified = true;
    Player().InviteCode = "PIM77";
    // The shared link is this setting followed directly by the package name, so the closing slash
    // has to be part of the setting.
    app.settings["StorePageLink"] = "https://store.example/app/";
    app.settings["PackageName"] = "org.example.hub";
    EnterMainScene();
    OpenPeople();
    EXPECT_EQ(app.Property("inviteText", "text"), Texts::Get("Invite_Code") + " : PIM77");

    app.Tap("inviteFriendButton");
    ASSERT_EQ(app.OtherApps().shared.size(), 1);
    const platform::SharedText shared = app.OtherApps().shared.front();
    EXPECT_EQ(shared.subject, Texts::Get("Invitation_Social"));
    // The shared text puts a bare colon before the code, while the label in the window has blanks
    // around it, so the two can't be built from one string.
    EXPECT_EQ(shared.body, Texts::Get("Invitation_Social_Desc") + "\n" + Texts::Get("Invite_Code")
                               + ":PIM77\nhttps://store.example/app/org.example.hub");
    EXPECT_EQ(shared.packageName, "");
}

TEST_F(FriendsWindows, TheGroupsShowForTheArgumentOneAndBackGoesToTheGames)
{
    // The argument may be a number or a text, so 1 and "1" both open the groups. No argument,
    // another number or a text that is no number falls back to the friends.
    const struct {
        WindowArgs args;
        bool groups;
    } cases[] = {{{}, false}, {{1}, true}, {{QString("1")}, true}, {{2}, false}, {{QString("x")}, false}};
    EnterMainScene();
    for (const auto& [args, groups] : cases) {
        UI_Manager::Instance->OpenWindow(WindowType::Friends, args);
        engine.Advance(1s);
        EXPECT_EQ(app.Shows("groupsTab"), groups);
        EXPECT_EQ(app.Shows("addFriendButton"), !groups);
        // Closed each time so that the next case is a real opening that reads its own argument.
        UI_Manager::Instance->CloseWindow(WindowType::Friends);
    }
    // Two of the five cases open the groups, and each is counted once. The check stands before the
    // next opening, which asks for the groups again.
    EXPECT_EQ(app.Analytics().events.count("Click:People:Groups"), 2);

    UI_Manager::Instance->OpenWindow(WindowType::Friends, {1});
    // The path is needed because the footer's button, which OpenPeople taps, has the same name.
    app.Tap("UI_FriendsPanel/friendsTabBtn");
    EXPECT_TRUE(app.Shows("addFriendButton"));
    app.PressBack();
    EXPECT_TRUE(IsOpen(WindowType::GameSelection));
    EXPECT_FALSE(IsOpen(WindowType::Friends));
}

// A block on the friend's profile takes the row off the friends tab; an unblock in the settings page's blocked list
// brings it back without a restart, and a refused one leaves the blocked row where it is.
TEST_F(FriendsWindows, ABlockOnTheProfileTakesTheRowAwayAndAnUnblockInTheBlockedListBringsItBack)
{
    const int sara = MakePlayer("Sara");
    Befriend(sara);
    const int mina = MakePlayer("Mina");
    Befriend(mina);
    Player().IsVerified = true;
    EnterMainScene();
    OpenPeople();
    EXPECT_THAT(FriendRows(), testing::UnorderedElementsAre("Sara", "Mina"));
    // Walks from the people window through the profile and the settings to the blocked list,
    // waiting after each tap for the next page.
    const auto openBlockedList = [&] {
        for (const char* button : {"avatarButton", "settingBtn", "blockedFriendsBtn"}) {
            app.Tap(button);
            engine.Advance(1s);
        }
    };
    // Goes back one page at a time until the profile window is closed. The limit of three keeps a
    // page that won't close from looping forever; the checks that follow would then fail instead.
    const auto backToPeople = [&] {
        for (int page = 0; page < 3 && IsOpen(WindowType::RegisterLogin); ++page) {
            app.PressBack();
            engine.Advance(1s);
        }
        OpenPeople();
    };

    UI_Manager::Instance->OpenWindow(WindowType::OthersProfile, {sara});
    engine.Advance(1s);
    app.Tap("blockFriendBtn");
    engine.Advance(1s);
    ASSERT_EQ(hub.Received<BlockFriendReq>().size(), 1);
    EXPECT_EQ(hub.Received<BlockFriendReq>()[0].FriendID, sara);
    app.PressBack();
    engine.Advance(1s);
    EXPECT_FALSE(IsOpen(WindowType::OthersProfile));
    EXPECT_THAT(FriendRows(), ElementsAre("Mina"));

    openBlockedList();
    EXPECT_TRUE(app.Shows(QString("blockedFriend%1").arg(sara)));
    EXPECT_FALSE(app.Shows(QString("blockedFriend%1").arg(mina))) << "friends who are not blocked are not listed";
    EXPECT_FALSE(app.Shows("noBlockedFriends"));
    hub.AnswerNull<UnBlockFriendReq>();
    app.Tap(QString("blockedFriend%1/unblockBtn").arg(sara));
    engine.Advance(1s);
    ASSERT_EQ(hub.Received<UnBlockFriendReq>().size(), 1);
    EXPECT_TRUE(app.ShowsText(Texts::Get("Error")));
    EXPECT_TRUE(app.Shows(QString("blockedFriend%1").arg(sara)));
    // The overlay must go after a failure too, or the player could not try again.
    EXPECT_FALSE(app.Shows("UI_LoadingPanel"));
    EXPECT_EQ(standIn.friendships.StateSeenBy(Player().ID, sara), int(FriendshipState::Blocked));
    backToPeople();
    EXPECT_THAT(FriendRows(), ElementsAre("Mina"));

    hub.Restore<UnBlockFriendReq>();
    openBlockedList();
    app.Tap(QString("blockedFriend%1/unblockBtn").arg(sara));
    engine.Advance(1s);
    ASSERT_EQ(hub.Received<UnBlockFriendReq>().size(), 2);
    // The refused attempt is the first entry in the received requests, so the one that worked is
    // at index 1.
    EXPECT_EQ(hub.Received<UnBlockFriendReq>()[1].FriendID, sara);
    EXPECT_FALSE(app.Shows(QString("blockedFriend%1").arg(sara)));
    EXPECT_FALSE(app.Shows("noBlockedFriends")) << "the empty note waits for the next opening";
    // The friendship returns as Accepted, which is why Sara gets her row back without a new
    // request.
    EXPECT_EQ(standIn.friendships.StateSeenBy(Player().ID, sara), int(FriendshipState::Accepted));
    backToPeople();
    EXPECT_THAT(FriendRows(), testing::UnorderedElementsAre("Sara", "Mina"));
    // The blocked list has been opened twice by now, which with the first list makes three. The
    // third opening comes after this count.
    EXPECT_EQ(hub.Received<GetFriendsReq>().size(), 3) << "the first list and one for each opening of the blocked list";

    openBlockedList();
    // A new opening builds the list again, and with nobody blocked the note shows at last.
    EXPECT_TRUE(app.Shows("noBlockedFriends"));
}

TEST_F(FriendsWindows, TheRequestsWindowTakesTheBannersAwayAndShowsWhenThereIsNone)
{
    const auto ali = Connect("Ali");
    EnterMainScene();
    ASSERT_TRUE(ali->Ask<AddFriendRes>(AddFriendReq{.FriendID = Player().ID}));
    engine.Advance(1s);
    EXPECT_TRUE(app.ShowsText(Texts::Get("Friend_Request")));

    // The window is opened directly and not through the banner, so the banner must go because the
    // window opened and not because it was tapped.
    UI_Manager::Instance->OpenWindow(WindowType::FriendRequests);
    engine.Advance(1s);
    EXPECT_FALSE(app.ShowsText(Texts::Get("Friend_Request")));
    EXPECT_FALSE(app.Shows("noRequestPanel"));

    app.Tap("rejectButton");
    engine.Advance(1s);
    EXPECT_EQ(hub.Received<RejectFriendReq>().front().FriendID, ali->User().ID);
    EXPECT_TRUE(app.Shows("noRequestPanel"));
    // A rejected request leaves no entry behind, and with the last request gone the red dot goes
    // out as well.
    EXPECT_TRUE(Model().AllFriends()->empty());
    EXPECT_FALSE(RedDotManager::instance->IsRedDotActive(RedDotType::FriendsAndGroups_FriendRequest));
}

} // namespace
