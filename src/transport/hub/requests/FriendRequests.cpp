/*
 * Sends the requests about friends, their status and the social feed. No method returns a result
 * or an error: the outcome comes through reply, and a Reply whose owner is gone ignores the call.
 * Each reply is moved into Send, so a method must not touch it afterwards.
 */
#include "messages/hub/Friends.h"
#include "messages/hub/SocialFeed.h"
#include "transport/hub/requests/Send.h"

using namespace nimbo;

void HubRequests::SendGetFriends(Reply<GetFriendsRes> reply)
{
    Send(GetFriendsReq{}, std::move(reply));
}

void HubRequests::SendGetFriendsStatus(const List<int>& friendsId, Reply<GetUsersStatusRes> reply)
{
    // The list is passed on as it is, even when empty, and nothing here checks that the
    // identifiers belong to friends.
    Send(GetUsersStatusReq{.UsersId = friendsId}, std::move(reply));
}

void HubRequests::SendCanAddFriendNew(const Text& data, Reply<CanAddFriendNewRes> reply)
{
    Send(CanAddFriendNewReq{.Data = data}, std::move(reply));
}

void HubRequests::SendCanAddFriend(const Text& username, const Text& phone, Reply<CanAddFriendRes> reply)
{
    // Designated initializers must follow the order in which the fields are declared, so Phone
    // stands first although username is the first parameter. Both are Text, so a mix-up would
    // compile.
    Send(CanAddFriendReq{.Phone = phone, .Nickname = username}, std::move(reply));
}

void HubRequests::SendAddFriend(int friendId, Reply<AddFriendRes> reply)
{
    Send(AddFriendReq{.FriendID = friendId}, std::move(reply));
}

void HubRequests::SendAcceptFriend(int friendId, Reply<AcceptFriendRes> reply)
{
    Send(AcceptFriendReq{.FriendID = friendId}, std::move(reply));
}

void HubRequests::SendRejectFriend(int friendId, Reply<RejectFriendRes> reply)
{
    Send(RejectFriendReq{.FriendID = friendId}, std::move(reply));
}

void HubRequests::SendRemoveFriend(int friendId, Reply<RemoveFriendRes> reply)
{
    Send(RemoveFriendReq{.FriendID = friendId}, std::move(reply));
}

void HubRequests::SendBlockFriend(int friendId, Reply<BlockFriendRes> reply)
{
    Send(BlockFriendReq{.FriendID = friendId}, std::move(reply));
}

void HubRequests::UnBlockFriend(int friendId, Reply<UnBlockFriendRes> reply)
{
    Send(UnBlockFriendReq{.FriendID = friendId}, std::move(reply));
}

void HubRequests::SubscribeForSocialFeed(Reply<SubscribeForSocialFeedRes> reply)
{
    Send(SubscribeForSocialFeedReq{}, std::move(reply));
}

void HubRequests::UnsubscribeForSocialFeed(Reply<UnsubscribeForSocialFeedRes> reply)
{
    Send(UnsubscribeForSocialFeedReq{}, std::move(reply));
}
