/*
 * Sends the player's answer to one group invitation and, when the reply comes, has the groups
 * refreshed and the row taken out of its list. Both answers run the same way: a click sends a
 * request owned by the groups manager, and the reply goes to the row's own handler while the row
 * lives, or straight to the groups code once it has gone.
 */
#include "people/groups/invitations/GroupRequestItem.h"

#include "chat/manager/ChatManager.h"
#include "engine/Log.h"
#include "people/groups/GroupsManager.h"
#include "shell/requests/Request.h"
#include "transport/session/NetworkManager.h"

GroupRequestItem::GroupRequestItem(int groupId, const QString& name, std::optional<int> icon, QObject* parent)
    : QObject(parent)
    , id(groupId)
    , groupName(name)
    , groupIcon(icon.value_or(0))
    , fromPush(!icon)
{
}

// The request belongs to the groups tab, so that its reply still lands once the row and its list have gone.
void GroupRequestItem::AcceptClicked()
{
    Log::Info(QString("AcceptGroup: %1").arg(id));
    if (!GroupsManager::instance)
        return;
    // The reply may find the row deleted, so `self` is a QPointer that turns null by itself, and
    // `groupId` is a copy because `id` can't be read by then.
    Request(GroupsManager::instance, NetworkManager::AcceptGroupMembership, id)
        .WithOverlay()
        .Then([self = QPointer(this), groupId = id](const nimbo::AcceptGroupMembershipRes& res) {
            if (self)
                self->OnAcceptGroupMembership(res);
            else
                GroupsManager::OnGroupMembershipAccepted(groupId);
        });
}

void GroupRequestItem::RejectClicked()
{
    Log::Info(QString("RejectGroup: %1").arg(id));
    if (!GroupsManager::instance)
        return;
    Request(GroupsManager::instance, NetworkManager::RejectGroupMembership, id)
        .WithOverlay()
        .Then([self = QPointer(this)](const nimbo::RejectGroupMembershipRes& res) {
            if (self)
                self->OnRejectGroupMembership(res);
            else if (GroupsManager::instance)
                GroupsManager::instance->RefreshGroups();
        });
}

void GroupRequestItem::OnAcceptGroupMembership(const nimbo::AcceptGroupMembershipRes&)
{
    GroupsManager::OnGroupMembershipAccepted(id);
    // Comes last, as the list answers it by dropping this row.
    emit answered();
}

void GroupRequestItem::OnRejectGroupMembership(const nimbo::RejectGroupMembershipRes&)
{
    if (GroupsManager::instance)
        GroupsManager::instance->RefreshGroups();
    emit answered();
}
