#pragma once

// The server framework's error replies and its empty success reply. None has a key in the Message union, so a frame
// that carries one decodes to null.

#include "messages/framework/Message.h"

namespace Kestra::Common {

WIRE_ENUM(ErrorCodes, std::int32_t, UnSet = 0)

WIRE_ENUM(ClanErrorCode, std::int32_t, ClanClosed = 0, PermissionDenied = 1, RequestsLimit = 2, MembersLimit = 3,
          MinRating = 4, AlreadyMemberOfClan = 5, InvalidAction = 6, UnknownError = 7)

WIRE_ENUM(FriendListStatus, std::int32_t, YourListIsFull = 0, FriendsListIsFull = 1)

WIRE_ENUM(FriendRelationType, std::int32_t, CanSendRequest = 0, AlreadyFriend = 1, RequestAlreadySent = 2,
          WaitUsToAccept = 3, FriendRequestedTooMuch = 4, RequestLimitExceeded = 5)

// A union of its own: the keys of its cases are not those of Message.
struct BaseErrorMessage : Message {
    Text Message;
    ErrorCodes Code{};

    WIRE_UNION(BaseErrorMessage, (0, Message), (1, Code))
};

struct AuthorizationError : BaseErrorMessage {
    WIRE_CASE(AuthorizationError, 0)
};

struct BanError : BaseErrorMessage {
    std::uint64_t Till{};
    Text Reason;

    WIRE_CASE(BanError, 1, (2, Till), (3, Reason))
};

struct ClanErrorMessage : BaseErrorMessage {
    Common::ClanErrorCode ClanErrorCode{};

    WIRE_CASE(ClanErrorMessage, 2, (2, ClanErrorCode))
};

struct ErrorMessage : BaseErrorMessage {
    WIRE_CASE(ErrorMessage, 3)
};

struct FriendListErrorMessage : BaseErrorMessage {
    FriendListStatus Status{};

    WIRE_CASE(FriendListErrorMessage, 4, (2, Status))
};

struct FriendRequestErrorMessage : BaseErrorMessage {
    FriendRelationType Relation{};

    WIRE_CASE(FriendRequestErrorMessage, 5, (2, Relation))
};

struct MaintenanceError : BaseErrorMessage {
    std::uint64_t Till{};

    WIRE_CASE(MaintenanceError, 6, (2, Till))
};

struct ObsoleteVersionError : BaseErrorMessage {
    Text UpdateUrl;

    WIRE_CASE(ObsoleteVersionError, 7, (2, UpdateUrl))
};

struct ServiceUnavailableMessage : BaseErrorMessage {
    WIRE_CASE(ServiceUnavailableMessage, 9)
};

struct UnknownUserError : BaseErrorMessage {
    WIRE_CASE(UnknownUserError, 10)
};

// The reply to a request that succeeds without data.
struct SuccessMessage : Message {
    WIRE_FIELDS(SuccessMessage)
};

} // namespace Kestra::Common
