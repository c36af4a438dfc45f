/*
 * Keeps one saved record for two players, whichever of them asked, and moves it between stages.
 * Ask, Accept, End, Block and UnBlock get the record through Of, which makes it when there is
 * none. Ending a friendship sets the stage to None and keeps the record, so readers must treat
 * None as no friendship.
 */
#include "standin/state/Friendships.h"

#include "standin/state/Store.h"

namespace standin {

struct Friendships::Saved {
    static constexpr auto FileName = "friendships.json";

    List<Pair> Pairs;
    int LastId{};

    JSON_FIELDS(Saved, Pairs, LastId)
};

Friendships::Friendships(Store& store)
    : m_saved(store.Get<Saved>())
{
}

std::optional<nimbo::FriendshipState> Friendships::StateSeenBy(const Pair& pair, int playerId)
{
    using nimbo::FriendshipState;
    switch (static_cast<Stage>(pair.Stage)) {
    case Stage::Asked:
        // The same request reads differently from each side: when 1001 has asked 1002, 1001 sees
        // WaitingForAnother and 1002 sees WaitingForMe.
        return playerId == pair.Asker ? FriendshipState::WaitingForAnother : FriendshipState::WaitingForMe;
    case Stage::Accepted:
        return FriendshipState::Accepted;
    case Stage::Blocked:
        return FriendshipState::Blocked;
    case Stage::None:
        break;
    }
    return std::nullopt;
}

int Friendships::StateSeenBy(int askerId, int otherId) const
{
    const Pair* pair = Find(askerId, otherId);
    // Both a missing record and an ended friendship come out as -1.
    const auto state = pair ? StateSeenBy(*pair, askerId) : std::nullopt;
    return state ? static_cast<int>(*state) : -1;
}

const Friendships::Pair* Friendships::Find(int firstId, int secondId) const
{
    for (const Pair& pair : m_saved.Pairs) {
        if (pair.Involves(firstId) && pair.Other(firstId) == secondId && firstId != secondId)
            return &pair;
    }
    return nullptr;
}

Friendships::Pair& Friendships::Of(int askerId, int otherId)
{
    if (const Pair* known = Find(askerId, otherId))
        return const_cast<Pair&>(*known);
    std::vector<Pair>& pairs = m_saved.Pairs.Edit();
    // LastId is saved with the pairs and goes up first, so the first pair gets 1. Adding to the
    // vector may move its elements, so references and pointers to pairs taken earlier must not be
    // used after this.
    pairs.push_back({.FriendshipID = ++m_saved.LastId, .Asker = askerId, .Answerer = otherId});
    return pairs.back();
}

std::vector<const Friendships::Pair*> Friendships::Of(int playerId) const
{
    std::vector<const Pair*> found;
    for (const Pair& pair : m_saved.Pairs) {
        if (pair.Involves(playerId) && pair.Stage != static_cast<int>(Stage::None))
            found.push_back(&pair);
    }
    return found;
}

Friendships::Pair& Friendships::Ask(int askerId, int otherId)
{
    Pair& pair = Of(askerId, otherId);
    // The record may date from a request the other way round, so the roles are written again;
    // StateSeenBy depends on them.
    pair.Asker = askerId;
    pair.Answerer = otherId;
    pair.Stage = static_cast<int>(Stage::Asked);
    pair.BlockedBy = 0;
    return pair;
}

void Friendships::Accept(int playerId, int askerId)
{
    Of(playerId, askerId).Stage = static_cast<int>(Stage::Accepted);
}

void Friendships::End(int firstId, int secondId)
{
    Pair& pair = Of(firstId, secondId);
    pair.Stage = static_cast<int>(Stage::None);
    pair.BlockedBy = 0;
}

void Friendships::Block(int blockerId, int otherId)
{
    Pair& pair = Of(blockerId, otherId);
    pair.Stage = static_cast<int>(Stage::Blocked);
    // Both players see the same Blocked state, so this field alone tells who set it. Ask, End and
    // UnBlock put it back to 0.
    pair.BlockedBy = blockerId;
}

void Friendships::UnBlock(int blockerId, int otherId)
{
    Pair& pair = Of(blockerId, otherId);
    pair.Stage = static_cast<int>(Stage::Accepted);
    pair.BlockedBy = 0;
}

} // namespace standin
