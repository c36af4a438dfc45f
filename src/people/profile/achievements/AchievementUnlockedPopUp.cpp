/*
 * Fills a celebration pop-up with the achievement it is handed, plays the sound and reports the
 * unlock. ShowAchievementUnlocked creates the view and calls Set at once, because Title and Desc
 * read the record that only Set stores. Both look their text up at each read, so a change of
 * language needs no more than the changed signal.
 */
#include "people/profile/achievements/AchievementUnlockedPopUp.h"

#include "lobby/tutorial/TutorialManager.h"
#include "messages/hub/PicturePaths.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"

AchievementUnlockedPopUp::AchievementUnlockedPopUp()
    : ViewObject(Layer::Celebrations)
    , m_btnText(QStringLiteral("بزن بریم"))
{
    UI_Manager::Instance->OnLangChanged.Subscribe(this, [this] { emit changed(); });
}

void AchievementUnlockedPopUp::Set(const nimbo::Achievement& achievement)
{
    m_achievement = achievement;
    m_icon = nimbo::AchievementIconPath(*NetworkManager::Configs->Configs, achievement);
    emit changed();

    SoundManager::PlaySfx(SoundManager::achiv);
    if (shell::tutorial->IsInTutorial())
        GameAnalyticsManager::TutorialStepAllGames("AchievementPop");
    GameAnalyticsManager::DesignEvent(QString("Acheivement:%1").arg(achievement.ID));
}

QString AchievementUnlockedPopUp::Title() const
{
    return UI_Manager::LocalisedString(m_achievement->LocalisedTitle);
}

QString AchievementUnlockedPopUp::Desc() const
{
    return UI_Manager::LocalisedString(m_achievement->LocalisedDescription);
}

void AchievementUnlockedPopUp::GoToProfileClicked()
{
    // The order counts: going home after opening the window could close it again, and Destroy
    // comes last because the pop-up is not to be used after it.
    BackManager::instance->BackToHome();
    UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
    if (shell::tutorial->IsInTutorial())
        TutorialManager::instance->AchievementUnlocked();
    Destroy();
}

void AchievementPopUps::ShowAchievementUnlocked(const nimbo::Achievement& achievement)
{
    Create<AchievementUnlockedPopUp>()->Set(achievement);
}
