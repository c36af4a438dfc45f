/*
 * Works out what a dig-map spot pays and how far the player has come. Spots hold only an index
 * into the event's list of prize kinds, so the piece counts look each spot's kind up through one
 * shared method. Nothing is cached: each call reads the records as they stand.
 */
#include "messages/hub/ZurEvent.h"

#include "messages/hub/ProgressBar.h"
#include "messages/hub/Resources.h"

namespace common::nimbo {

ZurPrize ZurMapRewards::Prize() const
{
    // Reward info takes precedence: a piece is reported only without it, and coins come before
    // shovels when both are above zero.
    if (!RewardInfo)
        return Collectable ? ZurPrize::Piece : ZurPrize::Nothing;
    if (RewardInfo->Coin > 0)
        return ZurPrize::Coins;
    return RewardInfo->Shovel > 0 ? ZurPrize::Shovels : ZurPrize::Nothing;
}

float ZurAvatar::BarFill() const
{
    return FillTowards(RequiredAmount, CurrentAmount);
}

Record<ZurMapRewards> ZurEventInfo::RewardUnder(const ZurMapSpot& spot) const
{
    return ZurMapRewards.At(spot.RewardIndex);
}

int ZurEventInfo::PiecesOnMap() const
{
    // Counts dug and undug spots alike, skipping null ones.
    return int(std::ranges::count_if(ZurMap->Spots,
                                     [this](const auto& spot) { return spot && RewardUnder(*spot)->Collectable; }));
}

int ZurEventInfo::PiecesFoundOnMap() const
{
    // Any status but 0 is dug, yet only this one counts as a find.
    constexpr int Found = 1;
    return int(std::ranges::count_if(ZurMap->Spots, [this](const auto& spot) {
        // A spot with status 2 is dug but is not counted. The status is tested first, so the prize
        // is looked up for finds only.
        return spot->UserSpotStatus == Found && RewardUnder(*spot)->Collectable;
    }));
}

bool ZurEventInfo::AreAllAvatarsComplete() const
{
    return std::ranges::all_of(Avatars, [](const auto& avatar) { return avatar->IsComplete(); });
}

float ZurEventInfo::MilestoneBarFill() const
{
    // Indexes 0 to 2 are read unconditionally, so the event must carry three milestones. They sit
    // at 0.2, 0.5 and 1 of the bar whatever amounts they ask for.
    const auto required = [this](int index) { return ZurAvatarMilestone.At(index)->RequiredAmount; };
    return FillAlong({{required(0), 0.2f}, {required(1), 0.5f}, {required(2), 1}}, CurrentCollectablesAmount);
}

} // namespace common::nimbo
