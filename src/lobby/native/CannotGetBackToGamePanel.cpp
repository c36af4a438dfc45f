/*
 * Turns the button's tap into a close with the reason CannotGetBack and a score of 0.
 */
#include "lobby/native/CannotGetBackToGamePanel.h"

#include "lobby/native/GamesCommonBridge.h"

CannotGetBackToGamePanel::CannotGetBackToGamePanel(GamesCommonBridge& bridge)
    : ViewObject(Layer::GameWindows)
    , m_bridge(bridge)
{
}

void CannotGetBackToGamePanel::OkClicked()
{
    // Must stay the last statement, since the game, and this notice with it, ends inside the call.
    m_bridge.CloseGame(GameCloseReason::CannotGetBack, 0);
}
