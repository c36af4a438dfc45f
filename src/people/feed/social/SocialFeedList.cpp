/*
 * Turns each event into one row of two rich texts, and keeps the event beside them so that the
 * texts can be written anew in another language. Append builds the row and drops the oldest beyond
 * the limit; Rewrite rebuilds the rows when the language index changes. Both go through
 * SocialFeedItem::From, so new and rewritten rows follow the same rules.
 */
#include "people/feed/social/SocialFeedList.h"

#include "messages/hub/Missions.h"
#include "messages/hub/SocialFeed.h"
#include "shell/UI_Manager.h"
#include "ui/text/LocalizationManager.h"

#include <QColor>
#include <QRegularExpression>

// The result goes unescaped into a font tag, so only a fully matched hex code or a name that Qt
// lists may pass. Case and outer spaces do not matter.
QString SocialFeedItem::TagColor(const QString& color)
{
    const QString name = color.trimmed().toLower();
    static const QRegularExpression code("^#([0-9a-f]{3}|[0-9a-f]{6}|[0-9a-f]{8})$");
    // Nine characters are "#" and eight digits: "#11223380" becomes "#80112233". The shorter forms
    // pass unchanged.
    if (code.match(name).hasMatch()) {
        // The server writes the opacity last, and Qt reads it first.
        return name.size() == 9 ? "#" + name.right(2) + name.mid(1, 6) : name;
    }
    static const QStringList names = QColor::colorNames();
    return names.contains(name) ? name : QString();
}

SocialFeedItem SocialFeedItem::From(const nimbo::SocialFeedEventHappened& event)
{
    SocialFeedItem item;
    for (const auto& record : event.Event) {
        if (!record)
            continue;
        const QString words = UI_Manager::LocalisedString(record->LocalisedText);
        if (words.isEmpty())
            continue;
        const QString escaped = words.toHtmlEscaped();

        // The spaces around the words are the same with and without a tag, here and in the link
        // text, so that the two texts stay alike where one lies over the other.
        if (const QString color = TagColor(record->Color); color.isEmpty())
            item.colorText += " " + escaped + " ";
        else
            item.colorText += "<font color=\"" + color + "\"> " + escaped + " </font>";

        const auto section = record->Action ? record->Action->Name : nimbo::AppSectionsEnum::None;
        if (section == nimbo::AppSectionsEnum::None)
            item.linkText += " " + escaped + " ";
        else
            item.linkText += "<a href=\"" + record->Action->ToLink() + "\"> " + escaped + " </a>";
    }
    return item;
}

SocialFeedList::SocialFeedList(QObject* parent)
    : QAbstractListModel(parent)
{
    connect(LocalizationManager::Instance, &LocalizationManager::languageIndexChanged, this, &SocialFeedList::Rewrite);
}

void SocialFeedList::Rewrite()
{
    // An empty list has no last row to name in the signal below.
    if (m_rows.isEmpty())
        return;
    for (Row& row : m_rows)
        row.item = SocialFeedItem::From(row.event);
    emit dataChanged(index(0), index(static_cast<int>(m_rows.size()) - 1));
}

int SocialFeedList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant SocialFeedList::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const SocialFeedItem& row = m_rows.at(index.row()).item;
    return role == ColorTextRole ? row.colorText : row.linkText;
}

QHash<int, QByteArray> SocialFeedList::roleNames() const
{
    return {{ColorTextRole, "colorText"}, {LinkTextRole, "linkText"}};
}

void SocialFeedList::Append(const nimbo::SocialFeedEventHappened& event)
{
    // The count before the insertion is the index of the new row.
    const int row = static_cast<int>(m_rows.size());
    beginInsertRows({}, row, row);
    m_rows.push_back({event, SocialFeedItem::From(event)});
    endInsertRows();
    // One row comes with each call, so removing one is enough: the 31st makes row 0 go and leaves
    // 30.
    if (m_rows.size() > MaxRows) {
        beginRemoveRows({}, 0, 0);
        m_rows.pop_front();
        endRemoveRows();
    }
}
