#pragma once

#include "people/groups/page/GroupMemberItem.h"

// One friend that may be ticked into a group: the create form's list, and the admin's list of friends to add. Ticking
// appends the friend to the open group's friends to add, unticking takes them out again, so that list keeps the order
// of ticking.
class FriendInCreateGoup : public GroupMemberItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the group forms")

public:
    using GroupMemberItem::GroupMemberItem;

protected:
    void Ticked(bool ticked) override;
};
