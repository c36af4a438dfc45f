#pragma once

#include "engine/Event.h"
#include "engine/Publication.h"
#include "engine/SceneObject.h"

#include <QDateTime>

class RewardedAdvert;
class WheelOfFortuneButton;

// The daily wheel of fortune: a free spin a day and, after it, one more for a watched advert, both back at the reset
// time of the player's record. The manager draws the prize of each spin by the configured weights and opens a fresh
// wheel for it; it offers the advert spin and keeps the reminder of the next reset. It lives with the main scene as
// plain state, and so does the wheel's button of the shop's free-coin section, which it holds.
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

    // When the next reset brings both spins back.
    QDateTime nextWheelTime;

protected:
    void OnStart() override;

private:
    WheelOfFortuneButton* const wheelOfFortuneButton;
    RewardedAdvert* const advert;
    Publication<WheelOfFortuneManager> m_publication{instance, this};
};
