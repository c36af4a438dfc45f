/*
 * Draws the quiz table from the wait for a rival to each way a game can end, with long texts and a
 * lost connection besides. Tests open a table, start the game and then play the server's part with
 * Ask and Say, while taps on the yes and no buttons play the user's. DrawResult closes most games
 * by ending them and drawing the result.
 */
#include "Screens.h"
#include "appdriver/QuizTableTest.h"

using nimbo::GameResult;

namespace {

struct QuizScreens : QuizTableTest {
    void DrawResult(const QString& name, GameResult result, int ownScore, int rivalScore)
    {
        EndGame(result, ownScore, rivalScore);
        DrawScreens(app, name);
    }
};

TEST_F(QuizScreens, FromTheWaitToAWin)
{
    OpenTable();
    DrawScreens(app, "quiz-waiting");

    StartGame();
    Ask(4, 2150, 1730);
    engine.Advance(2s);
    DrawScreens(app, "quiz-question");

    app.Tap("yesButton");
    // The rival's new score arrives after the player's answer, ahead of the sum-up.
    Say(zelkor::ScoreUpdate{.OpponentScore = 2480});
    engine.Advance(1s);
    DrawScreens(app, "quiz-sum-up");

    engine.Advance(4s);
    DrawResult("quiz-win", GameResult::Win, 6420, 5180);
}

TEST_F(QuizScreens, FromAPenaltyToALoss)
{
    OpenTable(WithPenalty);
    StartGame();
    Ask(6, 2900, 4300);
    engine.Advance(4s);
    DrawScreens(app, "quiz-daredevil");

    app.Tap("noButton");
    engine.Advance(1s);
    DrawScreens(app, "quiz-penalty");

    Ask(7, 2700, 4900);
    // Nothing is tapped here, so the question runs out of time.
    engine.Advance(10s);
    DrawScreens(app, "quiz-times-up");
    DrawResult("quiz-loss", GameResult::Lose, 4100, 5950);
}

TEST_F(QuizScreens, LongStatements)
{
    OpenTable(WithPenalty);
    StartGame();
    zelkor::AllQuestions all;
    // Each pass adds a Persian and an English statement with two true answers, ten of each in all.
    // Neighbouring questions thus differ in language, and questions 3 and 4 show one of each.
    for (int count = 0; count < 5; ++count) {
        all.Questions.Edit().push_back("نوری که از سطح خورشید بیرون می‌آد "
                                       "کمی بیشتر از هشت دقیقه "
                                       "طول می‌کشه تا به زمین برسه.");
        all.Questions.Edit().push_back("The light that leaves the surface of the Sun takes a little more than eight "
                                       "minutes to reach the Earth.");
        all.Answers.Edit().insert(all.Answers.Edit().end(), {true, true});
    }
    // The long statements must be sent before a question is asked.
    Say(all);

    Ask(3, 1200, 900);
    app.Tap("yesButton");
    engine.Advance(1s);
    DrawScreens(app, "quiz-long-sum-up");
    engine.Advance(4s);

    Ask(4, 2050, 1400);
    // All the answers are true, so no is wrong here and brings the penalty, where yes above was
    // right.
    app.Tap("noButton");
    engine.Advance(1s);
    DrawScreens(app, "quiz-long-penalty");
}

TEST_F(QuizScreens, FromACustomRoomToADraw)
{
    OpenTable(Free, 1);
    StartGame();
    Ask(9, 5200, 4950);
    engine.Advance(8s);
    DrawScreens(app, "quiz-skin");
    DrawResult("quiz-draw", GameResult::Draw, 5600, 5600);
}

TEST_F(QuizScreens, Resignation)
{
    OpenTable();
    StartGame();
    RivalResigns();
    // A win with the lower score, 1800 to 2100, because the rival resigned.
    DrawResult("quiz-resigned", GameResult::Win, 1800, 2100);
}

TEST_F(QuizScreens, Disconnected)
{
    OpenTable();
    StartGame();
    Ask(2, 850, 700);
    // Set before the connections are dropped, so that an attempt to reconnect fails and the table
    // stays disconnected.
    server.refusesConnections = true;
    server.DropConnections();
    engine.Advance(2s);
    DrawScreens(app, "quiz-disconnected");
}

} // namespace
