/*
 * Draws the gift event's card, board and friends tab, and the card and board after the event has
 * ended. The constructor makes three friends and the gifts between them and the player, so this is
 * in place before Open goes in by the menu item.
 */
#include "Screens.h"
#include "appdriver/AppTest.h"
#include "messages/hub/Resources.h"
#include "standin/families/Gifts.h"

namespace {

// The player with friends, gifts received from them and a place on the board.
struct GiftScreens : AppTest {
    GiftScreens()
    {
        for (const char* nickname : {"Sara", "Reza", "Mina"}) {
            standin::Account& other = standIn.accounts.Create();
            other.Nickname = nickname;
            standIn.friendships.Ask(Player().ID, other.ID);
            standIn.friendships.Accept(other.ID, Player().ID);
            friends.push_back(other.ID);
        }
        auto& gifts = standin::Gifts::Of(standIn);
        const auto today = Clock::Instance->UtcNow().date().toJulianDay();
        auto& sent = gifts.SentGifts.Edit();
        // Days are Julian day numbers. The last entry has day 1, far in the past, so its 40 gifts
        // fall outside today: the player has sent 2 + 1 = 3 today and 43 in all.
        sent.push_back({.EventID = gifts.event.ID, .From = friends[0], .To = Player().ID, .Day = today, .Count = 4});
        sent.push_back({.EventID = gifts.event.ID, .From = Player().ID, .To = friends[0], .Day = today, .Count = 2});
        sent.push_back({.EventID = gifts.event.ID, .From = Player().ID, .To = friends[1], .Day = today, .Count = 1});
        sent.push_back({.EventID = gifts.event.ID, .From = Player().ID, .To = friends[2], .Day = 1, .Count = 40});
    }

    void Open()
    {
        EnterMainScene();
        engine.Advance(1s);
        app.Tap("giftEventItemInMenu");
        engine.Advance(2s);
    }

    // IDs in the order of creation: 0 is Sara, 1 is Reza and 2 is Mina.
    std::vector<int> friends;
};

TEST_F(GiftScreens, CardAndBoard)
{
    EnterMainScene();
    engine.Advance(2s);
    DrawScreens(app, "gift-event-card");
    Open();
    DrawScreens(app, "gift-event-board");
}

TEST_F(GiftScreens, Friends)
{
    Open();
    app.Tap("friendsTab");
    engine.Advance(2s);
    DrawScreens(app, "gift-event-friends");
}

TEST_F(GiftScreens, AfterTheEnd)
{
    // The end is set before the main scene is entered. The 12 seconds that follow outlast the 10,
    // so the card is drawn after the end.
    standin::Gifts::Of(standIn).EndIn(10s);
    EnterMainScene();
    engine.Advance(12s);
    DrawScreens(app, "gift-event-card-finished");
    Open();
    DrawScreens(app, "gift-event-finished");
}

} // namespace
