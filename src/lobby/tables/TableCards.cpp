/*
 * Turns each new list of cards into the fewest row removals and insertions that keep the order
 * right, and takes out rooms whose time is up. Replace merges the new cards into the old rows, and
 * both it and the timer end by setting the timer for the earliest closing left.
 */
#include "lobby/tables/TableCards.h"

#include "engine/DelayedCall.h"

namespace {

// Room numbers need only be unique within a game.
using RoomKey = std::pair<int, int>;

RoomKey KeyOf(const TableCard& card)
{
    return {card.thisRoomInfo->GameID, card.thisRoomInfo->RoomID};
}

// Which of the former cards stay where they are: the longest series of them that the new list has in the same order.
// The result gives each former row's place in the new list, or -1.
std::vector<int> KeptPlaces(const std::vector<TableCard>& former, const std::vector<TableCard>& cards)
{
    QHash<RoomKey, int> placeOf;
    for (int place = 0; const TableCard& card : cards)
        placeOf.insert(KeyOf(card), place++);

    struct Link {
        int place = -1;
        int previousRow = -1;
    };
    // For former rows A B C D and a new list C A B D the places are 1, 2, 0, 3. The best series is
    // A B D, so the result is 1, 2, -1, 3, and C alone is taken out and put in again.
    std::vector<Link> links(former.size());
    std::vector<int> lastRows; // of the best series of each length
    for (int row = 0; row < std::ssize(former); ++row) {
        const int place = placeOf.value(KeyOf(former[row]), -1);
        if (place < 0)
            continue;
        // The places at the ends of lastRows rise with the length, which the binary search needs.
        // A row takes over the first end that is not below its own place, so two rows with one
        // place never share a series.
        const auto slot = std::ranges::lower_bound(lastRows, place, {}, [&](int last) { return links[last].place; });
        links[row] = {place, slot == lastRows.begin() ? -1 : *std::prev(slot)};
        if (slot == lastRows.end())
            lastRows.push_back(row);
        else
            *slot = row;
    }

    std::vector<int> places(former.size(), -1);
    // Walks the longest series backwards from its last row; rows outside it keep -1.
    for (int row = lastRows.empty() ? -1 : lastRows.back(); row >= 0; row = links[row].previousRow)
        places[row] = links[row].place;
    return places;
}

} // namespace

void TableCards::Replace(std::vector<TableCard> cards)
{
    // With either side empty there is no row to keep, so a reset is enough.
    if (m_cards.empty() || cards.empty()) {
        beginResetModel();
        m_cards = std::move(cards);
        endResetModel();
    } else {
        Merge(cards);
    }
    AwaitNextClosing();
}

void TableCards::Merge(const std::vector<TableCard>& cards)
{
    std::vector<bool> isListed(cards.size());
    const std::vector<int> places = KeptPlaces(m_cards, cards);
    // Goes from the bottom up, so that a removal does not shift the rows still to be looked up in
    // places.
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (places[row] < 0)
            Remove(row);
        else
            isListed[places[row]] = true;
    }

    // Goes from the top down: the rows above are already final, so a kept card already stands at
    // its new place when its turn comes.
    for (int row = 0; row < std::ssize(cards); ++row) {
        if (isListed[row]) {
            // The room is the same but its players may have changed; Redraw announces these
            // overwritten rows together at the end.
            m_cards[row] = cards[row];
        } else {
            beginInsertRows({}, row, row);
            m_cards.insert(m_cards.begin() + row, cards[row]);
            endInsertRows();
        }
    }
    Redraw();
}

void TableCards::Remove(int row)
{
    beginRemoveRows({}, row, row);
    m_cards.erase(m_cards.begin() + row);
    endRemoveRows();
}

void TableCards::Redraw()
{
    if (!m_cards.empty())
        emit dataChanged(index(0), index(rowCount() - 1));
}

void TableCards::AwaitNextClosing()
{
    // The old timer was set for the former rows. If no room left closes by itself, none replaces
    // it.
    m_nextClosing.Cancel();
    QDateTime next;
    for (const TableCard& card : m_cards) {
        if (card.closesAt.isValid() && (!next.isValid() || card.closesAt < next))
            next = card.closesAt;
    }
    if (next.isValid()) {
        const std::chrono::milliseconds rest(Clock::Instance->UtcNow().msecsTo(next));
        m_nextClosing = CallAfter(this, rest, [this] { OnTimerFinished(); });
    }
}

void TableCards::OnTimerFinished()
{
    const QDateTime now = Clock::Instance->UtcNow();
    // Rooms that close together go in one pass. A call that comes a little early removes nothing
    // and just waits for the rest.
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (m_cards[row].closesAt.isValid() && m_cards[row].closesAt <= now)
            Remove(row);
    }
    AwaitNextClosing();
}
