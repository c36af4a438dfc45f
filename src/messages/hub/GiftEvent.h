#pragma once

// The gift event: gifts sent to friends climb its board, and gifts received reach its milestones.

#include "messages/hub/Leaderboards.h"

namespace common::nimbo {

struct RewardInfo;

// Each Url is the name of a file in the events folder.
struct GiftEventInfo : Message {
    int ID{};
    Text Name;
    Text Hint;
    int RemainingTime{}; // seconds from receipt
    Text BannerUrl;
    Records<RewardInfo> Rewards; // by place
    int MinimumLevelRequired{};
    Text GiftIconUrl;
    Text HeaderImageUrl;
    Text PanelImageUrl;
    Text ItemIconUrl;
    Text ItemTextColor;  // an HTML colour
    Text ListHolder1Url; // behind the rows at even positions
    Text ListHolder2Url; // behind those at odd positions
    Text giftBtnImageUrl;
    Text ItemCountText;
    Text SentGiftText;
    Text ReceivedGiftText;
    DateTime LastResetTime;
    Text ReceivedGiftIconUrl;
    Text MilestoneImageUrl;

    WIRE_FIELDS(GiftEventInfo, (0, ID), (1, Name), (2, Hint), (3, RemainingTime), (4, BannerUrl), (5, Rewards),
                (6, MinimumLevelRequired), (7, GiftIconUrl), (8, HeaderImageUrl), (9, PanelImageUrl), (10, ItemIconUrl),
                (11, ItemTextColor), (12, ListHolder1Url), (13, ListHolder2Url), (14, giftBtnImageUrl),
                (15, ItemCountText), (16, SentGiftText), (17, ReceivedGiftText), (18, LastResetTime),
                (19, ReceivedGiftIconUrl), (20, MilestoneImageUrl))
};

// Its Score counts the gifts sent.
struct GiftEventLeaderboardPlayerInfo : LeaderboardPlayerInfo {
    int GiftEventID{};
    bool CanClaimReward{};
    int ReceivedGiftCount{};

    WIRE_FIELDS(GiftEventLeaderboardPlayerInfo, (70, GiftEventID), (71, CanClaimReward), (72, ReceivedGiftCount))
};

struct GiftMilestone : Message {
    int ID{};
    Record<RewardInfo> Reward;
    int RequiredAmount{}; // gifts received
    bool Claimed{};
    Text ImageURL;

    WIRE_FIELDS(GiftMilestone, (0, ID), (1, Reward), (2, RequiredAmount), (3, Claimed), (4, ImageURL))
};

struct GetGiftLeaderboardReq : Message {
    int EventID{};

    WIRE_CASE(GetGiftLeaderboardReq, 523, (0, EventID))
};

struct GetGiftLeaderboardRes : Message {
    Records<GiftEventLeaderboardPlayerInfo> LeaderboardPlayersInfos;
    int MyRank{};
    int MyScore{};
    DateTime ExpireAt;

    WIRE_CASE(GetGiftLeaderboardRes, 524, (0, LeaderboardPlayersInfos), (1, MyRank), (2, MyScore), (3, ExpireAt))
};

struct ClaimGiftLeadeboardReq : Message {
    int EventID{};

    WIRE_CASE(ClaimGiftLeadeboardReq, 525, (0, EventID))
};

struct ClaimGiftLeadeboardRes : Message {
    bool Result{};
    Record<RewardInfo> Reward;

    WIRE_CASE(ClaimGiftLeadeboardRes, 526, (0, Result), (1, Reward))
};

struct GetGiftMilestoneReq : Message {
    int EventID{};

    WIRE_CASE(GetGiftMilestoneReq, 529, (0, EventID))
};

struct GetGiftMilestoneRes : Message {
    int ReceivedGiftCount{};
    Records<GiftMilestone> Milestones; // four, by ascending RequiredAmount

    bool IsReached(int index) const;
    // Milestones are claimed in order, so this holds a claim back.
    bool HasUnclaimedBefore(int index) const;
    float MilestoneBarFill() const;

    WIRE_CASE(GetGiftMilestoneRes, 530, (0, ReceivedGiftCount), (1, Milestones))
};

struct ClaimGiftMilestoneReq : Message {
    int EventID{};
    int MilestoneID{};

    WIRE_CASE(ClaimGiftMilestoneReq, 527, (0, EventID), (1, MilestoneID))
};

struct ClaimGiftMilestoneRes : Message {
    bool Result{};
    Record<RewardInfo> Reward;

    WIRE_CASE(ClaimGiftMilestoneRes, 528, (0, Result), (1, Reward))
};

struct SendGiftToFriendReq : Message {
    int EventID{};
    int Count{};
    int FriendID{};

    WIRE_CASE(SendGiftToFriendReq, 531, (0, EventID), (1, Count), (2, FriendID))
};

struct SendGiftToFriendRes : Message {
    bool Result{};
    Text Message;
    int RemainCount{}; // how many more this friend may be sent today

    WIRE_CASE(SendGiftToFriendRes, 532, (0, Result), (1, Message), (2, RemainCount))
};

} // namespace common::nimbo
