/*
 * Makes row objects from friend entries and passes their taps on to the friends model. The getters
 * read UserInfo without checking it, so Rows drops entries that lack it, and SetItem has to run
 * before a row is read.
 */
#include "people/friends/FriendRequestItem.h"

#include "people/friends/FriendsManager.h"
#include "shell/UI_Manager.h"
#include "shell/values/Emptiness.h"

void FriendRequestItem::SetItem(const nimbo::Friend& entry)
{
    // Stored first, because UserId() on the next line reads it.
    m_friend = entry;
    UI_Manager::SetAvatarButtonHandler(m_avatarButton, UserId());
}

QString FriendRequestItem::PhotoUrl() const
{
    const QString& url = m_friend.UserInfo->ProfilePhotoUrl;
    return SharedUtils::IsNullOrEmpty(url) ? QString() : url;
}

void FriendRequestItem::AcceptClicked() const
{
    // The row itself does not change; it goes when the window is given a new list.
    if (FriendsManager::instance)
        FriendsManager::instance->AcceptFriendRequest(m_friend);
}

void FriendRequestItem::RejectClicked() const
{
    if (FriendsManager::instance)
        FriendsManager::instance->RejectFriendRequest(UserId());
}

void FriendRequestItem::AvatarClicked() const
{
    if (m_avatarButton)
        m_avatarButton();
}

QList<FriendRequestItem*> FriendRequestItem::Rows(const Records<nimbo::Friend>& requests, QObject* parent)
{
    QList<FriendRequestItem*> rows;
    for (const Record<nimbo::Friend>& entry : requests) {
        if (!entry || !entry->UserInfo)
            continue;
        auto* row = new FriendRequestItem(parent);
        row->SetItem(*entry);
        rows.push_back(row);
    }
    return rows;
}
