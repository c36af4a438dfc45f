/*
 * Sends the requests that list, create and join rooms, look for a match and report how a game
 * ended. Most of the methods differ in which values they fix themselves and which they leave to
 * the caller, above all DontDecreaseCost. Take care with the order of arguments: game and room
 * identifiers are both ints, and some methods take the game first while others take the room
 * first.
 */
#include "messages/hub/GameSession.h"
#include "messages/hub/Rooms.h"
#include "transport/hub/requests/Send.h"

using namespace nimbo;

void HubRequests::GetRooms(GameMode gameMode, Reply<GetRoomsRes> reply)
{
    Send(GetRoomsReq{.GameMode = gameMode}, std::move(reply));
}

void HubRequests::GetUserRooms(Reply<GetUserRoomsRes> reply)
{
    Send(GetUserRoomsReq{}, std::move(reply));
}

void HubRequests::GetRoomCreationConfig(int gameID, Reply<GetRoomCreationConfigRes> reply)
{
    Send(GetRoomCreationConfigReq{.GameID = gameID}, std::move(reply));
}

void HubRequests::CreateRoom(GameMode gameMode, int friendOrGroupId, int gameId, int roomTypeId, int capacity,
                             Reply<CreateRoomRes> reply)
{
    // DontDecreaseCost is fixed to true here; CreateCustomRoom lets the caller choose it. The
    // single field GroupID carries friendOrGroupId whichever of the two it is, and gameMode goes
    // along with it.
    Send(CreateRoomReq{.GameID = gameId,
                       .GroupID = friendOrGroupId,
                       .GameMode = gameMode,
                       .Capacity = capacity,
                       .RoomTypeID = roomTypeId,
                       .DontDecreaseCost = true},
         std::move(reply));
}

void HubRequests::CreateCustomRoom(const Record<CostInfo>& cost, int minimumRequiredLevel, int skinID,
                                   GameMode gameMode, int friendOrGroupId, int gameId, int roomTypeId, int capacity,
                                   bool dontDecreaseCost, Reply<CreateRoomRes> reply)
{
    // The part shared with CreateRoom is built first, with its fields named, and then placed whole
    // at the front of the custom request.
    const CreateRoomReq room{.GameID = gameId,
                             .GroupID = friendOrGroupId,
                             .GameMode = gameMode,
                             .Capacity = capacity,
                             .RoomTypeID = roomTypeId,
                             .DontDecreaseCost = dontDecreaseCost};
    // Filled by position, so the order must match the declaration of CreateCustomRoomReq. The
    // level and the skin are both ints, and swapping them would go unnoticed by the compiler.
    Send(CreateCustomRoomReq{room, cost, minimumRequiredLevel, skinID}, std::move(reply));
}

void HubRequests::JoinToOpenRoom(const Record<GameRoomInfo>& roomInfo, GameMode gameMode,
                                 Reply<JoinToOpenRoomRes> reply)
{
    // roomInfo is dereferenced before Send looks at the connection, so it must not be null even
    // when there is no connection.
    Send(
        JoinToOpenRoomReq{
            .RoomID = roomInfo->RoomID, .GameID = roomInfo->GameID, .GameMode = gameMode, .DontDecreaseCost = true},
        std::move(reply));
}

void HubRequests::FindMatch(int gameId, int roomTypeId, MatchMakingSource matchMakingSource, int sourceID,
                            bool teamGame, Reply<FindMatchRes> reply)
{
    // As in CreateRoom, DontDecreaseCost is not open to the caller. sourceID is sent next to
    // matchMakingSource, and nothing here checks that the two fit together.
    Send(FindMatchReq{.GameID = gameId,
                      .RoomTypeID = roomTypeId,
                      .DontDecreaseCost = true,
                      .Source = matchMakingSource,
                      .SourceID = sourceID,
                      .TeamGame = teamGame},
         std::move(reply));
}

void HubRequests::SendCancelMatchmaking(int roomId, int gameId, Reply<CancelMatchmakingRes> reply)
{
    // Takes the room first and the game second, as RefundGameCost does; GameEnded and
    // EndGameWithBot take the game first.
    Send(CancelMatchmakingReq{.RoomID = roomId, .GameID = gameId}, std::move(reply));
}

void HubRequests::SendGetGameLobbyStatus(Reply<GameLobbyStatusRes> reply)
{
    Send(GameLobbyStatusReq{}, std::move(reply));
}

void HubRequests::GameEnded(int gameId, int roomId, Reply<GameEndedRes> reply)
{
    Send(GameEndedReq{.GameID = gameId, .RoomID = roomId}, std::move(reply));
}

void HubRequests::EndGameWithBot(int gameId, int roomID, GameResult gameResult, const List<int>& winnersID,
                                 bool isGameFinished, Reply<EndGameWithBotRes> reply)
{
    // The caller supplies the result, the winners and whether the game was finished. None is
    // derived from another, so they have to agree before the call.
    Send(EndGameWithBotReq{.GameID = gameId,
                           .RoomID = roomID,
                           .GameResult = gameResult,
                           .WinnersID = winnersID,
                           .IsGameFinished = isGameFinished},
         std::move(reply));
}

void HubRequests::EndTutorialGame(GameResult gameResult, Reply<EndTutorialGameRes> reply)
{
    Send(EndTutorialGameReq{.GameResult = gameResult}, std::move(reply));
}

void HubRequests::RefundGameCost(int roomID, int gameId, GameMode gameMode, Reply<RefundGameCostRes> reply)
{
    Send(RefundGameCostReq{.GameID = gameId, .RoomID = roomID, .GameMode = gameMode}, std::move(reply));
}
