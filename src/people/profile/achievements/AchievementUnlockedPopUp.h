#pragma once

#include "messages/hub/Levels.h"
#include "shell/Ports.h"
#include "ui/stage/ViewObject.h"

// Tells the player of an achievement just unlocked. It stays until its button is tapped, which leads to the own
// profile; several may be on screen at once.
class AchievementUnlockedPopUp : public ViewObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by AchievementPopUps")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString desc READ Desc NOTIFY changed)
    Q_PROPERTY(QString icon MEMBER m_icon NOTIFY changed)
    Q_PROPERTY(QString btnText MEMBER m_btnText CONSTANT)

public:
    AchievementUnlockedPopUp();

    void Set(const common::nimbo::Achievement& achievement);

    Q_INVOKABLE void GoToProfileClicked();

    QString Title() const;
    QString Desc() const;

signals:
    void changed();

private:
    Record<common::nimbo::Achievement> m_achievement;
    QString m_icon;
    const QString m_btnText;
};

// Makes a pop-up for each achievement that the shell announces, when it is announced.
class AchievementPopUps : public SceneObject, public shell::AchievementNotices {
public:
    void ShowAchievementUnlocked(const common::nimbo::Achievement& achievement) override;
};
