/*
 * Offers a dialog for each invited friend and credits the reward when the player claims it.
 * Friends already waiting and friends announced later both reach Offer. Its right button leads to
 * Claim, and the server's answer leads to OnClaimInvitationReward.
 */
#include "shell/gifts/InvitationRewards.h"

#include "messages/hub/Account.h"
#include "messages/hub/Resources.h"
#include "messages/hub/Shop.h"
#include "shell/dialogs/DialogBoxManager.h"
#include "shell/requests/Request.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"

namespace {

constexpr Seconds PauseAfterStart = 0.5s;

} // namespace

void InvitationRewards::OnStart()
{
    // Subscribes before the pause begins, so a reward announced during it is offered too.
    NetworkManager::ServerInvitationRewardAdded.Subscribe(
        this, [this](const nimbo::InvitationRewardAdded& added) { Offer(added.Nickname, added.InvitedID); });
    StartRoutine(this, ShowWaitingRewards());
}

Routine InvitationRewards::ShowWaitingRewards()
{
    co_await Wait(PauseAfterStart);
    ShowInvitationRewards(NetworkManager::invitedUsers);
}

void InvitationRewards::ShowInvitationRewards(const Records<nimbo::ShortUserInfo>& invitedUsers)
{
    for (const auto& user : invitedUsers) {
        // Entries can be null and are passed over.
        if (user)
            Offer(user->Nickname, user->ID);
    }
}

void InvitationRewards::Offer(const QString& nickname, int invitedId)
{
    if (NetworkManager::ActiveUser->LangCode == nimbo::NimboLanguages::EN)
        return;
    // The coin amount is fixed when the offer is made, while the words are looked up each time the
    // text is read.
    const LocalText content([nickname, coins = NetworkManager::Configs->Configs->InvitationReward->Coin] {
        return Texts::InReadingOrder(nickname + ' ' + Texts::Get("accepted_invitation")) + " \n " + Texts::Number(coins)
               + ' ' + Texts::Get("coins_rewarded");
    });
    const auto claim = [this, invitedId](bool) { Claim(invitedId); };
    // The claim hangs on the right button alone, so the back key closes the offer without
    // claiming.
    DialogBoxManager::instance->NewDialogBox(
        this, {.content = content, .icon = SpriteName::Coin, .onRightButtonClick = claim});
}

void InvitationRewards::Claim(int invitedId)
{
    Request(this, NetworkManager::ClaimInvitationReward, invitedId).WithOverlay().Then([](const auto&) {
        OnClaimInvitationReward();
    });
}

void InvitationRewards::OnClaimInvitationReward()
{
    // The amount comes from the configs; the answer's own content is not used.
    ResourceManager::instance->IncreaseReward(NetworkManager::Configs->Configs->InvitationReward, 0, "Extra",
                                              "Ref_Send", true);
}
