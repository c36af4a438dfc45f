#pragma once

#include "engine/Job.h"
#include "engine/Routine.h"
#include "messages/hub/Missions.h"
#include "shell/Ports.h"
#include "shell/banners/StripNotice.h"

// A daily mission's progress, on the banner strip: its title and icon, and its bar filling from the amount that the
// session had to the amount just pushed. A finished mission offers its claim, which, like a tap on the notice, opens
// the missions' window. The pushed mission takes its place in the session's set. The notice leaves after 4 s.
class DailyMissionUpdateNotif : public StripNotice {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by DailyMissionNotices")
    Q_PROPERTY(QString descText READ DescText NOTIFY changed)
    Q_PROPERTY(QString fillerText READ FillerText NOTIFY changed)
    Q_PROPERTY(QString icon MEMBER m_icon NOTIFY changed)
    Q_PROPERTY(double filler MEMBER filler NOTIFY changed)
    Q_PROPERTY(bool claimBtn MEMBER claimBtn NOTIFY changed)

public:
    static constexpr Seconds TimeOnScreen = 4s;

    DailyMissionUpdateNotif();

    void Set(const nimbo::MissionTask& mission);
    Q_INVOKABLE void GotoDailyMissions();

    // The stored mission with the id, else the first stored one; null when the set holds none.
    static Record<nimbo::MissionTask> FindMissionById(int id);
    // Replaces the stored mission of the same id; a mission that the set lacks is not added.
    static void UpdateOldMission(const nimbo::MissionTask& mission);

    QString DescText() const;
    QString FillerText() const;

signals:
    void changed();

private:
    Routine Remove();
    Routine Progress(int currentAmount, int requiredAmount);

    Record<nimbo::LocaliseString> descText;
    // The amounts that the counter shows, done and required.
    int m_shownAmount = 0;
    int m_shownRequired = 0;
    QString m_icon;
    double filler = 0;
    bool claimBtn = false;
    JobHandle m_fill;
};

// Puts each mission's progress that the shell announces on the banner strip.
class DailyMissionNotices : public SceneObject, public shell::MissionNotices {
public:
    void ShowMissionProgress(const nimbo::MissionTask& mission) override;
};
