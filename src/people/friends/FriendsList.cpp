#include "people/friends/FriendsList.h"

#include "codec/DateTime.h"

#include <QCollator>

void FriendsList::Replace(const Records<nimbo::Friend>& friends)
{
    std::vector<std::unique_ptr<FriendsListItem>> rows;
    rows.reserve(friends.size());
    for (const Record<nimbo::Friend>& entry : friends) {
        auto row = std::make_unique<FriendsListItem>();
        row->SetItem(*entry);
        row->acceptedPlace = std::ssize(rows);
        rows.push_back(std::move(row));
    }
    m_ordered = false;
    ReplaceRows(std::move(rows));
}

std::pair<int, int> FriendsList::SetStatuses(const QList<int>& ids, const ::List<nimbo::Status>& statuses)
{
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
    return {first, last};
}

void FriendsList::SetStatusesAndOrder(const QList<int>& ids, const ::List<nimbo::Status>& statuses,
                                      const LastMessageTime& lastMessageTime)
{
    if (m_rows.empty())
        return;
    const auto [first, last] = SetStatuses(ids, statuses);
    // A change of layout has the rows in sight read all their roles again, their dots too.
    if (!Reorder(lastMessageTime) && first >= 0)
        emit dataChanged(index(first), index(last), {OnlineRole});
}

void FriendsList::Order(const LastMessageTime& lastMessageTime)
{
    if (!m_rows.empty())
        Reorder(lastMessageTime);
}

bool FriendsList::Reorder(const LastMessageTime& lastMessageTime)
{
    bool timesKept = true;
    for (const auto& row : m_rows) {
        QDateTime time = lastMessageTime(row->FriendShipID);
        if (time != row->LastMessageDateTime) {
            row->LastMessageDateTime = std::move(time);
            timesKept = false;
        }
    }
    // Nicknames and places in the accepted list do not change while the rows stand, so neither does the order.
    if (m_ordered && timesKept)
        return false;
    m_ordered = true;

    // A collator loads the language's collation tables, which a player who never opens the friends tab does without.
    std::optional<QCollator> collator;
    std::vector<FriendsListItem*> order;
    order.reserve(m_rows.size());
    for (const auto& row : m_rows) {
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
    const auto firstWithout = std::partition(order.begin(), order.end(), hasChat);
    // Equals keep their places in the accepted list, whatever order the rows stand in now.
    std::sort(order.begin(), firstWithout, [](const auto* a, const auto* b) {
        return a->LastMessageDateTime != b->LastMessageDateTime ? a->LastMessageDateTime > b->LastMessageDateTime
                                                                : a->acceptedPlace < b->acceptedPlace;
    });
    // The rows keep the collation keys of their nicknames, which compare far faster than the nicknames do.
    std::sort(firstWithout, order.end(), [](const auto* a, const auto* b) {
        const int byName = a->nameKey->compare(*b->nameKey);
        return byName != 0 ? byName < 0 : a->acceptedPlace < b->acceptedPlace;
    });
    if (std::ranges::equal(order, m_rows, {}, {}, &std::unique_ptr<FriendsListItem>::get))
        return false;

    // A sort to the views: those that show the list keep their rows and have them read what they now hold.
    emit layoutAboutToBeChanged({}, VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    if (!before.isEmpty()) {
        QHash<const FriendsListItem*, int> place;
        place.reserve(std::ssize(order));
        for (int i = 0; i < std::ssize(order); ++i)
            place.insert(order[i], i);
        for (const QModelIndex& old : before)
            after.append(index(place.value(m_rows[old.row()].get())));
    }
    for (auto& row : m_rows)
        row.release();
    for (std::size_t i = 0; i < order.size(); ++i)
        m_rows[i].reset(order[i]);
    changePersistentIndexList(before, after);
    emit layoutChanged({}, VerticalSortHint);
    return true;
}

void FriendsList::Redraw()
{
    RedrawRole(HeadlineRole);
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
