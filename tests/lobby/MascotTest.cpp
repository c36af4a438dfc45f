#include "LobbyFixture.h"
#include "engine/Tween.h"
#include "lobby/mascot/Cat.h"
#include "lobby/mascot/WCWall.h"
#include "ui/stage/Stage.h"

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
    for (const int perch : {0, 1, 2, 0}) {
        EXPECT_EQ(Position(), Cat::catMovePoses.at(perch)) << perch;
        engine.Advance(8s);
    }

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
    EXPECT_GT(ball.Place().y(), lying + 100);

    ball.AddForce({.x = 2000, .y = 0});
    EXPECT_TRUE(engine.AdvanceUntil([&] {
        EXPECT_LE(std::abs(ball.Place().x()) + ball.Diameter() / 2, 541);
        return !ball.IsMoving();
    }));
    EXPECT_NEAR(ball.Place().y(), lying, 0.01);
}

TEST(BallWalls, MoveInOnATallScreen)
{
    const double tall = 16.0 / 9;
    EXPECT_NEAR(WCWall{.isH = true}.PlacedFor(tall).y(), -0.197, 0.001);
    EXPECT_NEAR(WCWall{.isVL = true}.PlacedFor(tall).x(), 0.739, 0.001);
    EXPECT_NEAR(WCWall{.isVR = true}.PlacedFor(tall).x(), -0.739, 0.001);
}
