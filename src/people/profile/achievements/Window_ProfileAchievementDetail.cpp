/*
 * Shows one achievement and lets the player make it the headline. ShowWindow takes the record and
 * works out which headline control fits; the view then reads title, icon and progress through
 * getters that changed() makes it ask again. A tap sends the request, and only a successful answer
 * alters the active user, the header and the profile panel. The record stays null when none was
 * handed over, and both controls are then hidden.
 */
#include "people/profile/achievements/Window_ProfileAchievementDetail.h"

#include "engine/Log.h"
#include "lobby/tutorial/TutorialManager.h"
#include "messages/hub/PicturePaths.h"
#include "messages/hub/Profile.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/header/HeaderPanel.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

#include <QtGlobal>

Window_ProfileAchievementDetail::Window_ProfileAchievementDetail()
    : UI_WindowBase(WindowType::ProfileAchievementDetail, Layer::Popups)
{
    UI_Manager::Instance->OnLangChanged.Subscribe(this, [this] { emit changed(); });
}

void Window_ProfileAchievementDetail::ShowWindow(const WindowArgs& args)
{
    UI_WindowBase::ShowWindow(args);
    // Cleared before the cast: when the argument is of another type, Get throws and the assignment
    // never happens, so the achievement of an earlier visit would otherwise still be shown.
    achievement = nullptr;
    try {
        achievement = args.Get<Record<nimbo::UserAchievement>>(0);
    } catch (const std::bad_any_cast&) {
    }
    if (!achievement) {
        ShowHeadlineControls(false, false);
        return;
    }
    Log::Info(Icon());
    const bool isHeadline = achievement->ID == NetworkManager::ActiveUser->HeadlineAchievementID;
    // At most one control shows. Unlocked but not the headline gives (true, false), the present
    // headline gives (false, true), and a locked one gives (false, false), whatever its ID.
    ShowHeadlineControls(achievement->IsUnlocked && !isHeadline, achievement->IsUnlocked && isHeadline);
}

void Window_ProfileAchievementDetail::ShowHeadlineControls(bool setHeadline, bool selected)
{
    m_setHeadlineShown = setHeadline;
    m_selectedShown = selected;
    emit changed();
}

void Window_ProfileAchievementDetail::SetHeadlineClicked()
{
    // The flag is set only when a record is present, so this check also guards the use of
    // achievement below. It stops a repeated tap once the headline has been set.
    if (!m_setHeadlineShown)
        return;
    Request(this, NetworkManager::SetHeadlineAchievement, achievement->ID)
        .WithOverlay(true)
        .Then([this](const nimbo::SetHeadlineAchievementRes& res) { OnSetHeadlineAchievement(res); });
}

void Window_ProfileAchievementDetail::OnSetHeadlineAchievement(const nimbo::SetHeadlineAchievementRes& res)
{
    if (!res.Result) {
        if (res.Error == nimbo::SetHeadlineAchievementErrors::AchievementNotUnlocked)
            SnackbarManager::instance->NewSnackbar(Texts::Get("Locked"));
        else if (res.Error == nimbo::SetHeadlineAchievementErrors::AchievementNotFound)
            SnackbarManager::instance->NewSnackbar(Texts::Get("not_exist"));
        return;
    }
    if (shell::tutorial->IsInTutorial())
        TutorialManager::instance->SetHeadline();

    // The active user is edited before the header and the achievement list are refreshed, so that
    // whatever they read from it is already new.
    nimbo::LongerUserInfo& player = NetworkManager::ActiveUser.Edit();
    player.HeadlineAchievementID = achievement->ID;
    player.HeadlineAchievementTitle = Title();
    player.LocalisedHeadlineAchievementTitle = achievement->LocalisedTitle;
    if (UI_RegisterLoginPanel::instance)
        UI_RegisterLoginPanel::instance->SetHeadline(achievement->LocalisedTitle);
    UI_Manager::Instance->headerPanel->RefreshAll();
    ShowHeadlineControls(false, true);
    if (UI_RegisterLoginPanel::instance)
        UI_RegisterLoginPanel::instance->RefreshAchList();
    GameAnalyticsManager::DesignEvent(QString("Acheivement:%1:Active").arg(achievement->ID));
}

QString Window_ProfileAchievementDetail::Title() const
{
    return UI_Manager::LocalisedString(achievement->LocalisedTitle);
}

QString Window_ProfileAchievementDetail::Desc() const
{
    return UI_Manager::LocalisedString(achievement->LocalisedDescription);
}

QString Window_ProfileAchievementDetail::Icon() const
{
    return achievement ? nimbo::AchievementIconPath(*NetworkManager::Configs->Configs, *achievement) : QString();
}

QString Window_ProfileAchievementDetail::Progress() const
{
    return Texts::Progress(achievement->CurrentAmount, achievement->RequiredAmount);
}

double Window_ProfileAchievementDetail::Fill() const
{
    // Progress counts in percent: 45 fills 0.45 of the bar, while 130 is held at 1.0 and a
    // negative value at 0.0.
    return qBound(0.0, achievement->Progress / 100.0, 1.0);
}
