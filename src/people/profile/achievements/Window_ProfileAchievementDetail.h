#pragma once

#include "messages/hub/Levels.h"
#include "shell/windows/UI_WindowBase.h"

namespace common::nimbo {
struct SetHeadlineAchievementRes;
}

// One achievement of the own profile: its badge, what it is for and how far the player has come. An unlocked one that
// is not the headline yet can be made it.
class Window_ProfileAchievementDetail : public UI_WindowBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window system")
    Q_PROPERTY(bool hasAchievement READ HasAchievement NOTIFY changed)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString desc READ Desc NOTIFY changed)
    Q_PROPERTY(QString icon READ Icon NOTIFY changed)
    Q_PROPERTY(QString progress READ Progress NOTIFY changed)
    Q_PROPERTY(double fill READ Fill NOTIFY changed)
    Q_PROPERTY(bool unlocked READ IsUnlocked NOTIFY changed)
    Q_PROPERTY(bool setHeadlineShown MEMBER m_setHeadlineShown NOTIFY changed)
    Q_PROPERTY(bool selectedShown MEMBER m_selectedShown NOTIFY changed)

public:
    Window_ProfileAchievementDetail();

    // Takes one UserAchievement record.
    void ShowWindow(const WindowArgs& args) override;

    Q_INVOKABLE void SetHeadlineClicked();
    void OnSetHeadlineAchievement(const common::nimbo::SetHeadlineAchievementRes& res);

    bool HasAchievement() const { return bool(achievement); }
    QString Title() const;
    QString Desc() const;
    QString Icon() const;
    QString Progress() const;
    double Fill() const;
    bool IsUnlocked() const { return achievement->IsUnlocked; }

signals:
    void changed();

private:
    void ShowHeadlineControls(bool setHeadline, bool selected);

    Record<common::nimbo::UserAchievement> achievement;
    bool m_setHeadlineShown = false;
    bool m_selectedShown = false;
};
