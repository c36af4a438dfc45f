#pragma once

#include "shell/windows/UI_WindowBase.h"

#include <QPointer>

class ChatPanel;

// The options of a chat: block or remove the friend of a friend's chat, or report one message of somebody else's.
// It belongs to one chat window, which shows the buttons that fit what was pressed.
class ChatOptionsPanel : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its chat window")
    Q_PROPERTY(bool blockShown MEMBER m_block NOTIFY optionsChanged)
    Q_PROPERTY(bool reportMessageShown MEMBER m_report NOTIFY optionsChanged)
    Q_PROPERTY(bool removeShown MEMBER m_remove NOTIFY optionsChanged)

public:
    explicit ChatOptionsPanel(Layer layer);

    void SetFieldsAndUI(int friendOrGroupId, ChatPanel* chatPanel);
    void SetOptions(bool blockFriend, bool reportMessage, bool removeFriend);
    void SetMessageIdForReport(int messageId) { this->messageId = messageId; }

    Q_INVOKABLE void BlockClicked();
    Q_INVOKABLE void RemoveClicked();
    Q_INVOKABLE void ReportMessageClicked();

    int MessageId() const { return messageId; }

signals:
    void optionsChanged();

private:
    void HideWithChat();
    void Report();

    int friendOrGroupId = 0;
    int messageId = 0;
    QPointer<ChatPanel> chatPanel;
    bool m_block = false;
    bool m_report = false;
    bool m_remove = false;
};
