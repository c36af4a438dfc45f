/*
 * Describes how a player finds, founds, joins and runs a clan, and what the server answers.
 * ClanSettings is shared by creation, change and look-up, and ClanListItem by the ranking and the
 * search, so a new key in either one reaches several messages. ServiceData.h is included because
 * two replies hold a Service by value, which needs the full definition, while PlayerStateShortInfo
 * is used only through Record and is merely declared ahead.
 */
#pragma once

// The messages of the server framework's clans.
// The app uses none of them, and none has a key in the Message union.

#include "messages/framework/Message.h"
#include "messages/framework/ServiceData.h"

namespace Kestra::Common {

struct PlayerStateShortInfo;

WIRE_ENUM(ClanType, std::int32_t, Closed = 0, Invite = 1, Open = 2)

WIRE_ENUM(ClanRole, std::int32_t, Member = 0, Officer = 1, Coleader = 2, Leader = 3)

WIRE_ENUM(RoleChange, std::int32_t, Kick = 0, Promote = 1, Demote = -1)

struct ClanListItem {
    std::int64_t ClanId{};
    Text Name;
    int Emblem{};
    int Members{};
    int Rating{};
    ClanType Type{};

    WIRE_FIELDS(ClanListItem, (0, ClanId), (1, Name), (2, Emblem), (3, Members), (4, Rating), (5, Type))
};

struct ClanSettings {
    Text Name;
    int Emblem{};
    Text Description;
    // The member takes the name of its type, so the type has to be written with Common:: in front.
    // The same holds for the other members below that are spelled this way.
    Common::ClanType ClanType{};
    int RatingReq{};
    Text Region;

    WIRE_FIELDS(ClanSettings, (0, Name), (1, Emblem), (2, Description), (3, ClanType), (4, RatingReq), (5, Region))
};

struct ClanMemberInfo {
    // Stands beside UserInfo because PlayerStateShortInfo holds no id of its own.
    std::int64_t UserId{};
    Record<PlayerStateShortInfo> UserInfo;
    ClanRole Role{};
    int Donations{};

    WIRE_FIELDS(ClanMemberInfo, (0, UserId), (1, UserInfo), (2, Role), (3, Donations))
};

struct ClansTopArgs : Message {
    Text Region;

    WIRE_FIELDS(ClansTopArgs, (0, Region))
};

struct ClansTopRes : Message {
    Records<ClanListItem> Clans;

    WIRE_FIELDS(ClansTopRes, (0, Clans))
};

struct ClansListArgs : Message {
    struct AdvancedFilter {
        Text Region;
        // The four bounds start at -1 rather than 0, so a bound of 0, such as RatingMin = 0, can
        // still be told from one that was left alone.
        int MembersMin = -1;
        int MembersMax = -1;
        int RatingMin = -1;
        int RatingReq = -1;
        // Optional, because each value of the enum is a real choice: a plain default would be 0
        // and read as Closed. CanJoin needs the same third state beside true and false.
        std::optional<Common::ClanType> ClanType;
        std::optional<bool> CanJoin;

        WIRE_FIELDS(ClansListArgs::AdvancedFilter, (0, Region), (1, MembersMin), (2, MembersMax), (3, RatingMin),
                    (4, RatingReq), (5, ClanType), (6, CanJoin))
    };

    Text Name;
    Record<AdvancedFilter> Advanced;

    WIRE_FIELDS(ClansListArgs, (0, Name), (1, Advanced))
};

struct ClansListRes : Message {
    Records<ClanListItem> Clans;

    WIRE_FIELDS(ClansListRes, (0, Clans))
};

struct CreateClanArgs : Message {
    Record<ClanSettings> Info;

    WIRE_FIELDS(CreateClanArgs, (0, Info))
};

struct CreateClanRes : Message {
    std::int64_t ClanId{};
    Common::Service Service;

    WIRE_FIELDS(CreateClanRes, (0, ClanId), (1, Service))
};

struct ClanInfoArgs : Message {
    std::int64_t ClanId{};

    WIRE_FIELDS(ClanInfoArgs, (0, ClanId))
};

struct ClanInfoRes : Message {
    std::int64_t ClanId{};
    Record<ClanSettings> Info;
    Records<ClanMemberInfo> Members;
    int Rating{};
    int DonationRatio{};

    WIRE_FIELDS(ClanInfoRes, (0, ClanId), (1, Info), (2, Members), (3, Rating), (4, DonationRatio))
};

// Carries the whole settings record, not a list of changes, and no clan id. To alter only the
// description, a sender has to start from the current settings: a fresh ClanSettings would also
// send an empty name, ClanType Closed and RatingReq 0.
struct ClanSettingsArgs : Message {
    Record<ClanSettings> Info;

    WIRE_FIELDS(ClanSettingsArgs, (0, Info))
};

struct ClanRoleArgs : Message {
    std::int64_t UserId{};
    // Starts as Kick, which is 0, so it has to be set on purpose. Promote and Demote are 1 and -1,
    // the distance between neighbouring values of ClanRole: Officer 1 plus Promote 1 gives
    // Coleader 2. Kick does not fit that sum and needs a branch of its own.
    Common::RoleChange RoleChange{};

    WIRE_FIELDS(ClanRoleArgs, (0, UserId), (1, RoleChange))
};

struct HanldeJoinArgs : Message {
    // False unless set, so a message built with only a PostUUID carries a refusal.
    bool Accept{};
    Text PostUUID;

    WIRE_FIELDS(HanldeJoinArgs, (0, Accept), (1, PostUUID))
};

struct AcceptClanFriendlyBattleRequestArgs : Message {
    Text PostUUID;
    std::int64_t SenderId{};

    WIRE_FIELDS(AcceptClanFriendlyBattleRequestArgs, (0, PostUUID), (1, SenderId))
};

struct ClanJoinArgs : Message {
    std::int64_t ClanId{};
    Text Message;

    WIRE_FIELDS(ClanJoinArgs, (0, ClanId), (1, Message))
};

struct ClanJoinRes : Message {
    Common::Service Service;
    DateTime ValidTill;

    WIRE_FIELDS(ClanJoinRes, (0, Service), (1, ValidTill))
};

struct ClanLeaveArgs : Message {
    WIRE_FIELDS(ClanLeaveArgs)
};

struct ClanInviteArgs : Message {
    std::int64_t InvitedUserId{};

    WIRE_FIELDS(ClanInviteArgs, (0, InvitedUserId))
};

struct ClanChangedEvent : Message {
    std::int64_t NewClanId{};
    // A plain unsigned number, while ClanJoinRes gives its limit as a DateTime, so the two can't
    // be compared directly.
    std::uint64_t NewCooldown{};

    WIRE_FIELDS(ClanChangedEvent, (0, NewClanId), (1, NewCooldown))
};

} // namespace Kestra::Common
