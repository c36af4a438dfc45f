#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ChatPanel;
class ChatStickersPanel;

// One sticker of a pack's page. A tap sends it into the chat as its name between colons, which every chat client
// shows as the picture, and closes the sticker window.
class ChatStickerItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a sticker pack's page")
    Q_PROPERTY(QString packName MEMBER m_packName NOTIFY changed)
    Q_PROPERTY(QString fileName MEMBER m_fileName NOTIFY changed)
    Q_PROPERTY(QString stickerName MEMBER m_stickerName NOTIFY changed)

public:
    ChatStickerItem(ChatStickersPanel* window, QObject* parent);

    void Set(const QString& stickerFileName, const QString& stickerName, const QString& packName, ChatPanel* panel);
    // The sticker's button.
    Q_INVOKABLE void Send();

signals:
    void changed();

private:
    ChatStickersPanel* const m_window;
    QPointer<ChatPanel> chatPanel;
    QString m_fileName;
    QString m_stickerName;
    QString m_packName;
};
