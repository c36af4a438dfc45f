#pragma once

// What the card-matching page and its game server say to each other. None of it passes through the app.

#include "messages/framework/Message.h"
#include "messages/hub/GameSession.h"

namespace common::nimbo {

struct RewardInfo;
struct SelectedCosmetic;
struct ShortUserInfo;

} // namespace common::nimbo

namespace common::memorize {

WIRE_ENUM(CardState, std::int32_t, Back = 0, Front = 1, Collected = 2)

struct Card : Message {
    int Number{}; // its picture: cards with equal numbers match
    CardState State{};
    int Score{};

    WIRE_FIELDS(Card, (0, Number), (1, State), (3, Score))
};

struct RoundState : Message {
    int Turn{};
    int TurnRemainTime{};
    List<Records<Card>> Cards; // row by row
    int RoundNumber{};
    int TotalTurnNumber{};

    WIRE_FIELDS(RoundState, (0, Turn), (1, TurnRemainTime), (2, Cards), (3, RoundNumber), (4, TotalTurnNumber))
};

struct GameState : Message {
    List<int> Scores;
    List<int> RoundsScores;
    Record<RoundState> CurrentRound;
    int RoundNumber{};

    WIRE_FIELDS(GameState, (0, Scores), (1, RoundsScores), (2, CurrentRound), (3, RoundNumber))
};

struct GameStart : Message {
    Records<nimbo::ShortUserInfo> Players;
    Records<nimbo::SelectedCosmetic> Cosmetics;
    int OwnerUserID{};
    Record<nimbo::RewardInfo> Reward;
    List<int> CardNumbers;
    int NumberOfRounds{};
    int ScoreToWin{};
    List<Records<Card>> Cards;

    WIRE_FIELDS(GameStart, (0, Players), (1, Cosmetics), (2, OwnerUserID), (3, Reward), (4, CardNumbers),
                (5, NumberOfRounds), (6, ScoreToWin), (7, Cards))
};

struct NextTurn : Message {
    Record<GameState> TurnInfo;

    WIRE_FIELDS(NextTurn, (0, TurnInfo))
};

struct PickCardReq : Message {
    int CardIndex{};
    int RoundNumber{};
    int TurnNumber{};

    WIRE_FIELDS(PickCardReq, (0, CardIndex), (1, RoundNumber), (2, TurnNumber))
};

struct PickCardRes : Message {
    bool Result{};
    int PlayerNumber{};
    int CardIndex{};
    int RoundNumber{};
    int TurnNumber{};

    WIRE_FIELDS(PickCardRes, (0, Result), (1, PlayerNumber), (2, CardIndex), (3, RoundNumber), (4, TurnNumber))
};

struct CardsMatchResult : Message {
    bool Matched{};
    List<int> CardIndexes;
    int WinnerPlayerNumber{};
    int Score{};

    WIRE_FIELDS(CardsMatchResult, (0, Matched), (1, CardIndexes), (2, WinnerPlayerNumber), (3, Score))
};

struct RoundEnded : Message {
    Record<GameState> FinalState;

    WIRE_FIELDS(RoundEnded, (0, FinalState))
};

struct EndGame : Message {
    List<int> Scores;
    List<int> Winners;
    nimbo::GameResult Result{};

    WIRE_FIELDS(EndGame, (0, Scores), (1, Winners), (2, Result))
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

    WIRE_FIELDS(PlayerBackRes, (0, Result), (1, GameStarted), (2, State), (3, Players))
};

} // namespace common::memorize
