#pragma once

// What the chat needs of the people screens above it.

#include "engine/Port.h"
#include "messages/hub/Players.h"

class SceneObject;

namespace common::chat {
struct TextMessageInfo;
}

namespace chatports {

// The friends model.
class Friends {
public:
    virtual ~Friends() = default;

    virtual void BlockFriend(int /*friendId*/) {}
    virtual void RemoveFriend(int /*friendId*/) {}
    virtual void SendGetFriendsStatus() {}
    // -1 for a player who is not a friend.
    virtual int GetFriendshipIdByFriendId(int /*friendId*/) const { return -1; }
    virtual Record<nimbo::ShortUserInfo> GetFriendUserInfo(int /*friendId*/) const { return nullptr; }
};

// The groups tab.
class Groups {
public:
    virtual ~Groups() = default;

    // The ids of the public groups that the groups start-up holds.
    virtual QList<int> PublicGroupIds() const { return {}; }
    // Where the groups tab shows a group's chat, or none before it exists.
    virtual SceneObject* ChatTab() const { return nullptr; }
    virtual void UpdateOnlineCounts() {}
};

// The live-chat bar under the games.
class LiveChatBar {
public:
    virtual ~LiveChatBar() = default;

    virtual void SetChatMessage(const Record<common::chat::TextMessageInfo>& /*message*/) {}
};

inline Port<Friends> friends;
inline Port<Groups> groups;
inline Port<LiveChatBar> liveChatBar;

} // namespace chatports
