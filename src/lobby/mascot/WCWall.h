#pragma once

#include <QPointF>

// A wall of the ball's pen. Its place is given for a screen 1.33 times as high as wide, and a taller screen lowers the
// floor and draws the sides in.
struct WCWall {
    QPointF position;
    bool isH = false;
    bool isVL = false;
    bool isVR = false;

    constexpr QPointF PlacedFor(double heightOverWidth) const
    {
        const double extra = heightOverWidth - 1.33;
        return position + extra * QPointF(1.65 * (isVL - isVR), isH ? -0.44 : 0);
    }
};
