#pragma once

class ChatUiManager;

// The live chat's own chat window, which the panel under the games and the live chat's page take turns to show; none
// before the chat has made it.
ChatUiManager* LiveChatWindow();
// Shows it without its header, since whoever shows it names the live chat already, or hides it.
void ShowLiveChatWindow(bool shown);
