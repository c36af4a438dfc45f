/*
 * Presents one room type to the mode selection and passes a click on to the chat panel. The
 * selection window makes the cards once and refills them through Init, which has to run before a
 * property is read. Fee and reward both go through Mode, which picks the chat's mode of the room
 * type.
 */
#include "chat/invitations/ChatGameModeCard.h"

#include "chat/invitations/ChatGameModeSelectionPanel.h"
#include "chat/panel/ChatPanel.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Resources.h"
#include "shell/UI_Manager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/LocalizationManager.h"

ChatGameModeCard::ChatGameModeCard(ChatGameModeSelectionPanel* window)
    : QObject(window)
    , m_window(window)
{
    connect(LocalizationManager::Instance, &LocalizationManager::languageIndexChanged, this,
            &ChatGameModeCard::changed);
}

void ChatGameModeCard::Init(const Record<nimbo::GameConfigs::RoomType>& roomType,
                            const Record<nimbo::GameConfigs::GameConfig>& gameData, ChatPanel* currentChatPanel,
                            int selectedCapacity)
{
    m_roomType = roomType;
    m_game = gameData;
    m_chatPanel = currentChatPanel;
    m_capacity = selectedCapacity;
    emit changed();
}

void ChatGameModeCard::CardClicked()
{
    // The panel is held weakly, and without it the click merely closes the window. The lock is not
    // asked about here.
    if (m_chatPanel)
        m_chatPanel->SendGameMessageAndStartGame(m_capacity, m_game, m_roomType, false);
    m_window->Close();
}

Record<nimbo::GameConfigs::GameModeInfo> ChatGameModeCard::Mode() const
{
    // A card without a panel falls back to the mode of friend and group chats.
    return m_roomType->ChatMode(m_chatPanel && m_chatPanel->isGlobal);
}

QString ChatGameModeCard::Name() const
{
    return UI_Manager::LocalisedString(m_roomType->LocalisedName);
}

bool ChatGameModeCard::IsFree() const
{
    return Mode()->EnteranceFee->IsFree();
}

int ChatGameModeCard::FeeCoins() const
{
    return Mode()->EnteranceFee->Coin;
}

bool ChatGameModeCard::HasReward() const
{
    return !Mode()->Reward->IsEmpty();
}

int ChatGameModeCard::RewardCoins() const
{
    return Mode()->Reward->Coin;
}

bool ChatGameModeCard::Locked() const
{
    // The needed level itself unlocks: at a needed level of 3, level 2 is locked and level 3 is
    // not.
    return NetworkManager::ActiveUser->CurrentXpLevel->Level < LevelNeeded();
}

int ChatGameModeCard::LevelNeeded() const
{
    return m_roomType->LevelNeeded;
}
