#pragma once

#include "people/RowList.h"
#include "people/friends/FriendsListItem.h"

// The rows of the friends tab, in the order that the last status reply set, for a ListView.
class FriendsList : public RowList<FriendsListItem> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        UserIdRole = Qt::UserRole,
        NameRole,
        AvatarRole,
        PhotoUrlRole,
        HeadlineRole,
        HasHeadlineRole,
        LevelRole,
        VipRole,
        OnlineRole,
        ChannelRole, // of the friend's chat, which its dot goes by
    };

    using RowList::RowList;

    using LastMessageTime = std::function<QDateTime(int friendshipId)>;

    void Replace(const Records<nimbo::Friend>& friends);
    // Each row's status is the one at the first place of its friend's id, and offline when there is none; then the
    // rows are ordered. The rows in sight hear of it all at once: by one change of layout when the order moved, and
    // otherwise by one change of the dots that went on or off.
    void SetStatusesAndOrder(const QList<int>& ids, const ::List<nimbo::Status>& statuses,
                             const LastMessageTime& lastMessageTime);
    // Friends with chat messages first, the newest chat first; then the others by nickname. Both keep the order of
    // the accepted list among equals. Rows already in order whose chats have no newer message are left as they are.
    void Order(const LastMessageTime& lastMessageTime);
    // The headlines are in the language of the moment.
    void Redraw();

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    // The first and the last row whose dot went on or off, or -1 for both.
    std::pair<int, int> SetStatuses(const QList<int>& ids, const ::List<nimbo::Status>& statuses);
    // Whether the rows moved.
    bool Reorder(const LastMessageTime& lastMessageTime);

    // Whether the rows stand in the order of their last messages' times, as they were when last ordered.
    bool m_ordered = false;
};
