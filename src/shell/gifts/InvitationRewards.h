#pragma once

#include "codec/Wire.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace common::nimbo {
struct ShortUserInfo;
}

// Offers the reward for each friend who has joined by the player's invitation: those of the snapshot soon after the
// start, and later ones as the hub announces them.
class InvitationRewards : public SceneObject {
private:
    void OnStart() override;

    Routine ShowWaitingRewards();
    void ShowInvitationRewards(const Records<common::nimbo::ShortUserInfo>& invitedUsers);
    void Offer(const QString& nickname, int invitedId);
    void Claim(int invitedId);
    static void OnClaimInvitationReward();
};
