#pragma once

#include "engine/Event.h"
#include "engine/Publication.h"
#include "engine/SceneObject.h"

#include <QDateTime>
#include <QPointer>

class RewardedAdvert;
class WheelOfFortuneButton;
class WheelOfFortunePanel;

// The daily wheel of fortune: a free spin a day and, after it, one more for a watched advert, both back at the reset
// time of the player's record. The manager draws the prize of each spin by the configured weights and opens the wheel
// on it, the one kept from the spin before once that has gone; it offers the advert spin and keeps the reminder of the
// next reset. It lives with the main scene as plain state, and so does the wheel's button of the shop's free-coin
// section, which it holds.
class WheelOfFortuneManager : public SceneObject {
    Q_OBJECT

public:
    static inline WheelOfFortuneManager* instance = nullptr;

    WheelOfFortuneManager();

    // Draws the prize and opens a wheel on it, unless a tutorial runs.
    void OpenWheelOfFortune(bool isSecond);
    // After the free spin, asks whether to watch an advert for another.
    void WatchAdForSecondWheel();
    void WatchAd();
    // Saves the reminder for that time while neither spin is to be had.
    void SetWheelOfFortuneNotif(const QDateTime& nextWheelTime);

    // The slot drawn by weight, from 0; slot 0 when no slot has a weight.
    static int DrawSlot();

    WheelOfFortuneButton* Button() const { return wheelOfFortuneButton; }
    // Whether this wheel is the one kept for the next spin.
    bool Keeps(const WheelOfFortunePanel* panel) const;

    // When the next reset brings both spins back.
    QDateTime nextWheelTime;

protected:
    void OnStart() override;

private:
    WheelOfFortuneButton* const wheelOfFortuneButton;
    RewardedAdvert* const advert;
    QPointer<WheelOfFortunePanel> keptPanel;
    Publication<WheelOfFortuneManager> m_publication{instance, this};
};
