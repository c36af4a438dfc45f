#pragma once

// What the tutti frutti page and its game server say to each other. None of it passes through the app.
// A list of lists has one inner list for each player.

#include "messages/framework/Message.h"

namespace common::nimbo {

struct ShortUserInfo;

} // namespace common::nimbo

namespace common::tutti::frutti {

WIRE_ENUM(RoundStatus, std::int32_t, NotStarted = -1, Answering = 0, ReceivingAnswers = 1, Validating = 2, Finished = 3)

struct NextRound : Message {
    int Round{};
    List<int> TotalScores;
    List<Text> Subjects;
    char16_t Letter{};
    int WaitTime{};
    List<int> SubjectsGifts;

    WIRE_FIELDS(NextRound, (0, Round), (1, TotalScores), (2, Subjects), (3, Letter), (4, WaitTime), (5, SubjectsGifts))
};

struct AnswerReq : Message {
    List<Text> Answers;

    WIRE_FIELDS(AnswerReq, (0, Answers))
};

struct EndAnsweringReq : Message {
    WIRE_FIELDS(EndAnsweringReq)
};

struct EndAnswering : Message {
    int PlayerNumber{};

    WIRE_FIELDS(EndAnswering, (0, PlayerNumber))
};

struct CheckAnswers : Message {
    int WaitTimeInSec{};
    List<List<Text>> PlayersAnswers;

    WIRE_FIELDS(CheckAnswers, (0, WaitTimeInSec), (1, PlayersAnswers))
};

struct AnswerValidationReq : Message {
    List<List<Text>> ValidatedAnswers;

    WIRE_FIELDS(AnswerValidationReq, (1, ValidatedAnswers))
};

struct ScoreUpdate : Message {
    List<List<int>> PlayersScores;
    List<List<Text>> PlayersAnswers;
    List<int> RoundScores;
    List<Text> PlayersNames;

    WIRE_FIELDS(ScoreUpdate, (0, PlayersScores), (1, PlayersAnswers), (2, RoundScores), (3, PlayersNames))
};

struct EndGame : Message {
    List<int> TotalScores;

    WIRE_FIELDS(EndGame, (0, TotalScores))
};

struct PlayerBackReq : Message {
    int RoomID{};
    int PlayerID{};

    WIRE_FIELDS(PlayerBackReq, (0, RoomID), (1, PlayerID))
};

struct PlayerBackRes : Message {
    bool Result{};
    bool GameStarted{};
    frutti::RoundStatus RoundStatus{};
    int Round{};
    List<List<int>> PlayersScores;
    List<int> TotalScores;
    List<Text> Subjects;
    char16_t Letter{};
    float Time{};
    Records<nimbo::ShortUserInfo> Players;
    List<List<Text>> PlayersAnswers;
    List<int> SubjectsGift;

    WIRE_FIELDS(PlayerBackRes, (0, Result), (1, GameStarted), (2, RoundStatus), (3, Round), (4, PlayersScores),
                (5, TotalScores), (6, Subjects), (7, Letter), (8, Time), (9, Players), (10, PlayersAnswers),
                (11, SubjectsGift))
};

} // namespace common::tutti::frutti
