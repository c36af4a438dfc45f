/*
 * Plays two games in a row and checks that the second starts with an empty chat and ignores texts
 * for the first game's channel.
 */
#include "appdriver/ChatFixture.h"
#include "chat/window/ChatUiManager.h"
#include "lobby/game/UI_InGamePanel.h"

namespace {

struct GameChat : ChatFixture {
    void SetUp() override { EnterChat(); }

    // Derived from the current room, so the value changes with each game and has to be read after
    // StartPlaying and kept.
    int Channel() { return ChatManager::GetGameChannelId(Room().Id(), "NoughtsAndCrosses"); }

    void Push(int channel, const QString& text)
    {
        chatServer.Push(chat::NewMessageRes{.ChannelID = channel, .Info = TextFrom(101, text)});
        engine.Settle();
    }
};

TEST_F(GameChat, TheNextGameOpensWithAnEmptyChatAndHearsOnlyItsOwnChannel)
{
    StartPlaying();
    const int first = Channel();
    Push(first, "good luck");
    ASSERT_TRUE(app.ShowsText("good luck"));

    WinAgainstBot();
    engine.Advance(PauseAfterMatch + 1s);
    StartPlaying();
    const int second = Channel();
    ASSERT_NE(second, first);
    auto* window = qobject_cast<ChatUiManager*>(UI_InGamePanel::Instance->GetGameChatPanel());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Messages()->rowCount(), 0);
    EXPECT_FALSE(app.ShowsText("good luck"));

    // The old channel is pushed first. The text that does appear on the new one shows that the
    // chat was listening at the time.
    Push(first, "still there?");
    Push(second, "hello again");
    EXPECT_FALSE(app.ShowsText("still there?"));
    EXPECT_TRUE(app.ShowsText("hello again"));
}

} // namespace
