/*
 * Fills the mode selection for the game picked and opens it. Open puts this window in place, lets
 * SetPanel choose the room types and fill the cards, and then shows it. The cards are a fixed set
 * that is used again for each game, and m_shownCards says how many of them hold the present one.
 */
#include "chat/invitations/ChatGameModeSelectionPanel.h"

#include "chat/connection/ChatLog.h"
#include "chat/invitations/ChatGameModeCard.h"
#include "chat/panel/ChatPanel.h"
#include "lobby/game/GameController.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/PicturePaths.h"
#include "shell/UI_Manager.h"
#include "ui/text/LocalizationManager.h"

#include <span>

ChatGameModeSelectionPanel::ChatGameModeSelectionPanel(ChatPanel* panel)
    : UI_WindowBase(WindowType::ChatModeSelection, Layer::Popups)
    , chatPanel(panel)
{
    // Made once as children of this window, which therefore also deletes them.
    for (ChatGameModeCard*& card : modesCard)
        card = new ChatGameModeCard(this);
    connect(LocalizationManager::Instance, &LocalizationManager::languageIndexChanged, this,
            &ChatGameModeSelectionPanel::changed);
}

void ChatGameModeSelectionPanel::SetPanel(const Record<nimbo::GameConfigs::GameConfig>& gameConfig,
                                          int selectedCapacity, ChatPanel* currentChatPanel)
{
    // The catalogue's present entry goes before the one handed in, which may be older; that one
    // serves when the id is no longer found.
    const auto current = GameController::GetGameDataByGameId(gameConfig->ID);
    m_game = current ? current : gameConfig;

    const Records<nimbo::GameConfigs::RoomType>& roomTypes = m_game->RoomTypes;
    // With four room types a public chat offers four, of which three fit on the cards, and a
    // friend chat offers one. A game without room types offers none in either.
    const int offered = currentChatPanel->isGlobal ? int(roomTypes.size()) : std::min<int>(1, roomTypes.size());
    if (offered > CardCount)
        ChatLog::Info(QString("[ChatGameModeSelectionPanel] %1 has more room types than cards").arg(m_game->NameEn));
    m_shownCards = 0;
    for (int index = 0; index < offered && m_shownCards < CardCount; ++index) {
        // The card count moves on for filled cards only, so a missing room type leaves no gap:
        // first, missing, third fills two cards.
        if (const auto& roomType = roomTypes.At(index))
            modesCard[m_shownCards++]->Init(roomType, m_game, currentChatPanel, selectedCapacity);
    }
    emit changed();
}

void ChatGameModeSelectionPanel::Open(const Record<nimbo::GameConfigs::GameConfig>& gameConfig, int selectedCapacity)
{
    UI_Manager::Instance->RemoveAndAddWindow(this);
    SetPanel(gameConfig, selectedCapacity, chatPanel);
    ShowWindow({});
}

QVariantList ChatGameModeSelectionPanel::Cards() const
{
    QVariantList cards;
    // Cards beyond the count still hold an earlier game's room type and must stay out of the list.
    for (ChatGameModeCard* card : std::span(modesCard).first(m_shownCards))
        cards << QVariant::fromValue(card);
    return cards;
}

QString ChatGameModeSelectionPanel::GameName() const
{
    return UI_Manager::LocalisedString(m_game->LocalisedName);
}

QString ChatGameModeSelectionPanel::GameBanner() const
{
    return nimbo::PicturePath(m_game->NameEn, m_game->ImageURL);
}
