#pragma once

#include "messages/hub/Configuration.h"
#include "shell/windows/UI_WindowBase.h"
#include "ui/stage/ViewList.h"

#include <array>

class ChatGameModeCard;
class ChatPanel;

// The last step of starting a game from a chat: its room types, each a card with its fee, its reward and the level it
// asks for. Public chats offer every room type, friend and group chats the first. A card hands the choice to the chat
// panel, which makes the room and posts its invitation. One for each chat panel, made when a game is first picked.
class ChatGameModeSelectionPanel : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its chat panel")
    Q_PROPERTY(QString gameName READ GameName NOTIFY changed)
    Q_PROPERTY(QString gameBanner READ GameBanner NOTIFY changed)
    Q_PROPERTY(QVariantList cards READ Cards NOTIFY changed)

public:
    static constexpr int CardCount = 3;

    explicit ChatGameModeSelectionPanel(ChatPanel* chatPanel);

    void SetPanel(const Record<nimbo::GameConfigs::GameConfig>& gameConfig, int selectedCapacity,
                  ChatPanel* currentChatPanel);
    // Takes over the window's kind, fills the window and opens it.
    void Open(const Record<nimbo::GameConfigs::GameConfig>& gameConfig, int selectedCapacity);

    QString GameName() const;
    QString GameBanner() const;

    ChatPanel* const chatPanel;

signals:
    void changed();

private:
    QVariantList Cards() const;

    Record<nimbo::GameConfigs::GameConfig> m_game;
    std::array<ChatGameModeCard*, CardCount> modesCard{};
    int m_shownCards = 0;
};
