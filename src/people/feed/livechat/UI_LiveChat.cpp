/*
 * Borrows the shared live chat window while the page is open: showing the page shows the chat, and
 * going back hides it before the base class acts. The flag changes before the signal because
 * LivechatPanel reads it.
 */
#include "people/feed/livechat/UI_LiveChat.h"

#include "chat/window/ChatUiManager.h"
#include "people/feed/livechat/LiveChatWindow.h"

UI_LiveChat::UI_LiveChat()
    : UI_WindowBase(WindowType::LiveChat, Layer::Pages)
{
}

ViewObject* UI_LiveChat::LivechatPanel() const
{
    return m_panelShown ? LiveChatWindow() : nullptr;
}

void UI_LiveChat::SetPanelShown(bool shown)
{
    m_panelShown = shown;
    ShowLiveChatWindow(shown);
    emit livechatPanelChanged();
}

void UI_LiveChat::ShowWindow(const WindowArgs& args)
{
    UI_WindowBase::ShowWindow(args);
    SetPanelShown(true);
}

void UI_LiveChat::OnBackClicked()
{
    SetPanelShown(false);
    UI_WindowBase::OnBackClicked();
}
