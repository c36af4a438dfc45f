/*
 * Drives the input of an open chat window: sending a text, the buttons beside the field, and the
 * lift that makes room for the screen keyboard. A sent text is followed both as a row in the
 * window's list and as the panel's last message. The keyboard is played by the heights the tests
 * set, and the height measured at one focus is used again at the next.
 */
#include "appdriver/ChatFixture.h"
#include "transport/storage/DataPersistanceUtility.h"

namespace {

using RowKind = ChatMessageList::RowKind;
using Sending = ChatWindowTest;

TEST_F(Sending, ATypedEmojiBecomesABoxAndEnterShowsTheTextAtOnce)
{
    ChatPanel* panel = MakePanel(ChatType::FRIEND);
    ChatUiManager& window = Open(panel);
    EXPECT_EQ(app.Property("chatInputField", "placeholderText").toString(), Texts::Get("Chat_Placeholder"));

    app.Type("chatInputField", "hi😀");
    // The emoji is replaced already in the field, so the field, the row and the stored message
    // hold the same text.
    EXPECT_EQ(app.Property("chatInputField", "text").toString(), "hi☒");

    app.PressKey(Qt::Key_Return);
    EXPECT_EQ(app.Property("chatInputField", "text").toString(), "");
    EXPECT_EQ(Rows(window, RowKind::Text), 1);
    EXPECT_TRUE(app.ShowsText("hi☒"));
    EXPECT_EQ(app.TextOf("timeText"), Texts::Digits(Clock::Instance->LocalNow().toString("HH:mm")));
    const auto* echo = panel->LastMessage.As<chat::TextMessageInfo>();
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->Content, "hi☒");
    // The row appears before the server has given an id, and 0 stands in until then.
    EXPECT_EQ(echo->ID, 0);
    EXPECT_EQ(echo->User->ID, NetworkManager::ActiveUser->ID);
    EXPECT_EQ(panel->messages.size(), 1u);
}

TEST_F(Sending, TheServersIdReachesTheEchoWhileItIsShown)
{
    ChatUiManager& window = Open(MakePanel(ChatType::FRIEND));
    window.SendNewChat("salam");
    // This callback hands the server's id to the row sent last and returns whether that row was
    // still there: true for 321, false for 322 once the rows are destroyed.
    ASSERT_TRUE(ChatManager::instance->myLastTextMessageitem);
    EXPECT_TRUE(ChatManager::instance->myLastTextMessageitem(321));
    ChatMessageList& list = *window.Messages();
    EXPECT_EQ(list.data(list.index(list.rowCount() - 1), ChatMessageList::MessageIdRole).toInt(), 321);

    window.DestroyAllChatItems();
    EXPECT_FALSE(ChatManager::instance->myLastTextMessageitem(322));
}

TEST_F(Sending, NothingGoesWithoutAText)
{
    ChatUiManager& window = Open(MakePanel(ChatType::FRIEND));
    // Tries both ways of sending: Enter on an empty field, and a direct call with an empty text.
    app.Tap("chatInputField");
    app.PressKey(Qt::Key_Return);
    window.SendNewChat("");
    EXPECT_EQ(window.Messages()->rowCount(), 0);
}

TEST_F(Sending, WritingHidesTheButtonsBesideTheInputExceptBesideAGame)
{
    Open(MakePanel(ChatType::FRIEND));
    app.Tap("chatInputField");
    EXPECT_FALSE(app.Shows("sendButton"));
    EXPECT_FALSE(app.Shows("emojiButton"));
    // Tapping elsewhere takes the focus from the input, which brings the buttons back.
    app.Tap("title");
    EXPECT_TRUE(app.Shows("sendButton"));
}

TEST_F(Sending, BesideAGameTheInputNeitherHidesSendNorLifts)
{
    ChatUiManager& window = Open(MakePanel(ChatType::GAMEPLAY));
    app.Keyboard().visibleDisplayHeight = 1400;
    app.Keyboard().inputStripHeight = 100;
    app.Tap("chatInputField");
    engine.Advance(2s);
    EXPECT_TRUE(app.Shows("sendButton"));
    EXPECT_EQ(window.property("lift").toDouble(), 0);
}

struct Keyboard : ChatWindowTest {
    double Lift(ChatUiManager& window) const { return window.property("lift").toDouble(); }
};

TEST_F(Keyboard, TheFirstFocusMeasuresTheKeyboardAndLaterOnesLiftAtOnce)
{
    app.Keyboard().visibleDisplayHeight = 1400;
    app.Keyboard().inputStripHeight = 100;
    // Makes the keyboard's view come late: the first focus is still down after 900 ms and lifted
    // after 1.9 s. The second already has the height in justKeyboardHeight and reaches the same
    // lift within 350 ms.
    app.Keyboard().askingsBeforeView = 5;
    ChatUiManager& window = Open(MakePanel(ChatType::FRIEND));

    app.Tap("chatInputField");
    engine.Advance(900ms);
    EXPECT_EQ(Lift(window), 0);
    engine.Advance(1s);
    const double lifted = Lift(window);
    EXPECT_GT(lifted, 0);
    EXPECT_GT(ChatUiManager::justKeyboardHeight, 0);
    // The lift leaves out the input field as the view draws it.
    const double field = app.Property("chatInputField", "height").toDouble();
    ASSERT_GT(field, 0);
    EXPECT_EQ(window.property("inputFieldHeight").toDouble(), field);

    app.Tap("title");
    engine.Advance(1s);
    EXPECT_EQ(Lift(window), 0);

    app.Tap("chatInputField");
    engine.Advance(350ms);
    EXPECT_EQ(Lift(window), lifted);
}

TEST_F(Keyboard, WithoutAKeyboardTheChatStaysDownAndAZeroHeightIsReportedOnce)
{
    ChatUiManager& window = Open(MakePanel(ChatType::FRIEND));
    app.Tap("chatInputField");
    engine.Advance(30s);
    EXPECT_EQ(Lift(window), 0);
    EXPECT_FALSE(DataPersistanceUtility::LoadDataFromPreferences<bool>("kwv"));

    // With the visible area as high as the screen and no strip, nothing is left for the keyboard
    // and its height comes out as zero.
    app.Keyboard().visibleDisplayHeight = app.Keyboard().screenHeight;
    app.Keyboard().inputStripHeight = 0;
    for (int focus = 0; focus < 2; ++focus) {
        // Leaving the field first makes the next tap a new focus. The second round must add no
        // event; the stored flag records that the zero height was already reported.
        app.Tap("title");
        app.Tap("chatInputField");
        engine.Advance(2s);
    }
    EXPECT_TRUE(DataPersistanceUtility::LoadDataFromPreferences<bool>("kwv"));
    EXPECT_EQ(app.Analytics().events.count("Debug:KeyboardHeightWrongValue"), 1);
}

} // namespace
