#pragma once

// The quiz's settings and its arithmetic. The server takes the client's word for an answer's points, so every client
// must round alike: the steps between single and double precision are part of the rules.

#include "messages/hub/GameCatalogue.h"
#include "transport/hub/HubTypes.h"

#include <optional>

enum class ZelkorAnswer { No = 0, Yes = 1 };

// How much time was left when an answer came.
enum class AnswerRange { Low = 0, Medium = 1, High = 2 };

struct ZelkorConfig {
    int answerTime = 0; // seconds
    int eachStarScore = 0;
    int negativePoint = 0; // 0 for no penalty
    int positivePoint = 0;
    Record<nimbo::GameConfigs::GameConfig> zelkorConfig;
    Record<nimbo::GameConfigs::RoomType> roomType;

    // None when the room type lacks a setting, or one that is divided by is not above 0.
    static std::optional<ZelkorConfig> Of(const Record<nimbo::GameConfigs::GameConfig>& game,
                                          const Record<nimbo::GameConfigs::RoomType>& roomType);

    int PointsOf(bool isCorrect, float remainingTime) const;
    AnswerRange GetAnswerRange(float remainingTime) const;
    // Reads a score as hundredths of a second.
    AnswerRange GetAnswerRange(int score) const;
};

// To two decimals, with ties to even.
double RoundToHundredths(float seconds);

// Totals and settings come from servers, so their sums stop at the ends of the range.
int AddPoints(double score, double points);
