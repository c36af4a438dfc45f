// A game started from a chat: the hub makes the room, the chat gets its invitation, and the player goes in first.
// A friend's chat goes on beside the game; a group's game chats in a channel of its own.

#include "chat/panel/ChatPanel.h"
#include "chat/window/ChatUiManager.h"
#include "codec/Enum.h"
#include "lobby/game/GameController.h"
#include "lobby/game/UI_InGamePanel.h"
#include "lobby/home/UI_GamePanel.h"
#include "lobby/preloading/GamesDownloadManager.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Rooms.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

// Keeps the chosen game and room type on the panel before anything else runs, because the later
// steps read them from there: CreateRoom for the download check, SendCreateRoom for the event's
// name, and OnCreateRoom when it starts the game.
void ChatPanel::SendGameMessageAndStartGame(int capacity, const Record<nimbo::GameConfigs::GameConfig>& gameConfig,
                                            const Record<nimbo::GameConfigs::RoomType>& roomType,
                                            bool showStartGameDialogBox)
{
    currentGameConfig = gameConfig;
    currentRoomType = roomType;
    CreateRoom(capacity, friendOrGroupId, gameConfig->ID, roomType, showStartGameDialogBox);
}

// The room is asked for in stages: the download check, then the entrance fee, then SendCreateRoom.
// The values that the later stages need are worked out here and captured by value, since those
// stages may run after this call has returned.
void ChatPanel::CreateRoom(int capacity, int friendOrGroupId, int gameId,
                           const Record<nimbo::GameConfigs::RoomType>& roomType, bool /*showStartGameDialogBox*/)
{
    ChatManager::LogChatInfo("[ChatPanel] CreateRoom");
    // Only a group's id goes to the hub. In a friend's chat with friendOrGroupId 42 the group id
    // sent is 0.
    const int groupId = chatType == ChatType::GROUP ? friendOrGroupId : 0;
    const nimbo::GameMode gameMode = isGlobal ? nimbo::GameMode::Normal : nimbo::GameMode::Friendly;
    const int roomTypeId = roomType->ID;
    const Record<nimbo::CostInfo> fee = roomType->ChatMode(isGlobal)->EnteranceFee;

    // The one callback serves both cases: it is handed to IsGameDownloaded, and is called here
    // only when that returns true.
    const auto checkFee = [this, fee, gameMode, groupId, gameId, roomTypeId, capacity] {
        GameController::StartGameByCheckingEntranceFee(fee, [this, gameMode, groupId, gameId, roomTypeId, capacity] {
            SendCreateRoom(gameMode, groupId, gameId, roomTypeId, capacity);
        });
    };
    if (GamesDownloadManager::instance->IsGameDownloaded(currentGameConfig, roomType, this, checkFee))
        checkFee();
}

void ChatPanel::SendCreateRoom(nimbo::GameMode gameMode, int groupId, int gameId, int roomTypeId, int capacity)
{
    // Drops a second request while the first is still out. The flag is set before the request is
    // made and cleared in its Finally step, so a new early return between the two must not leave
    // it set.
    if (buttonClicked) {
        ChatManager::LogChatInfo("[ChatPanel] buttonClicked == true");
        return;
    }
    ChatManager::LogChatInfo("[ChatPanel] buttonClicked == false");
    buttonClicked = true;

    ChatManager::LogChatInfo("[ChatPanel] CreateRoom");
    Request(this, NetworkManager::CreateRoom, gameMode, groupId, gameId, roomTypeId, capacity)
        .WithOverlay()
        .Finally([this] { buttonClicked = false; })
        .OnNull([] { ChatManager::LogChatInfo("[ChatPanel] OnCreateRoom without a reply"); })
        .Then([this](const nimbo::CreateRoomRes& res) { OnCreateRoom(Record<nimbo::CreateRoomRes>(res)); });

    const QString game = currentGameConfig->NameEn;
    // The event is logged as the request goes out and not in OnCreateRoom, so it also counts
    // requests that the hub then refuses. A friendly game named Chess with room type index 2 gives
    // "GameRequested:Friendly:Chess:2"; a public chat's event has no index.
    if (isGlobal) {
        GameAnalyticsManager::DesignEvent("GameRequested:Normal:" + game);
    } else {
        const int index = GameController::GetRoomTypeIndex(gameId, roomTypeId);
        GameAnalyticsManager::DesignEvent(QString("GameRequested:Friendly:%1:%2").arg(game).arg(index));
    }
}

void ChatPanel::OnCreateRoom(const Record<nimbo::CreateRoomRes>& res)
{
    if (!res)
        return;
    ChatManager::LogChatInfo("[ChatPanel] OnCreateRoom Error: " + wire::EnumName(res->Error));

    if (res->Error == nimbo::AddToRoomError::VipAccountNeeded) {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Need_Vip"));
        UI_Manager::Instance->OnShopTabBtnClicked(ShopTabs::VIP);
    } else if (res->Error != nimbo::AddToRoomError::Ok || !res->Info) {
        // An Ok without room info also ends here, so the branch below can dereference res->Info.
        SnackbarManager::instance->NewSnackbar(Texts::Get("Error"));
    } else {
        const nimbo::GameRoomInfo& room = *res->Info;
        chat::GameMessageInfo invitation;
        invitation.Time = DateTime::From(Clock::Instance->UtcNow());
        nimbo::ShortUserInfo player = *NetworkManager::ActiveUser;
        invitation.User = std::move(player);
        invitation.RoomInfo = res->Info;
        invitation.Zone = GetZone();
        // From here on the invitation is one constant record, used as the panel's last message, as
        // an entry among its messages and as the bubble's content.
        const Record<chat::GameMessageInfo> shown = std::move(invitation);
        LastMessage = shown;
        AddMessage(shown);
        // Only the bubble depends on the chat being open. The message has been added to the panel
        // by now, and it is sent to the channel below in either case.
        if (IsOpened()) {
            ChatManager::LogChatInfo("[ChatPanel] CreateGameChatItemInUi");
            chatUiManager->CreateGameChatItemInUi(shown);
        }

        ChatManager::LogChatInfo("[ChatPanel] SendNewGameChat");
        ChatManager::instance->SendNewGameChat(ChannelId, this, res->Info, GetZone());

        ChatManager::LogChatInfo("[ChatPanel] RunNewGame");
        // The game panel is given the room before RunNewGame starts the game, so the selection is
        // in place by then.
        UI_GamePanel::instance->SetSelectedGameInfo(currentGameConfig, currentRoomType, room.RoomID, room.GameID,
                                                    room.Capacity, room.RoomTypeID, room.UserInfos);
        GameController::RunNewGame({.gameConfig = currentGameConfig,
                                    .roomInfo = res->Info,
                                    .channelIdThatGameStartedFrom = ChannelId,
                                    .gameMode = isGlobal ? nimbo::GameMode::Normal : nimbo::GameMode::Friendly,
                                    .forceUseChannelIdThatGameStartedFrom = chatType == ChatType::FRIEND,
                                    .isInGlobalGroup = isGlobal,
                                    .disableGameView = true,
                                    .MatchmakingRemainTime = res->MatchmakingRemainTime});
    }

    // This stands outside the branches, so it runs for a reply that carries room info whatever its
    // error says, as long as the in-game panel exists.
    if (res->Info && UI_InGamePanel::Instance)
        UI_InGamePanel::Instance->closedRoomIDs.append(res->Info->RoomID);
}
