#pragma once

#include "messages/hub/Support.h"

namespace standin {

class StandIn;

// Each player's thread with support: what support wrote, oldest first, each with the player's replies. A message may
// be answered once, and only while it is replyable.
struct SupportThreads {
    static constexpr auto FileName = "support.json";

    Map<int, Records<nimbo::SupportMessage>> ByAccount; // by account
    int LastID{};                                       // of every message and reply

    JSON_FIELDS(SupportThreads, ByAccount, LastID)

    static SupportThreads& Of(StandIn& standIn);
};

// For a stand-in that a person plays against: support greets each player at the first session, with a question to
// answer.
void GreetNewPlayers(StandIn& standIn);

// Support writes to a player: the message joins the thread and is pushed to the player's connections.
nimbo::SupportMessage WriteToPlayer(StandIn& standIn, int accountId, const Text& message, bool replyable,
                                    const Text& link = {});

} // namespace standin
