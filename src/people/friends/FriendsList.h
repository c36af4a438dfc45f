#pragma once

#include "people/friends/FriendsListItem.h"

#include <QAbstractListModel>
#include <QQmlEngine>

#include <memory>

// The rows of the friends tab, in the order that the last status reply set, for a ListView.
class FriendsList : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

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

    using QAbstractListModel::QAbstractListModel;

    void Replace(const Records<nimbo::Friend>& friends);
    // Each row's status is the one at the first place of its friend's id, and offline when there is none.
    void SetStatuses(const QList<int>& ids, const ::List<nimbo::Status>& statuses);
    // Friends with chat messages first, the newest chat first; then the others by nickname. Both keep the order of
    // the accepted list among equals.
    void Order(const std::function<QDateTime(int friendshipId)>& lastMessageTime);
    // The headlines are in the language of the moment.
    void Redraw();

    const FriendsListItem* At(int row) const;
    int Count() const { return static_cast<int>(m_rows.size()); }

    int rowCount(const QModelIndex& = {}) const override { return Count(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::vector<std::unique_ptr<FriendsListItem>> m_rows;
};
