/*
 * Holds the news as rows of a flat list model, each with its texts ready for the view. Title and
 * message are taken once, when the row is added, while the age text is made again whenever the
 * language changes.
 */
#include "people/feed/news/NewsList.h"

#include "shell/UI_Manager.h"
#include "shell/time/Utility.h"

void NewsItem::SetNews(const Record<nimbo::News>& item)
{
    news = item;
    titleText = news->Title;
    contentText = news->Message;
    // Fills the age text for the first time as well.
    OnLangChanged();
}

void NewsItem::OnLangChanged()
{
    timeText = Utility::daysAgo(news->Time.ToQDateTime());
}

int NewsList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant NewsList::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const NewsItem& item = m_items[index.row()];
    switch (role) {
    case TitleRole:
        return item.titleText;
    case ContentRole:
        return item.contentText;
    case TimeRole:
        return item.timeText;
    case HasLinkRole:
        return item.news->HasLink();
    default:
        return {};
    }
}

QHash<int, QByteArray> NewsList::roleNames() const
{
    return {{TitleRole, "title"}, {ContentRole, "content"}, {TimeRole, "time"}, {HasLinkRole, "hasLink"}};
}

void NewsList::Append(const Records<nimbo::News>& items)
{
    // An empty batch would give a last row before the first, which beginInsertRows does not
    // accept. With 5 rows and 3 new items the range is 5 to 7.
    if (items.empty())
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + int(items.size()) - 1);
    for (const Record<nimbo::News>& item : items)
        m_items.emplace_back().SetNews(item);
    endInsertRows();
}

void NewsList::OnLangChanged()
{
    for (NewsItem& item : m_items)
        item.OnLangChanged();
    // An empty list has no first or last index to report. Only the time role is named, as the
    // other texts stay the same.
    if (!m_items.empty())
        emit dataChanged(index(0), index(rowCount() - 1), {TimeRole});
}

void NewsList::LinkClicked(int row) const
{
    // The row number comes from the caller, so it is checked before it is used as an index.
    if (row < 0 || row >= rowCount() || !m_items[row].news->HasLink())
        return;
    UI_Manager::Instance->OpenLink(m_items[row].news->Link);
}
