/*
 * Holds the game lines of a profile as a list model and reports only what differs between the old
 * list and the new one.
 */
#include "people/profile/ProfileGames.h"

#include "codec/Codec.h"

#include <algorithm>

namespace {

// The game is the configuration's own record, which a reply does not bring, so it is the same one or another; the level
// is the reply's.
bool Same(const GameItemInProfile& a, const GameItemInProfile& b)
{
    // Two missing games count as the same, a missing and a present one do not.
    const bool sameGame = a.game && b.game ? a.game.Content() == b.game.Content() : !a.game && !b.game;
    return a.owner == b.owner && a.remainingGamesShown == b.remainingGamesShown && sameGame
           && wire::SameValue(a.level, b.level);
}

} // namespace

void ProfileGames::Set(QList<GameItemInProfile> items)
{
    const int before = Count();
    const int after = static_cast<int>(items.size());
    int first = -1;
    int last = -1;
    for (int i = 0; i < std::min(before, after); ++i) {
        if (Same(items[i], m_items[i]))
            continue;
        m_items[i] = std::move(items[i]);
        first = first < 0 ? i : first;
        last = i;
    }
    if (first >= 0)
        emit dataChanged(index(first), index(last));
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        // Only lines below `before` can have been moved from above, so this tail is still whole.
        m_items.append(items.sliced(before));
        endInsertRows();
    } else if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_items.resize(after);
        endRemoveRows();
    }
}

void ProfileGames::Redraw()
{
    // An empty list has no first or last index to report.
    if (!m_items.isEmpty())
        emit dataChanged(index(0), index(Count() - 1));
}

QVariant ProfileGames::data(const QModelIndex& index, int role) const
{
    if (role != Qt::UserRole || index.row() < 0 || index.row() >= Count())
        return {};
    return QVariant::fromValue(m_items[index.row()]);
}
