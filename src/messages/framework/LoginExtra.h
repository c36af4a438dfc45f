/*
 * Gathers the settings of a sign-in and separate records of a player's profile, deck and chests.
 * LoginExtra is the root of the settings and starts with a default ClanData and ClanConfig, so
 * both records hold a value from the beginning. The player records do not refer to it. Apart from
 * UserStatus, the types sit in the global namespace, so a header that declares one ahead has to do
 * so outside Kestra::Common, as PlayerLookups.h does with PlayerInfoa.
 */
#pragma once

// The extra values of a sign-in and the player records of the server framework's card game service.
// The app uses none of them, and no frame carries one.

#include "codec/Wire.h"

namespace Kestra::Common {

WIRE_ENUM(UserStatus, std::uint8_t, User = 0, Developer = 1, Cheater = 2, Admin = 3)

} // namespace Kestra::Common

struct ClanData {
    // The number counts steps of 100 nanoseconds from the start of the year 1: a day has
    // 864,000,000,000 of them, and 3,652,059 days less one step give this value. A default join
    // time therefore sorts after earlier dates, not before them as a zero would.
    DateTime ClanJoinTime{TimeSpan(3'155'378'975'999'999'999)}; // the last moment of the year 9999
    std::int64_t ClanId = -1;
    Text Name;

    WIRE_FIELDS(ClanData, (0, ClanJoinTime), (1, ClanId), (2, Name))
};

struct LoginExtra {
    // Starts with limits other than zero, except for DonationTimeOut. That member is separate from
    // the DonationTimeOut of LoginExtra at key 6, and setting one leaves the other as it was.
    struct ClanConfig {
        std::int64_t DonationTimeOut{};
        int MinClanNameLength = 3;
        int MaxClanNameLength = 20;
        int MaxClanDescLength = 200;
        int MaxMembers = 50;

        WIRE_FIELDS(LoginExtra::ClanConfig, (0, DonationTimeOut), (1, MinClanNameLength), (2, MaxClanNameLength),
                    (3, MaxClanDescLength), (4, MaxMembers))
    };

    Text EndPoint;
    std::int64_t InboxUnreadCount{};
    int WaitForTeammateTimeout{};
    int WaitForMatchMakeTimeout = 20;
    bool SendBattleCheck{};
    std::int64_t DonationRequestTimeOut{};
    std::int64_t DonationTimeOut{};
    // The leading :: picks the type, because the member has the same name and would hide it inside
    // this struct.
    Record<::ClanData> ClanData = ::ClanData{};
    Record<ClanConfig> ClansConfig = ClanConfig{};
    Text FaqUrl = QStringLiteral("https://pimora.example/faq");

    WIRE_FIELDS(LoginExtra, (0, EndPoint), (1, InboxUnreadCount), (2, WaitForTeammateTimeout),
                (3, WaitForMatchMakeTimeout), (4, SendBattleCheck), (5, DonationRequestTimeOut), (6, DonationTimeOut),
                (7, ClanData), (8, ClansConfig), (9, FaqUrl))
};

struct NameLevelPair {
    Text Name;
    std::uint32_t Level{};

    WIRE_FIELDS(NameLevelPair, (0, Name), (1, Level))
};

struct PlayerInfoa {
    Text Name;
    std::int64_t Rating{};
    std::int64_t MaxRating{};
    std::uint32_t Level{};
    bool CanBeClanMember{};
    std::uint32_t Wins{};
    std::uint32_t DominatedWins{};
    Record<NameLevelPair> HeroNameLevel;
    // Name and level stay together here, while PlayerDeckInfo lists its Deck as bare texts, from
    // which no level can be recovered.
    Records<NameLevelPair> DeckCardsNameLevelPair;
    Text CurrentFavoriteCard;
    int CardsFound{};
    std::int64_t UserId{};
    std::uint32_t UserArena{};
    Map<std::int64_t, std::int64_t> ClanDonationTable;

    WIRE_FIELDS(PlayerInfoa, (0, Name), (1, Rating), (2, MaxRating), (3, Level), (4, CanBeClanMember), (5, Wins),
                (6, DominatedWins), (7, HeroNameLevel), (8, DeckCardsNameLevelPair), (9, CurrentFavoriteCard),
                (10, CardsFound), (11, UserId), (12, UserArena), (13, ClanDonationTable))
};

struct PlayerDeckInfo {
    List<Text> Deck;
    Text Hero;

    WIRE_FIELDS(PlayerDeckInfo, (0, Deck), (1, Hero))
};

struct PlayerChestInfo {
    Text Type;
    // Two independent flags, so the type allows all four combinations. Test Unlocked by itself and
    // not as the opposite of Unlocking, since both are false by default.
    bool Unlocking{};
    bool Unlocked{};
    std::uint64_t TimeRemained{};

    WIRE_FIELDS(PlayerChestInfo, (0, Type), (1, Unlocking), (2, Unlocked), (3, TimeRemained))
};

struct PlayerStarChestInfo {
    int Count{};
    std::int64_t Stars{};
    std::uint64_t RemainingTime{};
    std::uint64_t NextCounterStartTime{};

    WIRE_FIELDS(PlayerStarChestInfo, (0, Count), (1, Stars), (2, RemainingTime), (3, NextCounterStartTime))
};

struct PlayerDetails {
    // The name is written in full because this struct stands outside the namespace. The default is
    // 0, which is User.
    Kestra::Common::UserStatus Status{};

    WIRE_FIELDS(PlayerDetails, (0, Status))
};
