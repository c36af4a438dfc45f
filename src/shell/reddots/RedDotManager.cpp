#include "shell/reddots/RedDotManager.h"

using enum RedDotType;

RedDotManager::RedDotManager()
{
    for (RedDotType type : {FriendsAndGroups_Friends, FriendsAndGroups_Navigationbar, FriendsAndGroups_Groups,
                            FriendsAndGroups_FriendRequest, FriendsAndGroups_GroupRequest, SupportFriendItem,
                            NewsFriendItem, GamesTab, ShopTab, WheelOfFortune}) {
        RedDotItem& dot = m_fixedDots.emplace_back(type);
        allRedDots.insert(KeyOf(dot.type, dot.Code), &dot);
    }
}

void RedDotManager::AddRedDot(RedDotItem* redDot)
{
    RedDotItem*& entry = allRedDots[KeyOf(redDot->type, redDot->Code)];
    if (entry && entry->IsDotActive())
        --m_shownOfType[static_cast<int>(entry->type)];
    entry = redDot;
    if (redDot->IsDotActive())
        ++m_shownOfType[static_cast<int>(redDot->type)];
    Changed.Raise();
}

void RedDotManager::RemoveRedDot(const RedDotItem* redDot)
{
    const auto found = allRedDots.constFind(KeyOf(redDot->type, redDot->Code));
    if (found == allRedDots.cend() || *found != redDot)
        return;
    allRedDots.erase(found);
    if (redDot->IsDotActive())
        --m_shownOfType[static_cast<int>(redDot->type)];
    Changed.Raise();
}

void RedDotManager::OnShownChanged(const RedDotItem* redDot, bool shown)
{
    if (Find(redDot->type, redDot->Code) == redDot)
        m_shownOfType[static_cast<int>(redDot->type)] += shown ? 1 : -1;
}

void RedDotManager::ShowOrHideRedDot(bool show, RedDotType type, int code)
{
    if (RedDotItem* dot = Find(type, code))
        dot->ShowOrHide(show);
}

bool RedDotManager::IsRedDotActive(RedDotType type, int code) const
{
    const RedDotItem* dot = Find(type, code);
    return dot && dot->IsDotActive();
}

void RedDotManager::RefreshFriendsAndGroups_FriendsTab()
{
    ShowOrHideRedDot(IsRedDotActive(FriendsAndGroups_FriendRequest) || IsFriendsListRedDotActive()
                         || IsRedDotActive(SupportFriendItem) || IsRedDotActive(NewsFriendItem),
                     FriendsAndGroups_Friends);
}

void RedDotManager::RefreshFriendsAndGroups_GroupsTab()
{
    ShowOrHideRedDot(IsRedDotActive(FriendsAndGroups_GroupRequest) || IsGroupsListRedDotActive(),
                     FriendsAndGroups_Groups);
}

void RedDotManager::RefreshFriendsInNavigationbar()
{
    ShowOrHideRedDot(IsRedDotActive(FriendsAndGroups_Friends) || IsRedDotActive(FriendsAndGroups_Groups)
                         || IsRedDotActive(SupportFriendItem) || IsRedDotActive(NewsFriendItem),
                     FriendsAndGroups_Navigationbar);
}

void RedDotManager::RefreshGamesInNavigationbar()
{
    ShowOrHideRedDot(IsAnyLeagueRewardRedDotActive() || IsAnyMarathonRewardRedDotActive(), GamesTab);
}

void RedDotManager::RefreshShopInNavigationbar()
{
    ShowOrHideRedDot(IsRedDotActive(WheelOfFortune), ShopTab);
}

// The footer comes last, since it reads the two sub-tabs.
void RedDotManager::RefreshSomeRedDots(bool friendsTab, bool groupsTab, bool friendsInNavigationbar)
{
    if (friendsTab)
        RefreshFriendsAndGroups_FriendsTab();
    if (groupsTab)
        RefreshFriendsAndGroups_GroupsTab();
    if (friendsInNavigationbar)
        RefreshFriendsInNavigationbar();
}

RedDotItem* RedDotManager::Find(RedDotType type, int code) const
{
    return allRedDots.value(KeyOf(type, code));
}

bool RedDotManager::IsAnyActive(RedDotType type) const
{
    return m_shownOfType.value(static_cast<int>(type)) > 0;
}
