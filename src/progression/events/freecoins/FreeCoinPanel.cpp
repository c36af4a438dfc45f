/*
 * Ties the free-coin offers to the configuration and to the player's claimed flags. OnCreated
 * gives the offers their rewards, and RefreshButtonsState, run at activation and after a granted
 * claim, hides those already taken. A tap on a social offer goes through OpenSocialPage, a
 * one-second wait, the claim request and OnSocialClaimed. During the wait m_holdsOverlay records
 * that this panel has the loading overlay up, so that it is hidden once for each time it was
 * shown.
 */
#include "progression/events/freecoins/FreeCoinPanel.h"

#include "engine/DelayedCall.h"
#include "messages/hub/Shop.h"
#include "messages/hub/ShopConfiguration.h"
#include "people/profile/UI_RegisterLoginPanel.h"
#include "platform/UrlOpener.h"
#include "progression/events/freecoins/EachFreeCoinButton.h"
#include "progression/events/freecoins/WatchAdButtonInFreeCoin.h"
#include "progression/events/wheel/WheelOfFortuneButton.h"
#include "progression/events/wheel/WheelOfFortuneManager.h"
#include "shell/Ports.h"
#include "shell/UI_Manager.h"
#include "shell/requests/Request.h"
#include "shell/wallet/ResourceManager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"

namespace {

const nimbo::GameConfigs& Configs()
{
    return *NetworkManager::Configs->Configs;
}

} // namespace

FreeCoinPanel::FreeCoinPanel()
    : ViewObject(Layer::Embedded)
    , registerButton(Create<EachFreeCoinButton>())
    , instagramButton(Create<EachFreeCoinButton>())
    , telegramButton(Create<EachFreeCoinButton>())
    , inviteFriendButton(Create<EachFreeCoinButton>())
    , watchAdButton(Create<WatchAdButtonInFreeCoin>())
{
}

void FreeCoinPanel::OnCreated()
{
    const nimbo::GameConfigs& configs = Configs();
    inviteFriendButton->SetButton(configs.InvitationReward, [] { shell::peoplePlaces->InviteClicked(); });
    registerButton->SetButton(configs.RegistrationInfo.RegistrationReward, [this] { RegisterClicked(); });
    instagramButton->SetButton(configs.FreeCoinInfos->Instagram->Reward, [this] {
        // The address is read from the configuration again at the tap, because configs is a local
        // reference of OnCreated and is not captured.
        OpenSocialPage(Configs().FreeCoinInfos->Instagram->Url, &FreeCoinPanel::SendClaimInstagramReward);
    });
    telegramButton->SetButton(configs.FreeCoinInfos->Telegram->Reward, [this] {
        OpenSocialPage(Configs().FreeCoinInfos->Telegram->Url, &FreeCoinPanel::SendClaimTelegramReward);
    });
    watchAdButton->SetButton(configs.FreeCoinInfos->WatchAd->Reward);
    if (WheelOfFortuneManager::instance)
        WheelOfFortuneManager::instance->Button()->SetFreeCoinPanel(this);
}

void FreeCoinPanel::OnActivated()
{
    RefreshButtonsState();
}

void FreeCoinPanel::OnDestroyed()
{
    // Covers a panel destroyed between the tap and the claim: the flag goes with the panel, so no
    // later call here could take the overlay down.
    ReleaseWaitingOverlay();
}

void FreeCoinPanel::RefreshButtonsState()
{
    const nimbo::LongerUserInfo& user = *NetworkManager::ActiveUser;
    registerButton->RefreshButtonState(user.IsVerified);
    instagramButton->RefreshButtonState(user.ClaimedInstagramReward);
    telegramButton->RefreshButtonState(user.ClaimedTelegramReward);
    // No claimed flag ends the invitation offer, so it is shown at every refresh.
    inviteFriendButton->RefreshButtonState(false);
    watchAdButton->RefreshButtonState();
    // Comes after the buttons are set, because views read UseWideWheelButton again on this signal
    // and it counts the buttons active at that moment.
    emit buttonsRefreshed();
}

bool FreeCoinPanel::UseWideWheelButton() const
{
    // With only the registration taken, 0 + 1 + 1 = 2 is even and the wheel's button is wide; with
    // all three open, 3 is odd and it is not. All three taken gives 0, which is wide too. The
    // invitation and advert buttons are left out of the count.
    const int shown = int(registerButton->IsActiveSelf()) + int(instagramButton->IsActiveSelf())
                      + int(telegramButton->IsActiveSelf());
    return shown % 2 == 0;
}

void FreeCoinPanel::SetWheelOfFortuneButton(ViewObject* button)
{
    wheelOfFortuneButton = button;
    emit wheelChanged();
}

void FreeCoinPanel::SetFakeButtonShown(bool shown)
{
    fakeButton = shown;
    emit wheelChanged();
}

void FreeCoinPanel::RegisterClicked()
{
    BackManager::instance->BackToHome();
    UI_Manager::Instance->OpenWindow(WindowType::RegisterLogin);
    // Looked up after the window is asked to open; with no panel registered at that point, the two
    // steps to its registration form are skipped.
    if (UI_RegisterLoginPanel::instance) {
        UI_RegisterLoginPanel::instance->SettingClicked();
        UI_RegisterLoginPanel::instance->RegisterClicked();
    }
}

void FreeCoinPanel::OpenSocialPage(const QString& url, void (FreeCoinPanel::*sendClaim)())
{
    platform::UrlOpener::Instance->Open(url);
    // A second tap during the wait finds the overlay already held and does not show it again,
    // which keeps it to one ShowLoading for the one HideLoading in ReleaseWaitingOverlay.
    if (!m_holdsOverlay) {
        UI_Manager::Instance->ShowLoading(true);
        m_holdsOverlay = true;
    }
    CallAfter(this, 1s, std::bind_front(sendClaim, this));
}

void FreeCoinPanel::ReleaseWaitingOverlay()
{
    // Tests and clears the flag in one step, so a call without a held overlay, such as OnDestroyed
    // after the claim was sent, does nothing.
    if (std::exchange(m_holdsOverlay, false))
        UI_Manager::Instance->HideLoading();
}

// The request holds the overlay from here on, through any wait for the session, and lets go of it at the reply.
void FreeCoinPanel::SendClaimInstagramReward()
{
    Request(this, NetworkManager::ClaimInstagramReward).WithOverlay(true).Then([this](const auto& res) {
        OnClaimInstagramReward(res);
    });
    // Released only after the request is made with its own overlay; the other order would leave a
    // gap in which the page could be tapped.
    ReleaseWaitingOverlay();
}

void FreeCoinPanel::SendClaimTelegramReward()
{
    Request(this, NetworkManager::ClaimTelegramReward).WithOverlay(true).Then([this](const auto& res) {
        OnClaimTelegramReward(res);
    });
    ReleaseWaitingOverlay();
}

void FreeCoinPanel::OnClaimInstagramReward(const nimbo::ClaimInstagramRewardRes& res)
{
    OnSocialClaimed(res.Result, &nimbo::LongerUserInfo::ClaimedInstagramReward, Configs().FreeCoinInfos->Instagram,
                    "Instagram");
}

void FreeCoinPanel::OnClaimTelegramReward(const nimbo::ClaimTelegramRewardRes& res)
{
    OnSocialClaimed(res.Result, &nimbo::LongerUserInfo::ClaimedTelegramReward, Configs().FreeCoinInfos->Telegram,
                    "Telegram");
}

// A refusal shows nothing, and the offer stays to be tried again.
void FreeCoinPanel::OnSocialClaimed(bool granted, bool nimbo::LongerUserInfo::*claimed,
                                    const Record<nimbo::GameConfigs::SocialFreeCoinData>& page, const QString& itemId)
{
    if (!granted)
        return;
    ResourceManager::instance->IncreaseReward(page->Reward, 0, "Extra", itemId);
    // Set before the refresh, which reads this flag to hide the offer; the other way round, the
    // button would stay until the next refresh.
    NetworkManager::ActiveUser.Edit().*claimed = true;
    RefreshButtonsState();
}
