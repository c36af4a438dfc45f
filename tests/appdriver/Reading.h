#pragma once

#include "driver/TestEngine.h"

#include <QFont>
#include <QGlyphRun>
#include <QLineF>
#include <QQuickItem>
#include <QTextLayout>

#include <cmath>
#include <functional>
#include <limits>

// How a player reads what the scene draws.

// Whether `first` stands on the left of `second` in `line`, laid out as a text item lays out a line: in the direction
// of its first letter.
inline bool StandsLeftOf(const QString& line, const QFont& font, const QString& first, const QString& second)
{
    QTextLayout layout(line, font);
    QTextOption option;
    option.setTextDirection(Qt::LayoutDirectionAuto);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const auto leftOf = [&](const QString& part) {
        qreal left = std::numeric_limits<qreal>::max();
        for (const QGlyphRun& run : layout.glyphRuns(int(line.indexOf(part)), int(part.size())))
            left = std::min(left, run.boundingRect().left());
        return left;
    };
    return leftOf(first) < leftOf(second);
}

// How far from upright an item's line of writing lies on the screen, in degrees from 0 to 180.
inline double TiltOf(const QQuickItem& item)
{
    const QLineF baseline(item.mapToScene({0, 0}), item.mapToScene({item.width(), 0}));
    return std::abs(std::remainder(-baseline.angle(), 360.0));
}

// Checks a wheel before it turns, at `steps` moments of its turn, and where it stops: `spin` sets it turning, and it
// stops within `rest` of the last moment.
inline void ThroughATurn(TestEngine& engine, const std::function<void()>& spin, int steps, Seconds step, Seconds rest,
                         const std::function<void(const char* when)>& check)
{
    check("before it turns");
    spin();
    for (int moment = 0; moment < steps; ++moment) {
        engine.Advance(step);
        check("while it turns");
    }
    engine.Advance(rest);
    check("where it stops");
}
