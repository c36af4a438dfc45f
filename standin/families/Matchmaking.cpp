/*
 * Puts players into rooms and takes them out again. A quick match joins a gathering room on like
 * terms or opens one that bots will fill, a chat request opens a room for invited people, and an
 * open room is joined by its id. These three check that the player is admitted before seating
 * anyone, and build their replies after it, so the reply shows the room with the asker in it. The
 * lobby status counts the live rooms on top of a fixed crowd.
 */
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Resources.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"

using namespace nimbo;

namespace standin {
namespace {

constexpr auto BotDelay = 4s;

bool IsOpenTo(Room& room, int accountId)
{
    // An account that already has a seat is turned away, so nobody sits twice in one room.
    return room.phase == Room::Phase::Gathering && !room.IsFull() && !room.SeatOf(accountId);
}

Room& QuickMatchRoom(StandIn& standIn, const GameRoomInfo& terms, int accountId)
{
    for (Room* room : standIn.rooms.All()) {
        // Free rooms match only free terms, which keeps a tutorial player's free game apart from
        // those who pay. The price itself is not compared, just whether there is one.
        if (room->isQuickMatch && room->terms.GameID == terms.GameID && room->terms.RoomTypeID == terms.RoomTypeID
            && room->terms.Cost->IsFree() == terms.Cost->IsFree() && IsOpenTo(*room, accountId))
            return *room;
    }
    const Seconds wait(standIn.configs.FindRoomType(terms.GameID, terms.RoomTypeID)->FindMatchWaitTime);
    Room& room = standIn.rooms.Open(terms, wait);
    // Marks the room for later searches above, and makes Join refuse it by id.
    room.isQuickMatch = true;
    standIn.rooms.SendBotsAfter(room, BotDelay);
    return room;
}

FindMatchRes FindMatch(StandIn& standIn, Client& client, const FindMatchReq& request)
{
    const int accountId = standIn.accounts.Of(client).ID;
    GameRoomInfo terms = standIn.rooms.Terms(request.GameID, request.RoomTypeID, GameMode::Normal);
    // The first game a tutorial leads to is on the house, and seats nobody who pays.
    if (request.Source == MatchMakingSource::Tutorial)
        terms.Cost = CostInfo{};
    // Asked before a room is looked for, so a refused player leaves no empty room behind. The
    // tutorial's cost has to be set by then, since the search compares it as well.
    if (!standIn.rooms.Admits(terms, accountId))
        return {.GameID = request.GameID, .Error = AddToRoomError::NotEnoughTicket};

    Room& room = QuickMatchRoom(standIn, terms, accountId);
    standIn.rooms.SeatPlayer(room, accountId, request.Source, request.SourceID);
    return {.RoomID = room.Id(),
            .GameID = request.GameID,
            .Capacity = terms.Capacity,
            .Players = room.Players(),
            .Info = room.Info(),
            .MatchmakingRemainTime = room.SecondsLeft()};
}

// A room opened from a chat waits for the people there, and gets no bot.
CreateRoomRes CreateChatRoom(StandIn& standIn, Client& client, const CreateRoomReq& request)
{
    const Account& account = standIn.accounts.Of(client);
    if (standIn.rooms.chatRoomsNeedVip && !account.Resource->IsVip())
        return {.Error = AddToRoomError::VipAccountNeeded};

    const int accountId = account.ID;
    const auto game = standIn.configs.FindGame(request.GameID);
    // Anything but Normal becomes Friendly, so a request cannot open a room in the UserCreated or
    // ServerCreated mode here.
    const GameMode mode = request.GameMode == GameMode::Normal ? GameMode::Normal : GameMode::Friendly;

    GameRoomInfo terms = standIn.rooms.Terms(request.GameID, request.RoomTypeID, mode);
    terms.Capacity = request.Capacity;
    terms.GroupID = request.GroupID;
    terms.OwnerID = accountId;
    terms.MinimumRequiredLevel = standIn.configs.FindRoomType(request.GameID, request.RoomTypeID)->LevelNeeded;
    // A capacity that the game does not list gets the same answer as a player who is not admitted.
    if (std::ranges::count(game->PossibleCapacities, terms.Capacity) == 0 || !standIn.rooms.Admits(terms, accountId))
        return {.Error = AddToRoomError::NotEnoughTicket};

    Room& room = standIn.rooms.Open(terms, Seconds(game->FirstRoomType()->Friendly->GameStartTimer));
    standIn.rooms.SeatPlayer(room, accountId, MatchMakingSource::InChat);
    return {.Info = room.Info(), .MatchmakingRemainTime = room.SecondsLeft()};
}

// Rooms opened from a chat are Normal or Friendly, so they fall to the default.
MatchMakingSource SourceOfJoining(const Room& room)
{
    switch (room.terms.GameMode) {
    case GameMode::UserCreated:
        return MatchMakingSource::UserCreatedRoom;
    case GameMode::ServerCreated:
        return MatchMakingSource::ServerCreatedRoom;
    default:
        return MatchMakingSource::InChat;
    }
}

JoinToOpenRoomRes Join(StandIn& standIn, Client& client, const JoinToOpenRoomReq& request)
{
    const int accountId = standIn.accounts.Of(client).ID;
    Room* room = standIn.rooms.Find(request.RoomID);
    // Refused without a particular error, whether the room is unknown, full, no longer gathering,
    // a quick match or already has this player.
    if (!room || room->isQuickMatch || !IsOpenTo(*room, accountId))
        return {.Result = false};
    if (!standIn.rooms.Admits(room->terms, accountId))
        return {.Result = false, .Error = AddToRoomError::NotEnoughTicket};

    // A table of the regulars stands open for long, but whoever sits down there does not wait.
    int wait = room->SecondsLeft();
    // Has to be asked before SeatPlayer, as the newcomer would count as one of the people. Those
    // who join later find the bots already sent for.
    if (!room->HasPeople()) {
        // Bots come after 4 seconds, or sooner if the room is about to close: with 6 seconds left
        // they come after 3.
        standIn.rooms.SendBotsAfter(*room, std::min<Seconds>(BotDelay, Seconds(wait) / 2));
        // Shortens just the time told to the app; the room's own clock is not touched here.
        wait = std::min(wait, standIn.configs.FindGame(room->terms.GameID)->FirstRoomType()->FindMatchWaitTime);
    }
    standIn.rooms.SeatPlayer(*room, accountId, SourceOfJoining(*room));
    return {.Result = true, .Players = room->Players(), .Info = room->Info(), .MatchmakingRemainTime = wait};
}

CancelMatchmakingRes Cancel(StandIn& standIn, Client& client, const CancelMatchmakingReq& request)
{
    Room* room = standIn.rooms.Find(request.RoomID);
    // An unknown room gives false without asking Leave.
    return {.Result = room && standIn.rooms.Leave(*room, standIn.accounts.Of(client).ID)};
}

// Each game has a made-up crowd that stays the same, and the people really playing come on top of it.
GameStatus StatusOf(Rooms& rooms, const GameConfigs::GameConfig& game)
{
    // Multiplication and remainder come before the sum, so ids from 0 up give 40 to 139 rooms.
    // Game 7 has 581 % 100 = 81, thus 121 rooms and 242 players.
    const int crowdRooms = 40 + game.ID * 83 % 100;
    GameStatus status{.ID = game.ID, .Name = game.NameEn, .Rooms = crowdRooms, .Players = 2 * crowdRooms};
    for (const Room* room : rooms.All()) {
        // Tables without people are left out, but once a person sits there all its seats count.
        if (room->terms.GameID == game.ID && room->phase != Room::Phase::Over && room->HasPeople()) {
            ++status.Rooms;
            status.Players += static_cast<int>(room->seats.size());
        }
    }
    return status;
}

} // namespace

void ServeMatchmaking(StandIn& standIn)
{
    FramedServer& hub = standIn.hub;
    hub.On<FindMatchReq>(std::bind_front(FindMatch, std::ref(standIn)));
    hub.On<CreateRoomReq>(std::bind_front(CreateChatRoom, std::ref(standIn)));
    hub.On<JoinToOpenRoomReq>(std::bind_front(Join, std::ref(standIn)));
    hub.On<CancelMatchmakingReq>(std::bind_front(Cancel, std::ref(standIn)));

    hub.On<GameLobbyStatusReq>([&](Client&, const GameLobbyStatusReq&) {
        GameLobbyStatusRes reply{.Games = Records<GameStatus>::Empty()};
        for (const auto& game : standIn.configs.Games) {
            if (game->IsActive)
                reply.Games.Edit().emplace_back(StatusOf(standIn.rooms, *game));
        }
        return reply;
    });
}

} // namespace standin
