#pragma once

// What the word game page and its game server say to each other. None of it passes through the app.

#include "messages/framework/Message.h"
#include "messages/hub/GameSession.h"

namespace common::nimbo {

struct ShortUserInfo;

} // namespace common::nimbo

namespace common::words {

// A word that counts.
struct MagicWord : Message {
    int ID{};
    Text Word;
    int Score{};

    WIRE_FIELDS(MagicWord, (0, ID), (1, Word), (2, Score))
};

struct GameState : Message {
    List<char16_t> Characters;
    int TurnRemainTime{};
    int TotalTurnNumber{};
    Records<MagicWord> ValidWords;
    List<int> Scores;

    WIRE_FIELDS(GameState, (0, Characters), (1, TurnRemainTime), (2, TotalTurnNumber), (3, ValidWords), (4, Scores))
};

struct NextTurn : Message {
    Record<GameState> TurnInfo;

    WIRE_FIELDS(NextTurn, (0, TurnInfo))
};

struct FindWordReq : Message {
    int WordID{};

    WIRE_FIELDS(FindWordReq, (0, WordID))
};

struct FindWordRes : Message {
    bool Result{};
    int Score{};

    WIRE_FIELDS(FindWordRes, (0, Result), (1, Score))
};

struct ReportWordReq : Message {
    int WordID{};

    WIRE_FIELDS(ReportWordReq, (0, WordID))
};

struct ReportWordRes : Message {
    bool Result{};

    WIRE_FIELDS(ReportWordRes, (0, Result))
};

struct TriedWordReq : Message {
    Text Word;

    WIRE_FIELDS(TriedWordReq, (0, Word))
};

struct TriedWordRes : Message {
    bool Result{};

    WIRE_FIELDS(TriedWordRes, (0, Result))
};

struct ScoreUpdated : Message {
    int PlayerNumber{};
    int Score{};

    WIRE_FIELDS(ScoreUpdated, (0, PlayerNumber), (1, Score))
};

struct PlayerBackReq : Message {
    int RoomID{};
    int PlayerID{};

    WIRE_FIELDS(PlayerBackReq, (0, RoomID), (1, PlayerID))
};

struct PlayerBackRes : Message {
    bool Result{};
    bool GameStarted{};
    Record<GameState> State;
    Records<nimbo::ShortUserInfo> Players;
    Records<MagicWord> FindedWords;

    WIRE_FIELDS(PlayerBackRes, (0, Result), (1, GameStarted), (2, State), (3, Players), (4, FindedWords))
};

struct EndGame : Message {
    List<int> Scores;
    List<int> Winners;
    nimbo::GameResult Result{};
    List<Records<MagicWord>> FindedWords; // one list for each player

    WIRE_FIELDS(EndGame, (0, Scores), (1, Winners), (2, Result), (3, FindedWords))
};

} // namespace common::words
