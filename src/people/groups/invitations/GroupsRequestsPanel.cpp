/*
 * Keeps the rows of the invitation list and hands them to the view. The groups manager clears and
 * fills the list, and a row's `answered` signal comes back here to take that row out. A removed
 * row leaves the list first, then the view is told, and only then is the row scheduled for
 * deletion.
 */
#include "people/groups/invitations/GroupsRequestsPanel.h"

#include "people/groups/GroupsManager.h"
#include "people/groups/invitations/GroupRequestItem.h"
#include "ui/stage/ViewList.h"

GroupsRequestsPanel::GroupsRequestsPanel()
    : UI_WindowBase(WindowType::GroupsRequests, Layer::Pages)
{
}

void GroupsRequestsPanel::OnBackClicked()
{
    if (GroupsManager::instance)
        GroupsManager::instance->BackFromRequestsPanel();
    else
        UI_WindowBase::OnBackClicked();
}

void GroupsRequestsPanel::Clear()
{
    // The old rows go once the view has let go of them.
    const QList<GroupRequestItem*> old = std::exchange(m_items, {});
    emit requestsChanged();
    for (GroupRequestItem* item : old)
        item->deleteLater();
}

void GroupsRequestsPanel::AddRow(int groupId, const QString& name, std::optional<int> icon)
{
    auto* item = new GroupRequestItem(groupId, name, icon, this);
    connect(item, &GroupRequestItem::answered, this, [this, item] { RemoveRow(item); });
    m_items.push_back(item);
    emit requestsChanged();
}

void GroupsRequestsPanel::RemoveRow(GroupRequestItem* item)
{
    // A row that Clear has taken out can still answer until it is deleted; it is no longer found
    // here, and nothing happens.
    if (m_items.removeOne(item)) {
        emit requestsChanged();
        item->deleteLater();
    }
}

void GroupsRequestsPanel::SetNoRequests(bool shown)
{
    noRequests = shown;
    emit noRequestsChanged();
}

QVariantList GroupsRequestsPanel::Requests() const
{
    return ViewList(m_items);
}
