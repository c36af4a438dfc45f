/*
 * Turns each leaderboard, league and marathon call into one message and hands it to Send together
 * with the reply. IDs go out unchanged, and no call here relies on the result of another, so a
 * screen can make them in the order it likes.
 */
#include "messages/hub/Leaderboards.h"
#include "messages/hub/Leagues.h"
#include "transport/hub/requests/Send.h"

using namespace nimbo;

void HubRequests::SendGetLeaderboard(int gameId, int roomTypeID, LeaderboardType leaderboardType,
                                     Reply<GetLeaderboardRes> reply)
{
    // The fields follow the struct, not the parameters. Game 3 with room type 7 still gives GameID
    // 3 and RoomTypeID 7, as each is named.
    Send(GetLeaderboardReq{.LeaderboardType = leaderboardType, .GameID = gameId, .RoomTypeID = roomTypeID},
         std::move(reply));
}

void HubRequests::SendGetLeaderboardTopUsers(int gameId, Reply<GetLeaderboardTopUsersRes> reply)
{
    Send(GetLeaderboardTopUsersReq{.GameID = gameId}, std::move(reply));
}

void HubRequests::SendGetPlayerRankInEvents(Reply<GetPlayerRankInEventsRes> reply)
{
    Send(GetPlayerRankInEventsReq{}, std::move(reply));
}

void HubRequests::SendGetLeagueLeaderboard(int leagueID, Reply<GetLeagueLeaderboardRes> reply)
{
    Send(GetLeagueLeaderboardReq{.LeagueID = leagueID}, std::move(reply));
}

void HubRequests::ClaimLeagueRewardReq(int leagueID, Reply<ClaimLeagueRewardRes> reply)
{
    // Within this method the bare name means the method itself, so the message needs its namespace
    // in spite of the using directive.
    Send(nimbo::ClaimLeagueRewardReq{.LeagueID = leagueID}, std::move(reply));
}

void HubRequests::GetMarathonDetail(int marathonID, Reply<GetMarathonDetailRes> reply)
{
    Send(GetMarathonDetailReq{.MarathonID = marathonID}, std::move(reply));
}

void HubRequests::MarathonWheelTurned(int marathonID, Reply<MarathonWheelTurnedRes> reply)
{
    Send(MarathonWheelTurnedReq{.MarathonID = marathonID}, std::move(reply));
}

void HubRequests::GetMarathonLeaderboard(int marathonID, Reply<GetMarathonLeaderboardRes> reply)
{
    Send(GetMarathonLeaderboardReq{.MarathonID = marathonID}, std::move(reply));
}

void HubRequests::ClaimMarathonReward(int marathonID, Reply<ClaimMarathonRewardRes> reply)
{
    Send(ClaimMarathonRewardReq{.MarathonID = marathonID}, std::move(reply));
}
