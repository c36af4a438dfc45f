#pragma once

#include "appdriver/GameTest.h"
#include "chat/invitations/ChatGameRequestPanel.h"
#include "chat/manager/ChatManager.h"
#include "chat/panel/ChatPanel.h"
#include "chat/stickers/ChatStickersPanel.h"
#include "chat/window/ChatUiManager.h"
#include "messages/hub/GameCatalogue.h"
#include "shell/UI_Manager.h"

// A chat of each kind in the running app, opened, with the ways into its game list and its stickers that the chat
// window's buttons take.
struct ChatWindowsFixture : GameTest {
    static constexpr int QuizId = 1;  // a native game, which has no page to load before it starts
    static constexpr int GroupId = 7; // or the friend's player id

    nimbo::GameConfigs::GameConfig& GameOf(int gameId)
    {
        auto& games = standIn.configs.Games.Edit();
        return std::ranges::find(games, gameId, [](const auto& game) { return game->ID; })->Edit();
    }

    // Enters the main scene first. A friend's chat opens as a page, the others as they would inside another view.
    ChatPanel* OpenChat(ChatType type, bool isGlobal = false)
    {
        if (!IsInMainScene())
            EnterMainScene();
        if (!ChatManager::instance)
            UI_Manager::Instance->Create<ChatManager>();
        const bool friendChat = type == ChatType::FRIEND;
        const int channelId = friendChat ? ChatManager::GetFriendsChannelId(1)
                              : isGlobal ? ChatManager::GetPublicGroupChannelId(1)
                                         : ChatManager::GetGroupChannelId(1);
        auto* panel = UI_Manager::Instance->Create<ChatPanel>(type);
        panel->Initialize(channelId, GroupId, ChatManager::GetNormalChatColors(), "Sara", 1, 2,
                          type == ChatType::GAMEPLAY, isGlobal, type, friendChat, "Sara", nullptr, false);
        if (friendChat) {
            UI_Manager::Instance->RemoveAndAddWindow(panel->chatUiManager);
            UI_Manager::Instance->OpenWindow(WindowType::ChatPanel);
        } else {
            panel->chatUiManager->ShowWindow({});
        }
        engine.Settle();
        return panel;
    }

    void OpenGameRequests(ChatPanel* panel)
    {
        UI_Manager::Instance->RemoveAndAddWindow(panel->chatUiManager->GameRequestPanel());
        UI_Manager::Instance->OpenWindow(WindowType::ChatGameRequest);
        engine.Advance(0.5s);
    }

    void OpenStickers(ChatPanel* panel)
    {
        UI_Manager::Instance->RemoveAndAddWindow(panel->chatUiManager->StickersPanel());
        UI_Manager::Instance->OpenWindow(WindowType::ChatStickers, {panel});
        engine.Advance(0.5s);
    }

    // And lets the next window pop in.
    void TapAndWait(const QString& path)
    {
        app.Tap(path);
        engine.Advance(0.5s);
    }

    static bool IsOpen(WindowType type) { return UI_Manager::Instance->IsWindowOpen(type); }
};
