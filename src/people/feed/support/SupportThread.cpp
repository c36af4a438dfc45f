/*
 * Feeds a list view with the support conversation from one vector of rows. Both add methods go
 * through Append, so rows are only added at the end, while an answer of the player's can be taken
 * out later by the key that AddSent gave for it.
 */
#include "people/feed/support/SupportThread.h"

#include "shell/UI_Manager.h"
#include "shell/time/Utility.h"

int SupportThread::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SupportThread::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Row& row = m_rows[index.row()];
    switch (role) {
    case MineRole:
        return row.mine;
    case MessageRole:
        return row.message->Message;
    case TimeRole:
        return Utility::daysAgo(row.message->Time.ToQDateTime());
    case HasLinkRole:
        return !row.mine && row.message->HasLink();
    default:
        return {};
    }
}

QHash<int, QByteArray> SupportThread::roleNames() const
{
    return {{MineRole, "mine"}, {MessageRole, "message"}, {TimeRole, "time"}, {HasLinkRole, "hasLink"}};
}

void SupportThread::AddReceived(const Record<nimbo::SupportMessage>& message)
{
    Append({.message = message});
}

quint64 SupportThread::AddSent(const Record<nimbo::SupportMessage>& message)
{
    // The first answer gets key 1, the next 2. Received rows keep key 0, and a removed row's key
    // is not given out again.
    const quint64 key = m_nextKey++;
    Append({.message = message, .mine = true, .key = key});
    return key;
}

void SupportThread::Append(Row row)
{
    // Read before the push: with 3 rows, the new one is announced as row 3 and then stored there.
    const int at = rowCount();
    beginInsertRows({}, at, at);
    m_rows.push_back(std::move(row));
    endInsertRows();
}

void SupportThread::RemoveSent(quint64 key)
{
    const auto found = std::ranges::find_if(m_rows, [key](const Row& row) { return row.mine && row.key == key; });
    // An unknown key, or one already removed, changes nothing.
    if (found == m_rows.end())
        return;
    const int at = int(found - m_rows.begin());
    beginRemoveRows({}, at, at);
    m_rows.erase(found);
    endRemoveRows();
}

void SupportThread::OnLangChanged()
{
    // Without rows the last index would be built from row -1.
    if (!m_rows.empty())
        emit dataChanged(index(0), index(rowCount() - 1), {TimeRole});
}

void SupportThread::LinkClicked(int row) const
{
    if (row < 0 || row >= rowCount() || m_rows[row].mine || !m_rows[row].message->HasLink())
        return;
    UI_Manager::Instance->OpenLink(m_rows[row].message->Link);
}
