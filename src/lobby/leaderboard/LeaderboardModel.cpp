/*
 * Serves a board's rows to the view and keeps those of the podium out of the list. Each fill goes
 * through one replacement, which swaps the items inside a model reset.
 */
#include "lobby/leaderboard/LeaderboardModel.h"

LeaderboardModel::LeaderboardModel(QObject* parent, int podiumPlaces)
    : QAbstractListModel(parent)
    , m_podiumPlaces(podiumPlaces)
{
}

void LeaderboardModel::Fill(const Records<nimbo::LeaderboardPlayerInfo>& players)
{
    Fill(players, [](LeaderboardItem& item, const nimbo::LeaderboardPlayerInfo& player) { item.Set(player); });
}

void LeaderboardModel::Replace(QList<LeaderboardItem*> items)
{
    beginResetModel();
    const auto former = std::exchange(m_items, std::move(items));
    endResetModel();
    emit filled();

    // Not at once, because a tap on one of them may be what has led here.
    for (LeaderboardItem* item : former)
        item->deleteLater();
}

int LeaderboardModel::rowCount(const QModelIndex& parent) const
{
    // With 3 podium places, 10 items leave 7 rows, and 2 items leave 0 instead of -1.
    return parent.isValid() ? 0 : std::max(int(m_items.size()) - m_podiumPlaces, 0);
}

QVariant LeaderboardModel::data(const QModelIndex& index, int role) const
{
    // List row 0 is item 3 when the podium has 3 places.
    return role == Qt::UserRole ? QVariant::fromValue(m_items.value(index.row() + m_podiumPlaces)) : QVariant();
}
