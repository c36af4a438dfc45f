#pragma once

#include "appdriver/EmbeddedHost.h"
#include "appdriver/GameTest.h"
#include "appdriver/ProbeWindow.h"
#include "chat/Ports.h"
#include "chat/connection/ChatConnection.h"
#include "chat/invitations/ChatGameRequestPanel.h"
#include "chat/manager/ChatManager.h"
#include "chat/panel/ChatPanel.h"
#include "chat/stickers/ChatStickersPanel.h"
#include "chat/widgets/ChatDateHolder.h"
#include "chat/window/ChatMessageList.h"
#include "chat/window/ChatUiManager.h"
#include "messages/framework/SignIn.h"
#include "messages/hub/Friends.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Groups.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Rooms.h"
#include "shell/UI_Manager.h"
#include "shell/reddots/RedDotManager.h"
#include "standin/ScriptedChatClient.h"
#include "standin/StandIn.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

// The app in its main scene, with the chat as the people screens drive it: they hand it the player's friends and
// groups, open chats and register the dots of their rows. The stand-in plays the chat server. A test may also make a
// panel itself, as the chat manager would, show its window and hand it messages as the chat server would.
struct ChatFixture : GameTest {
    static constexpr int FriendChannel = 1895332204; // friendship 1
    static constexpr int PublicChannel = 513997584;  // public group 1

    // The live chat, which the stand-in's configuration has on, is set up by the tests that are about it.
    explicit ChatFixture(const standin::Options& options = {})
        : GameTest(options)
    {
        standIn.configs.EnableLiveChat = false;
    }

    static ChatManager& Chat() { return *ChatManager::instance; }
    static bool SignedIn() { return ChatConnection::Instance && ChatConnection::Instance->IsChatConnected(); }

    // Until the chat server has signed the app in.
    void EnterChat()
    {
        EnterMainScene();
        // In place of the live-chat bar that the main scene connects as it is made.
        chatports::liveChatBar.Connect(&bar, &bar);
        if (!engine.AdvanceUntil(SignedIn, 10s))
            throw std::runtime_error("The chat did not sign in");
    }

    // Cuts the chat's connection and waits until a new one has signed in.
    void ReconnectChat()
    {
        const auto logins = chatServer.Received<Kestra::Common::LoginArgs>().size();
        chatServer.DropConnections();
        const auto back
            = [&] { return chatServer.Received<Kestra::Common::LoginArgs>().size() > logins && SignedIn(); };
        if (!engine.AdvanceUntil(back, 10s))
            throw std::runtime_error("The chat did not come back");
    }

    static Record<nimbo::Friend> Friend(int friendshipId, int userId, const QString& nickname)
    {
        nimbo::ShortUserInfo user;
        user.ID = userId;
        user.Nickname = nickname;
        nimbo::Friend friendship;
        friendship.UserInfo = std::move(user);
        friendship.FriendshipState = nimbo::FriendshipState::Accepted;
        friendship.FriendshipID = friendshipId;
        return friendship;
    }

    static Record<nimbo::LongGroupInfo> Group(int groupId, const QString& name)
    {
        nimbo::LongGroupInfo group;
        group.ID = groupId;
        group.Name = name;
        return group;
    }

    static ChatPanel* FriendPanel(int friendshipId)
    {
        return Chat().GetPanel(ChatManager::GetFriendsChannelId(friendshipId));
    }

    static ChatPanel* GroupPanel(int groupId) { return Chat().GetPanel(ChatManager::GetGroupChannelId(groupId)); }

    // As a row of the friends or groups list does: the dot lives as long as the row.
    RedDotItem& RowDot(ChatType chatType, int channelId)
    {
        const RedDotType type = chatType == ChatType::FRIEND ? RedDotType::FriendsAndGroups_FriendListItem
                                                             : RedDotType::FriendsAndGroups_GroupListItem;
        auto& dot = rowDots.emplace_back(std::make_unique<RedDotItem>(type, channelId));
        RedDotManager::instance->AddRedDot(dot.get());
        return *dot;
    }

    // What a panel is made of, as the chat manager would give it; a friend's chat by default.
    struct NewChat {
        ChatType type = ChatType::FRIEND;
        bool isGlobal = false;
        int channelId = FriendChannel;
        int friendOrGroupId = 41;
        QString title = "Sara";
        int avatar = 3;
        int members = 2;
        Record<nimbo::ShortUserInfo> friendsCard = nullptr;
        Record<nimbo::InGameChatColors> gameColors = nullptr; // a game chat's; a dark blue set if none
    };

    static ChatPanel* MakePanel(const NewChat& chat)
    {
        const bool inGame = chat.type == ChatType::GAMEPLAY;
        const bool friendChat = chat.type == ChatType::FRIEND;
        const auto darkBlue = Record<nimbo::InGameChatColors>(nimbo::InGameChatColors{.GameBackColor = "#203040",
                                                                                      .SelfBubbleColor = "#FFCC00",
                                                                                      .OtherBubbleColor = "#335577",
                                                                                      .SelfFontColor = "#111111",
                                                                                      .OtherFontColor = "#EEEEEE",
                                                                                      .IconColor = "#FFFFFF"});
        const auto colors = !inGame ? ChatManager::GetNormalChatColors() : chat.gameColors ? chat.gameColors : darkBlue;
        auto* panel = UI_Manager::Instance->Create<ChatPanel>(chat.type);
        panel->Initialize(chat.channelId, chat.friendOrGroupId, colors, chat.title, chat.avatar, chat.members, inGame,
                          chat.isGlobal, chat.type, friendChat, "Sara", chat.friendsCard, false);
        panel->SetIsChatAvailable(true);
        return panel;
    }

    // Shows a panel's window as the app would: a friend's as a window of its own, any other inside a host page, a
    // game's at the foot of it as high as the game screen gives it.
    ChatUiManager& Open(ChatPanel* panel)
    {
        ChatUiManager& window = *panel->chatUiManager;
        if (panel->chatType == ChatType::FRIEND) {
            UI_Manager::Instance->RemoveAndAddWindow(&window);
            UI_Manager::Instance->OpenWindow(WindowType::ChatPanel);
        } else {
            EmbeddedHost::Show(&window, panel->chatType == ChatType::GAMEPLAY ? 528 : 0);
            window.ShowWindow({});
        }
        engine.Settle();
        return window;
    }

    // The windows that the chat's game and sticker buttons open.
    void OpenGameRequests(ChatPanel* panel)
    {
        UI_Manager::Instance->RemoveAndAddWindow(panel->chatUiManager->GameRequestPanel());
        UI_Manager::Instance->OpenWindow(WindowType::ChatGameRequest);
        engine.Advance(0.5s);
    }
    void OpenStickers(ChatPanel* panel)
    {
        UI_Manager::Instance->RemoveAndAddWindow(panel->chatUiManager->StickersPanel());
        UI_Manager::Instance->OpenWindow(WindowType::ChatStickers, {panel});
        engine.Advance(0.5s);
    }

    // And lets the next window pop in.
    void TapAndWait(const QString& path)
    {
        app.Tap(path);
        engine.Advance(0.5s);
    }

    static bool IsOpen(WindowType type) { return UI_Manager::Instance->IsWindowOpen(type); }

    nimbo::GameConfigs::GameConfig& GameOf(int gameId)
    {
        auto& games = standIn.configs.Games.Edit();
        return std::ranges::find(games, gameId, [](const auto& game) { return game->ID; })->Edit();
    }

    static nimbo::ShortUserInfo Member(int id, const QString& name, int avatar = 3, bool vip = false, int level = 7)
    {
        return {.ID = id, .Nickname = name, .Avatar = avatar, .IsVip = vip, .UserCurrentXpLevel = level};
    }
    static nimbo::ShortUserInfo Me()
    {
        const auto& me = *NetworkManager::ActiveUser;
        return {.ID = me.ID, .Nickname = me.Nickname, .Avatar = me.Avatar};
    }

    // Messages as the chat server sends them in a history.
    static Union<chat::MessageInfo> Text(const nimbo::ShortUserInfo& sender, const QString& content, int id,
                                         const QDateTime& time)
    {
        chat::TextMessageInfo text;
        text.User = sender;
        text.Time = DateTime::From(time);
        text.ID = id;
        text.Content = content;
        return text;
    }
    static Union<chat::MessageInfo> Invitation(const nimbo::ShortUserInfo& sender, int roomId, const QDateTime& time,
                                               int gameId = GameId)
    {
        chat::GameMessageInfo invitation;
        invitation.User = sender;
        invitation.Time = DateTime::From(time);
        invitation.Zone = chat::Zones::Zone1;
        const auto game = GameController::GetGameDataByGameId(gameId);
        invitation.RoomInfo = nimbo::GameRoomInfo{
            .RoomID = roomId, .Capacity = 2, .GameID = gameId, .RoomTypeID = game->RoomTypes.At(0)->ID};
        return invitation;
    }

    // The history as the chat server would answer it, rendered a frame later.
    void Deliver(ChatUiManager& window, List<Union<chat::MessageInfo>> history)
    {
        window.CreateChatItemInUi(history);
        engine.Advance(100ms);
    }

    static int Rows(ChatUiManager& window, ChatMessageList::RowKind kind) { return window.Messages()->CountOf(kind); }

    // What the list shows, top to bottom: a day as "-- " and its date, a text as itself, an invitation as "invitation".
    static QStringList Rows(ChatUiManager& window)
    {
        const ChatMessageList& list = *window.Messages();
        QStringList rows;
        for (int row = 0; row < list.rowCount(); ++row) {
            const QModelIndex index = list.index(row);
            switch (list.data(index, ChatMessageList::KindRole).value<ChatMessageList::RowKind>()) {
            case ChatMessageList::RowKind::DateSeparator:
                rows << "-- " + list.data(index, ChatMessageList::ContentRole).toString();
                break;
            case ChatMessageList::RowKind::Text:
                rows << list.data(index, ChatMessageList::ContentRole).toString();
                break;
            case ChatMessageList::RowKind::Invitation:
                rows << "invitation";
                break;
            }
        }
        return rows;
    }

    QDateTime Now() const { return Clock::Instance->UtcNow(); }

    // A moment in the chat server's time, some minutes after the test clock's start.
    QDateTime At(int minutes) const { return engine.clock.UtcNow().addSecs(60 * minutes); }

    // A text as the chat server pushes it.
    Union<chat::MessageInfo> TextFrom(int senderId, const QString& content, int minute = 0)
    {
        nimbo::ShortUserInfo sender;
        sender.ID = senderId;
        chat::TextMessageInfo text;
        text.User = std::move(sender);
        text.Time = DateTime::From(At(minute));
        text.ID = ++lastPushedId;
        text.Content = content;
        return text;
    }

    // Which channels the joins since the last ForgetReceived asked for: one list for each request.
    std::vector<std::vector<int>> BulkJoins() const
    {
        std::vector<std::vector<int>> joins;
        for (const auto& request : chatServer.Received<chat::JoinToChannelsReq>()) {
            auto& channels = joins.emplace_back();
            for (const auto& join : request.Req)
                channels.push_back(join->ID);
        }
        return joins;
    }
    std::vector<int> SingleJoins() const
    {
        std::vector<int> channels;
        for (const auto& join : chatServer.Received<chat::JoinToChannelReq>())
            channels.push_back(join.ID);
        return channels;
    }

    // What the live-chat bar under the games was given.
    struct Bar : QObject, chatports::LiveChatBar {
        void SetChatMessage(const Record<chat::TextMessageInfo>& message) override { shown << message->Content; }
        QStringList shown;
    } bar;

    standin::FramedServer& chatServer = standIn.chat;
    int lastPushedId = 1'000'000; // above the ids that the chat server gives

    std::vector<std::unique_ptr<RedDotItem>> rowDots;
};

// Friendship 1, with the friend, Sara, on the chat server in its channel, and the friends screen to go back to.
struct FriendOnChatFixture : ChatFixture {
    static constexpr int Channel = FriendChannel;

    void SetUp() override
    {
        EnterChat();
        ProbeWindow::For(WindowType::Friends);
        friendsCard.ID = 101;
        friendsCard.Nickname = "Sara";
        ASSERT_TRUE(sara.Join(Channel, friendsCard));
    }

    nimbo::ShortUserInfo friendsCard;
    standin::ScriptedChatClient sara{standIn};
};

// A chat window in the running app, with a panel made as the chat manager would. The messages come from the test, as
// the chat server's would.
struct ChatWindowTest : ChatFixture {
    // Unless it is told to wait, so that a test can set the servers up first.
    explicit ChatWindowTest(bool enters = true)
    {
        if (enters)
            EnterMainScene();
    }

    using ChatFixture::Friend;
    static nimbo::ShortUserInfo Friend(int id = 41, const QString& name = "Sara") { return Member(id, name); }

    ChatPanel* MakePanel(ChatType type, bool isGlobal = false, int channelId = FriendChannel)
    {
        const bool friendChat = type == ChatType::FRIEND;
        return ChatFixture::MakePanel({.type = type,
                                       .isGlobal = isGlobal,
                                       .channelId = channelId,
                                       .friendOrGroupId = friendChat ? Friend().ID : 1,
                                       .title = friendChat ? "Sara" : "Tehran Gamers",
                                       .members = 2,
                                       .friendsCard = friendChat ? Record<nimbo::ShortUserInfo>(Friend()) : nullptr});
    }
};

// A chat of each kind in the running app, opened, for the windows that the chat window's buttons open.
struct ChatWindowsFixture : ChatFixture {
    static constexpr int QuizId = 1;  // a native game, which has no page to load before it starts
    static constexpr int GroupId = 7; // or the friend's player id

    // Enters the main scene first. A friend's chat opens as a page, the others as they would inside another view.
    ChatPanel* OpenChat(ChatType type, bool isGlobal = false)
    {
        if (!IsInMainScene())
            EnterMainScene();
        const bool friendChat = type == ChatType::FRIEND;
        const int channelId = friendChat ? ChatManager::GetFriendsChannelId(1)
                              : isGlobal ? ChatManager::GetPublicGroupChannelId(1)
                                         : ChatManager::GetGroupChannelId(1);
        ChatPanel* panel = MakePanel(
            {.type = type, .isGlobal = isGlobal, .channelId = channelId, .friendOrGroupId = GroupId, .avatar = 1});
        Open(panel);
        return panel;
    }
};
