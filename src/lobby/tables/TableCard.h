#pragma once

#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Rooms.h"

#include <QObject>

// One room of the tables list. It is a plain value that works out what its card shows only when it is asked, so a row
// that is out of sight costs nothing.
class TableCard {
    Q_GADGET
    Q_PROPERTY(QString gameName READ GameName)
    Q_PROPERTY(QString gameIcon READ GameIcon)
    Q_PROPERTY(int level READ Level)
    Q_PROPERTY(int enterance READ Enterance)
    Q_PROPERTY(int prize READ Prize)
    Q_PROPERTY(bool isStarted MEMBER isStarted)
    Q_PROPERTY(bool isVip READ IsVip)
    Q_PROPERTY(bool hasOwner READ HasOwner)
    Q_PROPERTY(QDateTime closesAt MEMBER closesAt)
    Q_PROPERTY(QVariantList seats READ Seats)

public:
    // A player's room. Its first player is its owner.
    static TableCard ForPlayersRoom(const Record<common::nimbo::GameRoomInfo>& roomInfo, bool isStarted);
    // A room of the server's own, which leaves the list when its time is up.
    static TableCard ForPimoraRoom(const Record<common::nimbo::GameRoomInfo>& roomInfo, bool isStarted);

    QString GameName() const;
    QString GameIcon() const;
    int Level() const { return thisRoomInfo->MinimumRequiredLevel; }
    int Enterance() const;
    int Prize() const;
    bool HasOwner() const { return !closesAt.isValid(); }
    bool IsVip() const { return HasOwner() && thisRoomInfo->UserInfos.At(0)->IsVip; }
    // What PlayerInfoInCard shows of each player, the owner first. A free seat is null.
    QVariantList Seats() const;

    Record<common::nimbo::GameRoomInfo> thisRoomInfo;
    Record<common::nimbo::GameConfigs::GameConfig> game; // null when the catalogue does not have it
    bool isStarted = false;
    QDateTime closesAt;
};
