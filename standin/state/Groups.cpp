/*
 * Keeps the private groups in the saved state and hands out pointers and references into it, so a
 * change made through them changes the saved group. A group comes from Find or Create and is then
 * passed to Invite, Accept or Remove. Invite adds a membership as Received, Accept turns it to
 * Accepted, and Remove drops it or, for the admin, the whole group.
 */
#include "standin/state/Groups.h"

#include "standin/state/Store.h"

#include <algorithm>

using namespace nimbo;

namespace standin {

struct Groups::Saved {
    static constexpr auto FileName = "groups.json";

    List<Private> Groups;
    // Saved with the groups, so that the id of a group that is gone is not given out again after a
    // restart.
    int LastId{};

    JSON_FIELDS(Saved, Groups, LastId)
};

namespace {

PublicGroup PublicOne(int id, int avatar, const QString& fa, const QString& en)
{
    return {.ID = id, .Name = en, .Avatar = avatar, .LocalisedName = LocaliseString{.Fa = fa, .En = en}};
}

} // namespace

const Groups::Member* Groups::Private::Of(int playerId) const
{
    const auto found = std::ranges::find(Members, playerId, &Member::PlayerID);
    return found == Members.end() ? nullptr : &*found;
}

bool Groups::Private::IsAdmin(int playerId) const
{
    const Member* member = Of(playerId);
    return member && member->Status == int(GroupMembershipStatuses::Accepted)
           && member->Type == int(GroupMembershipTypes::Admin);
}

Groups::Groups(Store& store)
    : publicGroups{PublicOne(1, 1, QString::fromUtf8("همه با هم"), "Everyone"),
                   PublicOne(2, 2, QString::fromUtf8("تازه‌واردها"), "Newcomers")}
    , m_saved(store.Get<Saved>())
{
}

Groups::Private* Groups::Find(int groupId)
{
    auto& groups = m_saved.Groups.Edit();
    const auto found = std::ranges::find(groups, groupId, &Private::ID);
    return found == groups.end() ? nullptr : &*found;
}

std::vector<const Groups::Private*> Groups::Of(int playerId) const
{
    std::vector<const Private*> found;
    for (const Private& group : m_saved.Groups) {
        if (group.Of(playerId))
            found.push_back(&group);
    }
    return found;
}

int Groups::AdministeredBy(int playerId) const
{
    return int(std::ranges::count_if(m_saved.Groups, [&](const Private& group) { return group.IsAdmin(playerId); }));
}

int Groups::NewId()
{
    // The public ids are looked at on each call because publicGroups can be replaced. With nothing
    // saved and public ids 1 and 2, the first private group gets 3 and the next one 4.
    int last = m_saved.LastId;
    for (const PublicGroup& group : publicGroups)
        last = std::max(last, group.ID);
    m_saved.LastId = last + 1;
    return m_saved.LastId;
}

Groups::Private& Groups::Create(int adminId, const Text& name, int icon)
{
    Private group{.ID = NewId(), .Name = name, .Icon = icon};
    group.Members.Edit().push_back({.PlayerID = adminId,
                                    .Status = int(GroupMembershipStatuses::Accepted),
                                    .Type = int(GroupMembershipTypes::Admin)});
    m_saved.Groups.Edit().push_back(std::move(group));
    // The local group has been moved from, so the caller gets the stored one.
    return m_saved.Groups.Edit().back();
}

bool Groups::Invite(Private& group, int playerId)
{
    if (group.Of(playerId))
        return false;
    group.Members.Edit().push_back({.PlayerID = playerId,
                                    .Status = int(GroupMembershipStatuses::Received),
                                    .Type = int(GroupMembershipTypes::Normal)});
    return true;
}

void Groups::Accept(Private& group, int playerId)
{
    // A player without a membership changes nothing here, and accepting twice is the same as
    // accepting once.
    for (Member& member : group.Members.Edit()) {
        if (member.PlayerID == playerId)
            member.Status = int(GroupMembershipStatuses::Accepted);
    }
}

void Groups::Remove(Private& group, int playerId)
{
    if (group.IsAdmin(playerId)) {
        // The id is copied because `group` is itself an element of the list, and must not be read
        // while the erasure moves the elements. The caller's reference is no longer valid
        // afterwards.
        const int id = group.ID;
        std::erase_if(m_saved.Groups.Edit(), [id](const Private& each) { return each.ID == id; });
        return;
    }
    std::erase_if(group.Members.Edit(), [playerId](const Member& member) { return member.PlayerID == playerId; });
}

} // namespace standin
