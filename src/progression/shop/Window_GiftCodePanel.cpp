/*
 * A press sends the typed code to the hub as one request, and the answer comes back to this
 * window. A null answer ends in an error toast, while a real one goes on to OnSubmitGiftCode,
 * which either refuses the code or books the reward. isInRequest spans the time between, so that
 * one code is under way at a time.
 */
#include "progression/shop/Window_GiftCodePanel.h"

#include "messages/hub/Resources.h"
#include "shell/UI_Manager.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/values/Emptiness.h"
#include "shell/wallet/ResourceManager.h"
#include "shell/windows/BackManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/LocalText.h"
#include "ui/text/Texts.h"
#include "ui/text/WesternDigits.h"

Window_GiftCodePanel::Window_GiftCodePanel()
    : UI_WindowBase(WindowType::GiftCode, Layer::Popups)
{
    ReleaseViewWhenHidden();
}

void Window_GiftCodePanel::SubmitGiftCode()
{
    if (SharedUtils::IsNullOrEmpty(inputField)) {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Not_Valid"));
        return;
    }
    // The first press reads the old value, false, and goes on; a second press before the answer
    // reads true and leaves. The flag goes up only after the blank check, since that early return
    // has no Finally to lower it again.
    if (std::exchange(isInRequest, true))
        return;
    Request(this, NetworkManager::SubmitGiftCode, Text(WesternDigits(inputField)))
        .WithOverlay(true)
        .Finally([this] { isInRequest = false; })
        // The hub's error: the player learns that the code did not go through, and may send it again.
        .OnNull([] { SnackbarManager::instance->NewSnackbar(Texts::Get("Error")); })
        .Then([this](const nimbo::SubmitGiftCodeRes& res) { OnSubmitGiftCode(res); });
}

void Window_GiftCodePanel::CancelClicked()
{
    UI_Manager::Instance->CloseWindow(WindowType::GiftCode);
}

void Window_GiftCodePanel::OnSubmitGiftCode(const nimbo::SubmitGiftCodeRes& res)
{
    if (!res.Result) {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Not_Valid"));
        return;
    }
    BackManager::instance->BackToHome();
    ResourceManager::instance->IncreaseReward(res.GiftCodeData, 0, "Extra", "Code_Gift");
    UI_Manager::Instance->UpdateAvatarAndResources(false, false, false, true, false);
    // A code whose reward holds no VIP time has a duration of 0 here and brings no dialog.
    if (const int vipSeconds = res.GiftCodeData->VIPAccountDuration; vipSeconds > 0)
        UI_Manager::Instance->ShowVipClaimSuccessDialogBox(LocalText::Key("Reward"), vipSeconds);
}
