/*
 * Stands for one open room in a group's list and takes the player into it. Init fills the entry
 * and starts a watch that looks once a second for the room's ID in the in-game panel's
 * closedRoomIDs. A tap runs through Clicked, a download check and a fee check to Join, and the
 * reply ends in OnJoinToOpenRoom. That method adds the room to the same closed list, so the watch
 * then takes the entry away. Init has to come before the other calls, since they read
 * gameRoomInfo.
 */
#include "people/groups/rooms/GameInGroupItem.h"

#include "chat/invitations/ChatGameMode.h"
#include "chat/manager/ChatManager.h"
#include "engine/Routine.h"
#include "lobby/game/GameController.h"
#include "lobby/game/UI_InGamePanel.h"
#include "lobby/home/UI_GamePanel.h"
#include "lobby/preloading/GamesDownloadManager.h"
#include "messages/hub/PicturePaths.h"
#include "people/groups/page/GroupPageWindows.h"
#include "shell/UI_Manager.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

GameInGroupItem::GameInGroupItem(QObject* parent, SceneObject* owner)
    : QObject(parent)
    , m_owner(owner)
{
}

// The game is looked up here once and may come back null, which NameText, IconImage and Clicked
// each check for. The watch starts last, because it reads the room's ID from the record stored
// above.
void GameInGroupItem::Init(const Record<nimbo::GameRoomInfo>& room, int channelId, int capacity, int gameId,
                           bool global)
{
    gameRoomInfo = room;
    groupChannelId = channelId;
    isGlobal = global;
    gameData = GameController::GetGameDataByGameId(gameId);
    m_capacity = capacity;
    m_watch = StartRoutine(m_owner, CheckIfRoomClosed());
}

QString GameInGroupItem::NameText() const
{
    return gameData ? UI_Manager::LocalisedString(gameData->LocalisedName) : QString();
}

QString GameInGroupItem::IconImage() const
{
    return gameData ? nimbo::PicturePath(gameData->NameEn, gameData->ThumbnailUrl) : QString();
}

// While there is no in-game panel there is no closed list either, and the room counts as open.
bool GameInGroupItem::IsClosed(int roomId)
{
    return UI_InGamePanel::Instance && UI_InGamePanel::Instance->closedRoomIDs.contains(roomId);
}

// Reached from the watch and from a tap on a closed room. Cancelling the watch first keeps it from
// asking for the same removal again. With the group page gone, only the watch is stopped.
void GameInGroupItem::RemoveSelf()
{
    m_watch.Cancel();
    if (Window_GroupsSelected::instance)
        Window_GroupsSelected::instance->RemoveRoom(this);
}

// Waits before it looks, so a room that closes 3.4 seconds after the start is noticed at about the
// fourth second. The routine returns right after the removal and does not touch the entry again.
Routine GameInGroupItem::CheckIfRoomClosed()
{
    while (true) {
        co_await Wait(1s);
        if (IsClosed(RoomId())) {
            RemoveSelf();
            co_return;
        }
    }
}

void GameInGroupItem::Clicked()
{
    // The watch may be up to a second behind, so a tap looks at the closed list for itself.
    if (IsClosed(RoomId())) {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Cannot_Enter_Game"));
        RemoveSelf();
        return;
    }
    // A game that the catalogue lacks can be neither loaded nor played.
    if (!gameData || gameData->RoomTypes.empty())
        return;
    const Record<nimbo::GameConfigs::RoomType> roomType
        = GameController::GetRoomTypeById(gameData->ID, gameRoomInfo->RoomTypeID);
    if (!roomType)
        return;
    // The steps below may run after the entry has been removed, so they hold it through a QPointer
    // and test it each time. The room type is captured by value and does not depend on the entry.
    const auto checkFee = [item = QPointer(this), roomType] {
        if (!item)
            return;
        // The chat mode, and with it the entrance fee, depends on whether the group is a global
        // one.
        const auto mode = roomType->ChatMode(item->isGlobal);
        GameController::StartGameByCheckingEntranceFee(mode->EnteranceFee, [item, roomType] {
            if (item)
                item->Join(roomType);
        });
    };
    // The first room type is dereferenced here, which is why an empty list returned above.
    // checkFee is handed over with the question and is run on the spot only when the answer is
    // yes.
    if (GamesDownloadManager::instance->IsGameDownloaded(gameData, *gameData->RoomTypes.begin(), m_owner, checkFee))
        checkFee();
}

void GameInGroupItem::Join(const Record<nimbo::GameConfigs::RoomType>& roomType)
{
    // Drops a second tap while a join is under way. The flag is cleared when the request finishes.
    if (buttonClicked)
        return;
    buttonClicked = true;
    UI_Manager::Instance->ShowLoading();
    NetworkManager::DoSomethingAfterConnected({m_owner, [item = QPointer(this), roomType] {
                                                   // The request below would have hidden the loading
                                                   // sign in its Finally step. Without an entry no
                                                   // request is made, so it has to be hidden here.
                                                   if (!item) {
                                                       UI_Manager::Instance->HideLoading();
                                                       return;
                                                   }
                                                   Request(item->m_owner, NetworkManager::JoinToOpenRoom,
                                                           item->gameRoomInfo, ChatGameMode(item->isGlobal))
                                                       .Finally([item] {
                                                           // Stands outside the check of the entry, so that the
                                                           // loading sign goes even if the entry went first.
                                                           UI_Manager::Instance->HideLoading();
                                                           if (item)
                                                               item->buttonClicked = false;
                                                       })
                                                       .Then([item](const nimbo::JoinToOpenRoomRes& res) {
                                                           if (item)
                                                               item->OnJoinToOpenRoom(res);
                                                       });
                                                   // Sent once the request has been issued, without
                                                   // waiting for its reply, so it counts refused joins
                                                   // too.
                                                   SendGameRequestedEvent(item->gameData, roomType, item->isGlobal);
                                               }});
}

void GameInGroupItem::OnJoinToOpenRoom(const nimbo::JoinToOpenRoomRes& res)
{
    buttonClicked = false;
    const Record<nimbo::GameRoomInfo>& room = gameRoomInfo;
    if (res.Result) {
        UI_GamePanel::instance->SetSelectedGameInfo(
            gameData, GameController::GetRoomTypeById(room->GameID, room->RoomTypeID), room->RoomID, room->GameID,
            room->Capacity, room->RoomTypeID, room->UserInfos);
        GameController::RunNewGame({.gameConfig = gameData,
                                    .roomInfo = room,
                                    .channelIdThatGameStartedFrom = groupChannelId,
                                    .gameMode = ChatGameMode(isGlobal),
                                    .forceUseChannelIdThatGameStartedFrom = false,
                                    .isInGlobalGroup = isGlobal,
                                    .disableGameView = true,
                                    .playersInMatchmaking = res.Players,
                                    .MatchmakingRemainTime = res.MatchmakingRemainTime});
    } else {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Cannot_Enter_Game"));
        if (ChatManager::instance)
            ChatManager::instance->RemoveGameMessage(groupChannelId, room->RoomID, false,
                                                     GameMessageRemovalReason::Closed);
    }
    // Runs after a success and after a refusal alike. With the ID in the list, the watch drops
    // this entry at its next look, and GroupsManager leaves the room out of later replies.
    if (UI_InGamePanel::Instance)
        UI_InGamePanel::Instance->closedRoomIDs.append(room->RoomID);
}
