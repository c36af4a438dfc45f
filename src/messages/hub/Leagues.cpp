/*
 * Builds the storage keys of league and marathon boards and reads the wheel's last stop.
 */
#include "messages/hub/Leagues.h"

namespace common::nimbo {

QString GetLeagueLeaderboardReq::StorageKey() const
{
    return "LLB" + QString::number(LeagueID);
}

QString GetMarathonLeaderboardReq::StorageKey() const
{
    return "MLB" + QString::number(MarathonID);
}

std::optional<int> GetMarathonDetailRes::OfferedGameID() const
{
    const auto slot = WheelItems.At(PrevWheelItemIndex);
    // No game is offered when the index finds no slot, or finds one such as TryAgain with GameID
    // -1.
    if (!slot || slot->GameID == -1)
        return std::nullopt;
    return slot->GameID;
}

} // namespace common::nimbo
