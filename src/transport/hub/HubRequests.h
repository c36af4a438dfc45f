/*
 * Gives screens one static call for each thing to ask of the hub, with the answer delivered later
 * to the reply callback. The calls return nothing, so a caller learns the outcome through that
 * callback or not at all. The only state they share is the connection pointer, which the session
 * must set before a request can get through. IDs are plain integers throughout, so the compiler
 * does not notice two of them swapped.
 */
#pragma once

#include "transport/hub/HubTypes.h"
#include "transport/peer/Callback.h"

#include <memory>

namespace Tellmark::Quillon::Network {
// Enough for the screens that include this header. Code that creates, replaces or clears the
// connection needs ServerConnection.h, since deleting it takes the complete type.
class ServerConnection;
}

// Everything that a screen can ask of the hub, as a base of NetworkManager:
//
//     NetworkManager::SubmitGiftCode(code, {this, [this](const Record<nimbo::SubmitGiftCodeRes>& res) { … }});
//
// A request goes over the connection of the moment and waits for nothing. When there is none, or it is down or drops
// first, no reply comes. The hub's errors arrive as a null reply.
class HubRequests {
public:
    // The session replaces it at each attempt to connect, and clears it when the session ends.
    static std::unique_ptr<Tellmark::Quillon::Network::ServerConnection> _connection;

    // Account and sign-in
    static void SubmitMobile(const Text& phone, Reply<nimbo::RegisterPhoneNumberRes> reply);
    // Answers with the same type as RegisterWithUserPassword, so one handler can serve both.
    static void VerifiyRegisterToken(const Text& phone, int token, const Text& inviteCode,
                                     Reply<nimbo::RegisterAccountRes> reply);
    // The invite code comes last, after two other texts; a swap among the three compiles.
    static void RegisterWithUserPassword(const Text& user, const Text& password, const Text& inviteCode,
                                         Reply<nimbo::RegisterAccountRes> reply);
    // Has a message and a reply type of its own, so a handler for the other two registrations does
    // not fit.
    static void RegisterWithGoogle(const Text& deviceId, const Text& email, Reply<nimbo::GoogleSignInRes> reply);
    // One entry for every registration type: the caller passes all the values, including those
    // that the chosen type has no use for.
    static void Login(nimbo::RegistrationType registrationType, const Text& phone, int token, const Text& username,
                      const Text& password, const Text& deviceID, Reply<nimbo::NimboLoginRes> reply);
    // Needs just the phone number, so it can be called before the player has signed in on this
    // screen.
    static void GetTokenByPhone(const Text& phone, Reply<nimbo::GetTokenByPhoneRes> reply);
    static void ForgetPassword(const Text& email, const Text& username, Reply<nimbo::ForgetPasswordRes> reply);
    // Sends the new password alone; a screen that asks for the old one or for a repeat has to
    // compare them itself.
    static void ChangePassword(const Text& newPassword, Reply<nimbo::ChangePasswordRes> reply);
    // Followed by SubmitChangeEmail, which takes the address again together with a token.
    static void ChangeEmail(const Text& email, Reply<nimbo::ChangeEmailRes> reply);
    // The caller keeps the address from ChangeEmail. The token is text here, but an integer in
    // VerifiyRegisterToken and Login.
    static void SubmitChangeEmail(const Text& email, const Text& token, Reply<nimbo::SubmitChangeEmailRes> reply);
    // The message names no account, so there is nothing here by which a caller could pick another
    // one.
    static void DeleteAccount(Reply<nimbo::DeleteAccountRes> reply);
    // Does not touch `_connection`; ending the session is a separate step.
    static void SignOut(Reply<nimbo::LogOutRes> reply);
    // This token is for Firebase and has nothing to do with those of the sign-in calls.
    static void SaveUserFirebaseToken(const Text& token, Reply<nimbo::SaveUserFirebaseTokenRes> reply);

    // Profile, level and tutorials
    static void GetProfile(int userID, Reply<nimbo::GetProfileRes> reply);
    // The caller states whether the change has a cost; the flag sits next to two texts, so only
    // its own position is checked by type.
    static void ChangeNickname(const Text& nickname, const Text& inviteCode, bool hasCost,
                               Reply<nimbo::ChangeNicknameRes> reply);
    // Takes the avatar's number, whereas ChangeProfilePicture takes the image itself.
    static void ChangeAvatar(int avatar, bool isUnlimited, Reply<nimbo::ChangeAvatarRes> reply);
    // The picture is passed as raw bytes, unlike in ZurChangeProfilePicture, which takes text.
    static void ChangeProfilePicture(const Bytes& profilePhoto, Reply<nimbo::ChangeProfilePictureRes> reply);
    static void ChangeTheme(int themeID, Reply<nimbo::ChangeThemeRes> reply);
    static void SetHeadlineAchievement(int id, Reply<nimbo::SetHeadlineAchievementRes> reply);
    // Takes the nickname and the avatar together, without the invite code and the flags of the two
    // single calls.
    static void ChangeProfile(const Text& nickname, int avatar, Reply<nimbo::ChangeProfileRes> reply);
    static void ReportUser(int userID, const Text& desc, Reply<nimbo::ReportUserRes> reply);
    static void SendGetPlayerXp(Reply<nimbo::GetPlayerXPRes> reply);
    static void SendClaimLevelUpReward(Reply<nimbo::ClaimLevelUpRewardRes> reply);
    static void SendGetUserResource(Reply<nimbo::GetUserResourceRes> reply);
    static void EndFriendlyMacthTutorial(Reply<nimbo::EndFriendlyMacthTutorialRes> reply);
    static void EndPublicGroupTutorial(Reply<nimbo::EndPublicGroupTutorialRes> reply);

    // Economy, VIP and rewards
    static void SendExchange(const Text& sku, Reply<nimbo::ExchangeRes> reply);
    static void GetSpecialOffers(Reply<nimbo::GetSpecialOffersRes> reply);
    // The reply type is its own, so a screen cannot reuse a handler of the other rewards.
    static void SubmitGiftCode(const Text& code, Reply<nimbo::SubmitGiftCodeRes> reply);
    static void CheckVip(Reply<nimbo::IsVIPRes> reply);
    static void SendClaimTrialVIP(Reply<nimbo::ClaimTrialVIPRes> reply);
    // Despite the name, the message and the reply are those of a claim.
    static void SendPurchaseStickerPack(int packId, Reply<nimbo::ClaimStickerPackRes> reply);
    // Three integers in a row, from the widest to the narrowest: (2, 5, 9) means game 2, type 5,
    // item 9.
    static void SendClaimCosmeticItem(int gameId, int typeId, int id, Reply<nimbo::ClaimCosmeticItemRes> reply);
    // Takes the reward's whole record, not an ID, so the caller must still hold the one that it
    // showed.
    static void ClaimDailyReward(const Record<nimbo::RewardInfo>& dailyReward, bool isSecondReward,
                                 Reply<nimbo::ClaimDailyRewardRes> reply);
    // The ID is that of the invited friend, not of the player who claims.
    static void ClaimInvitationReward(int friendId, Reply<nimbo::ClaimInvitationRewardRes> reply);
    static void ClaimRegistrationReward(bool usedInviteCode, Reply<nimbo::ClaimRegistrationRewardRes> reply);
    static void ClaimInstagramReward(Reply<nimbo::ClaimInstagramRewardRes> reply);
    static void ClaimTelegramReward(Reply<nimbo::ClaimTelegramRewardRes> reply);
    static void ClaimWatchAdReward(nimbo::AdReward adRewardType, Reply<nimbo::ClaimWatchAdRewardRes> reply);
    // Also meant for an advert that did not succeed: pass false, and the network is still
    // reported.
    static void AdWatched(bool result, const Text& network, Reply<nimbo::AdWatchedRes> reply);
    static void VideoAdWatchedInPublicChat(Reply<nimbo::VideoAdWatchedRes> reply);

    // Rooms and matchmaking
    static void GetRooms(nimbo::GameMode gameMode, Reply<nimbo::GetRoomsRes> reply);
    static void GetUserRooms(Reply<nimbo::GetUserRoomsRes> reply);
    static void GetRoomCreationConfig(int gameID, Reply<nimbo::GetRoomCreationConfigRes> reply);
    // One parameter holds either a friend's or a group's ID, and nothing in the number tells
    // which.
    static void CreateRoom(nimbo::GameMode gameMode, int friendOrGroupId, int gameId, int roomTypeId, int capacity,
                           Reply<nimbo::CreateRoomRes> reply);
    // From gameMode to capacity the order is that of CreateRoom, and the reply type is the same,
    // so both can share a handler.
    static void CreateCustomRoom(const Record<nimbo::CostInfo>& cost, int minimumRequiredLevel, int skinID,
                                 nimbo::GameMode gameMode, int friendOrGroupId, int gameId, int roomTypeId,
                                 int capacity, bool dontDecreaseCost, Reply<nimbo::CreateRoomRes> reply);
    // Wants the room's record rather than its ID, so a screen keeps the records that it lists.
    static void JoinToOpenRoom(const Record<nimbo::GameRoomInfo>& roomInfo, nimbo::GameMode gameMode,
                               Reply<nimbo::JoinToOpenRoomRes> reply);
    // The source and its ID belong together: sourceID means nothing without matchMakingSource.
    static void FindMatch(int gameId, int roomTypeId, nimbo::MatchMakingSource matchMakingSource, int sourceID,
                          bool teamGame, Reply<nimbo::FindMatchRes> reply);
    // The room comes before the game here, the reverse of GameEnded. For room 70 of game 3 the
    // call is (70, 3).
    static void SendCancelMatchmaking(int roomId, int gameId, Reply<nimbo::CancelMatchmakingRes> reply);
    static void SendGetGameLobbyStatus(Reply<nimbo::GameLobbyStatusRes> reply);

    // Game results
    static void GameEnded(int gameId, int roomId, Reply<nimbo::GameEndedRes> reply);
    // The game comes before the room, as in GameEnded: room 70 of game 3 is (3, 70).
    static void EndGameWithBot(int gameId, int roomID, nimbo::GameResult gameResult, const List<int>& winnersID,
                               bool isGameFinished, Reply<nimbo::EndGameWithBotRes> reply);
    static void EndTutorialGame(nimbo::GameResult gameResult, Reply<nimbo::EndTutorialGameRes> reply);
    // Back to the room first, as in SendCancelMatchmaking, so arguments cannot be copied over from
    // EndGameWithBot.
    static void RefundGameCost(int roomID, int gameId, nimbo::GameMode gameMode, Reply<nimbo::RefundGameCostRes> reply);

    // Friends
    static void SendGetFriends(Reply<nimbo::GetFriendsRes> reply);
    // Takes a list, so one request covers many friends. The reply type speaks of users, not
    // friends.
    static void SendGetFriendsStatus(const List<int>& friendsId, Reply<nimbo::GetUsersStatusRes> reply);
    // Takes a single text where SendCanAddFriend has a username and a phone number. The reply
    // types differ too, so moving from one to the other means changing the handler.
    static void SendCanAddFriendNew(const Text& data, Reply<nimbo::CanAddFriendNewRes> reply);
    static void SendCanAddFriend(const Text& username, const Text& phone, Reply<nimbo::CanAddFriendRes> reply);
    static void SendAddFriend(int friendId, Reply<nimbo::AddFriendRes> reply);
    static void SendAcceptFriend(int friendId, Reply<nimbo::AcceptFriendRes> reply);
    static void SendRejectFriend(int friendId, Reply<nimbo::RejectFriendRes> reply);
    static void SendRemoveFriend(int friendId, Reply<nimbo::RemoveFriendRes> reply);
    static void SendBlockFriend(int friendId, Reply<nimbo::BlockFriendRes> reply);
    static void UnBlockFriend(int friendId, Reply<nimbo::UnBlockFriendRes> reply);

    // Groups
    static void GetGroups(Reply<nimbo::GetGroupsRes> reply);
    static void CreateGroup(const Text& name, int icon, const List<int>& userIds, Reply<nimbo::CreateGroupRes> reply);
    static void EditGroup(int id, const Text& name, int icon, Reply<nimbo::EditGroupRes> reply);
    static void GetGroupMembers(int groupID, Reply<nimbo::GetGroupMembersRes> reply);
    // The users come before the group, while RemoveGroupMembers has the group first. Here the
    // types differ, so a mix-up does not compile.
    static void AddGroupMembers(const List<int>& userIds, int groupID, const Text& groupName,
                                Reply<nimbo::AddGroupMemberRes> reply);
    static void RemoveGroupMembers(int groupID, const List<int>& userIds, Reply<nimbo::RemoveGroupMemberRes> reply);
    static void AcceptGroupMembership(int groupID, Reply<nimbo::AcceptGroupMembershipRes> reply);
    static void RejectGroupMembership(int groupID, Reply<nimbo::RejectGroupMembershipRes> reply);
    static void LeaveGroup(int groupID, Reply<nimbo::LeaveGroupRes> reply);
    static void GetGroupOpenRooms(int groupID, Reply<nimbo::GetGroupOpenRoomsRes> reply);
    // Group first, then user, as in the three calls on single members below; both are integers.
    static void AddGroupModerator(int groupID, int userID, Reply<nimbo::AddGroupModeratorRes> reply);
    static void RemoveGroupModerator(int groupID, int userID, Reply<nimbo::RemoveGroupModeratorRes> reply);
    static void BlockGroupMember(int groupID, int userID, Reply<nimbo::BlockGroupMemberRes> reply);
    static void UnBlockGroupMember(int groupID, int userID, Reply<nimbo::UnBlockGroupMemberRes> reply);

    // Public groups
    static void SendGetPublicGroupGroupsOnlineUsers(Reply<nimbo::GetPublicGroupsOnlineUsersCountRes> reply);
    static void SendEnteredPublicGroup(int publicGroupId, Reply<nimbo::EnteredPublicGroupRes> reply);
    // The one request without a reply: a screen that is closing has nothing to wait for, and
    // cannot learn whether it arrived.
    static void SendExitedPublicGroup(int publicGroupId);

    // Leaderboards, leagues and marathons
    static void SendGetLeaderboard(int gameId, int roomTypeID, nimbo::LeaderboardType leaderboardType,
                                   Reply<nimbo::GetLeaderboardRes> reply);
    // Narrowed by game alone, without the room type and leaderboard type of SendGetLeaderboard.
    static void SendGetLeaderboardTopUsers(int gameId, Reply<nimbo::GetLeaderboardTopUsersRes> reply);
    static void SendGetPlayerRankInEvents(Reply<nimbo::GetPlayerRankInEventsRes> reply);
    static void SendGetLeagueLeaderboard(int leagueID, Reply<nimbo::GetLeagueLeaderboardRes> reply);
    // Bears the same name as the message that it sends, which matters where it is defined.
    static void ClaimLeagueRewardReq(int leagueID, Reply<nimbo::ClaimLeagueRewardRes> reply);
    static void GetMarathonDetail(int marathonID, Reply<nimbo::GetMarathonDetailRes> reply);
    static void MarathonWheelTurned(int marathonID, Reply<nimbo::MarathonWheelTurnedRes> reply);
    static void GetMarathonLeaderboard(int marathonID, Reply<nimbo::GetMarathonLeaderboardRes> reply);
    static void ClaimMarathonReward(int marathonID, Reply<nimbo::ClaimMarathonRewardRes> reply);

    // Daily missions
    static void GetDailyMissions(Reply<nimbo::GetDailyMissionsRes> reply);
    static void ClaimDailyMission(int missionID, Reply<nimbo::ClaimDailyMissionRes> reply);

    // Gift event
    static void GetGiftLeaderboard(int eventID, Reply<nimbo::GetGiftLeaderboardRes> reply);
    static void ClaimGiftLeadeboard(int eventID, Reply<nimbo::ClaimGiftLeadeboardRes> reply);
    static void GetGiftMilestone(int eventID, Reply<nimbo::GetGiftMilestoneRes> reply);
    // The event comes before the milestone, as in ClaimAvatarMilestone, but the reply types keep
    // the two apart.
    static void ClaimGiftMilestone(int eventID, int milestoneID, Reply<nimbo::ClaimGiftMilestoneRes> reply);
    // The count stands between two IDs: (4, 2, 815) sends two gifts of event 4 to friend 815.
    static void SendGiftToFriend(int eventID, int count, int friendID, Reply<nimbo::SendGiftToFriendRes> reply);

    // Dig-map event
    static void GetZurEvent(int eventID, Reply<nimbo::GetZurEventRes> reply);
    // A spot is given by event, map and spot in that order, from the outside in.
    static void DiggSpot(int eventID, int mapID, int spotID, Reply<nimbo::DiggSpotRes> reply);
    static void ClaimAvatarMilestone(int eventID, int milestoneID, Reply<nimbo::ClaimAvatarMilestoneRes> reply);
    // The image is text, so the raw bytes given to ChangeProfilePicture do not fit here.
    static void ZurChangeProfilePicture(const Text& image, Reply<nimbo::ZurChangeProfilePictureRes> reply);

    // Social feed
    static void SubscribeForSocialFeed(Reply<nimbo::SubscribeForSocialFeedRes> reply);
    // Undoes SubscribeForSocialFeed at the hub. A screen's own subscription to
    // OnSocialFeedEventHappened is separate and ends with its owner.
    static void UnsubscribeForSocialFeed(Reply<nimbo::UnsubscribeForSocialFeedRes> reply);

    // Support and news
    static void SendSupportMessage(const Text& email, const Text& message, const Text& log,
                                   Reply<nimbo::SendSupportMessageRes> reply);
    static void SendGetSupportMessages(Reply<nimbo::GetSupportMessagesRes> reply);
    static void SendReplySupportMessage(int messageId, const Text& message, Reply<nimbo::ReplySupportMessageRes> reply);
    static void SendGetNews(Reply<nimbo::GetNewsRes> reply);

private:
    // Both types are deduced: Req from the message, Res from the reply. A file that calls it
    // includes requests/Send.h for the body.
    template <class Req, class Res>
    static void Send(Req request, Reply<Res> reply);
};
