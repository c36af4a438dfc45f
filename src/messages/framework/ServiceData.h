/*
 * Defines a union of service reports and the Service envelope that carries one of them with an id.
 * ServiceData is the empty base, and each derived struct enters the union under the number given
 * to WIRE_CASE, which tells the cases apart. Since the base holds no fields, the member keys of
 * each case start at 0. Services arrive in the list of LoginRes, so dropping or renumbering a case
 * affects how a login reply decodes, even if nobody looks at the report.
 */
#pragma once

// What the server framework's services report about a player. The reports arrive with the login reply, so they must
// decode, but the app reads none of them.

#include "codec/Wire.h"

namespace Kestra::Common {

// Enough for the Record in BattleResultServiceData. The definition is in BattleResults.h.
struct BattleEndResultData;

} // namespace Kestra::Common

namespace Kestra::Common::ServiceData {

// Shares its name with the enclosing namespace, so code in Kestra::Common has to write
// ServiceData::ServiceData to reach the type.
struct ServiceData {
    WIRE_UNION(ServiceData)
};

struct BattleResultServiceData : ServiceData {
    Record<BattleEndResultData> Result;
    std::int64_t ReplayId{};

    WIRE_CASE(BattleResultServiceData, 0, (0, Result), (1, ReplayId))
};

struct ClanServiceData : ServiceData {
    std::int64_t ClanId{};
    bool ClanCreation{};

    WIRE_CASE(ClanServiceData, 1, (0, ClanId), (1, ClanCreation))
};

struct CreateDonateServiceData : ServiceData {
    Text ItemId;
    Text PostUuid;
    std::int64_t RequesterId{};

    WIRE_CASE(CreateDonateServiceData, 2, (0, ItemId), (1, PostUuid), (2, RequesterId))
};

struct DonationBonusServiceData : ServiceData {
    Text ItemId;
    bool Success{};
    std::int64_t ClanId{};

    WIRE_CASE(DonationBonusServiceData, 3, (0, ItemId), (1, Success), (2, ClanId))
};

struct DonationRequestCreatedServiceData : ServiceData {
    Text ItemId;
    std::uint32_t Count{};
    std::int64_t ClanId{};
    DateTime AvailableTill;

    WIRE_CASE(DonationRequestCreatedServiceData, 4, (0, ItemId), (1, Count), (2, ClanId), (3, AvailableTill))
};

struct DonationRequestServiceData : ServiceData {
    Text ItemId;
    std::uint32_t Count{};

    WIRE_CASE(DonationRequestServiceData, 5, (0, ItemId), (1, Count))
};

struct DonationServiceData : ServiceData {
    Text ItemId;

    WIRE_CASE(DonationServiceData, 6, (0, ItemId))
};

struct OutOfDateReplaysData : ServiceData {
    List<std::int64_t> ReplayIds;

    WIRE_CASE(OutOfDateReplaysData, 7, (0, ReplayIds))
};

// A report that is meant for another player.
struct RedirectServiceData : ServiceData {
    std::int64_t RecieverId{};
    // Holds a whole report again, so handling it is recursive: the inner case can be any of this
    // union, another redirect included. The longer path is needed because the member itself is
    // called ServiceData.
    Union<Common::ServiceData::ServiceData> ServiceData;

    // The numbers jump from 7 to 9 here and from 11 to 13 further down, so don't derive a case
    // number from the position of its struct.
    WIRE_CASE(RedirectServiceData, 9, (0, RecieverId), (1, ServiceData))
};

struct ReferralApprovalServiceData : ServiceData {
    std::int64_t ReferredId{};
    Text DeviceId;
    Text Name;

    WIRE_CASE(ReferralApprovalServiceData, 10, (0, ReferredId), (1, DeviceId), (2, Name))
};

struct ReferralApprovedServiceData : ServiceData {
    std::int64_t ReferralId{};

    WIRE_CASE(ReferralApprovedServiceData, 11, (0, ReferralId))
};

struct ReferralRejectedServiceData : ServiceData {
    std::int64_t ReferralId{};

    WIRE_CASE(ReferralRejectedServiceData, 13, (0, ReferralId))
};

struct ReferrerLevelUpRewardServiceData : ServiceData {
    std::int64_t ReferredId{};
    std::uint32_t Level{};
    Text Name;

    WIRE_CASE(ReferrerLevelUpRewardServiceData, 14, (0, ReferredId), (1, Level), (2, Name))
};

struct TournamentEndServiceData : ServiceData {
    int Place{};

    WIRE_CASE(TournamentEndServiceData, 15, (0, Place))
};

struct TournamentStartServiceData : ServiceData {
    std::int64_t Id{};

    WIRE_CASE(TournamentStartServiceData, 16, (0, Id))
};

struct VideoAdServiceData : ServiceData {
    Text SuggestionId;
    Bytes RewardData;

    WIRE_CASE(VideoAdServiceData, 17, (0, SuggestionId), (1, RewardData))
};

} // namespace Kestra::Common::ServiceData

namespace Kestra::Common {

// Described with WIRE_VALUE and held directly, as in List<Service>, not through Record. A plain
// Service member is therefore present at all times, and a message that may have none has to wrap
// it in std::optional.
struct Service {
    std::int64_t Id{};
    Union<ServiceData::ServiceData> Data;

    WIRE_VALUE(Service, (0, Id), (1, Data))
};

} // namespace Kestra::Common
