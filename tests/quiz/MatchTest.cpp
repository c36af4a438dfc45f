// Whole quizzes as a player sees them, against the stand-in's service.

#include "appdriver/QuizTest.h"
#include "messages/games/ZelkorText.h"
#include "standin/ScriptedClient.h"

#include <QRegularExpression>
#include <QWebSocket>

using namespace nimbo;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The helpers move the engine's clock and then act, so a tap lands on an exact moment of a
// question and the tests can compare scores to the point.
struct QuizMatches : QuizTest {
    // With Latin digits, whatever the language.
    QString Reads(const QString& control)
    {
        QString text = app.TextOf(control);
        for (QChar& character : text) {
            // Persian digits become Latin ones by their numeric value, so one expected text serves
            // for both scripts.
            if (character.isDigit())
                character = QChar('0' + character.digitValue());
        }
        // Group separators and invisible format characters have to go too, or toInt() would fail
        // on a total: "۱٬۲۸۶" becomes "1286". The typographic minus becomes a hyphen, so a penalty
        // reads "-200".
        return text.replace(u'٫', u'.').replace(u'−', u'-').remove(QRegularExpression("[\\p{Cf},٬]"));
    }

    void Answer(int question, Seconds after, const QString& button)
    {
        ThinkAbout(question, after);
        app.Tap(button);
    }

    void AwaitResult()
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
        // expectations still run after a timeout.
        ASSERT_TRUE(engine.AdvanceUntil([this] { return app.Shows("winnerName"); }, 120s));
        engine.Advance(2s);
    }

    void CloseResult()
    {
        app.Tap("OkButton");
        EXPECT_FALSE(IsGameOpen());
        engine.Advance(10s);
    }

    void Resign()
    {
        // Back only brings up the confirmation. The button tapped a second later is what resigns.
        app.PressBack();
        engine.Advance(1s);
        app.Tap("confirmResignBtn");
    }

    void GoOffline()
    {
        // Refusing comes before dropping. The other way round, the client could connect again
        // before the server began to refuse.
        server.refusesConnections = true;
        server.DropConnections();
        engine.Advance(500ms);
    }

    void ComeOnline()
    {
        server.refusesConnections = false;
        // Nothing here asks for a connection: the client tries again by itself, and two seconds
        // leave room for several attempts.
        ASSERT_TRUE(engine.AdvanceUntil([this] { return !Quiz().IsDisconnected(); }, 2s));
    }
};

TEST_F(QuizMatches, AWinShowsItsExactScoresAndIsPaid)
{
    StartQuiz(WithPenalty);
    EXPECT_EQ(Coins(), 900);

    // A question in this room lasts 8 s, so 544 ms leave 7.456 s. That is shown as 7.46 and earns
    // 100 + 746 = 846 points. The right button for these questions is noButton.
    Answer(1, 544ms, "noButton");
    EXPECT_EQ(app.TextOf("questionText"), Statement);
    EXPECT_EQ(app.TextOf("timerText"), "۷٫۴۶");
    EXPECT_FALSE(app.IsEnabled("yesButton") || app.IsEnabled("noButton"));
    engine.Advance(2500ms);
    EXPECT_THAT(Reads("scoreSumPoint").toStdString(), HasSubstr("846"));
    // The sum-up already shows the points while the total still stands at 0. The total takes them
    // over only in the next two seconds.
    EXPECT_EQ(Reads("playerAvatarHolder/playerScore"), "0");
    engine.Advance(2s);
    EXPECT_EQ(Reads("playerAvatarHolder/playerScore"), "846");

    Answer(2, 7710ms, "noButton");
    EXPECT_EQ(Reads("opponentAvatarHolder/playerScore"), "600");
    Answer(3, 5875ms, "noButton");
    AwaitResult();
    EXPECT_EQ(app.TextOf("winnerName"), Player().Nickname);
    // The second answer leaves 0.29 s and earns 128. The third leaves 2.125 s and earns 312, since
    // the tie at half a hundredth goes to the even 212. The three make 1286.
    EXPECT_EQ(Reads("winnerScore").toInt(), 846 + 128 + 312);
    EXPECT_EQ(Reads("winnerCorrects"), "3/3");
    EXPECT_EQ(Reads("loserScore"), "900");

    CloseResult();
    // Starting left 900 coins, so the win pays 180. The hub's coins and the player's own record
    // must agree on it.
    EXPECT_EQ(Coins(), 1080);
    EXPECT_EQ(Player().Resource->Coin, 1080);
    EXPECT_EQ(server.ConnectionCount(), 0);
}

TEST_F(QuizMatches, AWrongAnswerCostsThePenaltyAndATimeOutNothing)
{
    StartQuiz(WithPenalty);
    // Clearing the record drops the texts sent while the game was starting, so the list compared
    // below holds answers only.
    server.received->clear();

    Answer(1, 1s, "yesButton");
    engine.Advance(1s);
    EXPECT_EQ(Reads("playerAvatarHolder/playerScore"), "-200");
    EXPECT_EQ(Reads("timerText"), "0.00");

    // The time is up after 8 s, so the tap that follows comes 100 ms late and must neither score
    // nor send anything.
    ThinkAbout(2, 8100ms);
    EXPECT_EQ(Reads("timerText"), "0.00");
    app.Tap("noButton");

    AwaitResult();
    // Only the wrong answer was sent: the late tap and the unanswered third question add no text.
    // QuestionIndex counts from 0, while the screen counts from 1.
    EXPECT_THAT(*server.received, ElementsAre(R"({"__Type":"AnswerReq","QuestionIndex":0,"Score":-200})"));
    EXPECT_EQ(app.TextOf("loserName"), Player().Nickname);
    EXPECT_EQ(Reads("loserScore"), "-200");
    EXPECT_EQ(Reads("loserCorrects"), "0/3");
    CloseResult();
    EXPECT_EQ(Coins(), 900);
}

TEST_F(QuizMatches, AfterADropInMidQuestionThePlayerGoesOnWithTheTimeThatIsLeft)
{
    StartQuiz();
    Answer(1, 1s, "noButton");
    ThinkAbout(2, 1s);
    // The end of the question is noted before the drop, so the test does not depend on how long
    // the client takes to reconnect. This room gives 10 s, of which 1 s is used.
    const AppTime timeUp = engine.clock.After(9s);

    GoOffline();
    engine.Advance(2s);
    EXPECT_TRUE(app.Shows("disconnectPanel"));
    ComeOnline();
    engine.Advance(timeUp - 2500ms - engine.clock.Now());
    EXPECT_FALSE(app.Shows("disconnectPanel"));
    EXPECT_EQ(Reads("currentQuestionNumberText"), "2");
    EXPECT_EQ(Reads("timerText"), "2.50");

    app.Tap("noButton");
    AwaitResult();
    // Answering with 9 s left earned 1000 and answering with 2.5 s left earns 350. The 1350 points
    // still lose to the rival's 1500.
    EXPECT_EQ(Reads("loserScore").toInt(), 1000 + 350);
    EXPECT_EQ(Reads("winnerScore"), "1500");
}

TEST_F(QuizMatches, AQuestionAnsweredBeforeADropIsNotOfferedAgain)
{
    // With both limits equal, the bot answers after exactly 2.5 s, about when the player comes
    // back. With 7.5 s left it earns 100 + 750 = 850, the total expected at the end.
    service.botHabits->fastest = service.botHabits->slowest = 2500ms;
    StartQuiz();
    Answer(1, 1s, "noButton");

    GoOffline();
    engine.Advance(1s);
    ComeOnline();
    // The wait is meant to run out: for a whole second after the return, the button must not
    // become active again.
    EXPECT_FALSE(engine.AdvanceUntil([this] { return app.IsEnabled("noButton"); }, 1s));
    EXPECT_EQ(Reads("currentQuestionNumberText"), "1");
    EXPECT_EQ(Reads("opponentAvatarHolder/playerScore"), "850");
}

TEST_F(QuizMatches, APlayerWhoWasAwayTooLongIsRefusedAndLeavesByTheNotice)
{
    StartQuiz();
    AwaitQuestion(1);
    GoOffline();
    // With the 500 ms inside GoOffline(), the player is away for 31.5 s before the server accepts
    // connections again.
    engine.Advance(31s);
    ComeOnline();
    engine.Advance(1s);
    EXPECT_FALSE(app.Shows("disconnectPanel"));

    app.Tap("CannotGetBackToGamePanel/OkButton");
    EXPECT_FALSE(IsGameOpen());
    EXPECT_EQ(Room().ResultOf(Player().ID), GameResult::Lose);
    // A refused player has lost and must not claim a result, so the hub sees no such request.
    EXPECT_TRUE(hub.Received<GameEndedReq>().empty());
}

TEST_F(QuizMatches, AResignationMadeWhileDisconnectedLeavesOnceItCanBeSent)
{
    StartQuiz();
    AwaitQuestion(1);
    GoOffline();
    Resign();
    engine.Advance(2s);
    // The game stays open while the resignation cannot be delivered. Closing at once would leave
    // the room without word of it.
    EXPECT_TRUE(IsGameOpen());

    server.refusesConnections = false;
    engine.Advance(1s);
    EXPECT_FALSE(IsGameOpen());
    // The comparison is with the raw text, so the comma before the closing brace counts.
    EXPECT_EQ(server.received->last(), R"({"__Type":"ResignReq",})");
    EXPECT_EQ(Room().phase, standin::Room::Phase::Over);
    EXPECT_EQ(Room().winners, Room().RivalsOf(Player().ID));
}

TEST_F(QuizMatches, ANewcomerPlaysAWholeMatchAgainstTheUsualBot)
{
    const auto bank = standIn.Data<List<standin::QuizQuestion>>("quiz/questions.json");
    service.bank = {bank.begin(), bank.end()};
    // This drops the fixed timing that the other tests rely on, so the bot plays by its usual
    // habits.
    service.botHabits.reset();
    standIn.rooms.sendsBots = true;
    EnterMainScene();
    engine.Advance(2s);
    app.Tap("Zelkor3/joinButton");
    engine.Advance(1s);
    app.Tap("cardButton[0]");
    engine.Advance(1s);

    // The set drops duplicates, so a size of 7 at the end proves that no statement was asked
    // twice.
    QSet<QString> asked;
    for (int number = 1; number <= 7; ++number) {
        ThinkAbout(number, 1s);
        const QString statement = app.TextOf("questionText");
        asked << statement;
        // The button is chosen from the bank's own entry for the statement on screen. The 7000
        // points below are seven answers with 9 s left at 1000 each, so a single wrong tap would
        // fail the test.
        const bool isTrue = bank.Find([&](const auto& question) { return question.Fa == statement; }).IsTrue;
        app.Tap(isTrue ? "noButton" : "yesButton");
    }
    AwaitResult();
    EXPECT_EQ(asked.size(), 7);
    EXPECT_EQ(Reads("winnerScore"), "7000");
    CloseResult();
    EXPECT_EQ(Coins(), 1040);
}

// The rival is a second client, who sits down after the player.
struct QuizBetweenPeople : QuizMatches {
    // The signal is connected before the socket opens, so no text is missed. The socket does not
    // sit down by itself: a test calls RivalJoins() when it wants the game to start.
    QuizBetweenPeople()
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& text) { heard << text; });
        socket.open(QUrl(server.Url()));
        AskForMatch({}, ZelkorLogic::GameId, WithPenalty);
        rival.Ask<FindMatchRes>(FindMatchReq{.GameID = ZelkorLogic::GameId, .RoomTypeID = WithPenalty});
        engine.Advance(PauseAfterMatch);
    }

    void RivalSends(const auto& message)
    {
        socket.sendTextMessage(zelkor::ToText(message));
        // The text needs the event loop to reach the server, and settling here lets a test check
        // its effect straight away.
        engine.Settle();
    }

    void RivalJoins() { RivalSends(JoinToRoomReq{.RoomID = Room().Id(), .PlayerID = rival.User().ID}); }

    standin::ScriptedClient rival{standIn, "the-rival's-device"};
    // Declared before the socket, the list is destroyed after it, so the handler that fills it
    // cannot outlive it.
    QStringList heard;
    QWebSocket socket;
};

TEST_F(QuizBetweenPeople, WithNoStartInAMinuteTheGameCloses)
{
    // RivalJoins() is not called here, so the game never starts. The countdown still shows its
    // last second now, and the next step passes the minute.
    engine.Advance(59500ms);
    EXPECT_THAT(Reads("questionText").toStdString(), testing::EndsWith("\n1"));

    engine.Advance(1s);
    EXPECT_FALSE(IsGameOpen());
    EXPECT_TRUE(ShowsToast("Not_enough_match"));
}

TEST_F(QuizBetweenPeople, ARivalWhoResignsLosesThoughAhead)
{
    RivalJoins();
    AwaitQuestion(1);
    // The player has not answered, so the rival leads 700 to 0 when it resigns. The resignation
    // decides the result, not the points.
    RivalSends(zelkor::AnswerReq{.QuestionIndex = 0, .Score = 700});
    engine.Advance(1s);
    EXPECT_EQ(Reads("opponentAvatarHolder/playerScore"), "700");

    RivalSends(ResignReq{});
    AwaitResult();
    EXPECT_EQ(app.TextOf("winnerName"), Player().Nickname);
    EXPECT_TRUE(app.Shows("resignedText"));
    EXPECT_FALSE(app.Shows("loserScore"));
    CloseResult();
    EXPECT_EQ(Coins(), 1080);
}

TEST_F(QuizBetweenPeople, AWinnerWhoLeavesByResigningIsStillPaid)
{
    RivalJoins();
    RivalSends(ResignReq{});
    AwaitResult();

    // The result is already on screen, and the player leaves by the back button instead of
    // OkButton. The win must be paid all the same.
    app.Tap("topPanel/backBtn");
    engine.Advance(1s);
    app.Tap("confirmResignBtn");
    EXPECT_FALSE(IsGameOpen());
    engine.Advance(10s);
    EXPECT_EQ(Coins(), 1080);
}

TEST_F(QuizBetweenPeople, WhenThePlayerResignsTheRivalWins)
{
    RivalJoins();
    Answer(1, 1s, "noButton");
    Resign();
    engine.Settle();

    EXPECT_FALSE(IsGameOpen());
    // The rival hears the score, then the resignation, then the end. The player answered with 7 of
    // 8 s left, hence 800.
    EXPECT_THAT(heard.mid(heard.size() - 3),
                ElementsAre(R"({"__Type":"ScoreUpdate","OpponentScore":800})",
                            R"({"__Type":"ResignUpdate","PlayerNumber":1})",
                            R"({"__Type":"EndGame","TotalScores":[800,0],"Result":0,"CorrectAnswers":[1,0]})"));
    const GameEndedReq claim{.GameID = ZelkorLogic::GameId, .RoomID = Room().Id()};
    // The rival can claim the 180 coins although the totals were 800 to 0 against it.
    EXPECT_EQ(rival.Ask<GameEndedRes>(claim)->GameReward->Coin, 180);
}

} // namespace
