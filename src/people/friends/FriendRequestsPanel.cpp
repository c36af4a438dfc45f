/*
 * Ties the requests window to the friends model: it registers itself when created, and
 * SetFriendRequests then sets the rows and the dots together from the list it is handed.
 */
#include "people/friends/FriendRequestsPanel.h"

#include "people/friends/FriendsManager.h"
#include "shell/banners/BannerNotificationManager.h"
#include "shell/reddots/RedDotManager.h"

FriendRequestsPanel::FriendRequestsPanel()
    : FriendRequestList(WindowType::FriendRequests, Layer::Pages)
{
}

void FriendRequestsPanel::OnCreated()
{
    // If the first list has already come, this call fills the panel at once.
    if (FriendsManager::instance)
        FriendsManager::instance->SetFriendRequestsPanel(this);
}

void FriendRequestsPanel::ShowWindow(const WindowArgs& args)
{
    // The place and the code 0 have to match those that FriendsManager gives its request banners.
    BannerNotificationManager::instance->DismissBannerNotif(BannerNotifPlace::FriendRequest, 0);
    UI_WindowBase::ShowWindow(args);
}

void FriendRequestsPanel::OnBackClicked()
{
    UI_WindowBase::OnBackClicked();
    if (FriendsManager::instance)
        FriendsManager::instance->SendGetFriendsStatus();
}

void FriendRequestsPanel::SetFriendRequests(const Records<nimbo::Friend>& requests)
{
    ShowRequests(requests);
    ShowRequestDots(!requests.empty());
}

// Static, so that FriendsManager can set the dots before a panel exists.
void FriendRequestsPanel::ShowRequestDots(bool shown)
{
    if (!RedDotManager::instance)
        return;
    RedDotManager::instance->ShowOrHideRedDot(shown, RedDotType::FriendsAndGroups_FriendRequest, 0);
    RedDotManager::instance->RefreshSomeRedDots(true, false, true);
}
