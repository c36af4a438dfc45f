/*
 * Keeps one achievement record for a profile's strip and answers the view's questions from it. Set
 * stores the record and emits changed; the title and icon are worked out at each read, so a
 * language change needs only that signal again. Title, Icon and Clicked on an own-profile row
 * dereference the record, so Set must come first.
 */
#include "people/profile/achievements/AchItemInProfile.h"

#include "codec/Codec.h"
#include "lobby/tutorial/TutorialManager.h"
#include "messages/hub/PicturePaths.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "transport/session/NetworkManager.h"

namespace {

// The one achievement that the newcomers' tutorial points at.
constexpr int NewbieAchievementId = 12;

} // namespace

AchItemInProfile::AchItemInProfile()
{
    UI_Manager::Instance->OnLangChanged.Subscribe(this, [this] { emit changed(); });
}

void AchItemInProfile::Set(const Record<nimbo::UserAchievement>& achievement, bool isOtherProfile)
{
    // The tick depends on the active user as well as on the record, so it is compared separately
    // below. If the headline moves from achievement 12 to 7, row 12 has an unchanged record but
    // must still be redrawn.
    const bool checkMark = !isOtherProfile && NetworkManager::ActiveUser
                           && achievement->ID == NetworkManager::ActiveUser->HeadlineAchievementID;
    // A row given again what it shows need not be drawn again.
    if (m_set && isOtherProfile == m_isOtherProfile && checkMark == m_checkMark
        && wire::SameValue(achievement, m_achievement))
        return;
    // Until this is set, the early return above cannot apply, so the first call always stores its
    // record.
    m_set = true;
    m_achievement = achievement;
    m_isOtherProfile = isOtherProfile;
    m_checkMark = checkMark;
    emit changed();
}

QString AchItemInProfile::Title() const
{
    return UI_Manager::LocalisedString(m_achievement->LocalisedTitle);
}

QString AchItemInProfile::Icon() const
{
    // Without configs no path can be built, and the view gets an empty string.
    if (!NetworkManager::Configs || !NetworkManager::Configs->Configs)
        return {};
    return nimbo::AchievementIconPath(*NetworkManager::Configs->Configs, *m_achievement);
}

void AchItemInProfile::Clicked()
{
    if (m_isOtherProfile)
        return;
    // During the tutorial only the newcomers' achievement reacts; taps on the others are dropped.
    // Its detail window is opened before the tutorial is told of the choice.
    if (shell::tutorial->IsInTutorial()) {
        if (m_achievement->ID != NewbieAchievementId)
            return;
        UI_Manager::Instance->OpenWindow(WindowType::ProfileAchievementDetail, {m_achievement});
        TutorialManager::instance->SelectNewbieAch();
        return;
    }
    UI_Manager::Instance->OpenWindow(WindowType::ProfileAchievementDetail, {m_achievement});
}
