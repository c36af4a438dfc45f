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

    Map<int, int> InviterByInvited;

    JSON_FIELDS(UnclaimedInvitations, InviterByInvited)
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
    if (std::erase(Unclaimed(standIn).Edit(), std::pair(request.InvitedID, account.ID)) == 0)
        throw Refusal("No reward waits for that invitation");
    Credit(account, *standIn.configs.InvitationReward);
    return {};
}

} // namespace

void AcceptInvitation(StandIn& standIn, int inviterId, const Account& invited)
{
    Unclaimed(standIn).Set(invited.ID, inviterId);
    standIn.hub.PushTo(inviterId, InvitationRewardAdded{.Nickname = invited.Nickname, .InvitedID = invited.ID});
}

void ServeInvitations(StandIn& standIn)
{
    standIn.snapshotParts.push_back(std::bind_front(ListInvited, std::ref(standIn)));
    standIn.hub.On<ClaimInvitationRewardReq>(std::bind_front(Claim, std::ref(standIn)));
}

} // namespace standin
