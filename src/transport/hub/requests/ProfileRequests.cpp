/*
 * Sends the requests about a user's profile, experience, resources and finished tutorials.
 * Arguments go into the message unchecked, and a reply is the sole sign that a change was accepted
 * or refused, so callers should not treat a change as made when the method returns.
 */
#include "messages/hub/Profile.h"
#include "messages/hub/Resources.h"
#include "transport/hub/requests/Send.h"

using namespace nimbo;

void HubRequests::GetProfile(int userID, Reply<GetProfileRes> reply)
{
    Send(GetProfileReq{.UserID = userID}, std::move(reply));
}

void HubRequests::ChangeNickname(const Text& nickname, const Text& inviteCode, bool hasCost,
                                 Reply<ChangeNicknameRes> reply)
{
    // Cost and invite code are the caller's to decide: hasCost is passed on as given and nothing
    // is worked out from the nickname.
    Send(ChangeNicknameReq{.Nickname = nickname, .InviteCode = inviteCode, .HasCost = hasCost}, std::move(reply));
}

void HubRequests::ChangeAvatar(int avatar, bool isUnlimited, Reply<ChangeAvatarRes> reply)
{
    Send(ChangeAvatarReq{.Avatar = avatar, .IsUnLimited = isUnlimited}, std::move(reply));
}

void HubRequests::ChangeProfilePicture(const Bytes& profilePhoto, Reply<ChangeProfilePictureRes> reply)
{
    // The whole picture goes out in one message, so its size and format are up to the caller.
    Send(ChangeProfilePictureReq{.ProfilePhoto = profilePhoto}, std::move(reply));
}

void HubRequests::ChangeTheme(int themeID, Reply<ChangeThemeRes> reply)
{
    Send(ChangeThemeReq{.ThemeID = themeID}, std::move(reply));
}

void HubRequests::SetHeadlineAchievement(int id, Reply<SetHeadlineAchievementRes> reply)
{
    // The bare id is an achievement's and not a user's.
    Send(SetHeadlineAchievementReq{.AchievementID = id}, std::move(reply));
}

void HubRequests::ChangeProfile(const Text& nickname, int avatar, Reply<ChangeProfileRes> reply)
{
    // Nickname and avatar go out together here, without the invite code, cost and unlimited flags
    // that ChangeNickname and ChangeAvatar carry.
    Send(ChangeProfileReq{.Nickname = nickname, .Avatar = avatar}, std::move(reply));
}

void HubRequests::ReportUser(int userID, const Text& desc, Reply<ReportUserRes> reply)
{
    Send(ReportUserReq{.UserID = userID, .Description = desc}, std::move(reply));
}

void HubRequests::SendGetPlayerXp(Reply<GetPlayerXPRes> reply)
{
    // The request names no user, unlike GetProfile, which asks about the userID it is given.
    Send(GetPlayerXPReq{}, std::move(reply));
}

void HubRequests::SendClaimLevelUpReward(Reply<ClaimLevelUpRewardRes> reply)
{
    Send(ClaimLevelUpRewardReq{}, std::move(reply));
}

void HubRequests::SendGetUserResource(Reply<GetUserResourceRes> reply)
{
    Send(GetUserResourceReq{}, std::move(reply));
}

void HubRequests::EndFriendlyMacthTutorial(Reply<EndFriendlyMacthTutorialRes> reply)
{
    Send(EndFriendlyMacthTutorialReq{}, std::move(reply));
}

void HubRequests::EndPublicGroupTutorial(Reply<EndPublicGroupTutorialRes> reply)
{
    Send(EndPublicGroupTutorialReq{}, std::move(reply));
}
