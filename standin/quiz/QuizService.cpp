#include "standin/quiz/QuizService.h"

#include "engine/DelayedCall.h"
#include "engine/Log.h"
#include "messages/games/ZelkorText.h"
#include "standin/StandIn.h"

using namespace nimbo;

namespace standin {

QuizService::QuizService(StandIn& owner)
    : QObject(&owner)
    , standIn(owner)
{
    for (const QuizQuestion& question : standIn.Data<List<QuizQuestion>>("quiz/questions.json"))
        bank.push_back(question);

    server.TextArrived.Subscribe(this, &QuizService::Hear);
    server.Closed.Subscribe(this, [this](int connection) {
        if (QuizMatch* match = MatchOf(m_callers[connection]))
            match->LoseConnection(connection);
        m_callers.erase(connection);
    });
    standIn.rooms.Finished.Subscribe(this, [this](const Room* room) {
        if (m_matches.contains(room->Id()))
            CallNextFrame(this, [this, id = room->Id()] { m_matches.erase(id); });
    });
}

QuizService& QuizService::Of(StandIn& standIn)
{
    return *standIn.findChild<QuizService*>();
}

void QuizService::Hear(int connection, const QString& text)
{
    try {
        // A message without members has a comma before its closing brace, which is not JSON.
        Handle(connection, text.endsWith(",}") ? text.chopped(2) + '}' : text);
    } catch (const wire::Error&) {
        Log::Warning("The quiz service cannot read a text");
    }
}

void QuizService::Handle(int connection, const QString& text)
{
    const auto kind = wire::FromJson<zelkor::MessageTypeHelper>(text);
    Caller& caller = m_callers[connection];
    if (caller.playerId == 0 && kind.Is<ResignReq>())
        IdentifyTheOneAway(connection);

    if (kind.Is<JoinToRoomReq>()) {
        const auto request = wire::FromJson<JoinToRoomReq>(text);
        if (QuizMatch* match = Identify(connection, request.RoomID, request.PlayerID) ? MatchOf(caller) : nullptr)
            match->Join(caller.playerId, connection);
    } else if (kind.Is<zelkor::PlayerBackReq>()) {
        TakeBack(connection, wire::FromJson<zelkor::PlayerBackReq>(text));
    } else if (caller.playerId == 0) {
        // What the app held back during a drop arrives a second before it asks to be taken back.
        caller.early << text;
    } else if (QuizMatch* match = MatchOf(caller)) {
        if (kind.Is<zelkor::AnswerReq>())
            match->Answer(caller.playerId, wire::FromJson<zelkor::AnswerReq>(text));
        else if (kind.Is<ResignReq>())
            match->Resign(caller.playerId);
    }
}

void QuizService::TakeBack(int connection, const zelkor::PlayerBackReq& request)
{
    zelkor::PlayerBackRes reply{.Result = Identify(connection, request.RoomID, request.PlayerID)};
    if (reply.Result) {
        for (const QString& text : std::exchange(m_callers[connection].early, {}))
            Hear(connection, text);
        if (QuizMatch* match = MatchOf(m_callers[connection]))
            reply = match->TakeBack(request.PlayerID, connection);
    }
    server.Send(connection, zelkor::ToText(reply));
}

bool QuizService::Identify(int connection, int roomId, int playerId)
{
    Room* room = standIn.rooms.Find(roomId);
    const Seat* seat = room ? room->SeatOf(playerId) : nullptr;
    if (!seat || seat->IsBot() || room->terms.GameID != GameId || room->phase == Room::Phase::Over)
        return false;

    m_callers[connection].roomId = roomId;
    m_callers[connection].playerId = playerId;
    return true;
}

// A resignation made during a drop goes out as soon as the connection reopens, and the app closes the game before it
// asks to be taken back, so nothing on that connection says whose it is. Only a player who is away can have sent it, so
// it is taken as theirs when just one player is away.
void QuizService::IdentifyTheOneAway(int connection)
{
    std::vector<std::pair<int, int>> away; // room and player IDs
    for (const auto& [roomId, match] : m_matches) {
        for (const int playerId : match.Away())
            away.emplace_back(roomId, playerId);
    }
    if (away.size() == 1)
        Identify(connection, away.front().first, away.front().second);
}

// None unless the caller plays in a room now.
QuizMatch* QuizService::MatchOf(const Caller& caller)
{
    Room* room = standIn.rooms.Find(caller.roomId);
    if (!room || room->phase != Room::Phase::Playing || !room->SeatOf(caller.playerId))
        return nullptr;
    return &m_matches.try_emplace(room->Id(), *this, *room).first->second;
}

} // namespace standin
