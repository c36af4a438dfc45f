/*
 * Draws the friends list, the friend requests, adding a friend and the empty lists. Accounts and
 * friendships are written into standIn before OpenPeople enters the main scene and taps the
 * friends tab. From there the tests go on by taps and typing, with time let pass before each
 * picture.
 */
#include "Screens.h"
#include "appdriver/AppTest.h"
#include "chat/manager/ChatManager.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Resources.h"
#include "shell/UI_Manager.h"

namespace {

struct FriendsScreens : AppTest {
    // A player with an account of his own; `state` is how the app's player sees their friendship.
    int Befriend(const QString& nickname, nimbo::FriendshipState state, int level, bool vip = false)
    {
        standin::Account& other = standIn.accounts.Create();
        other.Nickname = nickname;
        other.CurrentXpLevel.Edit().Level = level;
        if (vip)
            other.Resource.Edit().VIPAccountDuration = 86400;
        const int otherId = other.ID;
        const int me = Player().ID;
        // The direction of the request decides who has to answer. For WaitingForMe the other
        // player asks and nobody accepts, so the request stays open on the player's side. Any
        // other state takes the second branch and ends as an accepted friendship, so a further
        // state would need a branch of its own.
        if (state == nimbo::FriendshipState::WaitingForMe) {
            standIn.friendships.Ask(otherId, me);
        } else {
            standIn.friendships.Ask(me, otherId);
            standIn.friendships.Accept(otherId, me);
        }
        return otherId;
    }

    void OpenPeople()
    {
        EnterMainScene();
        app.Tap("friendsTabBtn");
        engine.Advance(1s);
    }
};

TEST_F(FriendsScreens, Friends)
{
    Player().IsVerified = true;
    Player().InviteCode = "PIM4821";
    const int sara = Befriend("سارا", nimbo::FriendshipState::Accepted, 12, true);
    Befriend("Arash", nimbo::FriendshipState::Accepted, 3);
    Befriend("نیما", nimbo::FriendshipState::Accepted, 27);
    Befriend("Mina", nimbo::FriendshipState::WaitingForMe, 5);
    Befriend("کاوه", nimbo::FriendshipState::WaitingForMe, 9);
    // Befriend hands back an ID, so the account is looked up again. Its headline is set before
    // CardOf is called for the message below, so that the card is made from the finished account.
    standin::Account& card = *standIn.accounts.Find(sara);
    card.HeadlineAchievementID = 4;
    card.LocalisedHeadlineAchievementTitle = nimbo::LocaliseString{.Fa = "استاد بازی", .En = "Grand master"};
    // The channel goes by the friendship's ID, not by a player's. Find is dereferenced at once,
    // which holds because Befriend has just made this friendship.
    standIn.channels.PutText(
        ChatManager::GetFriendsChannelId(standIn.friendships.Find(sara, Player().ID)->FriendshipID),
        standin::CardOf(card), "سلام!", Clock::Instance->UtcNow().addSecs(-60));
    OpenPeople();
    DrawScreens(app, "people-friends");

    app.Tap("showRequestsButton");
    engine.Advance(1s);
    DrawScreens(app, "people-friend-requests");

    app.PressBack();
    app.Tap("addFriendButton");
    engine.Advance(1s);
    // No account here is given this username, so the search is for somebody the test never made.
    app.Type("searchByUsernameInput", "nobody");
    app.Tap("searchButton");
    engine.Advance(1s);
    DrawScreens(app, "people-add-friend-refused");
}

TEST_F(FriendsScreens, AddingAFriend)
{
    Player().IsVerified = true;
    // Made without Befriend, so there is no friendship yet and the player can still be added. The
    // username set here has to match the one typed below.
    standin::Account& other = standIn.accounts.Create();
    other.Username = "arash";
    other.IsVerified = true;
    OpenPeople();
    app.Tap("addFriendButton");
    engine.Advance(1s);
    DrawScreens(app, "people-add-friend");

    app.Type("searchByUsernameInput", "arash");
    app.Tap("searchButton");
    engine.Advance(1s);
    DrawScreens(app, "people-add-friend-confirm");
}

TEST_F(FriendsScreens, NoFriendsNoRequestsAndTheGroups)
{
    OpenPeople();
    DrawScreens(app, "people-friends-empty");

    app.Tap("showRequestsButton");
    engine.Advance(1s);
    DrawScreens(app, "people-friend-requests-empty");

    app.PressBack();
    app.Tap("UI_FriendsPanel/groupsTabBtn");
    engine.Advance(1s);
    DrawScreens(app, "people-groups-tab");
}

} // namespace
