#pragma once

#include "shell/windows/PopupAnimation.h"
#include "ui/stage/ViewObject.h"

class GamesCommonBridge;

// Tells a player who has reconnected that the game has gone on without them. Its button closes the game.
class CannotGetBackToGamePanel : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a native game's bridge")
    Q_PROPERTY(PopupAnimation* popup MEMBER m_popup CONSTANT)

public:
    explicit CannotGetBackToGamePanel(GamesCommonBridge& bridge);

    Q_INVOKABLE void OkClicked();

private:
    void OnActivated() override { m_popup->Play(); }

    GamesCommonBridge& m_bridge;
    PopupAnimation* m_popup = new PopupAnimation(this);
};
