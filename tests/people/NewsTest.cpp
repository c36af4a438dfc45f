#include "standin/families/News.h"
#include "NewsFixture.h"
#include "people/feed/news/NewsManager.h"
#include "shell/time/Utility.h"
#include "shell/windows/BackManager.h"
#include "ui/text/LocalizationManager.h"
#include "ui/text/Texts.h"

using namespace nimbo;

namespace {

struct NewsFeed : FeedRowsTest {
    standin::NewsBoard& Board() { return standin::NewsBoard::Of(standIn); }

    // Replaces the whole board, in the order given, so no item of an earlier case is left. An
    // empty list makes an empty feed.
    void PostNumbered(std::initializer_list<int> ids)
    {
        Board().News = Records<News>::Empty();
        for (const int id : ids)
            Board().News.Edit().push_back(News{.ID = id, .Title = QString("News %1").arg(id), .Message = "Body"});
    }

    void OpenNews()
    {
        OpenPeople();
        TapAndSettle("openNewsPanelButton");
    }
};

TEST_F(NewsFeed, UnseenNewsMarksTheRowAndThePeopleTabsUntilTheWindowOpens)
{
    // Only an ID above the stored one counts as unseen: with 7 stored, an item 7 is old, while 8
    // and 9 light the dots and leave 9 stored. An empty feed keeps the 4.
    const struct {
        int stored;
        std::initializer_list<int> ids;
        bool unseen;
        int storedAfterOpening;
    } cases[] = {
        {7, {3, 5, 7}, false, 7},
        {7, {8, 9}, true, 9},
        {9, {5}, false, 9}, // never lowered
        {4, {}, false, 4},
    };
    for (const auto& [stored, ids, unseen, storedAfterOpening] : cases) {
        SCOPED_TRACE(stored);
        PostNumbered(ids);
        // Enters the main scene twice, once before the value is saved and once after, so the items
        // have to be posted already.
        StartWithStored(NewsManager::lastSeenNewsIdFileName, stored);
        EXPECT_EQ(Dots(RedDotType::NewsFriendItem), unseen ? AllDots : NoDots);
        OpenPeople();
        // As drawn: on the news row, the friends sub-tab and the footer's people tab.
        EXPECT_EQ(app.Shows("openNewsPanelButton/newsRedDot"), unseen);
        EXPECT_EQ(app.Property("UI_FriendsPanel/friendsTabBtn", "redDot").toBool(), unseen);
        EXPECT_EQ(app.Shows("Footer/friendsTabBtn/redDot"), unseen);

        TapAndSettle("openNewsPanelButton");
        EXPECT_TRUE(IsOpen(WindowType::NewsPanel));
        EXPECT_EQ(app.Count("newsScroll/titleText"), int(ids.size()));
        EXPECT_EQ(Stored(NewsManager::lastSeenNewsIdFileName), storedAfterOpening);
        // Opening the window is enough to clear all three dots, without scrolling or tapping an
        // item.
        EXPECT_EQ(Dots(RedDotType::NewsFriendItem), NoDots);
        EXPECT_FALSE(app.Shows("Footer/friendsTabBtn/redDot"));
        EXPECT_TRUE(app.Analytics().events.contains("Click:People:News"));
    }
    // Each case enters the main scene twice, so four cases make eight requests. Opening the window
    // adds none.
    EXPECT_EQ(hub.Received<GetNewsReq>().size(), 2 * std::size(cases));
}

TEST_F(NewsFeed, TheFeedIsBuiltOnceWithItsTimesInThePlayersLanguage)
{
    const QDateTime now = Clock::Instance->UtcNow();
    Board().News = Records<News>::Empty();
    // The IDs come out as 1, 9 and 10, so the oldest item is first and today's is last. That is
    // why row 2 holds "Title 0" and row 1 is yesterday's.
    for (const int daysAgo : {9, 1, 0})
        Board().News.Edit().push_back(News{.ID = 10 - daysAgo,
                                           .Title = QString("Title %1").arg(daysAgo),
                                           .Message = "<b>not bold</b>",
                                           .Time = DateTime::From(now.addDays(-daysAgo))});
    EnterMainScene();
    OpenNews();
    app.PressBack();
    engine.Advance(1s);
    // The second opening must not add the rows again: the count below stays at 3 and does not
    // become 6.
    TapAndSettle("openNewsPanelButton");

    ASSERT_EQ(app.Count("newsScroll/titleText"), 3);
    EXPECT_EQ(app.Property("newsScroll/titleText[2]", "text"), "Title 0");
    // Markup in a message is shown as it was written, which needs the plain text format checked
    // next.
    EXPECT_EQ(app.Property("contentText[0]", "text"), "<b>not bold</b>");
    EXPECT_EQ(app.Property("contentText[0]", "textFormat").toInt(), int(Qt::PlainText));
    // The language changes while the window is open, and the times have to follow without a new
    // opening. The expected text is worked out after the change, so it is in the same language.
    for (const int language : {LocalizationManager::English, LocalizationManager::Persian}) {
        LocalizationManager::ChangeLanguage(language);
        engine.Advance(1s);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(app.Property(QString("timeText[%1]").arg(row), "text"),
                      Utility::daysAgo(Board().News.At(row)->Time.ToQDateTime()));
    }
    EXPECT_TRUE(app.TextOf("timeText[1]").contains(Texts::Get("Chat_Yesterday")));
}

TEST_F(NewsFeed, ALongFeedOpensOnItsNewestItemTheFirstTimeAndAfter)
{
    // Enough items to overflow the view. In a short list the beginning and the end would both be
    // in sight, and the check that it is not at its beginning would fail.
    constexpr int Items = 60;
    Board().News = Records<News>::Empty();
    for (int id = 1; id <= Items; ++id)
        Board().News.Edit().push_back(News{.ID = id, .Title = QString("News %1").arg(id), .Message = "Body"});
    ExpectOpensAtItsEnd("newsScroll", "openNewsPanelButton", QString("News %1").arg(Items));
}

// On each opening it glides to the newest item from wherever it stood, in 0.4 s.
TEST_F(NewsFeed, TheFeedGlidesToItsNewestItem)
{
    Board().News = Records<News>::Empty();
    for (int id = 1; id <= 60; ++id)
        Board().News.Edit().push_back(News{.ID = id, .Title = QString("News %1").arg(id), .Message = "Body"});
    EnterMainScene();
    for (const char* opening : {"first", "later"}) {
        SCOPED_TRACE(opening);
        OpenPeople();
        // A plain tap, because TapAndSettle would let a whole second pass and miss the glide. At
        // 0.2 s the list is between its ends, and at 0.45 s, just past the 0.4 s, it has arrived.
        app.Tap("openNewsPanelButton");
        engine.Advance(0.2s);
        EXPECT_FALSE(app.Property("newsScroll", "atYBeginning").toBool());
        EXPECT_FALSE(app.Property("newsScroll", "atYEnd").toBool());
        engine.Advance(0.25s);
        EXPECT_TRUE(app.Property("newsScroll", "atYEnd").toBool());

        // Puts the list back at its top before closing. Otherwise the later opening would find it
        // at the end already, with nothing to glide over.
        QMetaObject::invokeMethod(app.Find("newsScroll"), "positionViewAtBeginning");
        app.PressBack();
        engine.Advance(1s);
    }
}

TEST_F(NewsFeed, AnItemWithALinkFollowsItAndOneWithoutDoesNothing)
{
    // A link of nothing but spaces counts as no link. In the second item "External::" only says
    // how to open it, and the address after it is what gets opened.
    Board().News = Records<News>{News{.ID = 1, .Title = "Plain", .Link = "  "},
                                 News{.ID = 2, .Title = "Linked", .Link = "External::https://example.com/news"}};
    EnterMainScene();
    OpenNews();

    TapAndSettle("linkButton[0]");
    EXPECT_TRUE(app.OpenedUrls().isEmpty());
    EXPECT_TRUE(IsOpen(WindowType::NewsPanel));

    TapAndSettle("linkButton[1]");
    EXPECT_EQ(app.OpenedUrls(), QStringList{"https://example.com/news"});

    // A link elsewhere that names the news leads back to the window, with the feed as it was.
    BackManager::instance->BackToHome();
    engine.Advance(1s);
    UI_Manager::Instance->OpenLink("Internal::News");
    engine.Advance(1s);
    EXPECT_TRUE(IsOpen(WindowType::NewsPanel));
    EXPECT_EQ(app.Count("newsScroll/titleText"), 2);
}

// The built-in news lead somewhere: one of them to the weekly board of noughts and crosses, which nothing else in the
// lobby opens.
TEST_F(NewsFeed, TheBuiltInNewsLeadToTheirPlacesOneOfThemToTheBoard)
{
    standin::PostBuiltInNews(standIn);
    EnterMainScene();
    OpenNews();
    const int items = app.Count("newsScroll/titleText");
    // The loop below taps as many links as there are rows, so this makes sure that no item of the
    // board is left out.
    ASSERT_EQ(items, std::ssize(Board().News));
    QList<WindowType> opened;
    for (int item = 0; item < items; ++item) {
        OpenNews();
        TapAndSettle(QString("linkButton[%1]").arg(item));
        // Looks at what is open after the tap, since the items do not say here where they lead.
        // The order does not matter, only that both places were reached.
        for (const WindowType type : {WindowType::Leaderboard, WindowType::DailyMission, WindowType::NewsPanel})
            if (IsOpen(type))
                opened << type;
        BackManager::instance->BackToHome();
        engine.Advance(1s);
    }
    EXPECT_TRUE(opened.contains(WindowType::Leaderboard));
    EXPECT_TRUE(opened.contains(WindowType::DailyMission));
}

TEST_F(NewsFeed, AFailedOrEmptyReplyLeavesTheFeedEmptyAndNoDot)
{
    // A null reply and a reply with no news in it must end alike, with an empty feed and no ID
    // stored. The reply is set before entering, when the news is fetched.
    for (const bool null : {true, false}) {
        SCOPED_TRACE(null);
        if (null)
            hub.AnswerNull<GetNewsReq>();
        else
            hub.Answer<GetNewsReq>(GetNewsRes{});
        EnterMainScene();
        EXPECT_EQ(Dots(RedDotType::NewsFriendItem), NoDots);
        OpenNews();
        EXPECT_TRUE(IsOpen(WindowType::NewsPanel));
        EXPECT_EQ(app.Count("newsScroll/titleText"), 0);
        EXPECT_TRUE(app.Shows("newsScroll/emptyState"));
        EXPECT_EQ(Stored(NewsManager::lastSeenNewsIdFileName), 0);
        // Takes the set reply away again, so that the next round starts without it.
        hub.Restore<GetNewsReq>();
    }
}

} // namespace
