/*
 * Drives the base EventCard through a small subclass, TestCard, which answers the card's questions
 * from plain fields and counts the calls it gets. The tests set the player's level on the client,
 * start a countdown with Set and move the engine's clock, then read the timer state, the red dot
 * and the requests the hub received. The level has to be set before Set, and a scripted answer
 * before the countdown ends, since the end itself asks for the ranks.
 */
#include "progression/events/EventCard.h"
#include "appdriver/AppTest.h"
#include "engine/Clock.h"
#include "messages/hub/Leagues.h"
#include "messages/hub/Levels.h"
#include "shell/UI_Manager.h"
#include "shell/reddots/RedDotManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

using namespace nimbo;
using Timer = EventCard::EventTimerType;

namespace {

// A card of the base alone, which shows its claim when the ranks after the end say so.
class TestCard : public EventCard {
public:
    TestCard()
        : EventCard(RedDotType::LeagueRewardIsReady)
    {
    }

    // Stores the answer for unranked cards first, then gives the event and its level before the
    // countdown starts, so that an already finished one ends with the event known. The remaining
    // time is in seconds and may be zero or negative.
    void Set(int eventId, int minimumLevel, int remaining, bool keepsUnranked = true)
    {
        keeps = keepsUnranked;
        SetEvent(eventId, minimumLevel);
        StartEndCountdown(remaining, CountDownFormat::NoDayCompleteTime, true);
    }

    bool opens = true;
    bool keeps = true;
    int opened = 0;
    int ranksRead = 0;

protected:
    bool CanOpen() const override { return opens; }
    void OpenEvent() override { ++opened; }
    bool KeepsUnrankedCard() const override { return keeps; }
    QString LogName() const override { return "TestCard"; }
    void OnGetPlayerRankInEvents(const GetPlayerRankInEventsRes& res) override
    {
        // Counted before the search, so an answer without a matching record still shows that it
        // arrived.
        ++ranksRead;
        for (const auto& record : res.LeagueLeaderboardPlayersInfos)
            if (record->LeagueID == id && record->CanClaimReward)
                ShowClaim();
    }
};

struct EventCards : AppTest {
    TestCard& NewCard()
    {
        // Runs for each card asked for, so a test that wants two cards side by side makes the
        // second directly.
        EnterMainScene();
        return *UI_Manager::Instance->Create<TestCard>();
    }

    // Changes the client's copy of the user and not the hub's.
    void SetLevel(int level) { NetworkManager::ActiveUser.Edit().CurrentXpLevel.Edit().Level = level; }
    static bool DotShown(int id)
    {
        return RedDotManager::instance->IsRedDotActive(RedDotType::LeagueRewardIsReady, id);
    }
};

TEST_F(EventCards, TheCountdownTurnsRedInTheLastHourAndAsksForTheRanksOnceAtItsEnd)
{
    // The record's league is 7, the same as the event given to Set below; a card of another event
    // would pass over it and show no claim.
    hub.Answer<GetPlayerRankInEventsReq>(GetPlayerRankInEventsRes{
        .LeagueLeaderboardPlayersInfos = {LeagueLeaderboardPlayerInfo{.LeagueID = 7, .CanClaimReward = true}}});
    TestCard& card = NewCard();
    // One second above the limit still counts as more than an hour. After 1.5 seconds, half a
    // second below it, the state turns.
    card.Set(7, 1, EventCard::LastHour + 1);
    EXPECT_EQ(card.TimerState(), Timer::MoreThanAnHour);
    engine.Advance(1.5s);
    EXPECT_EQ(card.TimerState(), Timer::LessThanAnHour);
    EXPECT_FALSE(DotShown(7));
    hub.ForgetReceived();

    // With the 1.5 seconds before, this passes the end by half a second.
    engine.Advance(std::chrono::seconds(EventCard::LastHour));
    EXPECT_EQ(card.TimerState(), Timer::Finished);
    EXPECT_TRUE(card.TimeFinished());
    EXPECT_EQ(hub.Received<GetPlayerRankInEventsReq>().size(), 1);
    EXPECT_EQ(card.ranksRead, 1);
    EXPECT_TRUE(DotShown(7));
    EXPECT_EQ(card.ClaimButtonText(), Texts::Get("Claim_Reward"));
    // The finished card goes on existing, and it must not ask again.
    engine.Advance(10s);
    EXPECT_EQ(hub.Received<GetPlayerRankInEventsReq>().size(), 1);
}

TEST_F(EventCards, ACountdownOverWhenItStartsFinishesOnceAndAnHourOrLessIsRedAtOnce)
{
    for (const int remaining : {0, -5}) {
        SCOPED_TRACE(remaining);
        TestCard& card = NewCard();
        // Cleared before Set, because a countdown that is already over may ask as soon as it
        // starts.
        hub.ForgetReceived();
        card.Set(3, 1, remaining);
        engine.Advance(5s);
        EXPECT_EQ(card.TimerState(), Timer::Finished);
        EXPECT_EQ(hub.Received<GetPlayerRankInEventsReq>().size(), 1);
    }
    TestCard& card = NewCard();
    // Exactly LastHour belongs to the red side, while the test before shows that one second more
    // does not.
    card.Set(3, 1, EventCard::LastHour);
    engine.Advance(0.1s);
    EXPECT_EQ(card.TimerState(), Timer::LessThanAnHour);
}

TEST_F(EventCards, CardsMadeApartChangeTheirCountdownsInTheSameFrames)
{
    TestCard& first = NewCard();
    first.Set(1, 1, 100);
    // Puts the second card 0.4 seconds behind the first. Countdowns running from their own starts
    // would keep that distance, and the moments recorded below would differ.
    engine.Advance(0.4s);
    TestCard& second = *UI_Manager::Instance->Create<TestCard>();
    second.Set(2, 1, 200);
    std::vector<QDateTime> firstTicks, secondTicks;
    QObject::connect(first.Timer(), &CountDown::textChanged, [&] { firstTicks.push_back(Clock::Instance->UtcNow()); });
    QObject::connect(second.Timer(), &CountDown::textChanged,
                     [&] { secondTicks.push_back(Clock::Instance->UtcNow()); });
    engine.Advance(3s);
    // Two empty lists would be equal as well, so real changes are required first.
    EXPECT_GE(firstTicks.size(), 2);
    EXPECT_EQ(firstTicks, secondTicks);
}

TEST_F(EventCards, TheRankDecidesWhetherTheCardStaysInTheList)
{
    // The event's level is 4. At level 5 a rank keeps the card, and without one keepsUnranked
    // decides; at level 1 the card is inactive whatever the rank.
    const struct {
        int level;
        int rank;
        bool keepsUnranked;
        bool active;
        bool levelNeeded;
    } cases[] = {
        {5, 3, false, true, false}, {5, 0, true, true, false}, {5, 0, false, false, false},
        {1, 3, true, false, true},  {1, 0, true, false, true},
    };
    for (const auto& [level, rank, keepsUnranked, active, levelNeeded] : cases) {
        SCOPED_TRACE(testing::Message() << level << " " << rank << " " << keepsUnranked);
        TestCard& card = NewCard();
        SetLevel(level);
        card.Set(1, 4, 7200, keepsUnranked);
        card.SetRank({.rank = rank});
        EXPECT_EQ(card.IsActiveSelf(), active);
        EXPECT_EQ(card.LevelNeeded(), levelNeeded);
        // A rank of 0 is still a known answer, so the hidden card of the third case counts as
        // known too.
        EXPECT_EQ(card.RankKnown(), !levelNeeded);
    }
}

TEST_F(EventCards, BelowTheEventsLevelTheCardShowsNoTimerState)
{
    TestCard& card = NewCard();
    SetLevel(1);
    // The level asked for is 4 and the player has 1. The ten seconds run out and the time is
    // finished, yet the state stays where it began.
    card.Set(1, 4, 10);
    engine.Advance(11s);
    EXPECT_TRUE(card.TimeFinished());
    EXPECT_EQ(card.TimerState(), Timer::MoreThanAnHour);
}

TEST_F(EventCards, ATapOpensOnlyWhileTheCardAllowsIt)
{
    TestCard& card = NewCard();
    card.Set(1, 1, 7200);
    // Open asks CanOpen at each call, so changing the field takes effect without a new Set.
    card.opens = false;
    card.Open();
    EXPECT_EQ(card.opened, 0);
    card.opens = true;
    card.Open();
    EXPECT_EQ(card.opened, 1);
}

} // namespace
