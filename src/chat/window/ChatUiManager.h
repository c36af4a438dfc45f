#pragma once

#include "chat/manager/ChatManager.h"
#include "shell/windows/UI_WindowBase.h"

#include <QColor>

class ChatGameMessageItem;
class ChatGameRequestPanel;
class ChatMessageList;
class ChatOptionsPanel;
class ChatStickersPanel;
class ChatWatchAdForPublicChatPanel;

namespace common::nimbo {
struct InGameChatColors;
}

// What the player may send in an open chat, and why not.
enum class SendChatStatus {
    CanSend = 0,
    NotRegistered = 1,
    NotVip = 2,
    NotRegisteredCanSendGame = 3,
    NotVipCanSendGame = 4,
    UserReported = 5,
    ChatReported = 6,
    WaitForEnteredPublicGroupResAndCanSendGame = 7,
    Muted = 8,
    LowLevel = 9,
};

// The window of one chat channel: a friend's chat, a group's (shown inside the groups tab), the live chat, or the
// chat beside a running game. It shows its panel's messages, lets the player write, and tells why not when the player
// may not. Each panel has its own window, and the window its own options, sticker and game-request windows, made
// when they are first opened.
class ChatUiManager : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its chat panel")

public:
    ChatUiManager(ChatPanel* panel, Layer layer);

    // Once, from ChatPanel::Initialize.
    void SetChatUi(int friendOrGroupId, const Record<nimbo::InGameChatColors>& inGameChatColors,
                   const QString& chatTitle, int chatAvatar, int channelMembersCount, bool isInGame, bool isGlobal,
                   ChatType chatType, bool isFriendVip, const Record<nimbo::ShortUserInfo>& friendUserInfo);

    // Sending: the send button, Enter, and the stickers.
    Q_INVOKABLE void SendNewChat(const QString& text);
    void PullUpChat(double bubblesNewYPos, double inputNewYPos = 0);
    void PullDownChat();
    void ClearNewChatText();

    // The message list: ChatMessageList.cpp
    void CreateChatItemInUi(const List<Union<chat::MessageInfo>>& history);
    void CreateTextChatItemInUi(const Record<chat::TextMessageInfo>& info, bool isCreatedFromClient);
    void CreateGameChatItemInUi(const Record<chat::GameMessageInfo>& info);
    void NewChatReceived(const chat::NewMessageRes& args);
    void CreateMessageNotif(const Record<chat::GameMessageInfo>& info);
    void RemoveGameMessage(int roomId);
    bool GameMessageExists(int roomID) const;
    bool IsMessageAlreadyCreated(const Union<chat::MessageInfo>& messageInfo) const;
    static bool ChatGameMessageExistsInHistory(int roomId, const List<Union<chat::MessageInfo>>& history);
    QColor GetNameColor(int userId);
    void DestroyAllChatItems();
    void ReSetNormalizedPosition();

    // What the player may send: SendPermission.cpp
    SendChatStatus GetSendChatStatus() const;
    void ShowOrHideChatIsNotAvailable(bool show);
    void RefreshChatIsNotAvailable();

    void SetBackColor(const QColor& color);
    // The groups tab shows a group's name and picture itself.
    void SetTopPanelShown(bool shown);

    // The windows of this chat, each made when it is first opened.
    ChatGameRequestPanel* GameRequestPanel();
    ChatOptionsPanel* OptionsPanel();
    ChatStickersPanel* StickersPanel();

    ChatPanel* const currentChatPanel;
    bool isInGame = false;
    int friendOrGroupId = 0;
    QColor selfBubbleColor;
    QColor otherBubbleColor;
    QColor selfTextColor;
    QColor otherTextColor;
    bool isMute = false;
    QDateTime lastCreatedChatItemTime;
    QDateTime lastCreatedDateHolderDate;
    bool firstDateHolderCreated = false;

    // The soft keyboard's height, measured once for every chat window.
    static inline double justKeyboardHeight = 0;
    static inline double KeyboardHeightWithInput = 0;
};
