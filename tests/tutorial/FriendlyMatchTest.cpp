#include "TutorialFlow.h"
#include "chat/connection/ChatConnection.h"
#include "lobby/tutorial/TutorialManager.h"
#include "messages/hub/Profile.h"
#include "shell/UI_Manager.h"
#include "shell/windows/BackManager.h"
#include "standin/families/Levels.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

using namespace nimbo;

namespace {

// A guest with one friend, who has not been shown how to play with friends yet.
struct FriendlyMatch : TutorialFlow {
    FriendlyMatch()
    {
        Player().FriendlyMatchTutorialEnded = false;
        AddFriend("Sara");
    }

    // From the lobby, through the people window's friends list.
    void OpenFriendsChat()
    {
        if (!IsInMainScene()) {
            EnterMainScene();
            ASSERT_TRUE(engine.AdvanceUntil(
                [] { return ChatConnection::Instance && ChatConnection::Instance->IsChatConnected(); }, 10s));
        }
        app.Tap("Footer/friendsTabBtn");
        engine.Advance(1s);
        app.Tap("friendButton");
        engine.Advance(1s);
        ASSERT_TRUE(UI_Manager::Instance->IsWindowOpen(WindowType::ChatPanel));
    }

    void OpenPublicGroup()
    {
        EnterMainScene();
        OpenGroupsTab();
        app.Tap("firstPublicGroup");
        engine.Advance(1s);
    }

    void TapAndWait(const QString& path)
    {
        app.Tap(path);
        engine.Advance(1s);
    }

    bool ShowsOverlay() { return app.Shows("FriendlyMatchTutorialPhase"); }
    QStringList Box() { return app.Texts("FriendlyMatchTutorialPhase/descrptionBox"); }
    bool Overlays(const QString& control) { return TutorialFlow::Overlays("FriendlyMatchTutorialPhase", control); }
    static bool IsStored() { return TutorialFlow::IsStored("FriendlyMatch"); }
    bool Sent(const QString& step) { return app.Analytics().events.contains("Tutorial:" + step); }
    static bool IsOpen(WindowType type) { return UI_Manager::Instance->IsWindowOpen(type); }

    // F1, then F2 over the game menu, then Continue.
    void ReadTheGameMenu()
    {
        OpenFriendsChat();
        TapAndWait("ChatUiManager/suggestGameButton");
        TapAndWait("FriendlyMatchTutorialPhase/okButton");
    }
};

TEST_F(FriendlyMatch, AFriendsChatLeadsFromTheSuggestGameButtonThroughTheGameMenuToLater)
{
    OpenFriendsChat();
    // No wait and no blocker: the chat is on screen.
    EXPECT_FALSE(app.Shows("ScreenDeactivator"));
    EXPECT_TRUE(IsRunning());
    EXPECT_TRUE(Overlays("ChatUiManager/suggestGameButton"));
    EXPECT_TRUE(app.Shows("FriendlyMatchTutorialPhase/hand"));
    EXPECT_THAT(Box(), testing::ElementsAre(Texts::Get("Tut_FriendlyMatch1")));
    EXPECT_FALSE(app.Shows("FriendlyMatchTutorialPhase/okButton"));

    TapAndWait("ChatUiManager/suggestGameButton");
    ASSERT_TRUE(IsOpen(WindowType::ChatGameRequest));
    EXPECT_TRUE(Overlays("ChatGameRequestPanel/gameMenu"));
    EXPECT_THAT(Box(), testing::ElementsAre(Texts::Get("Tut_FriendlyMatch2"), Texts::Get("Continue")));
    EXPECT_TRUE(Sent("GameMenu"));
    // The menu is only to be read: a tap on a game goes nowhere.
    TapAndWait("selectGameButton");
    EXPECT_TRUE(IsOpen(WindowType::ChatGameRequest));
    EXPECT_FALSE(IsOpen(WindowType::ChatModeSelection));

    TapAndWait("FriendlyMatchTutorialPhase/okButton");
    EXPECT_FALSE(IsOpen(WindowType::ChatGameRequest));
    EXPECT_TRUE(IsOpen(WindowType::ChatPanel));
    // A guest may write to friends, so this chat has no register button to point at, and nothing else can be tapped.
    EXPECT_THAT(Box(), testing::ElementsAre(Texts::Get("Tut_FriendlyMatch3"), Texts::Get("Later")));
    TapAndWait("ChatUiManager/suggestGameButton");
    EXPECT_FALSE(IsOpen(WindowType::ChatGameRequest));

    hub.ForgetReceived();
    TapAndWait("FriendlyMatchTutorialPhase/okButton");
    EXPECT_FALSE(IsRunning());
    EXPECT_FALSE(ShowsOverlay());
    EXPECT_FALSE(IsOpen(WindowType::ChatPanel));
    EXPECT_TRUE(IsStored());
    EXPECT_EQ(hub.Received<EndFriendlyMacthTutorialReq>().size(), 1);
    EXPECT_TRUE(NetworkManager::ActiveUser->FriendlyMatchTutorialEnded);
    EXPECT_TRUE(Player().FriendlyMatchTutorialEnded);
    EXPECT_TRUE(Sent("RegisterLater"));

    // Once ended, a chat opens without it.
    OpenFriendsChat();
    EXPECT_FALSE(IsRunning());
    EXPECT_FALSE(ShowsOverlay());
}

// A guest who may not write in public: the public group's chat has the register button.
TEST_F(FriendlyMatch, APublicGroupsChatPointsAGuestAtTheRegisterButton)
{
    standIn.configs.Chat.Edit().EnableForGuest = false;
    Player().CurrentXpLevel = standin::XpLevelAt(GroupsLevel);
    OpenPublicGroup();
    EXPECT_TRUE(Overlays("ChatUiManager/suggestGameButton"));
    TapAndWait("ChatUiManager/suggestGameButton");
    EXPECT_TRUE(Overlays("ChatGameRequestPanel/gameMenu"));
    TapAndWait("FriendlyMatchTutorialPhase/okButton");
    EXPECT_FALSE(IsOpen(WindowType::ChatGameRequest));
    EXPECT_TRUE(Overlays("ChatUiManager/registerButton"));
    EXPECT_TRUE(app.Shows("FriendlyMatchTutorialPhase/hand"));
    EXPECT_THAT(Box(), testing::ElementsAre(Texts::Get("Tut_FriendlyMatch3"), Texts::Get("Later")));
    // The box's button in the colours of the step.
    EXPECT_EQ(app.Property("FriendlyMatchTutorialPhase/okButton", "color").value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(app.Property("FriendlyMatchTutorialPhase/okButton", "textColor").value<QColor>().name(), "#448aff");

    hub.ForgetReceived();
    TapAndWait("ChatUiManager/registerButton");
    EXPECT_FALSE(IsRunning());
    EXPECT_TRUE(IsOpen(WindowType::RegisterLogin));
    EXPECT_TRUE(IsStored());
    EXPECT_EQ(hub.Received<EndFriendlyMacthTutorialReq>().size(), 1);
    EXPECT_TRUE(Sent("Register"));
    EXPECT_FALSE(Sent("RegisterLater"));
}

TEST_F(FriendlyMatch, ARegisteredPlayerEndsAtTheGameMenu)
{
    Player().IsVerified = true;
    ReadTheGameMenu();
    EXPECT_FALSE(IsOpen(WindowType::ChatGameRequest));
    EXPECT_TRUE(IsOpen(WindowType::ChatPanel));
    EXPECT_FALSE(IsRunning());
    EXPECT_FALSE(ShowsOverlay());
    EXPECT_TRUE(IsStored());
    EXPECT_EQ(hub.Received<EndFriendlyMacthTutorialReq>().size(), 1);
    EXPECT_TRUE(NetworkManager::ActiveUser->FriendlyMatchTutorialEnded);
}

TEST_F(FriendlyMatch, WithoutAnEndReplyItComesBackAtTheNextChat)
{
    hub.AnswerNull<EndFriendlyMacthTutorialReq>();
    ReadTheGameMenu();
    TapAndWait("FriendlyMatchTutorialPhase/okButton");
    EXPECT_FALSE(IsRunning());
    EXPECT_FALSE(NetworkManager::ActiveUser->FriendlyMatchTutorialEnded);
    EXPECT_EQ(hub.Received<EndFriendlyMacthTutorialReq>().size(), 1);

    OpenFriendsChat();
    EXPECT_TRUE(Overlays("ChatUiManager/suggestGameButton"));
    EXPECT_THAT(Box(), testing::ElementsAre(Texts::Get("Tut_FriendlyMatch1")));
}

// A chat left under its first hint takes the hint along, unfinished, and the next chat starts it again.
TEST_F(FriendlyMatch, AChatLeftUnderItsHintTakesTheHintAlong)
{
    OpenFriendsChat();
    ASSERT_TRUE(Overlays("ChatUiManager/suggestGameButton"));
    TapAndWait("ChatUiManager/closeButton");
    EXPECT_FALSE(IsOpen(WindowType::ChatPanel));
    EXPECT_FALSE(ShowsOverlay());
    EXPECT_FALSE(IsRunning());
    EXPECT_FALSE(IsStored());
    EXPECT_TRUE(hub.Received<EndFriendlyMacthTutorialReq>().empty());

    OpenFriendsChat();
    EXPECT_TRUE(Overlays("ChatUiManager/suggestGameButton"));
    EXPECT_THAT(Box(), testing::ElementsAre(Texts::Get("Tut_FriendlyMatch1")));
}

// A guest who may not write to friends cannot press the suggest-game button, and a public group below its level has
// no games: neither chat starts the phase.
TEST_F(FriendlyMatch, AChatWithoutGamesToSuggestStartsNothing)
{
    standIn.configs.Chat.Edit().EnableForGuest = false;
    OpenFriendsChat();
    ASSERT_TRUE(app.Shows("ChatUiManager/suggestGameButton"));
    EXPECT_FALSE(app.IsEnabled("ChatUiManager/suggestGameButton"));
    EXPECT_FALSE(IsRunning());

    BackManager::instance->BackToHome();
    engine.Advance(1s);
    ASSERT_LT(NetworkManager::ActiveUser->CurrentXpLevel->Level, GroupsLevel);
    OpenGroupsTab();
    app.Tap("firstPublicGroup");
    engine.Advance(1s);
    ASSERT_TRUE(app.Shows("ChatUiManager"));
    EXPECT_FALSE(IsRunning());
}

// The register button ends this phase whichever one runs, here the groups' over a guest's chat with a friend.
TEST_F(FriendlyMatch, TheRegisterButtonDuringAnotherPhaseStillEndsIt)
{
    Player().FriendlyMatchTutorialEnded = true;
    Player().PublicGroupTutorialEnded = false;
    standIn.configs.Chat.Edit().EnableForGuest = false;
    EnterMainScene();
    TutorialManager::instance->StartFriendsAndGroupsPhase();
    engine.Advance(1s);
    ASSERT_TRUE(app.Shows("FriendsAndGroupsTutorialPhase"));
    TapAndWait("Footer/friendsTabBtn");
    TapAndWait("UI_FriendsPanel/friendsTabBtn");
    TapAndWait("friendButton");
    ASSERT_TRUE(IsOpen(WindowType::ChatPanel));
    EXPECT_FALSE(ShowsOverlay());

    TapAndWait("ChatUiManager/registerButton");
    EXPECT_TRUE(IsOpen(WindowType::RegisterLogin));
    EXPECT_TRUE(IsStored());
    EXPECT_EQ(hub.Received<EndFriendlyMacthTutorialReq>().size(), 1);
    EXPECT_TRUE(app.Shows("FriendsAndGroupsTutorialPhase"));
}

} // namespace
