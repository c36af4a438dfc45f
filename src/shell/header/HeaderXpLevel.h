#pragma once

#include "shell/header/flyins/VfxTarget.h"

// The header's experience bar, with the level.
class HeaderXpLevel : public VfxTarget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the header")
    Q_PROPERTY(int level MEMBER m_level NOTIFY changed)
    Q_PROPERTY(int xp MEMBER m_xp NOTIFY changed)
    Q_PROPERTY(int maxXp MEMBER m_maxXp NOTIFY changed)
    Q_PROPERTY(double fill MEMBER m_fill NOTIFY changed)

public:
    using VfxTarget::VfxTarget;

    // Shows the player's level as it is, once no gain is being shown.
    void RefreshXpLevel();
    // Leaves the level's number alone.
    void RefreshXpLevelWithAnimation(int beforeIncrementValue, int finalValue);

    bool isAnimatingText() const { return m_runningCounts > 0; }

signals:
    void changed();

private:
    void Count(int from, int to, double toFill);

    int m_level = 0;
    int m_xp = 0;
    int m_maxXp = 0;
    double m_fill = 0;
    int m_runningCounts = 0;
    bool m_refreshIsDue = false;
};
