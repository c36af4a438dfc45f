/*
 * Fills a row from either an own group or a public group and decides what a tap on it does. An own
 * row also ties its dot to the group's chat channel, while a public row keeps its localised record
 * so that the name can follow the language.
 */
#include "people/groups/GroupListItem.h"

#include "chat/manager/ChatManager.h"
#include "lobby/tutorial/TutorialManager.h"
#include "people/groups/GroupsManager.h"
#include "shell/UI_Manager.h"
#include "shell/reddots/RedDotManager.h"
#include "shell/toasts/SnackbarManager.h"
#include "ui/text/Texts.h"

GroupListItem::GroupListItem()
    : redDot(RedDotType::FriendsAndGroups_GroupListItem)
{
}

void GroupListItem::SetOwnGroup(const nimbo::LongGroupInfo& group, bool locked)
{
    name = group.Name;
    iconId = group.Icon;
    id = group.ID;
    isGlobal = false;
    memberType = group.MembershipTypes;
    isLocked = locked;
    // The code has to be set before the dot is registered and before the chat is asked to show or
    // hide it, as both go by this channel.
    redDot.Code = ChatManager::GetGroupChannelId(id);
    if (RedDotManager::instance)
        RedDotManager::instance->AddRedDot(&redDot);
    if (ChatManager::instance)
        ChatManager::instance->ShowOrHideRedDot(redDot.Code, ChatType::GROUP);
}

void GroupListItem::SetPublicGroup(const nimbo::PublicGroupInfo& group)
{
    id = group.ID;
    iconId = group.Avatar;
    localisedName = group.LocalisedName;
    name = UI_Manager::LocalisedString(localisedName);
    isGlobal = true;
    memberType = nimbo::GroupMembershipTypes::Normal;
    SetOnlineCount(group.OnlinePlayersID);
}

void GroupListItem::SetOnlineCount(const List<int>& onlinePlayerIds)
{
    onlinePlayersCount = static_cast<int>(onlinePlayerIds.size());
}

QString GroupListItem::Name() const
{
    return isGlobal ? UI_Manager::LocalisedString(localisedName) : name;
}

void GroupListItem::OpenGroup(GroupsManager& manager) const
{
    if (isGlobal && TutorialManager::instance)
        TutorialManager::instance->PublicGroupClicked();
    if (isLocked) {
        UI_Manager::Instance->OnShopTabBtnClicked(ShopTabs::VIP);
        SnackbarManager::instance->NewSnackbar(Texts::Get("Need_Vip"));
        return;
    }
    // Name() instead of the stored name, which for a public group is still in the language of the
    // time it was filled.
    manager.ShowClickedGroup(id, Name(), iconId, memberType, isGlobal);
}
