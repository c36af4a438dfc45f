#pragma once

#include "standin/state/Accounts.h"

namespace standin {

class StandIn;

// Records that a player has joined by another's invitation; a player joins by one invitation only. The inviter is
// told, at once when online and in every snapshot, until the reward is claimed. The invited player's own reward is due
// as well, once.
void AcceptInvitation(StandIn& standIn, int inviterId, const Account& invited);
bool WasInvited(StandIn& standIn, int invitedId);

// Whether the invited player's own reward was due; it no longer is.
bool TakeOwnInvitationReward(StandIn& standIn, const Account& invited);

} // namespace standin
