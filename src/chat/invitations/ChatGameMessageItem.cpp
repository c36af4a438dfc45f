/*
 * Backs one invitation row: SetMessage resolves the room's game and room type from the catalogue
 * and keeps them with the chat's details in m_invitation, from which the properties are worked out
 * at each read. One signal, changed, refreshes them all, so each change of state ends by emitting
 * it. JoinGame leads through the catalogue, the download and the entrance fee to the hub's
 * request, and OnJoinToOpenRoom either runs the game or takes the message away. From the download
 * on, these steps carry a copy of the invitation and a weak pointer to the item. SetMessage has to
 * come before the getters, StartCountdown and JoinGame.
 */
#include "chat/invitations/ChatGameMessageItem.h"

#include "chat/connection/ChatLog.h"
#include "chat/invitations/ChatGameMode.h"
#include "lobby/game/GameController.h"
#include "lobby/game/UI_InGamePanel.h"
#include "lobby/home/UI_GamePanel.h"
#include "lobby/preloading/GamesDownloadManager.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Levels.h"
#include "messages/hub/PicturePaths.h"
#include "messages/hub/Resources.h"
#include "messages/hub/Rooms.h"
#include "shell/UI_Manager.h"
#include "shell/requests/Request.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/LocalizationManager.h"

namespace {

constexpr Seconds CountdownStep = 1s;

// Pads both parts to two digits: 75 gives "01:15", and a negative count gives "00:00". The minutes
// are not folded into hours, so 6000 seconds read "100:00".
QString MinutesAndSeconds(int seconds)
{
    seconds = std::max(seconds, 0);
    return QString("%1:%2").arg(seconds / 60, 2, 10, QChar('0')).arg(seconds % 60, 2, 10, QChar('0'));
}

} // namespace

ChatGameMessageItem::ChatGameMessageItem(QObject* parent)
    : QObject(parent)
{
    // Title is translated when it is read, so telling the view to read again is enough; no text is
    // kept here that would have to be made anew.
    connect(LocalizationManager::Instance, &LocalizationManager::languageIndexChanged, this,
            &ChatGameMessageItem::changed);
}

ChatGameMessageItem::~ChatGameMessageItem()
{
    // The routine runs on the chat manager and not on this item, so it would go on after the
    // item's end and count down in a member that is gone.
    m_countdown.Cancel();
}

// The row draws the sender, the time and the colours, as it does for a text.
void ChatGameMessageItem::SetMessage(const Record<chat::GameMessageInfo>& info, bool itsMine, int channelId,
                                     bool /*isIngame*/, const QColor& /*bubbleColor*/, const QColor& /*textColor*/,
                                     ChatType chatType, bool isGlobal, ChatPanel* /*chatPanel*/)
{
    gameMessageInfo = info;
    itsMyMessage = itsMine;
    // This one flag keeps the player's own invitation out of both Locked and Joinable.
    m_hasLock = !itsMine;

    const Record<nimbo::GameRoomInfo>& room = info->RoomInfo;
    m_invitation = {.game = GameController::GetGameDataByGameId(room->GameID),
                    .roomType = GameController::GetRoomTypeById(room->GameID, room->RoomTypeID),
                    .room = room,
                    .channelId = channelId,
                    .chatType = chatType,
                    .isGlobal = isGlobal};
    // An unknown room type is logged and the bubble is still made; Joinable requires the type, so
    // no join can start from it.
    if (!m_invitation.roomType)
        ChatLog::Info(
            QString("[ChatGameMessageItem] No room type %1 of game %2").arg(room->RoomTypeID).arg(room->GameID));
    emit changed();
}

int ChatGameMessageItem::GetRoomId() const
{
    return gameMessageInfo->RoomInfo->RoomID;
}

void ChatGameMessageItem::StartCountdown()
{
    // The player's own invitation shows no time, whatever lifetime its game has.
    if (itsMyMessage)
        return;
    // A game without a lifetime gets no countdown. The manager is needed as well, because it is
    // the one that runs the routine.
    const std::optional<int> lifetime = ChatManager::InvitationLifetime(m_invitation.room->GameID);
    if (!lifetime || !ChatManager::instance)
        return;
    destroyDuration = *lifetime;
    m_countsDown = true;
    emit changed();
    // A second call starts the time afresh. Were the former routine left running, both would lower
    // the same counter and the time would fall by two each second.
    m_countdown.Cancel();
    m_countdown = StartRoutine(ChatManager::instance, CountDown());
}

// Counts destroyDuration down to zero, one for each step, and has the view read the text again
// each time. A lifetime of 90 goes from "01:30" to "00:00" in 90 steps. Reaching zero ends the
// routine and nothing more: taking the message away is not done here.
Routine ChatGameMessageItem::CountDown()
{
    while (destroyDuration > 0) {
        co_await Wait(CountdownStep);
        --destroyDuration;
        emit changed();
    }
}

void ChatGameMessageItem::JoinGame()
{
    // The method can be called from QML, so it checks for itself and does not rely on the button
    // being hidden.
    if (!Joinable())
        return;
    // The catalogue may have come anew since the bubble was made.
    const Record<nimbo::GameRoomInfo>& room = m_invitation.room;
    m_invitation.game = GameController::GetGameDataByGameId(room->GameID);
    m_invitation.roomType = GameController::GetRoomTypeById(room->GameID, room->RoomTypeID);
    // The new lookup may find less than the one in SetMessage did, and the steps below read the
    // fee from the room type.
    if (!m_invitation.roomType)
        return;

    // A history may replace the rows while the game's page loads: what follows belongs to the chat, not the bubble.
    const auto checkFee = [invitation = m_invitation, item = QPointer(this)] {
        // The fee is that of the chat's mode, not of the room type as such: a public chat and a
        // friend chat may ask different fees for the same room.
        const auto fee = invitation.roomType->ChatMode(invitation.isGlobal)->EnteranceFee;
        GameController::StartGameByCheckingEntranceFee(fee, [invitation, item] { JoinToOpenRoom(invitation, item); });
    };
    // On a true answer the fee check runs at once. The manager is also handed the same step, with
    // the chat manager as its owner, so that it does not hang on this item.
    if (GamesDownloadManager::instance->IsGameDownloaded(m_invitation.game, m_invitation.roomType,
                                                         ChatManager::instance, checkFee))
        checkFee();
}

// Its reply is the chat's, not the bubble's: the hub seats the player whether or not the bubble is still there.
void ChatGameMessageItem::JoinToOpenRoom(const Invitation& invitation, QPointer<ChatGameMessageItem> item)
{
    // Stops a second press from asking for the same room while the first request is under way.
    // With the bubble gone there is no button left to hold back, so the join goes on without this
    // mark.
    if (item) {
        if (item->buttonClicked)
            return;
        item->buttonClicked = true;
    }
    if (!ChatManager::instance)
        return;
    // The request belongs to the chat manager, so the reply is handled even when the bubble has
    // gone. The button is released in Finally, and the item is looked at again there because it
    // may have gone during the wait.
    Request(ChatManager::instance, NetworkManager::JoinToOpenRoom, invitation.room, ChatGameMode(invitation.isGlobal))
        .WithOverlay()
        .Finally([item] {
            if (item)
                item->buttonClicked = false;
        })
        .Then([invitation](const nimbo::JoinToOpenRoomRes& res) { OnJoinToOpenRoom(invitation, res); });
    // Counted when the player asks, before the hub has answered, so a refused join is in the
    // figures too.
    SendGameRequestedEvent(invitation.game, invitation.roomType, invitation.isGlobal);
}

void ChatGameMessageItem::OnJoinToOpenRoom(const Invitation& invitation, const nimbo::JoinToOpenRoomRes& res)
{
    const Record<nimbo::GameRoomInfo>& room = invitation.room;
    // A refusal is taken to mean that the room is closed: its message leaves the channel, and the
    // in-game panel, if there is one, notes the room's id. No game is started.
    if (!res.Result) {
        if (ChatManager::instance)
            ChatManager::instance->RemoveGameMessage(invitation.channelId, room->RoomID, false,
                                                     GameMessageRemovalReason::Closed);
        if (UI_InGamePanel::Instance)
            UI_InGamePanel::Instance->closedRoomIDs.append(room->RoomID);
        return;
    }
    UI_GamePanel::instance->SetSelectedGameInfo(invitation.game, invitation.roomType, room->RoomID, room->GameID,
                                                room->Capacity, room->RoomTypeID, room->UserInfos);
    // The players in matchmaking and the remaining time come from the hub's reply, since the
    // invitation holds the room as it was when posted. The channel goes along in each case, but
    // its use is forced for friend chats alone.
    GameController::RunNewGame({.gameConfig = invitation.game,
                                .roomInfo = room,
                                .channelIdThatGameStartedFrom = invitation.channelId,
                                .gameMode = ChatGameMode(invitation.isGlobal),
                                .forceUseChannelIdThatGameStartedFrom = invitation.chatType == ChatType::FRIEND,
                                .isInGlobalGroup = invitation.isGlobal,
                                .disableGameView = true,
                                .playersInMatchmaking = res.Players,
                                .MatchmakingRemainTime = res.MatchmakingRemainTime});
}

Record<nimbo::GameConfigs::GameModeInfo> ChatGameMessageItem::Mode() const
{
    // Public chats and private ones have different modes of the same room type; fee and reward are
    // both read through here so that they cannot come from different modes.
    return m_invitation.roomType->ChatMode(m_invitation.isGlobal);
}

QString ChatGameMessageItem::Title() const
{
    return UI_Manager::LocalisedString(m_invitation.game->LocalisedName);
}

QString ChatGameMessageItem::GameImage() const
{
    return nimbo::PicturePath(m_invitation.game->NameEn, m_invitation.game->ImageURL);
}

bool ChatGameMessageItem::ShowsFee() const
{
    return !Mode()->EnteranceFee->IsFree();
}

int ChatGameMessageItem::FeeCoins() const
{
    return Mode()->EnteranceFee->Coin;
}

bool ChatGameMessageItem::ShowsReward() const
{
    return !Mode()->Reward->IsEmpty();
}

int ChatGameMessageItem::RewardCoins() const
{
    return Mode()->Reward->Coin;
}

bool ChatGameMessageItem::Locked() const
{
    // Reaching the level is enough: with a needed level of 5, a player at 4 sees the lock and a
    // player at 5 does not.
    return m_hasLock && NetworkManager::ActiveUser->CurrentXpLevel->Level < NeededLevel();
}

int ChatGameMessageItem::NeededLevel() const
{
    return m_invitation.roomType->LevelNeeded;
}

bool ChatGameMessageItem::Joinable() const
{
    return m_hasLock && !Locked() && m_invitation.roomType;
}

bool ChatGameMessageItem::ShowsCountdown() const
{
    // Stays true once a countdown has begun, so the row goes on showing "00:00" after the time has
    // run out.
    return m_countsDown;
}

QString ChatGameMessageItem::CountdownText() const
{
    return MinutesAndSeconds(destroyDuration);
}
