#pragma once

#include "engine/Routine.h"
#include "games/zelkor/ZelkorLogic.h"
#include "shell/header/flyins/VfxTarget.h"

// Shows what a correct answer's points are made of, flies their sum to the player's total, and removes itself. The
// quiz changes that total as the sum lands.
class ZelkorScoreSumUp : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the quiz's screen")
    Q_PROPERTY(int positivePoint MEMBER m_positivePoint CONSTANT)
    Q_PROPERTY(int timePoint MEMBER timePoint CONSTANT)
    Q_PROPERTY(int scoreSumPoint MEMBER scoreSumPoint CONSTANT)
    Q_PROPERTY(bool saidYes MEMBER m_saidYes CONSTANT)
    Q_PROPERTY(VfxTarget* scoreTarget MEMBER scoreTarget CONSTANT)
    Q_PROPERTY(bool showsParts MEMBER m_showsParts NOTIFY changed)
    Q_PROPERTY(double flight MEMBER m_flight NOTIFY changed)
    Q_PROPERTY(bool hasLanded MEMBER m_hasLanded NOTIFY changed)

public:
    ZelkorScoreSumUp(const ZelkorScoredAnswer& scored, VfxTarget* target);

    // Leaves only the sum, so that nothing hides the next question.
    void HideParts();

signals:
    void changed();

private:
    void OnActivated() override { StartRoutine(this, Play()); }
    Routine Play();

    const int m_positivePoint = ZelkorLogic::config.positivePoint;
    const int timePoint;
    const int scoreSumPoint;
    const bool m_saidYes;
    VfxTarget* const scoreTarget;
    bool m_showsParts = true;
    double m_flight = 0;
    bool m_hasLanded = false;
};
