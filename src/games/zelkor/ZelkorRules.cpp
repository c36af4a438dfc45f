/*
 * Reads the quiz's settings from a room type, then turns the time left at an answer into points
 * and a speed band. ZelkorConfig::Of makes the config that the member functions work on, and
 * refuses one with missing settings. Points go through RoundToHundredths first and AddPoints last,
 * so the time is rounded before the sum is clamped.
 */
#include "games/zelkor/ZelkorRules.h"

#include <cmath>
#include <limits>

std::optional<ZelkorConfig> ZelkorConfig::Of(const Record<nimbo::GameConfigs::GameConfig>& game,
                                             const Record<nimbo::GameConfigs::RoomType>& roomType)
{
    static constexpr std::pair<const char*, int ZelkorConfig::*> Settings[] = {
        {"TurnTime", &ZelkorConfig::answerTime},
        {"EachStarScore", &ZelkorConfig::eachStarScore},
        {"NegativePoint", &ZelkorConfig::negativePoint},
        {"PositivePoint", &ZelkorConfig::positivePoint},
    };

    ZelkorConfig config{.zelkorConfig = game, .roomType = roomType};
    for (const auto& [key, member] : Settings) {
        if (!roomType->OtherSettings.Contains(key))
            return std::nullopt;
        config.*member = roomType->OtherSettings.Value(key);
    }
    if (config.answerTime <= 0 || config.eachStarScore <= 0)
        return std::nullopt;
    return config;
}

// With positivePoint 100 and 7.5 seconds left, a correct answer gives 100 + 750 = 850. A wrong one
// ignores the time.
int ZelkorConfig::PointsOf(bool isCorrect, float remainingTime) const
{
    if (!isCorrect)
        return AddPoints(0, -double(negativePoint));

    // Some times come out one point lower than they read: 0.29 * 100.0 is just under 29.
    return AddPoints(positivePoint, std::trunc(RoundToHundredths(remainingTime) * 100.0));
}

AnswerRange ZelkorConfig::GetAnswerRange(float remainingTime) const
{
    // A time exactly on a limit belongs to the upper band: with answerTime 15, 5.0 is Medium and
    // 10.0 is High.
    if (remainingTime < float(answerTime) / 3)
        return AnswerRange::Low;
    return remainingTime < float(2LL * answerTime) / 3 ? AnswerRange::Medium : AnswerRange::High;
}

AnswerRange ZelkorConfig::GetAnswerRange(int score) const
{
    return GetAnswerRange(float(score) / 100);
}

double RoundToHundredths(float seconds)
{
    // 0.125 becomes 12.5, then 12, and so 0.12.
    return std::nearbyint(double(seconds) * 100) / 100;
}

int AddPoints(double score, double points)
{
    using Limits = std::numeric_limits<int>;
    // The clamp has to come before the cast, because casting a double beyond the range of int is
    // undefined.
    return static_cast<int>(std::clamp<double>(score + points, Limits::min(), Limits::max()));
}
