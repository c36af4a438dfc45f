#pragma once

#include "messages/hub/Missions.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class UI_DailyMission;

// One row of the daily missions: the title, icon and reward, the progress, and a way on. An open mission leads to
// the place where it is played; a finished one offers its claim until it has been claimed.
class DailyMissionItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the daily missions' window")
    Q_PROPERTY(int id MEMBER id CONSTANT)
    Q_PROPERTY(QString descText READ DescText NOTIFY changed)
    Q_PROPERTY(QString icon MEMBER m_icon NOTIFY changed)
    Q_PROPERTY(int rewardText MEMBER rewardText NOTIFY changed) // the amount, which the view writes out
    Q_PROPERTY(bool coinIcon MEMBER coinIcon NOTIFY changed)
    Q_PROPERTY(bool xpIcon MEMBER xpIcon NOTIFY changed)
    Q_PROPERTY(QString fillerText READ FillerText NOTIFY changed)
    Q_PROPERTY(double filler MEMBER filler NOTIFY changed)
    Q_PROPERTY(bool goBtn MEMBER goBtn NOTIFY changed)
    Q_PROPERTY(bool claimBtn MEMBER claimBtn NOTIFY changed)

public:
    explicit DailyMissionItem(UI_DailyMission* window);

    void Set(const nimbo::MissionTask& mission);

    // Where the mission is played: home first, then the section that it names.
    Q_INVOKABLE void GoClicked();
    Q_INVOKABLE void ClaimClicked();
    void OnClaimDailyMission(const nimbo::ClaimDailyMissionRes& res);
    // Marks the mission claimed in the session's set.
    void UpdateMissionsList() const;

    int id = 0;
    nimbo::MissionTask mission;

signals:
    void changed();

private:
    QString DescText() const;
    QString FillerText() const;

    UI_DailyMission* const m_window;
    QString m_icon;
    int rewardText = 0;
    bool coinIcon = false;
    bool xpIcon = false;
    double filler = 0;
    bool goBtn = false;
    bool claimBtn = false;
};
