#pragma once

// Friendships: the list, requests, blocking and who is online. A FriendID is always the other player's ID.

#include "messages/hub/SharedRecords.h"

namespace common::nimbo {

struct ShortUserInfo;

// WaitingForMe: the other player asked. Blocked: this player blocked the other.
WIRE_ENUM(FriendshipState, std::int32_t, WaitingForMe = 0, WaitingForAnother = 1, Accepted = 2, Blocked = 3)

// What the other player did.
WIRE_ENUM(FriendshipEvents, std::int32_t, Recieved = 0, Accepted = 1, Rejected = 2, Removed = 3, Blocked = 4,
          UnBlocked = 5, RecievedAndAccepted = 6)

WIRE_ENUM(AddFriendError, std::int32_t, Ok = 0, UserNotFound = 1, FrindshipExist = 2, RequestedBefore = 3,
          IsNotRegistered = 4, IdIsNotValid = 5)

WIRE_ENUM(Status, std::int32_t, Online = 0, Offline = 1)

// The key of the text that tells why a search found nobody to add.
QString TextKeyOf(AddFriendError error);

struct Friend {
    Record<ShortUserInfo> UserInfo;
    nimbo::FriendshipState FriendshipState{};
    int FriendshipID{};
    int SentGiftPerDay{}; // gifts sent to this friend today
    int ReceivedGiftPerDay{};

    WIRE_FIELDS(Friend, (0, UserInfo), (1, FriendshipState), (2, FriendshipID), (3, SentGiftPerDay),
                (4, ReceivedGiftPerDay))
};

struct GetFriendsReq : Message {
    WIRE_CASE(GetFriendsReq, 25)
};

struct GetFriendsRes : Message {
    Records<Friend> Friends; // in every state
    int MaxGiftToFriendPerDay{};

    WIRE_CASE(GetFriendsRes, 26, (0, Friends), (1, MaxGiftToFriendPerDay))
};

struct CanAddFriendNewReq : Message {
    Text Data; // the text searched for

    WIRE_CASE(CanAddFriendNewReq, 152, (0, Data))
};

struct CanAddFriendNewRes : Message {
    bool Result{};
    nimbo::AddFriendError AddFriendError{};
    int FriendID{};

    WIRE_CASE(CanAddFriendNewRes, 153, (0, Result), (1, AddFriendError), (2, FriendID))
};

struct CanAddFriendReq : Message {
    Text Phone;
    Text Nickname;

    WIRE_CASE(CanAddFriendReq, 73, (0, Phone), (1, Nickname))
};

struct CanAddFriendRes : Message {
    bool Result{};
    nimbo::AddFriendError AddFriendError{};
    int FriendID{};

    WIRE_CASE(CanAddFriendRes, 74, (0, Result), (1, AddFriendError), (2, FriendID))
};

struct AddFriendReq : Message {
    int FriendID{};

    WIRE_CASE(AddFriendReq, 27, (0, FriendID))
};

struct AddFriendRes : Message {
    bool Result{};
    Record<nimbo::Friend> Friend;

    WIRE_CASE(AddFriendRes, 28, (0, Result), (1, Friend))
};

struct AcceptFriendReq : Message {
    int FriendID{};

    WIRE_CASE(AcceptFriendReq, 31, (0, FriendID))
};

struct AcceptFriendRes : Message {
    Record<ShortUserInfo> FriendShortInfo;
    int FriendshipID{};

    WIRE_CASE(AcceptFriendRes, 32, (0, FriendShortInfo), (1, FriendshipID))
};

struct RejectFriendReq : Message {
    int FriendID{};

    WIRE_CASE(RejectFriendReq, 33, (0, FriendID))
};

struct RejectFriendRes : Message {
    int FriendID{};

    WIRE_CASE(RejectFriendRes, 34, (0, FriendID))
};

struct RemoveFriendReq : Message {
    int FriendID{};

    WIRE_CASE(RemoveFriendReq, 29, (0, FriendID))
};

struct RemoveFriendRes : Message {
    WIRE_CASE(RemoveFriendRes, 30)
};

struct BlockFriendReq : Message {
    int FriendID{};

    WIRE_CASE(BlockFriendReq, 35, (0, FriendID))
};

struct BlockFriendRes : Message {
    int FriendID{};

    WIRE_CASE(BlockFriendRes, 36, (0, FriendID))
};

struct UnBlockFriendReq : Message {
    int FriendID{};

    WIRE_CASE(UnBlockFriendReq, 37, (0, FriendID))
};

struct UnBlockFriendRes : Message {
    WIRE_CASE(UnBlockFriendRes, 38)
};

// Pushed when the other player changes a friendship.
struct FriendshipStatusChanged : Message {
    nimbo::FriendshipEvents FriendshipEvents{};
    Record<ShortUserInfo> UserInfo;
    int FriendshipID{};

    WIRE_CASE(FriendshipStatusChanged, 39, (0, FriendshipEvents), (1, UserInfo), (2, FriendshipID))
};

struct GetUsersStatusReq : Message {
    List<int> UsersId;

    WIRE_CASE(GetUsersStatusReq, 40, (0, UsersId))
};

struct GetUsersStatusRes : Message {
    List<Status> UsersStatus; // in the order of the request's UsersId

    // A player whom the reply leaves out is offline.
    Status StatusAt(int index) const;

    WIRE_CASE(GetUsersStatusRes, 41, (0, UsersStatus))
};

} // namespace common::nimbo
