/*
 * Fills one row of the friends tab from a friend entry; SetItem has to run first, since the
 * getters read Friend without checking it.
 */
#include "people/friends/FriendsListItem.h"

#include "chat/manager/ChatManager.h"
#include "shell/UI_Manager.h"
#include "shell/reddots/RedDotManager.h"
#include "shell/values/Emptiness.h"

FriendsListItem::FriendsListItem()
    : redDot(RedDotType::FriendsAndGroups_FriendListItem)
{
}

void FriendsListItem::SetItem(const nimbo::Friend& entry)
{
    Friend = entry.UserInfo;
    FriendShipID = entry.FriendshipID;
    redDot.Code = ChatManager::GetFriendsChannelId(FriendShipID);
    // The dot has its code before it is registered. Its address stays the same when FriendsList
    // sorts, which moves only pointers to rows.
    if (RedDotManager::instance)
        RedDotManager::instance->AddRedDot(&redDot);
}

QString FriendsListItem::PhotoUrl() const
{
    return SharedUtils::IsNullOrEmpty(Friend->ProfilePhotoUrl) ? QString() : Friend->ProfilePhotoUrl;
}

QString FriendsListItem::Headline() const
{
    return UI_Manager::LocalisedString(Friend->LocalisedHeadlineAchievementTitle);
}
