#pragma once

#include "engine/SceneObject.h"
#include "messages/hub/Levels.h"

#include <QQmlEngine>

// One achievement in a profile's strip: its icon, dimmed while locked, and its title. On the player's own profile a
// tick marks the headline and a tap opens the achievement's detail; on another player's it does nothing.
class AchItemInProfile : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a profile")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString icon READ Icon NOTIFY changed)
    Q_PROPERTY(bool unlocked READ IsUnlocked NOTIFY changed)
    Q_PROPERTY(bool checkMark READ CheckMark NOTIFY changed)
    Q_PROPERTY(bool tappable READ Tappable NOTIFY changed)

public:
    AchItemInProfile();

    // Set again with what it shows, the row keeps still.
    void Set(const Record<common::nimbo::UserAchievement>& achievement, bool isOtherProfile);

    Q_INVOKABLE void Clicked();

    int Id() const { return m_achievement->ID; }
    QString Title() const;
    QString Icon() const;
    bool IsUnlocked() const { return m_achievement->IsUnlocked; }
    bool CheckMark() const { return m_checkMark; }
    bool Tappable() const { return !m_isOtherProfile; }

signals:
    void changed();

private:
    Record<common::nimbo::UserAchievement> m_achievement;
    bool m_set = false;
    bool m_isOtherProfile = true;
    bool m_checkMark = false;
};
