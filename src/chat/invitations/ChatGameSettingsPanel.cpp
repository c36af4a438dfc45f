/*
 * Lets the player choose how many play, and leads on to the game's modes. SetPanel makes one
 * toggle for each capacity, Select keeps a single one on, and SendGameMessageAndStartGame hands
 * the game and the chosen capacity to the mode selection. SetPanel has to come first, as the other
 * steps read the game it stores.
 */
#include "chat/invitations/ChatGameSettingsPanel.h"

#include "chat/invitations/ChatGameModeSelectionPanel.h"
#include "chat/invitations/ChatGameRequestPanel.h"
#include "chat/panel/ChatPanel.h"
#include "chat/window/ChatUiManager.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/PicturePaths.h"
#include "shell/UI_Manager.h"
#include "shell/windows/BackManager.h"
#include "ui/text/LocalizationManager.h"

#include <ranges>

ChatGameCapacityToggle::ChatGameCapacityToggle(int value, QObject* group)
    : QObject(group)
    , Value(value)
{
}

void ChatGameCapacityToggle::SetOn(bool on)
{
    // Select sets all the toggles at each press; this keeps those that stay as they are from
    // signalling.
    if (on == m_isOn)
        return;
    m_isOn = on;
    emit toggled();
}

ChatGameSettingsPanel::ChatGameSettingsPanel(ChatGameRequestPanel* requestPanel)
    : QObject(requestPanel)
    , m_requestPanel(requestPanel)
{
    connect(LocalizationManager::Instance, &LocalizationManager::languageIndexChanged, this,
            &ChatGameSettingsPanel::gameChanged);
}

// The last game's toggles go with their list: one that stayed listed would answer for this game's capacity.
void ChatGameSettingsPanel::SetPanel(const Record<nimbo::GameConfigs::GameConfig>& game)
{
    gameData = game;
    const QList<ChatGameCapacityToggle*> former = std::exchange(createdCapacityToggles, {});
    // The capacities are walked backwards, so 2, 3, 4 become the toggles 4, 3, 2. The last one
    // made is then the game's first capacity, which is why constLast is switched on below.
    for (const int capacity : game->PossibleCapacities | std::views::reverse)
        createdCapacityToggles.append(new ChatGameCapacityToggle(capacity, this));
    if (!createdCapacityToggles.isEmpty())
        createdCapacityToggles.constLast()->SetOn(true);
    emit gameChanged();
    // Only now, since the view lets go of them as it takes the new list.
    for (ChatGameCapacityToggle* toggle : former)
        toggle->deleteLater();
}

void ChatGameSettingsPanel::Select(ChatGameCapacityToggle* toggle)
{
    // Pressing the toggle that is on leaves it on, so a choice cannot be emptied by a press.
    for (ChatGameCapacityToggle* each : createdCapacityToggles)
        each->SetOn(each == toggle);
}

void ChatGameSettingsPanel::SendGameMessageAndStartGame()
{
    // The sheet is put back to its list and left before the modes open, so that the step back is
    // not spent on the window just opened. The game and the capacity are still held here for the
    // call that follows.
    m_requestPanel->ShowGamesList(true);
    BackManager::instance->BackClicked();
    m_requestPanel->chatUiManager->currentChatPanel->ChatGameModeSelection()->Open(gameData, GetSelectedCapacity());
}

int ChatGameSettingsPanel::GetSelectedCapacity() const
{
    const List<int>& capacities = gameData->PossibleCapacities;
    const int first = capacities.At(0);
    // With a single capacity there is nothing to choose, and the toggles are not asked.
    if (capacities.size() == 1)
        return first;
    const auto on = std::ranges::find_if(createdCapacityToggles, &ChatGameCapacityToggle::IsOn);
    // The first capacity also stands in when no toggle is on, or when the one that is on has the
    // value 0.
    return on != createdCapacityToggles.end() && (*on)->Value != 0 ? (*on)->Value : first;
}

QString ChatGameSettingsPanel::GameName() const
{
    return UI_Manager::LocalisedString(gameData->LocalisedName);
}

QString ChatGameSettingsPanel::GameIcon() const
{
    return nimbo::PicturePath(gameData->NameEn, gameData->ThumbnailUrl);
}
