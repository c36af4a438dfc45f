/*
 * Turns one game's configuration into what its lobby tile shows, and its taps into a quick match
 * or the tutorial page. Title, image and coins are read from the configuration when asked for,
 * while the online count is pushed in from outside. Joining passes a flag that a one-second timer
 * can hold down; the tutorial does not.
 */
#include "lobby/home/UI_GameItem.h"

#include "engine/DelayedCall.h"
#include "lobby/home/UI_GamePanel.h"
#include "messages/hub/PicturePaths.h"
#include "messages/hub/ShopConfiguration.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"

namespace {

constexpr Seconds FirstTapDelay = 1s;

} // namespace

UI_GameItem::UI_GameItem(Record<nimbo::GameConfigs::GameConfig> data, bool hasCashPrize)
    : Data(std::move(data))
    , m_hasCashPrize(hasCashPrize)
{
    UI_Manager::Instance->OnLangChanged.Subscribe(this, &UI_GameItem::titleChanged);
}

void UI_GameItem::SetOnlinePlayers(int count)
{
    m_onlinePlayers = count;
    emit onlinePlayersChanged();
}

void UI_GameItem::StartClickDisablerTimer()
{
    isClickable = false;
    CallAfter(this, FirstTapDelay, [this] { isClickable = true; });
}

void UI_GameItem::OnJoinButtonClick()
{
    if (isClickable)
        UI_GamePanel::instance->OnAvailableGameClicked(Data, nimbo::MatchMakingSource::QuickMatch, 0);
}

void UI_GameItem::OnTutorialClick()
{
    GameAnalyticsManager::DesignEvent("Click:Game:HowToPlay:" + Data->NameEn);
    const QString url
        = ContentUrl(*NetworkManager::Configs->Configs, nimbo::PicturePath(Data->NameEn, Data->TutorialURL));
    UI_Manager::Instance->OpenWindow(WindowType::PublicWebViewPanel, {url});
}

QString UI_GameItem::Title() const
{
    return UI_Manager::LocalisedString(Data->LocalisedName);
}

QString UI_GameItem::Image() const
{
    return LobbyTilePath(*Data);
}

int UI_GameItem::CoinReward() const
{
    return Data->LobbyTileReward()->Coin;
}

int UI_GameItem::VipBonusValue() const
{
    // The bonus needs a VIP player, no cash prize and a reward of at least 1 coin. A percentage
    // below zero in the configuration, say -5, is shown as 0, which means no bonus.
    const bool shown = !m_hasCashPrize && CoinReward() >= 1 && ResourceManager::instance->IsVip();
    return shown ? std::max(0, NetworkManager::Configs->Configs->VIPAccountInfos->MoreCoinPercentInWin) : 0;
}
