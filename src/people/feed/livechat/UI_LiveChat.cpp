#include "people/feed/livechat/UI_LiveChat.h"

#include "chat/manager/ChatManager.h"
#include "chat/panel/ChatPanel.h"
#include "chat/window/ChatUiManager.h"

namespace {

ChatUiManager* LiveChatWindow()
{
    ChatPanel* panel = ChatManager::instance ? ChatManager::instance->LiveChatPanel() : nullptr;
    return panel ? panel->chatUiManager : nullptr;
}

} // namespace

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
    if (ChatUiManager* chat = LiveChatWindow(); chat && shown) {
        // The page's title names the live chat already.
        chat->SetTopPanelShown(false);
        chat->ShowWindow({});
    } else if (chat)
        chat->Close();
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
