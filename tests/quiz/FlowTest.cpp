// The quiz's timing and its handling of whatever a server may say. The test plays the server.

#include "appdriver/QuizTest.h"
#include "messages/hub/Cosmetics.h"

using namespace nimbo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Plays the server by hand through Say and records each score change as a short text, so that a
// test can compare both the order and the star effects.
struct QuizFlow : QuizTest {
    // The service never hears of the player's joining, and so keeps silent.
    void OpenQuiz()
    {
        server.TextArrived.Unsubscribe(&service);
        StartQuiz();
        Quiz().ScoreChanged.Subscribe(&engine, [this](const ZelkorScoreChange& change) {
            static const QStringList Stars{" low", " medium", " high"};
            shown << (change.isMe ? "me " : "rival ") + QString::number(change.score)
                         + (change.starEffect ? Stars[int(*change.starEffect)] : "");
        });
    }

    // The order matters: a round is ignored until the players and the questions are known.
    // QuestionIndex counts from 0, whereas ThinkAbout and AwaitQuestion count from 1. The opening
    // scores are cleared, so shown starts empty for the test.
    void StartFirstRound()
    {
        OpenQuiz();
        Say(GameStart{.Players = Players()});
        Say(zelkor::AllQuestions{.Questions = {"first", "second"}, .Answers = {true, false}});
        Say(zelkor::NextRound{.QuestionIndex = 0, .TotalScores = {0, 0}});
        shown.clear();
    }

    // The player sits second.
    Records<ShortUserInfo> Players() { return {ShortUserInfo{.ID = 7}, standin::CardOf(Player())}; }

    QStringList shown; // "rival 550 medium": a corner, its total, its star effect
};

TEST_F(QuizFlow, TheTimerStandsThenRunsThroughItsColoursAndTimeUpSendsNothing)
{
    using enum ZelkorRound::Urgency;
    StartFirstRound();
    const ZelkorRound& round = *Quiz().round;
    const AppTime start = engine.clock.Now();
    server.received->clear();

    // Times count from the start of the round. The question turns up for 350 ms, the clock stands
    // at 10.00 until 850 ms and then runs for ten seconds. At 4180 ms, 3.33 s have run and 6.67 s
    // are left, just over two thirds. At 4190 ms it is 6.66 s, so the colour changes. The next
    // change comes in the same way between 3.34 and 3.33. An answer still counts at exactly 0.00,
    // but not 10 ms later.
    const std::tuple<AppTime, bool, const char*, ZelkorRound::Urgency> rows[] = {
        {340ms, false, "10.00", Calm},      {350ms, true, "10.00", Calm},        {850ms, true, "10.00", Calm},
        {4180ms, true, "6.67", Calm},       {4190ms, true, "6.66", Hurry},       {7510ms, true, "3.34", Hurry},
        {7520ms, true, "3.33", LastChance}, {10850ms, true, "0.00", LastChance}, {10860ms, false, "0.00", LastChance},
    };
    for (const auto& [time, canAnswer, text, urgency] : rows) {
        SCOPED_TRACE(time / 1ms);
        // The rows hold absolute times, so the clock moves by what is missing to the next one.
        engine.Advance(start + time - engine.clock.Now());
        EXPECT_EQ(round.CanAnswer(), canAnswer);
        EXPECT_EQ(round.TimerText(), text);
        EXPECT_EQ(round.CurrentUrgency(), urgency);
    }

    // A press after the end of the time must not be sent either.
    Quiz().UserAnswered(ZelkorAnswer::Yes);
    engine.Settle();
    EXPECT_THAT(*server.received, IsEmpty());
}

TEST_F(QuizFlow, NoPressCountsForAQuestionThatIsStillTurningUp)
{
    StartFirstRound();
    ThinkAbout(1, 9900ms);
    server.received->clear();

    Say(zelkor::NextRound{.QuestionIndex = 1, .TotalScores = {0, 0}});
    // Comes right after the new round, while the question cannot be answered yet. No would be the
    // right answer here, so counting it would change the score sent below.
    Quiz().UserAnswered(ZelkorAnswer::No);
    ThinkAbout(2, 1s);
    Quiz().UserAnswered(ZelkorAnswer::Yes);
    // The first press that counts settles the question, and this second one is dropped.
    Quiz().UserAnswered(ZelkorAnswer::No);
    engine.Settle();

    // The second question's answer is false, so Yes is wrong and brings 0.
    EXPECT_THAT(*server.received, ElementsAre(R"({"__Type":"AnswerReq","QuestionIndex":1,"Score":0})"));
}

TEST_F(QuizFlow, TheSumUpLandsWithTheTotalAsItIsByThen)
{
    StartFirstRound();
    ThinkAbout(1, 5s);
    Quiz().UserAnswered(ZelkorAnswer::Yes);
    // The player's total rises at once, while the change on screen waits for the sum-up.
    EXPECT_EQ(Quiz().GetPlayer().score, 600);

    engine.Advance(1s);
    EXPECT_THAT(shown, IsEmpty());
    // The server's total for the player is 590, not the 600 reckoned locally. The sum-up that is
    // still on its way has to land with the newer number.
    Say(zelkor::NextRound{.QuestionIndex = 1, .TotalScores = {40, 590}});
    // With the second above this makes 3.59 s since the press. The sum-up lands at 3.60 s.
    engine.Advance(2590ms);
    EXPECT_THAT(shown, ElementsAre("rival 40", "me 590"));
    engine.Advance(10ms);
    EXPECT_THAT(shown, ElementsAre("rival 40", "me 590", "me 590 medium"));
}

TEST_F(QuizFlow, TheRivalsStarsGoByTheNewTotalAndOnlyWithAGain)
{
    StartFirstRound();
    // 300 and 550 are gains and bring stars by the new total, not by the size of the gain. The
    // repeated 550 and the drop to 350 bring none. The two gains are also what makes corrects 2.
    for (const int total : {300, 550, 550, 350})
        Say(zelkor::ScoreUpdate{.OpponentScore = total});

    EXPECT_THAT(shown, ElementsAre("rival 300 low", "rival 550 medium", "rival 550", "rival 350"));
    EXPECT_EQ(Quiz().GetOpponent().corrects, 2);
}

TEST_F(QuizFlow, MessagesOutOfOrderOrOutOfRangeChangeNothing)
{
    OpenQuiz();
    // Nothing counts before a valid start, and a start with a missing or null player is not valid.
    Say(zelkor::NextRound{.TotalScores = {1, 2}});
    Say(zelkor::ScoreUpdate{.OpponentScore = 3});
    Say(ResignUpdate{.PlayerNumber = 1});
    Say(zelkor::EndGame{.TotalScores = {1, 2}, .CorrectAnswers = {1, 1}});
    Say(GameStart{.Players = {Players().At(0), nullptr}});
    Say(GameStart{.Players = {Players().At(1)}});
    EXPECT_THAT(shown, IsEmpty());

    Say(GameStart{.Players = Players()});
    // A second start is ignored, or the opening scores would be shown twice.
    Say(GameStart{.Players = Players()});
    Say(zelkor::NextRound{.TotalScores = {1, 2}});
    Say(zelkor::AllQuestions{.Questions = {"only"}, .Answers = {true}});
    // Two questions with one answer do not match, so the single question above stays.
    Say(zelkor::AllQuestions{.Questions = {"first", "second"}, .Answers = {true}});
    // The indexes just below and just above the range of a single question.
    for (const int index : {-1, 1})
        Say(zelkor::NextRound{.QuestionIndex = index, .TotalScores = {1, 2}});
    Say(zelkor::NextRound{.TotalScores = {1}});
    // Players are numbered 1 and 2, so these are the nearest numbers outside.
    for (const int number : {0, 3})
        Say(ResignUpdate{.PlayerNumber = number});
    Say(zelkor::EndGame{.TotalScores = {1, 2}, .CorrectAnswers = {1}});
    Say(zelkor::PlayerBackRes{.Result = true, .GameStarted = true, .TotalScores = {5}});
    engine.Advance(1s);

    EXPECT_THAT(shown, ElementsAre("me 0", "rival 0"));
    EXPECT_EQ(Quiz().GetQuestionsCount(), 1);
    // Still 0, as none of the rounds above was accepted.
    EXPECT_EQ(Quiz().round->QuestionNumber(), 0);
    EXPECT_FALSE(Quiz().GetOpponent().resigned || Quiz().GetPlayer().resigned);
    EXPECT_THAT(app.Analytics().events.filter("FinalScore"), IsEmpty());
}

TEST_F(QuizFlow, AReturnStandsInForAStartThatWasLost)
{
    OpenQuiz();
    // Carries all that the lost start, questions and round would have brought, with 4.5 s left on
    // the second question.
    Say(zelkor::PlayerBackRes{.Result = true,
                              .GameStarted = true,
                              .Time = 4.5,
                              .Players = Players(),
                              .TotalScores = {300, 120},
                              .QuestionIndex = 1,
                              .Questions = {"first", "second"},
                              .Answers = {true, false}});
    const ZelkorRound& round = *Quiz().round;
    AwaitQuestion(2);
    // The opening zeros come first, so both totals count as gains and bring stars.
    EXPECT_THAT(shown, ElementsAre("me 0", "rival 0", "rival 300 low", "me 120 low"));
    EXPECT_EQ(round.TimerText(), "4.50");
    // The fill is measured against the full ten seconds: 4.5 / 10.
    EXPECT_NEAR(round.TimerFill(), 0.45, 0.001);

    // The colours go by thirds of the time that was left.
    ThinkAbout(2, 1400ms);
    // 3.1 s are left, just over two thirds of 4.5 s, which is 3.0 s. By thirds of ten seconds this
    // would already be the last chance.
    EXPECT_EQ(round.CurrentUrgency(), ZelkorRound::Urgency::Calm);
    // A server that falls silent does not make the game close.
    engine.Advance(60s);
    EXPECT_TRUE(IsGameOpen());
}

TEST_F(QuizFlow, AnalyticsWaitForTheEndAndADrawIsReportedAsALoss)
{
    StartFirstRound();
    ThinkAbout(1, 5s);
    Quiz().UserAnswered(ZelkorAnswer::Yes);
    const QString prefix = "GameBehavior:Zelkor:0:NotSet:";
    // Filters by the prefix and then strips it from the filtered copy, leaving the recorded events
    // as they are.
    const auto events = [&] { return app.Analytics().events.filter(prefix).replaceInStrings(prefix, ""); };
    EXPECT_THAT(events(), ElementsAre("PlayerCount"));

    Say(zelkor::EndGame{.TotalScores = {610, 610}, .Result = GameResult::Draw, .CorrectAnswers = {1, 1}});
    EXPECT_THAT(events(), ElementsAre("PlayerCount", "FinalScore", "Score", "CorrectAnswer"));
    // FinalScore is the server's total, Score what the player's own answer brought. CorrectAnswer
    // is not the number of right answers, which is 1 here.
    for (const auto& [name, value] : {std::pair("FinalScore", 610), {"Score", 600}, {"CorrectAnswer", 5}})
        EXPECT_EQ(app.Analytics().values[prefix + name], value) << name;

    // A refused return that arrives after the end must not cover the result with a panel.
    Say(zelkor::PlayerBackRes{.Result = false});
    EXPECT_FALSE(app.Shows("CannotGetBackToGamePanel"));
    Quiz().CloseAfterResult();
    engine.Advance(1s);
    EXPECT_TRUE(ShowsToast("Game_Lose_Message"));
}

TEST_F(QuizFlow, UnusableSettingsCloseTheGameWithAnError)
{
    // A star score of 0 is unusable. It has to be set before the match is asked for.
    standIn.configs.Games.Edit().back().Edit().RoomTypes.Edit().at(Free).Edit().OtherSettings.Set("EachStarScore", 0);
    AskForMatch({}, ZelkorLogic::GameId, Free);
    engine.Advance(1s);

    EXPECT_FALSE(IsGameOpen());
    EXPECT_FALSE(app.Shows("MatchmakingPanel"));
    EXPECT_TRUE(ShowsToast("Error"));
    // The settings are turned down before any connection to the game server is made.
    EXPECT_EQ(server.ConnectionCount(), 0);
}

} // namespace
