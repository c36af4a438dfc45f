#pragma once

#include "messages/hub/Friends.h"
#include "messages/hub/Players.h"
#include "shell/reddots/RedDotItem.h"

#include <QCollatorSortKey>
#include <QDateTime>

#include <optional>

// One friend of the friends tab: the friend's card, the friendship and its chat's dot, whether the friend is online
// and when the chat last had a message. Rows are plain values of FriendsList, so that a thousand cost no objects.
class FriendsListItem {
public:
    FriendsListItem();

    // The chat's dot is registered under the friend chat's channel, where the chat shows and hides it.
    void SetItem(const nimbo::Friend& entry);
    void SetStatus(nimbo::Status status) { FriendStatus = status; }

    bool IsOnline() const { return FriendStatus == nimbo::Status::Online; }
    // The photo when there is one, or else nothing and the avatar stands.
    QString PhotoUrl() const;
    QString Headline() const;
    bool HasHeadline() const { return Friend->HeadlineAchievementID != 0; }

    Record<nimbo::ShortUserInfo> Friend;
    int FriendShipID = 0;
    nimbo::Status FriendStatus = nimbo::Status::Offline;
    QDateTime LastMessageDateTime;
    // Of the nickname, made when the rows are first ordered.
    std::optional<QCollatorSortKey> nameKey;
    // The row's place in the accepted list, which breaks ties in the order.
    qsizetype acceptedPlace = 0;
    RedDotItem redDot;
};
