#pragma once

#include "standin/state/Accounts.h"

namespace standin {

class StandIn;

// Records that a player has joined by another's invitation. The inviter is told, at once when online and in every
// snapshot, until the reward is claimed.
void AcceptInvitation(StandIn& standIn, int inviterId, const Account& invited);

} // namespace standin
