#pragma once

#include "engine/SceneObject.h"
#include "messages/hub/GameCatalogue.h"

#include <QQmlEngine>

// One game of the chooser. A tap asks the hub what its tables may be like, and opens the form with the answer.
class GameItemInCreateRoom : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by UI_CreateRoom")
    Q_PROPERTY(QString gameName READ GameName NOTIFY languageChanged)
    Q_PROPERTY(QString gameIcon READ GameIcon CONSTANT)
    Q_PROPERTY(int capacity READ Capacity CONSTANT)

public:
    explicit GameItemInCreateRoom(Record<common::nimbo::GameConfigs::GameConfig> game);

    QString GameName() const;
    QString GameIcon() const;
    int Capacity() const { return thisGame->MaxCapacity; }

    Q_INVOKABLE void OpenConfigsPanel();

signals:
    void languageChanged();

private:
    const Record<common::nimbo::GameConfigs::GameConfig> thisGame;
};
