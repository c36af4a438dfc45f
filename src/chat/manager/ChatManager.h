#pragma once

#include "engine/Publication.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "lobby/Ports.h"
#include "messages/chat/Chat.h"
#include "shell/Ports.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QSet>

#include <memory>

class ChatPanel;
class ChatUiManager;

namespace Tellmark::Quillon::Chat {
class ChatConnection;
}
using Tellmark::Quillon::Chat::ChatConnection;

namespace common::nimbo {
struct Friend;
struct LongGroupInfo;
struct InGameChatColors;
struct StickerPack;
} // namespace common::nimbo

// The kind of a chat panel. Group covers private and public groups and the live chat.
enum class ChatType { FRIEND = 0, GROUP = 1, GAMEPLAY = 2 };

// The one controller of chat: it owns the chat connection and drains it, names every channel, keeps one panel per
// friend and group channel, joins them (again after a reconnect), routes what the server pushes, sends once a panel's
// channel is joined, withdraws game invitations, and remembers which channels have been read.
//
// Made with the main scene. Friends, groups, push messages and the running game reach it through `instance`.
class ChatManager : public SceneObject, public lobby::GameChat, public shell::FriendChats {
    Q_OBJECT

public:
    static inline ChatManager* instance = nullptr;

    // When the player last looked at a channel, and when its newest message came.
    struct LastSeenMessageHelper {
        QDateTime lastSeenMessageTime;
        QDateTime lastReceivedMessageTime;
    };
    // An invitation withdrawn in this run, which no later history may bring back.
    struct RemovedGameMessageHelper {
        int channelId = 0;
        int roomId = 0;
        bool operator==(const RemovedGameMessageHelper&) const = default;
    };

    ChatManager();
    ~ChatManager() override;

    // Channels: ChannelIds.cpp. Each is the CRC-32 of a text, read as a signed number.
    static int GetChannelIdHash(const QString& text);
    static int GetFriendsChannelId(int friendShipId);
    static int GetGroupChannelId(int groupId);
    static int GetPublicGroupChannelId(int groupId);
    static int GetGameChannelId(int roomId, const QString& gameNameEn);
    // -1 for a kind that is neither a friend's nor a group's.
    static int GetFriendOrGroupChannelId(ChatType chatType, int friendshipIdOrGroupId);
    // The channels of the public groups that the groups start-up holds.
    static QSet<int> PublicGroupChannelIds();
    bool IsThisChannelOpened(int channelId) const { return channelId != 0 && channelId == OpenedChatPanelChannelId; }
    static bool GetForceContinueChat(ChatType chatType) { return chatType == ChatType::FRIEND; }

    // Panels
    struct MadePanel {
        ChatPanel* panel = nullptr;
        Record<chat::JoinToChannelReq> request;
    };
    // Made hidden under `parent`, neither joined nor entered in the table.
    MadePanel InstantiateChatPanel(int channelId, int friendOrGroupId, const QString& chatTitle, int chatAvatar,
                                   ChatType chatType, bool enableBack, SceneObject* parent, bool isGlobal,
                                   const QString& friendOrGroupName, const Record<nimbo::ShortUserInfo>& friendUserInfo,
                                   bool forceContinueFromPrivateToGameplay);
    Record<chat::JoinToChannelReq> CreateChatPanelForFriend(const nimbo::Friend& friendship);
    void CreateChatPanelsForFriends(const Records<nimbo::Friend>& friends);
    void CreateChatPanelsForGroups(const Records<nimbo::LongGroupInfo>& groups, SceneObject* chatPanelsParent,
                                   bool isGlobal);
    void StartChatFromFriends(int friendShipId, int friendId, const QString& chatTitle, int chatAvatar,
                              const QString& friendName, const Record<nimbo::ShortUserInfo>& friendUserInfo);
    void StartChatFromGroups(int channelId, int groupId, const QString& chatTitle, int chatAvatar,
                             SceneObject* chatPanelParent, bool isGlobal, const QString& groupName);
    void OpenChatOfFriends(int channelId) override;
    void ExitChatPanel(int channelId);
    void RemoveChatPanel(int channelId);
    ChatPanel* GetPanel(int channelId) const;
    void SetLiveChat(int groupID);
    ChatPanel* LiveChatPanel() const;
    // Runs the action once the chat server has signed in; ends with the manager.
    void DoSomethingAfterConnected(std::function<void()> action);

    // Messages
    void SendNewTextChat(ChatPanel* chatPanel, const QString& text);
    void SendNewGameChat(int channelId, ChatPanel* chatPanel, const Record<nimbo::GameRoomInfo>& roomInfo,
                         chat::Zones zone);
    void ReportMessage(chat::Zones zone, int messageId);
    void CreateTextChatForFriendChat(int channelId, const Record<chat::TextMessageInfo>& info, bool isFromClient);
    void SendJoinedGroup(int userId, int channelId, const QString& firebaseToken);
    void SendLeftGroup(int userId, int channelId);
    void SetCanSendChatInPublicGroups();
    void RefreshChatIsNotAvailables();

    // Withdrawn invitations: GameMessages.cpp
    void RemoveGameMessage(int channelId, int roomId, bool tellServerToRemoveGameMessage = false,
                           GameMessageRemovalReason reason = GameMessageRemovalReason::Closed) override;
    bool IsGameMessageRemoved(int channelId, int roomId) const;
    // Starts the countdown through `startCountdown` and withdraws the invitation when it has run out.
    void RemoveGameMessageAfterSomeTime(int channelId, int roomId, const std::function<void()>& startCountdown,
                                        int gameId);
    // The seconds that an invitation of this game stays, or none for a game without configuration.
    static std::optional<int> InvitationLifetime(int gameId);

    // Last seen: LastSeen.cpp
    void AddNewMessageToChannelsLastMessageList(int channelId, const QDateTime& messageTime);
    void SetLastSeenMessageToChannelsLastMessageList(int channelId, const QDateTime& messageTime);
    void SaveLastSeenMessages();
    void ShowOrHideRedDot(int channelId, ChatType chatType);
    void ShowOrHideRedDot(int channelId, ChatType chatType, bool show);
    void DeleteLastSeenMessagesData();
    QDateTime GetLastMessageDateTime(ChatType chatType, int friendshipIdOrGroupId) const;

    // Utilities
    static Record<nimbo::InGameChatColors> GetNormalChatColors();
    // Every emoji of typed text becomes "☒": they travel as stickers instead.
    static QString ReplaceEmojis(const QString& text);
    struct Sticker {
        QString packName;
        QString stickerFileName;
    };
    // A text that is a configured sticker's name between colons.
    static std::optional<Sticker> GetStickerFileNameAndPack(const QString& message);
    static void LogChatInfo(const QString& text);

    // The running game's chat, for the lobby
    ViewObject* CreatePanel(SceneObject& game, const lobby::GameChatSetup& setup) override;
    void SetBackColor(const QColor& color) override;
    void ReSetNormalizedPosition() override;

    // Colours of member names in group chats, in the order in which senders first appear.
    QList<QColor> groupMembersNameColor;
    // The player's card, as the sender of the chat's local copies of sent messages.
    Record<nimbo::ShortUserInfo> UserInfo;
    // Writes the server's id into the player's latest sent text, while it is still shown. False when it is gone.
    std::function<bool(int messageId)> myLastTextMessageitem;
    bool keyboardHeightIsCalculated = false;
    QStringList emojis;
    int OpenedChatPanelChannelId = 0;
    bool friendsChatPanelsCreated = false;

    ChatConnection* Connection() const { return m_connection.get(); }
    // Hands the dropped connection's listeners to a new one, a frame after the drop.
    Routine Reconnect();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void MakeConnection(bool followsDrop);
    void Instance_OnNewMessageDataReady(const chat::NewMessageRes& args);
    void Instance_OnRemoveGameMessageDataReady(const chat::RemoveGameMessage& args);
    void Instance_OnBannedDataReady(const chat::Banned& args);
    void Instance_OnChatConnectionResumed();
    void Instance_OnChatDisconnected();
    void OnJoinToChannels(const Record<chat::JoinToChannelsRes>& res);
    void OnSendMessageSucceeded(const Record<chat::SendMessageRes>& res);
    void SendBulkJoin(Records<chat::JoinToChannelReq> requests);
    void EnterInTable(int channelId, ChatPanel* panel);
    // The table's panel of the channel, or one that `make` makes, joined at once and entered in the table.
    ChatPanel* TakeOrJoin(int channelId, const std::function<MadePanel()>& make);
    // The game's chat panel, when a game is open and has one.
    ChatPanel* InGameChatPanel() const;
    void LoadLastSeenMessages();
    // Many changes can come together, and each save writes the whole table: they go out together a moment later.
    void SaveLastSeenMessagesSoon();
    Routine DoSomethingAfterConnectedIE(std::function<void()> action);
    Routine OpenChatOfFriendsIE(int channelId);
    Routine PingServerIE();
    void ResumePings();
    Routine RemoveGameMessageAfterSomeTimeIE(int channelId, int roomId, int gameId);

    std::unique_ptr<ChatConnection> m_connection;
    // The panel table: friend and group panels, in the order in which they were made.
    std::vector<std::pair<int, QPointer<ChatPanel>>> createdChatPanels;
    // The same panels by channel, as pushes and replies look them up among a thousand friends' and groups'.
    QHash<int, QPointer<ChatPanel>> m_panelOfChannel;
    QPointer<ChatPanel> livechatPanel;
    int livechatChannelId = 0;
    SceneObject* chatPanelsParent = nullptr;
    QHash<int, LastSeenMessageHelper> channelsLastMessageList;
    QList<RemovedGameMessageHelper> removedGameMessages;
    JobHandle m_lastSeenSave;
    JobHandle m_pings;
    bool m_lastSeenUnsaved = false;
    Publication<ChatManager> m_publication{instance, this};
};
