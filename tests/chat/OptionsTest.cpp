/*
 * Checks the options a chat window offers: a long press on a bubble offers to report the text, and
 * the options button of a friend chat offers to block or remove the friend. Blocking and removing
 * leave the chat through the chatports::friends port, where FakeFriends records them in place of
 * the real friends list. Some choices first ask a question, in which rightButton agrees and
 * leftButton declines.
 */
#include "appdriver/ChatFixture.h"
#include "chat/options/ChatOptionsPanel.h"

namespace {

// Remembers what the chat asks of the friends list.
struct FakeFriends : QObject, chatports::Friends {
    void BlockFriend(int friendId) override { blocked << friendId; }
    void RemoveFriend(int friendId) override { removed << friendId; }
    QList<int> blocked;
    QList<int> removed;
};

struct Options : ChatWindowTest {
    // The fake is passed twice, as the QObject and as the interface behind the port. Members are
    // constructed before this body runs, so it already exists when it is connected.
    Options() { chatports::friends.Connect(&friends, &friends); }

    FakeFriends friends;
};

TEST_F(Options, ALongPressOnSomebodyElsesTextOffersOnlyToReportIt)
{
    ChatUiManager& window = Open(MakePanel(ChatType::GROUP, false, 348645751));
    Deliver(window, {Text(Me(), "mine", 5, Now()), Text(Friend(), "theirs", 6, Now())});

    // Bubbles are numbered in the order of the messages: 0 is the player's own, on which a press
    // offers nothing, and 1 is the friend's.
    app.Hold("bubbleImage[0]", 1s);
    EXPECT_FALSE(app.Shows("reportMessageButton"));

    app.Hold("bubbleImage[1]", 1s);
    EXPECT_TRUE(app.Shows("reportMessageButton"));
    EXPECT_FALSE(app.Shows("blockButton"));
    EXPECT_FALSE(app.Shows("removeButton"));
    // The panel must hold the id of the pressed text, 6, since that is the one to report.
    EXPECT_EQ(window.OptionsPanel()->MessageId(), 6);

    app.Tap("reportMessageButton");
    EXPECT_FALSE(app.Shows("reportMessageButton"));
    EXPECT_TRUE(app.ShowsText(Texts::Get("Report_message")));
    app.Tap("rightButton");
    EXPECT_FALSE(app.ShowsText(Texts::Get("Report_message")));
}

TEST_F(Options, InAGameChatAReportGoesWithoutAQuestion)
{
    ChatUiManager& window = Open(MakePanel(ChatType::GAMEPLAY));
    Deliver(window, {Text(Friend(), "gg", 9, Now())});
    app.Hold("bubbleImage", 1s);
    app.Tap("reportMessageButton");
    // In a game chat the tap itself sends the report, so no question with a rightButton may
    // appear.
    EXPECT_FALSE(app.Shows("rightButton"));
    EXPECT_FALSE(app.Shows("reportMessageButton"));
}

TEST_F(Options, AFriendIsBlockedAtOnceAndRemovedOnlyAfterOk)
{
    ChatUiManager& window = Open(MakePanel(ChatType::FRIEND));
    app.Tap("optionsButton");
    EXPECT_TRUE(app.Shows("blockButton"));
    EXPECT_TRUE(app.Shows("removeButton"));
    EXPECT_FALSE(app.Shows("reportMessageButton"));

    app.Tap("removeButton");
    EXPECT_TRUE(app.ShowsText(Texts::Get("Sure?")));
    // Declining must leave everything as it was: nothing reaches the friends list and the window
    // stays open.
    app.Tap("leftButton");
    EXPECT_TRUE(friends.removed.isEmpty());
    EXPECT_TRUE(window.IsOpen);

    // Tapped again without opening the options first, so they must still be there after the
    // refusal.
    app.Tap("removeButton");
    app.Tap("rightButton");
    EXPECT_EQ(friends.removed, QList<int>{Friend().ID});
    EXPECT_FALSE(window.IsOpen);

    // Agreeing to the removal closed the window, so the same panel is opened again for the second
    // half.
    Open(window.currentChatPanel);
    app.Tap("optionsButton");
    // Blocking asks nothing: the friend's id is recorded and the window closes after this one tap.
    app.Tap("blockButton");
    EXPECT_EQ(friends.blocked, QList<int>{Friend().ID});
    EXPECT_FALSE(app.Shows("rightButton"));
    EXPECT_FALSE(window.IsOpen);
    EXPECT_FALSE(app.Shows("blockButton"));
}

} // namespace
