/*
 * Pins the JSON form of wire values to literal texts, along with enumeration names and the
 * independence of copied records. ExpectForm writes a value, reads that text back and writes it
 * again, so one literal checks both directions. Looser reading and refused input are tested apart.
 */
#include "codec/Json.h"

#include "messages/hub/Players.h"

#include <QDateTime>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace saved {

// NAN is a macro of cmath, hence the underscore, which the name given by EnumName lacks. Calm
// follows -1 and so is 0.
WIRE_ENUM(Mood, std::int32_t, NAN_ = -1, Calm, Cross = 7)

struct Entry {
    Text text = "preset";
    int count = 1;
    int Count = 0;

    JSON_FIELDS(Entry, text, count, Count)
};

struct Diary : Entry {
    Map<Mood, float> moods;
    Record<nimbo::Avatar> avatar;
    Records<Diary> earlier;

    JSON_FIELDS(Diary, moods, avatar, earlier)
};

} // namespace saved

using namespace saved;

namespace {

template <class T>
void ExpectForm(const T& value, const QString& json)
{
    EXPECT_EQ(wire::ToJson(value).toStdString(), json.toStdString());
    // Texts are compared because NaN never equals itself, which would fail a comparison of values.
    EXPECT_EQ(wire::ToJson(wire::FromJson<T>(json)).toStdString(), json.toStdString());
}

TEST(Json, ValuesHaveOneCompactForm)
{
    ExpectForm(true, "true");
    ExpectForm(std::uint16_t(65535), "65535");
    ExpectForm(Mood::Cross, "7");
    ExpectForm(Text(), "null");
    ExpectForm(Text(""), R"("")");
    ExpectForm(Text("\"سلام\"\n"), R"("\"سلام\"\n")");
    // JSON has no literals for infinity and NaN, so they travel as strings; 0.1f must not widen to
    // 0.10000000149.
    ExpectForm(List<float>{1, 0.1f, -INFINITY, NAN}, R"([1.0,0.1,"-Infinity","NaN"])");
    ExpectForm(List<Bytes>{Bytes(), Bytes(""), Bytes("abc")}, R"([null,"","YWJj"])");
    ExpectForm(Map<int, int>{{9, 1}, {-3, 2}}, R"({"9":1,"-3":2})");
    ExpectForm(DateTime(), R"("0001-01-01T00:00:00Z")");
    ExpectForm(DateTime{DateTime::Latest}, R"("9999-12-31T23:59:59.9999999Z")");
    // As a key a mood is written by name, but Mood(3) has none and falls back to its number.
    ExpectForm(
        Diary{.moods = {{Mood::Calm, 2}, {Mood(3), 0}}, .avatar = nimbo::Avatar{{4}, true}, .earlier = {nullptr}},
        R"({"text":"preset","count":1,"Count":0,"moods":{"Calm":2.0,"3":0.0},)"
        R"("avatar":{"ID":4,"FileName":null,"HasVIPLimit":true},"earlier":[null]})");
}

TEST(Json, ALocalTimeShowsItsOffsetAndIsTheSameMoment)
{
    const QDateTime tehran({2023, 5, 1}, {14, 3, 22, 531}, Qt::OffsetFromUTC, 12'600);

    ExpectForm(DateTime::From(tehran), R"("2023-05-01T14:03:22.531+03:30")");
    // 14:03:22 at +03:30 is 10:33:22 UTC, hence 10:03:22 here. The minus sign must survive
    // although the hours are 0.
    ExpectForm(DateTime::From(tehran.toOffsetFromUtc(-1800)), R"("2023-05-01T10:03:22.531-00:30")");
    EXPECT_EQ(wire::FromJson<DateTime>(uR"("2023-05-01T10:33:22.531")"), DateTime::From(tehran));
    EXPECT_EQ(DateTime::From(tehran).ToQDateTime(), tehran);
}

TEST(Json, ReadingMatchesNamesLooselyAndKeepsPresets)
{
    // The unknown member is skipped whole; were its inner count read, the list would be refused as
    // an int. Count goes to its exact match, so count keeps 1.
    const auto exact = wire::FromJson<Entry>(uR"({"__Type":{"count":[]}, "Count":5})");
    EXPECT_EQ(std::tie(exact.text, exact.count, exact.Count), std::tuple("preset", 1, 5));

    EXPECT_TRUE(wire::FromJson<Entry>(uR"({"TEXT":null})").text.isNull());
    EXPECT_FALSE(wire::FromJson<Record<Entry>>(u"null"));
    EXPECT_EQ(wire::FromJsonValue<Entry>(wire::ToJsonValue(Entry{.count = 3})).count, 3);
}

TEST(Json, WhatDoesNotFitIsAnErrorThatQuotesNothing)
{
    // Nesting this deep must end in wire::Error, not exhaust the stack.
    const QString tooDeep = QString(R"({"earlier":[)").repeated(50'000) + QString("]}").repeated(50'000);
    for (const QString& json :
         QStringList{"", "secret", R"({"text":"secret)", "[]", R"({"text":1})", R"({"count":null})",
                     R"({"count":"secret"})", R"({"count":1.5})", R"({"count":2147483648})",
                     R"({"moods":{"secret":1}})", R"({"earlier":{}})", tooDeep}) {
        EXPECT_THAT([&] { wire::FromJson<Record<Diary>>(json); },
                    testing::ThrowsMessage<wire::Error>(testing::Not(testing::HasSubstr("secret"))))
            << json.left(40).toStdString();
    }
    // Midnight of year 1 at +03:30 would fall before the earliest DateTime in UTC.
    for (const char* time : {R"("2023-02-30T00:00:00Z")", R"("0001-01-01T00:00:00+03:30")", R"("today")"})
        EXPECT_THROW(wire::FromJson<DateTime>(QString(time)), wire::Error) << time;

    // Brackets inside a string are not nesting. The leading quote is written escaped, and a depth
    // count must not take it for the string's end.
    const Text brackets = '"' + Text(1000, u'[');
    EXPECT_EQ(wire::FromJson<Text>(wire::ToJson(brackets)), brackets);
}

TEST(Enumerations, GiveAndTakeTheirNames)
{
    EXPECT_EQ(wire::EnumName(Mood::NAN_), "NAN");
    EXPECT_EQ(wire::EnumName(Mood::Calm), "Calm");
    EXPECT_EQ(wire::EnumName(Mood(5)), "5");
    EXPECT_EQ(wire::EnumFromName<Mood>(u"Cross"), Mood::Cross);
    EXPECT_EQ(wire::EnumFromName<Mood>(u"cross"), std::nullopt);
    EXPECT_EQ(wire::EnumFromName<Mood>(u"cross", Qt::CaseInsensitive), Mood::Cross);
}

TEST(Records, EditingOneCopyLeavesTheOthers)
{
    Record<Entry> first;
    first.Edit().count = 2;
    Record<Entry> second = first;
    // Edit must part second from first before the write, or first would read 3 as well.
    second.Edit().count = 3;

    EXPECT_EQ(first->count, 2);
    EXPECT_EQ(second->count, 3);
    EXPECT_EQ(Record<Entry>()->count, 1);
}

} // namespace
