#pragma once

#include "appdriver/GameTest.h"
#include "appdriver/ProbeWindow.h"
#include "chat/Ports.h"
#include "chat/connection/ChatConnection.h"
#include "chat/manager/ChatManager.h"
#include "chat/panel/ChatPanel.h"
#include "messages/framework/SignIn.h"
#include "messages/hub/Friends.h"
#include "messages/hub/Groups.h"
#include "shell/reddots/RedDotManager.h"
#include "standin/ScriptedChatClient.h"
#include "standin/StandIn.h"

// The app in its main scene, with the chat as the people screens drive it: they hand it the player's friends and
// groups, open chats and register the dots of their rows. The stand-in plays the chat server.
struct ChatFixture : GameTest {
    explicit ChatFixture(const standin::Options& options = {})
        : GameTest(options)
    {
        chatports::liveChatBar.Connect(&bar, &bar);
    }

    static ChatManager& Chat() { return *ChatManager::instance; }
    static bool SignedIn() { return ChatConnection::Instance && ChatConnection::Instance->IsChatConnected(); }

    // Until the chat server has signed the app in.
    void EnterChat()
    {
        EnterMainScene();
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
    static constexpr int Channel = 1895332204; // friendship 1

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
