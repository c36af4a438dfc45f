#pragma once

// The dig-map event: shovels dig the spots of a map for coins, shovels and the pieces that complete its avatars.
// Pictures are files in the dig-map folder.

#include "messages/hub/SharedRecords.h"

namespace common::nimbo {

struct RewardInfo;

enum class ZurPrize { Nothing, Coins, Shovels, Piece };

// A piece of an avatar.
struct Collectable {
    int ID{};
    Text Image;

    WIRE_FIELDS(Collectable, (0, ID), (1, Image))
};

// One kind of prize. It is empty when both members are null.
struct ZurMapRewards : Message {
    Record<nimbo::RewardInfo> RewardInfo; // tells coins from shovels, while the amount is the spot's
    Record<nimbo::Collectable> Collectable;

    ZurPrize Prize() const;

    WIRE_FIELDS(ZurMapRewards, (0, RewardInfo), (1, Collectable))
};

struct ZurMapSpot : Message {
    int ID{};
    int RewardValue{};    // the coins or shovels that it pays
    int RewardIndex{};    // into ZurEventInfo::ZurMapRewards
    int UserSpotStatus{}; // 0 until it is dug

    bool IsDug() const { return UserSpotStatus != 0; }

    WIRE_FIELDS(ZurMapSpot, (0, ID), (1, RewardValue), (2, RewardIndex), (3, UserSpotStatus))
};

struct ZurMapTheme : Message {
    Text Icon; // the layer that holds the spots
    Text BackgroundImage;
    Text SpotIcon;
    Text EmptyRewardImage;
    Text CoinRewardImage;
    Text ShovelRewardImage;

    WIRE_FIELDS(ZurMapTheme, (0, Icon), (1, BackgroundImage), (2, SpotIcon), (3, EmptyRewardImage),
                (4, CoinRewardImage), (5, ShovelRewardImage))
};

struct ZurMap : Message {
    int ID{};
    Records<ZurMapSpot> Spots;
    int RequiredAmount{};
    int CurrentAmount{};
    Record<ZurMapTheme> Theme;

    WIRE_FIELDS(ZurMap, (0, ID), (1, Spots), (2, RequiredAmount), (3, CurrentAmount), (4, Theme))
};

struct ZurAvatar : Message {
    int ID{};
    Text FileName; // its picture in the collection
    bool IsLocked{};
    int RequiredAmount{}; // pieces
    int CurrentAmount{};
    Text DNAImage; // the picture of its piece
    Text Image;    // its profile picture, which follows ZurAvatarsBaseUrl directly

    bool IsComplete() const { return CurrentAmount >= RequiredAmount; }
    float BarFill() const;

    WIRE_FIELDS(ZurAvatar, (0, ID), (1, FileName), (2, IsLocked), (3, RequiredAmount), (4, CurrentAmount),
                (5, DNAImage), (6, Image))
};

struct ZurAvatarMilestone : Message {
    int ID{};
    bool Claimed{};
    int RequiredAmount{}; // pieces found
    Record<nimbo::RewardInfo> RewardInfo;

    WIRE_FIELDS(ZurAvatarMilestone, (0, ID), (1, Claimed), (2, RequiredAmount), (3, RewardInfo))
};

struct ZurEventInfo : Message {
    int ID{};
    Record<nimbo::ZurMap> ZurMap;
    Text BackgroundImage;
    TimeSpan RemainTime{}; // from receipt
    DateTime StartTime;
    DateTime EndTime;
    bool IsActive{};
    Text BannerImage;
    Text ShovelIcon;
    Records<ZurAvatar> Avatars;
    Records<nimbo::ZurAvatarMilestone> ZurAvatarMilestone; // three, by ascending RequiredAmount
    int CurrentCollectablesAmount{};
    Text TutorialImage;
    Records<nimbo::ZurMapRewards> ZurMapRewards;

    // Null, and so empty, when the spot names a kind that the event does not have.
    Record<nimbo::ZurMapRewards> RewardUnder(const ZurMapSpot& spot) const;
    int PiecesOnMap() const;
    int PiecesFoundOnMap() const;
    // True of an event without avatars too.
    bool AreAllAvatarsComplete() const;
    float MilestoneBarFill() const;

    WIRE_FIELDS(ZurEventInfo, (0, ID), (1, ZurMap), (2, BackgroundImage), (3, RemainTime), (4, StartTime), (5, EndTime),
                (6, IsActive), (7, BannerImage), (8, ShovelIcon), (9, Avatars), (10, ZurAvatarMilestone),
                (11, CurrentCollectablesAmount), (12, TutorialImage), (13, ZurMapRewards))
};

struct GameWinShovel : Message {
    float Chance{};
    int Count{};

    WIRE_FIELDS(GameWinShovel, (0, Chance), (1, Count))
};

struct GetZurEventReq : Message {
    int EventID{};

    WIRE_CASE(GetZurEventReq, 533, (0, EventID))
};

struct GetZurEventRes : Message {
    Record<nimbo::ZurEventInfo> ZurEventInfo;

    WIRE_CASE(GetZurEventRes, 534, (0, ZurEventInfo))
};

struct DiggSpotReq : Message {
    int EventID{};
    int MapID{};
    int SpotID{};

    WIRE_CASE(DiggSpotReq, 535, (0, EventID), (1, MapID), (2, SpotID))
};

struct DiggSpotRes : Message {
    bool Result{};
    int UserShovels{}; // after the dig

    WIRE_CASE(DiggSpotRes, 536, (0, Result), (1, UserShovels))
};

struct ClaimAvatarMilestoneReq : Message {
    int EventID{};
    int MilestoneID{};

    WIRE_CASE(ClaimAvatarMilestoneReq, 537, (0, EventID), (1, MilestoneID))
};

struct ClaimAvatarMilestoneRes : Message {
    bool Result{};
    Record<nimbo::RewardInfo> RewardInfo;

    WIRE_CASE(ClaimAvatarMilestoneRes, 538, (0, Result), (1, RewardInfo))
};

struct ZurChangeProfilePictureReq : Message {
    Text Image;

    WIRE_CASE(ZurChangeProfilePictureReq, 539, (0, Image))
};

struct ZurChangeProfilePictureRes : Message {
    bool Result{};

    WIRE_CASE(ZurChangeProfilePictureRes, 540, (0, Result))
};

} // namespace common::nimbo
