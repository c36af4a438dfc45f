#include "people/friends/FriendsList.h"

#include "codec/DateTime.h"

#include <QCollator>

void FriendsList::Replace(const Records<nimbo::Friend>& friends)
{
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(friends.size());
    for (const Record<nimbo::Friend>& entry : friends) {
        auto row = std::make_unique<FriendsListItem>();
        row->SetItem(*entry);
        m_rows.push_back(std::move(row));
    }
    endResetModel();
    emit countChanged();
}

void FriendsList::SetStatuses(const QList<int>& ids, const ::List<nimbo::Status>& statuses)
{
    if (m_rows.empty())
        return;
    QHash<int, int> firstPlace;
    firstPlace.reserve(ids.size());
    for (int i = std::ssize(ids) - 1; i >= 0; --i)
        firstPlace.insert(ids[i], i);
    for (const auto& row : m_rows) {
        const auto place = firstPlace.constFind(row->Friend->ID);
        row->SetStatus(place == firstPlace.cend()                     ? nimbo::Status::Offline
                       : statuses.At(*place) == nimbo::Status::Online ? nimbo::Status::Online
                                                                      : nimbo::Status::Offline);
    }
    emit dataChanged(index(0), index(Count() - 1), {OnlineRole});
}

void FriendsList::Order(const std::function<QDateTime(int friendshipId)>& lastMessageTime)
{
    if (m_rows.empty())
        return;
    for (const auto& row : m_rows)
        row->LastMessageDateTime = lastMessageTime(row->FriendShipID);
    // The chat gives the least date for a chat without messages.
    const QDateTime none = DateTime{}.ToQDateTime();
    const auto withoutChat
        = [&](const auto& row) { return !row->LastMessageDateTime.isValid() || row->LastMessageDateTime <= none; };
    const auto firstWithout
        = std::stable_partition(m_rows.begin(), m_rows.end(), [&](const auto& row) { return !withoutChat(row); });
    std::stable_sort(m_rows.begin(), firstWithout,
                     [](const auto& a, const auto& b) { return a->LastMessageDateTime > b->LastMessageDateTime; });
    QCollator collator;
    std::stable_sort(firstWithout, m_rows.end(), [&](const auto& a, const auto& b) {
        return collator.compare(a->Friend->Nickname, b->Friend->Nickname) < 0;
    });
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

void FriendsList::Redraw()
{
    if (!m_rows.empty())
        emit dataChanged(index(0), index(Count() - 1), {HeadlineRole});
}

const FriendsListItem* FriendsList::At(int row) const
{
    return row >= 0 && row < Count() ? m_rows[row].get() : nullptr;
}

QVariant FriendsList::data(const QModelIndex& index, int role) const
{
    const FriendsListItem* row = At(index.row());
    if (!row)
        return {};
    const nimbo::ShortUserInfo& user = *row->Friend;
    switch (role) {
    case UserIdRole:
        return user.ID;
    case NameRole:
        return user.Nickname;
    case AvatarRole:
        return user.Avatar;
    case PhotoUrlRole:
        return row->PhotoUrl();
    case HeadlineRole:
        return row->Headline();
    case HasHeadlineRole:
        return row->HasHeadline();
    case LevelRole:
        return user.UserCurrentXpLevel;
    case VipRole:
        return user.IsVip;
    case OnlineRole:
        return row->IsOnline();
    case ChannelRole:
        return row->redDot.Code;
    default:
        return {};
    }
}

QHash<int, QByteArray> FriendsList::roleNames() const
{
    return {{UserIdRole, "userId"},     {NameRole, "name"},         {AvatarRole, "avatarId"},
            {PhotoUrlRole, "photoUrl"}, {HeadlineRole, "headline"}, {HasHeadlineRole, "hasHeadline"},
            {LevelRole, "level"},       {VipRole, "vip"},           {OnlineRole, "online"},
            {ChannelRole, "channelId"}};
}
