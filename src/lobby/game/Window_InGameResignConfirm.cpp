/*
 * Passes back and confirm to UI_InGamePanel, which decides what follows; confirming doesn't close
 * the window here.
 */
#include "lobby/game/Window_InGameResignConfirm.h"

#include "lobby/game/UI_InGamePanel.h"

Window_InGameResignConfirm::Window_InGameResignConfirm()
    : UI_WindowBase(WindowType::InGameResignConfirm, Layer::GameWindows)
{
}

void Window_InGameResignConfirm::OnBackClicked()
{
    UI_InGamePanel::Instance->BackClicked();
}

void Window_InGameResignConfirm::ConfirmResignClicked()
{
    UI_InGamePanel::Instance->ConfirmResignClicked();
}
