#pragma once

#include "lobby/matchmaking/PlayerInfoHolderInMatchmaking.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Rooms.h"
#include "shell/time/CountDown.h"
#include "shell/windows/PopupAnimation.h"
#include "ui/stage/ViewList.h"
#include "ui/stage/ViewObject.h"

// The pop-up of a room while the hub gathers its players. The back key is locked for as long as it is open. One pop-up
// serves every match, so that its view is made only once.
class MatchmakingPanel : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by MatchmakingManager")
    Q_PROPERTY(PopupAnimation* popup MEMBER m_popup CONSTANT)
    Q_PROPERTY(QString gameName READ GameName NOTIFY changed)
    Q_PROPERTY(QString gameImage READ GameImage NOTIFY roomChanged)
    Q_PROPERTY(int boxHeight READ BoxHeight NOTIFY seatsChanged)
    Q_PROPERTY(PlayerInfoHolderInMatchmaking* ownSeat MEMBER m_ownSeat CONSTANT)
    Q_PROPERTY(QVariantList createdOpponents READ CreatedOpponents NOTIFY seatsChanged)
    Q_PROPERTY(int seatedPlayers READ SeatedPlayers NOTIFY changed)
    Q_PROPERTY(CountDown* countDown MEMBER countDown CONSTANT)
    Q_PROPERTY(double shareOfTimeLeft READ ShareOfTimeLeft NOTIFY changed)
    Q_PROPERTY(bool isStarting MEMBER m_isStarting NOTIFY changed)
    Q_PROPERTY(bool canCancel MEMBER m_canCancel NOTIFY changed)

public:
    MatchmakingPanel();

    // Shows the room with its seats empty, and starts the countdown to the game's start.
    void Open(int gameStartTime, const Record<nimbo::GameConfigs::GameConfig>& gameConfig,
              const Record<nimbo::GameRoomInfo>& room);
    void Close();
    bool IsOpen() const { return IsActiveSelf(); }
    const Record<nimbo::GameRoomInfo>& RoomInfo() const { return roomInfo; }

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

signals:
    void changed();
    void roomChanged();
    void seatsChanged();

private:
    QVariantList CreatedOpponents() const { return ViewList(Seats()); }
    QList<PlayerInfoHolderInMatchmaking*> Seats() const { return createdOpponents.mid(0, m_opponents); }
    void OnDestroyed() override;
    void Release();
    void MatchmakingTimerFinished();

    Record<nimbo::GameRoomInfo> roomInfo;
    Record<nimbo::GameConfigs::GameConfig> m_game;
    int m_gameStartTime = 0;
    bool m_canCancel = false;
    bool m_isStarting = false;
    int m_opponents = 0;
    JobHandle m_cancelHiding;
    PopupAnimation* m_popup = new PopupAnimation(this);
    CountDown* countDown = new CountDown(this);
    PlayerInfoHolderInMatchmaking* m_ownSeat = new PlayerInfoHolderInMatchmaking(this);
    QList<PlayerInfoHolderInMatchmaking*> createdOpponents; // as many as any room has needed so far
};
