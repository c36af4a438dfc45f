/*
 * Fills the header from the active user, the configs and the wallet, and opens windows from its
 * buttons. OnCreated subscribes to the changes and does the first full refresh. Refreshes copy the
 * chosen values and end in RefreshSubtitle, whose changed signal also announces the fields copied
 * before it. The balances and the level signal for themselves.
 */
#include "shell/header/HeaderPanel.h"

#include "engine/Log.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/wallet/ResourceManager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"

namespace {

void OpenShop(ShopTabs tab, const QString& clickEvent)
{
    // The shop call ends in Footer::OpenShopTab, which does nothing if the shop is already open or
    // not visible to this user. The click event is sent either way.
    BackManager::instance->BackToHome();
    UI_Manager::Instance->OnShopTabBtnClicked(tab);
    GameAnalyticsManager::DesignEvent(clickEvent);
}

} // namespace

// The boxes get functions instead of numbers, so the wallet is asked at each reading and need not
// exist yet at this point.
HeaderPanel::HeaderPanel()
    : ViewObject(Layer::Header)
    , coins(new BalanceBox(
          "coin", [] { return ResourceManager::instance->GetCoins(); }, this))
    , tickets(new BalanceBox(
          "ticket", [] { return ResourceManager::instance->GetTickets(); }, this))
    , headerXpLevel(new HeaderXpLevel(this))
{
}

void HeaderPanel::OnCreated()
{
    ResourceManager::instance->OnPlayerCoinChanged.Subscribe(this, &HeaderPanel::OnPlayerCoinChanged);
    ResourceManager::instance->OnPlayerTicketChanged.Subscribe(this, &HeaderPanel::OnPlayerTicketChanged);
    ResourceManager::instance->OnPlayerXpIncreased.Subscribe(this, &HeaderPanel::OnPlayerXpIncreased);
    UI_Manager::Instance->OnLangChanged.Subscribe(this, &HeaderPanel::RefreshSubtitle);
    SessionEvents::PlayerRefreshed.Subscribe(this, &HeaderPanel::RefreshAll);

    // The configs, and the active user that RefreshAll reads, must be loaded before the header is
    // created.
    const nimbo::GameConfigs& configs = *NetworkManager::Configs->Configs;
    m_showsTickets = configs.TicketAvailablityInApp;
    m_registerReward = configs.RegistrationInfo.RegistrationReward->Coin;
    // Without an instance the dot starts hidden.
    m_hasNewAchievement = NetworkManager::Instance && NetworkManager::Instance->ProfileRedDot;
    RefreshAll();
}

// Again, now that the shop is there to have its badges refreshed too.
void HeaderPanel::OnStart()
{
    UI_Manager::Instance->UpdateAvatarAndResources(true, true, true, true, true);
}

void HeaderPanel::UpdateAvatarAndResource(bool refreshCoins, bool refreshTickets, bool refreshAvatar,
                                          bool refreshVipState, bool refreshNickname, bool refreshXpAndLevel)
{
    if (refreshAvatar) {
        m_avatarId = NetworkManager::ActiveUser->Avatar;
        m_photoUrl = NetworkManager::ActiveUser->ProfilePhotoUrl;
    }
    if (refreshCoins)
        coins->ShowBalance();
    if (refreshTickets)
        tickets->ShowBalance();
    if (refreshVipState)
        m_vip = ResourceManager::instance->IsVip();
    if (refreshNickname)
        m_nickname = NetworkManager::ActiveUser->Nickname;
    // Does not cut a running count short: the level puts the refresh off until its counts have
    // ended.
    if (refreshXpAndLevel)
        headerXpLevel->RefreshXpLevel();
    RefreshSubtitle();
}

void HeaderPanel::RefreshSubtitle()
{
    const nimbo::LongerUserInfo& player = *NetworkManager::ActiveUser;
    m_headline = UI_Manager::LocalisedString(player.LocalisedHeadlineAchievementTitle);
    // Judged by the ID and not by the title, so an ID of 0 counts as not earned even if there is a
    // text.
    m_headlineIsEarned = player.HeadlineAchievementID != 0;
    // The order sets the priority. An unverified player sees the register offer even with a
    // headline, and VIP matters only to a verified player without one: a VIP then gets None,
    // anyone else the VIP offer.
    if (!player.IsVerified)
        m_subtitle = Subtitle::RegisterOffer;
    else if (!m_headline.isEmpty())
        m_subtitle = Subtitle::Headline;
    else
        m_subtitle = ResourceManager::instance->IsVip() ? Subtitle::None : Subtitle::VipOffer;
    emit changed();
}

void HeaderPanel::RegisterCompeleted()
{
    // Only the name needs copying here, since RefreshSubtitle reads the verified flag itself and
    // sends the signal.
    m_nickname = NetworkManager::ActiveUser->Nickname;
    RefreshSubtitle();
}

void HeaderPanel::EnableOrDisableHeaderImage(bool enable)
{
    m_showsImage = enable;
    emit changed();
}

void HeaderPanel::ShowRedDotForNewAchievement(bool show)
{
    m_hasNewAchievement = show;
    emit changed();
}

void HeaderPanel::SetMissionsWidget(ViewObject* widget)
{
    m_missionsWidget = widget;
    emit changed();
}

void HeaderPanel::RegClicked()
{
    // Opens the phone page after the RegisterLogin window; a click on the avatar opens only the
    // latter.
    UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
    UI_Manager::Instance->OpenWindow(WindowType::ProfileRegPhone);
}

void HeaderPanel::OnAvatarHolderBtnClicked()
{
    Log::Info("OnAvatarHolderBtnClicked");
    UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
    GameAnalyticsManager::DesignEvent("Click:Profile:Root");
}

void HeaderPanel::OnCoinBtnClicked()
{
    OpenShop(ShopTabs::COIN, "Click:Profile:Coin");
}

void HeaderPanel::OnTicketBtnClicked()
{
    OpenShop(ShopTabs::TICKET, "Click:Profile:Ticket");
}

void HeaderPanel::OnVipOfferClicked()
{
    UI_Manager::Instance->OpenWindow(WindowType::VipPopup);
}
