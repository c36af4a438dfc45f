#pragma once

#include "engine/Clock.h"
#include "messages/hub/GiftEvent.h"
#include "standin/state/Accounts.h"

namespace standin {

class StandIn;

// The gift event: one at a time, running from the stand-in's start until `end`. Players send its gifts, taken from the
// wallet's `Gift`, to their accepted friends, at most `maxPerFriendPerDay` to each friend in a day. Gifts sent are
// the board's score, and gifts received reach the four milestones. Once the event is over, the places that win claim
// their reward once.
class Gifts {
public:
    static Gifts& Of(StandIn& standIn);

    // The event as a session is told of it, with the seconds that are left now.
    nimbo::GiftEventInfo Event() const;
    bool IsOver() const;
    void EndIn(Seconds left);

    int SentBy(int accountId) const;
    int ReceivedBy(int accountId) const;
    int SentToday(int fromId, int toId) const;
    // Each milestone as the account sees it.
    Records<nimbo::GiftMilestone> MilestonesOf(int accountId) const;

    struct Sent {
        int EventID{};
        int From{};
        int To{};
        std::int64_t Day{};
        int Count{};

        JSON_FIELDS(Sent, EventID, From, To, Day, Count)
    };

    struct Claim {
        int EventID{};
        int AccountID{};
        int MilestoneID{}; // 0 for the board's reward

        JSON_FIELDS(Claim, EventID, AccountID, MilestoneID)
    };

    static constexpr auto FileName = "gifts.json";
    List<Sent> SentGifts;
    List<Claim> Claims;
    List<int> Companions; // see BefriendNewPlayers

    // Not kept: what the event is.
    nimbo::GiftEventInfo event;
    QDateTime end;
    int maxPerFriendPerDay = 2;
    Records<nimbo::GiftMilestone> milestones;

    bool HasClaimed(int accountId, int milestoneId) const;

    JSON_FIELDS(Gifts, SentGifts, Claims, Companions)
};

// For the program: three players of its own whom every player meets at the first session, two as friends who have
// each sent a gift, and one who asks to be a friend.
void BefriendNewPlayers(StandIn& standIn);

} // namespace standin
