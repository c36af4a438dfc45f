/*
 * Holds the tick of one player row and carries it over to the groups manager's list of members to
 * remove. A click flips the tick, tells the view and then calls the virtual `Ticked`, where a
 * subclass can keep another list.
 */
#include "people/groups/page/GroupMemberItem.h"

#include "people/groups/GroupsManager.h"
#include "shell/UI_Manager.h"
#include "shell/values/Emptiness.h"

GroupMemberItem::GroupMemberItem(const nimbo::ShortUserInfo& user, QObject* parent)
    : QObject(parent)
    , friendInfo(user)
    , id(user.ID)
    , nickName(user.Nickname)
{
    UI_Manager::SetAvatarButtonHandler(m_avatarButton, id);
}

QString GroupMemberItem::PhotoUrl() const
{
    return SharedUtils::IsNullOrEmpty(friendInfo.ProfilePhotoUrl) ? QString() : QString(friendInfo.ProfilePhotoUrl);
}

void GroupMemberItem::SelectClicked()
{
    isSelected = !isSelected;
    emit selectedChanged();
    if (GroupsManager::instance)
        Ticked(isSelected);
}

void GroupMemberItem::Ticked(bool ticked)
{
    QList<int>& ids = GroupsManager::instance->membersToRemoveFromGroup;
    if (ticked)
        ids.push_back(id);
    else
        ids.removeAll(id);
}

void GroupMemberItem::AvatarClicked() const
{
    // Calling an empty std::function throws, hence the check.
    if (m_avatarButton)
        m_avatarButton();
}
