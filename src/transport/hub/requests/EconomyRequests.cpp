/*
 * Sends the shop, VIP and reward requests, each as one message with the reply moved along. No
 * balance or reward is changed on this side: a screen has to take the outcome from the reply.
 * Several fields are named differently from the parameters that fill them, so search for both when
 * tracing a value.
 */
#include "messages/hub/Account.h"
#include "messages/hub/Cosmetics.h"
#include "messages/hub/Profile.h"
#include "messages/hub/Shop.h"
#include "transport/hub/requests/Send.h"

using namespace nimbo;

void HubRequests::SendExchange(const Text& sku, Reply<ExchangeRes> reply)
{
    Send(ExchangeReq{.SKU = sku}, std::move(reply));
}

void HubRequests::GetSpecialOffers(Reply<GetSpecialOffersRes> reply)
{
    Send(GetSpecialOffersReq{}, std::move(reply));
}

void HubRequests::SubmitGiftCode(const Text& code, Reply<SubmitGiftCodeRes> reply)
{
    Send(SubmitGiftCodeReq{.GiftCode = code}, std::move(reply));
}

void HubRequests::CheckVip(Reply<IsVIPRes> reply)
{
    Send(IsVIPReq{}, std::move(reply));
}

void HubRequests::SendClaimTrialVIP(Reply<ClaimTrialVIPRes> reply)
{
    Send(ClaimTrialVIPReq{}, std::move(reply));
}

void HubRequests::SendPurchaseStickerPack(int packId, Reply<ClaimStickerPackRes> reply)
{
    // The pack's ID is all that is sent, without a price: pack 12 goes out as ID 12.
    Send(ClaimStickerPackReq{.ID = packId}, std::move(reply));
}

void HubRequests::SendClaimCosmeticItem(int gameId, int typeId, int id, Reply<ClaimCosmeticItemRes> reply)
{
    Send(ClaimCosmeticItemReq{.GameID = gameId, .TypeID = typeId, .ID = id}, std::move(reply));
}

void HubRequests::ClaimDailyReward(const Record<RewardInfo>& dailyReward, bool isSecondReward,
                                   Reply<ClaimDailyRewardRes> reply)
{
    // The reward's record goes back as the caller passed it, and the flag alone marks a second
    // claim.
    Send(ClaimDailyRewardReq{.RewardInfo = dailyReward, .IsSecondReward = isSecondReward}, std::move(reply));
}

void HubRequests::ClaimInvitationReward(int friendId, Reply<ClaimInvitationRewardRes> reply)
{
    // The friend's ID becomes InvitedID: the claim is for having invited that player.
    Send(ClaimInvitationRewardReq{.InvitedID = friendId}, std::move(reply));
}

void HubRequests::ClaimRegistrationReward(bool usedInviteCode, Reply<ClaimRegistrationRewardRes> reply)
{
    Send(ClaimRegistrationRewardReq{.HasInviteCode = usedInviteCode}, std::move(reply));
}

void HubRequests::ClaimInstagramReward(Reply<ClaimInstagramRewardRes> reply)
{
    Send(ClaimInstagramRewardReq{}, std::move(reply));
}

void HubRequests::ClaimTelegramReward(Reply<ClaimTelegramRewardRes> reply)
{
    Send(ClaimTelegramRewardReq{}, std::move(reply));
}

void HubRequests::ClaimWatchAdReward(AdReward adRewardType, Reply<ClaimWatchAdRewardRes> reply)
{
    Send(ClaimWatchAdRewardReq{.AdReward = adRewardType}, std::move(reply));
}

void HubRequests::AdWatched(bool result, const Text& network, Reply<AdWatchedRes> reply)
{
    // Sent for either result; a false one is not held back here.
    Send(AdWatchedReq{.Result = result, .Network = network}, std::move(reply));
}

void HubRequests::VideoAdWatchedInPublicChat(Reply<VideoAdWatchedRes> reply)
{
    // Carries neither result nor network, unlike AdWatched, so call it once the video has been
    // watched.
    Send(VideoAdWatchedReq{}, std::move(reply));
}
