#include "messages/hub/GameCatalogue.h"

#include "messages/hub/Cosmetics.h"

namespace common::nimbo {

namespace {

struct PlacedRoomType {
    Record<GameConfigs::RoomType> roomType;
    int index{};
};

// Should two games share an ID, only the first is searched, so that a room type always belongs to the game that
// FindGame gives for the same ID.
PlacedRoomType Locate(const Records<GameConfigs::GameConfig>& games, int gameId, int roomTypeId)
{
    for (int index = 0; const auto& roomType : FindByID(games, gameId)->RoomTypes) {
        if (roomType && roomType->ID == roomTypeId)
            return {roomType, index};
        ++index;
    }
    return {};
}

} // namespace

Record<GameConfigs::GameConfig> GameConfigs::FindGame(int gameId) const
{
    return FindByID(Games, gameId);
}

Record<GameConfigs::RoomType> GameConfigs::FindRoomType(int gameId, int roomTypeId) const
{
    return Locate(Games, gameId, roomTypeId).roomType;
}

int GameConfigs::RoomTypeIndex(int gameId, int roomTypeId) const
{
    return Locate(Games, gameId, roomTypeId).index;
}

bool GameConfigs::GameConfig::IsOfferedInChat(bool inPublicGroup) const
{
    return IsActive && FirstRoomType()->ChatMode(inPublicGroup)->IsActive;
}

Record<RewardInfo> GameConfigs::GameConfig::LobbyTileReward() const
{
    const auto roomType = FirstRoomType();
    return (HasQuickMatch() ? roomType->Normal : roomType->Friendly)->Reward;
}

bool GameConfigs::GameConfig::OffersCosmetics() const
{
    return std::ranges::any_of(Cosmetics,
                               [](const auto& collection) { return collection && !collection->Items.empty(); });
}

} // namespace common::nimbo
