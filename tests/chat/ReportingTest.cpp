/*
 * Checks that a long press on another member's group message offers a report, and that the report
 * reaches the chat server only once the player has agreed. The fixture puts the player and a
 * second, scripted member into the same group channel, so the test can send a text from one side
 * and act on it from the other.
 */
#include "appdriver/ChatFixture.h"
#include "appdriver/EmbeddedHost.h"
#include "chat/window/ChatUiManager.h"
#include "ui/text/Texts.h"

namespace {

// A group's chat on screen, with another member on the chat server.
struct Reporting : ChatFixture {
    void SetUp() override
    {
        EnterChat();
        Chat().CreateChatPanelsForGroups({Group(3, "Team")}, nullptr, false);
        engine.Settle();
        // The channel id is read from the panel, so the panels have to exist before the member can
        // join.
        ASSERT_TRUE(member.Join(GroupPanel(3)->ChannelId, {.ID = 101, .Nickname = "Sara"}, chat::Zones::Zone2));
        Chat().StartChatFromGroups(GroupPanel(3)->ChannelId, 3, "Team", 0, nullptr, false, "Team");
        // As the groups tab shows it inside its own view.
        EmbeddedHost::Show(GroupPanel(3)->chatUiManager);
        GroupPanel(3)->chatUiManager->ShowWindow({});
        engine.Advance(1s);
    }

    standin::ScriptedChatClient member{standIn};
};

TEST_F(Reporting, ALongPressOnAnothersTextInAGroupReportsItAfterTheQuestion)
{
    const int channel = GroupPanel(3)->ChannelId;
    const int id = member.SendText(channel, "rude words", chat::Zones::Zone2);
    ASSERT_NE(id, 0);
    engine.Advance(1s);
    ASSERT_TRUE(app.ShowsText("rude words"));

    app.Hold("bubbleImage", 1s);
    EXPECT_TRUE(app.Shows("reportMessageButton"));
    EXPECT_FALSE(app.Shows("blockButton"));
    EXPECT_FALSE(app.Shows("removeButton"));
    app.Tap("reportMessageButton");
    engine.Advance(0.5s);
    EXPECT_TRUE(app.ShowsText(Texts::Get("Report_message")));
    EXPECT_TRUE(chatServer.Received<chat::ReportMessageReq>().empty()) << "nothing goes before the player agrees";

    app.Tap("rightButton");
    engine.Settle();
    const auto reports = chatServer.Received<chat::ReportMessageReq>();
    ASSERT_EQ(reports.size(), 1);
    // The report must carry the id that sending the text returned and the zone it was sent in.
    EXPECT_EQ(std::tuple(reports[0].ID, reports[0].Zone), std::tuple(id, chat::Zones::Zone2));
    EXPECT_TRUE(ShowsToast("Report_Sent"));
}

} // namespace
