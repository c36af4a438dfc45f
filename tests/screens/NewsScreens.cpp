#include "Screens.h"
#include "appdriver/AppTest.h"
#include "standin/families/News.h"
#include "standin/families/Support.h"

using namespace nimbo;

namespace {

struct NewsScreens : AppTest {
    void OpenPeople()
    {
        EnterMainScene();
        app.Tap("friendsTabBtn");
        engine.Advance(1s);
    }

    void Open(const QString& row)
    {
        app.Tap(row);
        engine.Advance(1s);
    }

    DateTime DaysAgo(int days, int hours = 0) const
    {
        // Days and hours add up: DaysAgo(1, 2) is 26 hours before the engine's present, and
        // DaysAgo(0, 1) one hour before it.
        return DateTime::From(engine.clock.UtcNow().addDays(-days).addSecs(-hours * 3600));
    }
};

TEST_F(NewsScreens, News)
{
    // One item without a link, one with an internal link and one with an external link, in both
    // scripts.
    standin::NewsBoard::Of(standIn).News = Records<News>{
        News{.ID = 1,
             .Title = "Welcome to Pimora",
             .Message = "Play with friends, join groups and climb the weekly boards. Good luck!",
             .Time = DaysAgo(6)},
        News{.ID = 2,
             .Title = "مأموریت‌های روزانه",
             .Message = "هر روز سه مأموریت تازه منتظرته. همه رو تموم کن و صندوق جایزه بگیر!",
             .Time = DaysAgo(1, 2),
             .Link = "Internal::DailyMission"},
        News{.ID = 3,
             .Title = "New: Five in a row",
             .Message = "A new game has arrived. Try it with a friend today.",
             .Time = DaysAgo(0, 1),
             .Link = "External::https://example.com/five"},
    };
    OpenPeople();
    DrawScreens(app, "people-feed-rows");

    Open("openNewsPanelButton");
    DrawScreens(app, "news");
}

TEST_F(NewsScreens, EmptyNews)
{
    OpenPeople();
    Open("openNewsPanelButton");
    DrawScreens(app, "news-empty");
}

TEST_F(NewsScreens, Support)
{
    SupportMessage first{.ID = 1,
                         .Message = "سلام! چطور می‌تونیم کمکت کنیم؟",
                         .Time = DaysAgo(3),
                         .IsReplyable = true};
    // The player's reply hangs under the message it answers, and is not an entry of the thread by
    // itself.
    first.SupportMessagesReplies = Records<SupportMessage>{
        SupportMessage{.ID = 2, .Message = "My coins didn't arrive after the last match.", .Time = DaysAgo(3)}};
    const SupportMessage second{.ID = 3,
                                .Message = "Sorry about that! We've added them to your wallet. Anything else?",
                                .Time = DaysAgo(0, 2),
                                .IsReplyable = true,
                                .Link = "Internal::ShopCoins"};
    // Threads are kept by account, so this must be the ID of the player who opens the chat, and
    // set before it opens.
    standin::SupportThreads::Of(standIn).ByAccount.Set(Player().ID, Records<SupportMessage>{first, second});
    OpenPeople();
    Open("openSupportChatButton");
    DrawScreens(app, "support");

    app.Type("inputField", "No, thanks a lot!");
    app.Tap("sendButton");
    engine.Advance(1s);
    // Sending brings up a dialog, which has to be answered before the chat can be drawn.
    app.Tap("DialogBox/rightButton");
    engine.Advance(1s);
    DrawScreens(app, "support-answered");
}

} // namespace
