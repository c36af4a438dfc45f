/*
 * Runs a room from Open to Finish. Players and bots sit down through Take, which calls Start at
 * the last seat; Start checks the fees, charges the players and moves the room from Gathering to
 * Playing. Timers fail a room that has not filled, send bots and end a game that nobody reports.
 * They go through Later, which looks the room up again by number, and the phase stops a late one
 * from acting. A failed room is erased, so its reference must not be used after Fail, Forget or a
 * Leave that ends it.
 */
#include "standin/state/Rooms.h"

#include "engine/DelayedCall.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Levels.h"
#include "standin/StandIn.h"
#include "standin/state/Wallet.h"

#include <zlib.h>

using namespace nimbo;

namespace standin {
namespace {

// The app leaves without a word when its countdown ends, so a room gives up just before that.
constexpr auto FailureLead = 1s;
// A game without a result by then is finished with no winners, so everyone in it has lost.
constexpr auto LongestGame = 1h;
// Once the game shows, which is 3 s after its match.
constexpr Seconds GreetingDelay = 4s;

// The app remembers the rooms that it has been in, so a restart must not use their numbers again.
struct RoomNumbers {
    static constexpr auto FileName = "room-numbers.json";

    // With nothing saved, the first room is 5001. This stays clear of 0, which stands for no room
    // in the lookup of a player's last one.
    int Last = 5000;

    JSON_FIELDS(RoomNumbers, Last)
};

BotType BotTypeOf(const GameConfigs& configs, const Room& room)
{
    // Needs the room type to be in the catalogue; Terms refuses one that is not.
    return static_cast<BotType>(configs.FindRoomType(room.terms.GameID, room.terms.RoomTypeID)->BotType);
}

} // namespace

Rooms::Rooms(StandIn& standIn)
    : m_standIn(standIn)
{
    standIn.hub.ClientLeft.Subscribe(this, [this](Client* client) {
        // An account may have another client connected, and then it keeps its seat.
        if (!m_standIn.hub.IsOnline(client->accountId))
            LeaveLast(client->accountId);
    });
}

Room* Rooms::Find(int roomId)
{
    const auto found = m_rooms.find(roomId);
    return found != m_rooms.end() ? &found->second : nullptr;
}

Room& Rooms::Get(int roomId)
{
    if (Room* room = Find(roomId))
        return *room;
    throw Refusal("There is no such room");
}

Room& Rooms::LastOf(int accountId)
{
    // For a player who has never sat down the map yields 0, and Get then throws.
    return Get(m_lastRoomIds[accountId]);
}

std::vector<Room*> Rooms::All()
{
    std::vector<Room*> all;
    // The map is ordered by room number and the numbers rise, so the oldest room comes first.
    for (auto& [id, room] : m_rooms)
        all.push_back(&room);
    return all;
}

GameRoomInfo Rooms::Terms(int gameId, int roomTypeId, GameMode mode) const
{
    const auto roomType = m_standIn.configs.FindRoomType(gameId, roomTypeId);
    if (!roomType)
        throw Refusal("The catalogue has no such room type");

    const auto stakes = mode == GameMode::Friendly ? roomType->Friendly : roomType->Normal;
    return {.Capacity = m_standIn.configs.FindGame(gameId)->PossibleCapacities.At(0),
            .GameID = gameId,
            .RoomTypeID = roomTypeId,
            .GameMode = mode,
            .Cost = *stakes->EnteranceFee,
            .MinimumRequiredLevel = roomType->MinimumXpLevelRequired,
            .Reward = *stakes->Reward,
            .GamePlayReward = *stakes->GamePlayReward};
}

bool Rooms::Admits(const GameRoomInfo& terms, int accountId) const
{
    const Account* account = m_standIn.accounts.Find(accountId);
    return account && m_standIn.configs.FindGame(terms.GameID)->IsActive
           && account->CurrentXpLevel->Level >= terms.MinimumRequiredLevel && account->Resource->CanAfford(*terms.Cost);
}

Room& Rooms::Open(GameRoomInfo terms, Seconds wait)
{
    const int id = terms.RoomID = ++m_standIn.store.Get<RoomNumbers>().Last;
    Room& room = m_rooms[id] = {.terms = std::move(terms), .gathersUntil = Clock::Instance->After(wait)};
    // With a wait of 30 s this runs after 29 s. If the game has started by then, Fail does
    // nothing.
    Later(room, wait - FailureLead, [this](Room& late) { Fail(late, MatchmakingErrorReason::OtherPlayersDidNotJoin); });
    return room;
}

void Rooms::SeatPlayer(Room& room, int accountId, MatchMakingSource source, int sourceId)
{
    // Must come before the next line, which overwrites the number by which the old room is found.
    LeaveLast(accountId);
    m_lastRoomIds[accountId] = room.Id();
    Take(room, {.player = CardOf(*m_standIn.accounts.Find(accountId)), .source = source, .sourceId = sourceId});
}

void Rooms::SeatBot(Room& room)
{
    if (room.IsFull())
        return;

    const auto& regulars = m_standIn.regulars;
    // The choice follows from the room and its seats, not from chance: with 10 regulars, room 5001
    // takes the one at 0 when one seat is taken and the one at 3 when two are.
    ShortUserInfo bot = *regulars.At((room.Id() * 7 + room.seats.size() * 3) % regulars.size());
    const int level
        = m_standIn.configs.FindRoomType(room.terms.GameID, room.terms.RoomTypeID)->BotDifficultyLevels.At(0);
    // BotInfo is what marks the seat as a bot's. A difficulty below Easy is raised to Easy.
    bot.BotInfo = BotInfo{.BotDifficulty = std::max(BotDifficulty(level), BotDifficulty::Easy)};
    Take(room, {.player = bot});
}

void Rooms::SendBotsAfter(Room& room, Seconds delay)
{
    Later(room, delay, [this](Room& waiting) {
        if (!sendsBots || BotTypeOf(m_standIn.configs, waiting) == BotType::Disable)
            return;
        // The last bot may fill a room that cannot be paid for. Start puts off that failure, so
        // `waiting` still exists when the loop checks it again.
        while (!waiting.IsFull())
            SeatBot(waiting);
    });
}

bool Rooms::Leave(Room& room, int accountId)
{
    if (room.phase != Room::Phase::Gathering || !room.SeatOf(accountId))
        return false;

    // The seat goes first, so that the messages below reach only those who stay and HasPeople
    // counts only them.
    std::erase_if(room.seats, [&](const Seat& seat) { return seat.player.ID == accountId; });
    if (room.terms.OwnerID == accountId || !room.HasPeople())
        Fail(room, MatchmakingErrorReason::CanceledByOwner);
    else
        Tell(room, MatchmakingUpdate{.RoomID = room.Id(), .Players = room.Players()});
    return true;
}

void Rooms::Fail(Room& room, MatchmakingErrorReason reason)
{
    if (room.phase == Room::Phase::Gathering)
        Tell(room, FindMatchUpdate{.RoomID = room.Id(), .Capacity = room.terms.Capacity, .ErrorReason = reason});
    Forget(room);
}

void Rooms::Forget(Room& room)
{
    // Rooms that have started stay in the map, so that their results can still be looked up.
    if (room.phase == Room::Phase::Gathering)
        m_rooms.erase(room.Id());
}

void Rooms::Finish(Room& room, std::vector<int> winnerIds)
{
    if (room.phase != Room::Phase::Playing)
        return;
    // The phase and the winners are set before the event, so that its listeners can read them from
    // the room.
    room.phase = Room::Phase::Over;
    room.winners = std::move(winnerIds);
    Finished.Raise(&room);
}

void Rooms::Restock(const Stock& wanted)
{
    m_stock = wanted;
    // This takes rooms without people in any phase. A timer still waiting for one then finds no
    // room and does nothing.
    std::erase_if(m_rooms, [](const auto& entry) { return !entry.second.HasPeople(); });
}

void Rooms::Take(Room& room, Seat seat)
{
    room.seats.push_back(std::move(seat));
    if (room.seats.size() > 1)
        Tell(room, MatchmakingUpdate{.RoomID = room.Id(), .Players = room.Players()});
    if (room.IsFull())
        Start(room);
}

void Rooms::Start(Room& room)
{
    // A fee may have been spent during the wait, and then nobody pays. The room outlives the request that filled it.
    const auto canPay = [&](const Seat& seat) {
        return seat.IsBot() || m_standIn.accounts.Find(seat.player.ID)->Resource->CanAfford(*room.terms.Cost);
    };
    if (!std::ranges::all_of(room.seats, canPay)) {
        Later(room, 0s, [this](Room& unpaid) { Fail(unpaid, MatchmakingErrorReason::Unknown); });
        return;
    }

    FindMatchUpdate start{.RoomID = room.Id(),
                          .IsStarted = true,
                          .Capacity = room.terms.Capacity,
                          .Bots = Records<Bot>::Empty(),
                          .IsGameStarted = true,
                          .Cost = room.terms.Cost};
    // The answer of Charge can be ignored because every seat has passed the check above.
    for (const Seat& seat : room.seats) {
        if (seat.IsBot())
            start.Bots.Edit().emplace_back(Bot{.Info = seat.player, .Difficulty = seat.player.BotInfo->BotDifficulty});
        else
            std::ignore = Charge(*m_standIn.accounts.Find(seat.player.ID), *room.terms.Cost);
    }
    start.HasBot = !start.Bots.empty();
    start.FirstBotID = start.Bots.At(0)->Info->ID;
    start.BotType = start.HasBot ? BotTypeOf(m_standIn.configs, room) : BotType::Disable;

    // From here on Leave, Fail and Forget no longer touch the room, and Finish accepts a result.
    room.phase = Room::Phase::Playing;
    // When a result has come in earlier, this call finds the phase Over and changes nothing.
    Later(room, LongestGame, [this](Room& abandoned) { Finish(abandoned, {}); });
    Tell(room, start);
    if (botsGreet && start.HasBot)
        Later(room, GreetingDelay, [this](Room& playing) { Greet(playing); });
}

void Rooms::Greet(const Room& room)
{
    const auto bot = std::ranges::find_if(room.seats, &Seat::IsBot);
    const auto game = m_standIn.configs.FindGame(room.terms.GameID);
    if (bot == room.seats.end() || !game)
        return;
    // The game's channel is named as the app names it, from the room and the game's English name.
    const QByteArray name = (QString::number(room.Id()) + game->NameEn).toUtf8();
    // The checksum is unsigned and the channel signed, so values from 0x80000000 up turn negative:
    // 0xFFFFFFFF becomes -1.
    const auto channel = static_cast<std::int32_t>(
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(name.constData()), uInt(name.size())));
    m_standIn.channels.Say(channel, bot->player, QString::fromUtf8("سلام! بازی خوبی داشته باشیم"), chat::Zones::Zone3);
}

void Rooms::LeaveLast(int accountId)
{
    if (Room* room = Find(m_lastRoomIds[accountId]))
        Leave(*room, accountId);
}

void Rooms::Tell(const Room& room, const Union<Message>& message)
{
    for (const Seat& seat : room.seats) {
        if (!seat.IsBot())
            m_standIn.hub.PushTo(seat.player.ID, message);
    }
}

void Rooms::Later(const Room& room, Seconds delay, std::function<void(Room&)> action)
{
    // Keeps the number and not the reference, since the room may be erased during the delay; the
    // action is then dropped.
    CallAfter(this, delay, [this, id = room.Id(), action = std::move(action)] {
        if (Room* still = Find(id))
            action(*still);
    });
}

} // namespace standin
