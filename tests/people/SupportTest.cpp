#include "standin/families/Support.h"
#include "NewsFixture.h"
#include "people/feed/support/SupportMessagesManager.h"
#include "people/feed/support/SupportMessagesPanel.h"
#include "ui/text/Texts.h"

using namespace nimbo;

namespace {

// Open goes with an enabled reply field and Closed with a disabled one. Both are compared letter
// by letter with the field's placeholder.
const QString Open = "پاسخ خود را وارد کنید";
const QString Closed = "امکان پاسخ دادن نیست.";

struct SupportThread : FeedRowsTest {
    Records<SupportMessage>& Thread()
    {
        auto& threads = standin::SupportThreads::Of(standIn);
        if (!threads.ByAccount.Contains(Player().ID))
            threads.ByAccount.Set(Player().ID, Records<SupportMessage>::Empty());
        // Edit() gives access to the stored values themselves, so the caller changes the thread in
        // place and not a copy of it.
        for (auto& [id, thread] : threads.ByAccount.Edit()) {
            if (id == Player().ID)
                return thread;
        }
        throw std::logic_error("no thread");
    }

    // Replies get a hundred times the id of their message: the reply to message 3 has id 300. Two
    // replies to one message would share that id.
    static Record<SupportMessage> Written(int id, const QString& text, bool replyable, QStringList replies = {})
    {
        SupportMessage message{.ID = id, .Message = text, .IsReplyable = replyable};
        for (const QString& reply : replies)
            message.SupportMessagesReplies.Edit().push_back(SupportMessage{.ID = id * 100, .Message = reply});
        return message;
    }

    void OpenThread()
    {
        OpenPeople();
        TapAndSettle("openSupportChatButton");
    }

    // The thread as it reads: support's bubbles as "<", the player's as ">".
    QStringList Bubbles()
    {
        QStringList read;
        // The index in the path picks one bubble among all that match, from the top of the thread
        // down.
        for (int i = 0; i < app.Count("messagesScroll/messageText"); ++i) {
            const QString path = QString("messagesScroll/messageText[%1]").arg(i);
            bool mine = false;
            // The text item itself need not know whose bubble it is, so the loop climbs through
            // its parents to the nearest one with a "mine" property. An item without that property
            // gives an invalid QVariant and is passed over. If none has it, the bubble reads as
            // support's.
            for (const QQuickItem* item = app.Find(path); item; item = item->parentItem()) {
                if (const QVariant value = item->property("mine"); value.isValid()) {
                    mine = value.toBool();
                    break;
                }
            }
            read << (mine ? "> " : "< ") + app.Property(path, "text").toString();
        }
        return read;
    }

    QString Placeholder() { return app.Property("inputField", "placeholderText").toString(); }

    // Types, sends and confirms with the dialog's right button, checking on the way that the
    // dialog asks its question and offers no checkbox. The request goes out during this call, so
    // any special hub answer must be set before it.
    void Reply(const QString& text)
    {
        app.Type("inputField", text);
        TapAndSettle("sendButton");
        EXPECT_EQ(app.TextOf("DialogBox/contentText"), Texts::Get("Sure?"));
        EXPECT_FALSE(app.Shows("DialogBox/checkBox"));
        TapAndSettle("DialogBox/rightButton");
    }
};

TEST_F(SupportThread, EachMessageIsFollowedByItsRepliesAndOnlyTheNewestUnansweredOneOpensTheField)
{
    // In "unanswered", message 1 is followed by its reply, while "hidden" belongs to a message
    // that is not replyable and must not appear. Message 3 is the newest, is replyable and has no
    // reply, so it opens the field.
    const struct {
        const char* name;
        std::vector<Record<SupportMessage>> thread;
        QStringList bubbles;
        bool open;
    } cases[] = {
        {"none", {}, {}, false},
        {"unanswered",
         {Written(1, "Hello", true, {"Hi"}), Written(2, "Note", false, {"hidden"}), Written(3, "Question?", true)},
         {"< Hello", "> Hi", "< Note", "< Question?"},
         true},
        {"answered", {Written(1, "Question?", true, {"Answer"})}, {"< Question?", "> Answer"}, false},
        {"not replyable", {Written(1, "Thanks", false)}, {"< Thanks"}, false},
    };
    for (const auto& [name, thread, bubbles, open] : cases) {
        SCOPED_TRACE(name);
        // Each round replaces the whole thread and enters the main scene again, so a case sees its
        // own messages and not those of the case before.
        Thread() = Records<SupportMessage>(thread);
        EnterMainScene();
        OpenThread();
        EXPECT_TRUE(IsOpen(WindowType::SupportMessagesPanel));
        EXPECT_EQ(Bubbles(), bubbles);
        EXPECT_EQ(app.IsEnabled("inputField"), open);
        EXPECT_EQ(Placeholder(), open ? Open : Closed);
        // The button to the support panel shows exactly when the field is closed, so the player
        // has one way or the other to write.
        EXPECT_EQ(app.Shows("openSupportPanelButton"), !open);
        EXPECT_EQ(app.Shows("messagesScroll/emptyState"), thread.empty());
    }
    EXPECT_TRUE(app.Analytics().events.contains("Click:People:Support"));
}

TEST_F(SupportThread, ALongThreadOpensOnItsNewestMessageTheFirstTimeAndAfter)
{
    constexpr int Messages = 60;
    Thread() = Records<SupportMessage>::Empty();
    // Ids run from 1 to 60, so the text expected at the end is "Message 60".
    for (int id = 1; id <= Messages; ++id)
        Thread().Edit().push_back(Written(id, QString("Message %1").arg(id), false));
    ExpectOpensAtItsEnd("messagesScroll", "openSupportChatButton", QString("Message %1").arg(Messages));
}

// A replyable message pushed with id 15: the dot, the stored id, a refused reply and then one that is kept.
TEST_F(SupportThread, APushedMessageLightsTheDotUntilTheThreadIsOpenedAndIsAnsweredOnce)
{
    StartWithStored(SupportMessagesManager::lastSeenMessageIdFileName, 12);
    EXPECT_EQ(Dots(RedDotType::SupportFriendItem), NoDots);
    standin::SupportThreads::Of(standIn).LastID = 14;
    standin::WriteToPlayer(standIn, Player().ID, "How can we help?", true);
    engine.Advance(1s);
    EXPECT_EQ(Dots(RedDotType::SupportFriendItem), AllDots);
    OpenPeople();
    EXPECT_TRUE(app.Shows("openSupportChatButton/supportFriendItemRedDot"));

    TapAndSettle("openSupportChatButton");
    // Opening the thread does two things at once: it stores the newest id and puts the dot out.
    EXPECT_EQ(Stored(SupportMessagesManager::lastSeenMessageIdFileName), 15);
    EXPECT_EQ(Dots(RedDotType::SupportFriendItem), NoDots);
    EXPECT_EQ(Placeholder(), Open);
    EXPECT_FALSE(app.Shows("openSupportPanelButton"));

    // Refused first: the bubble goes and the text is back in the open field.
    hub.Answer<ReplySupportMessageReq>(ReplySupportMessageRes{.Result = false});
    Reply("Thanks 😀");
    EXPECT_EQ(Bubbles(), QStringList{"< How can we help?"});
    // The emoji, which takes two UTF-16 units, has become a single ☒. The field gets back the text
    // as it was sent, not as it was typed.
    EXPECT_EQ(app.Property("inputField", "text"), "Thanks ☒");
    EXPECT_TRUE(app.IsEnabled("inputField"));
    EXPECT_TRUE(app.ShowsText(Texts::Get("Error")));
    hub.Restore<ReplySupportMessageReq>();
    engine.Advance(5s);

    Reply("Thanks 😀");
    EXPECT_EQ(Bubbles(), (QStringList{"< How can we help?", "> Thanks ☒"}));
    // The refused reply and the kept one both reached the hub, each with the same message id and
    // the replaced symbol.
    const auto replies = hub.Received<ReplySupportMessageReq>();
    ASSERT_EQ(replies.size(), 2);
    for (const ReplySupportMessageReq& reply : replies) {
        EXPECT_EQ(reply.MessageID, 15);
        EXPECT_EQ(reply.Message, "Thanks ☒");
    }
    EXPECT_EQ(app.Property("inputField", "text"), "");
    EXPECT_FALSE(app.IsEnabled("inputField"));
    EXPECT_EQ(Placeholder(), Closed);
    EXPECT_TRUE(app.Shows("openSupportPanelButton"));
    TapAndSettle("openSupportPanelButton");
    EXPECT_TRUE(IsOpen(WindowType::Support));
    app.PressBack();
    engine.Advance(1s);

    // While the thread is open a new message lights the dot again, and the next opening clears it.
    standin::WriteToPlayer(standIn, Player().ID, "Anything else?", false);
    engine.Advance(1s);
    EXPECT_EQ(Dots(RedDotType::SupportFriendItem), AllDots);
    app.PressBack();
    engine.Advance(1s);
    TapAndSettle("openSupportChatButton");
    // The id is 17 and not 16, because the reply that was kept has been numbered in between.
    EXPECT_EQ(Stored(SupportMessagesManager::lastSeenMessageIdFileName), 17);
    EXPECT_EQ(Dots(RedDotType::SupportFriendItem), NoDots);

    // The reply was kept: the next session shows it from the thread.
    EnterMainScene();
    OpenThread();
    EXPECT_EQ(Bubbles(), (QStringList{"< How can we help?", "> Thanks ☒", "< Anything else?"}));
}

TEST_F(SupportThread, AReplyThatFailsGivesTheTextBackToSendAgain)
{
    Thread().Edit().push_back(Written(5, "Question?", true));
    EnterMainScene();
    OpenThread();
    // A null answer and an answer with a false result must look the same to the player: no bubble,
    // the text back in an open field, and an error.
    for (const bool null : {true, false}) {
        SCOPED_TRACE(null);
        if (null)
            hub.AnswerNull<ReplySupportMessageReq>();
        else
            hub.Answer<ReplySupportMessageReq>(ReplySupportMessageRes{.Result = false});
        Reply("My answer");
        EXPECT_EQ(Bubbles(), QStringList{"< Question?"});
        EXPECT_EQ(app.Property("inputField", "text"), "My answer");
        EXPECT_TRUE(app.IsEnabled("inputField"));
        EXPECT_FALSE(app.Shows("openSupportPanelButton"));
        EXPECT_TRUE(app.ShowsText(Texts::Get("Error")));
        hub.Restore<ReplySupportMessageReq>();
        engine.Advance(5s);
    }

    // Cancel sends nothing; the stand-in takes the next one.
    app.Type("inputField", "Second try");
    TapAndSettle("sendButton");
    TapAndSettle("DialogBox/leftButton");
    // The two requests are those of the failed rounds above; Cancel has added none.
    EXPECT_EQ(hub.Received<ReplySupportMessageReq>().size(), 2);
    Reply("Second try");
    EXPECT_EQ(Bubbles(), (QStringList{"< Question?", "> Second try"}));
    EXPECT_EQ(Thread().At(0)->SupportMessagesReplies.At(0)->Message, "Second try");
}

TEST_F(SupportThread, ANullListOrAnEmptyPushAddsNothingAndALinkedMessageOpensItsLink)
{
    hub.Answer<GetSupportMessagesReq>(GetSupportMessagesRes{});
    EnterMainScene();
    OpenThread();
    EXPECT_TRUE(app.Shows("messagesScroll/emptyState"));
    EXPECT_EQ(Placeholder(), Closed);
    hub.Restore<GetSupportMessagesReq>();

    // The part after "External::" is the address that must be opened; the prefix itself must not
    // reach the browser.
    SupportMessage linked{.ID = 3, .Message = "See this", .Link = "External::https://example.com/help"};
    Thread().Edit().push_back(linked);
    EnterMainScene();
    // A push without a message in it must neither add a bubble nor disturb the one that is there.
    hub.Push(NewSupportMessage{});
    engine.Advance(1s);
    // The chat is reached by an internal link here, without passing through the people page.
    UI_Manager::Instance->OpenLink("Internal::Support");
    engine.Advance(1s);
    EXPECT_TRUE(IsOpen(WindowType::SupportMessagesPanel));
    EXPECT_EQ(Bubbles(), QStringList{"< See this"});

    TapAndSettle("linkButton");
    EXPECT_EQ(app.OpenedUrls(), QStringList{"https://example.com/help"});
}

} // namespace
