/*
 * Keeps the manager's `freindsToAddToGroup` in step with the ticks; unticking erases by id, so it
 * removes every entry of that friend.
 */
#include "people/groups/create/FriendInCreateGoup.h"

#include "people/groups/GroupsManager.h"

void FriendInCreateGoup::Ticked(bool ticked)
{
    std::vector<Record<nimbo::ShortUserInfo>>& friends = GroupsManager::instance->freindsToAddToGroup.Edit();
    if (ticked)
        friends.emplace_back(friendInfo);
    else
        std::erase_if(friends, [this](const Record<nimbo::ShortUserInfo>& info) { return info && info->ID == id; });
}
