/*
 * Checks the quiz's arithmetic without a screen or a server: points for an answer, the range an
 * answer falls into, and which room settings make a usable configuration. The rows sit on the
 * edges, where a change of rounding or number type would show first.
 */
#include "games/zelkor/ZelkorRules.h"

#include <gmock/gmock.h>

namespace {

const ZelkorConfig Rules{.answerTime = 10, .eachStarScore = 500, .negativePoint = 30, .positivePoint = 100};

TEST(QuizRules, ACorrectAnswerEarnsAPointForEachHundredthAsItRounds)
{
    // Expected points are 100 plus the hundredths left: 7.456 gives 746, so 846. For 0.29 it is
    // 128, not 129, because 0.29 * 100 as a double is 28.999999999999996 and the fraction is cut
    // off.
    const std::pair<float, int> rows[] = {
        {10, 1100},    {7.456F, 846}, {0, 100},      //
        {2.125F, 312}, {0.125F, 112}, {0.375F, 138}, // ties go to even
        {0.29F, 128},  {1.13F, 212},  {8.2F, 919},   // these fall just short in double precision
        {0.005F, 100}, {2.675F, 367}, {1.015F, 201}, // no ties: the nearest float lies below
    };
    for (const auto& [secondsLeft, points] : rows)
        EXPECT_EQ(Rules.PointsOf(true, secondsLeft), points) << secondsLeft;

    EXPECT_EQ(Rules.PointsOf(false, 7), -30);
}

TEST(QuizRules, AnswersFallIntoThirdsOfTheTime)
{
    using enum AnswerRange;
    for (const auto& [secondsLeft, range] : {std::pair(3.33F, Low), {3.34F, Medium}, {6.66F, Medium}, {6.67F, High}})
        EXPECT_EQ(Rules.GetAnswerRange(secondsLeft), range) << secondsLeft;

    // A whole number counts hundredths, not seconds. Nine seconds are 900, so the thirds begin at
    // exactly 300 and 600, and each border belongs to the higher range.
    const ZelkorConfig nineSeconds{.answerTime = 9};
    for (const auto& [total, range] : {std::pair(299, Low), {300, Medium}, {599, Medium}, {600, High}})
        EXPECT_EQ(nineSeconds.GetAnswerRange(total), range) << total;
    EXPECT_EQ(Rules.GetAnswerRange(334), Medium);
}

TEST(QuizRules, ARoomTypeNeedsAllFourSettingsAndNoZeroToDivideBy)
{
    // Both point settings are 0 here, which is allowed: only the two divisors tested below must
    // not be 0.
    const Map<Text, int> whole{{"TurnTime", 10}, {"EachStarScore", 500}, {"NegativePoint", 0}, {"PositivePoint", 0}};
    const auto isUsable = [](const Map<Text, int>& settings) {
        return ZelkorConfig::Of({}, nimbo::GameConfigs::RoomType{.OtherSettings = settings}).has_value();
    };
    EXPECT_TRUE(isUsable(whole));

    for (const auto& [key, value] : whole) {
        // Each pass starts from a fresh copy, so exactly one setting is lacking at a time.
        auto lacking = whole;
        std::erase(lacking.Edit(), std::pair(key, value));
        EXPECT_FALSE(isUsable(lacking)) << qPrintable(key);
    }
    for (const char* divisor : {"TurnTime", "EachStarScore"}) {
        auto zeroed = whole;
        zeroed.Set(divisor, 0);
        EXPECT_FALSE(isUsable(zeroed)) << divisor;
    }
}

} // namespace
