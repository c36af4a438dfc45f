#pragma once

#include "chat/manager/ChatManager.h"
#include "engine/Job.h"
#include "messages/hub/Configuration.h"

class ChatGameModeSelectionPanel;

namespace common::nimbo {
enum class GameMode : std::int32_t;
struct CreateRoomRes;
struct EnteredPublicGroupRes;
} // namespace common::nimbo

// One chat channel on the client: a friend's, a private or public group's, the live chat or a running game's. It
// builds the request that joins its channel, knows whether the channel is joined on the current connection, keeps the
// channel's messages, loads the history while its window shows, tells the hub when the player enters and leaves a
// public group, and starts games from the chat.
//
// The panel itself stays active for as long as it lives; its window, `chatUiManager`, is what shows and hides. The
// panel is shown or hidden when that window opens or closes, which calls OnShown and OnHidden.
class ChatPanel : public SceneObject {
    Q_OBJECT

public:
    explicit ChatPanel(ChatType chatType);

    // Stores the panel's identity, sets up its window, and returns its join request. Nothing is sent.
    Record<chat::JoinToChannelReq>
    Initialize(int channelId, int friendOrGroupId, const Record<nimbo::InGameChatColors>& inGameChatColors,
               const QString& chatTitle, int chatAvatar, int channelMembersCount, bool isInGame, bool isGlobal,
               ChatType chatType, bool enableBack, const QString& friendOrGroupName,
               const Record<nimbo::ShortUserInfo>& friendUserInfo, bool forceContinueFromPrivateToGameplay);
    // A fresh join request from the panel's fields.
    Record<chat::JoinToChannelReq> Initialize() const;
    void JoinToChannel(const Record<chat::JoinToChannelReq>& req);
    // A join waits for the chat server's sign-in; the comeback then leaves this panel to it.
    bool JoinQueued() const { return static_cast<bool>(m_queuedJoin); }

    void OnJoinToChannel(const Record<chat::JoinToChannelRes>& args);
    void OnBulkJoinToChannel(const QDateTime& lastMessageTime, const Union<chat::MessageInfo>& lastMessage);
    void OnNewMessageReceived(const chat::NewMessageRes& args);
    void OnGetChatHistory(const Record<chat::GetChannelHistoryRes>& res);
    void OnGetChatHistoryForLiveChat(const Record<chat::GetChannelHistoryRes>& res);
    void CreateChatItems(const List<Union<chat::MessageInfo>>& history);
    // Asks for the channel's history once the chat server has signed in, unless the window closes first.
    void SendGetChatHistory();

    // Public groups
    void SendEnteredOrExitedChannel(bool opened);
    void OnEnteredPublicGroup(const Record<nimbo::EnteredPublicGroupRes>& res);

    // A game started from the chat: PanelGames.cpp
    void SendGameMessageAndStartGame(int capacity, const Record<nimbo::GameConfigs::GameConfig>& gameConfig,
                                     const Record<nimbo::GameConfigs::RoomType>& roomType, bool showStartGameDialogBox);
    void CreateRoom(int capacity, int friendOrGroupId, int gameId, const Record<nimbo::GameConfigs::RoomType>& roomType,
                    bool showStartGameDialogBox);
    void OnCreateRoom(const Record<nimbo::CreateRoomRes>& res);

    // Withdrawn invitations
    void RemoveGameMessage(int roomId);
    void SetLastCreatedMessageTime();

    void AddMessage(const Union<chat::MessageInfo>& info);
    bool ContainsNoMessage() const { return messages.IsNull() || messages.empty(); }
    bool IsMessageAlreadyCreated(const Union<chat::MessageInfo>& info) const;
    chat::Zones GetZone() const;
    QDateTime GetLastMessageDateTime() const;

    // Runs the action once the channel is joined, unless the window closes or the panel goes first.
    void DoSomethingAfterJoiningToChannel(std::function<void()> action);

    bool IsChatAvailable() const { return m_chatAvailable; }
    void SetIsChatAvailable(bool available);

    // The window's opening and closing.
    void OnShown();
    void OnHidden();

    ChatUiManager* const chatUiManager;
    // Made when the player first picks a game in this chat.
    ChatGameModeSelectionPanel* ChatGameModeSelection();

    int friendOrGroupId = 0;
    Record<nimbo::ShortUserInfo> friendUserInfo;
    QString friendOrGroupName;
    Record<nimbo::GameConfigs::GameConfig> currentGameConfig;
    Record<nimbo::GameConfigs::RoomType> currentRoomType;
    ChatType chatType;
    bool isLiveChatPanel = false;
    bool isGlobal = false;
    bool CanSendTextMessageInPublicReceived = false;
    bool CanSendTextMessageInPublic = false;
    bool PublicGroupChatNeedsVip = false;
    bool ShowPublicGroupWatchAdBox = false;
    QString PublicGroupError;
    int ChannelId = 0;
    bool BackWorks = false;
    bool ForceContinueFromPrivateToGameplay = false;
    Record<chat::JoinToChannelReq> JoinToChannelReq;
    Union<chat::MessageInfo> LastMessage;
    bool buttonClicked = false;
    // Null until the first join reply or history.
    List<Union<chat::MessageInfo>> messages;
    bool isFirstBubblesCreationinPublicGroup = false;

protected:
    void OnDestroyed() override;

private:
    Record<chat::JoinToChannelReq> m_queuedJoin;
    void SetCallbacks();
    void Instance_OnChatDisconnected();
    void Instance_OnChatConnectionResumed();
    Routine DoSomethingAfterJoiningToChannelIE(std::function<void()> action);
    Routine SendGetChatHistoryIE();
    bool IsOpened() const;
    bool StartsFriendlyMatchTutorial() const;
    void SendCreateRoom(nimbo::GameMode gameMode, int groupId, int gameId, int roomTypeId, int capacity);

    bool m_chatAvailable = false;
    // Whether the panel has listened to a chat connection, whose listeners a later connection takes on.
    bool m_listened = false;
    ChatGameModeSelectionPanel* m_modeSelection = nullptr;
};
