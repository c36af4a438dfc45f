/*
 * Checks what a chat window's list shows for the messages it is given: texts, day separators and
 * game invitations. Deliver or CreateChatItemInUi hands over a whole history, which replaces the
 * rows on a later frame, while NewChatReceived adds one message. The tests then read the list
 * model through its roles, or the drawn items through app. The kind of chat matters throughout,
 * since it decides on names, colours, days and invitations.
 */
#include "appdriver/ChatFixture.h"
#include "chat/widgets/ChatDateHolder.h"
#include "ui/text/LocalizationManager.h"

namespace {

using RowKind = ChatMessageList::RowKind;

struct MessageList : ChatWindowTest {
    // Collects the texts in the order of the rows. Separators and invitations are passed over, so
    // a test has to count those with Rows.
    QStringList Contents(ChatUiManager& window)
    {
        QStringList contents;
        ChatMessageList& list = *window.Messages();
        for (int row = 0; row < list.rowCount(); ++row) {
            const QModelIndex index = list.index(row);
            if (list.data(index, ChatMessageList::KindRole).value<RowKind>() == RowKind::Text)
                contents << list.data(index, ChatMessageList::ContentRole).toString();
        }
        return contents;
    }
};

TEST_F(MessageList, AHistoryTakesThePlaceOfWhatWasShownAFrameLater)
{
    ChatUiManager& window = Open(MakePanel(ChatType::FRIEND));
    Deliver(window, {Text(Friend(), "hello", 1, Now()), Text(Me(), "hi", 2, Now())});
    EXPECT_EQ(Contents(window), QStringList({"hello", "hi"}));
    EXPECT_TRUE(app.ShowsText("hello"));

    // Called directly and not through Deliver, to catch the moment between: the old rows go at
    // once and the new ones come only when a frame has passed.
    window.CreateChatItemInUi({Text(Friend(), "again", 3, Now())});
    EXPECT_EQ(Contents(window), QStringList());
    engine.Advance(100ms);
    EXPECT_EQ(Contents(window), QStringList({"again"}));
    // One separator and not two, because the one of the first history went with its texts.
    EXPECT_EQ(Rows(window, RowKind::DateSeparator), 1);
}

TEST_F(MessageList, TwoHistoriesInOneFrameShowEachTextOnceWithTheirOwnDays)
{
    ChatUiManager& window = Open(MakePanel(ChatType::FRIEND));
    const QDateTime yesterday = Now().addDays(-1);
    const List<Union<chat::MessageInfo>> history{Text(Friend(), "old", 1, yesterday), Text(Friend(), "new", 2, Now())};

    window.CreateChatItemInUi(history);
    // The second call arrives while the rows of the first are still pending. It must take their
    // place, or each text and each day would appear twice.
    window.CreateChatItemInUi(history);
    engine.Advance(100ms);

    EXPECT_EQ(Contents(window), QStringList({"old", "new"}));
    EXPECT_EQ(Rows(window, RowKind::DateSeparator), 2);
}

TEST_F(MessageList, ADayStartsAtLocalMidnightNotAtTheServersOne)
{
    // Tehran is three and a half hours ahead: 20:30 UTC is local midnight.
    ChatUiManager& window = Open(MakePanel(ChatType::FRIEND));
    const QDate day = Now().date();
    // All four times fall on one UTC date, so only a split by local time can give two separators.
    const auto at = [day](int hour, int minute) { return QDateTime(day, QTime(hour, minute), Qt::UTC); };
    // With 3:30 added, 20:00 and 20:29 become 23:30 and 23:59 of one day, while 20:31 and 23:00
    // become 00:01 and 02:30 of the next.
    Deliver(window, {Text(Friend(), "evening", 1, at(20, 0)), Text(Friend(), "late", 2, at(20, 29)),
                     Text(Friend(), "after midnight", 3, at(20, 31)), Text(Friend(), "night", 4, at(23, 0))});

    EXPECT_EQ(Rows(window, RowKind::DateSeparator), 2);
    EXPECT_EQ(Rows(window, RowKind::Text), 4);
}

TEST_F(MessageList, MessagesOnThreeDaysHaveThreeSeparatorsAndAnOlderOneNone)
{
    ChatUiManager& window = Open(MakePanel(ChatType::FRIEND));
    // Read once, so that all the offsets count from the same instant. "three" and "four" share a
    // day as long as this is not within the first minute after local midnight.
    const QDateTime now = Now();
    Deliver(window, {Text(Friend(), "one", 1, now.addDays(-2)), Text(Friend(), "two", 2, now.addDays(-1)),
                     Text(Friend(), "three", 3, now.addSecs(-60)), Text(Friend(), "four", 4, now),
                     Text(Friend(), "late", 5, now.addDays(-3))});

    // Five texts on four different days, but three separators: "late" belongs before the first day
    // shown and comes last, so it gets a row and no separator.
    EXPECT_EQ(Rows(window, RowKind::DateSeparator), 3);
    EXPECT_EQ(Rows(window, RowKind::Text), 5);
    // The separator is expected to carry the local date, with its digits written as the current
    // language writes them.
    const QDateTime local = now.toTimeZone(Clock::Instance->Zone());
    EXPECT_TRUE(app.ShowsText(Texts::Digits(ChatDateHolder::SetDate(local))));
}

TEST_F(MessageList, AnInvitationShowsOnceAndGoesWhenAHistoryNoLongerHasIt)
{
    ChatUiManager& window = Open(MakePanel(ChatType::FRIEND));
    // The room ID identifies an invitation, so the same room sent twice gives one row.
    Deliver(window,
            {Invitation(Friend(), 70, Now()), Invitation(Friend(), 70, Now()), Text(Friend(), "come", 1, Now())});
    EXPECT_EQ(Rows(window, RowKind::Invitation), 1);
    EXPECT_TRUE(window.GameMessageExists(70));
    EXPECT_TRUE(app.Shows("joinOrResumeGameButton"));

    // The new history holds room 71 and not 70. An invitation missing from a history counts as
    // withdrawn.
    Deliver(window, {Invitation(Friend(), 71, Now()), Text(Friend(), "come", 1, Now())});
    EXPECT_FALSE(window.GameMessageExists(70));
    EXPECT_TRUE(window.GameMessageExists(71));

    window.RemoveGameMessage(71);
    // Removing a room that has no row is allowed, and leaves only a log entry.
    window.RemoveGameMessage(72);
    engine.Settle();
    EXPECT_EQ(Rows(window, RowKind::Invitation), 0);
    EXPECT_TRUE(engine.Logged("No GameMessage found with roomId 72"));
}

TEST_F(MessageList, AnInvitationOfAnUnknownGameIsLeftOut)
{
    ChatUiManager& window = Open(MakePanel(ChatType::FRIEND));
    auto unknown = Invitation(Friend(), 80, Now());
    // Both are copies, so taking the room from one does not affect the other.
    chat::GameMessageInfo withoutRoom = *unknown.As<chat::GameMessageInfo>();
    withoutRoom.RoomInfo = nullptr;
    chat::GameMessageInfo strangeGame = *unknown.As<chat::GameMessageInfo>();
    strangeGame.RoomInfo.Edit().GameID = 999;

    // The broken invitations come first on purpose: each must be skipped on its own, without
    // losing the text that follows.
    Deliver(window, {withoutRoom, strangeGame, Text(Friend(), "still here", 1, Now())});
    EXPECT_EQ(Rows(window, RowKind::Invitation), 0);
    EXPECT_EQ(Contents(window), QStringList({"still here"}));
}

TEST_F(MessageList, AGameChatShowsNoInvitationsNorDaysAndNothingWhileMuted)
{
    ChatPanel* panel = MakePanel(ChatType::GAMEPLAY);
    ChatUiManager& window = Open(panel);
    Deliver(window, {Invitation(Friend(), 90, Now()), Text(Friend(), "gg", 1, Now())});
    EXPECT_EQ(Contents(window), QStringList({"gg"}));
    EXPECT_EQ(Rows(window, RowKind::DateSeparator), 0);
    EXPECT_EQ(Rows(window, RowKind::Invitation), 0);

    app.Tap("muteButton");
    // A text that arrives while muted is dropped and not kept back: after the second tap on the
    // button, only "heard" is added.
    window.NewChatReceived({.ChannelID = panel->ChannelId, .Info = Text(Friend(), "hidden", 2, Now())});
    app.Tap("muteButton");
    window.NewChatReceived({.ChannelID = panel->ChannelId, .Info = Text(Friend(), "heard", 3, Now())});
    engine.Settle();
    EXPECT_EQ(Contents(window), QStringList({"gg", "heard"}));
}

TEST_F(MessageList, GroupMembersKeepTheColourOfTheOrderInWhichTheyFirstWrote)
{
    // Two colours for three writers, so the third starts over. Ali gets colour 0, Mina 1, and Reza
    // 2 modulo 2, which is 0 again.
    ChatManager::instance->groupMembersNameColor = {QColor("#AA0000"), QColor("#0000AA")};
    ChatUiManager& window = Open(MakePanel(ChatType::GROUP));
    const auto ali = Friend(51, "Ali");
    const auto mina = Friend(52, "Mina");
    const auto reza = Friend(53, "Reza");
    Deliver(window,
            {Text(ali, "a", 1, Now()), Text(mina, "b", 2, Now()), Text(reza, "c", 3, Now()), Text(ali, "d", 4, Now())});

    EXPECT_EQ(window.GetNameColor(ali.ID), QColor("#AA0000"));
    EXPECT_EQ(window.GetNameColor(mina.ID), QColor("#0000AA"));
    EXPECT_EQ(window.GetNameColor(reza.ID), QColor("#AA0000"));
    // The last row is Ali's second text. It must have the colour of his first and not the next one
    // in turn.
    ChatMessageList& list = *window.Messages();
    EXPECT_EQ(list.data(list.index(list.rowCount() - 1), ChatMessageList::NameColorRole).value<QColor>(),
              QColor("#AA0000"));
    EXPECT_TRUE(app.ShowsText("Mina"));
}

TEST_F(MessageList, AFriendsChatNamesNobodyAndAGroupNamesOthers)
{
    ChatUiManager& friendWindow = Open(MakePanel(ChatType::FRIEND));
    Deliver(friendWindow, {Text(Friend(), "hey", 1, Now())});
    EXPECT_FALSE(app.Shows("nameText"));
    // Closed before the group chat opens, so that the names counted below belong to that chat
    // alone.
    friendWindow.Close();

    ChatUiManager& groupWindow = Open(MakePanel(ChatType::GROUP, false, 348645751));
    Deliver(groupWindow, {Text(Friend(), "hey", 1, Now()), Text(Me(), "mine", 2, Now())});
    // Two texts but one name: the player's own bubble carries none, even in a group.
    EXPECT_EQ(app.Count("nameText"), 1);
    EXPECT_EQ(app.TextOf("nameText"), "Sara");
}

} // namespace

// A text that read tags would draw the name as a link for a tap to follow.
TEST_F(MessageList, AnotherPlayersNameAndTextShowTheirTagsAsTyped)
{
    const QString name = R"(<a href="https://x.example/">Sara</a>)";
    const QString text = R"(<b>hi</b> <img src="file:///etc/hosts"> &amp;)";
    ChatUiManager& window = Open(MakePanel(ChatType::GROUP, false, 348645751));
    Deliver(window, {Text(Friend(51, name), text, 1, Now())});

    for (const auto& [path, typed] : {std::pair("nameText", name), {"contentText", text}}) {
        EXPECT_EQ(app.TextOf(path), typed);
        QQuickItem& item = *app.Find(path);
        // The text property returns the tags as typed even when they are drawn as markup, so
        // comparing it is not enough. The format is checked as well, and so is the link at the
        // middle of the item.
        EXPECT_EQ(item.property("textFormat").toInt(), Qt::PlainText) << path;
        QString link;
        QMetaObject::invokeMethod(&item, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, item.width() / 2),
                                  Q_ARG(qreal, item.height() / 2));
        EXPECT_EQ(link, "") << path;
    }
}

TEST_F(MessageList, TheNewestTextStaysInViewWhenTheLanguageChangesUntilTheListIsFlickedUp)
{
    ChatUiManager& window = Open(MakePanel(ChatType::FRIEND));
    List<Union<chat::MessageInfo>> history;
    // Enough rows to run past the window's height, since a list that fits would be at its end all
    // the time. Odd ids are the friend's and even ones the player's.
    for (int id = 1; id <= 30; ++id)
        history.Edit().push_back(Text(id % 2 ? Friend() : Me(), QString("text %1").arg(id), id, Now()));
    Deliver(window, history);
    engine.Advance(1s);
    ASSERT_TRUE(app.Property("chatItemsParent", "showsEnd").toBool());

    // Ends on Persian, so that the switch to English after the drag is a real change again.
    for (const int language : {LocalizationManager::English, LocalizationManager::Persian}) {
        LocalizationManager::ChangeLanguage(language);
        engine.Advance(1s);
        EXPECT_TRUE(app.Property("chatItemsParent", "showsEnd").toBool()) << language;
    }

    // Dragging the content down brings older texts into view. From then on, a change of language
    // must leave the reader there and not jump to the end.
    app.Drag("chatItemsParent", {0, 300});
    engine.Advance(1s);
    ASSERT_FALSE(app.Property("chatItemsParent", "showsEnd").toBool());
    LocalizationManager::ChangeLanguage(LocalizationManager::English);
    engine.Advance(1s);
    EXPECT_FALSE(app.Property("chatItemsParent", "showsEnd").toBool());
}
