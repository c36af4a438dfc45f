/*
 * Moves the ball in a world of its own units, one step a frame. A push changes speed and spin at
 * once and starts the Move routine if none is running; Move then steps until the ball lies still.
 * FitWalls sets the pen that Step bounces the ball in, so the constructor calls it first.
 */
#include "lobby/mascot/WCBall.h"

#include "engine/Random.h"
#include "lobby/mascot/WCWall.h"
#include "ui/stage/Stage.h"

#include <QtMath>

namespace {

constexpr double WorldHeight = 10;
constexpr WCWall Floor{.position = {0, -3.8}, .isH = true};
constexpr WCWall LeftWall{.position = {-3.55, 0}, .isVL = true};
constexpr WCWall RightWall{.position = {3.55, 0}, .isVR = true};

// The ball weighs 1, and a force acts on it for one step.
constexpr double StepSeconds = 0.02;
// After a stall the ball moves on by a tenth of a second at most, instead of leaping.
constexpr double LongestFrame = 0.1;
constexpr double Radius = 0.24;
// That of a solid disc of mass 1.
constexpr double Inertia = Radius * Radius / 2;
constexpr double Gravity = 18;
constexpr double Bounciness = 0.6;
constexpr double RollingDrag = 1.5;
constexpr double SlowestBounce = 1;
constexpr double SlowestRoll = 0.05;

} // namespace

WCBall::WCBall()
{
    FitWalls(Stage::ShortestCanvas);
}

void WCBall::OnActivated()
{
    if (!LiesStill())
        m_motion = StartRoutine(this, Move());
}

void WCBall::FitWalls(double screenHeight)
{
    const double height = std::clamp(screenHeight, Stage::ShortestCanvas, Stage::TallestCanvas);
    const double shape = height / Stage::CanvasWidth;
    m_canvasUnits = height / WorldHeight;
    // For a shape of 2, extra is 0.67: the left wall moves in from -3.55 to about -2.44, and the
    // floor sinks from -3.8 to about -4.09.
    m_left = LeftWall.PlacedFor(shape).x();
    m_right = RightWall.PlacedFor(shape).x();
    m_floor = Floor.PlacedFor(shape).y();
    // The ball is put on the floor at any refit, even out of a jump.
    m_position = {std::clamp(m_position.x(), m_left + Radius, m_right - Radius), m_floor + Radius};
    emit moved();
}

double WCBall::Diameter() const
{
    return 2 * Radius * m_canvasUnits;
}

void WCBall::Kick()
{
    AddForce({.x = Random::Instance->Range(-200, 200), .y = Random::Instance->Range(400, 800)});
}

void WCBall::AddForce(Push push)
{
    // As the mass is 1, an upward push of 400 adds 400 * 0.02 = 8 units a second.
    m_velocity += QPointF(push.x, push.y) * StepSeconds;
    m_spin += qRadiansToDegrees(push.Torque() * StepSeconds / Inertia);
    // A second routine would step the ball twice a frame.
    if (!IsMoving())
        m_motion = StartRoutine(this, Move());
}

Routine WCBall::Move()
{
    while (!LiesStill()) {
        const Seconds frame = co_await NextFrame();
        Step(std::min(frame.count(), LongestFrame));
        emit moved();
    }
}

void WCBall::Step(double seconds)
{
    m_velocity.ry() -= Gravity * seconds;
    m_position += m_velocity * seconds;
    m_angle += m_spin * seconds;

    if (const double inside = std::clamp(m_position.x(), m_left + Radius, m_right - Radius); inside != m_position.x()) {
        m_position.setX(inside);
        m_velocity.rx() *= -Bounciness;
    }
    // A ball on its way up is let go, or a kick from the floor would be undone at once.
    if (m_position.y() <= m_floor + Radius && m_velocity.y() <= 0) {
        // What gravity added in this very step is no fall, or a resting ball would hop at a low frame rate.
        const double fall = -m_velocity.y() - Gravity * seconds;
        m_position.setY(m_floor + Radius);
        // A fall at 5 comes back up at 3, while one at 1 or less ends the bouncing.
        m_velocity.setY(fall > SlowestBounce ? fall * Bounciness : 0);
        m_velocity.rx() *= 1 - RollingDrag * seconds;
        // On the floor the ball rolls without slipping, and rolling right is clockwise, hence the
        // minus.
        m_spin = -qRadiansToDegrees(m_velocity.x() / Radius);
    }
}

bool WCBall::LiesStill() const
{
    // The exact comparison with 0 works because Step sets that very value when a bounce ends.
    return m_position.y() <= m_floor + Radius && m_velocity.y() == 0 && std::abs(m_velocity.x()) < SlowestRoll;
}
