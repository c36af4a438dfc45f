#pragma once

#include "engine/Clock.h"
#include "engine/Routine.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Profile.h"
#include "shell/windows/PopupAnimation.h"
#include "ui/stage/ViewObject.h"

// One level-up: the dimmed screen at once, the box with the old and the new level and its coin prize after the delay
// that the check chose, and the claim. The back key stays blocked until the claim is pressed.
class LevelupPanel : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by XpLevelManager")
    Q_PROPERTY(PopupAnimation* popup MEMBER popup CONSTANT)
    Q_PROPERTY(bool boxShown READ BoxShown NOTIFY changed)
    Q_PROPERTY(QString previousLevelText MEMBER previousLevelText NOTIFY changed)
    Q_PROPERTY(QString nextLevelText MEMBER nextLevelText NOTIFY changed)
    Q_PROPERTY(QString prizeText MEMBER prizeText NOTIFY changed)

public:
    LevelupPanel();

    void Set(const Record<nimbo::XpLevelInfo>& currentLevel, const Record<nimbo::XpLevelInfo>& nextLevel,
             Seconds showBoxDelay, bool isAfterGameEnded);
    void ShowBox();
    Q_INVOKABLE void ClaimLevelupReward();
    void OnClaimLevelupReward(const nimbo::ClaimLevelUpRewardRes& res);
    Routine PlayLevelUpSfxDelay();

    // Whether the claim has been pressed.
    bool IsClaimed() const { return m_claimed; }
    bool BoxShown() const { return m_boxShown; }

    Record<nimbo::XpLevelInfo> currentLevel;
    Record<nimbo::XpLevelInfo> nextLevel;
    bool isAfterGameEnded = false;

signals:
    void changed();

protected:
    void OnCreated() override;

private:
    // Whatever the reply, a box shown after a game lets the rate pop-up follow.
    void AfterClaim();

    PopupAnimation* popup = new PopupAnimation(this);
    QString previousLevelText;
    QString nextLevelText;
    QString prizeText;
    bool m_boxShown = false;
    bool m_claimed = false;
    JobHandle m_showBox;
};
