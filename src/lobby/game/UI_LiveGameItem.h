#pragma once

#include "lobby/game/RunningGameData.h"
#include "ui/stage/ViewObject.h"

#include <functional>

// A row that stands for a running game, to be embedded in a list.
class UI_LiveGameItem : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its list")
    Q_PROPERTY(QString gameName READ GameName NOTIFY changed)

public:
    using OnClick = std::function<void(const RunningGameData&)>;

    UI_LiveGameItem()
        : ViewObject(Layer::Embedded)
    {
    }

    void SetData(OnClick onClick, const RunningGameData& gameData);
    QString GameName() const;
    Q_INVOKABLE void OnLiveGameClick() const;

signals:
    void changed();

private:
    RunningGameData GameData;
    OnClick cb;
};
