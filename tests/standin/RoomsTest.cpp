/*
 * Checks how rooms are filled, played and paid for, from the request for a match to the claim of
 * its reward. Scripted clients ask for matches and the engine's clock is advanced until a bot,
 * another player or an error arrives as a push; results then come from a client's report or from
 * the game page's web requests. The tests follow the coins throughout, as a wallet starts at 1000
 * and a paid match costs 100, so the balance shows whether a fee was taken, returned or paid out
 * twice. Created tables, the bots' greetings and the lobby's pictures are covered as well.
 */
#include "driver/TestEngine.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Leaderboards.h"
#include "messages/hub/PicturePaths.h"
#include "messages/hub/Resources.h"
#include "messages/hub/Shop.h"
#include "standin/ScriptedChatClient.h"
#include "standin/ScriptedClient.h"
#include "standin/StandIn.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gmock/gmock.h>
#include <zlib.h>

using namespace nimbo;
using namespace standin;

namespace {

constexpr int Noughts = 2;
constexpr int InactiveGame = 4;
// The values 0, 1 and 2 are sent as room type IDs, so the order of the names matters.
enum RoomType { Free, Paid, Locked };

class RoomsTest : public testing::Test {
protected:
    static Record<FindMatchRes> FindMatch(ScriptedClient& client, int roomType, int game = Noughts)
    {
        return client.Ask<FindMatchRes>(FindMatchReq{.GameID = game, .RoomTypeID = roomType});
    }

    // The result is null when the claim gets no answer, so a refused claim can be told from one
    // that is answered with a reward of zero.
    static Record<GameEndedRes> Claim(ScriptedClient& client, int roomId)
    {
        return client.Ask<GameEndedRes>(GameEndedReq{.GameID = Noughts, .RoomID = roomId});
    }

    static Record<EndGameWithBotRes> Report(ScriptedClient& client, int roomId, GameResult result)
    {
        return client.Ask<EndGameWithBotRes>(EndGameWithBotReq{.RoomID = roomId, .GameResult = result});
    }

    // Returns a reference into the stored account, so tests can set a balance as well as read it.
    // The client must belong to an account, since the result of the search is dereferenced
    // unchecked.
    ResourceInfo& Wallet(const ScriptedClient& client)
    {
        return standIn.accounts.Find(client.User().ID)->Resource.Edit();
    }

    QByteArray Play(const ScriptedClient& client, int roomId, const QString& action)
    {
        // The action brings its own question mark, because the room and player are appended with
        // ampersands: "move?number=0&cell=4" in room 12 for player 34 becomes
        // "/play/move?number=0&cell=4&room=12&player=34".
        const QString path = QString("/play/%1&room=%2&player=%3").arg(action).arg(roomId).arg(client.User().ID);
        QNetworkReply* reply = network.get(QNetworkRequest(QUrl(standIn.web.Url(path))));
        // The request goes over a real socket, so the wait is in real time and not on the engine's
        // clock.
        EXPECT_TRUE(engine.WaitInRealTime([&] { return reply->isFinished(); }));
        return reply->readAll();
    }

    TestEngine engine;
    StandIn standIn;
    Rooms& rooms = standIn.rooms;
    ScriptedClient sara{standIn, "first-device"};
    ScriptedClient omid{standIn, "second-device"};
    QNetworkAccessManager network;
};

TEST_F(RoomsTest, ABotFillsInAndAWinIsPaidOnceWithTheVipBonus)
{
    Wallet(sara).VIPAccountDuration = 3600;
    const int roomId = FindMatch(sara, Paid)->RoomID;
    engine.Advance(3s);
    // After three seconds nobody has filled the seat: there is nothing to claim, and the fee has
    // not been taken, since it is due only when the game starts.
    EXPECT_FALSE(Claim(sara, roomId));
    EXPECT_EQ(Wallet(sara).Coin, 1000);

    engine.Advance(2s);
    const FindMatchUpdate start = sara.Pushes<FindMatchUpdate>().at(0);
    EXPECT_TRUE(start.IsGameStarted);
    EXPECT_EQ(start.BotType, BotType::Client);
    EXPECT_EQ(start.FirstBotID, sara.Pushes<MatchmakingUpdate>().at(0).Players.At(1)->ID);
    EXPECT_EQ(start.Cost->Coin, 100);

    // Against a bot of the Client type the player's own app tells the result, so the win is
    // reported before it is claimed.
    Report(sara, roomId, GameResult::Win);
    EXPECT_FALSE(Claim(omid, roomId));
    const auto paid = Claim(sara, roomId);
    // Two fees of 100 less a tenth make 180, and the VIP bonus is a tenth of that, 18.
    EXPECT_EQ(paid->GameReward->Coin, 180);
    EXPECT_EQ(paid->VIPReward->Coin, 18);
    // A second claim is still answered, but with nothing in it, so the wallet ends at 1000 - 100 +
    // 180 + 18 = 1098.
    EXPECT_EQ(Claim(sara, roomId)->GameReward->Coin, 0);
    EXPECT_EQ(Wallet(sara).Coin, 1000 - 100 + 180 + 18);

    const GetLeaderboardReq daily{.GameID = Noughts, .RoomTypeID = Paid};
    const auto board = sara.Ask<GetLeaderboardRes>(daily);
    EXPECT_EQ(board->MyScore, 10);
    // Ranks count from 1 and the list from 0. A player who is not on the board has rank -1, as the
    // next line shows.
    EXPECT_EQ(board->LeaderboardPlayersInfos.At(board->MyRank - 1)->ID, sara.User().ID);
    EXPECT_EQ(omid.Ask<GetLeaderboardRes>(daily)->MyRank, -1);
    const auto top = sara.Ask<GetLeaderboardTopUsersRes>(GetLeaderboardTopUsersReq{.GameID = Noughts});
    EXPECT_EQ(top->LeaderboardPlayersInfos.At(0)->MyScore, 10);
    EXPECT_EQ(top->LeaderboardPlayersInfos.At(1)->MyScore, -1);
}

// A room's game channel, as the app names it: the CRC-32 of the room followed by the game's English name.
int GameChannel(const StandIn& standIn, int roomId)
{
    const QByteArray name = (QString::number(roomId) + standIn.configs.FindGame(Noughts)->NameEn).toUtf8();
    return static_cast<std::int32_t>(
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(name.constData()), uInt(name.size())));
}

TEST_F(RoomsTest, ABotThatFillsASeatGreetsInTheGamesChatOnceTheGameShowsWhenAsked)
{
    ScriptedChatClient chat{standIn};
    rooms.botsGreet = true;
    const int roomId = FindMatch(sara, Free)->RoomID;
    const int channel = GameChannel(standIn, roomId);
    ASSERT_TRUE(chat.Join(channel, sara.User(), chat::Zones::Zone3));

    engine.Advance(5s);
    ASSERT_TRUE(sara.Pushes<FindMatchUpdate>().at(0).HasBot);
    // The match has started by now, but the greeting is held back for a while longer. It has to be
    // there after nine seconds in all.
    EXPECT_TRUE(chat.Texts(channel).isEmpty());
    engine.Advance(4s);
    ASSERT_EQ(chat.Texts(channel).size(), 1);
    EXPECT_EQ(chat.Received(channel).at(0)->User->ID, sara.Pushes<FindMatchUpdate>().at(0).FirstBotID);
    EXPECT_EQ(chat.Received(channel).at(0)->Zone, chat::Zones::Zone3);

    rooms.botsGreet = false;
    const int quietRoom = FindMatch(omid, Free)->RoomID;
    engine.Advance(10s);
    EXPECT_TRUE(standIn.channels.History(GameChannel(standIn, quietRoom)).empty());
}

TEST_F(RoomsTest, ALossCostsTheFeeAndADrawGivesItBack)
{
    // The wallet carries over from one turn to the next: the draw leaves it at 1000, and the loss
    // then takes 100 from that. With the order changed, both turns would end at 900.
    for (const auto& [result, coins] : {std::pair(GameResult::Draw, 1000), {GameResult::Lose, 900}}) {
        Room& room = rooms.Get(FindMatch(sara, Paid)->RoomID);
        // Seating the bot by hand starts the match without waiting for the clock.
        rooms.SeatBot(room);
        Report(sara, room.Id(), result);
        // The first report stands, so this late win must not change what is paid.
        Report(sara, room.Id(), GameResult::Win);
        Claim(sara, room.Id());
        EXPECT_EQ(Wallet(sara).Coin, coins);
    }
}

TEST_F(RoomsTest, TwoPeoplePlayInTurnAndOnlyOneWins)
{
    const int roomId = FindMatch(sara, Paid)->RoomID;
    EXPECT_EQ(FindMatch(omid, Paid)->RoomID, roomId);
    // Long enough for a bot to have come if the room still wanted one. Each player must have got
    // exactly one update.
    engine.Advance(30s);
    for (ScriptedClient* client : {&sara, &omid}) {
        ASSERT_EQ(client->Pushes<FindMatchUpdate>().size(), 1);
        EXPECT_TRUE(client->Pushes<FindMatchUpdate>()[0].IsGameStarted);
        EXPECT_EQ(client->Pushes<FindMatchUpdate>()[0].BotType, BotType::Disable);
    }

    // The first move belongs to the player who was there first, so this one is ignored. The next
    // is played, its repetition with the same number is not counted again, and the answer to move
    // 1 completes the list 4, 8.
    Play(omid, roomId, "move?number=0&cell=1");
    Play(sara, roomId, "move?number=0&cell=4");
    Play(sara, roomId, "move?number=0&cell=4");
    EXPECT_THAT(Play(omid, roomId, "move?number=1&cell=8").toStdString(), testing::HasSubstr(R"("Moves":[4,8])"));

    // Between two people a player's own report is not accepted, as the result comes from the game
    // page.
    EXPECT_FALSE(Report(sara, roomId, GameResult::Win));
    // Both pages name their own player as the winner. The first to arrive decides, so the second
    // player ends with 1000 - 100 + 180 = 1080 and the other with 900.
    Play(omid, roomId, QString("end?winner=%1").arg(omid.User().ID));
    Play(sara, roomId, QString("end?winner=%1").arg(sara.User().ID));
    Claim(sara, roomId);
    Claim(omid, roomId);
    EXPECT_EQ(Wallet(sara).Coin, 900);
    EXPECT_EQ(Wallet(omid).Coin, 1080);
}

TEST_F(RoomsTest, AMatchThatIsNotMadeCostsNothing)
{
    EXPECT_EQ(FindMatch(sara, Locked)->Error, AddToRoomError::NotEnoughTicket);
    EXPECT_EQ(FindMatch(sara, Free, InactiveGame)->Error, AddToRoomError::NotEnoughTicket);

    EXPECT_TRUE(sara.Ask<CancelMatchmakingRes>(CancelMatchmakingReq{.RoomID = FindMatch(sara, Paid)->RoomID})->Result);
    ScriptedClient leaver(standIn, "third-device");
    FindMatch(leaver, Paid);
    leaver.Close();
    engine.Advance(30s);
    EXPECT_TRUE(sara.Pushes<FindMatchUpdate>().empty());
    EXPECT_EQ(Wallet(leaver).Coin, 1000);

    rooms.sendsBots = false;
    // The failure has to arrive before the announced time is up, so the check is made half a
    // second early.
    engine.Advance(Seconds(FindMatch(sara, Paid)->MatchmakingRemainTime) - 0.5s);
    EXPECT_EQ(sara.Pushes<FindMatchUpdate>().at(0).ErrorReason, MatchmakingErrorReason::OtherPlayersDidNotJoin);

    FindMatch(omid, Paid);
    // The balance drops after the request was accepted, one coin short of the fee. The match then
    // fails at its start, and neither player is charged.
    Wallet(omid).Coin = 99;
    FindMatch(sara, Paid);
    engine.Advance(1s);
    EXPECT_FALSE(sara.Pushes<FindMatchUpdate>().at(1).IsGameStarted);
    EXPECT_EQ(Wallet(sara).Coin, 1000);
    EXPECT_EQ(Wallet(omid).Coin, 99);
}

TEST_F(RoomsTest, ATableIsListedUntilAGuestFillsIt)
{
    rooms.Restock({.open = 2});
    CreateCustomRoomReq create{{.GameID = Noughts, .Capacity = 2}, CostInfo{{.Coin = 200}}, 1, 2};
    const int roomId = sara.Ask<CreateRoomRes>(create)->Info->RoomID;
    // Creating the table costs 20 at once. The fee of 200 follows only when the game starts, which
    // takes the owner from 980 to 780 and the guest from 1000 to 800.
    EXPECT_EQ(Wallet(sara).Coin, 980);

    const auto listed = omid.Ask<GetRoomsRes>(GetRoomsReq{});
    EXPECT_EQ(listed->Rooms.size(), 3);
    EXPECT_EQ(listed->Rooms.At(0)->OwnerID, sara.User().ID);
    // Two fees of 200 less a tenth make 360.
    EXPECT_EQ(listed->Rooms.At(0)->Reward->Coin, 360);
    EXPECT_FALSE(listed->PimoraRooms.IsNull());

    const JoinToOpenRoomReq join{.RoomID = roomId};
    // An owner cannot be a guest at the same table, and once the second seat is taken a third
    // player is turned away.
    EXPECT_FALSE(sara.Ask<JoinToOpenRoomRes>(join)->Result);
    EXPECT_EQ(omid.Ask<JoinToOpenRoomRes>(join)->Info->Skin->ID, 2);
    EXPECT_FALSE(ScriptedClient(standIn, "third-device").Ask<JoinToOpenRoomRes>(join)->Result);
    EXPECT_EQ(Wallet(sara).Coin, 780);
    EXPECT_EQ(Wallet(omid).Coin, 800);

    const auto later = omid.Ask<GetRoomsRes>(GetRoomsReq{});
    EXPECT_EQ(later->Rooms.size(), 2);
    EXPECT_EQ(later->StartedRooms.At(0)->RoomID, roomId);

    omid.Ask<JoinToOpenRoomRes>(JoinToOpenRoomReq{.RoomID = later->Rooms.At(0)->RoomID});
    engine.Settle();
    // A stocked table is owned by a bot, who becomes the opponent. This is the second update, as
    // the first came from the other player's table.
    EXPECT_EQ(omid.Pushes<FindMatchUpdate>().at(1).FirstBotID, later->Rooms.At(0)->OwnerID);
}

TEST_F(RoomsTest, GuestsHearWhenTheOwnerCancels)
{
    // With three seats the table is still waiting after one guest has joined, so there is
    // something left to cancel.
    standIn.configs.Games.Edit()[0].Edit().PossibleCapacities = {3};
    const CreateRoomReq create{.GameID = Noughts, .GameMode = GameMode::Friendly, .Capacity = 3};
    const int roomId = sara.Ask<CreateRoomRes>(create)->Info->RoomID;
    omid.Ask<JoinToOpenRoomRes>(JoinToOpenRoomReq{.RoomID = roomId});
    sara.Ask<CancelMatchmakingRes>(CancelMatchmakingReq{.RoomID = roomId});
    engine.Settle();
    EXPECT_EQ(omid.Pushes<FindMatchUpdate>().at(0).ErrorReason, MatchmakingErrorReason::CanceledByOwner);
}

TEST_F(RoomsTest, EveryPictureAndPageThatTheLobbyLoadsIsThere)
{
    const GameConfigs& configs = standIn.configs;
    QStringList paths{"Shop/" + sara.User().SpecialOffers.At(0)->PurchaseItem->NewImage};
    const auto& cat = *configs.Cat;
    for (const Text& part : {cat.HeadImage, cat.BodyImage, cat.ArmImage, cat.LegImage, cat.TailImage, cat.WingImage,
                             cat.EyeImage, cat.ParticleImage, cat.GunImage})
        paths << PicturePath(configs.AssetManager->CatArtsFolder, part);
    for (const auto& game : configs.Games) {
        paths << LobbyTilePath(*game);
        for (const Text& file :
             {game->ImageURL, game->ThumbnailUrl, game->IconURL, game->NewBannerURL, game->TutorialURL})
            paths << PicturePath(game->NameEn, file);
        for (const auto& skin : rooms.tableOptions[game->ID].Skins)
            paths << RoomSkinPath(configs, *game, *skin);
        // Only the part after "/assets/" is kept, which turns the address of a page into a path
        // below the resource folder.
        for (const auto& roomType : game->RoomTypes)
            paths << roomType->URL.section("/assets/", 1);
    }

    // Entries that came out empty name no file and are not looked up.
    paths.removeAll({});
    for (const QString& path : paths)
        EXPECT_TRUE(QFile::exists(":/standin/assets/" + path)) << qPrintable(path);
}

} // namespace
