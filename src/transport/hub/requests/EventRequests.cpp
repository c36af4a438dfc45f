/*
 * Turns each call into one request message and hands it to Send together with the reply callback.
 * Send is a template that deduces both the request type and the result type from its arguments, so
 * the message headers have to be included here. If HubRequests holds no connection, Send does
 * nothing: the request is dropped and reply is not called.
 */
#include "messages/hub/GiftEvent.h"
#include "messages/hub/Missions.h"
#include "messages/hub/ZurEvent.h"
#include "transport/hub/requests/Send.h"

using namespace nimbo;

void HubRequests::GetDailyMissions(Reply<GetDailyMissionsRes> reply)
{
    Send(GetDailyMissionsReq{}, std::move(reply));
}

void HubRequests::ClaimDailyMission(int missionID, Reply<ClaimDailyMissionRes> reply)
{
    Send(ClaimDailyMissionReq{.MissionID = missionID}, std::move(reply));
}

void HubRequests::GetGiftLeaderboard(int eventID, Reply<GetGiftLeaderboardRes> reply)
{
    Send(GetGiftLeaderboardReq{.EventID = eventID}, std::move(reply));
}

void HubRequests::ClaimGiftLeadeboard(int eventID, Reply<ClaimGiftLeadeboardRes> reply)
{
    Send(ClaimGiftLeadeboardReq{.EventID = eventID}, std::move(reply));
}

void HubRequests::GetGiftMilestone(int eventID, Reply<GetGiftMilestoneRes> reply)
{
    Send(GetGiftMilestoneReq{.EventID = eventID}, std::move(reply));
}

void HubRequests::ClaimGiftMilestone(int eventID, int milestoneID, Reply<ClaimGiftMilestoneRes> reply)
{
    // Both identifiers are ints, so swapped arguments at a call site would still compile.
    Send(ClaimGiftMilestoneReq{.EventID = eventID, .MilestoneID = milestoneID}, std::move(reply));
}

void HubRequests::SendGiftToFriend(int eventID, int count, int friendID, Reply<SendGiftToFriendRes> reply)
{
    Send(SendGiftToFriendReq{.EventID = eventID, .Count = count, .FriendID = friendID}, std::move(reply));
}

void HubRequests::GetZurEvent(int eventID, Reply<GetZurEventRes> reply)
{
    Send(GetZurEventReq{.EventID = eventID}, std::move(reply));
}

void HubRequests::DiggSpot(int eventID, int mapID, int spotID, Reply<DiggSpotRes> reply)
{
    Send(DiggSpotReq{.EventID = eventID, .MapID = mapID, .SpotID = spotID}, std::move(reply));
}

void HubRequests::ClaimAvatarMilestone(int eventID, int milestoneID, Reply<ClaimAvatarMilestoneRes> reply)
{
    Send(ClaimAvatarMilestoneReq{.EventID = eventID, .MilestoneID = milestoneID}, std::move(reply));
}

// Takes no eventID, and sends the image as Text, whereas ChangeProfilePicture in
// ProfileRequests.cpp sends Bytes.
void HubRequests::ZurChangeProfilePicture(const Text& image, Reply<ZurChangeProfilePictureRes> reply)
{
    Send(ZurChangeProfilePictureReq{.Image = image}, std::move(reply));
}
