// The service of the page games. The pages know the rules: this only keeps the moves in order and takes the result.

#include "messages/hub/PicturePaths.h"
#include "messages/hub/Resources.h"
#include "standin/StandIn.h"
#include "standin/families/Families.h"

namespace standin {
namespace {

struct PagePlayer {
    int ID{};
    Text Name;
    Text Picture;

    JSON_FIELDS(PagePlayer, ID, Name, Picture)
};

struct PageRoom {
    List<PagePlayer> Players; // in playing order
    int Prize{};
    List<int> Moves;
    bool IsOver{};
    List<int> Winners;

    JSON_FIELDS(PageRoom, Players, Prize, Moves, IsOver, Winners)
};

struct Moves {
    std::map<int, std::vector<int>> byRoom;
};

PageRoom Describe(const nimbo::GameConfigs& configs, const Room& room, const std::vector<int>& moves)
{
    PageRoom described{.Prize = room.terms.Reward->Coin,
                       .Moves = moves,
                       .IsOver = room.phase == Room::Phase::Over,
                       .Winners = room.winners};
    for (const Seat& seat : room.seats) {
        const Text& photo = seat.player.ProfilePhotoUrl;
        const Text picture = photo.isEmpty() ? ContentUrl(configs, AvatarPath(configs, seat.player.Avatar)) : photo;
        described.Players.Edit().push_back({seat.player.ID, seat.player.Nickname, picture});
    }
    return described;
}

// A page repeats itself until it is heard, so a move counts only under its own number and in its player's turn.
WebReply Play(StandIn& standIn, const WebRequest& request)
{
    const auto number = [&](const char* name) { return request.query.queryItemValue(name).toInt(); };
    Room* room = standIn.rooms.Find(number("room"));
    if (!room || room->phase == Room::Phase::Gathering || !room->SeatOf(number("player")))
        return {.status = 404};

    std::vector<int>& moves = standIn.store.Get<Moves>().byRoom[room->Id()];
    if (request.path == "/play/move" && room->phase == Room::Phase::Playing && number("number") == std::ssize(moves)
        && room->seats[moves.size() % room->seats.size()].player.ID == number("player"))
        moves.push_back(number("cell"));
    if (request.path == "/play/end" && room->SeatOf(number("winner")))
        standIn.rooms.Finish(*room, {number("winner")});

    return {.body = wire::ToJson(Describe(standIn.configs, *room, moves)).toUtf8()};
}

} // namespace

void ServePageGames(StandIn& standIn)
{
    standIn.web.On("/play", std::bind_front(Play, std::ref(standIn)));
}

} // namespace standin
