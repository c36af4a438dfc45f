#pragma once

#include "lobby/matchmaking/PlayerInfoHolderInMatchmaking.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Rooms.h"
#include "shell/time/CountDown.h"
#include "shell/windows/PopupAnimation.h"
#include "ui/stage/ViewList.h"
#include "ui/stage/ViewObject.h"

// The pop-up of one room while the hub gathers its players. The back key is locked for as long as it lives.
class MatchmakingPanel : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by MatchmakingManager")
    Q_PROPERTY(PopupAnimation* popup MEMBER m_popup CONSTANT)
    Q_PROPERTY(QString gameName READ GameName NOTIFY changed)
    Q_PROPERTY(QString gameImage READ GameImage CONSTANT)
    Q_PROPERTY(int boxHeight READ BoxHeight CONSTANT)
    Q_PROPERTY(PlayerInfoHolderInMatchmaking* ownSeat MEMBER m_ownSeat CONSTANT)
    Q_PROPERTY(QVariantList createdOpponents READ CreatedOpponents CONSTANT)
    Q_PROPERTY(int seatedPlayers READ SeatedPlayers NOTIFY changed)
    Q_PROPERTY(CountDown* countDown MEMBER countDown CONSTANT)
    Q_PROPERTY(double shareOfTimeLeft READ ShareOfTimeLeft NOTIFY changed)
    Q_PROPERTY(bool isStarting MEMBER m_isStarting NOTIFY changed)
    Q_PROPERTY(bool canCancel MEMBER m_canCancel NOTIFY changed)

public:
    MatchmakingPanel(int gameStartTime, Record<nimbo::GameConfigs::GameConfig> gameConfig,
                     Record<nimbo::GameRoomInfo> room);

    // A player keeps a seat until a list comes without them, and a newcomer takes the first free one.
    void UpdatePlayersList(const Records<nimbo::ShortUserInfo>& players);
    void HideCancelBtn();
    void StopCountDown();
    Q_INVOKABLE void Cancel();

    QString GameName() const;
    QString GameImage() const;
    int BoxHeight() const;
    int SeatedPlayers() const;
    double ShareOfTimeLeft() const;

    const Record<nimbo::GameRoomInfo> roomInfo;

signals:
    void changed();

private:
    QVariantList CreatedOpponents() const { return ViewList(createdOpponents); }
    void OnCreated() override;
    void OnDestroyed() override;
    void MatchmakingTimerFinished();

    Record<nimbo::GameConfigs::GameConfig> m_game;
    int m_gameStartTime;
    bool m_canCancel;
    bool m_isStarting = false;
    PopupAnimation* m_popup = new PopupAnimation(this);
    CountDown* countDown = new CountDown(this);
    PlayerInfoHolderInMatchmaking* m_ownSeat = new PlayerInfoHolderInMatchmaking(this);
    QList<PlayerInfoHolderInMatchmaking*> createdOpponents;
};
