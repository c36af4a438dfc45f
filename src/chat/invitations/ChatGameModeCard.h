#pragma once

#include "messages/hub/Configuration.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class ChatGameModeSelectionPanel;
class ChatPanel;

// One room type of a chat's mode selection, by the chat's mode of it. Its lock only says that the level is not yet
// reached: the card still starts the game, and the hub has the last word.
class ChatGameModeCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chat's mode selection")
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(bool isFree READ IsFree NOTIFY changed)
    Q_PROPERTY(int feeCoins READ FeeCoins NOTIFY changed)
    Q_PROPERTY(bool hasReward READ HasReward NOTIFY changed)
    Q_PROPERTY(int rewardCoins READ RewardCoins NOTIFY changed)
    Q_PROPERTY(bool locked READ Locked NOTIFY changed)
    Q_PROPERTY(int levelNeeded READ LevelNeeded NOTIFY changed)

public:
    explicit ChatGameModeCard(ChatGameModeSelectionPanel* window);

    void Init(const Record<nimbo::GameConfigs::RoomType>& roomType,
              const Record<nimbo::GameConfigs::GameConfig>& gameData, ChatPanel* currentChatPanel,
              int selectedCapacity);
    // The card button.
    Q_INVOKABLE void CardClicked();

    QString Name() const;
    bool IsFree() const;
    int FeeCoins() const;
    bool HasReward() const;
    int RewardCoins() const;
    bool Locked() const;
    int LevelNeeded() const;

signals:
    void changed();

private:
    Record<nimbo::GameConfigs::GameModeInfo> Mode() const;

    ChatGameModeSelectionPanel* const m_window;
    Record<nimbo::GameConfigs::RoomType> m_roomType;
    Record<nimbo::GameConfigs::GameConfig> m_game;
    QPointer<ChatPanel> m_chatPanel;
    int m_capacity = 0;
};
