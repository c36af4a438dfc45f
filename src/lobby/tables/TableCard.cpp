/*
 * Builds cards from room records and works out their texts, amounts and seats on demand. A valid
 * closesAt marks a server's room: ForPimoraRoom sets it, ForPlayersRoom leaves it unset, and
 * HasOwner reads nothing else. GameName and GameIcon read through game, so a card without one must
 * be dropped before it is shown.
 */
#include "lobby/tables/TableCard.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "lobby/game/GameController.h"
#include "messages/hub/PicturePaths.h"
#include "messages/hub/Resources.h"
#include "shell/UI_Manager.h"

namespace {

// As many as fit on a card.
constexpr int MostSeats = 8;

TableCard CardOf(const Record<nimbo::GameRoomInfo>& roomInfo, bool isStarted)
{
    return {.thisRoomInfo = roomInfo,
            .game = GameController::GetGameDataByGameId(roomInfo->GameID),
            .isStarted = isStarted};
}

QVariant SeatOf(const Record<nimbo::ShortUserInfo>& player)
{
    // QML sees this as null; an empty QVariant would arrive as undefined.
    if (!player)
        return QVariant::fromValue(nullptr);
    return QVariantMap{{"name", player->Nickname},
                       {"level", player->UserCurrentXpLevel},
                       {"avatar", player->Avatar},
                       {"photoUrl", player->ProfilePhotoUrl},
                       {"isVip", player->IsVip}};
}

} // namespace

TableCard TableCard::ForPlayersRoom(const Record<nimbo::GameRoomInfo>& roomInfo, bool isStarted)
{
    // This only logs: the card is made all the same, and Seats shows no more players than the
    // capacity.
    if (roomInfo->Capacity > 1 && std::ssize(roomInfo->UserInfos) > roomInfo->Capacity)
        Log::Error(">>>>LOG: TableCard Set Exception");
    return CardOf(roomInfo, isStarted);
}

TableCard TableCard::ForPimoraRoom(const Record<nimbo::GameRoomInfo>& roomInfo, bool isStarted)
{
    TableCard card = CardOf(roomInfo, isStarted);
    // The remaining seconds become a fixed moment, which a list can compare with the clock later:
    // 90 seconds at 12:00:00 give 12:01:30.
    card.closesAt = Clock::Instance->UtcNow().addSecs(roomInfo->RemainTime);
    return card;
}

QString TableCard::GameName() const
{
    return UI_Manager::LocalisedString(game->LocalisedName);
}

QString TableCard::GameIcon() const
{
    return nimbo::PicturePath(game->NameEn, game->ThumbnailUrl);
}

int TableCard::Enterance() const
{
    return thisRoomInfo->Cost->Coin;
}

int TableCard::Prize() const
{
    return thisRoomInfo->Reward->Coin;
}

QVariantList TableCard::Seats() const
{
    QVariantList seats;
    // A capacity of 12 gives 8 seats; a capacity of 0 gives 1 in a player's room, for the owner,
    // and none in a server's.
    for (int seat = 0; seat < std::clamp(thisRoomInfo->Capacity, HasOwner() ? 1 : 0, MostSeats); ++seat)
        seats.append(SeatOf(thisRoomInfo->UserInfos.At(seat)));
    return seats;
}
