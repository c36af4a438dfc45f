/*
 * Supplies one tile of a chat's game list with its name and picture, and decides where a tap
 * leads: to the capacity settings inside the request panel, or out of it to the mode selection of
 * the current chat.
 */
#include "chat/invitations/ChatGameItem.h"

#include "chat/invitations/ChatGameModeSelectionPanel.h"
#include "chat/invitations/ChatGameRequestPanel.h"
#include "chat/invitations/ChatGameSettingsPanel.h"
#include "chat/panel/ChatPanel.h"
#include "chat/window/ChatUiManager.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/PicturePaths.h"
#include "shell/UI_Manager.h"
#include "shell/windows/BackManager.h"
#include "ui/text/LocalizationManager.h"

// The request panel is also the QObject parent and deletes its items with itself, so
// m_requestPanel stays valid for the item's life.
ChatGameItem::ChatGameItem(ChatGameRequestPanel* requestPanel, Record<nimbo::GameConfigs::GameConfig> game)
    : QObject(requestPanel)
    , gameData(std::move(game))
    , m_requestPanel(requestPanel)
{
    // The name is translated on each read, so a language change only has to announce it.
    connect(LocalizationManager::Instance, &LocalizationManager::languageIndexChanged, this, &ChatGameItem::changed);
}

void ChatGameItem::SelectGame()
{
    ChatPanel* chatPanel = m_requestPanel->chatUiManager->currentChatPanel;
    const List<int>& capacities = gameData->PossibleCapacities;
    // With capacities 2 and 4, a friend chat goes on with 2 and other chats show the settings;
    // with 4 alone, each chat goes straight on with 4. At(0) relies on the list not being empty.
    if (capacities.size() == 1 || chatPanel->chatType == ChatType::FRIEND) {
        // The chat panel was looked up before this step back, so the modes open on the chat that
        // was current at the tap.
        BackManager::instance->BackClicked();
        chatPanel->ChatGameModeSelection()->Open(gameData, capacities.At(0));
        return;
    }
    m_requestPanel->ShowGamesList(false);
    m_requestPanel->chatGameSettingsPanel->SetPanel(gameData);
}

QString ChatGameItem::GameName() const
{
    return UI_Manager::LocalisedString(gameData->LocalisedName);
}

QString ChatGameItem::GameIcon() const
{
    return nimbo::PicturePath(gameData->NameEn, gameData->ThumbnailUrl);
}
