#include "people/friends/FriendRequestsPanel.h"

#include "people/friends/FriendRequestItem.h"
#include "people/friends/FriendsManager.h"
#include "shell/banners/BannerNotificationManager.h"
#include "shell/reddots/RedDotManager.h"
#include "ui/stage/ViewList.h"

FriendRequestsPanel::FriendRequestsPanel()
    : UI_WindowBase(WindowType::FriendRequests, Layer::Pages)
{
}

void FriendRequestsPanel::OnCreated()
{
    if (FriendsManager::instance)
        FriendsManager::instance->SetFriendRequestsPanel(this);
}

void FriendRequestsPanel::ShowWindow(const WindowArgs& args)
{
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
    // The old rows go once the view has let go of them.
    const QList<FriendRequestItem*> old = std::exchange(m_items, FriendRequestItem::Rows(requests, this));
    emit requestsChanged();
    for (FriendRequestItem* item : old)
        item->deleteLater();
    ShowRequestDots(!requests.empty());
}

void FriendRequestsPanel::ShowRequestDots(bool shown)
{
    if (!RedDotManager::instance)
        return;
    RedDotManager::instance->ShowOrHideRedDot(shown, RedDotType::FriendsAndGroups_FriendRequest, 0);
    RedDotManager::instance->RefreshSomeRedDots(true, false, true);
}

QVariantList FriendRequestsPanel::Requests() const
{
    return ViewList(m_items);
}
