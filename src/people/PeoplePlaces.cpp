/*
 * Passes each request on to whichever singleton of the main scene handles it. When that object
 * does not exist, the call does nothing: it is neither queued nor reported, so a caller must have
 * the scene up first.
 */
#include "people/PeoplePlaces.h"

#include "people/friends/FriendsManager.h"
#include "people/groups/GroupsInitilize.h"
#include "people/groups/GroupsManager.h"

void PeoplePlaces::OpenFriendRequestsPanel()
{
    if (FriendsManager::instance)
        FriendsManager::instance->OpenFriendRequestsPanel();
}

void PeoplePlaces::OpenGroupRequests()
{
    if (GroupsInitilize::instance)
        GroupsInitilize::instance->OpenGroupRequests();
}

void PeoplePlaces::OpenGroupChat(int groupId)
{
    if (GroupsInitilize::instance)
        GroupsInitilize::instance->OpenGroupChat(groupId);
}

void PeoplePlaces::WaitForFriendsListAndGetStatus()
{
    if (FriendsManager::instance)
        FriendsManager::instance->WaitForFriendsListAndGetStatus();
}

void PeoplePlaces::InviteClicked()
{
    if (FriendsManager::instance)
        FriendsManager::instance->InviteClicked();
}

void PeoplePlaces::GroupsTabBtnClicked()
{
    // The groups tab is switched by the friends manager, not by a groups object.
    if (FriendsManager::instance)
        FriendsManager::instance->GroupsTabBtnClicked();
}

// The link's steps have shown the groups tab.
void PeoplePlaces::OpenCreateGroupPanel()
{
    // Goes to the groups manager, unlike the other group requests, which go to the groups
    // start-up.
    if (GroupsManager::instance)
        GroupsManager::instance->OpenCreateGroupPanel();
}
