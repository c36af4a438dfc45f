// What only the quiz's screens decide: stars, banners, effects, skins, the result panel and the sounds.

#include "appdriver/QuizTableTest.h"
#include "shell/sound/SoundManager.h"
#include "ui/stage/Stage.h"
#include "ui/text/LocalizationManager.h"

#include <QQuickItem>

using nimbo::GameResult;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Puts single messages on the table through Say(), Ask() and EndGame(), so a test can show any
// total or result without playing up to it.
struct QuizTable : QuizTableTest {
    void Play(QuizRoomType roomType = Free, std::optional<int> skin = {})
    {
        OpenTable(roomType, skin);
        // The language is set before the game starts, so the tests can compare English texts and
        // Latin digits directly.
        LocalizationManager::ChangeLanguage(LocalizationManager::English);
        StartGame();
    }

    QList<double> RivalsStars()
    {
        QList<double> fills;
        // The number of stars is read from the screen, because it changes with the total.
        for (int star = 0; star < app.Count("opponentAvatarHolder/star"); ++star)
            fills << app.Property(QString("opponentAvatarHolder/star[%1]").arg(star), "fill").toDouble();
        return fills;
    }

    QString ColourOf(const QString& control) { return app.Property(control, "color").value<QColor>().name(); }

    // The statement's painted lines, on the canvas. The label centres them both ways.
    QRectF DrawnQuestion()
    {
        // The label's box can be larger than its text, so only the painted part is measured. With
        // a width of 400 and text 300 wide, the text starts at 50.
        const QQuickItem& label = *app.Find("questionText");
        const QSizeF drawn(label.property("contentWidth").toDouble(), label.property("contentHeight").toDouble());
        const QPointF corner((label.width() - drawn.width()) / 2, (label.height() - drawn.height()) / 2);
        return label.mapRectToScene(QRectF(corner, drawn));
    }

    // The stamps, plates and chips that lie on the card's edges and can be seen, with what of the statement they cover.
    QStringList Covering()
    {
        const QRectF question = DrawnQuestion();
        QStringList covering;
        for (const char* name : {"gameStartedBanner", "correctAnswerBanner", "wrongAnswerBanner", "timesUpBanner",
                                 "questionNumberPlate", "scoreSumUpPlate", "scoreSumHolder", "negativePointChip"}) {
            const QQuickItem* item = app.Find(name);
            qreal opacity = 1;
            // An item's opacity is multiplied by that of everything above it, so a plate in a
            // faded-out parent counts as unseen even if its own opacity is 1.
            for (const QQuickItem* above = item; above; above = above->parentItem())
                opacity *= above->opacity();
            // A name that is not on the table gives an empty rectangle, which intersects nothing.
            const QRectF shape = item ? item->mapRectToScene(item->boundingRect()) : QRectF();
            if (opacity > 0 && shape.intersects(question)) {
                const QRectF over = shape.intersected(question);
                // The size of the overlap goes into the text, so a failed check tells which item
                // covers the statement and by how much.
                covering << QString("%1 %2x%3").arg(name).arg(over.width()).arg(over.height());
            }
        }
        return covering;
    }
    // Other sounds of the app are filtered out, so the lists hold the quiz's own.
    QStringList Heard() { return app.Audio().heard.filter("quiz-"); }
};

TEST_F(QuizTable, StarsFollowTheTotalAndStopAtTheEndsOfTheBar)
{
    Play();
    // A star stands for 1500 points here: 3750 fills two and a half. At 4500 three are full and an
    // empty fourth appears. The bar stops at eight full stars and never falls below one empty one.
    const std::pair<int, QList<double>> rows[] = {
        {3750, {1, 1, 0.5}},          {4500, {1, 1, 1, 0}}, {-30, {0}},
        {99000, QList<double>(8, 1)}, {-4000, {0}},         {375, {0.25}},
    };
    for (const auto& [total, stars] : rows) {
        Say(zelkor::ScoreUpdate{.OpponentScore = total});
        engine.Advance(700ms);
        EXPECT_EQ(RivalsStars(), stars) << total;
    }
}

TEST_F(QuizTable, ATotalCountsUpUntilTheNextRoundSetsIt)
{
    Play();
    Say(zelkor::ScoreUpdate{.OpponentScore = 800});
    // The count is still running after 350 ms, with 600 of the 800 points shown.
    engine.Advance(350ms);
    EXPECT_EQ(app.TextOf("opponentAvatarHolder/playerScore"), "600");
    EXPECT_TRUE(app.Shows("opponentAvatarHolder/starParticle"));

    // The new round brings 750 for the rival. It replaces the 800 that were being counted to, even
    // though it is lower, and ends the star effect.
    Ask(2, 0, 750);
    engine.Advance(3s);
    EXPECT_EQ(app.TextOf("opponentAvatarHolder/playerScore"), "750");
    EXPECT_FALSE(app.Shows("starParticle"));
}

TEST_F(QuizTable, EachSumUpShowsItsPartsAndLivesItsOwnTime)
{
    Play();
    Ask(1);
    // The clock of a question starts only after TimerLead. From then, 2540 ms of the 10 s leave
    // 7.46 s, which give 746 points for time.
    engine.Advance(ZelkorRound::TimerLead + 2540ms);
    app.Tap("yesButton");
    engine.Advance(1s);
    EXPECT_TRUE(app.Shows("correctAnswerBanner"));
    EXPECT_EQ(app.TextOf("positivePointLeft"), "100");
    EXPECT_EQ(app.TextOf("timePoint"), "746");
    EXPECT_EQ(app.TextOf("scoreSumPoint"), "846");

    Ask(2, 846);
    app.Tap("yesButton");
    // The first sum-up began a second before the second one and so ends first. The next round must
    // not cut it short, and its end must not take the other with it.
    engine.Advance(3200ms);
    EXPECT_EQ(app.Count("ZelkorScoreSumUp"), 2);
    engine.Advance(100ms);
    EXPECT_EQ(app.Count("ZelkorScoreSumUp"), 1);
}

TEST_F(QuizTable, NothingOnTheCardsEdgesCoversTheStatement)
{
    const struct {
        int language;
        const char* statement;
    } cases[] = {
        // The longest of the stand-in's, and ones that take the card's every line.
        {LocalizationManager::English, "The opposite faces of a standard die add up to seven."},
        {LocalizationManager::Persian, "صفحهٔ شطرنج ۳۲ تا خونهٔ تیره و ۳۲ تا خونهٔ روشن داره."},
        {LocalizationManager::English,
         "The light that leaves the surface of the Sun takes a little more than eight minutes "
         "to reach the Earth."},
        {LocalizationManager::Persian, "نوری که از سطح خورشید بیرون می‌آد "
                                       "کمی بیشتر از هشت دقیقه "
                                       "طول می‌کشه تا به زمین برسه."},
    };
    // Each statement is tried in a tall and in a shorter window, where the card's edges can lie
    // closer to the text.
    for (const QSize window : {QSize(540, 1110), QSize(540, 960)}) {
        for (const auto& test : cases) {
            SCOPED_TRACE(QString("%1 at %2").arg(test.statement).arg(window.height()).toStdString());
            OpenTable(WithPenalty);
            Stage::Instance->Window().resize(window);
            LocalizationManager::ChangeLanguage(test.language);
            StartGame();
            zelkor::AllQuestions all;
            // Ten times the same statement with a true answer keeps the text on screen through all
            // three rounds, with yesButton right and noButton wrong.
            for (int count = 0; count < 10; ++count) {
                all.Questions.Edit().push_back(test.statement);
                all.Answers.Edit().push_back(true);
            }
            Say(all);

            Ask(1);
            // Without this check an absent banner would let the next line pass with nothing
            // tested. The other ASSERT lines below do the same for their items.
            ASSERT_TRUE(app.Shows("gameStartedBanner"));
            EXPECT_THAT(Covering(), IsEmpty()) << "on the first question";
            app.Tap("yesButton");
            engine.Advance(1s);
            ASSERT_TRUE(app.Shows("scoreSumUpPlate"));
            EXPECT_THAT(Covering(), IsEmpty()) << "summing up";
            engine.Advance(1900ms);
            EXPECT_THAT(Covering(), IsEmpty()) << "before the points fly";
            engine.Advance(2s);

            Ask(2);
            engine.Advance(4s);
            EXPECT_THAT(Covering(), IsEmpty()) << "with the time running out";
            app.Tap("noButton");
            engine.Advance(1s);
            ASSERT_TRUE(app.Shows("negativePointChip"));
            EXPECT_THAT(Covering(), IsEmpty()) << "penalised";

            Ask(3);
            // Ten seconds without a tap outlast the answer time and bring up the banner.
            engine.Advance(10s);
            ASSERT_TRUE(app.Shows("timesUpBanner"));
            EXPECT_THAT(Covering(), IsEmpty()) << "when the time is up";
            // A shortened statement would take less room and could pass the checks above, so it
            // has to be shown whole.
            EXPECT_FALSE(app.Property("questionText", "truncated").toBool());
            EndGame(GameResult::Win, 900, 500);
        }
    }
}

TEST_F(QuizTable, AWrongAnswerWithoutAPenaltySpeaksOfNone)
{
    // The default room type takes no points for a wrong answer, so the banner names no number.
    Play();
    Ask(1);
    app.Tap("noButton");
    engine.Advance(1s);
    EXPECT_EQ(app.TextOf("wrongAnswerBanner"), "Wrong answer!");
    EXPECT_FALSE(app.Shows("negativePointText"));
}

TEST_F(QuizTable, APenaltyIsNamedAndTheNextQuestionClearsTheTable)
{
    Play(WithPenalty);
    EXPECT_EQ(app.Property("background", "name"), "quiz/table-volcano");
    EXPECT_EQ(ColourOf("questionText"), "#4485ff");
    EXPECT_FALSE(app.Shows("ownerBadge") || app.Shows("prizeValue"));

    Ask(1);
    app.Tap("noButton");
    engine.Advance(1s);
    // Banner and chip both give the amount as 200, without a minus.
    EXPECT_EQ(app.TextOf("negativePointInWrongAnswerBannerText"), "200");
    EXPECT_EQ(app.TextOf("negativePointText"), "200");

    Ask(2);
    // A second into the next question nothing of the penalty may be left. The 8 s after it run the
    // time out.
    engine.Advance(1s);
    EXPECT_FALSE(app.Shows("wrongAnswerBanner") || app.Shows("negativePointText"));
    engine.Advance(8s);
    EXPECT_TRUE(app.Shows("timesUpBanner"));
}

TEST_F(QuizTable, ACustomRoomKeepsItsSkinAndShowsOwnerAndPrize)
{
    // The same room type showed the volcano table without a skin of its own. Here skin 1 takes
    // precedence, for the background and the text colour alike.
    Play(WithPenalty, 1);
    EXPECT_EQ(app.Property("background", "name"), "quiz/table-tilework");
    EXPECT_EQ(ColourOf("questionText"), "#0b4f73");
    EXPECT_TRUE(app.Shows("opponentAvatarHolder/ownerBadge"));
    EXPECT_FALSE(app.Shows("playerAvatarHolder/ownerBadge"));
    EXPECT_EQ(app.TextOf("prizeValue"), "450");

    app.Tap("opponentAvatarHolder/avatarButton");
    EXPECT_TRUE(app.Shows("NoProfilePanel"));
}

TEST_F(QuizTable, ADrawPutsTheRivalFirstInSilenceAndItsPanelCoversTheTable)
{
    Play();
    // The music that began with the game is removed from the record, so the list shows only what
    // the draw adds.
    app.Audio().heard.clear();
    EndGame(GameResult::Draw, 500, 500);
    EXPECT_EQ(app.TextOf("winnerCorrects"), "7/10");
    EXPECT_EQ(app.TextOf("loserCorrects"), "8/10");
    EXPECT_FALSE(app.Shows("winParticles"));
    EXPECT_THAT(Heard(), IsEmpty());

    // Neither tap may open the panel: the first is on the table beneath the result, the second on
    // the player's own line. The rival stands in the winner's line, so only that button opens it.
    app.Tap("opponentAvatarHolder/avatarButton");
    app.Tap("loserPlayerButton");
    EXPECT_FALSE(app.Shows("NoProfilePanel"));
    app.Tap("winnerPlayerButton");
    EXPECT_TRUE(app.Shows("NoProfilePanel"));
}

TEST_F(QuizTable, TheResultCutsANameOnlyWhenItsLineHasNoRoomLeft)
{
    const struct {
        const char* nickname;
        bool cut;
    } cases[] = {{"Mohammadali", false}, {"Mohammadreza Karimzadeh Tabrizi", true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.nickname);
        Player().Nickname = test.nickname;
        Play();
        EndGame(GameResult::Win, 6420, 5180);
        // The full name stays in the text property even when the line cuts it on screen, so
        // cutting is checked by "truncated".
        EXPECT_EQ(app.Property("winnerName", "text").toString(), test.nickname);
        EXPECT_EQ(app.Property("winnerName", "truncated").toBool(), test.cut);
        // Each column of figures is as wide as the wider of its two texts, and no wider.
        for (const char* column : {"Corrects", "Score"}) {
            double slack = std::numeric_limits<double>::max();
            for (const char* line : {"winner", "loser"}) {
                const QQuickItem* figure = app.Find(line + QString(column));
                // The smaller gap of the two lines belongs to the wider text. Under one pixel, it
                // shows that the column fits that text.
                slack = std::min(slack, figure->width() - figure->property("contentWidth").toDouble());
            }
            EXPECT_LT(slack, 1) << column;
        }
    }
}

TEST_F(QuizTable, TheResultCanBeClosedAfterTheServerHasGone)
{
    Play();
    EndGame(GameResult::Lose, 500, 900);
    EXPECT_EQ(Heard().last(), "quiz-defeat");
    server.refusesConnections = true;
    server.DropConnections();
    // A second gives the client time for failed attempts to reconnect, which must not block the
    // result panel.
    engine.Advance(1s);

    app.Tap("OkButton");
    EXPECT_FALSE(IsGameOpen());
    EXPECT_EQ(app.Audio().Gain("quiz-music"), 0);
}

TEST_F(QuizTable, SoundsFollowTheGameAndItsSwitches)
{
    Play();
    Ask(1);
    engine.Advance(8s);
    app.Tap("yesButton");
    EXPECT_THAT(Heard(), ElementsAre("quiz-music", "quiz-question", "quiz-timer", "quiz-correct"));
    // The timer's sound had started within the 8 s. The answer has to silence it rather than let
    // it run on.
    EXPECT_EQ(app.Audio().Gain("quiz-timer"), 0);

    app.Tap("musicButton");
    EXPECT_EQ(app.Property("musicButton", "glyph"), "music_off");
    EXPECT_EQ(app.Audio().Gain("quiz-music"), 0);
    EndGame(GameResult::Win, 900, 500);
    // The music switch leaves the effects alone, so the victory is still heard.
    EXPECT_EQ(Heard().last(), "quiz-victory");
    EXPECT_TRUE(app.Shows("winParticles"));
}

TEST_F(QuizTable, AMutedAppHasASilentQuiz)
{
    OpenTable();
    // Both channels are muted before the game starts, because the music would otherwise be in the
    // record already. The sounds must not even start, as the empty list shows.
    SoundManager::Instance->musicAudio.SetMuted(true);
    SoundManager::Instance->sfxAudio.SetMuted(true);
    StartGame();
    Ask(1);
    engine.Advance(8s);
    app.Tap("noButton");
    EndGame(GameResult::Win, 900, 500);
    EXPECT_THAT(Heard(), IsEmpty());
}

} // namespace
