#pragma once

#include "chat/manager/ChatManager.h"
#include "shell/windows/UI_WindowBase.h"

#include <QColor>

class ChatGameMessageItem;
class ChatGameRequestPanel;
class ChatLoadingPanel;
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

    Q_PROPERTY(ChatTemplate chatTemplate READ Template NOTIFY headerChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY headerChanged)
    // The view reports its input field's height, which the lift above the keyboard leaves out.
    Q_PROPERTY(double inputFieldHeight MEMBER m_inputFieldHeight NOTIFY inputFieldHeightChanged)
    Q_PROPERTY(int avatarId MEMBER m_avatarId NOTIFY headerChanged)
    Q_PROPERTY(QString photoUrl MEMBER m_photoUrl NOTIFY headerChanged)
    Q_PROPERTY(int groupIconId MEMBER m_groupIconId NOTIFY headerChanged)
    Q_PROPERTY(bool showsVipBadge MEMBER m_vipBadge NOTIFY headerChanged)
    Q_PROPERTY(QString headline READ Headline NOTIFY headerChanged)
    Q_PROPERTY(bool hasHeadline READ HasHeadline NOTIFY headerChanged)
    Q_PROPERTY(bool topPanelShown MEMBER m_topPanelShown NOTIFY headerChanged)

    Q_PROPERTY(bool usesGameColors READ UsesGameColors NOTIFY colorsChanged)
    Q_PROPERTY(QColor backColor MEMBER m_backColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor iconColor MEMBER m_iconColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor inputTextColor MEMBER otherTextColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor inputColor MEMBER otherBubbleColor NOTIFY colorsChanged)

    Q_PROPERTY(ChatMessageList* messages READ Messages CONSTANT)
    Q_PROPERTY(ChatLoadingPanel* loadingPanel READ LoadingPanel NOTIFY loadingChanged)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY loadingChanged)
    Q_PROPERTY(double bottomInset MEMBER m_bottomInset NOTIFY bottomInsetChanged)
    // How far the keyboard or a sheet under the chat lifts the input bar.
    Q_PROPERTY(double lift READ Lift NOTIFY bottomInsetChanged)
    Q_PROPERTY(bool typing MEMBER m_typing NOTIFY typingChanged)
    Q_PROPERTY(QString inputText MEMBER m_inputText NOTIFY inputTextChanged)
    Q_PROPERTY(bool muted MEMBER isMute NOTIFY noticeChanged)

    // What the player may send, from SendPermission.cpp
    Q_PROPERTY(bool noticeShown READ NoticeShown NOTIFY noticeChanged)
    Q_PROPERTY(bool inputUsable READ InputUsable NOTIFY noticeChanged)
    Q_PROPERTY(bool sendUsable READ SendUsable NOTIFY noticeChanged)
    Q_PROPERTY(bool suggestGameUsable READ SuggestGameUsable NOTIFY noticeChanged)
    Q_PROPERTY(bool emojiShown READ EmojiShown NOTIFY noticeChanged)
    Q_PROPERTY(QString placeholder READ Placeholder NOTIFY noticeChanged)
    Q_PROPERTY(bool placeholderSmall READ PlaceholderSmall NOTIFY noticeChanged)
    Q_PROPERTY(bool registerShown READ RegisterShown NOTIFY noticeChanged)
    Q_PROPERTY(bool buyVipShown READ BuyVipShown NOTIFY noticeChanged)
    Q_PROPERTY(bool contactSupportShown READ ContactSupportShown NOTIFY noticeChanged)
    Q_PROPERTY(bool levelIsLowShown READ LevelIsLowShown NOTIFY noticeChanged)
    Q_PROPERTY(int levelNeeded READ LevelNeeded NOTIFY noticeChanged)
    Q_PROPERTY(ChatWatchAdForPublicChatPanel* watchAdToChatInPublicBox READ WatchAdBox NOTIFY noticeChanged)

public:
    // Which controls a chat's window has. The kind decides, and so does what a control does not offer: an invitation
    // in the live chat has no lock image and hence no join, a game's chat has no header and never shows invitations.
    enum class ChatTemplate { Friend, Group, Live, InGame };
    Q_ENUM(ChatTemplate)

    ChatUiManager(ChatPanel* panel, Layer layer);
    ~ChatUiManager() override;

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
    // Whether an invitation names a room of a known game and room type; one that does not is logged.
    static bool IsPlayableInvitation(const Record<chat::GameMessageInfo>& info);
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

    // The buttons and the input field
    Q_INVOKABLE void CloseClicked();
    Q_INVOKABLE void SuggestGameClicked();
    Q_INVOKABLE void OptionsClicked();
    Q_INVOKABLE void IconClicked();
    Q_INVOKABLE void EmojiButtonClicked();
    Q_INVOKABLE void MuteButtonClicked();
    Q_INVOKABLE void RegisterClicked();
    Q_INVOKABLE void BuyVipClicked();
    Q_INVOKABLE void ContactSupportClicked();
    Q_INVOKABLE void ChatInputOnValueChanged(const QString& text);
    Q_INVOKABLE void ChatInputOnSelect();
    Q_INVOKABLE void ChatInputOnDeSelect();
    Q_INVOKABLE void OnSubmitInputField(const QString& text);
    void OnBackClicked() override;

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

    // Where the message area's bottom rests while nothing covers it.
    static constexpr double RestingBottomInset = 200;

    ChatTemplate Template() const;
    ChatType Kind() const { return m_chatType; }
    bool IsGlobal() const { return m_isGlobal; }
    // Made when it is first needed, as the panels of all friends are made at once.
    ChatMessageList* Messages() const;
    QString InputText() const { return m_inputText; }
    // The dots while the history is on its way: on at each opening, off once it has come or cannot.
    bool IsLoading() const;
    void SetLoading(bool loading);
    double Lift() const { return std::max(0.0, m_bottomInset - RestingBottomInset); }

signals:
    void headerChanged();
    void colorsChanged();
    void loadingChanged();
    void bottomInsetChanged();
    void typingChanged();
    void inputTextChanged();
    void noticeChanged();
    void inputFieldHeightChanged();
    // The list should show its newest message.
    void scrollToEnd();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    // What the latest evaluation of the send permission shows.
    struct Notice {
        SendChatStatus status = SendChatStatus::WaitForEnteredPublicGroupResAndCanSendGame;
        bool panelShown = false;
        bool inputUsable = false;
        bool sendUsable = false;
        bool suggestGameUsable = false;
        bool emojiShown = false;
        QString placeholderKey = "Chat_Placeholder";
        std::optional<int> banCount; // with a unit in placeholderUnitKey
        QString placeholderUnitKey;
        bool placeholderSmall = false;
        bool registerShown = false;
        bool buyVipShown = false;
        bool supportShown = false;
        bool levelIsLowShown = false;
        bool watchAdShown = false;
    };

    // Which optional controls the window's template has.
    bool HasOptions() const;
    bool HasIconButton() const;
    bool HasMuteButton() const;
    bool HasSuggestGame() const;
    bool HasNoticeActions() const;
    bool HasWatchAdBox() const;

    Routine MeasureKeyboardAndPullUp();
    Routine RenderHistory(List<Union<chat::MessageInfo>> history);
    void Tween(double to);
    void SetTyping(bool typing);

    // SendPermission.cpp
    void ApplyStatus(SendChatStatus status, bool show);
    static QString BanText(int seconds, Notice& notice);

    QString Headline() const;
    bool HasHeadline() const { return m_hasHeadline; }
    bool UsesGameColors() const { return isInGame; }
    ChatLoadingPanel* LoadingPanel() const { return m_loadingPanel; }
    bool NoticeShown() const { return m_notice.panelShown; }
    bool InputUsable() const { return m_notice.inputUsable; }
    bool SendUsable() const { return m_notice.sendUsable; }
    bool SuggestGameUsable() const { return m_notice.suggestGameUsable; }
    bool EmojiShown() const { return m_notice.emojiShown; }
    QString Placeholder() const;
    bool PlaceholderSmall() const { return m_notice.placeholderSmall; }
    bool RegisterShown() const { return m_notice.registerShown; }
    bool BuyVipShown() const { return m_notice.buyVipShown; }
    bool ContactSupportShown() const { return m_notice.supportShown; }
    bool LevelIsLowShown() const { return m_notice.levelIsLowShown; }
    int LevelNeeded() const;
    ChatWatchAdForPublicChatPanel* WatchAdBox() const { return m_notice.watchAdShown ? m_watchAd : nullptr; }

    friend class ChatMessageList;

    mutable ChatMessageList* m_list = nullptr;
    ChatLoadingPanel* m_loadingPanel = nullptr;
    ChatType m_chatType = ChatType::FRIEND;
    bool m_isGlobal = false;

    QString m_title;
    double m_inputFieldHeight = 0;
    int m_avatarId = -1;
    QString m_photoUrl;
    int m_groupIconId = -1;
    bool m_vipBadge = false;
    Record<nimbo::LocaliseString> m_headline;
    bool m_hasHeadline = false;
    bool m_topPanelShown = true;
    QColor m_backColor;
    QColor m_iconColor;
    std::function<void()> m_iconButton;

    QString m_inputText;
    bool m_typing = false;
    double m_bottomInset = RestingBottomInset;
    JobHandle m_pull;
    JobHandle m_keyboard;
    JobHandle m_rendering;
    bool m_loading = false;

    Notice m_notice;
    ChatWatchAdForPublicChatPanel* m_watchAd = nullptr;
    ChatGameRequestPanel* m_gameRequestPanel = nullptr;
    ChatOptionsPanel* m_optionsPanel = nullptr;
    ChatStickersPanel* m_stickersPanel = nullptr;

    QHash<int, QColor> usersColor;
    int lastColorIndex = 0;
};
