#pragma once

#include "messages/hub/Groups.h"

#include <vector>

namespace standin {

class Store;

// The players' private groups and the hub's public ones. A private group has one admin, its members and the players
// invited to it; an invitation is a membership in the state Received until it is accepted or turned down. When the
// admin leaves, the group is gone. The public groups are the stand-in's own and are not saved; a private group's id is
// never one of theirs, so that no two chat channels can be mixed up.
class Groups {
public:
    struct Member {
        int PlayerID{};
        int Status{}; // a GroupMembershipStatuses
        int Type{};   // a GroupMembershipTypes

        JSON_FIELDS(Member, PlayerID, Status, Type)
    };

    struct Private {
        int ID{};
        Text Name;
        int Icon{};
        List<Member> Members; // the admin first, then in the order of their invitations

        JSON_FIELDS(Private, ID, Name, Icon, Members)

        const Member* Of(int playerId) const;
        bool IsAdmin(int playerId) const;
    };

    explicit Groups(Store& store);

    // The public groups, in the order in which every player sees them. A test may replace them.
    std::vector<nimbo::PublicGroup> publicGroups;

    Private* Find(int groupId);
    // Every group in which the player has a membership of any state, oldest first.
    std::vector<const Private*> Of(int playerId) const;
    int AdministeredBy(int playerId) const;

    // The changes that the hub makes; the families check first that they are allowed.
    Private& Create(int adminId, const Text& name, int icon);
    // False when the player has a membership already.
    bool Invite(Private& group, int playerId);
    void Accept(Private& group, int playerId);
    // Takes the membership away, of any state. The admin's takes the group with it.
    void Remove(Private& group, int playerId);

private:
    struct Saved;

    int NewId();

    Saved& m_saved;
};

} // namespace standin
