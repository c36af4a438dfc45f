/*
 * Lists the achievements as rows and turns a tap on one of them into a headline request. The
 * tapped row goes through the window's Select, which takes the mark off the old headline and lets
 * the tapped row alone send. Success marks the new row and updates the active user, the header and
 * the open profile; a failed, lost or null answer goes to RestoreMarks, which puts the old mark
 * back. Rows are reused between visits, so Set has to overwrite all that a row shows.
 */
#include "people/profile/achievements/Window_ProfileSelectHeadline.h"

#include "messages/hub/PicturePaths.h"
#include "messages/hub/Profile.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "shell/UI_Manager.h"
#include "shell/header/HeaderPanel.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/stage/ViewList.h"
#include "ui/text/Texts.h"

AchSelectionItem::AchSelectionItem(Window_ProfileSelectHeadline* holder)
    : holder(holder)
{
    UI_Manager::Instance->OnLangChanged.Subscribe(this, [this] { emit changed(); });
}

void AchSelectionItem::Set(const nimbo::UserAchievement& achievement)
{
    id = achievement.ID;
    isLocked = !achievement.IsUnlocked;
    thisHeadline = achievement.LocalisedTitle;
    m_icon = nimbo::AchievementIconPath(*NetworkManager::Configs->Configs, achievement);
    if (isLocked) {
        isSelected = false;
        ShowButtons(false, false);
        return;
    }
    // Unlocked rows offer exactly one control: the headline shows its mark, the others show the
    // select button.
    isSelected = id == NetworkManager::ActiveUser->HeadlineAchievementID;
    ShowButtons(!isSelected, isSelected);
}

QString AchSelectionItem::Title() const
{
    return UI_Manager::LocalisedString(thisHeadline);
}

void AchSelectionItem::ShowButtons(bool select, bool selected)
{
    // Emits the one signal that the title, icon, lock and selection share, so callers change those
    // fields before they call this.
    m_selectShown = select;
    m_selectedShown = selected;
    emit changed();
}

void AchSelectionItem::SelectClicked()
{
    // Goes through the window and not straight to the request, since the other rows must lose
    // their mark too.
    if (m_selectShown)
        holder->Select(id);
}

void AchSelectionItem::Clicked(bool isThisOne)
{
    if (isLocked) {
        ShowButtons(false, false);
        return;
    }
    if (!isThisOne) {
        isSelected = false;
        ShowButtons(true, false);
        return;
    }
    // The row is not marked yet; that waits for the answer. Lost and null answers have handlers of
    // their own because Then is where a real result is handled, and the old headline needs its
    // mark back in those cases as well.
    Request(this, NetworkManager::SetHeadlineAchievement, id)
        .WithOverlay(true)
        .OnLost([this] { holder->RestoreMarks(); })
        .OnNull([this] { holder->RestoreMarks(); })
        .Then([this](const nimbo::SetHeadlineAchievementRes& res) { OnSetHeadlineAchievement(res); });
}

void AchSelectionItem::Remark()
{
    isSelected = true;
    ShowButtons(false, true);
}

void AchSelectionItem::OnSetHeadlineAchievement(const nimbo::SetHeadlineAchievementRes& res)
{
    if (!res.Result) {
        holder->RestoreMarks();
        if (res.Error == nimbo::SetHeadlineAchievementErrors::AchievementNotUnlocked
            || res.Error == nimbo::SetHeadlineAchievementErrors::AchievementNotFound)
            SnackbarManager::instance->NewSnackbar(Texts::Get("Error"));
        return;
    }
    // A tapped row normally comes here unmarked, since SelectClicked needs the select button, so
    // the flip marks it. The branch below for an unmarked row clears the headline instead.
    isSelected = !isSelected;
    ShowButtons(!isSelected, isSelected);

    nimbo::LongerUserInfo& player = NetworkManager::ActiveUser.Edit();
    UI_RegisterLoginPanel* profile = UI_RegisterLoginPanel::instance;
    if (isSelected) {
        player.HeadlineAchievementID = id;
        player.LocalisedHeadlineAchievementTitle = thisHeadline;
        if (profile)
            profile->SetHeadline(thisHeadline);
    } else {
        // The title is kept, as the hub keeps it; without an ID it is not shown.
        player.HeadlineAchievementID = 0;
        if (profile)
            profile->SetHeadline(nullptr);
    }
    UI_Manager::Instance->headerPanel->RefreshAll();
    if (isSelected && profile)
        profile->RefreshAchList();
}

Window_ProfileSelectHeadline::Window_ProfileSelectHeadline()
    : UI_WindowBase(WindowType::ProfileSelectHeadline, Layer::Popups)
    , contentParent(Create<SceneObject>())
{
}

void Window_ProfileSelectHeadline::ShowWindow(const WindowArgs& args)
{
    UI_WindowBase::ShowWindow(args);
    // The first-run achievement, then the unlocked ones, then the rest.
    std::vector<const nimbo::UserAchievement*> shown;
    // The pointers in shown are borrowed from the session's records and serve only during this
    // call; the rows take what they need in Set.
    for (const auto& achievement : NetworkManager::Instance->InitialAchievements)
        if (achievement->ID == 0)
            shown.push_back(&*achievement);
    const auto& achievements = NetworkManager::ActiveUser->Achievements;
    for (const auto& achievement : achievements)
        if (achievement->IsUnlocked)
            shown.push_back(&*achievement);
    for (const auto& achievement : achievements)
        if (!achievement->IsUnlocked)
            shown.push_back(&*achievement);

    // The rows are kept and set afresh, so that opening again remakes no row; only a change in their number gives the
    // view a new list. The surplus goes once the view has it.
    const bool resized = shown.size() != createdAchItems.size();
    std::vector<AchSelectionItem*> surplus;
    while (createdAchItems.size() > shown.size()) {
        surplus.push_back(createdAchItems.back());
        createdAchItems.pop_back();
    }
    // With 3 rows and 5 achievements, rows 0 to 2 are set again and 3 and 4 are added. With 5 rows
    // and 3 achievements, the last two are already in surplus and the remaining three are set.
    for (std::size_t index = 0; index < shown.size(); ++index) {
        if (index == createdAchItems.size())
            Add(*shown[index]);
        else
            createdAchItems[index]->Set(*shown[index]);
    }
    if (resized)
        emit rowsChanged();
    for (AchSelectionItem* row : surplus)
        row->Destroy();
}

void Window_ProfileSelectHeadline::Add(const nimbo::UserAchievement& achievement)
{
    auto* row = contentParent->Create<AchSelectionItem>(this);
    row->Set(achievement);
    createdAchItems.push_back(row);
}

void Window_ProfileSelectHeadline::Select(int id)
{
    m_unmarked.clear();
    for (AchSelectionItem* row : createdAchItems) {
        // Noted before Clicked, which clears isSelected. With row 3 as headline, Select(8)
        // remembers row 3 and unmarks it, then row 8 sends the request; if that fails, row 3 is
        // marked again.
        if (row->id != id && row->isSelected)
            m_unmarked.emplace_back(row);
        row->Clicked(row->id == id);
    }
}

void Window_ProfileSelectHeadline::RestoreMarks()
{
    // The exchange empties the list, so a second call restores nothing. The pointers turn null
    // when a row is destroyed, hence the check.
    for (const QPointer<AchSelectionItem>& row : std::exchange(m_unmarked, {}))
        if (row)
            row->Remark();
}

QVariantList Window_ProfileSelectHeadline::Rows() const
{
    return ViewList(QList<AchSelectionItem*>(createdAchItems.begin(), createdAchItems.end()));
}
