#pragma once

#include "chat/manager/ChatManager.h"
#include "engine/Job.h"
#include "messages/hub/Configuration.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace common::nimbo {
struct JoinToOpenRoomRes;
}

// The state and actions of one game invitation in a chat's message list: what it offers, its lock or join button, the
// countdown of somebody else's invitation, and joining its room. The list holds one for each invitation row, and the
// row's delegate shows it; the sender's name, avatar, time and colours come from the row like a text's.
class ChatGameMessageItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chat's message list")
    Q_PROPERTY(QString title READ Title NOTIFY changed)         // the game's name in the player's language
    Q_PROPERTY(QString gameImage READ GameImage NOTIFY changed) // the game's picture, an address
    Q_PROPERTY(bool showsFee READ ShowsFee NOTIFY changed)      // false for a free room
    Q_PROPERTY(int feeCoins READ FeeCoins NOTIFY changed)
    Q_PROPERTY(bool showsReward READ ShowsReward NOTIFY changed) // false shows "no reward"
    Q_PROPERTY(int rewardCoins READ RewardCoins NOTIFY changed)
    Q_PROPERTY(bool locked READ Locked NOTIFY changed) // below the room's level: the lock and the level, no join
    Q_PROPERTY(int neededLevel READ NeededLevel NOTIFY changed)
    Q_PROPERTY(bool joinable READ Joinable NOTIFY changed)
    Q_PROPERTY(bool showsCountdown READ ShowsCountdown NOTIFY changed)
    Q_PROPERTY(QString countdownText READ CountdownText NOTIFY changed) // "mm:ss"

public:
    explicit ChatGameMessageItem(QObject* parent);
    ~ChatGameMessageItem() override;

    void SetMessage(const Record<chat::GameMessageInfo>& gameMessageInfo, bool itsMyMessage, int channelId,
                    bool isIngame, const QColor& bubbleColor, const QColor& textColor, ChatType chatType, bool isGlobal,
                    ChatPanel* chatPanel);
    int GetRoomId() const;
    void StartCountdown();
    Q_INVOKABLE void JoinGame();

    QString Title() const;
    QString GameImage() const;
    bool ShowsFee() const;
    int FeeCoins() const;
    bool ShowsReward() const;
    int RewardCoins() const;
    bool Locked() const;
    int NeededLevel() const;
    bool Joinable() const;
    bool ShowsCountdown() const;
    QString CountdownText() const;

signals:
    void changed();

private:
    // What a join needs to go on with when the bubble has gone meanwhile, as it does when a history replaces the rows.
    struct Invitation {
        Record<nimbo::GameConfigs::GameConfig> game;
        Record<nimbo::GameConfigs::RoomType> roomType;
        Record<nimbo::GameRoomInfo> room;
        int channelId = 0;
        ChatType chatType = ChatType::FRIEND;
        bool isGlobal = false;
    };

    Record<nimbo::GameConfigs::GameModeInfo> Mode() const;
    static void JoinToOpenRoom(const Invitation& invitation, QPointer<ChatGameMessageItem> item);
    static void OnJoinToOpenRoom(const Invitation& invitation, const nimbo::JoinToOpenRoomRes& res);
    Routine CountDown();

    Invitation m_invitation;
    Record<chat::GameMessageInfo> gameMessageInfo;
    bool itsMyMessage = false;
    // The player's own invitation is drawn without a lock or a join, as the player is in its room already.
    bool m_hasLock = false;
    bool m_countsDown = false;
    int destroyDuration = 0; // seconds
    bool buttonClicked = false;
    JobHandle m_countdown;
};
