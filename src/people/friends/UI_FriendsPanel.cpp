/*
 * Switches the people window between its friends and groups sub-tabs, both made in the constructor
 * and living as long as the window shows or hides. Opening the window closes two others and picks
 * a sub-tab from the tutorial state and the first argument, through the same methods that a tap
 * calls. Those end in ShowTab, which keeps one sub-tab active, and hiding the window turns both
 * off.
 */
#include "people/friends/UI_FriendsPanel.h"

#include "engine/Log.h"
#include "lobby/tutorial/TutorialManager.h"
#include "people/friends/FriendsUiManager.h"
#include "people/groups/GroupsManager.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/sound/SoundManager.h"

namespace {

constexpr int GroupsSubTab = 1;

// The first argument, a number or the text of one.
std::optional<int> FirstNumber(const WindowArgs& args)
{
    // A first argument that is not an int makes the cast throw, and it is then read as text: " 1 "
    // is trimmed and gives 1, while "abc" gives no number.
    try {
        return args.Find<int>(0);
    } catch (const std::bad_any_cast&) {
    }
    try {
        bool ok = false;
        const int number = args.Get<QString>(0).trimmed().toInt(&ok);
        return ok ? std::optional(number) : std::nullopt;
    } catch (const std::bad_any_cast&) {
        return std::nullopt;
    }
}

} // namespace

UI_FriendsPanel::UI_FriendsPanel()
    : UI_WindowBase(WindowType::Friends, Layer::TabWindows)
    , friendsTab(Create<FriendsUiManager>())
    , groupsTab(Create<GroupsManager>())
{
    friendsTab->SetActive(false);
    groupsTab->SetActive(false);
}

void UI_FriendsPanel::ShowWindow(const WindowArgs& args)
{
    UI_WindowBase::ShowWindow(args);
    UI_Manager::Instance->CloseWindow(WindowType::GameSelection);
    UI_Manager::Instance->CloseWindow(WindowType::Shop);
    // An empty optional never equals 1, so a missing or unreadable number leads to the friends.
    if (shell::tutorial->IsInTutorial() || FirstNumber(args) == GroupsSubTab)
        GroupsTabBtnClicked();
    else
        FriendsTabBtnClicked();
}

void UI_FriendsPanel::OnBackClicked()
{
    UI_Manager::Instance->OpenWindow(WindowType::GameSelection);
    UI_WindowBase::OnBackClicked();
}

// Each tab waits for the next opening to say whether it shows: the groups tab asks for the list, and the friends tab
// for their states, whenever it does.
void UI_FriendsPanel::OnDeactivated()
{
    friendsTab->SetActive(false);
    groupsTab->SetActive(false);
    UI_WindowBase::OnDeactivated();
}

// ShowWindow calls this as well, so opening straight on the groups also sends the click event,
// tells the tutorial and plays the sound.
void UI_FriendsPanel::GroupsTabBtnClicked()
{
    Log::Info(">>>>>>>>>GroupsTabBtnClicked");
    ShowTab(true);
    GameAnalyticsManager::DesignEvent("Click:People:Groups");
    if (TutorialManager::instance)
        TutorialManager::instance->GroupsButtonClicked();
    SoundManager::PlayTabSfx();
}

void UI_FriendsPanel::FriendsTabBtnClicked()
{
    ShowTab(false);
    SoundManager::PlayTabSfx();
}

void UI_FriendsPanel::ShowTab(bool groups)
{
    // The flag and both active states are set before the signal, so whoever reacts to it sees the
    // finished switch.
    m_groupsShown = groups;
    friendsTab->SetActive(!groups);
    groupsTab->SetActive(groups);
    emit tabChanged();
}
