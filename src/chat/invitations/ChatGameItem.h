#pragma once

#include "messages/hub/Configuration.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ChatGameRequestPanel;

// One game of a chat's game list. Its tile leads to the game's capacity choice, or straight to its modes when there is
// nothing to choose: a friend chat always plays with the first capacity.
class ChatGameItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chat's game list")
    Q_PROPERTY(QString gameName READ GameName NOTIFY changed)
    Q_PROPERTY(QString gameIcon READ GameIcon CONSTANT)

public:
    ChatGameItem(ChatGameRequestPanel* requestPanel, Record<nimbo::GameConfigs::GameConfig> gameData);

    Q_INVOKABLE void SelectGame();

    QString GameName() const;
    QString GameIcon() const;

    const Record<nimbo::GameConfigs::GameConfig> gameData;

signals:
    void changed();

private:
    ChatGameRequestPanel* const m_requestPanel;
};
