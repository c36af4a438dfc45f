#pragma once

// The server framework's messages that tie a player to another device or to an outside account.
// The app uses none of them, and none has a key in the Message union.

#include "messages/framework/Message.h"

namespace Kestra::Common {

WIRE_ENUM(LinkCode, std::int32_t, Unknown = 0, DEV = 1, FB = 2, GC = 3, GGS = 4, INST = 5)

struct LinkageRequest : Message {
    Text Code;

    WIRE_FIELDS(LinkageRequest, (0, Code))
};

struct LinkageRequestRes : Message {
    std::int64_t UserId{};
    Text AuthKey;

    WIRE_FIELDS(LinkageRequestRes, (0, UserId), (1, AuthKey))
};

struct LinkageCodeRequest : Message {
    WIRE_FIELDS(LinkageCodeRequest)
};

struct LinkageCodeRequestRes : Message {
    Text Code;
    int ValidDuration{};

    WIRE_FIELDS(LinkageCodeRequestRes, (0, Code), (1, ValidDuration))
};

struct CheckLinkArgs : Message {
    Common::LinkCode LinkCode{};
    Text LinkId;
    Text LinkKey;

    WIRE_FIELDS(CheckLinkArgs, (0, LinkCode), (1, LinkId), (2, LinkKey))
};

struct CheckLinkRes : Message {
    std::int64_t UserId{};
    Text AuthKey;

    WIRE_FIELDS(CheckLinkRes, (0, UserId), (1, AuthKey))
};

struct CreateLinkArgs : Message {
    Common::LinkCode LinkCode{};
    Text LinkId;
    Text LinkKey;

    WIRE_FIELDS(CreateLinkArgs, (0, LinkCode), (1, LinkId), (2, LinkKey))
};

struct GetLinksArgs : Message {
    List<std::int64_t> Users;

    WIRE_FIELDS(GetLinksArgs, (0, Users))
};

struct GetLinksRes : Message {
    Map<std::int64_t, Map<LinkCode, Text>> Links;

    WIRE_FIELDS(GetLinksRes, (0, Links))
};

struct GetLinkUsersArgs : Message {
    Common::LinkCode LinkCode{};
    List<Text> LinkIds;

    WIRE_FIELDS(GetLinkUsersArgs, (0, LinkCode), (1, LinkIds))
};

struct GetLinkUsersRes : Message {
    Map<Text, std::int64_t> Users;

    WIRE_FIELDS(GetLinkUsersRes, (0, Users))
};

} // namespace Kestra::Common
