#pragma once

#include "engine/Clock.h"
#include "messages/hub/ZurEvent.h"
#include "standin/state/Accounts.h"

namespace standin {

class StandIn;

// The dig-map event: one at a time, from the stand-in's start until `end`. Each player digs the maps of dig-maps.json
// in turn, a shovel a spot; a spot pays its coins or shovels, or gives a piece of one of the event's avatars. Once
// every piece of a map is found the next map comes. Pieces found reach the three milestones, each paid once, and an
// avatar whose pieces are all found is the player's to wear.
class DigMaps {
public:
    static DigMaps& Of(StandIn& standIn);

    struct Digger {
        int AccountID{};
        int MapIndex{};     // into maps, the one being dug
        List<int> DugSpots; // of that map
        List<int> Pieces;   // the avatar of each piece found, over every map
        List<int> ClaimedMilestones;

        JSON_FIELDS(Digger, AccountID, MapIndex, DugSpots, Pieces, ClaimedMilestones)
    };

    // The event as the account sees it now: its map with the spots dug, its avatars and milestones.
    nimbo::ZurEventInfo EventOf(int accountId);
    Digger& Of(int accountId);
    bool IsOver() const;
    void EndIn(Seconds left);
    int PiecesOf(int accountId, int avatarId);

    static constexpr auto FileName = "dig-map.json";
    List<Digger> Diggers;

    // Not kept: what the event is.
    nimbo::ZurEventInfo event;
    Records<nimbo::ZurMap> maps;
    QDateTime end;

    JSON_FIELDS(DigMaps, Diggers)
};

// Tells every session of the event, which the program runs and a test asks for, since its card would stand in every
// lobby.
void RunDigMapEvent(StandIn& standIn);

} // namespace standin
