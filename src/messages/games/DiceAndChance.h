#pragma once

// What the dice and chance page and its game server say to each other. None of it passes through the app.

#include "messages/framework/Message.h"
#include "messages/hub/GameSession.h"

namespace common::nimbo {

struct ShortUserInfo;

} // namespace common::nimbo

namespace common::dice::and_::chance {

WIRE_ENUM(RewardAction, std::int32_t, Health = 0, Damage = 1, Energy = 2, SpecialPower = 3)

// What a spot of the board does to the player who lands on it.
struct SpotReward : Message {
    int Amount{};
    RewardAction Action{};

    WIRE_FIELDS(SpotReward, (0, Amount), (1, Action))
};

struct PlayersRoundInfo : Message {
    List<int> Dices;
    Records<SpotReward> SpotsRewards;
    int Health{};
    int Position{};
    int Energy{};
    int RoundInBoard{}; // laps of the board

    WIRE_FIELDS(PlayersRoundInfo, (0, Dices), (1, SpotsRewards), (2, Health), (3, Position), (4, Energy),
                (5, RoundInBoard))
};

struct GameState : Message {
    int TotalRounds{};
    int TurnRemainTime{};
    int TotalTurnNumber{};
    Records<chance::PlayersRoundInfo> PlayersRoundInfo;

    WIRE_FIELDS(GameState, (0, TotalRounds), (1, TurnRemainTime), (2, TotalTurnNumber), (3, PlayersRoundInfo))
};

struct NextTurn : Message {
    Record<GameState> TurnInfo;
    int PlayerNumber{};

    WIRE_FIELDS(NextTurn, (0, TurnInfo), (1, PlayerNumber))
};

struct MovePawnReq : Message {
    int PlayerNum{};
    int DiceIndex{};

    WIRE_FIELDS(MovePawnReq, (0, PlayerNum), (1, DiceIndex))
};

struct MovePawnRes : Message {
    bool Result{};
    int PlayerNum{};
    int DiceIndex{};

    WIRE_FIELDS(MovePawnRes, (0, Result), (1, PlayerNum), (2, DiceIndex))
};

struct MovePawnEndedReq : Message {
    int PlayerNum{};

    WIRE_FIELDS(MovePawnEndedReq, (0, PlayerNum))
};

struct UseEnergyReq : Message {
    int PlayerNum{};
    int Index{};

    WIRE_FIELDS(UseEnergyReq, (0, PlayerNum), (1, Index))
};

struct SpecialPower : Message {
    int Energy{}; // its cost
    int Damage{};

    WIRE_FIELDS(SpecialPower, (0, Energy), (1, Damage))
};

struct PlayerStatusUpdated : Message {
    int PlayerNumber{};
    Record<SpotReward> Reward;
    int FinalAmount{};

    WIRE_FIELDS(PlayerStatusUpdated, (0, PlayerNumber), (1, Reward), (2, FinalAmount))
};

struct EndGame : Message {
    List<int> PlayersHealth;
    List<int> Winners;
    nimbo::GameResult Result{};

    WIRE_FIELDS(EndGame, (0, PlayersHealth), (1, Winners), (2, Result))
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

} // namespace common::dice::and_::chance
