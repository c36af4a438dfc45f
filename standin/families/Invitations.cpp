/*
 * Keeps track of who joined by whose invitation and pays the two rewards that follow, one to the
 * inviter and one to the invited player. AcceptInvitation records both as due in the stored
 * UnclaimedInvitations, and each is struck off separately when claimed. An inviter learns of a
 * waiting reward by a push and again from ListInvited in the snapshot.
 */
#include "standin/families/Invitations.h"

#include "messages/hub/Account.h"
#include "messages/hub/Shop.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"
#include "standin/state/Wallet.h"

using namespace nimbo;

namespace standin {
namespace {

struct UnclaimedInvitations {
    static constexpr auto FileName = "invitations.json";

    // Holds a pair only until the inviter claims, so it cannot tell who has ever joined by an
    // invitation; `Invited` remembers that.
    Map<int, int> InviterByInvited;
    List<int> Invited;           // everyone who joined by an invitation
    List<int> InvitedUnrewarded; // those of them whose own reward is due

    JSON_FIELDS(UnclaimedInvitations, InviterByInvited, Invited, InvitedUnrewarded)
};

Map<int, int>& Unclaimed(StandIn& standIn)
{
    return standIn.store.Get<UnclaimedInvitations>().InviterByInvited;
}

void ListInvited(StandIn& standIn, const Account& account, AuthenticateRes& snapshot)
{
    for (const auto& [invitedId, inviterId] : Unclaimed(standIn)) {
        if (const ShortUserInfo* invited = standIn.accounts.Find(invitedId); invited && inviterId == account.ID)
            snapshot.InvitedUsers.Edit().emplace_back(*invited);
    }
}

ClaimInvitationRewardRes Claim(StandIn& standIn, Client& client, const ClaimInvitationRewardReq& request)
{
    Account& account = standIn.accounts.Of(client);
    // A player who sends their own id claims the reward for having joined; another id claims an
    // inviter's reward.
    if (request.InvitedID == account.ID) {
        if (!TakeOwnInvitationReward(standIn, account))
            throw Refusal("No reward waits for joining by an invitation");
        Credit(account, *standIn.configs.InvitationReward);
        return {};
    }
    // Both halves of the pair must match: player 5 claiming for 9 erases only (9, 5). Erasing
    // before the credit means a repeated claim finds nothing and is refused.
    if (std::erase(Unclaimed(standIn).Edit(), std::pair(request.InvitedID, account.ID)) == 0)
        throw Refusal("No reward waits for that invitation");
    Credit(account, *standIn.configs.InvitationReward);
    return {};
}

} // namespace

void AcceptInvitation(StandIn& standIn, int inviterId, const Account& invited)
{
    UnclaimedInvitations& invitations = standIn.store.Get<UnclaimedInvitations>();
    // A second invitation changes nothing, so the first inviter keeps the claim.
    if (WasInvited(standIn, invited.ID))
        return;
    invitations.Invited.Edit().push_back(invited.ID);
    invitations.InvitedUnrewarded.Edit().push_back(invited.ID);
    Unclaimed(standIn).Set(invited.ID, inviterId);
    standIn.hub.PushTo(inviterId, InvitationRewardAdded{.Nickname = invited.Nickname, .InvitedID = invited.ID});
}

bool WasInvited(StandIn& standIn, int invitedId)
{
    const List<int>& invited = standIn.store.Get<UnclaimedInvitations>().Invited;
    return std::ranges::find(invited, invitedId) != invited.end();
}

bool TakeOwnInvitationReward(StandIn& standIn, const Account& invited)
{
    return std::erase(standIn.store.Get<UnclaimedInvitations>().InvitedUnrewarded.Edit(), invited.ID) > 0;
}

void ServeInvitations(StandIn& standIn)
{
    standIn.snapshotParts.push_back(std::bind_front(ListInvited, std::ref(standIn)));
    standIn.hub.On<ClaimInvitationRewardReq>(std::bind_front(Claim, std::ref(standIn)));
}

} // namespace standin
