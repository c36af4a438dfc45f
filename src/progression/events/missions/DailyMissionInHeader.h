#pragma once

#include "engine/Publication.h"
#include "shell/Ports.h"
#include "ui/stage/ViewObject.h"

// The daily missions' button at the end of the header: how many of the session's missions are done, out of how many,
// with a bar, an icon for all done or still going, and a red dot that the shell raises at start when the set asks
// for attention. A tap opens the missions' window and takes the dot away. It is made with the main scene, and is no
// more than these few values.
class DailyMissionInHeader : public ViewObject, public shell::RewardHints {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the main scene")
    Q_PROPERTY(QString countText READ CountText NOTIFY changed)
    Q_PROPERTY(double fillerImage MEMBER fillerImage NOTIFY changed)
    Q_PROPERTY(bool completedIcon MEMBER completedIcon NOTIFY changed)
    Q_PROPERTY(bool reddot MEMBER reddot NOTIFY changed)

public:
    static inline DailyMissionInHeader* instance = nullptr;

    DailyMissionInHeader();

    // Counts the session's set again.
    void UpdateDailyMissionInHeader();
    void ShowDailyMissionDot() override;

    Q_INVOKABLE void Clicked();

    QString CountText() const;

signals:
    void changed();

protected:
    void OnCreated() override;

private:
    int m_done = 0;
    int m_total = 0;
    double fillerImage = 0;
    bool completedIcon = false;
    bool reddot = false;
    Publication<DailyMissionInHeader> m_publication{instance, this};
};
