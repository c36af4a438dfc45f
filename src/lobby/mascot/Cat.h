#pragma once

#include "engine/Routine.h"
#include "lobby/mascot/CatImages.h"
#include "lobby/mascot/WCBall.h"
#include "shell/Ports.h"
#include "ui/stage/ViewObject.h"

// The lobby's mascot. It roams from perch to perch, can be carried about, and sprays sparks when it is touched.
// It is hidden until the shell shows it, and its ball comes and goes with it.
class Cat : public ViewObject, public shell::Mascot {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lobby")
    Q_PROPERTY(CatImages* images MEMBER m_images CONSTANT)
    Q_PROPERTY(WCBall* ball MEMBER ball CONSTANT)
    // In shares of the view's width and height, from the corner at which reading starts.
    Q_PROPERTY(QPointF position MEMBER m_position NOTIFY moved)
    Q_PROPERTY(double size MEMBER m_size NOTIFY posed)
    Q_PROPERTY(double lean MEMBER m_lean NOTIFY posed)
    Q_PROPERTY(bool isFlying MEMBER m_isFlying NOTIFY stateChanged)
    Q_PROPERTY(bool isHolding MEMBER m_isHolding NOTIFY stateChanged)
    Q_PROPERTY(bool isFiring MEMBER isFiring NOTIFY stateChanged)
    Q_PROPERTY(int sprayMilliseconds READ SprayMilliseconds CONSTANT)

public:
    // On the floor of the lane below the lobby's list, which the list leaves free of texts. The ball lies in the corner
    // at which reading starts, out of their way.
    static constexpr std::array catMovePoses{QPointF(0.3, 1), QPointF(0.55, 1), QPointF(0.8, 1)};

    Cat();

    void ShowMascot(bool show) override { SetActive(show); }

    Q_INVOKABLE void Press();
    Q_INVOKABLE void Drag(QPointF to);
    Q_INVOKABLE void Release();

    WCBall* const ball = Create<WCBall>();

signals:
    void moved();
    void posed();
    void stateChanged();

private:
    static constexpr double RestingSize = 0.5;

    void OnActivated() override;
    void OnDeactivated() override;

    Routine MoveLoop();
    void FlyTo(QPointF perch);
    void StopFlying();
    void LongPress();
    void Pose(double size, double lean);
    void Fire();
    void GunDown();
    void Set(bool& state, bool value);
    static int SprayMilliseconds();

    CatImages* const m_images = Create<CatImages>();
    QPointF m_position{1.1, 0.7}; // it flies in from beyond the edge
    double m_size = RestingSize;
    double m_lean = 0;
    std::size_t currentTarget = 0;
    bool isInTouch = false;
    bool isFiring = false;
    bool m_isFlying = false;
    bool m_isHolding = false;
    JobHandle m_flight;
    JobHandle m_pose;
    JobHandle m_longPress;
    JobHandle m_spray;
};
