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
    int first = -1;
    int last = -1;
    for (int i = 0; i < Count(); ++i) {
        FriendsListItem& row = *m_rows[i];
        const auto place = firstPlace.constFind(row.Friend->ID);
        const bool known = place != firstPlace.cend() && *place < std::ssize(statuses);
        const bool wasOnline = row.IsOnline();
        row.SetStatus(known && statuses.At(*place) == nimbo::Status::Online ? nimbo::Status::Online
                                                                            : nimbo::Status::Offline);
        if (row.IsOnline() != wasOnline) {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    if (first >= 0)
        emit dataChanged(index(first), index(last), {OnlineRole});
}

void FriendsList::Order(const std::function<QDateTime(int friendshipId)>& lastMessageTime)
{
    if (m_rows.empty())
        return;
    // A collator loads the language's collation tables, which a player who never opens the friends tab does without.
    std::optional<QCollator> collator;
    std::vector<FriendsListItem*> order;
    order.reserve(m_rows.size());
    for (const auto& row : m_rows) {
        row->LastMessageDateTime = lastMessageTime(row->FriendShipID);
        if (!row->nameKey) {
            if (!collator)
                collator.emplace();
            row->nameKey = collator->sortKey(row->Friend->Nickname);
        }
        order.push_back(row.get());
    }
    // The chat gives the least date for a chat without messages.
    const QDateTime none = DateTime{}.ToQDateTime();
    const auto hasChat = [&](const FriendsListItem* row) {
        return row->LastMessageDateTime.isValid() && row->LastMessageDateTime > none;
    };
    const auto firstWithout = std::stable_partition(order.begin(), order.end(), hasChat);
    std::stable_sort(order.begin(), firstWithout,
                     [](const auto* a, const auto* b) { return a->LastMessageDateTime > b->LastMessageDateTime; });
    // The rows keep the collation keys of their nicknames, which compare far faster than the nicknames do.
    std::stable_sort(firstWithout, order.end(),
                     [](const auto* a, const auto* b) { return a->nameKey->compare(*b->nameKey) < 0; });
    if (std::ranges::equal(order, m_rows, {}, {}, &std::unique_ptr<FriendsListItem>::get))
        return;

    emit layoutAboutToBeChanged();
    for (auto& row : m_rows)
        row.release();
    for (std::size_t i = 0; i < order.size(); ++i)
        m_rows[i].reset(order[i]);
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
