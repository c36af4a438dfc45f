#include "FeedFixture.h"
#include "lobby/home/UI_GamePanel.h"
#include "lobby/mascot/Cat.h"
#include "people/feed/social/SocialFeedList.h"
#include "people/feed/social/UI_SocialFeed.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/stage/Stage.h"

#include <QQuickItem>

using nimbo::AppSectionsEnum;

namespace {

// Once connected to shell::tutorial, makes the app believe that a tutorial is running.
struct InTutorial : QObject, shell::TutorialState {
    bool IsInTutorial() const override { return true; }
};

// Live chat

TEST_F(FeedTest, TheBarShowsTheLastTwoTextsOfTheLiveChatAndANewOneMovesTheNewerUp)
{
    // Three texts for two lines: the oldest must be left out. The ages of the other two fall on
    // either side of a minute, so one is told in minutes and the other as just now.
    standIn.channels.PutText(LiveChannel(), Sender("Sara"), "first", Ago(3h), chat::Zones::Zone2);
    standIn.channels.PutText(LiveChannel(), Sender("Reza"), "second", Ago(59min), chat::Zones::Zone2);
    standIn.channels.PutText(LiveChannel(), Sender("Mina"), "third", Ago(30s), chat::Zones::Zone2);
    EnterMainScene();
    StartLiveChat();

    EXPECT_EQ(app.TextOf("nickname1"), "Reza");
    EXPECT_EQ(app.TextOf("chatTxt1"), "second");
    EXPECT_EQ(app.TextOf("timeTxt1"), Texts::Number(59) + " " + Texts::Get("MinutesAgo"));
    EXPECT_EQ(app.TextOf("nickname2"), "Mina");
    EXPECT_EQ(app.TextOf("chatTxt2"), "third");
    EXPECT_EQ(app.TextOf("timeTxt2"), Texts::Get("Right Now"));

    standIn.channels.Say(LiveChannel(), Sender("Arash"), "fourth", chat::Zones::Zone2);
    engine.Advance(1s);
    EXPECT_EQ(app.TextOf("chatTxt1"), "third");
    EXPECT_EQ(app.TextOf("nickname2"), "Arash");
    EXPECT_EQ(app.TextOf("chatTxt2"), "fourth");
}

TEST_F(FeedTest, TheFirstTextFillsOnlyTheNewerLine)
{
    EnterMainScene();
    StartLiveChat();
    // With an empty channel even the newer line is hidden.
    EXPECT_FALSE(app.Shows("chatTxt2"));
    standIn.channels.Say(LiveChannel(), Sender("Sara"), "hello", chat::Zones::Zone2);
    engine.Advance(1s);
    EXPECT_EQ(app.TextOf("chatTxt2"), "hello");
    EXPECT_FALSE(app.Shows("chatTxt1"));
}

TEST_F(FeedTest, TheBarStandsUnderTheGamesAloneAndRingsForANewTextThere)
{
    EnterMainScene();
    StartLiveChat();
    standIn.channels.Say(LiveChannel(), Sender("Sara"), "one", chat::Zones::Zone2);
    engine.Advance(1s);
    EXPECT_EQ(app.Audio().heard.count("received-message"), 1);

    app.Tap("tablesTabBtn");
    engine.Advance(5s);
    EXPECT_FALSE(app.Shows("btnBar"));
    standIn.channels.Say(LiveChannel(), Sender("Reza"), "two", chat::Zones::Zone2);
    engine.Advance(1s);
    // Still the one sound of the first text: the second arrived while another tab hid the bar.
    EXPECT_EQ(app.Audio().heard.count("received-message"), 1);

    app.Tap("gamesTabBtn");
    engine.Advance(1s);
    // A text that came while the bar was hidden is silent but not lost; both lines are right on
    // return.
    EXPECT_EQ(app.TextOf("chatTxt1"), "one");
    EXPECT_EQ(app.TextOf("chatTxt2"), "two");
}

TEST_F(FeedTest, AgesAreMinutesUnderAnHourAndHoursAfter)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Minutes and hours are cut down to whole ones: 3630 seconds are 60.5 minutes and give 1 hour,
    // and 26 hours stay hours, not a day. The -90 is a text stamped 90 seconds after now, as
    // clocks that differ can produce; it counts as new instead of getting a negative age.
    const struct {
        qint64 seconds;
        SocialFeedManager::Age age;
    } cases[] = {
        {30, {0, "Right Now"}},  {-90, {0, "Right Now"}},       {59 * 60, {59, "MinutesAgo"}},
        {3630, {1, "HoursAgo"}}, {26 * 3600, {26, "HoursAgo"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SocialFeedManager::AgeOf(now.addSecs(-c.seconds), now), c.age) << c.seconds;
}

TEST_F(FeedTest, ATapSlidesThePanelOpenOverTheGamesAndTapsDuringTheSlideAreIgnored)
{
    // Set before the start, so that there is a mascot for the open panel to hide.
    standIn.configs.Cat.Edit().IsActive = true;
    standIn.channels.PutText(LiveChannel(), Sender("Sara"), "salam", Ago(2min), chat::Zones::Zone2);
    EnterMainScene();
    StartLiveChat();
    const Cat& mascot = *UI_GamePanel::instance->cat;
    ASSERT_TRUE(mascot.IsActiveSelf());

    app.Tap("btnBar");
    // Stops in the middle of the slide: the bar has gone, but the panel does not count as open
    // yet.
    engine.Advance(100ms);
    EXPECT_TRUE(Bar().isInTransition);
    EXPECT_FALSE(app.Shows("btnBar"));
    // Falls into the slide and must do nothing. If it counted, the panel would turn back and not
    // be open after the 300ms that follow.
    app.Tap("maximizeBtn");
    engine.Advance(300ms);
    EXPECT_TRUE(Bar().isOpen);
    EXPECT_FALSE(Bar().isInTransition);
    EXPECT_TRUE(app.Shows("blockBg"));
    EXPECT_DOUBLE_EQ(Bar().property("btnArrowRotation").toDouble(), 180);
    ASSERT_TRUE(app.Shows("liveChatPanel"));
    EXPECT_THAT(app.Texts("liveChatPanel"), testing::Contains("salam"));
    EXPECT_FALSE(mascot.IsActiveSelf());

    // The same button closes the panel now that the slide is over, and the mascot, the bar and its
    // last text come back.
    app.Tap("maximizeBtn");
    engine.Advance(400ms);
    EXPECT_TRUE(mascot.IsActiveSelf());
    EXPECT_FALSE(Bar().isOpen);
    EXPECT_FALSE(app.Shows("liveChatPanel"));
    EXPECT_FALSE(app.Shows("blockBg"));
    EXPECT_TRUE(app.Shows("btnBar"));
    EXPECT_EQ(app.TextOf("chatTxt2"), "salam");
}

TEST_F(FeedTest, TheLiveChatWindowTakesTheChatFromTheOpenPanelAndGivesItBack)
{
    standIn.channels.PutText(LiveChannel(), Sender("Sara"), "salam", Ago(2min), chat::Zones::Zone2);
    EnterMainScene();
    StartLiveChat();
    app.Tap("btnBar");
    engine.Advance(1s);

    app.Tap("liveChatWindowBtn");
    engine.Advance(1s);
    EXPECT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::LiveChat));
    EXPECT_FALSE(Bar().isOpen);
    // The path looks inside the window, so the text is found there and not in the lobby's own
    // panel.
    EXPECT_THAT(app.Texts("UI_LiveChat/livechatPanel"), testing::Contains("salam"));

    app.Tap("backButton");
    engine.Advance(1s);
    EXPECT_FALSE(UI_Manager::Instance->IsWindowOpen(WindowType::LiveChat));
    // The window had closed the panel, so it has to be opened again to see that the chat is back
    // in it.
    app.Tap("btnBar");
    engine.Advance(1s);
    EXPECT_THAT(app.Texts("liveChatPanel"), testing::Contains("salam"));
}

// The stand-in's own configuration has the live chat on: the lobby shows its bar under the games, on the first public
// group's channel.
TEST_F(AppTest, TheLiveChatIsOnAsTheStandInIsConfigured)
{
    EnterMainScene();
    EXPECT_TRUE(NetworkManager::Configs->Configs->EnableLiveChat);
    EXPECT_TRUE(app.Shows("SocialFeedManager"));
    EXPECT_TRUE(app.Shows("btnBar"));
    ASSERT_TRUE(ChatManager::instance->LiveChatPanel());
}

TEST_F(FeedTest, WithoutTheLiveChatThereIsNoBar)
{
    // Takes back what the fixture's constructor set, while the app has not started yet.
    standIn.configs.EnableLiveChat = false;
    EnterMainScene();
    EXPECT_FALSE(app.Shows("btnBar"));
    EXPECT_FALSE(app.Shows("SocialFeedManager"));
}

TEST_F(FeedTest, DuringTheTutorialTheBarAndTheFeedSayAfterTheTutorial)
{
    EnterMainScene();
    InTutorial tutorial;
    // Connected after the main scene is entered, so the tutorial is seen at the moment of the tap
    // and not only at the start.
    shell::tutorial.Connect(&tutorial);

    app.Tap("btnBar");
    engine.Advance(1s);
    EXPECT_TRUE(app.ShowsText(Texts::Get("After_Tutorial")));
    EXPECT_FALSE(Bar().isInTransition);
    EXPECT_FALSE(Bar().isOpen);
    // Lets the first toast go; otherwise the second check could find the bar's message instead of
    // the feed's.
    engine.Advance(5s);

    app.Tap("socialFeedBtn");
    engine.Advance(1s);
    EXPECT_TRUE(app.ShowsText(Texts::Get("After_Tutorial")));
    EXPECT_FALSE(UI_Manager::Instance->IsWindowOpen(WindowType::SocialFeed));
}

// The feed

TEST(FeedText, ColoursAreNamesOrHexCodesAndNothingElse)
{
    // Names and codes are trimmed and put in lower case. Eight digits come with the alpha last and
    // leave with it first, as Qt reads them: "#ff880080" becomes "#80ff8800". The result is
    // written inside a tag's attribute, so text with quotes or brackets gives an empty string, as
    // do an unknown name and a code of four digits.
    const struct {
        QString color;
        QString tag;
    } cases[] = {
        {"red", "red"}, {" Red ", "red"}, {"#F80", "#f80"}, {"#FF8800", "#ff8800"},    {"#ff880080", "#80ff8800"},
        {"", ""},       {"#ff88", ""},    {"redd", ""},     {"red\" onclick=\"x", ""}, {"red><a href=x>", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SocialFeedItem::TagColor(c.color), c.tag) << c.color.toStdString();
}

TEST_F(FeedTest, ALineColoursAndLinksItsWordsAndEscapesTheirText)
{
    EnterMainScene();
    nimbo::SocialFeedEventHappened line;
    // Four kinds of record: one with colour and link, one with different Persian and English
    // words, one whose text looks like markup, and one without text, which adds nothing to the
    // line, not even a space.
    line.Event.Edit() = {Stretch("Sara", "RED", AppSectionsEnum::OpenLeague, 7),
                         nimbo::SocialFeedItem{.LocalisedText = nimbo::LocaliseString{.Fa = "برد", .En = "won"}},
                         Stretch("<a href=\"ShopTabX0\">coins</a> & <b>", "", AppSectionsEnum::None),
                         nimbo::SocialFeedItem{.Color = "red"}};

    const SocialFeedItem item = SocialFeedItem::From(line);
    // In the player's language, which is Persian at first.
    EXPECT_EQ(item.colorText,
              "<font color=\"red\"> Sara </font> برد  &lt;a href=&quot;ShopTabX0&quot;&gt;coins&lt;/a&gt; "
              "&amp; &lt;b&gt; ");
    // The same words and escapes as above, with the link in place of the colour. Each word stands
    // between two spaces, so neighbouring records are two spaces apart where no tag comes between
    // them.
    EXPECT_EQ(item.linkText,
              "<a href=\"OpenLeagueX7\"> Sara </a> برد  &lt;a href=&quot;ShopTabX0&quot;&gt;coins&lt;/a&gt; "
              "&amp; &lt;b&gt; ");
}

// A row's text as it is given to the view, without the mark that sets the direction of its line.
QString RowText(AppDriver& app, const QString& path)
{
    // U+200F marks a line as right-to-left and U+200E as left-to-right; both are removed, so the
    // caller can compare the plain text.
    return app.Property(path, "text").toString().remove(QChar(0x200F)).remove(QChar(0x200E));
}

// Where the link under a point of the row's link text leads, or "" for none.
QString LinkAt(QQuickItem* text, QPointF point)
{
    QString link;
    // Qt Quick's Text item has no public C++ class, so its linkAt is called by name. The point is
    // in the item's own coordinates, and a failed call leaves the link empty, the same as no link.
    QMetaObject::invokeMethod(text, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, point.x()),
                              Q_ARG(qreal, point.y()));
    return link;
}

// A point of the row's link text whose link is `wanted`, on the canvas.
std::optional<QPointF> PointOfLink(QQuickItem* text, const QString& wanted)
{
    // Tries the item row by row on a grid of 2 units, which is fine enough to hit a word. The
    // match is mapped to the canvas because TapAt is given a point there; an item without size
    // gives no point.
    for (qreal y = 1; y < text->height(); y += 2) {
        for (qreal x = 1; x < text->width(); x += 2) {
            if (LinkAt(text, {x, y}) == wanted)
                return text->mapToItem(&Stage::Instance->Canvas(), QPointF(x, y));
        }
    }
    return std::nullopt;
}

TEST_F(FeedTest, TheWindowHearsTheFeedWhileItShowsAndKeepsItsLines)
{
    EnterMainScene();
    OpenFeed();
    ASSERT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::SocialFeed));
    EXPECT_EQ(hub.Received<nimbo::SubscribeForSocialFeedReq>().size(), 1);
    EXPECT_EQ(standin::FeedSubscriberCount(standIn), 1);

    Post({Stretch("Sara", "red", AppSectionsEnum::OpenLeague, 7), Stretch("won a league")});
    Post({Stretch("<a href=\"FriendsTabX0\">friends</a>")});
    ASSERT_EQ(app.Count("socialFeedItem"), 2);
    EXPECT_EQ(RowText(app, "socialFeedItem[0]/colorText"), "<font color=\"red\"> Sara </font> won a league ");
    EXPECT_EQ(RowText(app, "socialFeedItem[0]/linkText"), "<a href=\"OpenLeagueX7\"> Sara </a> won a league ");

    // The tag in the text is words: nowhere on it is there a link, and a tap on it leads nowhere.
    QQuickItem* tagged = app.Find("socialFeedItem[1]/linkText");
    // The pointer is used for the search below, so the test must stop here if the row was not
    // found.
    ASSERT_TRUE(tagged);
    EXPECT_FALSE(PointOfLink(tagged, "FriendsTabX0"));
    app.Tap("socialFeedItem[1]");
    engine.Advance(1s);
    EXPECT_FALSE(UI_Manager::Instance->IsWindowOpen(WindowType::Friends));
    EXPECT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::SocialFeed));

    app.Tap("backButton");
    engine.Advance(1s);
    EXPECT_EQ(hub.Received<nimbo::UnsubscribeForSocialFeedReq>().size(), 1);
    EXPECT_EQ(standin::FeedSubscriberCount(standIn), 0);
    // Sent while nobody is subscribed. The window still has its 2 rows when it opens again, so
    // this line is neither kept for later nor caught up on.
    Post({Stretch("unheard")});

    OpenFeed();
    EXPECT_EQ(app.Count("socialFeedItem"), 2);
    EXPECT_EQ(standin::FeedSubscriberCount(standIn), 1);
}

TEST_F(FeedTest, ATapOnALinkedWordGoesHomeAndOnToItsSection)
{
    EnterMainScene();
    OpenFeed();
    Post({Stretch("Your friends", "green", AppSectionsEnum::FriendsTab, 0), Stretch("are waiting")});

    QQuickItem* text = app.Find("socialFeedItem/linkText");
    ASSERT_TRUE(text);
    // A made-up link finds no point, which shows that the search does not simply answer with the
    // first link it meets.
    EXPECT_FALSE(PointOfLink(text, "nothing"));
    const auto point = PointOfLink(text, "FriendsTabX0");
    ASSERT_TRUE(point);
    // Only part of the row is a link, so the tap goes to the point found and not to the row as a
    // whole.
    app.TapAt(*point);
    engine.Advance(1s);
    EXPECT_FALSE(UI_Manager::Instance->IsWindowOpen(WindowType::SocialFeed));
    EXPECT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::Friends));
}

TEST_F(FeedTest, TheThirtyFirstLineTakesTheFirstAway)
{
    EnterMainScene();
    OpenFeed();
    for (int i = 1; i <= 31; ++i)
        Post({Stretch(QString("line %1").arg(i))});
    auto* window = static_cast<UI_SocialFeed*>(UI_Manager::Instance->GetWindow(WindowType::SocialFeed));
    ASSERT_EQ(window->feedsList->rowCount(), SocialFeedList::MaxRows);
    EXPECT_EQ(window->feedsList->At(0).colorText, " line 2 ");
    EXPECT_EQ(window->feedsList->At(SocialFeedList::MaxRows - 1).colorText, " line 31 ");
    EXPECT_TRUE(app.ShowsText("line 31"));
}

TEST_F(FeedTest, SectionLinksLeadWhereTheyNameAndMalformedOnesNowhere)
{
    // The profile link needs the ID of an account that exists on the server.
    const int other = Sender("Sara").ID;
    EnterMainScene();
    // A link needs a name, an X and a number. "FriendsTab" lacks the X and "FriendsTabXfive" the
    // number, so both leave the feed open. "NoneX3" is well formed: it closes the feed but opens
    // no section.
    const struct {
        QString link;
        std::optional<WindowType> opens;
    } cases[] = {
        {"FriendsTabX0", WindowType::Friends},     {QString("ProfileX%1").arg(other), WindowType::OthersProfile},
        {"RegisterX0", WindowType::RegisterLogin}, {"FriendsTab", std::nullopt},
        {"FriendsTabXfive", std::nullopt},         {"NoneX3", std::nullopt},
    };
    for (const auto& c : cases) {
        // The feed is opened in each round, so that its closing or staying shows whether the link
        // was accepted.
        app.Tap("socialFeedBtn");
        engine.Advance(1s);
        Bar().GetActionLink(c.link);
        engine.Advance(2s);
        const bool wellFormed = c.link.contains('X') && !c.link.endsWith("five");
        EXPECT_EQ(UI_Manager::Instance->IsWindowOpen(WindowType::SocialFeed), !wellFormed) << c.link.toStdString();
        if (c.opens) {
            EXPECT_TRUE(UI_Manager::Instance->IsWindowOpen(*c.opens)) << c.link.toStdString();
        }
        // Closes what the link opened, so that the next round starts from the lobby and cannot
        // take an old window for its own.
        BackManager::instance->BackToHome();
        engine.Advance(1s);
    }
}

// The live chat starts on the first public group and shows its last two texts; the feed window hears the feed only
// while it shows, makes one row of an event's records and draws a link tag in a text as words.
TEST_F(FeedTest, TheBarShowsTheFirstPublicGroupAndTheFeedWindowHearsWhileItShows)
{
    ASSERT_GE(standIn.groups.publicGroups.size(), 2);
    const int first = ChatManager::GetPublicGroupChannelId(standIn.groups.publicGroups[0].ID);
    const int second = ChatManager::GetPublicGroupChannelId(standIn.groups.publicGroups[1].ID);
    standIn.channels.PutText(first, Sender("Sara"), "first", Ago(3h), chat::Zones::Zone2);
    standIn.channels.PutText(first, Sender("Reza"), "second", Ago(2h), chat::Zones::Zone2);
    standIn.channels.PutText(first, Sender("Mina"), "third", Ago(1h), chat::Zones::Zone2);
    // The newest text of all, but in the second group: it would be on the bar if the channels were
    // mixed or the wrong group were chosen.
    standIn.channels.PutText(second, Sender("Omid"), "elsewhere", Ago(1min), chat::Zones::Zone2);
    // StartLiveChat is not called here, so the app has to choose the group by itself.
    EnterMainScene();
    engine.Advance(1s);

    EXPECT_EQ(app.TextOf("nickname1"), "Reza");
    EXPECT_EQ(app.TextOf("chatTxt1"), "second");
    EXPECT_EQ(app.TextOf("nickname2"), "Mina");
    EXPECT_EQ(app.TextOf("chatTxt2"), "third");
    app.Tap("btnBar");
    // As long as the whole slide; a shorter wait would find the panel still on its way.
    engine.Advance(400ms);
    EXPECT_TRUE(Bar().isOpen);
    ASSERT_TRUE(app.Shows("liveChatPanel"));
    EXPECT_THAT(app.Texts("liveChatPanel"), testing::Contains("third"));
    EXPECT_THAT(app.Texts("liveChatPanel"), testing::Not(testing::Contains("elsewhere")));
    app.Tap("maximizeBtn");
    engine.Advance(400ms);
    EXPECT_FALSE(Bar().isOpen);

    OpenFeed();
    ASSERT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::SocialFeed));
    EXPECT_EQ(hub.Received<nimbo::SubscribeForSocialFeedReq>().size(), 1);
    EXPECT_EQ(standin::FeedSubscriberCount(standIn), 1);
    Post({Stretch("Sara", "red", AppSectionsEnum::OpenLeague, 7), Stretch("won a league")});
    // The two records of the one event share a row, so the count is 1 and not 2.
    ASSERT_EQ(app.Count("socialFeedItem"), 1);
    EXPECT_EQ(RowText(app, "socialFeedItem[0]/colorText"), "<font color=\"red\"> Sara </font> won a league ");
    QQuickItem* linked = app.Find("socialFeedItem[0]/linkText");
    ASSERT_TRUE(linked);
    EXPECT_TRUE(PointOfLink(linked, "OpenLeagueX7"));

    Post({Stretch("<a href=\"FriendsTabX0\">friends</a>")});
    ASSERT_EQ(app.Count("socialFeedItem"), 2);
    // The brackets and quotes are escaped, so the view draws the tag as words; the search and the
    // tap below confirm that it cannot be followed.
    EXPECT_TRUE(RowText(app, "socialFeedItem[1]/colorText").contains("&lt;a href=&quot;FriendsTabX0&quot;&gt;"));
    QQuickItem* tagged = app.Find("socialFeedItem[1]/linkText");
    ASSERT_TRUE(tagged);
    EXPECT_FALSE(PointOfLink(tagged, "FriendsTabX0"));
    app.Tap("socialFeedItem[1]");
    engine.Advance(1s);
    EXPECT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::SocialFeed));
    EXPECT_FALSE(UI_Manager::Instance->IsWindowOpen(WindowType::Friends));

    app.Tap("backButton");
    engine.Advance(1s);
    // Leaving by the back button sends one request to unsubscribe, and the server's count falls
    // from 1 to 0.
    EXPECT_EQ(hub.Received<nimbo::UnsubscribeForSocialFeedReq>().size(), 1);
    EXPECT_EQ(standin::FeedSubscriberCount(standIn), 0);
}

} // namespace
