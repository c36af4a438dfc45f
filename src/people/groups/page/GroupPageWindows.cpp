/*
 * Holds what the group page, its options and its add and remove list show, and passes their clicks
 * on to the groups manager. The manager does the work and hands the results back through the
 * setters, which store them and emit a signal that makes the view read the properties again. The
 * page and the add and remove window publish themselves in a static `instance` while they exist,
 * so code that uses it has to expect null. Rows and rooms are swapped out and announced before the
 * old ones are scheduled for deletion.
 */
#include "people/groups/page/GroupPageWindows.h"

#include "chat/manager/ChatManager.h"
#include "chat/panel/ChatPanel.h"
#include "chat/window/ChatUiManager.h"
#include "people/groups/GroupsManager.h"
#include "people/groups/page/GroupMemberItem.h"
#include "people/groups/rooms/GameInGroupItem.h"
#include "shell/UI_Manager.h"
#include "shell/header/HeaderPanel.h"
#include "ui/stage/ViewList.h"

namespace {

// With no UI manager or no header, this does nothing.
void ShowHeaderImage(bool shown)
{
    if (UI_Manager::Instance && UI_Manager::Instance->headerPanel)
        UI_Manager::Instance->headerPanel->EnableOrDisableHeaderImage(shown);
}

} // namespace

Window_GroupsSelected::Window_GroupsSelected()
    : UI_WindowBase(WindowType::GroupsSelected, Layer::Pages)
    , chatTab(Create<SceneObject>())
{
    instance = this;
}

Window_GroupsSelected::~Window_GroupsSelected()
{
    // Cleared only if it still points here: a page made later has put itself in its place, and
    // that one must stay.
    if (instance == this)
        instance = nullptr;
}

void Window_GroupsSelected::OnCreated()
{
    if (GroupsManager::instance)
        GroupsManager::instance->chatTab = chatTab;
}

void Window_GroupsSelected::ShowWindow(const WindowArgs& args)
{
    UI_WindowBase::ShowWindow(args);
    ShowHeaderImage(true);
}

void Window_GroupsSelected::OnBackClicked()
{
    UI_WindowBase::OnBackClicked();
    if (GroupsManager* manager = GroupsManager::instance) {
        // The manager's flag outlives the page's visit, so it is reset here, and an options popup
        // left open goes with its page.
        manager->groupGamesTabIsOpen = false;
        manager->CloseOptionsClicked();
    }
    // The open panel hides; the panels themselves stay with the chat.
    for (::ChatPanel* panel : chatTab->FindAll<::ChatPanel>())
        panel->chatUiManager->Close();
    ShowHeaderImage(false);
    // `chatPanel` depends on whether the page is active, and no setter runs on the way out to
    // announce that.
    emit changed();
}

void Window_GroupsSelected::SetGroup(const QString& name, int iconId, bool isGlobal, int channelId)
{
    m_name = name;
    m_iconId = iconId;
    m_isGlobal = isGlobal;
    m_channelId = channelId;
    emit changed();
}

void Window_GroupsSelected::ShowTab(bool games)
{
    m_gamesTab = games;
    emit changed();
}

// Looked up at each read and not stored. It is null while the page is inactive, when the chat has
// no panel for the channel, and while that panel still sits under another parent. The leading `::`
// is needed because this method's name hides the class.
ViewObject* Window_GroupsSelected::ChatPanel() const
{
    if (!ChatManager::instance || !IsActiveInHierarchy())
        return nullptr;
    ::ChatPanel* panel = ChatManager::instance->GetPanel(m_channelId);
    return panel && panel->Parent() == chatTab ? panel->chatUiManager : nullptr;
}

// Takes over the entries it is given. Those held before are deleted, so an entry of the last call
// must not be passed in again.
void Window_GroupsSelected::SetRooms(const QList<GameInGroupItem*>& rooms, bool noRooms)
{
    // The old entries go once the view has let go of them.
    const QList<GameInGroupItem*> old = std::exchange(m_rooms, rooms);
    m_noRooms = noRooms;
    emit roomsChanged();
    for (GameInGroupItem* room : old)
        room->deleteLater();
}

// An entry that SetRooms has already replaced isn't found and is left alone. The no-rooms note
// keeps its value here.
void Window_GroupsSelected::RemoveRoom(GameInGroupItem* room)
{
    if (m_rooms.removeOne(room)) {
        emit roomsChanged();
        room->deleteLater();
    }
}

void Window_GroupsSelected::ChatTabClicked()
{
    if (GroupsManager::instance)
        GroupsManager::instance->ChatTabBtnClicked();
}

void Window_GroupsSelected::GamesTabClicked()
{
    if (GroupsManager::instance)
        GroupsManager::instance->GamesTabClicked();
}

void Window_GroupsSelected::OptionsClicked()
{
    if (GroupsManager::instance)
        GroupsManager::instance->OptionsBtnClicked();
}

QVariantList Window_GroupsSelected::Rooms() const
{
    return ViewList(m_rooms);
}

Window_GroupsOptions::Window_GroupsOptions()
    : UI_WindowBase(WindowType::GroupsOptions, Layer::Popups)
{
}

void Window_GroupsOptions::ShowWindow(const WindowArgs& args)
{
    UI_WindowBase::ShowWindow(args);
    // `isAdmin` is read from the manager, and nothing here learns when the selected group changes,
    // so each showing has the view read it again.
    emit changed();
}

// Without a manager the answer is false, which gives the options of a plain member.
bool Window_GroupsOptions::IsAdmin() const
{
    return GroupsManager::instance
           && GroupsManager::instance->selectedGroupmMemberType == nimbo::GroupMembershipTypes::Admin;
}

void Window_GroupsOptions::EditClicked()
{
    // The edit form closes the options as it opens.
    if (GroupsManager::instance)
        GroupsManager::instance->OpenEditGroupClicked();
}

void Window_GroupsOptions::AddClicked()
{
    if (GroupsManager::instance)
        GroupsManager::instance->AddMemberClicked();
}

void Window_GroupsOptions::RemoveClicked()
{
    if (GroupsManager::instance)
        GroupsManager::instance->RemoveMemberClicked();
}

void Window_GroupsOptions::LeaveClicked()
{
    if (GroupsManager::instance)
        GroupsManager::instance->LeaveGroupClicked();
}

Window_GroupsAddRemove::Window_GroupsAddRemove()
    : UI_WindowBase(WindowType::GroupsAddRemove, Layer::Pages)
{
    instance = this;
}

Window_GroupsAddRemove::~Window_GroupsAddRemove()
{
    if (instance == this)
        instance = nullptr;
}

void Window_GroupsAddRemove::SetMode(const QString& title, bool adding)
{
    m_title = title;
    m_adding = adding;
    emit changed();
}

// Also hides the no-entries note, so a caller that wants the note must set it afterwards.
void Window_GroupsAddRemove::ClearRows()
{
    const QList<GroupMemberItem*> old = std::exchange(m_rows, {});
    m_noEntries = false;
    emit changed();
    for (GroupMemberItem* row : old)
        row->deleteLater();
}

// The row belongs to the list from here on: the next ClearRows schedules it for deletion.
void Window_GroupsAddRemove::AddRow(GroupMemberItem* row)
{
    m_rows.push_back(row);
    emit changed();
}

void Window_GroupsAddRemove::SetNoEntries(bool shown)
{
    m_noEntries = shown;
    emit changed();
}

QVariantList Window_GroupsAddRemove::Rows() const
{
    return ViewList(m_rows);
}

void Window_GroupsAddRemove::ActionClicked()
{
    if (!GroupsManager::instance)
        return;
    // The same button serves both lists, and the mode set last decides which request goes out.
    // SetMode must therefore run whenever the window is opened for the other purpose.
    if (m_adding)
        GroupsManager::instance->AddMembersToSelectedGroup();
    else
        GroupsManager::instance->RemoveMembersFromSelectedGroup();
}

void Window_GroupsAddRemove::OnBackClicked()
{
    UI_WindowBase::OnBackClicked();
}
