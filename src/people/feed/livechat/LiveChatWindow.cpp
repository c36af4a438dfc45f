/*
 * Looks up the live chat's window through the chat manager on each call and keeps no pointer;
 * without a manager or panel the lookup gives null, and showing or hiding does nothing.
 */
#include "people/feed/livechat/LiveChatWindow.h"

#include "chat/manager/ChatManager.h"
#include "chat/panel/ChatPanel.h"
#include "chat/window/ChatUiManager.h"

ChatUiManager* LiveChatWindow()
{
    ChatPanel* panel = ChatManager::instance ? ChatManager::instance->LiveChatPanel() : nullptr;
    return panel ? panel->chatUiManager : nullptr;
}

void ShowLiveChatWindow(bool shown)
{
    ChatUiManager* chat = LiveChatWindow();
    if (!chat)
        return;
    if (shown) {
        chat->SetTopPanelShown(false);
        chat->ShowWindow({});
    } else {
        chat->Close();
    }
}
