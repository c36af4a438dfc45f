// Withdrawing game invitations from chats: when their game closes, finds its match or expires, and when the chat server
// says so. A withdrawn invitation stays withdrawn for the rest of the run, whatever a later history holds.

#include "chat/connection/ChatConnection.h"
#include "chat/manager/ChatManager.h"
#include "chat/panel/ChatPanel.h"
#include "chat/window/ChatUiManager.h"
#include "lobby/game/GameController.h"
#include "lobby/game/UI_InGamePanel.h"
#include "messages/hub/GameCatalogue.h"
#include "transport/session/NetworkManager.h"

namespace {

QString Pair(int channelId, int roomId)
{
    return QString("%1 %2").arg(channelId).arg(roomId);
}

} // namespace

// The pair is put on the removed list first, then the message leaves the panel and its open
// window, and the server is told last. A pair already on the list is not added twice, but the
// later steps still run for it.
void ChatManager::RemoveGameMessage(int channelId, int roomId, bool tellServerToRemoveGameMessage,
                                    GameMessageRemovalReason reason)
{
    LogChatInfo("RemoveGameMessage: " + Pair(channelId, roomId));
    // NoChannel names no chat, so the return comes before anything is recorded or sent.
    if (channelId == NewGame::NoChannel)
        return;

    const RemovedGameMessageHelper removed{.channelId = channelId, .roomId = roomId};
    if (removedGameMessages.contains(removed))
        LogChatInfo("GameMessage Exists in removedGameMessages: " + Pair(channelId, roomId));
    else
        removedGameMessages.append(removed);

    // The pair above is recorded whether or not the channel has a panel, so IsGameMessageRemoved
    // can answer for a chat that is not there yet.
    if (ChatPanel* panel = GetPanel(channelId)) {
        panel->RemoveGameMessage(roomId);
        // A chat that was hidden has already dropped its items in ChatPanel::OnHidden, so only an
        // opened channel's window has one to take away.
        if (IsThisChannelOpened(channelId))
            panel->chatUiManager->RemoveGameMessage(roomId);
        LogChatInfo("ChannelId To Remove: " + Pair(channelId, roomId));
    }

    // The action may run later than this call, so it holds copies of the ids and the reason. The
    // connection takes the room before the channel, the reverse of this method's order.
    if (tellServerToRemoveGameMessage) {
        DoSomethingAfterConnected([this, channelId, roomId, reason] {
            m_connection->RemoveGameMessage(roomId, channelId, static_cast<int>(reason));
        });
    }
}

bool ChatManager::IsGameMessageRemoved(int channelId, int roomId) const
{
    return removedGameMessages.contains(RemovedGameMessageHelper{.channelId = channelId, .roomId = roomId});
}

// Gives the seconds an invitation lasts, judged by the game's first room type alone: a start timer
// of 60 and a wait time of 5 give 55. The result can be zero or negative; no value means the game
// is unknown or has no usable room type.
std::optional<int> ChatManager::InvitationLifetime(int gameId)
{
    const auto game = GameController::GetGameDataByGameId(gameId);
    if (!game || game->RoomTypes.empty() || !game->FirstRoomType())
        return std::nullopt;
    return game->FirstRoomType()->Friendly->GameStartTimer
           - NetworkManager::Configs->Configs->DestroyGameMessageWaitTime;
}

void ChatManager::RemoveGameMessageAfterSomeTime(int channelId, int roomId, const std::function<void()>& startCountdown,
                                                 int gameId)
{
    if (startCountdown)
        startCountdown();
    StartRoutine(this, RemoveGameMessageAfterSomeTimeIE(channelId, roomId, gameId));
}

Routine ChatManager::RemoveGameMessageAfterSomeTimeIE(int channelId, int roomId, int gameId)
{
    const std::optional<int> lifetime = InvitationLifetime(gameId);
    if (!lifetime) {
        LogChatInfo(QString("The invitation to room %1 is of a game without room types").arg(roomId));
        co_return;
    }
    // With a timer of 10 and a wait time of 15 the lifetime is -5, and the invitation then goes on
    // the next frame.
    if (*lifetime > 0)
        co_await Wait(Seconds(*lifetime));
    else
        co_await NextFrame();

    // The server is not told here, so the reason is not used: RemoveGameMessage reads it only when
    // it sends.
    RemoveGameMessage(channelId, roomId, false, GameMessageRemovalReason::Closed);
    if (UI_InGamePanel::Instance)
        UI_InGamePanel::Instance->closedRoomIDs.append(roomId);
}

void ChatManager::Instance_OnRemoveGameMessageDataReady(const chat::RemoveGameMessage& args)
{
    if (UI_InGamePanel::Instance)
        UI_InGamePanel::Instance->CloseGameIfNeeded(args.RoomID, args.ChannelID);
}
