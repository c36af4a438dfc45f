#pragma once

#include "engine/Job.h"
#include "messages/hub/GameCatalogue.h"
#include "transport/hub/HubTypes.h"

#include <QQmlEngine>

// What one room type costs and pays, and whether the player's level lets them in.
class GameModeCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the mode selection")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(int enteranceCoin MEMBER enteranceCoin NOTIFY changed)
    Q_PROPERTY(int prize READ Prize NOTIFY changed)
    Q_PROPERTY(int levelNeeded READ LevelNeeded NOTIFY changed)
    Q_PROPERTY(bool locked READ IsLocked NOTIFY changed)

public:
    explicit GameModeCard(QObject* parent);

    void Init(const Record<nimbo::GameConfigs::RoomType>& type);
    // Runs the fee that is shown down to nothing.
    void MakeFreeForTutorial();

    const Record<nimbo::GameConfigs::RoomType>& RoomType() const { return m_roomType; }
    QString Title() const;
    int Prize() const;
    int LevelNeeded() const { return m_roomType->MinimumXpLevelRequired; }
    bool IsLocked() const;

signals:
    void changed();

private:
    Record<nimbo::GameConfigs::RoomType> m_roomType;
    int enteranceCoin = 0;
    JobHandle m_feeTween;
};
