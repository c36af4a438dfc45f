#pragma once

#include "messages/hub/Configuration.h"
#include "ui/stage/ViewList.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ChatGameRequestPanel;

// One capacity that a game may be played with.
class ChatGameCapacityToggle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the capacity choice")
    Q_PROPERTY(int value READ GetValue CONSTANT)
    Q_PROPERTY(bool isOn READ IsOn NOTIFY toggled)

public:
    ChatGameCapacityToggle(int value, QObject* group);

    int GetValue() const { return Value; }
    bool IsOn() const { return m_isOn; }
    void SetOn(bool on);

    const int Value;

signals:
    void toggled();

private:
    bool m_isOn = false;
};

// The choice of a game's capacity, shown in the game list's place. Its toggles are exclusive, the largest capacity
// first, and the game's first capacity is on from the start.
class ChatGameSettingsPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the chat's game list")
    Q_PROPERTY(QString gameName READ GameName NOTIFY gameChanged)
    Q_PROPERTY(QString gameIcon READ GameIcon NOTIFY gameChanged)
    Q_PROPERTY(QVariantList toggles READ Toggles NOTIFY gameChanged)

public:
    explicit ChatGameSettingsPanel(ChatGameRequestPanel* requestPanel);

    void SetPanel(const Record<nimbo::GameConfigs::GameConfig>& game);
    // The submit button: on to the modes with the chosen capacity.
    Q_INVOKABLE void SendGameMessageAndStartGame();
    // The toggle group.
    Q_INVOKABLE void Select(ChatGameCapacityToggle* toggle);
    int GetSelectedCapacity() const;

    QString GameName() const;
    QString GameIcon() const;

signals:
    void gameChanged();

private:
    QVariantList Toggles() const { return ViewList(createdCapacityToggles); }

    ChatGameRequestPanel* const m_requestPanel;
    Record<nimbo::GameConfigs::GameConfig> gameData;
    QList<ChatGameCapacityToggle*> createdCapacityToggles; // in the order of making
};
