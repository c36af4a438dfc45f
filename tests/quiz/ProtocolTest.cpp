/*
 * Drives a real connection object against a small text server and checks what crosses the socket
 * and which events come out. The fixture records each connect, disconnect and resume in one list,
 * while the server keeps the texts it receives, so a test can compare both in order. Time passes
 * only through the engine, which makes the retry rhythm countable. Tests call Connect() first,
 * except where the address itself is on trial.
 */
#include "driver/TestEngine.h"
#include "engine/SceneManager.h"
#include "games/zelkor/ZelkorWsConnection.h"
#include "messages/hub/Players.h"
#include "standin/net/TextServer.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct QuizProtocol : testing::Test {
    QuizProtocol()
    {
        // The record has to exist before the tests read it through *server.received.
        server.received.emplace();
        connection->OnZelkorConnected.Subscribe(&engine, [this] { events << "connected"; });
        connection->OnZelkorDisconnected.Subscribe(&engine, [this] { events << "disconnected"; });
        connection->OnZelkorConnectionResumed.Subscribe(&engine, [this] { events << "resumed"; });
    }

    void Connect()
    {
        connection->InitAndConnect(server.Url());
        engine.Settle();
    }

    TestEngine engine;
    standin::TextServer server;
    SceneManager scenes;
    // The scene manager's persistent scene creates the connection, so scenes has to be declared
    // before this member.
    ZelkorWsConnection* connection = scenes.Persistent().Create<ZelkorWsConnection>();
    QStringList events;
};

TEST_F(QuizProtocol, SendsItsTextsCharacterForCharacterAndTheLastEvenAsItEnds)
{
    Connect();
    connection->SendJoinToRoom(12, 34);
    connection->SendAnswer(3, 187);
    connection->SendAnswer(0, -50);
    connection->SendPlayerBack(12, 34);
    connection->SendResign();
    // Destroying the connection right after the last send must not lose that text: ResignReq still
    // has to arrive.
    connection->Destroy();
    engine.Advance(2s);

    EXPECT_THAT(*server.received,
                ElementsAre(R"({"__Type":"JoinToRoomReq","RoomID":12,"PlayerID":34})",
                            R"({"__Type":"AnswerReq","QuestionIndex":3,"Score":187})",
                            R"({"__Type":"AnswerReq","QuestionIndex":0,"Score":-50})",
                            R"({"__Type":"PlayerBackReq","RoomID":12,"PlayerID":34})", R"({"__Type":"ResignReq",})"));
    EXPECT_EQ(server.ConnectionCount(), 0);
    // A close that the client makes itself is not reported as a disconnection, and no retry
    // follows in the two seconds.
    EXPECT_THAT(events, ElementsAre("connected"));
}

TEST_F(QuizProtocol, ReadsTextsInOrderAndDropsOnlyThoseItCannotRead)
{
    Connect();
    // Only what the texts below cause should remain, so "connected" is removed.
    events.clear();
    connection->OnScoreUpdateDataReady.Subscribe(
        &engine, [this](const zelkor::ScoreUpdate& update) { events << QString::number(update.OpponentScore); });
    connection->OnEndGameDataReady.Subscribe(&engine, [this](const zelkor::EndGame& end) {
        events << QString("result %1, %2").arg(int(end.Result)).arg(end.TotalScores.At(1));
    });
    connection->OnJoinToRoomDataReady.Subscribe(
        &engine, [this](const nimbo::JoinToRoomRes& joined) { events << joined.Player->Nickname; });

    // Five of the nine are dropped: one cut short, one with a list for a number, one of unknown
    // type, one without a type, and null. Key order and an unknown key such as Mood do no harm.
    for (const char* text : {
             R"({"__Type":"ScoreUpdate","OpponentScore":640})",
             R"({"__Type":"ScoreUpdate","OpponentScore":)",
             R"({"__Type":"ScoreUpdate","OpponentScore":[1]})",
             R"({"__Type":"Fireworks","OpponentScore":2})",
             R"({"OpponentScore":3})",
             "null",
             R"({"OpponentScore":-30,"Mood":"grim","__Type":"ScoreUpdate"})",
             R"({"__Type":"JoinToRoomRes","Player":{"Nickname":"سارا"}})",
             R"({"__Type":"EndGame","TotalScores":[910,640]})",
         })
        server.SendToAll(text);
    engine.Settle();

    // EndGame came without a Result, which reads as 0. The texts after each bad one still arrive,
    // in the order sent.
    EXPECT_THAT(events, ElementsAre("640", "-30", "سارا", "result 0, 640"));
}

TEST_F(QuizProtocol, TriesAgainTwiceASecondAndKeepsNothingThatWasSentMeanwhile)
{
    Connect();
    server.refusesConnections = true;
    server.DropConnections();
    engine.Settle();
    EXPECT_FALSE(connection->IsZelkorConnected());

    // Sent while there is no connection, this answer must be lost rather than queued. The empty
    // record below checks that it does not turn up after the return.
    connection->SendAnswer(0, 100);
    // Attempts come every 500 ms, so 10 s hold 20 of them. The extra 250 ms keep the count clear
    // of the edge between two attempts.
    engine.Advance(10250ms);
    EXPECT_EQ(server.refusedCount, 20);
    // The drop itself counts once and each of the 20 refusals once more.
    EXPECT_EQ(events.count("disconnected"), 21);

    events.clear();
    server.refusesConnections = false;
    engine.Advance(1s);
    server.DropConnections();
    engine.Advance(1s);
    // Only the first connection is reported as "connected"; later ones are "resumed".
    EXPECT_THAT(events, ElementsAre("resumed", "disconnected", "resumed"));
    EXPECT_THAT(*server.received, IsEmpty());

    server.DropConnections();
    engine.Settle();
    // The connection is destroyed while it waits to try again. The server would accept it now, so
    // a count of 0 shows that the pending attempt was called off.
    connection->Destroy();
    engine.Advance(2s);
    EXPECT_EQ(server.ConnectionCount(), 0);
}

TEST_F(QuizProtocol, AnAddressThatCannotBeUsedCountsAsACloseEachTime)
{
    connection->InitAndConnect("http://127.0.0.1/no-socket");
    engine.Advance(750ms);

    // The first attempt fails at once and the second after 500 ms, so 750 ms hold exactly two.
    EXPECT_THAT(events, ElementsAre("disconnected", "disconnected"));
}

} // namespace
