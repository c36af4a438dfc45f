/*
 * Checks what the decoder accepts, what it mends and what it refuses, on bytes in the notation of
 * Body. Accepted input is judged by Reencoded: the bytes are decoded as the named type and encoded
 * again, so the result shows what the value held, in the encoder's own form. Refused input goes
 * through CauseOfFailure, which turns the wire::Error into its cause. The remaining tests guard
 * limits and memory: bodies cut short, nesting depth, item counts larger than the bytes present,
 * and texts that share a block.
 */
#include "Bodies.h"
#include "messages/framework/SignIn.h"
#include "messages/hub/Session.h"
#include "samples/Samples.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

constexpr char Frame[] = "Kestra.Common.Message";
constexpr char ServiceData[] = "Kestra.Common.ServiceData.ServiceData";
constexpr char Icon[] = "common.nimbo.Icon";
constexpr char Clan[] = "ClanData"; // its first member is a date-time

// One value of each kind that MessagePack has.
const QString OneOfEach = "dc 00 17 01 e0 c0 c3 cc00 cd0000 ce 00*4 cf 00*8 d000 d3 00*8 ca 00*4 cb 00*8 a161 d90161 "
                          "da000161 c40100 c60000000100 d40500 d805 00*16 c7010500 81c090 de0001c0c0 dd00000001c0";

// Gives a string for either outcome, so one matcher can look for "accepted" or for a cause. The
// outer message names only the type and is checked here on each failure; the reason is in Cause().
std::string CauseOfFailure(const char* type, const QByteArray& bytes)
{
    try {
        return "accepted as " + Hex(Reencoded(type, bytes));
    } catch (const wire::Error& error) {
        EXPECT_EQ(error.what(), "Failed to deserialize " + std::string(type) + " value.");
        return error.Cause();
    }
}

TEST(Decoding, ToleratesWhatOtherVersionsSend)
{
    // Missing elements at the end take their presets, while surplus ones and those at unused keys
    // are skipped whole. In the Avatar row 1 + 20 + 1 + 28 + 1 elements make 51, the 0x33 of the
    // header; the list amid the unused keys is dropped, which leaves 49 nils between 01 and c3.
    const struct {
        const char* what;
        const char* type;
        QString bytes;
        // What the decoded value encodes to. A float accepts an integer, so ff becomes -1.0, or ca
        // bf 80 00 00. The timestamp with 0x63, or 99, nanoseconds loses them, as a tick is 100
        // ns. Broken UTF-8 turns into ef bf bd, the replacement character. A union key without a
        // case yields nil, but its content is still stepped over, so that the next element is read
        // from the right place.
        QString meaning;
    } cases[] = {
        {"a short array", "common.ludo.DiceRolledRes", "92 05 01", "94 05 01 00 00"},
        {"an absent enumerator after two lists", "common.dice.and.chance.EndGame", "92 90 90", "93 90 90 00"},
        {"surplus elements", Icon, "93 01 c0 " + OneOfEach, "92 01 c0"},
        {"a value at an unused key", "common.memorize.Card", "94 07 01 " + OneOfEach + " 0a", "94 07 01 c0 0a"},
        {"a value in the gap before a derived type's keys", "common.knife.hit.EndGameRes", "93 03 07 02",
         "dc 00 65 03 07 c0*98 00"},
        {"a value amid unused keys", "common.nimbo.Avatar", "dc 00 33 01 c0*20 91 c0 c0*28 c3", "dc 00 33 01 c0*49 c3"},
        {"absent members with presets", "LoginExtra::ClanConfig", "92 00 01", "95 00 01 00 00 00"},
        {"an absent date-time with a preset", Clan, "90", "93 c7 0c ff 00*4 ff ff ff f1 88 6e 09 00 00 c0"},
        {"an absent value record", "Kestra.Common.LoginRes", "90", "97 93 c0*3 c0*6"},
        {"a base read as the derived type", "common.nimbo.LongGroupInfo", "93 01 a1 61 02",
         "dc 00 16 01 a1 61 02 c0*17 00 00"},
        {"a derived type read as its base", Icon, "dc 00 33 07 a1 61 c0*48 c3", "92 07 a1 61"},
        {"a type with no members of its own", "common.nimbo.CostInfo", "92 05 03", "9d 05 03 00 c0*5 00*4 c0"},
        {"a type with no members at all", "common.nimbo.LogOutReq", "92 01 c0", "90"},
        {"a value at an unused first key", "common.nimbo.InGameChatColors", "92 05 a1 61", "97 c0 a1 61 c0*5"},
        {"a derived type's keys", "common.nimbo.Achievement", "9c 01 c0*3 02 03 04 c3*3 c0 c0", "9c 01 c0*3 02 c0*7"},
        {"wide forms", Icon, "dd 00 00 00 02 d3 00*7 05 db 00 00 00 01 61", "92 05 a1 61"},
        {"an integer for a float", "common.zelkor.PlayerBackRes", "93 c2 c2 ff",
         "98 c2 c2 ca bf 80 00 00 c0 c0 00 c0 c0"},
        {"a double for a float", "common.zelkor.PlayerBackRes", "93 c2 c2 cb 3f f0 00*6",
         "98 c2 c2 ca 3f 80 00 00 c0 c0 00 c0 c0"},
        {"a finer timestamp", Clan, "91 c7 0c ff 00 00 00 63 00*7 0a", "93 d6 ff 00 00 00 0a 00 c0"},
        {"invalid UTF-8", Icon, "92 00 a2 61 ff", "92 00 a4 61 ef bf bd"},
        {"an overlong character", Icon, "92 00 a2 c1 81", "92 00 a6 efbfbd*2"},
        {"a text cut inside a character", "common.nimbo.LocaliseString", "92 a2 61 d8 a1 b3",
         "92 a4 61 ef bf bd a3 ef bf bd"},
        {"a byte-order mark in each text", "common.nimbo.LocaliseString", "92 a3efbbbf*2", "92 a3efbbbf*2"},
        {"an unnamed enumerator", "PlayerDetails", "91 cc c8", "91 cc c8"},
        {"a short union key and trailing bytes", Frame, "92 cd 03 e8 90 c1 c1", "92 d2 00 00 03 e8 90"},
        {"an unused union key", Frame, "92 0d " + OneOfEach, "c0"},
        {"a union key left out of the run", Frame, "92 47 " + OneOfEach, "c0"},
        {"the next key left out", Frame, "92 48 90", "c0"},
        {"a key past the end of a run", Frame, "92 cc a9 90", "c0"},
        {"a negative union key", Frame, "92 ff 90", "c0"},
        {"a nil case", Frame, "92 06 c0", "c0"},
        {"an empty case", Frame, "92 05 90", "92 d2 00 00 00 05 96 c0 00 00 c0*3"},
        {"an unknown case before a member", "common.chat.GetChannelHistoryRes", "91 92 92 05 91 01 92 05 c0",
         "91 92 c0 c0"},
    };
    for (const auto& [what, type, bytes, meaning] : cases)
        EXPECT_EQ(Hex(Reencoded(type, Body(bytes))), Hex(Body(meaning))) << what;
}

TEST(Decoding, RefusesWhatDoesNotFitAndSaysWhy)
{
    // Many rows sit just past an edge. The number cd 01 2c is 300, too big for a byte. In the map,
    // 05 and cc 05 are one number in two widths, hence one key twice. The header dd 00 0f 42 40
    // announces a million elements, with 15 bytes to follow. The last timestamp, ending in 08 ff,
    // is one second before the earliest date-time, whose seconds end in 09 00.
    const struct {
        const char* type;
        const char* bytes;
        const char* cause;
    } cases[] = {
        {Frame, "", "ends inside"},
        {Frame, "91 05", "Invalid Union data was detected. Type:global::Kestra.Common.Message"},
        {Frame, "93 05 90 90", "Invalid Union data was detected. Type:global::Kestra.Common.Message"},
        {ServiceData, "91 05", "Invalid Union data was detected. Type:global::Kestra.Common.ServiceData.ServiceData"},
        {Frame, "92 04 91 c0", "typecode is null, struct not supported"},
        {"common.nimbo.GameConfigs::Registration", "91 91 c0", "typecode is null, struct not supported"},
        {Frame, "92 ce 80 00 00 05 90", "range"},
        {Frame, "92 0d c1", "0xc1"},
        {Icon, "80", "an array"},
        {Icon, "91 c0", "a number"},
        {Icon, "91 a1 31", "a number"},
        {Icon, "91 ca 3f 80 00 00", "a number"},
        {Icon, "91 ce 80 00 00 00", "range"},
        {Icon, "91 d3 ff*4 7f ff*3", "range"},
        {Icon, "92 00 c4 00", "a string"},
        {Icon, "92 00 db ff*4 61", "ends inside"},
        {Icon, "dd 00 0f 42 40 c0*15", "announces"},
        {"PlayerDetails", "91 cd 01 2c", "range"},
        {"PlayerDetails", "91 ff", "range"},
        {"common.words.FindWordRes", "91 01", "a boolean"},
        {"Kestra.Common.LoginRes", "93 90 c0 a0", "binary"},
        {"Kestra.Common.LoginRes", "97 90 c0*5 83 a161c0 a162c0 a161c0", "repeats a key"},
        {"Kestra.Common.GetLinksRes", "91 82 05 c0 cc 05 c0", "repeats a key"},
        {"common.nimbo.SocialFeedEventHappened", "91 d9 24 7a*36", "GUID"},
        {Clan, "91 d6 05 00*4", "not a timestamp"},
        {Clan, "91 d5 ff 00 00", "lengths"},
        {Clan, "91 d7 ff ff*8", "out of range"},
        {Clan, "91 c7 0c ff 00*4 7f ff*7", "out of range"},
        {Clan, "91 c7 0c ff 00*4 ff ff ff f1 88 6e 08 ff", "out of range"},
    };
    for (const auto& [type, bytes, cause] : cases)
        EXPECT_THAT(CauseOfFailure(type, Body(bytes)), HasSubstr(cause)) << type << ' ' << bytes;
}

TEST(Decoding, RefusesABodyCutAnywhere)
{
    const QByteArray whole = samples::Of(nimbo::AuthenticateRes::WireType(), [](auto&&...) { return 1; }).bytes;
    // The headers announce more than a shortened body holds, so each proper prefix must throw, the
    // empty one included.
    for (qsizetype size = 0; size < whole.size(); ++size) {
        // Copied so that the buffer ends at the cut; in whole, a read past it would find the
        // remaining bytes and go unnoticed.
        const std::vector<char> cut(whole.begin(), whole.begin() + size);
        EXPECT_THROW(wire::Decode<Record<nimbo::AuthenticateRes>>(cut), wire::Error) << size;
    }
}

TEST(Decoding, TextsThatShareABlockAreIndependent)
{
    std::vector<Text> texts = wire::Decode<List<Text>>(Body("93 a1 61 a1 62 a1 63")).Edit();
    // If the first text grew in place, it would run over the b behind it; the last one, growing to
    // the front, would do so from the other side.
    texts[0] += "123";
    texts[2].prepend("456");
    EXPECT_THAT(texts, testing::ElementsAre("a123", "b", "456c"));

    // The middle one now has the block to itself.
    EXPECT_EQ(QStringView(texts[1].utf16()), u"b");
    EXPECT_EQ(texts[1].prepend("<<<").append(Text(40, u'>')), "<<<b" + Text(40, u'>'));
}

TEST(Decoding, NestingEndsAtFiveHundredLevels)
{
    const std::string tooDeep
        = "This msgpack sequence has an object graph that exceeds the maximum depth allowed of 500.";

    // A redirection is two levels: the union and its case.
    EXPECT_THAT(CauseOfFailure(ServiceData, Body("92099200*250 c0")), HasSubstr("accepted"));
    // The 250 redirections before it use up 500 levels, so the next union opens level 501.
    EXPECT_EQ(CauseOfFailure(ServiceData, Body("92099200*250 92 10 c0")), tooDeep);

    // Key 0d has no case, so its content is only skipped, and skipping counts levels too: the
    // union and 499 lists make 500. The million nested maps must fail at the same limit instead of
    // using up the call stack.
    EXPECT_THAT(CauseOfFailure(Frame, Body("92 0d 91*499 c0")), HasSubstr("accepted"));
    EXPECT_EQ(CauseOfFailure(Frame, Body("92 0d 91*500 c0")), tooDeep);
    EXPECT_EQ(CauseOfFailure(Frame, Body("92 0d 81c0*1000000 c0")), tooDeep);
}

// The length 03 e8 is 1000. The first list has 1004 bytes after its header and passes. The second,
// inside the first one's first item, has 1000 bytes after its header, but the first list needs at
// least 999 of them for its other items.
TEST(Decoding, NestedHeadersCannotCountTheSameBytesTwice)
{
    // Either list alone would fit. The second is refused at its header, before its first item can be found wanting.
    EXPECT_THAT(CauseOfFailure("common.ludo.RoomDataReq", Body("93 00 00 dc 03 e8 91 dc 03 e8 c1*1000")),
                HasSubstr("announces"));
}

} // namespace
