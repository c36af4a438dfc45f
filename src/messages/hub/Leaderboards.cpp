/*
 * Finds the prize for a place and builds the keys for stored board replies.
 */
#include "messages/hub/Leaderboards.h"

#include "codec/Enum.h"

namespace common::nimbo {

Record<RewardInfo> RewardForRank(const Records<RewardInfo>& rewards, int rank)
{
    // Ranks start at 1 and indexes at 0, so rank 3 reads index 2.
    return rank > 0 ? rewards.At(rank - 1) : nullptr;
}

QString GetLeaderboardReq::StorageKey() const
{
    return "LB" + QString::number(GameID) + QString::number(RoomTypeID) + wire::EnumName(LeaderboardType);
}

QString GetLeaderboardTopUsersReq::StorageKey() const
{
    return "TopLb" + QString::number(GameID);
}

} // namespace common::nimbo
