#pragma once

#include "standin/net/TextServer.h"
#include "standin/quiz/QuizMatch.h"

namespace standin {

class StandIn;

// The quiz's server, which plays on the hub's rooms and reports their results. It lives as long as its stand-in.
class QuizService : public QObject {
    Q_OBJECT

public:
    static constexpr int GameId = 1;

    struct BotHabits {
        double accuracy = 0; // the share of its answers that score
        Seconds fastest{};
        Seconds slowest{};
    };

    explicit QuizService(StandIn& owner);
    static QuizService& Of(StandIn& standIn);

    StandIn& standIn;
    TextServer server;
    std::vector<QuizQuestion> bank;
    int questionsPerMatch = 7;
    std::optional<BotHabits> botHabits; // in place of those that go with the bot's difficulty

private:
    struct Caller {
        int roomId = 0;
        int playerId = 0;  // 0 until the connection has said whose it is
        QStringList early; // what it sent before that
    };

    void Hear(int connection, const QString& text);
    void Handle(int connection, const QString& text);
    void TakeBack(int connection, const zelkor::PlayerBackReq& request);
    bool Identify(int connection, int roomId, int playerId);
    void IdentifyTheOneAway(int connection);
    QuizMatch* MatchOf(const Caller& caller);

    std::map<int, Caller> m_callers;    // by connection
    std::map<int, QuizMatch> m_matches; // by room ID
};

} // namespace standin
