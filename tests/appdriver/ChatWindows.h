#pragma once

#include "appdriver/EmbeddedHost.h"
#include "chat/panel/ChatPanel.h"
#include "chat/window/ChatUiManager.h"
#include "driver/TestEngine.h"

// Shows a chat panel's window as the app would: a friend's as a window of its own, any other inside a host page, a
// game's at the foot of it as high as the game screen gives it.
inline ChatUiManager& OpenChatWindow(ChatPanel* panel, TestEngine& engine)
{
    ChatUiManager& window = *panel->chatUiManager;
    if (panel->chatType == ChatType::FRIEND) {
        UI_Manager::Instance->RemoveAndAddWindow(&window);
        UI_Manager::Instance->OpenWindow(WindowType::ChatPanel);
    } else {
        EmbeddedHost::Show(&window, panel->chatType == ChatType::GAMEPLAY ? 528 : 0);
        window.ShowWindow({});
    }
    engine.Settle();
    return window;
}
