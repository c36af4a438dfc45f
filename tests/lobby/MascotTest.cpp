/*
 * Follows the mascot and its ball by advancing the engine by set times and reading position, size
 * and lean back. The times fit the cat's own schedule, so a check moved earlier or later can meet
 * it in flight instead of on a perch. The last test fills the lobby with all games and compares
 * what the mascot draws with the texts on screen.
 */
#include "LobbyFixture.h"
#include "engine/Tween.h"
#include "lobby/mascot/Cat.h"
#include "lobby/mascot/WCWall.h"
#include "ui/stage/Stage.h"
#include "ui/text/LocalizationManager.h"

#include <QQuickItem>

namespace {

struct Mascot : LobbyFixture {
    Mascot() { standIn.configs.Cat.Edit().IsActive = true; }

    static Cat& Pet() { return *Lobby().cat; }
    static QPointF Position() { return Pet().property("position").toPointF(); }
    static double Value(const char* name) { return Pet().property(name).toDouble(); }
};

} // namespace

TEST_F(Mascot, ShowsOnlyWhenConfiguredAndNotDuringAGame)
{
    OpenLobby();
    EXPECT_TRUE(app.Property("head", "ready").toBool());
    UI_Manager::Instance->ShowHideSpecialTheme(false);
    EXPECT_FALSE(app.Shows("mascot"));
    EXPECT_FALSE(app.Shows("ball"));

    standIn.configs.Cat.Edit().IsActive = false;
    OpenLobby();
    EXPECT_FALSE(app.Shows("mascot"));
}

TEST_F(Mascot, VisitsItsPerchesInTurnAndGoesOnWhereItLeftOff)
{
    EnterMainScene();
    engine.Advance(6s);
    // Looks at 6, 14, 22 and 30 seconds after entering; perch 0 comes again after perch 2, so the
    // round has three stops.
    for (const int perch : {0, 1, 2, 0}) {
        EXPECT_EQ(Position(), Cat::catMovePoses.at(perch)) << perch;
        engine.Advance(8s);
    }

    // Moves the cat off its perch, so that standing on perch 1 afterwards shows that it flew there
    // and did not begin again at perch 0.
    Pet().Drag({0.5, 0.5});
    LeaveAndComeBack();
    engine.Advance(6s);
    EXPECT_EQ(Position(), Cat::catMovePoses[1]);
}

TEST_F(Mascot, BreaksOffItsFlightWhenTheWindowIsHidden)
{
    EnterMainScene();
    engine.Advance(2s);
    ASSERT_TRUE(Pet().property("isFlying").toBool());

    Stage::Instance->Window().hide();
    engine.Advance(0.1s);
    const QPointF stopped = Position();
    engine.Advance(1s);
    EXPECT_EQ(Position(), stopped);
    EXPECT_FALSE(Pet().property("isFlying").toBool());
}

TEST_F(Mascot, SpraysAtATapAndStopsNoMotionButItsOwn)
{
    OpenLobby();
    engine.Advance(2s);
    bool popupOpened = false;
    // A motion that is not the cat's, on the same engine. It lasts 0.5 seconds and the check comes
    // 0.6 seconds after the tap, so it completes only if the tap leaves it running.
    StartTween(&engine, {.duration = 0.5s, .onComplete = [&] { popupOpened = true; }});

    app.Tap("mascot");
    const QPointF caught = Position();
    engine.Advance(0.6s);
    EXPECT_TRUE(app.Property("spark", "ready").toBool());
    EXPECT_TRUE(popupOpened);

    engine.Advance(1s);
    EXPECT_EQ(Position(), caught);
    EXPECT_EQ(Value("size"), 0.5);
    EXPECT_FALSE(app.Shows("spark"));
}

TEST_F(Mascot, GrowsWhileItIsHeldAndFollowsTheFinger)
{
    OpenLobby();
    engine.Advance(4.5s);
    const auto centre = [this] { return app.Find("mascot")->parentItem()->position(); };
    const QPointF perch = centre();
    app.Drag("mascot", {-300, -200});
    EXPECT_LT(QLineF(centre(), perch + QPointF(-300, -200)).length(), 5);
    engine.Advance(1.3s);

    // Called directly, so that the hold lasts until Release. After 0.9 seconds the size is
    // unchanged; at 1.6 seconds the cat has grown from 0.5 to 0.75, leans and sprays.
    Pet().Press();
    engine.Advance(0.9s);
    EXPECT_EQ(Value("size"), 0.5);
    EXPECT_FALSE(app.Shows("spark"));
    engine.Advance(0.7s);
    EXPECT_EQ(Value("size"), 0.75);
    EXPECT_EQ(Value("lean"), -120);
    EXPECT_TRUE(app.Shows("spark"));

    // The spray that is under way is not started again.
    Pet().Release();
    engine.Advance(0.7s);
    EXPECT_EQ(Value("size"), 0.5);
    EXPECT_EQ(Value("lean"), 0);
    EXPECT_FALSE(app.Shows("spark"));
}

TEST_F(Mascot, ItsBallJumpsStaysBetweenTheWallsAndComesToRest)
{
    OpenLobby();
    WCBall& ball = *Pet().ball;
    const double lying = ball.Place().y();
    app.Tap("ball");
    engine.Advance(0.2s);
    // Place counts y upwards, so a greater value is a higher ball.
    EXPECT_GT(ball.Place().y(), lying + 100);

    ball.AddForce({.x = 2000, .y = 0});
    EXPECT_TRUE(engine.AdvanceUntil([&] {
        // Tested on the way and not just at rest: x is measured from the middle, and with half the
        // diameter added neither edge of the ball may pass 541.
        EXPECT_LE(std::abs(ball.Place().x()) + ball.Diameter() / 2, 541);
        return !ball.IsMoving();
    }));
    EXPECT_NEAR(ball.Place().y(), lying, 0.01);
}

TEST(BallWalls, MoveInOnATallScreen)
{
    // Written as 16.0 because 16 / 9 in whole numbers would be 1.
    const double tall = 16.0 / 9;
    EXPECT_NEAR(WCWall{.isH = true}.PlacedFor(tall).y(), -0.197, 0.001);
    EXPECT_NEAR(WCWall{.isVL = true}.PlacedFor(tall).x(), 0.739, 0.001);
    EXPECT_NEAR(WCWall{.isVR = true}.PlacedFor(tall).x(), -0.739, 0.001);
}

namespace {

// The whole lobby, with all of the stand-in's games and the mascot shown.
struct MascotOverTheLobby : AppTest {
    MascotOverTheLobby() { standIn.configs.Cat.Edit().IsActive = true; }

    // What the mascot and its ball draw: the mascot's pictures, and the ball.
    std::vector<QRectF> Decorations()
    {
        // Besides the ball's art, only images inside the figure count, which is the first child of
        // the mascot's parent; a touch area that draws nothing does not. The rectangles are in
        // scene coordinates, like those of the texts, so the two can be compared.
        std::vector<QRectF> drawn;
        const QQuickItem* figure = app.Find("mascot")->parentItem()->childItems().value(0);
        for (const QQuickItem* item : app.VisibleItems()) {
            if ((item->objectName() == "ballArt" || (figure->isAncestorOf(item) && item->inherits("ImageSetter")))
                && !item->boundingRect().isEmpty())
                drawn.push_back(item->mapRectToScene(item->boundingRect()));
        }
        return drawn;
    }

    // Each shown text by the part of it that no clipping item around it cuts away.
    std::vector<std::pair<QString, QRectF>> ShownTexts()
    {
        std::vector<std::pair<QString, QRectF>> texts;
        for (const QQuickItem* item : app.VisibleItems()) {
            if (!item->inherits("QQuickText") || item->property("text").toString().trimmed().isEmpty())
                continue;
            QRectF shown = item->mapRectToScene(item->boundingRect());
            // The walk goes up through all ancestors, since more than one may clip. A text from y
            // 980 to 1020 in a list that ends at 1000 counts as 980 to 1000, and one scrolled
            // fully out is dropped.
            for (const QQuickItem* around = item->parentItem(); around; around = around->parentItem()) {
                if (around->clip())
                    shown &= around->mapRectToScene(around->boundingRect());
            }
            if (!shown.isEmpty())
                texts.emplace_back(item->property("text").toString(), shown);
        }
        return texts;
    }
};

} // namespace

TEST_F(MascotOverTheLobby, NeitherItNorItsBallCoversATextAtAnyPerchOrScroll)
{
    for (const bool liveChat : {true, false}) {
        standIn.configs.EnableLiveChat = liveChat;
        EnterMainScene();
        engine.Advance(6s);
        for (const int language : {LocalizationManager::Persian, LocalizationManager::English}) {
            LocalizationManager::ChangeLanguage(language);
            for (std::size_t perch = 0; perch < Cat::catMovePoses.size(); ++perch) {
                QQuickItem& list = *app.Find("gamesListScroll");
                const double end = list.property("contentHeight").toDouble() - list.height();
                // A list that hardly scrolls would make the three positions below nearly the same
                // and prove little.
                ASSERT_GT(end, 200);
                for (const double scrolled : {0.0, end / 2, end}) {
                    list.setProperty("contentY", scrolled);
                    engine.Advance(0.1s);
                    for (const QRectF& decoration : Decorations()) {
                        for (const auto& [text, place] : ShownTexts()) {
                            EXPECT_FALSE(decoration.intersects(place))
                                << '"' << text.toStdString() << "\" under a decoration at " << decoration.x() << ","
                                << decoration.y() << ", perch " << perch << ", scrolled " << scrolled << ", language "
                                << language << ", live chat " << liveChat;
                        }
                    }
                }
                list.setProperty("contentY", 0);
                // Three scroll positions of 0.1 seconds and this wait make 8 seconds for a perch,
                // the same step as in the perch test above, so the cat has settled again for the
                // next round.
                engine.Advance(7.7s);
            }
        }
    }
}
