/*
 * Pins the wire format from three sides: bytes written by hand and compared in both directions,
 * the rule by which a union picks its key, and a round trip of a sample of each registered type.
 * An Example encodes, decodes and writes JSON while it is constructed, so the loop after the table
 * only compares strings and bytes. The round trip goes from sample bytes to a Box, through JSON
 * where no union is involved, and back to bytes, which a separate msgpack library then reads. The
 * registry test fixes how many types and message keys there are.
 */
#include "Bodies.h"
#include "codec/Json.h"
#include "messages/chat/Chat.h"
#include "messages/framework/BattleResults.h"
#include "messages/framework/Battles.h"
#include "messages/framework/Clans.h"
#include "messages/framework/Errors.h"
#include "messages/framework/Links.h"
#include "messages/framework/LoginExtra.h"
#include "messages/framework/ServiceData.h"
#include "messages/framework/Services.h"
#include "messages/framework/SignIn.h"
#include "messages/framework/Social.h"
#include "messages/games/Archery.h"
#include "messages/games/DiceAndChance.h"
#include "messages/games/KnifeHit.h"
#include "messages/games/Ludo.h"
#include "messages/games/LudoPlus.h"
#include "messages/games/Memorize.h"
#include "messages/games/SeaBattle.h"
#include "messages/games/SnakesAndLadders.h"
#include "messages/games/TuttiFrutti.h"
#include "messages/games/Words.h"
#include "messages/hub/Account.h"
#include "messages/hub/GameSession.h"
#include "messages/hub/GiftEvent.h"
#include "messages/hub/Groups.h"
#include "messages/hub/Leaderboards.h"
#include "messages/hub/Leagues.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Players.h"
#include "messages/hub/Rooms.h"
#include "messages/hub/Session.h"
#include "messages/hub/ZurEvent.h"
#include "samples/Samples.h"

#include <gmock/gmock.h>
#include <msgpack.hpp>

using namespace common;
using namespace std::chrono_literals;
namespace framework = Kestra::Common;

namespace {

// Keeps a value's outcomes instead of the value, so that rows of different types fit into one
// array. Comparing the JSON of the value with the JSON of the decoded bytes spares the types an
// equality operator. Hex that does not decode throws while the array is being built, before any
// row is compared.
struct Example {
    template <class T>
    Example(const T& value, const QString& hex)
        : expected(Body(hex))
        , written(wire::Encode(value))
        , json(wire::ToJson(value))
        , jsonRead(wire::ToJson(wire::Decode<T>(expected)))
    {
    }

    // Members are built in the order declared here, whatever the constructor's list says. The
    // initialiser of jsonRead decodes expected, so expected has to stay ahead of it.
    QByteArray expected, written;
    QString json, jsonRead;
};

// The value with one member set, for members of a base, which a designated initialiser cannot name.
template <class T, class Owner, class M>
T With(T value, M Owner::*member, std::type_identity_t<M> content)
{
    // With type_identity_t the content takes no part in the deduction: M comes from the member
    // alone, and a literal such as "1.0.0" converts to it. The change is made to a copy, which is
    // returned, so calls can be nested to set several members.
    value.*member = content;
    return value;
}

// Takes ticks of 100 ns or chrono durations. The table uses it to cross the borders between
// timestamp forms: 4 bytes for whole seconds below 2^32, 8 bytes for a fraction or for seconds
// below 2^34, and 12 bytes beyond that or before 1970. One tick after 10 s is 100 ns, stored above
// the 34 bits of seconds, hence 100 * 4 = 0x190. One tick before the epoch is second -1 plus
// 999,999,900 ns, which is 3b 9a c9 9c.
DateTime SinceEpoch(TimeSpan span)
{
    return {DateTime::UnixEpoch + span};
}

TEST(Encoding, WorkedExamplesHoldInBothDirections)
{
    using framework::LinkCode;
    using framework::SessionArgs;
    // Card has no member at its third key, hence the nil where this card is expected: 94 07 00 c0
    // 0a.
    const memorize::Card faceDown{.Number = 7, .Score = 10};
    // The encoding of DateTime(): no nanoseconds, then the signed number -62,135,596,800, the
    // seconds from 1970 back to the start of year 1.
    const QString noTime = "c7 0c ff 00*4 ff ff ff f1 88 6e 09 00";
    // The thirteen leading elements that several player types below have in common, at their
    // presets. ShortUserInfo has no others, which is why its header is 9d.
    const QString emptyCard = "00 c0 00 c0 c2 c2 c0 00 00 c0 c0 c2 c0";
    // Rank and Score sit at keys 50 and 51, and the type derived from this one goes on at key 70.
    // The row that uses it therefore has 13 + 37 + 2 + 18 + 3 = 73 elements, or 0x49, with nils in
    // the gaps.
    const nimbo::LeaderboardPlayerInfo seventh{.Rank = 7, .Score = 120};
    // The empty braces in front initialise the base, which comes before a class's own members in a
    // list by position. Many rows below begin with them for the same reason.
    const dice::and_::chance::SpotReward energy{{}, 5, dice::and_::chance::RewardAction::Energy};

    // Whole numbers take the shortest form that holds them: 200 is cc c8, -200 is d1 ff 38, and
    // one second is 10,000,000 ticks, ce 00 98 96 80. Union keys are the exception, with d2 and
    // four bytes even for 7. Null and empty stay apart: Text() is c0 but Text("") is a0, and a
    // list is c0 or, from Empty(), 90. A map keeps the order given, 2 before 1. Unset members
    // encode their presets, which need not be zero: ClansConfig gives 03 14 cc c8 32.
    const Example examples[] = {
        {200, "cc c8"},
        {-1, "ff"},
        {-200, "d1 ff 38"},
        {std::int64_t(1), "01"},
        {UINT64_MAX, "cf ff*8"},
        {INT64_MIN, "d3 80 00*7"},
        {1.0f, "ca 3f 80 00 00"},
        {TimeSpan(1s), "ce 00 98 96 80"},
        {List<char16_t>{u'س', u'ل', u'A'}, "93 cd 06 33 cd 06 44 41"},
        {Text(), "c0"},
        {Text(""), "a0"},
        {Text(32, u'a'), "d9 20 61*32"},
        {Text(QChar(QChar::ByteOrderMark)) + u'a', "a4 ef bb bf 61"},
        {Text("abcdefghiس\u200c😀a"), "b3 61 62 63 64 65 66 67 68 69 d8 b3 e2 80 8c f0 9f 98 80 61"},
        {Bytes(), "c0"},
        {Bytes(""), "c4 00"},
        {List<bool>(), "c0"},
        {List<bool>::Empty(), "90"},
        {Map<int, int>{{2, 0}, {1, 0}}, "82 02 00 01 00"},
        {std::optional(false), "c2"},
        {Guid("ABABABAB-ABAB-ABAB-ABAB-ABABABABABAB"), "d9 24 6162*4 2d61626162*3 2d 6162*6"},
        {DateTime(), noTime},
        {SinceEpoch(10s), "d6 ff 00 00 00 0a"},
        {SinceEpoch(10s + TimeSpan(1)), "d7 ff 00 00 01 90 00 00 00 0a"},
        {SinceEpoch(0x1'0000'0000s), "d7 ff 00 00 00 01 00*4"},
        {SinceEpoch(0x4'0000'0000s), "c7 0c ff 00*7 04 00*4"},
        {SinceEpoch(TimeSpan(-1)), "c7 0c ff 3b 9a c9 9c ff*8"},
        {nimbo::Markets(77), "4d"},
        {nimbo::MatchMakingSource::Unknown, "ff"},
        {framework::BattleWinner::Team2, "02"},
        {framework::RoleChange::Demote, "ff"},

        {Union<Message>(), "c0"},
        {Union<Message>(nimbo::PingReq{}), "92 d2 00 00 03 e8 90"},
        {Union<Message>(nimbo::GetGameConfigsReq{}), "92 d2 00 00 00 07 90"},
        {Union<framework::BaseErrorMessage>(framework::UnknownUserError{}), "92 d2 00 00 00 0a 92 c0 00"},
        {Union<chat::NewMessageInfo>(
             With(chat::TextNewMessageInfo{.Content = "hi"}, &chat::NewMessageInfo::Zone, chat::Zones::Zone2)),
         "92 d2 00*4 dc 00 33 01 c0*49 a2 68 69"},

        {With(With(framework::RegisterArgs{}, &SessionArgs::Version, "1.0.0"), &SessionArgs::Platform,
              framework::Platform::Bazaar),
         "96 a5 31 2e 30 2e 30 03 c0 00 c0 c0"},
        {ExtraInfo{.ProcessorType = "p", .DeviceOS = "o"}, "dc 00 12 c0 a1 6f c0 c0 00*3 c0*3 c2 c0*4 a1 70 00 00"},
        {framework::SuccessMessage{}, "90"},
        {Record<framework::ClanListItem>(), "c0"},
        {framework::ServiceData::ClanServiceData{.ClanId = 5, .ClanCreation = true}, "92 05 c3"},
        {framework::ServiceData::DonationRequestServiceData{.Count = 300}, "92 c0 cd 01 2c"},
        {framework::ClansListArgs::AdvancedFilter{}, "97 c0 ff*4 c0 c0"},
        {framework::EchoArgs{.Data = -1}, "91 ff"},
        {Kestra::Router::GetEndPointRes{.NextRouterPort = 2020, .InstancePort = 80}, "94 c0 cd 07 e4 c0 50"},
        {framework::InboxEntryAction{.IsAccept = true, .EntryId = 300}, "92 c3 cd 01 2c"},
        {framework::CheckLinkArgs{.LinkCode = LinkCode::GGS, .LinkId = "a"}, "93 04 a1 61 c0"},
        {framework::GetLinksRes{.Links = {{5, {{LinkCode::FB, "x"}}}}}, "91 81 05 81 02 a1 78"},
        {framework::FindFriendRes::FindFriendInfo{{}, framework::FriendRelationType::AlreadyFriend}, "92 c0 01"},
        {LoginExtra{}.ClanData, "93 c7 0c ff 3b 9a c9 9c 00 00 00 3a ff f4 41 7f ff c0"},
        {LoginExtra{}.ClansConfig, "95 00 03 14 cc c8 32"},
        {PlayerInfoa{}, "9e c0 00 00 00 c2 00 00 c0 c0 c0 00 00 00 c0"},
        {NameLevelPair{"a", 300}, "92 a1 61 cd 01 2c"},
        {PlayerChestInfo{.Unlocking = true}, "94 c0 c3 c2 00"},
        {PlayerDetails{framework::UserStatus::Admin}, "91 03"},

        {With(nimbo::UserAchievement{.IsUnlocked = true}, &nimbo::Achievement::LocalisedTitle, nimbo::LocaliseString{}),
         "9c 00 c0*3 00 00 00 c3 c2 c2 92 c0 c0 c0"},
        {nimbo::AuthenticateRes{}, "9c 00 c0*7 c2 c0*3"},
        {nimbo::Avatar{}, "dc 00 33 00 c0*49 c2"},
        {nimbo::XpLevelInfo{{1, 2, 3}}, "9d 01 02 03 c0*7 00 00 c0"},
        {nimbo::LongerUserInfo{}, "dc 00 a2 " + emptyCard + " c0*37 c0 c2 c0*6 00 c2 c0 c0 00 00 "
                                      + (noTime + ' ').repeated(3) + "00 " + (noTime + ' ').repeated(3) + "c2 " + noTime
                                      + " c2*3 c0 c2 c2 c0*3 00 c0*67 c0 c2 00 c0 c2 00 c2*3 00*3"},
        {Union<Message>(nimbo::ClaimRegistrationRewardRes{.HasInviteCode = true}), "92 d2 00 00 00 6e 91 c3"},
        {nimbo::RegisterAccountReq{.Phone = "09", .Token = 12345, .InviteCode = ""},
         "96 00 a2 30 39 cd 30 39 c0 c0 a0"},
        {nimbo::CreateCustomRoomReq{{{}, 2, 0, nimbo::GameMode::UserCreated, 4, 1, true}, {}, 5, 3},
         "9d 02 c0 00 02 04 01 c3 c0*4 05 03"},
        {nimbo::EndGameWithBotReq{{}, 2, 9, nimbo::GameResult::Draw, {7, 8}, true}, "97 02 09 c0 02 c0 92 07 08 c3"},
        {nimbo::GetPublicGroupsOnlineUsersCountRes{{}, Records<nimbo::PublicGroupInfo>::Empty()}, "92 c0 90"},
        {nimbo::GetLeaderboardReq{{}, nimbo::LeaderboardType::Weekly, 12, 3}, "93 01 0c 03"},
        {nimbo::GetLeaderboardTopUsersRes{{},
                                          {nimbo::RoomTypeLeaderboard{.RoomTypeID = 3, .MyRank = -1, .MyScore = -1}}},
         "92 91 94 c0 03 ff ff " + noTime},
        {nimbo::GiftEventLeaderboardPlayerInfo{seventh, 5, true, 9},
         "dc 00 49 " + emptyCard + " c0*37 07 78 c0*18 05 c3 09"},
        {nimbo::MarathonWheelItemConfig{{.GameID = 5}, 0.25f}, "9b 00 05 c0*8 ca 3e 80 00 00"},
        {nimbo::ZurEventInfo{.ID = 1, .RemainTime = 90min},
         "9e 01 c0 c0 cf 00 00 00 0c 92 a6 9c 00 " + noTime + ' ' + noTime + " c2 c0*4 00 c0 c0"},
        {chat::TextMessageInfo{}, "dc 00 34 c0 " + noTime + " 00 c0*47 00 c0"},
        {chat::JoinToChannelReq{{}, -5, {}, nimbo::ShortUserInfo{}, false, chat::GroupOrFriend::Friend, 5},
         "96 fb 00 9d " + emptyCard + " c2 01 05"},

        {ludo::EndGame{.WinnerPlayerNumber = 2}, "91 02"},
        {ludo::PawnStateMinimal{200, 0, 1, 0, -1}, "95 cc c8 00 01 00 ff"},
        {ludo::PlayerBackRes{}, "dc 00 36 00 00 c0 00 c0 00 c2 c0 c0*42 c2 c2 ca 00*4 c0"},
        {ludo::plus::NextTurn{}, "dc 00 36 00 00 c0 00 c0 00 c2 c0 c0*42 c2 c2 ca 00*4 c0"},
        {snakes::and_::ladders::DiceRolledReq{{}, 6, 2, true, {12, 40}, 1}, "95 06 02 c3 92 0c 28 01"},
        {snakes::and_::ladders::TurnSkipped{}, "dc 00 36 00 00 c0 00 00 c0 00 c0*43 c2 c2 ca 00*4 c0"},
        {sea::battle::GameState{}, "dc 00 34 c0*51 00"},
        {sea::battle::GameStateUpdateReq{}, "dc 00 66 c0*51 00 c0*48 00 00"},
        {sea::battle::PlayerBackRes{}, "dc 00 68 c0*51 00 c0*48 c2 ca 00*4 c2 c0"},
        {sea::battle::EmptySpotsReq{.EmptySpots = {3, 17}, .RoomID = 300, .PlayerID = 999},
         "93 92 03 11 cd 01 2c cd 03 e7"},
        {sea::battle::TurnSkipped{.Turn = 1}, "91 01"},
        {sea::battle::EndGameReq{}, "90"},
        {knife::hit::EndGameRes{{{{}, 3, 7}}, 2}, "dc 00 65 03 07 c0*98 02"},
        {knife::hit::EndGameReq{{{}, 3, 7}}, "92 03 07"},
        {knife::hit::PlayerState{{}, 3, 7}, "92 03 07"},
        {knife::hit::GameStateUpdateReq{{{}, 1, 4}, true}, "dc 00 33 01 04 c0*48 c3"},
        {knife::hit::BoardState{.GameState = {knife::hit::PlayerState{{}, 1, 2}, knife::hit::PlayerState{{}, 3, 4}}},
         "91 92 92 01 02 92 03 04"},
        {knife::hit::PlayerBackRes{}, "dc 00 36 c0*50 c2 c2 ca 00*4 c0"},
        {words::MagicWord{.ID = 7, .Score = 120}, "93 07 c0 78"},
        {words::FindWordRes{.Result = true, .Score = 15}, "92 c3 0f"},
        {words::EndGame{.Scores = {10, 4}, .Winners = {0}, .FindedWords = {Records<words::MagicWord>::Empty(), {}}},
         "94 92 0a 04 91 00 00 92 90 c0"},
        {tutti::frutti::NextRound{
             .Round = 1, .TotalScores = {0, 0}, .Letter = u'ب', .WaitTime = 60, .SubjectsGifts = List<int>::Empty()},
         "96 01 92 00 00 c0 cd 06 28 3c 90"},
        {tutti::frutti::AnswerValidationReq{.ValidatedAnswers = List<List<Text>>::Empty()}, "92 c0 90"},
        {tutti::frutti::AnswerValidationReq{}, "92 c0 c0"},
        {tutti::frutti::EndAnsweringReq{}, "90"},
        {tutti::frutti::RoundStatus::NotStarted, "ff"},
        {tutti::frutti::RoundStatus::Finished, "03"},
        {tutti::frutti::PlayerBackRes{}, "9c c2 c2 00 00 c0*3 00 ca 00*4 c0*3"},
        {memorize::PickCardReq{.CardIndex = 12, .RoundNumber = 2, .TurnNumber = 5}, "93 0c 02 05"},
        {memorize::CardsMatchResult{{}, true, {3, 9}, 1, 20}, "94 c3 92 03 09 01 14"},
        {memorize::RoundState{{}, 1, 15, {Records<memorize::Card>{faceDown}}, 1, 4},
         "95 01 0f 91 91 94 07 00 c0 0a 01 04"},
        {energy, "92 05 02"},
        {dice::and_::chance::PlayerStatusUpdated{{}, 2, energy, 40}, "93 02 92 05 02 28"},
        {dice::and_::chance::MovePawnRes{.Result = true, .PlayerNum = 1, .DiceIndex = 3}, "93 c3 01 03"},
        {dice::and_::chance::UseEnergyReq{.PlayerNum = 1, .Index = 0}, "92 01 00"},
        {dice::and_::chance::MovePawnReq{.PlayerNum = 1, .DiceIndex = 0}, "92 01 00"},
        {dice::and_::chance::GameState{}, "94 00 00 00 c0"},
        {archery::CrossMoveReq{.Shaking = true}, "93 cb0000000000000000*2 c3"},
        {archery::ShotThrowedReq{.Score = 8, .TurnNumber = 3, .PositionX = 0.5, .PositionY = -1.25},
         "94 08 03 cb 3f e0 00*6 cb bf f4 00*6"},
        {archery::RoundState{}, "99 00*4 cb0000000000000000*5"},
    };

    for (const Example& example : examples) {
        EXPECT_EQ(Hex(example.written), Hex(example.expected)) << example.json.toStdString();
        EXPECT_EQ(example.jsonRead.toStdString(), example.json.toStdString());
    }
}

TEST(Encoding, AUnionGoesByTheExactClass)
{
    // PingReq has the key 1000, but the union looks for the exact class, so a class derived from
    // PingReq has no key and does not pass for its base.
    struct UndeclaredPing : nimbo::PingReq {};

    EXPECT_TRUE(wire::Encode(Union<Message>(nimbo::CreateCustomRoomReq{})).startsWith(Body("92 d2 00 00 01 a4")));
    // Content without a key is written as a plain nil, with no error to warn the sender.
    for (const Union<Message>& keyless :
         std::initializer_list<Union<Message>>{nimbo::JoinToRoomReq{}, nimbo::GameStart{}, framework::ErrorMessage{},
                                               framework::BanError{}, UndeclaredPing{}})
        EXPECT_EQ(Hex(wire::Encode(keyless)), "c0");

    // Reading takes the key in a shorter form, here cd 01 a4 for 420, though writing spends four
    // bytes on it. The empty list leaves the members at their presets.
    const auto message = wire::Decode<Union<Message>>(Body("92 cd 01 a4 90"));
    EXPECT_EQ(message.Class(), typeid(nimbo::CreateCustomRoomReq));
    EXPECT_EQ(wire::CaseName(message), "CreateCustomRoomReq");
    EXPECT_TRUE(message.AsRecord<nimbo::CreateCustomRoomReq>());
    EXPECT_FALSE(message.AsRecord<nimbo::CreateRoomReq>());
    // Zone is a member of the base and the first element of the case. Zones count from 0, so 03 is
    // Zone4.
    EXPECT_EQ(wire::Decode<Union<chat::NewMessageInfo>>(Body("92 01 91 03"))->Zone, chat::Zones::Zone4);
}

TEST(Encoding, EveryRegisteredTypeMakesTheRoundTrip)
{
    for (const auto& [name, type] : GeneratedResolver::Instance().Types()) {
        SCOPED_TRACE(name);
        const samples::Sample sample = samples::Of(type);
        wire::Box value = type.make();
        wire::Deserialize(type, value.Content(), sample.bytes);

        // JSON does not say which case a union holds, so only the others can take this detour.
        if (!sample.hasUnion) {
            const QString json = wire::WriteJson(type, value.Content());
            // A fresh value, so that a member lost on the way through JSON comes out as its preset
            // instead of surviving from before.
            value = type.make();
            wire::ReadJson(type, value.Content(), json);
        }

        const QByteArray encoded = wire::Serialize(type, value.Content());
        std::size_t read = 0;
        // Another library reads both sides, so a mistake shared by the encoder and the decoder
        // here cannot cancel itself out.
        EXPECT_EQ(msgpack::unpack(encoded.constData(), encoded.size(), read).get(),
                  msgpack::unpack(sample.bytes.constData(), sample.bytes.size()).get());
        // The comparison above is blind to the width of numbers, 05 being equal to cc 05. Since
        // read is the number of bytes the encoded value took up, the lengths have to agree as
        // well.
        EXPECT_EQ(read, std::size_t(sample.bytes.size()));
    }
}

TEST(Registry, HoldsTheWholeProtocol)
{
    const wire::Registry& registry = GeneratedResolver::Instance();
    const auto isEnumeration = [](const auto& row) { return !row.second.enumerators.empty(); };
    // The message keys have gaps, so they are counted by trying each number from -1 to 1999.
    const auto keys = std::views::iota(-1, 2000);
    const auto isKey = [&](int key) { return registry.FindCase(Message::WireType(), key) != nullptr; };

    // The 73 enumerations stand beside 659 other types. Adding or dropping a type or a message key
    // changes these totals, and the numbers here have to change with it.
    EXPECT_EQ(registry.Types().size(), 659U + 73U);
    EXPECT_EQ(std::ranges::count_if(registry.Types(), isEnumeration), 73);
    EXPECT_EQ(std::ranges::count_if(keys, isKey), 267);
    for (const char* name :
         {"common.dice.and.chance.EndGame", "common.nimbo.GameConfigs::BotType", "LoginExtra::ClanConfig"})
        EXPECT_EQ(registry.Resolve(name).name, name);
    EXPECT_THAT([&] { registry.Resolve("common.Nothing"); }, testing::ThrowsMessage<wire::Error>(testing::StartsWith(
                                                                 "common.Nothing is not registered in resolver: ")));
}

} // namespace
