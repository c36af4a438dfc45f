/*
 * Ties the chat's place to a sheet's: showing the sheet pulls the chat up by the sheet's height,
 * and going back pulls it down again.
 */
#include "chat/invitations/ChatSheetWindow.h"

#include "chat/window/ChatUiManager.h"

ChatSheetWindow::ChatSheetWindow(WindowType type, Layer layer, ChatUiManager* window, double height)
    : UI_WindowBase(type, layer)
    , chatUiManager(window)
    , m_height(height)
{
}

void ChatSheetWindow::ShowWindow(const WindowArgs& args)
{
    UI_WindowBase::ShowWindow(args);
    chatUiManager->PullUpChat(m_height);
}

void ChatSheetWindow::OnBackClicked()
{
    UI_WindowBase::OnBackClicked();
    chatUiManager->PullDownChat();
}
