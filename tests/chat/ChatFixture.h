#pragma once

#include "appdriver/GameTest.h"
#include "chat/manager/ChatManager.h"
#include "chat/panel/ChatPanel.h"
#include "messages/hub/Friends.h"
#include "messages/hub/Groups.h"
#include "shell/reddots/RedDotManager.h"

// The app in its main scene, with the chat as the people screens drive it, and a game to start from a chat: they hand
// it the player's friends and groups, open chats and register the dots of their rows.
struct ChatFixture : GameTest {
    static ChatManager& Chat() { return *ChatManager::instance; }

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

    std::vector<std::unique_ptr<RedDotItem>> rowDots;
};
