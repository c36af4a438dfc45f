#pragma once

#include "engine/SceneObject.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Rooms.h"
#include "transport/hub/HubTypes.h"

#include <QQmlEngine>

// One game's tile in the lobby. GameTile.qml draws it.
class UI_GameItem : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by GameTiles")
    Q_PROPERTY(QString gameTitle READ Title NOTIFY titleChanged)
    Q_PROPERTY(QString gameImage READ Image CONSTANT)
    Q_PROPERTY(int coinReward READ CoinReward CONSTANT)
    Q_PROPERTY(bool hasQuickMatch READ HasQuickMatch CONSTANT)
    Q_PROPERTY(bool hasTutorial READ HasTutorial CONSTANT)
    Q_PROPERTY(bool hasCashPrize MEMBER m_hasCashPrize CONSTANT)
    // In percent. 0 when the tile shows none.
    Q_PROPERTY(int vipBonusValue READ VipBonusValue NOTIFY activeChanged)
    Q_PROPERTY(int onlinePlayers MEMBER m_onlinePlayers NOTIFY onlinePlayersChanged)

public:
    UI_GameItem(Record<nimbo::GameConfigs::GameConfig> data, bool hasCashPrize);

    void SetOnlinePlayers(int count);
    // Ignores taps for a moment, so that one meant for the loading scene starts no game.
    void StartClickDisablerTimer();

    Q_INVOKABLE void OnJoinButtonClick();
    Q_INVOKABLE void OnTutorialClick();

    const Record<nimbo::GameConfigs::GameConfig> Data;

signals:
    void titleChanged();
    void onlinePlayersChanged();

private:
    QString Title() const;
    QString Image() const;
    int CoinReward() const;
    bool HasQuickMatch() const { return Data->HasQuickMatch(); }
    bool HasTutorial() const { return !Data->TutorialURL.trimmed().isEmpty(); }
    int VipBonusValue() const;

    bool m_hasCashPrize;
    int m_onlinePlayers = 0;
    bool isClickable = true;
};
