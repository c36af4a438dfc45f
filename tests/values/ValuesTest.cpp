#include "shell/debug/LogTexts.h"
#include "shell/values/Draws.h"
#include "shell/values/Emptiness.h"
#include "shell/values/HexColor.h"

#include "engine/Random.h"

#include <gmock/gmock.h>

namespace {

TEST(Values, AnIndexIsDrawnAsOftenAsItsWeightSays)
{
    const Random random(1);
    std::array<int, 3> draws{};
    for (int i = 0; i < 4000; ++i)
        ++draws.at(Utility::getRandomIndexConsideringWeight(std::array{1.f, 0.f, 3.f}));

    EXPECT_NEAR(draws[0], 1000, 100);
    EXPECT_EQ(draws[1], 0);
    EXPECT_EQ(Utility::getRandomIndexConsideringWeight({}), 0);
}

TEST(Values, AColourHasItsAlphaLastAndABadOneIsNeutral)
{
    const std::pair<QString, QColor> cases[] = {
        {"#FF000080", QColor(255, 0, 0, 128)},
        {"0x00FF00", Qt::green},
        {"0000ff7", Qt::blue},
        {"#F00", Qt::white},
        {"purple", Qt::white},
        {{}, Qt::white},
    };
    for (const auto& [text, color] : cases)
        EXPECT_EQ(Utility::hexToColor(text), color) << qPrintable(text);
}

TEST(Values, BlankTextsAndMissingRecordsAmountToNothing)
{
    EXPECT_TRUE(SharedUtils::IsNullOrEmpty(" \t "));
    EXPECT_FALSE(SharedUtils::IsNullOrEmpty(QString(" a")));
    EXPECT_TRUE(SharedUtils::IsNullOrEmpty(List<int>()));
    EXPECT_FALSE(SharedUtils::IsNullOrEmpty(List<int>{0}));
    EXPECT_TRUE(ProjectExtensions::IsFree(nullptr));
    EXPECT_TRUE(ProjectExtensions::HasNoReward(nullptr));
}

TEST(Values, AMapIsWrittenInItsOwnOrder)
{
    EXPECT_EQ(Utility::DictionaryToString({{"b", "%2"}, {"a", "x, "}}), R"({"b": "%2","a": "x, "})");
    EXPECT_EQ(Utility::DictionaryToString({}), "{}");
}

} // namespace
