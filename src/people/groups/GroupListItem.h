#pragma once

#include "messages/hub/Groups.h"
#include "shell/reddots/RedDotItem.h"

#include <QString>

class GroupsManager;

// One row of the groups tab: a public group with the number of players online in it, or one of the player's own
// groups with its chat's dot and, beyond what an account without VIP may open, a lock. Rows are plain values of
// GroupList, so that two hundred groups cost no objects.
class GroupListItem {
public:
    GroupListItem();

    // An own group's dot is registered under the group chat's channel, where the chat shows and hides it.
    void SetOwnGroup(const nimbo::LongGroupInfo& group, bool locked);
    void SetPublicGroup(const nimbo::PublicGroupInfo& group);
    void SetOnlineCount(const List<int>& onlinePlayerIds);

    // A tap: a public group tells the tutorial; a locked group leads to the shop's VIP tab; any other opens its page.
    void OpenGroup(GroupsManager& manager) const;

    // The name shown: a public group's in the language of the moment.
    QString Name() const;

    int id = 0;
    QString name;
    Record<nimbo::LocaliseString> localisedName;
    nimbo::GroupMembershipTypes memberType = nimbo::GroupMembershipTypes::Normal;
    bool isGlobal = false;
    int iconId = 0;
    // Below 1 the count is not shown.
    int onlinePlayersCount = 0;
    bool isLocked = false;
    RedDotItem redDot;
};
