#pragma once

// The messages of the true-or-false quiz, which travel as JSON on its own WebSocket. Values for each player stand in
// the order of GameStart's Players, and questions count from 0.

#include "messages/framework/Message.h"
#include "messages/hub/GameSession.h"

namespace common::nimbo {

struct ShortUserInfo;

} // namespace common::nimbo

namespace common::zelkor {

struct AnswerReq : Message {
    int QuestionIndex{};
    int Score{}; // negative for a penalty

    WIRE_FIELDS(AnswerReq, (0, QuestionIndex), (1, Score))
};

struct PlayerBackReq : Message {
    int RoomID{};
    int PlayerID{};

    WIRE_FIELDS(PlayerBackReq, (0, RoomID), (1, PlayerID))
};

struct AllQuestions : Message {
    List<Text> Questions;
    List<bool> Answers; // the answer that scores, for each question

    WIRE_FIELDS(AllQuestions, (0, Questions), (1, Answers))
};

struct NextRound : Message {
    int QuestionIndex{};
    List<int> TotalScores;

    WIRE_FIELDS(NextRound, (0, QuestionIndex), (1, TotalScores))
};

struct ScoreUpdate : Message {
    int OpponentScore{}; // the new total

    WIRE_FIELDS(ScoreUpdate, (0, OpponentScore))
};

struct PlayerBackRes : Message {
    bool Result{}; // the player is taken back into the game
    bool GameStarted{};
    float Time{}; // seconds left for the current question
    Records<nimbo::ShortUserInfo> Players;
    List<int> TotalScores;
    int QuestionIndex{};
    List<Text> Questions;
    List<bool> Answers;

    WIRE_FIELDS(PlayerBackRes, (0, Result), (1, GameStarted), (2, Time), (3, Players), (4, TotalScores),
                (5, QuestionIndex), (6, Questions), (7, Answers))
};

struct EndGame : Message {
    List<int> TotalScores;
    nimbo::GameResult Result{}; // for the player who receives it
    List<int> CorrectAnswers;

    WIRE_FIELDS(EndGame, (0, TotalScores), (1, Result), (2, CorrectAnswers))
};

} // namespace common::zelkor
