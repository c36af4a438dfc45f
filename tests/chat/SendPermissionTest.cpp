#include "appdriver/ChatFixture.h"
#include "appdriver/ProbeWindow.h"
#include "lobby/tutorial/TutorialManager.h"
#include "messages/hub/Groups.h"
#include "shell/UI_Manager.h"
#include "ui/text/Texts.h"

#include <QFont>
#include <QScopeGuard>

namespace {

// The cases fill this by position and leave off trailing fields, which then stay false or empty. A
// new field therefore belongs at the end, or the existing rows shift.
struct Expected {
    SendChatStatus status;
    bool notice = false;
    bool input = false;
    bool suggestGame = false;
    // Left empty, the text is not compared, as in the low-level case.
    QString placeholder; // as shown
    bool registerButton = false;
    bool levelIsLow = false;
    bool watchAd = false;
    bool smallPlaceholder = false;
};

struct Case {
    const char* name;
    ChatType type;
    bool isGlobal;
    // Runs after the panel is made but before the window opens, so that the window already meets
    // the arranged standing.
    std::function<void(nimbo::LongerUserInfo&, nimbo::GameConfigs&, ChatPanel&, standin::StandIn&)> arrange;
    Expected expected;
};

// Joins the ban label, the number and the unit from the same localised texts the window uses, so
// no translated wording is written into the cases. Ban(2, "Hour") gives the label, 2 and the word
// for hours. A ban of 90 s is expected as one minute, since only whole minutes count.
QString Ban(int count, const QString& unit)
{
    return Texts::Get("Chat_BannTime") + ' ' + Texts::Number(count) + ' ' + Texts::Get(unit);
}

// The flag makes the ban and the duration chooses its text; -1 is the ban without an end. Clearing
// the flag alone lifts the ban, as the test on the end of a ban shows.
auto Banned(int seconds)
{
    return [seconds](nimbo::LongerUserInfo& user, nimbo::GameConfigs&, ChatPanel&, standin::StandIn&) {
        user.CanSendMessage = false;
        user.ChatBanDuration = seconds;
    };
}

// Sets both halves of the guest restriction: the user is not verified, and the configuration
// closes the chat to guests.
auto Guest()
{
    return [](nimbo::LongerUserInfo& user, nimbo::GameConfigs& configs, ChatPanel&, standin::StandIn&) {
        user.IsVerified = false;
        configs.Chat.Edit().EnableForGuest = false;
    };
}

// Sets what the hub will say when the player enters a public group: whether the chat is open, and
// whether a refusal comes with the advert button.
auto Answered(bool chatIsEnabled, bool adWatchButton)
{
    return [=](nimbo::LongerUserInfo&, nimbo::GameConfigs&, ChatPanel&, standin::StandIn& standIn) {
        standIn.publicGroupEntry = {.ChatIsEnabled = chatIsEnabled, .AdWatchButton = adWatchButton};
    };
}

using SendPermission = ChatWindowTest;

TEST_F(SendPermission, EachStandingShowsWhatThePlayerMaySend)
{
    // For the case that needs nothing beyond the verified user of level 10 whom the loop sets up.
    const auto none = [](nimbo::LongerUserInfo&, nimbo::GameConfigs&, ChatPanel&, standin::StandIn&) {};
    const QString registerText = Texts::Get("Chat_NeedRegister");
    const std::vector<Case> cases{
        {"guest among friends",
         ChatType::FRIEND,
         false,
         Guest(),
         {SendChatStatus::NotRegistered, true, false, false, registerText, true}},
        {"guest in public",
         ChatType::GROUP,
         true,
         Guest(),
         {SendChatStatus::NotRegisteredCanSendGame, false, false, true, registerText, true}},
        {"below the public level",
         ChatType::GROUP,
         true,
         [](nimbo::LongerUserInfo& user, nimbo::GameConfigs& configs, ChatPanel&, standin::StandIn&) {
             // Level 2 is below the 5 required. The low-level panel is checked for that same 5
             // near the end of the loop, so the two numbers must change together.
             user.CurrentXpLevel.Edit().Level = 2;
             configs.PublicGroupsInfo.Edit().MinimumLevelRequired = 5;
         },
         {SendChatStatus::LowLevel, true, false, false, {}, false, true}},
        {"banned 90 s",
         ChatType::FRIEND,
         false,
         Banned(90),
         {SendChatStatus::ChatReported, false, false, true, Ban(1, "Minute")}},
        {"banned 7,200 s",
         ChatType::FRIEND,
         false,
         Banned(7200),
         {SendChatStatus::ChatReported, false, false, true, Ban(2, "Hour")}},
        {"banned 86,400 s",
         ChatType::FRIEND,
         false,
         Banned(86400),
         {SendChatStatus::ChatReported, false, false, true, Ban(2, "Day")}},
        {"banned 90,000 s",
         ChatType::FRIEND,
         false,
         Banned(90000),
         {SendChatStatus::ChatReported, false, false, true, Ban(2, "Day")}},
        {"banned 30 s",
         ChatType::FRIEND,
         false,
         Banned(30),
         {SendChatStatus::ChatReported, false, false, true, Ban(30, "Second")}},
        {"banned for ever",
         ChatType::FRIEND,
         false,
         Banned(-1),
         {SendChatStatus::ChatReported, false, false, true, Texts::Get("Chat_Banned_Permanent"), false, false, false,
          true}},
        {"reported",
         ChatType::FRIEND,
         false,
         [](nimbo::LongerUserInfo& user, nimbo::GameConfigs&, ChatPanel&, standin::StandIn&) {
             user.IsReported = true;
         },
         {SendChatStatus::UserReported, true, false, false, Texts::Get("Chat_Banned")}},
        {"public before the hub's answer",
         ChatType::GROUP,
         true,
         [](nimbo::LongerUserInfo&, nimbo::GameConfigs&, ChatPanel&, standin::StandIn& standIn) {
             // Keeps the hub's answer back, so that the window is seen while it waits. The
             // expected status is the same in the two cases that follow; the input, the game
             // suggestion, the placeholder and the advert button tell the three apart.
             standIn.hub.Hold<nimbo::EnteredPublicGroupReq>();
         },
         {SendChatStatus::WaitForEnteredPublicGroupResAndCanSendGame, false, false, false,
          Texts::Get("Chat_Placeholder")}},
        {"public and allowed",
         ChatType::GROUP,
         true,
         Answered(true, false),
         {SendChatStatus::WaitForEnteredPublicGroupResAndCanSendGame, false, true, true,
          Texts::Get("Chat_Placeholder")}},
        {"public, refused, with an advert",
         ChatType::GROUP,
         true,
         Answered(false, true),
         {SendChatStatus::WaitForEnteredPublicGroupResAndCanSendGame, false, false, false, Texts::Get("Chat_NeedVip"),
          false, false, true}},
        {"a friend",
         ChatType::FRIEND,
         false,
         none,
         {SendChatStatus::CanSend, false, true, true, Texts::Get("Chat_Placeholder")}},
    };

    // Taken before the first case and put back at the start of each, so that a ban or a guest does
    // not leak into the next row.
    const auto user = NetworkManager::ActiveUser;
    const auto configs = NetworkManager::Configs;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        NetworkManager::ActiveUser = user;
        NetworkManager::Configs = configs;
        // A verified user of level 10 gets past the guest and level limits, so a case is held back
        // only by what it arranges.
        NetworkManager::ActiveUser.Edit().IsVerified = true;
        NetworkManager::ActiveUser.Edit().CurrentXpLevel.Edit().Level = 10;
        ChatPanel* panel = MakePanel(test.type, test.isGlobal);
        test.arrange(NetworkManager::ActiveUser.Edit(), NetworkManager::Configs.Edit().Configs.Edit(), *panel, standIn);
        ChatUiManager& window = Open(panel);
        window.RefreshChatIsNotAvailable();
        engine.Settle();

        EXPECT_EQ(window.GetSendChatStatus(), test.expected.status);
        EXPECT_EQ(app.Shows("chatIsNotAvailablePanel"), test.expected.notice);
        EXPECT_EQ(window.property("inputUsable").toBool(), test.expected.input);
        EXPECT_EQ(window.property("sendUsable").toBool(), test.expected.input);
        EXPECT_EQ(window.property("suggestGameUsable").toBool(), test.expected.suggestGame);
        EXPECT_EQ(app.Shows("ChatUiManager/registerButton"), test.expected.registerButton);
        EXPECT_EQ(app.Shows("levelIsLowPanel"), test.expected.levelIsLow);
        EXPECT_EQ(app.Shows("watchAdButton"), test.expected.watchAd);
        EXPECT_EQ(window.property("placeholderSmall").toBool(), test.expected.smallPlaceholder);
        // The flag only says that small text is wanted; the font of the drawn label shows that the
        // view follows it.
        if (test.expected.smallPlaceholder) {
            EXPECT_EQ(app.Property("chatInputField/placeholderLabel", "font").value<QFont>().pixelSize(), 32);
        }
        // The window's own property is compared here, so the check also works where another panel
        // takes the place of the input.
        if (!test.expected.placeholder.isEmpty()) {
            EXPECT_EQ(window.property("placeholder").toString(), test.expected.placeholder);
        }
        if (test.expected.levelIsLow) {
            EXPECT_THAT(app.TextOf("levelIsLowLevelNeeded").toStdString(),
                        testing::HasSubstr(Texts::Number(5).toStdString()));
        }
        panel->Destroy();
        engine.Settle();
        hub.Restore<nimbo::EnteredPublicGroupReq>();
        standIn.publicGroupEntry = {.ChatIsEnabled = true};
    }
}

TEST_F(SendPermission, AMutedGameChatTakesNoInputUntilUnmuted)
{
    ChatUiManager& window = Open(MakePanel(ChatType::GAMEPLAY));
    window.RefreshChatIsNotAvailable();
    engine.Settle();
    EXPECT_TRUE(app.IsEnabled("chatInputField"));

    // One button both mutes and unmutes, so the second tap below has to give the input back.
    app.Tap("muteButton");
    EXPECT_EQ(window.GetSendChatStatus(), SendChatStatus::Muted);
    EXPECT_TRUE(app.Shows("chatIsNotAvailablePanel"));
    EXPECT_EQ(app.TextOf("chatInputPlaceHolder"), Texts::Get("Chat_NotActive"));
    EXPECT_FALSE(app.IsEnabled("chatInputField"));

    app.Tap("muteButton");
    EXPECT_TRUE(app.IsEnabled("chatInputField"));
}

TEST_F(SendPermission, AChatThatIsNotJoinedSaysSoUntilItIs)
{
    ChatPanel* panel = MakePanel(ChatType::FRIEND);
    // Set before the window opens, so it starts with the notice. The later change reaches the same
    // open window, with no refresh called by the test.
    panel->SetIsChatAvailable(false);
    Open(panel);
    EXPECT_EQ(app.TextOf("chatInputPlaceHolder"), Texts::Get("Chat_NotAvailable"));
    EXPECT_FALSE(app.IsEnabled("chatInputField"));

    panel->SetIsChatAvailable(true);
    engine.Settle();
    EXPECT_FALSE(app.Shows("chatIsNotAvailablePanel"));
    EXPECT_TRUE(app.IsEnabled("chatInputField"));
}

TEST_F(SendPermission, TheEndOfABanLetsThePlayerWriteAgain)
{
    NetworkManager::ActiveUser.Edit().CanSendMessage = false;
    NetworkManager::ActiveUser.Edit().ChatBanDuration = 600;
    ChatUiManager& window = Open(MakePanel(ChatType::FRIEND));
    EXPECT_EQ(window.GetSendChatStatus(), SendChatStatus::ChatReported);

    // The flag changes before the event is raised, so that listeners find the new state. The
    // duration stays at 600, which must not keep the input closed.
    NetworkManager::ActiveUser.Edit().CanSendMessage = true;
    NetworkManager::OnChatBanEnded.Raise();
    engine.Settle();
    EXPECT_TRUE(app.IsEnabled("chatInputField"));
    EXPECT_EQ(window.property("placeholder").toString(), Texts::Get("Chat_Placeholder"));
}

} // namespace

TEST_F(SendPermission, WithoutATutorialRunningTheNoticesButtonsStillWork)
{
    // The register button has to open its window even when there is no tutorial instance to ask.
    TutorialManager* const tutorial = std::exchange(TutorialManager::instance, nullptr);
    // Puts the instance back even if an ASSERT leaves the test early; without it later tests in
    // the same process would find none.
    const auto restore = qScopeGuard([tutorial] { TutorialManager::instance = tutorial; });
    NetworkManager::ActiveUser.Edit().IsVerified = false;
    NetworkManager::Configs.Edit().Configs.Edit().Chat.Edit().EnableForGuest = false;
    ProbeWindow::For(WindowType::RegisterLogin);
    ChatUiManager& window = Open(MakePanel(ChatType::FRIEND));
    window.RefreshChatIsNotAvailable();
    engine.Settle();

    ASSERT_TRUE(app.Shows("ChatUiManager/registerButton"));
    app.Tap("ChatUiManager/registerButton");
    engine.Advance(0.5s);
    EXPECT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::RegisterLogin));
}
