#pragma once

#include "chat/manager/ChatManager.h"
#include "messages/hub/Configuration.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace common::nimbo {
struct JoinToOpenRoomRes;
}

// The state and actions of one game invitation in a chat's message list: what it offers, its lock or join button, the
// countdown of somebody else's invitation, and joining its room. The list holds one for each invitation row, and the
// row's delegate shows it.
class ChatGameMessageItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chat's message list")

public:
    explicit ChatGameMessageItem(QObject* parent);

    void SetMessage(const Record<chat::GameMessageInfo>& gameMessageInfo, bool itsMyMessage, int channelId,
                    bool isIngame, const QColor& bubbleColor, const QColor& textColor, ChatType chatType, bool isGlobal,
                    ChatPanel* chatPanel);
    int GetRoomId() const;
    void StartCountdown();
    Q_INVOKABLE void JoinGame();
};
