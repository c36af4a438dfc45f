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
    static constexpr int QuizId = 1; // a native game, which has no page to load before it starts

    nimbo::GameConfigs::GameConfig& GameOf(int gameId)
    {
        auto& games = standIn.configs.Games.Edit();
        return std::ranges::find(games, gameId, [](const auto& game) { return game->ID; })->Edit();
    }

    // Enters the main scene first.
    ChatPanel* OpenChat(ChatType type, bool isGlobal = false)
    {
        if (!IsInMainScene())
            EnterMainScene();
        if (!ChatManager::instance)
            UI_Manager::Instance->Create<ChatManager>();
        const int channelId = type == ChatType::FRIEND ? ChatManager::GetFriendsChannelId(1)
                              : isGlobal               ? ChatManager::GetPublicGroupChannelId(1)
                                                       : ChatManager::GetGroupChannelId(1);
        ChatPanel* panel = ChatManager::instance
                               ->InstantiateChatPanel(channelId, 7, "Sara", 1, type, type == ChatType::FRIEND,
                                                      UI_Manager::Instance, isGlobal, "Sara", nullptr, false)
                               .panel;
        UI_Manager::Instance->RemoveAndAddWindow(panel->chatUiManager);
        UI_Manager::Instance->OpenWindow(WindowType::ChatPanel);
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
