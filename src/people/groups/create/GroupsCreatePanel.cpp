/*
 * Holds what the create and edit forms show and passes their clicks to GroupsManager, which keeps
 * the choices and sends the requests. The manager answers through the setters, which store a value
 * first and then signal the view. Without a manager, clicks on icons and buttons do nothing.
 */
#include "people/groups/create/GroupsCreatePanel.h"

#include "people/groups/GroupsManager.h"
#include "people/groups/create/FriendInCreateGoup.h"
#include "ui/stage/ViewList.h"

void GroupForm::SetName(const QString& name)
{
    groupName = name;
    emit groupNameChanged();
}

void GroupForm::SetIcons(QList<int> ids)
{
    icons = std::move(ids);
    emit iconsChanged();
}

// Changes the preview alone; the icon that is sent is the one the manager has stored.
void GroupForm::ShowIcon(int id)
{
    previewIcon = id;
    emit previewIconChanged();
}

GroupsCreatePanel::GroupsCreatePanel()
    : GroupForm(WindowType::GroupsCreate, Layer::Pages)
{
}

// The manager closes the window; without one the base class handles going back, so the form can
// still be left.
void GroupsCreatePanel::OnBackClicked()
{
    if (GroupsManager::instance)
        GroupsManager::instance->BackFromCreateGroup();
    else
        UI_WindowBase::OnBackClicked();
}

// The choice returns through ShowIcon once the manager has stored it.
void GroupsCreatePanel::IconClicked(int id)
{
    if (GroupsManager::instance)
        GroupsManager::instance->SelectIconInCreateGroup(id);
}

void GroupsCreatePanel::CreateClicked()
{
    if (GroupsManager::instance)
        GroupsManager::instance->CreateGroupBtnClicked();
}

void GroupsCreatePanel::SetFriends(QList<FriendInCreateGoup*> rows, bool hasFriendships)
{
    // The old rows go once the view has let go of them.
    const QList<FriendInCreateGoup*> old = std::exchange(m_friends, std::move(rows));
    // Set before the signal, so that a view reading both finds the note and the new rows in
    // agreement.
    noFriends = !hasFriendships;
    emit friendsChanged();
    for (FriendInCreateGoup* row : old)
        row->deleteLater();
}

QVariantList GroupsCreatePanel::Friends() const
{
    return ViewList(m_friends);
}

GroupsEditPanel::GroupsEditPanel()
    : GroupForm(WindowType::GroupsEdit, Layer::Pages)
{
}

void GroupsEditPanel::OnBackClicked()
{
    if (GroupsManager::instance)
        GroupsManager::instance->BackFromEditGoup();
    else
        UI_WindowBase::OnBackClicked();
}

void GroupsEditPanel::IconClicked(int id)
{
    if (GroupsManager::instance)
        GroupsManager::instance->SelectIcon(id);
}

// Passes no values: EditGroup reads the name back from this form and takes the icon from the
// manager.
void GroupsEditPanel::SaveClicked()
{
    if (GroupsManager::instance)
        GroupsManager::instance->EditGroup();
}
