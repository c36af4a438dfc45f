/*
 * Sets up a friend request list under the group requests' window type.
 */
#include "people/groups/invitations/GroupRequestsPanel.h"

GroupRequestsPanel::GroupRequestsPanel()
    : FriendRequestList(WindowType::GroupRequests, Layer::Pages)
{
}
