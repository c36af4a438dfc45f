/*
 * Describes a finished battle as wire records, in which each WIRE_FIELDS list ties a member to its
 * key. BattleEndResultData is the root: it holds the per-player records, the score objects, the
 * team states and the GameVersion. It can reach the app inside a BattleResultServiceData, so keys
 * and member types have to stay as they are for a login reply to decode. BattleResultDetails is a
 * separate, smaller summary that shares no type with the root.
 */
#pragma once

// The outcome of one of the server framework's battles. It can arrive as a service report in the login reply.

#include "codec/Wire.h"

// Declared outside the namespace. BattleEndResultData has to write ::BattleMode, because its own
// member has the same name and would otherwise hide the enum.
WIRE_ENUM(BattleMode, std::int32_t, Normal = 0, Challenge = 1)

namespace Kestra::Common {

// Zero is a real outcome: a result that nobody filled in reads as Draw, so the default can't serve
// as a mark for "not known yet".
WIRE_ENUM(BattleWinner, std::uint8_t, Draw = 0, Team1 = 1, Team2 = 2)

struct GameVersion {
    int LogicVersion{};
    Text DataVersion;

    WIRE_FIELDS(GameVersion, (0, LogicVersion), (1, DataVersion))
};

struct BattleEndPlayerInfo {
    Text Name;
    std::int64_t Rating{};
    std::uint32_t Level{};
    Text HeroId;
    Text HeroAssetId;
    bool HeroSurvived{};
    int TeamCode{};
    std::int64_t Id{};
    std::uint32_t Arena{};
    bool HasChestSlot{};
    std::uint32_t WinsCount{};
    std::uint32_t BattleChestsGotCount{};
    Text RewardChestType;
    int RatingChange{};
    std::int64_t GoldReward{};
    std::int64_t TotalExilirUsed{};
    // The two deployment counts are keyed differently, by a numeric type code here and by a text
    // id in the next map, and they differ in width, so neither can stand in for the other.
    Map<int, std::int64_t> CardsTypeCodeToDeployedCount;
    Map<Text, std::uint32_t> CardsDeployedCountById;
    Map<Text, std::uint32_t> Deck;
    std::uint32_t HeroAbilityUseCount{};
    // Maps a card id to a list, not to a total: damages of 120 and 80 stay two entries, and a
    // reader that wants 200 has to add them.
    Map<Text, List<int>> CardIdToDamagePerformed;
    Map<Text, List<std::int64_t>> CardIdToLifeTime;

    WIRE_FIELDS(BattleEndPlayerInfo, (0, Name), (1, Rating), (2, Level), (3, HeroId), (4, HeroAssetId),
                (5, HeroSurvived), (6, TeamCode), (7, Id), (8, Arena), (9, HasChestSlot), (10, WinsCount),
                (11, BattleChestsGotCount), (12, RewardChestType), (13, RatingChange), (14, GoldReward),
                (15, TotalExilirUsed), (16, CardsTypeCodeToDeployedCount), (17, CardsDeployedCountById), (18, Deck),
                (19, HeroAbilityUseCount), (20, CardIdToDamagePerformed), (21, CardIdToLifeTime))
};

struct BattleEndResultData {
    WIRE_NESTED_ENUM(ObjectType, std::uint8_t, Hero = 0, Tower = 1)

    struct TinyScoreObject {
        bool IsDead{};
        ObjectType Type{};
        int SideCode{};
        Text HeroId;

        WIRE_FIELDS(BattleEndResultData::TinyScoreObject, (0, IsDead), (1, Type), (2, SideCode), (3, HeroId))
    };

    struct TeamScoreObjectStatus {
        List<bool> VitalStates;
        List<bool> ObjectStates;

        WIRE_FIELDS(BattleEndResultData::TeamScoreObjectStatus, (0, VitalStates), (1, ObjectStates))
    };

    Records<BattleEndPlayerInfo> PlayerInfos;
    BattleWinner Winner{};
    bool HQWin{};
    // The outer size counts groups, not objects: two groups of three give a size of 2 but six
    // score objects.
    List<Records<TinyScoreObject>> ScoreObjects;
    Records<TeamScoreObjectStatus> TeamScoreObjectStatuses;
    List<int> StarsEarned;
    std::uint64_t BattleDuration{};
    std::uint32_t RandomSeed{};
    std::uint32_t HostArena{};
    int BattleTypeCode{};
    Record<GameVersion> Version;
    ::BattleMode BattleMode{};
    std::uint64_t StartServerTime{};

    WIRE_FIELDS(BattleEndResultData, (0, PlayerInfos), (1, Winner), (2, HQWin), (3, ScoreObjects),
                (4, TeamScoreObjectStatuses), (5, StarsEarned), (6, BattleDuration), (7, RandomSeed), (8, HostArena),
                (9, BattleTypeCode), (10, Version), (11, BattleMode), (12, StartServerTime))
};

} // namespace Kestra::Common

namespace Kestra::Common::Battle {

struct BattleResultDetails {
    // Carries no player id, so a result can be told from its neighbours only by its place in
    // PlayerResults. Keep the order when copying or filtering.
    struct PlayerResult {
        int TrophyChange{};
        int Stars{};

        WIRE_FIELDS(BattleResultDetails::PlayerResult, (0, TrophyChange), (1, Stars))
    };

    // An id, unlike BattleWinner in the full result, which names a team or a draw.
    std::int64_t WinnerId{};
    Records<PlayerResult> PlayerResults;

    WIRE_FIELDS(BattleResultDetails, (0, WinnerId), (1, PlayerResults))
};

} // namespace Kestra::Common::Battle
