#pragma once

#include "messages/hub/Friends.h"

#include <optional>

namespace standin {

class Store;

// Who is friends with whom. Each pair of players has one record, and so one FriendshipID, from the first request on:
// it keeps that ID through a removal and a new request, so a friend chat's channel stays the same. Each side sees the
// record in its own way, and a block shows as Blocked to both.
class Friendships {
public:
    enum class Stage { None = 0, Asked = 1, Accepted = 2, Blocked = 3 };

    struct Pair {
        int FriendshipID{};
        int Asker{};    // who sent the latest request, or the first of the two ids
        int Answerer{}; // the other one
        int Stage{};    // a Friendships::Stage
        int BlockedBy{};

        JSON_FIELDS(Pair, FriendshipID, Asker, Answerer, Stage, BlockedBy)

        int Other(int playerId) const { return playerId == Asker ? Answerer : Asker; }
        bool Involves(int playerId) const { return playerId == Asker || playerId == Answerer; }
    };

    explicit Friendships(Store& store);

    // -1 when the two have no friendship, or else a FriendshipState as `askerId` sees it.
    int StateSeenBy(int askerId, int otherId) const;
    static std::optional<nimbo::FriendshipState> StateSeenBy(const Pair& pair, int playerId);

    // The pair's record, made when there is none.
    Pair& Of(int askerId, int otherId);
    const Pair* Find(int firstId, int secondId) const;
    // Every pair in which the player has a friendship, in the order in which the pairs first met.
    std::vector<const Pair*> Of(int playerId) const;

    // The changes that the hub makes; the families check first that they are allowed.
    Pair& Ask(int askerId, int otherId);
    void Accept(int playerId, int askerId);
    void End(int firstId, int secondId);
    void Block(int blockerId, int otherId);
    void UnBlock(int blockerId, int otherId);

private:
    struct Saved;

    Saved& m_saved;
};

} // namespace standin
