/*
 * Presents a room type's fee, prize and level limit to the view. Prize and limit are read from the
 * room type when asked for, but the fee is a copy, so that it can be run down without touching the
 * configuration.
 */
#include "lobby/modes/GameModeCard.h"

#include "engine/Tween.h"
#include "messages/hub/Levels.h"
#include "messages/hub/Resources.h"
#include "shell/UI_Manager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/LocalizationManager.h"

namespace {

constexpr Seconds TimeToBecomeFree = 1.5s;

} // namespace

GameModeCard::GameModeCard(QObject* parent)
    : QObject(parent)
{
    connect(LocalizationManager::Instance, &LocalizationManager::languageIndexChanged, this, &GameModeCard::changed);
}

void GameModeCard::Init(const Record<nimbo::GameConfigs::RoomType>& type)
{
    // A fee still running down would overwrite the new type's.
    m_feeTween.Cancel();
    m_roomType = type;
    enteranceCoin = type->Normal->EnteranceFee->Coin;
    emit changed();
}

void GameModeCard::MakeFreeForTutorial()
{
    const auto show = [this](double coins) {
        enteranceCoin = int(coins);
        emit changed();
    };
    m_feeTween.Cancel();
    // It starts from the fee now shown, which may already be partly run down.
    m_feeTween
        = StartTween(this, {.from = double(enteranceCoin), .to = 0, .duration = TimeToBecomeFree, .onUpdate = show});
}

QString GameModeCard::Title() const
{
    return UI_Manager::LocalisedString(m_roomType->LocalisedName);
}

int GameModeCard::Prize() const
{
    return m_roomType->Normal->Reward->Coin;
}

bool GameModeCard::IsLocked() const
{
    // The level needed is itself enough: where 5 is needed, 4 is locked out and 5 gets in.
    return NetworkManager::ActiveUser->CurrentXpLevel->Level < LevelNeeded();
}
