/*
 * Checks the visits to a public group's chat. Opening one tells the hub that the player has
 * entered, and the answer decides whether they may write and what they are offered instead;
 * closing it tells the hub that they have left. Whether a visit is reported at all depends on
 * CountNoneVIP and on the player being a VIP. The tests set the configuration first, then call
 * EnterChat and Open, and read the requests received by the hub and the state of the panel.
 */
#include "appdriver/ChatFixture.h"
#include "chat/window/ChatUiManager.h"
#include "ui/text/Texts.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int GroupId = 1;
constexpr int Channel = 513997584; // the public channel of group 1

struct PublicGroups : ChatFixture {
    // In place of the main scene's groups, which it connects as it is made.
    ChatPanel& Open()
    {
        // Has to come after EnterChat, or the scene's own groups would take the port back. That is
        // why each opening connects the tab again.
        chatports::groups.Connect(&tab, &tab);
        Chat().StartChatFromGroups(Channel, GroupId, "Everyone", 0, nullptr, true, "Everyone");
        engine.Settle();
        return *Chat().GetPanel(Channel);
    }

    // The groups in the order the hub heard of them, over the whole test, so ElementsAre also
    // proves that none was reported twice.
    std::vector<int> Entered() const
    {
        std::vector<int> groups;
        for (const auto& request : hub.Received<nimbo::EnteredPublicGroupReq>())
            groups.push_back(request.GroupID);
        return groups;
    }
    std::vector<int> Exited() const
    {
        std::vector<int> groups;
        for (const auto& request : hub.Received<nimbo::ExitedPublicGroupReq>())
            groups.push_back(request.GroupID);
        return groups;
    }

    // The groups tab, which the panels tell when a group chat closes.
    struct Tab : QObject, chatports::Groups {
        void UpdateOnlineCounts() override { ++countsAsked; }
        int countsAsked = 0;
    } tab;
};

TEST_F(PublicGroups, OpeningOneAsksTheHubWhetherThePlayerMayWriteAndClosingItSaysSo)
{
    // The player is no VIP here, so without this the visit would not be reported and the answer
    // below never asked for.
    standIn.configs.PublicGroupsInfo.Edit().CountNoneVIP = true;
    hub.Answer<nimbo::EnteredPublicGroupReq>(
        nimbo::EnteredPublicGroupRes{.ChatIsEnabled = false, .ErrorMessage = "VIP only", .AdWatchButton = true});
    EnterChat();

    ChatPanel& panel = Open();
    EXPECT_THAT(Entered(), ElementsAre(GroupId));
    EXPECT_TRUE(panel.CanSendTextMessageInPublicReceived);
    // The answer lands in the panel field by field: ChatIsEnabled in CanSendTextMessageInPublic,
    // AdWatchButton in ShowPublicGroupWatchAdBox. The VIP button was left out of it, so
    // PublicGroupChatNeedsVip stays false.
    EXPECT_EQ(std::tuple(panel.CanSendTextMessageInPublic, panel.PublicGroupError, panel.PublicGroupChatNeedsVip,
                         panel.ShowPublicGroupWatchAdBox),
              std::tuple(false, "VIP only", false, true));
    EXPECT_EQ(Chat().OpenedChatPanelChannelId, Channel);

    panel.chatUiManager->Close();
    engine.Settle();
    EXPECT_THAT(Exited(), ElementsAre(GroupId));
    EXPECT_EQ(tab.countsAsked, 1);
    // Zero means that no chat is open.
    EXPECT_EQ(Chat().OpenedChatPanelChannelId, 0);
}

TEST_F(PublicGroups, OnlyAVipReportsComingAndGoingUnlessEveryoneCounts)
{
    standIn.configs.PublicGroupsInfo.Edit().CountNoneVIP = false;
    EnterChat();
    ChatPanel& panel = Open();
    panel.chatUiManager->Close();
    engine.Settle();
    EXPECT_THAT(Entered(), IsEmpty());
    EXPECT_THAT(Exited(), IsEmpty());
    // Nothing was asked, so there can be no answer either.
    EXPECT_FALSE(panel.CanSendTextMessageInPublicReceived);

    // Time left on the VIP account is what makes the player a VIP. EnterChat is called again so
    // that the app takes up the changed player.
    Player().Resource.Edit().VIPAccountDuration = 3600;
    EnterChat();
    Open().chatUiManager->Close();
    engine.Settle();
    // Exactly one entry each, because the first visit, made without VIP, left none.
    EXPECT_THAT(Entered(), ElementsAre(GroupId));
    EXPECT_THAT(Exited(), ElementsAre(GroupId));
}

TEST_F(PublicGroups, ThePublicChatOnScreenKeepsItsNewTextsWhenAnotherGroupsPanelGoes)
{
    EnterChat();
    Chat().CreateChatPanelsForGroups({Group(2, "Club")}, nullptr, false);
    ChatPanel& panel = Open();
    // An empty list, not a null one, so it does remove the Club's panel while the public chat is
    // on screen.
    Chat().CreateChatPanelsForGroups(Records<nimbo::LongGroupInfo>::Empty(), nullptr, false);
    ASSERT_EQ(GroupPanel(2), nullptr);
    engine.Settle();

    // Sent after the other panel has gone. It arrives only if that removal left the open channel
    // and its listener alone.
    chatServer.Push(chat::NewMessageRes{.ChannelID = Channel, .Info = TextFrom(5, "still here")});
    engine.Settle();
    EXPECT_EQ(Chat().OpenedChatPanelChannelId, Channel);
    ASSERT_EQ(panel.messages.size(), 1);
    EXPECT_EQ(panel.messages.At(0).As<chat::TextMessageInfo>()->Content, "still here");
}

} // namespace

namespace {

TEST_F(PublicGroups, AReopenedOneOffersNothingUntilTheHubAnswersAgain)
{
    // Level, guest and VIP counting are all opened up, so that only the hub's answer can hold the
    // controls back.
    standIn.configs.PublicGroupsInfo.Edit().CountNoneVIP = true;
    standIn.configs.PublicGroupsInfo.Edit().MinimumLevelRequired = 0;
    standIn.configs.Chat.Edit().EnableForGuest = true;
    hub.Answer<nimbo::EnteredPublicGroupReq>(nimbo::EnteredPublicGroupRes{.ChatIsEnabled = false, .VipButton = true});
    EnterChat();
    ChatUiManager& window = *Open().chatUiManager;
    ASSERT_EQ(window.GetSendChatStatus(), SendChatStatus::WaitForEnteredPublicGroupResAndCanSendGame);
    ASSERT_EQ(window.property("placeholder").toString(), Texts::Get("Chat_NeedVip"));
    window.Close();
    engine.Settle();

    hub.Delay<nimbo::EnteredPublicGroupReq>(2s);
    // Started directly and not through Open, because Open also settles the engine, and the state
    // to be seen here lies before the answer.
    Chat().StartChatFromGroups(Channel, GroupId, "Everyone", 0, nullptr, true, "Everyone");
    // Half a second into a delay of two, so the hub has not answered this visit yet.
    engine.Advance(0.5s);
    // The last visit's answer holds no longer.
    for (const char* control : {"inputUsable", "sendUsable", "suggestGameUsable", "buyVipShown"})
        EXPECT_FALSE(window.property(control).toBool()) << control;

    // 2.5 seconds in all, past the delay of 2: the answer has come and the offer to buy VIP is
    // back.
    engine.Advance(2s);
    EXPECT_TRUE(window.property("buyVipShown").toBool());
}

} // namespace
