#pragma once

#include "engine/Job.h"
#include "engine/Routine.h"
#include "messages/games/Zelkor.h"
#include "standin/state/Room.h"

namespace standin {

namespace zelkor = common::zelkor;

class QuizService;

struct QuizQuestion {
    Text Fa;
    Text En;
    bool IsTrue{};

    // The app tells its player to answer in reverse, and scores the answer that it is given.
    bool ScoringAnswer() const { return !IsTrue; }

    JSON_FIELDS(QuizQuestion, Fa, En, IsTrue)
};

// One room's quiz, from the first player's joining to the result.
class QuizMatch : public QObject {
public:
    QuizMatch(QuizService& service, Room& room);

    bool IsOver() const { return m_room.phase == Room::Phase::Over; }
    // The players who have lost their connection and not come back yet.
    std::vector<int> Away() const;

    // Each takes a player who has a seat in the room.
    void Join(int playerId, int connection);
    zelkor::PlayerBackRes TakeBack(int playerId, int connection);
    void Answer(int playerId, const zelkor::AnswerReq& answer);
    void Resign(int playerId);
    void LoseConnection(int connection);

private:
    struct Player {
        nimbo::ShortUserInfo card;
        int connection = 0; // none while away
        bool hasJoined = false;
        bool hasResigned = false;
        bool hasAnswered = false; // the current question
        int total = 0;
        int corrects = 0;
        JobHandle forfeit;
    };

    Routine Play();
    Routine PlayRound();
    void StartWhenAllHaveJoined();
    void Attach(Player& player, int connection);
    void LetBotAnswer(Player& bot);
    void Score(Player& player, int points);
    void End();

    template <class T>
    void Tell(const Player& player, const T& message);
    template <class T>
    void TellAll(const T& message);

    Player& PlayerOf(int playerId);
    List<int> Each(int Player::*figure) const;
    zelkor::AllQuestions QuestionsFor(const Player& player) const;
    int Setting(const char* key) const { return m_settings.Value(key); }

    QuizService& m_service;
    Room& m_room; // one that has started is never taken away
    Map<Text, int> m_settings;
    std::vector<Player> m_players;
    std::vector<QuizQuestion> m_questions;
    bool m_hasStarted = false;
    int m_index = -1;
    AppTime m_timeUp{};    // when the apps' timers reach 0
    AppTime m_restUntil{}; // when the last answer's effects have played out
    JobHandle m_play;
};

} // namespace standin
