#pragma once

#include "engine/Routine.h"
#include "messages/hub/Resources.h"
#include "shell/windows/UI_WindowBase.h"
#include "transport/hub/HubTypes.h"

#include <QEasingCurve>

// The wheel of fortune for one spin. Its eight slots show the configured prizes; the start button spins it in five
// seconds to the slot that the manager drew, and the claim asks the hub for that prize. From the spin's start until the
// wheel has gone the back key does nothing. After its outro it is no longer a window of the shell, but the manager
// keeps it, with its view, for the next spin, which sets it again from the start.
class WheelOfFortunePanel : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the wheel's manager")
    Q_PROPERTY(QVariantList prizes READ Prizes NOTIFY prizesChanged)
    Q_PROPERTY(double rotation READ Rotation NOTIFY rotationChanged)
    Q_PROPERTY(bool startShown READ StartShown NOTIFY changed)
    Q_PROPERTY(bool claimShown READ ClaimShown NOTIFY changed)
    Q_PROPERTY(bool spinning MEMBER spinning NOTIFY changed)
    Q_PROPERTY(double outro MEMBER m_outro NOTIFY outroChanged)

public:
    static constexpr int Slots = 8;
    static constexpr double anglePerItem = 360.0 / Slots;
    static constexpr Seconds SpinTime = 5s;
    static constexpr double WholeTurns = 1440;
    static constexpr Seconds LevelBoxDelay = 2.7s;

    // What a slot shows of its prize.
    enum class PrizeKind { Coin, Ticket, Xp };
    Q_ENUM(PrizeKind)

    WheelOfFortunePanel();

    // Sets the wheel for a new spin, at rest with its start button, whether it is new or kept from a spin before.
    void SetPanel(int rewardIndex, bool isSecondReward);
    void SetPrizes();
    Q_INVOKABLE void StartClicked();
    void Spin();
    Routine SpinTheWheel(Seconds time, double maxAngle);
    Q_INVOKABLE void ClaimClicked();
    void OnClaimDailyReward(const nimbo::ClaimDailyRewardRes& res);
    void OnBackClicked() override;
    // The end of the outro.
    void DisableObject();

    QVariantList Prizes() const { return m_prizes; }
    double Rotation() const { return m_rotation; }
    bool StartShown() const { return m_startShown; }
    bool ClaimShown() const { return m_claimShown; }
    bool IsSecondReward() const { return isSecondReward; }
    int PrizeIndex() const { return prizeIndex; }
    const nimbo::RewardInfo& DailyReward() const { return dailyReward; }
    // The slot under the pointer, counted from 0.
    int SlotUnderPointer() const;

    // The progress of a spin over its time, one of them chosen for each spin.
    std::vector<QEasingCurve> animationCurves{QEasingCurve::OutQuart, QEasingCurve::OutCubic, QEasingCurve::OutExpo};

    // The amount and the kind that a slot shows of its prize.
    static std::pair<int, PrizeKind> Shown(const nimbo::RewardInfo& reward);

signals:
    void changed();
    void prizesChanged();
    void rotationChanged();
    void outroChanged();

protected:
    void OnCreated() override;

private:
    void SetRotation(double angle);
    void PlayOutro();
    // A claim that came to nothing: no reply, or none that can be read.
    void ClaimFailed(bool sayError);

    nimbo::RewardInfo dailyReward;
    bool isSecondReward = false;
    bool claimIsOk = false;
    int animationCurveNumber = 0;
    bool spinning = false;
    int randomTime = 1;
    Records<nimbo::RewardInfo> rewards;
    int prizeIndex = 0;
    QVariantList m_prizes;
    double m_rotation = 0;
    bool m_startShown = true;
    bool m_claimShown = false;
    bool m_claimSent = false;
    bool m_leaving = false;
    double m_outro = 0; // from 0, shown, to 1, gone
    JobHandle m_spin;
    JobHandle m_leave;
};
