#include "shell/reddots/RedDotManager.h"

using enum RedDotType;

RedDotManager::RedDotManager()
{
    for (RedDotType type : {FriendsAndGroups_Friends, FriendsAndGroups_Navigationbar, FriendsAndGroups_Groups,
                            FriendsAndGroups_FriendRequest, FriendsAndGroups_GroupRequest, SupportFriendItem,
                            NewsFriendItem, GamesTab, ShopTab, WheelOfFortune})
        allRedDots.push_back(&m_fixedDots.emplace_back(type));
}

void RedDotManager::AddRedDot(RedDotItem* redDot)
{
    std::erase_if(allRedDots,
                  [redDot](const RedDotItem* dot) { return dot->type == redDot->type && dot->Code == redDot->Code; });
    allRedDots.push_back(redDot);
    Changed.Raise();
}

void RedDotManager::RemoveRedDot(const RedDotItem* redDot)
{
    if (std::erase(allRedDots, redDot) > 0)
        Changed.Raise();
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
    const auto found = std::ranges::find_if(
        allRedDots, [=](const RedDotItem* dot) { return dot->type == type && dot->Code == code; });
    return found != allRedDots.end() ? *found : nullptr;
}

bool RedDotManager::IsAnyActive(RedDotType type) const
{
    return std::ranges::any_of(allRedDots,
                               [type](const RedDotItem* dot) { return dot->type == type && dot->IsDotActive(); });
}
