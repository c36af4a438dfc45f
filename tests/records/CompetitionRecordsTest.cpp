/*
 * Checks what competition records work out from their own fields: storage keys, the reward for a
 * rank, the game a wheel offers, how full a milestone bar is and what lies under a spot on the
 * digging map. The tests fill a record by hand, in place of a reply from the hub, and read the
 * result back, often changing one field between reads. Many rows go past the ends, with negative
 * indexes, amounts beyond the last milestone or empty lists, and expect a plain fallback. Bars are
 * expected to stay between 0 and 1.
 */
#include "messages/hub/GiftEvent.h"
#include "messages/hub/Leagues.h"
#include "messages/hub/Resources.h"
#include "messages/hub/ZurEvent.h"

#include <gtest/gtest.h>

using namespace common::nimbo;

namespace {

RewardInfo Reward(int coins, int shovels = 0)
{
    RewardInfo reward;
    reward.Coin = coins;
    reward.Shovel = shovels;
    return reward;
}

// Serves both gift and avatar milestones, as it needs nothing but a RequiredAmount. The order of
// the amounts is kept, and no milestone is marked as claimed.
template <class Milestone>
Records<Milestone> MilestonesAt(const std::vector<int>& amounts)
{
    Records<Milestone> milestones;
    for (int amount : amounts)
        milestones.Edit().emplace_back().Edit().RequiredAmount = amount;
    return milestones;
}

TEST(Boards, AreStoredUnderTheKeysThatEveryScreenShares)
{
    // The parts of a key follow each other without a separator, so 12 and 3 become "123" before
    // the type's name.
    EXPECT_EQ((GetLeaderboardReq{{}, LeaderboardType::Weekly, 12, 3}.StorageKey()), "LB123Weekly");
    EXPECT_EQ((GetLeaderboardTopUsersReq{{}, 12}.StorageKey()), "TopLb12");
    EXPECT_EQ((GetLeagueLeaderboardReq{{}, 7}.StorageKey()), "LLB7");
    EXPECT_EQ((GetMarathonLeaderboardReq{{}, 7}.StorageKey()), "MLB7");
}

TEST(Boards, OnlyTheListedPlacesWinAReward)
{
    // Ranks start at 1 and the list at 0, so rank 3 reads the last of the three entries. Ranks 0,
    // -1 and 4 give a null record.
    const Records<RewardInfo> rewards{Reward(300), Reward(200), Reward(100)};

    EXPECT_EQ(RewardForRank(rewards, 1)->Coin, 300);
    EXPECT_EQ(RewardForRank(rewards, 3)->Coin, 100);
    for (int rank : {-1, 0, 4})
        EXPECT_FALSE(RewardForRank(rewards, rank)) << rank;
}

TEST(MarathonWheel, OffersAGameOnlyAfterStoppingOnOne)
{
    GetMarathonDetailRes detail;
    detail.WheelItems
        = {MarathonWheelItem{MarathonWheelItemType::Game, 5}, MarathonWheelItem{MarathonWheelItemType::TryAgain, -1}};

    // Index 1 is a real item but not a game, so its -1 must not come out as a game ID. The indexes
    // -1 and 8 lie outside the list of two.
    const std::pair<int, std::optional<int>> rows[] = {{0, 5}, {1, {}}, {-1, {}}, {8, {}}};
    for (const auto& [stoppedAt, game] : rows) {
        detail.PrevWheelItemIndex = stoppedAt;
        EXPECT_EQ(detail.OfferedGameID(), game) << stoppedAt;
    }
}

TEST(GiftMilestones, EachTakesAQuarterOfTheBar)
{
    // Inside its quarter the bar grows evenly from the previous amount to the milestone's own.
    // With 15 received, two quarters are full and 15 is halfway from 10 to 20, so the fill is 0.5
    // + 0.125 = 0.625. The row with 0 and a repeated 10 has steps of no width, which must count as
    // reached without a division by zero.
    const struct {
        std::vector<int> amounts;
        int received;
        float fill;
    } rows[] = {
        {{5, 10, 20, 40}, -3, 0},
        {{5, 10, 20, 40}, 2, 0.1f},
        {{5, 10, 20, 40}, 5, 0.25f},
        {{5, 10, 20, 40}, 15, 0.625f},
        {{5, 10, 20, 40}, 99, 1},
        {{0, 10, 10, 40}, 10, 0.75f},
        {{}, 0, 0},
    };
    for (const auto& [amounts, received, fill] : rows) {
        const GetGiftMilestoneRes reply{{}, received, MilestonesAt<GiftMilestone>(amounts)};
        EXPECT_FLOAT_EQ(reply.MilestoneBarFill(), fill) << received;
    }
}

TEST(GiftMilestones, AReachedOneHoldsLaterClaimsBackUntilItIsClaimed)
{
    // Ten gifts reach the milestones at 5 and 10. Nothing comes before index 0, so it is free to
    // claim, while index 1 has to wait for it.
    GetGiftMilestoneRes reply{{}, 10, MilestonesAt<GiftMilestone>({5, 10, 20, 40})};
    EXPECT_FALSE(reply.HasUnclaimedBefore(0));
    EXPECT_TRUE(reply.HasUnclaimedBefore(1));

    reply.Milestones.Edit()[0].Edit().Claimed = true;
    EXPECT_FALSE(reply.HasUnclaimedBefore(1));
    EXPECT_TRUE(reply.HasUnclaimedBefore(3));

    // The milestone at 20 is unclaimed as well, but it has not been reached and so does not hold
    // index 3 back.
    reply.Milestones.Edit()[1].Edit().Claimed = true;
    EXPECT_FALSE(reply.HasUnclaimedBefore(3));
}

TEST(DigMap, ASpotHoldsThePrizeOfItsKind)
{
    ZurEventInfo event;
    // Coins come before shovels when a reward has both. A reward record takes precedence over a
    // piece even when it is worth nothing, which makes the fourth entry Nothing although it has a
    // Collectable.
    event.ZurMapRewards
        = {ZurMapRewards{{}, Reward(1, 1), {}}, ZurMapRewards{{}, Reward(0, 1), {}},
           ZurMapRewards{{}, {}, Collectable{}}, ZurMapRewards{{}, Reward(0), Collectable{}}, ZurMapRewards{}};

    using enum ZurPrize;
    ZurMapSpot spot;
    // The loop runs six times over five rewards, so the last Nothing is for an index past the end.
    for (ZurPrize prize : {Coins, Shovels, Piece, Nothing, Nothing, Nothing}) {
        EXPECT_EQ(event.RewardUnder(spot)->Prize(), prize) << spot.RewardIndex;
        ++spot.RewardIndex;
    }
}

TEST(DigMap, CountsItsPiecesAndThoseFound)
{
    ZurEventInfo event;
    event.ZurMapRewards = {ZurMapRewards{{}, {}, Collectable{}}, ZurMapRewards{{}, Reward(1), {}}};
    auto& spots = event.ZurMap.Edit().Spots.Edit();
    // Four spots point at reward 0, the piece, and two of those have status 1, the one that counts
    // as found. Kind 1 is a coin, and kind 9 points outside the rewards.
    for (const auto& [kind, status] : {std::pair{0, 1}, {0, 1}, {0, 0}, {0, 2}, {1, 1}, {9, 1}})
        spots.emplace_back(ZurMapSpot{{}, 0, 0, kind, status});
    spots.emplace_back(nullptr);

    EXPECT_EQ(event.PiecesOnMap(), 4);
    EXPECT_EQ(event.PiecesFoundOnMap(), 2);
}

TEST(DigMap, ItsMilestonesStandAtAFifthAHalfAndTheEndOfTheBar)
{
    ZurEventInfo event;
    event.ZurAvatarMilestone = MilestonesAt<ZurAvatarMilestone>({10, 30, 60});

    // The three steps differ in width: 20 pieces are halfway from 10 to 30, so the fill is 0.2 +
    // half of 0.3 = 0.35.
    for (const auto& [pieces, fill] : {std::pair{5, 0.1f}, {20, 0.35f}, {45, 0.75f}, {60, 1.0f}}) {
        event.CurrentCollectablesAmount = pieces;
        EXPECT_FLOAT_EQ(event.MilestoneBarFill(), fill) << pieces;
    }
}

TEST(DigMap, AnAvatarIsCompleteWithAllItsPieces)
{
    // Surplus pieces don't push the bar past 1, and an avatar that needs none is full from the
    // start.
    const struct {
        int required;
        int collected;
        float fill;
        bool complete;
    } rows[] = {{6, 3, 0.5f, false}, {6, 6, 1, true}, {6, 9, 1, true}, {0, 0, 1, true}};
    for (const auto& [required, collected, fill, complete] : rows) {
        ZurAvatar avatar;
        avatar.RequiredAmount = required;
        avatar.CurrentAmount = collected;
        ZurEventInfo event;
        // The plain avatar counts as complete, so the answer depends on the other one.
        event.Avatars = {ZurAvatar{}, avatar};

        EXPECT_FLOAT_EQ(avatar.BarFill(), fill) << collected << " of " << required;
        EXPECT_EQ(event.AreAllAvatarsComplete(), complete) << collected << " of " << required;
    }
}

} // namespace
