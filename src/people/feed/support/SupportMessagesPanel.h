#pragma once

#include "messages/hub/Support.h"
#include "shell/windows/UI_WindowBase.h"

class SupportThread;

// The support thread: what support wrote and the player's answers, newest at the bottom. The player may answer the
// newest support message once, when it is replyable; otherwise the field is closed and the support form is offered.
class SupportMessagesPanel : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_MOC_INCLUDE("people/feed/support/SupportThread.h")
    Q_PROPERTY(SupportThread* messages READ Messages CONSTANT)
    Q_PROPERTY(bool replyOpen READ ReplyOpen NOTIFY inputChanged)
    Q_PROPERTY(QString placeholder READ Placeholder NOTIFY inputChanged)
    Q_PROPERTY(QString inputText READ InputText WRITE SetInputText NOTIFY inputTextChanged)
    Q_PROPERTY(QString supportName READ SupportName CONSTANT)
    Q_PROPERTY(QString avatarPath READ AvatarPath CONSTANT)
    Q_PROPERTY(int scrollToEnd MEMBER m_scrollToEnd NOTIFY scrollToEndChanged)

public:
    // Replies go without the confirmation while this preference is true. Nothing sets it, as the box is hidden.
    static inline const QString dontShowDialogBoxFileName = "dsdfn";

    SupportMessagesPanel();

    void ShowWindow(const WindowArgs& args) override;
    void OnBackClicked() override;

    // Appends the messages, each followed by the player's answers when it is replyable, and gives the newest support
    // message's ID, or 0 while none has come.
    int SetMessages(const Records<nimbo::SupportMessage>& messages);
    void SetInput();
    bool IsLastMessagePlayerMessage() const;

    Q_INVOKABLE void SendNewMessage(const QString& text);
    Q_INVOKABLE void OpenSupportPanelClicked();

    SupportThread* Messages() const { return messagesParent; }
    bool ReplyOpen() const { return m_replyOpen; }
    QString InputText() const { return m_inputText; }
    // Every change of the field passes through here, and emoji become "☒".
    void SetInputText(const QString& text);

signals:
    void inputChanged();
    void inputTextChanged();
    void scrollToEndChanged();

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void SendTheMessage(const QString& text);
    void OnReplyFailed(quint64 bubble, const QString& text);
    QString Placeholder() const;
    static QString SupportName();
    static QString AvatarPath();

    SupportThread* const messagesParent;
    Record<nimbo::SupportMessage> lastReceivedMessage;
    bool m_replyOpen = false;
    QString m_inputText;
    int m_scrollToEnd = 0;
};
