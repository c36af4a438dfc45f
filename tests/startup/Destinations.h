/*
 * Writes down, as short strings in one list, what the shell asks of the layers above it, so that a
 * test can compare a whole path with one line of text. ConnectPorts makes the object the receiver
 * of the shell's ports, and AnswerFor gives UI_Manager windows that log their own opening. Both
 * kinds of step land in m_steps in the order of the calls, and TakeSteps hands them over and
 * starts afresh. AnswerFor goes through UI_Manager::Instance, so the app has to be running before
 * it is called.
 */
#pragma once

#include "codec/Enum.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Rooms.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "shell/windows/UI_WindowBase.h"

// Stands where the layers above the shell do, and writes down in order what is asked of them.
class Destinations : public QObject,
                     public shell::LobbyLinks,
                     public shell::PeoplePlaces,
                     public shell::ProfilePlaces,
                     public shell::FriendChats,
                     public shell::RewardHints,
                     public shell::GameScreen,
                     public shell::TutorialState {
public:
    void ConnectPorts()
    {
        shell::lobbyLinks.Connect(this);
        shell::peoplePlaces.Connect(this);
        shell::profilePlaces.Connect(this);
        shell::friendChats.Connect(this);
        shell::rewardHints.Connect(this);
        shell::gameScreen.Connect(this);
        shell::tutorial.Connect(this);
    }

    // Windows without views, which write down their kind as they open.
    void AnswerFor(std::initializer_list<WindowType> types)
    {
        // Each window is built with a reference to this object and writes into it, so the object
        // has to live as long as the windows can be shown.
        for (const WindowType type : types)
            UI_Manager::Instance->RemoveAndAddWindow(UI_Manager::Instance->Create<Window>(type, *this));
    }

    // Moves the list out and leaves an empty one, so a call returns only what was written since
    // the previous call, or an empty string if nothing was.
    QString TakeSteps() { return std::exchange(m_steps, {}).join(", "); }

    // Overwritten at each opening and not cleared by TakeSteps: after "home, Leaderboard" it holds
    // what the leaderboard was given.
    WindowArgs lastArgs;
    bool inTutorial = false;

private:
    struct Window : UI_WindowBase {
        Window(WindowType type, Destinations& destinations)
            : UI_WindowBase(type, Layer::Embedded)
            , destinations(destinations)
        {
        }

        void ShowWindow(const WindowArgs& args) override
        {
            UI_WindowBase::ShowWindow(args);
            // The lobby is written as "home", other kinds under their enum name, such as
            // "Friends".
            destinations.m_steps << (GetWindowType() == WindowType::GameSelection ? "home"
                                                                                  : wire::EnumName(GetWindowType()));
            // Only the shop's first argument is read as a tab, giving a second step, as in "Shop,
            // tab 10".
            if (GetWindowType() == WindowType::Shop)
                destinations.m_steps << QString("tab %1").arg(int(args.Get<ShopTabs>(0)));
            destinations.lastArgs = args;
        }

        Destinations& destinations;
    };

    void OpenGiftEvent() override { m_steps << "gift event"; }
    void OnAvailableGameClicked(const Record<nimbo::GameConfigs::GameConfig>& game, nimbo::MatchMakingSource source,
                                int sourceID) override
    {
        // The two names fill %1 and %2 together and sourceID takes %3, as in "play Ludo from
        // QuickMatch 0". The game is dereferenced, so it must not be null.
        m_steps << QString("play %1 from %2 %3").arg(game->NameEn, wire::EnumName(source)).arg(sourceID);
    }

    void OpenFriendRequestsPanel() override { m_steps << "friend requests"; }
    void WaitForFriendsListAndGetStatus() override { m_steps << "friends' status"; }
    void InviteClicked() override { m_steps << "invite"; }
    void GroupsTabBtnClicked() override { m_steps << "groups tab"; }
    void OpenGroupRequests() override { m_steps << "group requests"; }
    void OpenGroupChat(int groupId) override { m_steps << QString("group chat %1").arg(groupId); }
    void OpenCreateGroupPanel() override { m_steps << "new group"; }
    void OpenChatOfFriends(int channelId) override { m_steps << QString("friend chat %1").arg(channelId); }

    void EditProfileClicked() override { m_steps << "edit"; }
    void SettingClicked() override { m_steps << "settings"; }
    void RegisterClicked() override { m_steps << "register"; }
    void LoginClicked() override { m_steps << "login"; }
    void BlockedFriendsClicked() override { m_steps << "blocked"; }
    void ChangeEmailClicked() override { m_steps << "e-mail"; }
    void GiftCodeClicked() override { m_steps << "gift code"; }
    void ChangePassClicked() override { m_steps << "password"; }

    void RefreshFreeCoinButtons() override { m_steps << "free coins"; }
    void ShowDailyMissionDot() override { m_steps << "mission dot"; }
    void ConfirmResignClicked() override { m_steps << "resign"; }
    // A question rather than a request: it leaves no step, so the shell may ask it at any time
    // without changing the expected text.
    bool IsInTutorial() const override { return inTutorial; }

    // Shared by the port methods here and the windows above, which is what puts ports and windows
    // in one sequence.
    QStringList m_steps;
};
