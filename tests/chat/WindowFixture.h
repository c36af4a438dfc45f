/*
 * Gives chat tests a running app, panels of any chat type, a window to open them in, and
 * ready-made messages to show. A test makes a panel with MakePanel, passes it to Open, and hands
 * messages built by Text or Invitation to Deliver. The main scene must have been entered before
 * the first panel is made; the constructor does this unless told otherwise.
 */
#pragma once

#include "appdriver/AppTest.h"
#include "appdriver/ChatWindows.h"
#include "chat/Ports.h"
#include "chat/panel/ChatPanel.h"
#include "chat/window/ChatMessageList.h"
#include "chat/window/ChatUiManager.h"
#include "lobby/game/GameController.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Rooms.h"
#include "shell/UI_Manager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

// A chat window in the running app, with a panel made and joined as the chat manager would. The messages come from
// the test, as the chat server's would.
struct ChatWindowTest : AppTest {
    static constexpr int FriendChannel = 1895332204;
    static constexpr int PublicChannel = 513997584;

    // Unless it is told to wait, so that a test can set the servers up first.
    explicit ChatWindowTest(bool enters = true)
    {
        if (enters)
            EnterMainScene();
    }

    nimbo::ShortUserInfo Friend(int id = 41, const QString& name = "Sara") const
    {
        return {.ID = id, .Nickname = name, .Avatar = 3, .UserCurrentXpLevel = 7};
    }
    // Reads the active user at each call, so a change that a test makes to the user shows in
    // messages built afterwards.
    nimbo::ShortUserInfo Me() const
    {
        const auto& me = *NetworkManager::ActiveUser;
        return {.ID = me.ID, .Nickname = me.Nickname, .Avatar = me.Avatar};
    }

    ChatPanel* MakePanel(ChatType type, bool isGlobal = false, int channelId = FriendChannel)
    {
        // A game chat brings its own colours, while the other types take the normal ones from
        // ChatManager.
        const bool inGame = type == ChatType::GAMEPLAY;
        const auto colors = inGame
                                ? Record<nimbo::InGameChatColors>(nimbo::InGameChatColors{.GameBackColor = "#203040",
                                                                                          .SelfBubbleColor = "#FFCC00",
                                                                                          .OtherBubbleColor = "#335577",
                                                                                          .SelfFontColor = "#111111",
                                                                                          .OtherFontColor = "#EEEEEE",
                                                                                          .IconColor = "#FFFFFF"})
                                : ChatManager::GetNormalChatColors();
        // A friend's chat carries the friend's id, name and user info. Any other type gets id 1, a
        // group's name and an empty user record.
        const bool friendChat = type == ChatType::FRIEND;
        auto* panel = UI_Manager::Instance->Create<ChatPanel>(type);
        panel->Initialize(channelId, friendChat ? Friend().ID : 1, colors, friendChat ? "Sara" : "Tehran Gamers", 3, 2,
                          inGame, isGlobal, type, friendChat, "Sara",
                          friendChat ? Record<nimbo::ShortUserInfo>(Friend()) : Record<nimbo::ShortUserInfo>(), false);
        // Stands for having joined the channel. Without it the window shows its notice and keeps
        // the input disabled.
        panel->SetIsChatAvailable(true);
        return panel;
    }

    ChatUiManager& Open(ChatPanel* panel) { return OpenChatWindow(panel, engine); }

    // The caller chooses the sender, so the same helper makes the player's own texts and those of
    // others.
    static Union<chat::MessageInfo> Text(const nimbo::ShortUserInfo& sender, const QString& content, int id,
                                         const QDateTime& time)
    {
        chat::TextMessageInfo text;
        text.User = sender;
        text.Time = DateTime::From(time);
        text.ID = id;
        text.Content = content;
        return text;
    }

    static Union<chat::MessageInfo> Invitation(const nimbo::ShortUserInfo& sender, int roomId, const QDateTime& time,
                                               int gameId = 2)
    {
        chat::GameMessageInfo invitation;
        invitation.User = sender;
        invitation.Time = DateTime::From(time);
        invitation.Zone = chat::Zones::Zone1;
        // The game has to be in the loaded catalogue with at least one room type, because its
        // first type's id goes into the invitation.
        const auto game = GameController::GetGameDataByGameId(gameId);
        invitation.RoomInfo = nimbo::GameRoomInfo{
            .RoomID = roomId, .Capacity = 2, .GameID = gameId, .RoomTypeID = game->RoomTypes.At(0)->ID};
        return invitation;
    }

    QDateTime Now() const { return Clock::Instance->UtcNow(); }

    // The history as the chat server would answer it, rendered a frame later.
    void Deliver(ChatUiManager& window, List<Union<chat::MessageInfo>> history)
    {
        // Advancing the clock lets the view draw the new rows, so that a test can look for them on
        // screen straight after the call.
        window.CreateChatItemInUi(history);
        engine.Advance(100ms);
    }

    // Counts the rows of one kind, so other kinds in the list do not disturb the number.
    static int Rows(ChatUiManager& window, ChatMessageList::RowKind kind) { return window.Messages()->CountOf(kind); }
};
