#pragma once

// What the archery page and its game server say to each other. None of it passes through the app.

#include "messages/framework/Message.h"
#include "messages/hub/GameSession.h"

namespace common::nimbo {

struct RewardInfo;
struct SelectedCosmetic;
struct ShortUserInfo;

} // namespace common::nimbo

namespace common::archery {

WIRE_ENUM(TargetMovementEnum, std::int32_t, None = 0, Circle = 1, Square = 2)

struct RoundState : Message {
    int WindSpeed{};
    int WindDirection{};
    TargetMovementEnum TargetMovement{};
    int ShakeTrigger{};
    double ShakePeriodX{};
    double ShakePeriodY{};
    double ShakeMagnitudeX{};
    double ShakeMagnitudeY{};
    double ArrowDeflection{};

    WIRE_FIELDS(RoundState, (0, WindSpeed), (1, WindDirection), (2, TargetMovement), (3, ShakeTrigger),
                (4, ShakePeriodX), (5, ShakePeriodY), (6, ShakeMagnitudeX), (7, ShakeMagnitudeY), (8, ArrowDeflection))
};

struct GameState : Message {
    int Turn{};
    int TotalTurnNumber{};
    List<int> Scores;
    int TurnRemainTime{};
    int RemainedArrows{};
    List<List<int>> RoundsScores;
    Record<RoundState> CurrentRound;

    WIRE_FIELDS(GameState, (0, Turn), (1, TotalTurnNumber), (2, Scores), (3, TurnRemainTime), (4, RemainedArrows),
                (5, RoundsScores), (6, CurrentRound))
};

struct BotRoundAction : Message {
    int Score{};

    WIRE_FIELDS(BotRoundAction, (0, Score))
};

struct GameStart : Message {
    Records<nimbo::ShortUserInfo> Players;
    Records<nimbo::SelectedCosmetic> Cosmetics;
    int OwnerUserID{};
    Record<nimbo::RewardInfo> Reward;
    List<int> SibelScores; // the target's score values
    int NumberOfRounds{};

    WIRE_FIELDS(GameStart, (0, Players), (1, Cosmetics), (2, OwnerUserID), (3, Reward), (4, SibelScores),
                (5, NumberOfRounds))
};

struct NextTurn : Message {
    Record<GameState> TurnInfo;
    Record<BotRoundAction> BotAction; // null unless a bot plays

    WIRE_FIELDS(NextTurn, (0, TurnInfo), (1, BotAction))
};

// Where the player's crosshair is.
struct CrossMoveReq : Message {
    double PositionX{};
    double PositionY{};
    bool Shaking{};

    WIRE_FIELDS(CrossMoveReq, (0, PositionX), (1, PositionY), (2, Shaking))
};

struct CrossMoved : Message {
    double PositionX{};
    double PositionY{};
    bool Shaking{};

    WIRE_FIELDS(CrossMoved, (0, PositionX), (1, PositionY), (2, Shaking))
};

struct ShotThrowedReq : Message {
    int Score{};
    int TurnNumber{};
    double PositionX{};
    double PositionY{};

    WIRE_FIELDS(ShotThrowedReq, (0, Score), (1, TurnNumber), (2, PositionX), (3, PositionY))
};

struct ShotThrowedRes : Message {
    bool Result{};
    int Score{};
    double PositionX{};
    double PositionY{};

    WIRE_FIELDS(ShotThrowedRes, (0, Result), (1, Score), (2, PositionX), (3, PositionY))
};

struct EndGame : Message {
    List<int> Scores;
    List<int> Winners;
    nimbo::GameResult Result{};
    List<List<int>> RoundsScores;

    WIRE_FIELDS(EndGame, (0, Scores), (1, Winners), (2, Result), (3, RoundsScores))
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
    Record<BotRoundAction> BotAction;

    WIRE_FIELDS(PlayerBackRes, (0, Result), (1, GameStarted), (2, State), (3, Players), (4, BotAction))
};

} // namespace common::archery
