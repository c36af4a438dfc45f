// The games tab of the group page: the rooms posted in the group that are still open, asked for again every few
// seconds while the tab stays open.

#include "people/groups/rooms/GameInGroupItem.h"

#include "chat/manager/ChatManager.h"
#include "engine/Routine.h"
#include "lobby/game/GameController.h"
#include "lobby/game/UI_InGamePanel.h"
#include "lobby/tables/TablesTab.h"
#include "messages/hub/Configuration.h"
#include "people/groups/GroupsInitilize.h"
#include "people/groups/GroupsManager.h"
#include "people/groups/page/GroupPageWindows.h"
#include "shell/requests/Request.h"
#include "transport/session/NetworkManager.h"

namespace {

Routine WaitAndRefresh(GroupsManager* manager)
{
    co_await Wait(std::max(Seconds(NetworkManager::Configs->Configs->GetGroupOpenRoomsDelay), ShortestRefreshDelay));
    if (manager->groupGamesTabIsOpen)
        manager->GetGroupOpenRooms();
}

// Whether the entries show these rooms of this channel as they are now: an entry's texts are fixed when it is made.
bool SameRooms(const QList<GameInGroupItem*>& entries, const std::vector<Record<nimbo::GameRoomInfo>>& rooms,
               int channelId)
{
    const auto same = [channelId](const GameInGroupItem* entry, const Record<nimbo::GameRoomInfo>& room) {
        const nimbo::GameRoomInfo& shown = *entry->gameRoomInfo;
        return entry->groupChannelId == channelId && shown.RoomID == room->RoomID && shown.GameID == room->GameID
               && shown.RoomTypeID == room->RoomTypeID && shown.PlayerCount == room->PlayerCount
               && shown.Capacity == room->Capacity;
    };
    return std::ranges::equal(entries, rooms, same);
}

} // namespace

void GroupsManager::GamesTabClicked()
{
    if (groupGamesTabIsOpen)
        return;
    groupGamesTabIsOpen = true;
    if (Window_GroupsSelected::instance)
        Window_GroupsSelected::instance->ShowTab(true);
    GetGroupOpenRooms();
}

void GroupsManager::GetGroupOpenRooms()
{
    Request(this, NetworkManager::GetGroupOpenRooms, selectedGroupID)
        .Then([this](const nimbo::GetGroupOpenRoomsRes& res) { OnGetGroupOpenRooms(res); });
}

void GroupsManager::OnGetGroupOpenRooms(const nimbo::GetGroupOpenRoomsRes& res)
{
    Window_GroupsSelected* page = Window_GroupsSelected::instance;
    if (!page)
        return;
    const bool isGlobal = IsGroupPublic(selectedGroupID);
    const int channelId = isGlobal ? ChatManager::GetPublicGroupChannelId(selectedGroupID)
                                   : ChatManager::GetGroupChannelId(selectedGroupID);
    std::vector<Record<nimbo::GameRoomInfo>> listed;
    for (const Record<nimbo::GameRoomInfo>& room : res.Rooms) {
        if (!room || (UI_InGamePanel::Instance && UI_InGamePanel::Instance->closedRoomIDs.contains(room->RoomID)))
            continue;
        // A room of a game or a room type that the catalogue lacks could be neither shown nor joined.
        if (!GameController::GetGameDataByGameId(room->GameID)
            || !GameController::GetRoomTypeById(room->GameID, room->RoomTypeID))
            continue;
        listed.push_back(room);
    }
    // The same rooms as those shown, as most replies are, keep their entries and so their rows.
    if (listed.empty() || !SameRooms(page->RoomItems(), listed, channelId)) {
        QList<GameInGroupItem*> entries;
        for (const Record<nimbo::GameRoomInfo>& room : listed) {
            auto* entry = new GameInGroupItem(page, page);
            entry->Init(room, channelId, room->Capacity, room->GameID, isGlobal);
            entries.push_back(entry);
        }
        page->SetRooms(entries, res.Rooms.empty());
    }
    TryRefreshGroupOpenRooms();
}

void GroupsManager::TryRefreshGroupOpenRooms()
{
    m_roomsRefresh.Cancel();
    m_roomsRefresh = StartRoutine(this, WaitAndRefresh(this));
}

bool GroupsManager::IsGroupPublic(int groupID)
{
    if (!GroupsInitilize::instance)
        return false;
    return std::ranges::any_of(GroupsInitilize::instance->publicGropus,
                               [groupID](const auto& group) { return group && group->ID == groupID; });
}
