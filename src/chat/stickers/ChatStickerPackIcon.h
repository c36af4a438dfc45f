#pragma once

#include "messages/hub/Configuration.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ChatPanel;
class ChatStickersListPanel;
class ChatStickersPanel;

// A pack's tab in the sticker window. Its page is made the first time that it is picked, and then only shown or
// hidden.
class ChatStickerPackIcon : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the sticker window")
    Q_PROPERTY(QString packName READ PackName NOTIFY changed)
    Q_PROPERTY(QString iconFile READ IconFile NOTIFY changed)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(bool isOn READ IsOn NOTIFY toggled)
    // A picked tab grows and rises, except beside a game.
    Q_PROPERTY(bool animates READ Animates NOTIFY changed)

public:
    explicit ChatStickerPackIcon(ChatStickersPanel* window);

    // The first tab is on from the start.
    void Set(const Record<nimbo::StickerPack>& pack, int index, ChatPanel* panel);
    // The tab's toggle.
    Q_INVOKABLE void Select();
    void SetOn(bool isOn);
    void toggleValueChanged(bool isOn);

    bool IsOn() const { return m_isOn; }
    QString PackName() const;
    QString IconFile() const;
    QString Title() const;
    bool Animates() const;

    Record<nimbo::StickerPack> stickerPack;
    ChatStickersListPanel* stickersListPanel = nullptr;

signals:
    void changed();
    void toggled();

private:
    ChatStickersPanel* const chatStickersPanel;
    QPointer<ChatPanel> chatPanel;
    bool m_isOn = false;
};
