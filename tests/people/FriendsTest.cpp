#include "FriendsFixture.h"
#include "shell/reddots/RedDotManager.h"
#include "transport/session/NetworkManager.h"

using namespace nimbo;
using testing::ElementsAre;

namespace {

// The player is registered from the start here, since a guest who taps the add button is asked to
// register instead.
struct Friends : FriendsTest {
    Friends() { Player().IsVerified = true; }
};

TEST_F(Friends, ARequestFoundByUserNameGoesOutAndItsAcceptanceComesBack)
{
    // Sara is a connected client and not just an account, because she has to accept the request
    // herself further down.
    const auto sara = Connect("Sara");
    const int saraId = sara->User().ID;
    EnterMainScene();
    OpenPeople();

    app.Tap("addFriendButton");
    app.Type("searchByUsernameInput", "sara");
    app.Tap("searchButton");
    engine.Advance(1s);
    ASSERT_EQ(hub.Received<CanAddFriendNewReq>().size(), 1);
    EXPECT_EQ(hub.Received<CanAddFriendNewReq>().front().Data, "sara");
    EXPECT_TRUE(app.Shows("confirmPanel"));
    // The panel shows the text that was searched for, not the nickname, which would read "Sara".
    EXPECT_EQ(app.Property("friendNameText", "text"), "sara");

    app.Tap("confirmButton");
    engine.Advance(1s);
    ASSERT_EQ(hub.Received<AddFriendReq>().size(), 1);
    EXPECT_EQ(hub.Received<AddFriendReq>().front().FriendID, saraId);
    EXPECT_TRUE(app.ShowsText(Texts::Get("FriendReqSent")));
    EXPECT_FALSE(UI_Manager::Instance->IsWindowOpen(WindowType::AddFriend));
    // The push goes to Sara's own token, with place 0 and code 0. An acceptance, in the next test,
    // carries place 1 and a chat channel.
    EXPECT_THAT(PushesSent(), ElementsAre("sara-token 0 0"));
    // Asked and not yet answered, she is in neither list.
    EXPECT_EQ(Model().GetFriendshipIdByFriendId(saraId), standIn.friendships.Find(saraId, Player().ID)->FriendshipID);
    EXPECT_TRUE(FriendRows().isEmpty());
    EXPECT_TRUE(Model().FriendRequests().empty());

    // Opening the window may already have asked for states, so the count starts again to show that
    // the acceptance by itself causes one status request.
    hub.ForgetReceived();
    ASSERT_TRUE(sara->Ask<AcceptFriendRes>(AcceptFriendReq{.FriendID = Player().ID}));
    engine.Advance(1s);
    EXPECT_TRUE(app.ShowsText(Texts::Get("friend_accepted")));
    EXPECT_THAT(FriendRows(), ElementsAre("Sara"));
    ASSERT_EQ(hub.Received<GetUsersStatusReq>().size(), 1);
    EXPECT_THAT(hub.Received<GetUsersStatusReq>().front().UsersId, ElementsAre(saraId));
    EXPECT_TRUE(app.Shows("friendButton/onlineStateDotImage"));
}

TEST_F(Friends, ARequestArrivesAsABannerAndIsAcceptedInTheRequestsWindow)
{
    const auto ali = Connect("Ali");
    const int aliId = ali->User().ID;
    EnterMainScene();
    OpenPeople();

    ASSERT_TRUE(ali->Ask<AddFriendRes>(AddFriendReq{.FriendID = Player().ID})->Result);
    engine.Advance(1s);
    EXPECT_TRUE(app.ShowsText(Texts::Get("Friend_Request")));
    EXPECT_EQ(app.Property("requestsCountText", "text"), Texts::Number(1));
    EXPECT_TRUE(RedDotManager::instance->IsRedDotActive(RedDotType::FriendsAndGroups_FriendRequest));

    // The title belongs to the banner, and tapping it must both open the requests window and take
    // the banner away.
    app.Tap("titleText");
    engine.Advance(1s);
    EXPECT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::FriendRequests));
    EXPECT_FALSE(app.ShowsText(Texts::Get("Friend_Request")));
    EXPECT_EQ(app.Property("friendRequestItem", "text"), "Ali");

    app.Tap("acceptButton");
    engine.Advance(1s);
    ASSERT_EQ(hub.Received<AcceptFriendReq>().size(), 1);
    EXPECT_EQ(hub.Received<AcceptFriendReq>().front().FriendID, aliId);
    // A friends' chat takes its channel from the friendship id, so the test can work out the code
    // that the push must carry.
    const int channel = ChatManager::GetFriendsChannelId(standIn.friendships.Find(aliId, Player().ID)->FriendshipID);
    EXPECT_THAT(PushesSent(), ElementsAre(QString("ali-token 1 %1").arg(channel)));
    // The only request has been answered, so the empty note shows and the red dot goes out, while
    // the new friend's chat panel already exists.
    EXPECT_TRUE(app.Shows("noRequestPanel"));
    EXPECT_FALSE(RedDotManager::instance->IsRedDotActive(RedDotType::FriendsAndGroups_FriendRequest));
    EXPECT_NE(ChatManager::instance->GetPanel(channel), nullptr);

    hub.ForgetReceived();
    // Coming back to the people window asks for the states once more and shows the new friend; the
    // counter of open requests is gone.
    app.PressBack();
    EXPECT_EQ(hub.Received<GetUsersStatusReq>().size(), 1);
    EXPECT_THAT(FriendRows(), ElementsAre("Ali"));
    EXPECT_FALSE(app.Shows("requestsCountText"));
}

// The people window is made only when it first opens, and yet a friend's unread chat marks the footer's people tab.
TEST_F(Friends, AnUnreadFriendsChatIsMarkedBeforeThePeopleWindowIsMade)
{
    const int sara = MakePlayer("Sara");
    const int channel = ChatManager::GetFriendsChannelId(Befriend(sara));
    const nimbo::ShortUserInfo card = standin::CardOf(*standIn.accounts.Find(sara));
    // An older message is in the channel before the app starts, and the one said below arrives
    // while it runs.
    standIn.channels.PutText(channel, card, "hi", engine.clock.UtcNow().addDays(-1));
    EnterMainScene();
    engine.Advance(2s);
    standIn.channels.Say(channel, card, "are you there?", chat::Zones::Zone1);
    engine.Advance(1s);

    // The window must still be missing here, otherwise the dots could have been set by the window
    // and the test would prove nothing.
    EXPECT_EQ(UI_Manager::Instance->GetWindow(WindowType::Friends), nullptr);
    EXPECT_TRUE(RedDotManager::instance->IsRedDotActive(RedDotType::FriendsAndGroups_FriendListItem, channel));
    EXPECT_TRUE(RedDotManager::instance->IsRedDotActive(RedDotType::FriendsAndGroups_Navigationbar));
    OpenPeople();
    EXPECT_TRUE(app.Shows("friendButton/redDot"));
}

// A first list that never came is asked for again once the session is back, and one that came is never asked again.
TEST_F(Friends, TheFirstListIsAskedForAgainWhenItWasLost)
{
    // The two ways to lose the list differ for the player: a held request is still being waited
    // for, while a null reply is a failure that has already come. That is why the spinner and the
    // empty note are checked only for the error.
    const struct {
        const char* name;
        std::function<void(standin::FramedServer&)> lose;
    } cases[] = {
        {"a drop", [](standin::FramedServer& hub) { hub.Hold<GetFriendsReq>(); }},
        {"an error", [](standin::FramedServer& hub) { hub.AnswerNull<GetFriendsReq>(); }},
    };
    Befriend(MakePlayer("Sara"));
    for (const auto& [name, lose] : cases) {
        SCOPED_TRACE(name);
        lose(hub);
        EnterMainScene();
        OpenPeople();
        EXPECT_TRUE(FriendRows().isEmpty());
        if (std::string_view(name) == "an error") {
            EXPECT_FALSE(app.Shows("listSpinner")) << "a failed list is awaited no longer";
            EXPECT_TRUE(app.Shows("emptyState"));
        }

        // The connection is cut before the normal reply is restored, so the list can come only
        // through the session that follows.
        hub.DropConnections();
        hub.Restore<GetFriendsReq>();
        Reconnect();
        OpenPeople();
        EXPECT_THAT(FriendRows(), ElementsAre("Sara"));
        // Two requests in total: the lost one and the one sent after the reconnect. The next
        // reconnect must leave the count at two, because the list is there by then.
        EXPECT_EQ(hub.Received<GetFriendsReq>().size(), 2);

        Reconnect();
        EXPECT_EQ(hub.Received<GetFriendsReq>().size(), 2);
        hub.ForgetReceived();
        // The next case needs a first list of its own, so the app is stopped and the count
        // cleared.
        app.Stop();
    }
}

// A push of kind friends waits for the first list under the overlay, which goes with the list or with its failure.
TEST_F(Friends, WaitingForTheFirstListEndsWithItOrWithItsFailure)
{
    Befriend(MakePlayer("Sara"));
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "fails" : "comes");
        // With a null reply set as well, the delay still holds, so the failure comes as late as
        // the list would.
        hub.Delay<GetFriendsReq>(3s);
        if (fails)
            hub.AnswerNull<GetFriendsReq>();
        EnterMainScene();
        Model().WaitForFriendsListAndGetStatus();
        // Two seconds fall within the delay of three, so the overlay must still show; the two
        // after that pass its end.
        engine.Advance(2s);
        EXPECT_TRUE(app.Shows("loadingDots"));

        engine.Advance(2s);
        EXPECT_FALSE(app.Shows("loadingDots"));
        // The states are asked for only once there are friends to ask about, so a failed list
        // sends no request.
        EXPECT_EQ(hub.Received<GetUsersStatusReq>().size(), fails ? 0 : 1);
        hub.Restore<GetFriendsReq>();
        hub.ForgetReceived();
        app.Stop();
    }
}

TEST_F(Friends, ChatsComeFirstNewestFirstAndTheRestByNicknameWhateverIsOnline)
{
    const QDateTime now = engine.clock.UtcNow();
    // Puts a message into the friendship's channel at a chosen time, which is what the order of
    // the rows depends on.
    const auto say = [&](int friendshipId, const QDateTime& when) {
        standIn.channels.PutText(ChatManager::GetFriendsChannelId(friendshipId), standin::CardOf(Player()), "hi", when);
    };
    Befriend(MakePlayer("Bita"));
    const int older = MakePlayer("Zhila");
    say(Befriend(older), now.addDays(-2));
    Befriend(MakePlayer("Arash"));
    say(Befriend(MakePlayer("Yasi")), now.addSecs(-60));
    // Only the first friend asked for is reported, online; the others are offline.
    hub.Answer<GetUsersStatusReq>(GetUsersStatusRes{.UsersStatus = {Status::Online}});
    EnterMainScene();
    OpenPeople();

    // Yasi wrote a minute ago and Zhila two days ago, so they lead in that order. Arash and Bita
    // have no messages and follow by nickname.
    EXPECT_THAT(FriendRows(), ElementsAre("Yasi", "Zhila", "Arash", "Bita"));
    EXPECT_EQ(app.Count("onlineStateDotImage"), 1);
    // Bita was befriended first, so her id is asked for first and the single Online is hers. She
    // still stands last, in row 3, which shows that being online lifts nobody.
    EXPECT_TRUE(app.Shows("friendButton[3]/onlineStateDotImage"));
    EXPECT_EQ(Model().FriendsIdToGetStatus().front(), Model().AcceptedFriends()->At(0)->UserInfo->ID);
}

// Each reply moves the rows only as far as the chats have moved, and every dot stays with its friend.
TEST_F(Friends, ALaterStatusReplyMovesOnlyTheFriendWithANewMessageAndTheDotsFollowTheirFriends)
{
    Befriend(MakePlayer("Bita"));
    Befriend(MakePlayer("Arash"));
    const int yasi = MakePlayer("Yasi");
    const int channel = ChatManager::GetFriendsChannelId(Befriend(yasi));
    hub.Answer<GetUsersStatusReq>(GetUsersStatusRes{.UsersStatus = {Status::Online}});
    EnterMainScene();
    OpenPeople();
    ASSERT_THAT(FriendRows(), ElementsAre("Arash", "Bita", "Yasi"));
    // Bita is again the first one asked for and so the one online, now in row 1 between Arash and
    // Yasi.
    EXPECT_TRUE(app.Shows("friendButton[1]/onlineStateDotImage"));

    engine.Advance(2s);
    standIn.channels.Say(channel, standin::CardOf(*standIn.accounts.Find(yasi)), "hi", chat::Zones::Zone1);
    engine.Advance(1s);
    // The new message counts for the order when this status reply is handled.
    Model().SendGetFriendsStatus();
    engine.Advance(1s);
    EXPECT_THAT(FriendRows(), ElementsAre("Yasi", "Arash", "Bita"));
    EXPECT_EQ(app.Count("onlineStateDotImage"), 1);
    // Yasi moves to the top and pushes the other two down by one, so Bita's dot must go from row 1
    // to row 2. A dot tied to the row would now stand beside Arash.
    EXPECT_TRUE(app.Shows("friendButton[2]/onlineStateDotImage"));

    // Nothing new in the chats: the rows stay, and only the dot goes.
    hub.Answer<GetUsersStatusReq>(GetUsersStatusRes{.UsersStatus = {Status::Offline}});
    Model().SendGetFriendsStatus();
    engine.Advance(1s);
    EXPECT_THAT(FriendRows(), ElementsAre("Yasi", "Arash", "Bita"));
    EXPECT_EQ(app.Count("onlineStateDotImage"), 0);
}

TEST_F(Friends, TheOtherSidesChangesReachTheListsAndTheChats)
{
    const int sara = MakePlayer("Sara");
    const int saraship = Befriend(sara);
    const int reza = MakePlayer("Reza");
    Befriend(reza);
    const int nima = MakePlayer("Nima");
    Befriend(nima, FriendshipState::Blocked);
    EnterMainScene();
    OpenPeople();
    const auto push = [&](FriendshipEvents event, int who) {
        hub.PushTo(Player().ID,
                   FriendshipStatusChanged{.FriendshipEvents = event,
                                           .UserInfo = standin::CardOf(*standIn.accounts.Find(who)),
                                           .FriendshipID = standIn.friendships.Find(who, Player().ID)->FriendshipID});
        engine.Advance(1s);
    };
    // Nima is blocked from the start and so has no row.
    EXPECT_THAT(FriendRows(), ElementsAre("Reza", "Sara"));
    EXPECT_NE(ChatManager::instance->GetPanel(ChatManager::GetFriendsChannelId(saraship)), nullptr);

    push(FriendshipEvents::Removed, sara);
    EXPECT_THAT(FriendRows(), ElementsAre("Reza"));
    // A removal drops the entry itself: the id lookup falls back to -1 and the player's card is
    // gone too.
    EXPECT_EQ(Model().GetFriendshipIdByFriendId(sara), -1);
    EXPECT_FALSE(Model().GetFriendUserInfo(sara));

    push(FriendshipEvents::Blocked, reza);
    EXPECT_TRUE(FriendRows().isEmpty());
    EXPECT_TRUE(app.Shows("emptyState"));
    // A block only hides the row. The entry stays, with its friendship id, so that an unblock can
    // bring the friend back.
    EXPECT_NE(Model().GetFriendshipIdByFriendId(reza), -1);

    hub.ForgetReceived();
    push(FriendshipEvents::UnBlocked, nima);
    EXPECT_THAT(FriendRows(), ElementsAre("Nima"));
    // A friend who returns to the list has a state not yet known, so it is asked for once.
    EXPECT_EQ(hub.Received<GetUsersStatusReq>().size(), 1);

    // A request from somebody already listed comes as a second entry.
    push(FriendshipEvents::Recieved, nima);
    EXPECT_EQ(Model().FriendRequests().size(), 1);
    // The second entry is a request and not an accepted friend, so Nima still has a single row.
    EXPECT_THAT(FriendRows(), ElementsAre("Nima"));
}

// An accepted request replaces the entries that its player had before, and leaves no copy in either list.
TEST_F(Friends, AcceptingARequestBesideAnOlderEntryKeepsThePlayerOnce)
{
    const int sara = MakePlayer("Sara");
    const int saraship = Befriend(sara, FriendshipState::WaitingForAnother);
    const Record<ShortUserInfo> card = standin::CardOf(*standIn.accounts.Find(sara));
    EnterMainScene();
    // The player's own request is already listed, and this push adds a second entry with the same
    // friendship id, which makes two.
    hub.PushTo(Player().ID, FriendshipStatusChanged{.FriendshipEvents = FriendshipEvents::Recieved,
                                                    .UserInfo = card,
                                                    .FriendshipID = saraship});
    engine.Advance(1s);
    ASSERT_EQ(Model().AllFriends()->size(), 2);
    hub.Answer<AcceptFriendReq>(AcceptFriendRes{.FriendShortInfo = card, .FriendshipID = saraship});

    Model().AcceptFriendRequest(*Model().FriendRequests().At(0));
    engine.Advance(1s);
    // Both older entries, the sent request and the received one, must give way to the single
    // accepted friend.
    ASSERT_EQ(Model().AllFriends()->size(), 1);
    EXPECT_EQ(Model().AllFriends()->At(0)->FriendshipState, FriendshipState::Accepted);
    EXPECT_TRUE(Model().FriendRequests().empty());
    EXPECT_EQ(Model().AcceptedFriends()->size(), 1);
}

TEST_F(Friends, AFailedActionShowsErrorAndChangesNothing)
{
    const int sara = MakePlayer("Sara");
    Befriend(sara, FriendshipState::WaitingForMe);
    const int reza = MakePlayer("Reza");
    Befriend(reza);
    // A null reply is how a request fails here. The replies are set before the start, but they
    // matter only once the actions below are sent.
    hub.AnswerNull<AcceptFriendReq>();
    hub.AnswerNull<RemoveFriendReq>();
    hub.AnswerNull<BlockFriendReq>();
    EnterMainScene();
    OpenPeople();

    Model().AcceptFriendRequest(*Model().FriendRequests().At(0));
    engine.Advance(1s);
    EXPECT_TRUE(app.ShowsText(Texts::Get("Error")));
    EXPECT_EQ(Model().FriendRequests().size(), 1);
    // The push about an acceptance may go out only after the acceptance has succeeded.
    EXPECT_TRUE(PushesSent().isEmpty());

    // The two actions are sent together, and both failures must also release the overlay, not only
    // leave Reza in his row.
    Model().RemoveFriend(reza);
    Model().BlockFriend(reza);
    engine.Advance(1s);
    EXPECT_THAT(FriendRows(), ElementsAre("Reza"));
    EXPECT_FALSE(app.Shows("loadingDots"));
}

// The remove and the unblock each keep their own player, however many go out before the replies.
TEST_F(Friends, EachRemoveAndUnblockActsOnItsOwnPlayer)
{
    const int sara = MakePlayer("Sara");
    Befriend(sara);
    const int reza = MakePlayer("Reza");
    Befriend(reza);
    const int nima = MakePlayer("Nima");
    Befriend(nima, FriendshipState::Blocked);
    const int bita = MakePlayer("Bita");
    Befriend(bita, FriendshipState::Blocked);
    EnterMainScene();
    OpenPeople();
    // The delays keep the four requests below in flight at the same time. Had the model remembered
    // only the latest player, the first reply of each kind would act on the second player.
    hub.Delay<RemoveFriendReq>(1s);
    hub.Delay<UnBlockFriendReq>(1s);

    Model().RemoveFriend(sara);
    Model().RemoveFriend(reza);
    Model().UnBlockFriend(nima);
    Model().UnBlockFriend(bita);
    engine.Advance(3s);
    // The unblocked friends stand in the order of their unblocks; by nickname Bita would come
    // first.
    EXPECT_THAT(FriendRows(), ElementsAre("Nima", "Bita"));
    EXPECT_EQ(Model().GetFriendshipIdByFriendId(sara), -1);
    EXPECT_EQ(Model().GetFriendshipIdByFriendId(reza), -1);
}

} // namespace
