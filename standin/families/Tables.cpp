/*
 * Serves the tables tab: the form's options, the making of a table and the lists of open, started
 * and server-made tables. Each game's options live in the rooms' tableOptions, which ServeTables
 * fills first and the handlers read through OptionsOf. A player's table and the bots' own tables
 * share TableTerms, and differ in how they are checked and seated. The bots' tables are topped up
 * whenever a client asks for the lists, not on a timer.
 */
#include "messages/hub/GameCatalogue.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"
#include "standin/state/Wallet.h"

using namespace nimbo;

namespace standin {
namespace {

constexpr auto TableWait = 60s;
constexpr auto BotDelay = 25s; // long enough for a second player to find the table
constexpr auto RegularsWait = 10min;

// A game without options is refused by exception, so callers use the result unchecked. It refers
// to the entry in the map and is no copy.
const GetRoomCreationConfigRes& OptionsOf(Rooms& rooms, int gameId)
{
    const auto options = rooms.tableOptions.find(gameId);
    if (options == rooms.tableOptions.end())
        throw Refusal("The game has no tables");
    return options->second;
}

// The skin must not be null, since its ID is read here. Both callers have already passed OptionsOf
// for this game.
GameRoomInfo TableTerms(StandIn& standIn, int gameId, int fee, int level, const Record<RoomSkin>& skin)
{
    const int roomTypeId = standIn.configs.FindGame(gameId)->FirstRoomType()->ID;
    GameRoomInfo terms = standIn.rooms.Terms(gameId, roomTypeId, GameMode::UserCreated);
    terms.Cost = CostInfo{{.Coin = fee}};
    // A fee of 50 with a multiplier of 1.8 gives a reward of 90 coins, rounded to a whole number.
    terms.Reward.Edit().Coin = qRound(fee * OptionsOf(standIn.rooms, gameId).RewardMultiplyBy);
    terms.MinimumRequiredLevel = level;
    terms.Skin = skin;
    terms.SkinID = skin->ID;
    return terms;
}

CreateRoomRes CreateTable(StandIn& standIn, Client& client, const CreateCustomRoomReq& request)
{
    Account& account = standIn.accounts.Of(client);
    const auto& options = OptionsOf(standIn.rooms, request.GameID);
    const auto skin = FindByID(options.Skins, request.SkinID);
    // With a lowest fee of 200, a highest of 500 and a step of 200, the form goes 200, 400, 600.
    // The check below lets 600 through, as it is under 700, and refuses 800.
    const int fee = request.Cost->Coin;
    // The form's last step may pass the highest fee.
    if (!skin || fee < options.MinCost->Coin || fee >= options.MaxCost->Coin + options.CostStep->Coin
        || std::ranges::count(standIn.configs.FindGame(request.GameID)->PossibleCapacities, request.Capacity) == 0)
        throw Refusal("The form offers no such table");

    GameRoomInfo terms = TableTerms(standIn, request.GameID, fee, request.MinimumRequiredLevel, skin);
    terms.Capacity = request.Capacity;
    terms.OwnerID = account.ID;

    // The owner needs the level for making tables, not the one asked of guests, and the fee on top of the price.
    const CostInfo price = account.Resource->IsVip() ? CostInfo{} : *standIn.configs.CustomRoom->Cost;
    // This copy serves only the admission check. With a fee of 500 and a price of 100 it asks for
    // 600 coins, while the room opens with the guests' terms and a fee of 500.
    GameRoomInfo ownersTerms = terms;
    ownersTerms.MinimumRequiredLevel = standIn.configs.CustomRoom->MinimumLevelRequired;
    ownersTerms.Cost.Edit().Coin += price.Coin;
    // Admission is tested first, so an owner who is not admitted is not charged. Only the price is
    // charged here, not the fee.
    if (!standIn.rooms.Admits(ownersTerms, account.ID) || !Charge(account, price))
        return {.Error = AddToRoomError::NotEnoughTicket};

    Room& room = standIn.rooms.Open(terms, TableWait);
    standIn.rooms.SeatPlayer(room, account.ID, MatchMakingSource::UserCreatedRoom);
    standIn.rooms.SendBotsAfter(room, BotDelay);
    return {.Info = room.Info(), .MatchmakingRemainTime = room.SecondsLeft()};
}

// The list of the tables tab that has the room, if any does.
Records<GameRoomInfo> GetRoomsRes::*ListOf(const Room& room)
{
    const GameMode mode = room.terms.GameMode;
    if (room.phase == Room::Phase::Over || (mode != GameMode::UserCreated && mode != GameMode::ServerCreated))
        return nullptr;
    // The phase is tested before the mode, so a server-made table that is being played is listed
    // as started and not among the server-made ones.
    if (room.phase == Room::Phase::Playing)
        return &GetRoomsRes::StartedRooms;
    return mode == GameMode::UserCreated ? &GetRoomsRes::Rooms : &GetRoomsRes::PimoraRooms;
}

// The number varies the game, the fee, the level and the skin.
void OpenRegularsTable(StandIn& standIn, int gameId, int number, Records<GameRoomInfo> GetRoomsRes::*list)
{
    const auto& options = OptionsOf(standIn.rooms, gameId);
    // The factor runs through 0, 3, 1, 4, 2 and repeats. With a lowest fee of 100 and a step of 50
    // the tables cost 100, 250, 150, 300 and 200.
    const int fee = options.MinCost->Coin + options.CostStep->Coin * (number * 3 % 5);
    // Numbers 3, 7, 11 and so on ask for two levels more than the minimum.
    const int level = options.MinLevel + (number % 4 == 3 ? 2 : 0);
    const auto skin = options.Skins.At(number % std::max<int>(options.Skins.size(), 1));

    Room& room = standIn.rooms.Open(TableTerms(standIn, gameId, fee, level, skin), RegularsWait);
    // This seat must be taken before the owner's ID is read from the front seat below.
    standIn.rooms.SeatBot(room);
    if (list == &GetRoomsRes::PimoraRooms)
        room.terms.GameMode = GameMode::ServerCreated;
    else
        room.terms.OwnerID = room.seats.front().player.ID;
    while (list == &GetRoomsRes::StartedRooms && !room.IsFull())
        standIn.rooms.SeatBot(room);
}

void TopUpRegularsTables(StandIn& standIn)
{
    std::vector<int> gameIds;
    for (const auto& game : standIn.configs.Games) {
        if (game->IsActive && standIn.rooms.tableOptions.contains(game->ID))
            gameIds.push_back(game->ID);
    }
    // Without this return the remainder by the number of games below would divide by zero.
    if (gameIds.empty())
        return;

    const Rooms::Stock& stock = standIn.rooms.WantedStock();
    for (const auto& [list, wanted] : {std::pair(&GetRoomsRes::Rooms, stock.open),
                                       {&GetRoomsRes::StartedRooms, stock.started},
                                       {&GetRoomsRes::PimoraRooms, stock.serverMade}}) {
        // A table with people in it no longer counts as stock, so once a player joins one, the
        // next listing opens another in its place.
        const auto isStock = [list = list](const Room* room) { return !room->HasPeople() && ListOf(*room) == list; };
        // Numbering goes on from the tables that exist: with 2 of 5 wanted, numbers 2, 3 and 4 are
        // opened, and with three games they take the third, the first and the second.
        for (int number = std::ranges::count_if(standIn.rooms.All(), isStock); number < wanted; ++number)
            OpenRegularsTable(standIn, gameIds[number % gameIds.size()], number, list);
    }
}

GetRoomsRes ListTables(StandIn& standIn)
{
    TopUpRegularsTables(standIn);

    std::vector<Room*> rooms = standIn.rooms.All();
    // Tables with people come first in each list, and the stable form keeps the order otherwise.
    std::ranges::stable_partition(rooms, &Room::HasPeople);

    const auto none = Records<GameRoomInfo>::Empty();
    GetRoomsRes reply{.Rooms = none, .StartedRooms = none, .PimoraRooms = none};
    for (const Room* room : rooms) {
        if (const auto list = ListOf(*room))
            (reply.*list).Edit().emplace_back(room->Info());
    }
    return reply;
}

} // namespace

void ServeTables(StandIn& standIn)
{
    const auto usualOptions = standIn.Data<GetRoomCreationConfigRes>("tables.json");
    // Options that a game already has are kept, since try_emplace does not overwrite.
    for (const auto& game : standIn.configs.Games)
        standIn.rooms.tableOptions.try_emplace(game->ID, usualOptions);

    FramedServer& hub = standIn.hub;
    hub.On<GetRoomCreationConfigReq>(
        [&](Client&, const GetRoomCreationConfigReq& request) { return OptionsOf(standIn.rooms, request.GameID); });
    hub.On<CreateCustomRoomReq>(std::bind_front(CreateTable, std::ref(standIn)));
    hub.On<GetRoomsReq>([&](Client&, const GetRoomsReq&) { return ListTables(standIn); });
}

} // namespace standin
