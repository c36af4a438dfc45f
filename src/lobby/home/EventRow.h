#pragma once

#include "ui/stage/ViewObject.h"

// What the lobby asks of the row of a league, a marathon, a gift event or a dig-map event. The row is as tall as its
// view would like to be, and one that deactivates itself leaves no gap.
class EventRow : public ViewObject {
public:
    // Only a gift event is told the last two.
    struct Standing {
        int rank = 0;
        int score = 0;
        int receivedGiftCount = 0;
    };

    EventRow()
        : ViewObject(Layer::Embedded)
    {
    }

    virtual void Open() = 0;
    virtual void SetRank(const Standing&) {}
    virtual void SetRewardButtonText(const QString&) {}
};
