/*
 * Runs the VIP popup, which offers either the free trial or the VIP packs. Packs and button text
 * are made once at creation, while each showing reads the account again to choose between the two.
 * A granted claim updates wallet, resource display and chat, marks the trial as used and goes
 * back.
 */
#include "progression/shop/VipPopupPanel.h"

#include "chat/manager/ChatManager.h"
#include "messages/hub/ShopConfiguration.h"
#include "shell/UI_Manager.h"
#include "shell/requests/Request.h"
#include "shell/wallet/ResourceManager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/LocalizationManager.h"

namespace {

constexpr int HoursInDay = 24;

} // namespace

VipPopupPacksPanel::VipPopupPacksPanel(QObject* parent)
    : VipPacksPanel(parent)
{
    if (UI_Manager::Instance)
        UI_Manager::Instance->OnLangChanged.Subscribe(this, [this] { OnLangChanged(); });
}

void VipPopupPacksPanel::SetPacks(const Records<nimbo::PurchaseItem>& packs)
{
    // Without pictures the cards stay as the template made them.
    AddCards(packs, !sprites.isEmpty());
    // Writes the perks for the first time; later calls come from language switches.
    OnLangChanged();
}

void VipPopupPacksPanel::OnLangChanged()
{
    VipFeaturesParent = GetVipFeaturesArray();
    emit featuresChanged();
}

VipPopupPanel::VipPopupPanel()
    : UI_WindowBase(WindowType::VipPopup, Layer::Popups)
    , vipPopupPacksPanel(new VipPopupPacksPanel(this))
{
}

void VipPopupPanel::OnCreated()
{
    UI_WindowBase::OnCreated();
    const nimbo::GameConfigs& configs = *NetworkManager::Configs->Configs;
    vipPopupPacksPanel->SetPacks(configs.PurchasePackages->VIPAccountPacks);
    // Whole days only: 72 hours give 3, and 36 give 1.
    claimButtonText = QStringList{LocalizationManager::GetLocalizedValue("Activate"),
                                  QString::number(configs.TrialVIPDurationHours / HoursInDay),
                                  LocalizationManager::GetLocalizedValue("Free_Days")}
                          .join(' ');
}

void VipPopupPanel::ShowWindow(const WindowArgs& args)
{
    UI_WindowBase::ShowWindow(args);
    const bool canClaim = NetworkManager::ActiveUser->CanGetTrialVIP;
    // Exactly one of the two is shown.
    vipPacksHolder = !canClaim;
    claimTrialButton = canClaim;
    emit stateChanged();
}

void VipPopupPanel::ClaimTrialClicked()
{
    // The button is tested first: a tap without it must not set isInRequest, since no request
    // would follow to clear it.
    if (!claimTrialButton || std::exchange(isInRequest, true))
        return;
    Request(this, NetworkManager::SendClaimTrialVIP)
        .WithOverlay(true)
        .Finally([this] { isInRequest = false; })
        .Then([this](const nimbo::ClaimTrialVIPRes& res) { OnClaimTrialVip(res); });
}

void VipPopupPanel::OnClaimTrialVip(const nimbo::ClaimTrialVIPRes& res)
{
    // A refusal leaves the button to be pressed again.
    if (!res.Result)
        return;
    ResourceManager::instance->IncreaseVipDuration(res.VIPDuration);
    UI_Manager::Instance->UpdateAvatarAndResources(true, true, true, true, true);
    // The chat may not exist yet, so its refresh is optional.
    if (ChatManager::instance) {
        ChatManager::instance->SetCanSendChatInPublicGroups();
        ChatManager::instance->RefreshChatIsNotAvailables();
    }
    // Makes the next ShowWindow choose the packs.
    NetworkManager::ActiveUser.Edit().CanGetTrialVIP = false;
    BackManager::instance->BackClicked();
}
