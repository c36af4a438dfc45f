#pragma once

#include "engine/Job.h"
#include "engine/Routine.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Rooms.h"

#include <QObject>
#include <QQmlEngine>

namespace common::nimbo {
struct JoinToOpenRoomRes;
}

class SceneObject;

// One open room of a group's games tab: the game, its picture and how full the room is. A tap joins the room when the
// game's page is loaded and the fee can be paid; the entry goes within a second of its room being known as closed.
class GameInGroupItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the group page")
    Q_PROPERTY(QString nameText READ NameText CONSTANT)
    Q_PROPERTY(QString iconImage READ IconImage CONSTANT)
    Q_PROPERTY(QString capacityText READ CapacityText CONSTANT) // "players/capacity"
    Q_PROPERTY(int playerCount READ PlayerCount CONSTANT)
    Q_PROPERTY(int capacity READ Capacity CONSTANT)

public:
    // The entry's watch runs on the owner's clock and ends with it.
    GameInGroupItem(QObject* parent, SceneObject* owner);
    ~GameInGroupItem() override { m_watch.Cancel(); }

    void Init(const Record<nimbo::GameRoomInfo>& gameRoomInfo, int groupChannelId, int capacity, int gameId,
              bool isGlobal);
    Q_INVOKABLE void Clicked();
    void OnJoinToOpenRoom(const nimbo::JoinToOpenRoomRes& res);
    int RoomId() const { return gameRoomInfo->RoomID; }

    Record<nimbo::GameRoomInfo> gameRoomInfo;
    Record<nimbo::GameConfigs::GameConfig> gameData;
    int groupChannelId = 0;
    bool isGlobal = false;
    bool buttonClicked = false;

private:
    QString NameText() const;
    QString IconImage() const;
    QString CapacityText() const { return QString::number(PlayerCount()) + "/" + QString::number(m_capacity); }
    int PlayerCount() const { return gameRoomInfo->PlayerCount; }
    int Capacity() const { return m_capacity; }
    static bool IsClosed(int roomId);
    void RemoveSelf();
    Routine CheckIfRoomClosed();
    void Join(const Record<nimbo::GameConfigs::RoomType>& roomType);

    SceneObject* m_owner;
    int m_capacity = 0;
    JobHandle m_watch;
};
