#pragma once

#include "shell/header/flyins/VfxTarget.h"
#include "ui/stage/ViewObject.h"

#include <QEasingCurve>

// One prize that bursts from the middle of the screen, jumps to its target and removes itself. Each draws its own arc
// and flight time, so that a handful arrives spread out.
class PrizeItem_VFX : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made for a reward")
    Q_PROPERTY(QString art MEMBER m_art CONSTANT)
    Q_PROPERTY(QPointF position MEMBER m_position NOTIFY changed)
    Q_PROPERTY(double iconScale MEMBER m_iconScale NOTIFY changed)
    Q_PROPERTY(bool reachedTarget MEMBER m_reachedTarget NOTIFY changed)

public:
    PrizeItem_VFX(QString art, VfxTarget* target, QEasingCurve::Type ease);

signals:
    void changed();

protected:
    // The bounds of the flight time, and of the arc's height.
    Seconds _cycleLength1 = 1s;
    Seconds _cycleLength2 = 3s;
    double _jumpPower1 = 1;
    double _JumpPower2 = -1;

private:
    void OnCreated() override;
    void Burst();
    void Jump();
    void Land();
    void SetPosition(QPointF position);
    void SetIconScale(double scale);

    QString m_art;
    QPointer<VfxTarget> m_target;
    QEasingCurve::Type m_ease;
    QPointF m_position;
    double m_iconScale = 1;
    bool m_reachedTarget = false;
};
