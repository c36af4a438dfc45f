/*
 * Answers the requests by which players find, ask, accept, reject, remove and block one another,
 * and lists friends with their state. Two players share one pair, whose stage, asker and blocker
 * decide what either may do next. A handler looks up the account, checks the pair, changes it and
 * then tells the other player by a push. What is not allowed is refused by throwing, except in
 * searching and adding, which answer with a result.
 */
#include "standin/StandIn.h"
#include "standin/families/Families.h"

using namespace nimbo;

namespace standin {
namespace {

using Stage = Friendships::Stage;

// Players with no pair between them are at no stage, so null gives false and callers need not
// check it first.
bool IsAt(const Friendships::Pair* pair, Stage stage)
{
    return pair && pair->Stage == static_cast<int>(stage);
}

// Gives an account that exists and is not deleted, or throws, so callers use the result without a
// check.
Account& Other(StandIn& standIn, int id)
{
    if (Account* other = standIn.AccountOf(id); other && !other->Deleted)
        return *other;
    throw Refusal("No such player");
}

// Takes the friendship's number rather than the pair, because some callers tell of a pair they
// have just ended.
void Tell(StandIn& standIn, int playerId, FriendshipEvents event, const Account& actor, int friendshipId)
{
    standIn.hub.PushTo(
        playerId,
        FriendshipStatusChanged{.FriendshipEvents = event, .UserInfo = CardOf(actor), .FriendshipID = friendshipId});
}

GetFriendsRes FriendList(StandIn& standIn, Client& client)
{
    Account& account = standIn.accounts.Of(client);
    GetFriendsRes reply{.Friends = Records<Friend>::Empty()};
    for (const Friendships::Pair* pair : standIn.friendships.Of(account.ID)) {
        const Account* other = standIn.AccountOf(pair->Other(account.ID));
        if (!other || other->Deleted)
            continue;
        // The state depends on who looks: the same open request is one that was sent for the asker
        // and one that was received for the other.
        reply.Friends.Edit().emplace_back(Friend{.UserInfo = CardOf(*other),
                                                 .FriendshipState = *Friendships::StateSeenBy(*pair, account.ID),
                                                 .FriendshipID = pair->FriendshipID});
    }
    // Runs after the friends are in the reply, since a part may walk them, as the gift counts do.
    for (const auto& addPart : standIn.friendListParts)
        addPart(account, reply);
    return reply;
}

// Why the player may not ask the other to be friends, or Ok.
AddFriendError Hindrance(StandIn& standIn, const Account& account, const Account* other)
{
    // The first reason that fits is the answer, so the order matters. The check for a missing
    // player must also come before the ID is read from it.
    if (!account.IsVerified)
        return AddFriendError::IsNotRegistered;
    if (!other || other->Deleted)
        return AddFriendError::UserNotFound;
    const Friendships::Pair* pair = standIn.friendships.Find(account.ID, other->ID);
    // A block by either side counts, and gets the same answer as asking oneself.
    if (other->ID == account.ID || IsAt(pair, Stage::Blocked))
        return AddFriendError::IdIsNotValid;
    if (IsAt(pair, Stage::Accepted))
        return AddFriendError::FrindshipExist;
    // An open request stands in the way whichever of the two sent it. A player who has been asked
    // has to accept that request, not send another.
    if (IsAt(pair, Stage::Asked))
        return AddFriendError::RequestedBefore;
    return AddFriendError::Ok;
}

// A player is found by user name, whatever its case and the spaces around it.
CanAddFriendNewRes Search(StandIn& standIn, Client& client, const CanAddFriendNewReq& request)
{
    const Account& account = standIn.accounts.Of(client);
    const QString wanted = request.Data.trimmed();
    Account* found = nullptr;
    for (Account* each : standIn.accounts.All()) {
        // Without the check for an empty text, a blank search would match any account that has no
        // user name.
        if (!wanted.isEmpty() && !each->Deleted && each->Username.compare(wanted, Qt::CaseInsensitive) == 0)
            found = each;
    }
    const AddFriendError error = Hindrance(standIn, account, found);
    if (error != AddFriendError::Ok)
        return {.AddFriendError = error};
    // Ok is not given for a null player, so found is set here.
    return {.Result = true, .FriendID = found->ID};
}

AddFriendRes Add(StandIn& standIn, Client& client, const AddFriendReq& request)
{
    const Account& account = standIn.accounts.Of(client);
    Account* other = standIn.AccountOf(request.FriendID);
    // Checked again although a search may have passed, because the ID comes from the client and
    // the pair may have changed since. The reply gives no reason.
    if (Hindrance(standIn, account, other) != AddFriendError::Ok)
        return {};
    const int friendshipId = standIn.friendships.Ask(account.ID, other->ID).FriendshipID;
    Tell(standIn, other->ID, FriendshipEvents::Recieved, account, friendshipId);
    // A regular is on no device to answer, and says yes to everybody; the asker hears it after the reply.
    if (!standIn.accounts.Find(other->ID)) {
        // The one who accepts comes first and the asker second, here as in the handler for
        // accepting.
        standIn.friendships.Accept(other->ID, account.ID);
        Tell(standIn, account.ID, FriendshipEvents::Accepted, *other, friendshipId);
    }
    // Says that the request is waiting even when a regular has already accepted it; the push of
    // Accepted brings the asker up to date.
    return {.Result = true,
            .Friend = Friend{.UserInfo = CardOf(*other),
                             .FriendshipState = FriendshipState::WaitingForAnother,
                             .FriendshipID = friendshipId}};
}

// The request that the other player sent this one.
const Friendships::Pair& RequestFrom(StandIn& standIn, const Account& account, int askerId)
{
    const Friendships::Pair* pair = standIn.friendships.Find(account.ID, askerId);
    // Both players find the same pair, so the asker must be compared too. Without that, a player
    // could accept a request of their own.
    if (!IsAt(pair, Stage::Asked) || pair->Asker != askerId)
        throw Refusal("No such friend request");
    return *pair;
}

AcceptFriendRes Accept(StandIn& standIn, Client& client, const AcceptFriendReq& request)
{
    const Account& account = standIn.accounts.Of(client);
    const Account& asker = Other(standIn, request.FriendID);
    const int friendshipId = RequestFrom(standIn, account, asker.ID).FriendshipID;
    standIn.friendships.Accept(account.ID, asker.ID);
    Tell(standIn, asker.ID, FriendshipEvents::Accepted, account, friendshipId);
    return {.FriendShortInfo = CardOf(asker), .FriendshipID = friendshipId};
}

RejectFriendRes Reject(StandIn& standIn, Client& client, const RejectFriendReq& request)
{
    const Account& account = standIn.accounts.Of(client);
    const Account& asker = Other(standIn, request.FriendID);
    // The number is copied out before the pair is ended, because the push below still needs it.
    const int friendshipId = RequestFrom(standIn, account, asker.ID).FriendshipID;
    standIn.friendships.End(account.ID, asker.ID);
    Tell(standIn, asker.ID, FriendshipEvents::Rejected, account, friendshipId);
    return {.FriendID = asker.ID};
}

// Ends a friendship, or takes back a request of one's own.
RemoveFriendRes Remove(StandIn& standIn, Client& client, const RemoveFriendReq& request)
{
    const Account& account = standIn.accounts.Of(client);
    const Account& other = Other(standIn, request.FriendID);
    const Friendships::Pair* pair = standIn.friendships.Find(account.ID, other.ID);
    // A request received from the other player does not pass here; that one is rejected, not
    // removed.
    if (!IsAt(pair, Stage::Accepted) && !(IsAt(pair, Stage::Asked) && pair->Asker == account.ID))
        throw Refusal("Not friends");
    // Read before End, after which the pair may no longer be there to read.
    const int friendshipId = pair->FriendshipID;
    standIn.friendships.End(account.ID, other.ID);
    Tell(standIn, other.ID, FriendshipEvents::Removed, account, friendshipId);
    return {};
}

// Anybody may be blocked, friend or not; a block that stands is the blocker's to lift.
BlockFriendRes Block(StandIn& standIn, Client& client, const BlockFriendReq& request)
{
    const Account& account = standIn.accounts.Of(client);
    const Account& other = Other(standIn, request.FriendID);
    // A block by either side stops a new one, so a blocked player cannot block back and become the
    // one who may lift it.
    if (other.ID == account.ID || IsAt(standIn.friendships.Find(account.ID, other.ID), Stage::Blocked))
        throw Refusal("Cannot block");
    standIn.friendships.Block(account.ID, other.ID);
    // The number is read after the block, not before as elsewhere, because two strangers may have
    // had no pair until now.
    Tell(standIn, other.ID, FriendshipEvents::Blocked, account,
         standIn.friendships.Of(account.ID, other.ID).FriendshipID);
    return {.FriendID = other.ID};
}

UnBlockFriendRes UnBlock(StandIn& standIn, Client& client, const UnBlockFriendReq& request)
{
    const Account& account = standIn.accounts.Of(client);
    const Account& other = Other(standIn, request.FriendID);
    const Friendships::Pair* pair = standIn.friendships.Find(account.ID, other.ID);
    // A block made by the other player is refused just like no block at all.
    if (!IsAt(pair, Stage::Blocked) || pair->BlockedBy != account.ID)
        throw Refusal("Not blocked by this player");
    const int friendshipId = pair->FriendshipID;
    standIn.friendships.UnBlock(account.ID, other.ID);
    Tell(standIn, other.ID, FriendshipEvents::UnBlocked, account, friendshipId);
    return {};
}

// A player is online while any connection of theirs is open.
GetUsersStatusRes Statuses(StandIn& standIn, Client& client, const GetUsersStatusReq& request)
{
    standIn.accounts.Of(client);
    GetUsersStatusRes reply{.UsersStatus = ::List<Status>::Empty()};
    // Answers in the order of the request and repeats an ID that was repeated, so the app can
    // match the statuses to its list by position.
    for (const int id : request.UsersId)
        reply.UsersStatus.Edit().push_back(standIn.hub.IsOnline(id) ? Status::Online : Status::Offline);
    return reply;
}

} // namespace

void ServeFriends(StandIn& standIn)
{
    FramedServer& hub = standIn.hub;
    hub.On<GetFriendsReq>([&](Client& client, const GetFriendsReq&) { return FriendList(standIn, client); });
    // The reference wrapper makes the handler work on this StandIn; bind_front would otherwise try
    // to store a copy.
    hub.On<CanAddFriendNewReq>(std::bind_front(Search, std::ref(standIn)));
    hub.On<AddFriendReq>(std::bind_front(Add, std::ref(standIn)));
    hub.On<AcceptFriendReq>(std::bind_front(Accept, std::ref(standIn)));
    hub.On<RejectFriendReq>(std::bind_front(Reject, std::ref(standIn)));
    hub.On<RemoveFriendReq>(std::bind_front(Remove, std::ref(standIn)));
    hub.On<BlockFriendReq>(std::bind_front(Block, std::ref(standIn)));
    hub.On<UnBlockFriendReq>(std::bind_front(UnBlock, std::ref(standIn)));
    hub.On<GetUsersStatusReq>(std::bind_front(Statuses, std::ref(standIn)));
}

} // namespace standin
