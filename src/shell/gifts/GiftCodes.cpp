/*
 * Redeems a gift code and shows the outcome. Redeem sends the request, and a null answer ends in a
 * general error toast. Any other answer goes to OnResult, which either names the refusal or
 * credits the gift, refreshes the header and announces any VIP time.
 */
#include "shell/gifts/GiftCodes.h"

#include "messages/hub/Resources.h"
#include "messages/hub/Shop.h"
#include "shell/UI_Manager.h"
#include "shell/dialogs/DialogBoxManager.h"
#include "shell/requests/Request.h"
#include "shell/time/Utility.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/wallet/ResourceManager.h"
#include "transport/session/NetworkManager.h"

namespace {

QString RefusalKey(nimbo::GiftCodeError error)
{
    using enum nimbo::GiftCodeError;
    static const QMap<nimbo::GiftCodeError, QString> keys{
        {AlreadyUsed, "Already_Received"_key}, {CodeHasExpired, "Expired"_key}, {InvalidCode, "Not_Valid"_key},
        {MaxUseLimitReached, "Not_Valid"_key}, {NotAvailable, "Not_Valid"_key},
    };
    // An error that is not in the table gets the general text. A used-up code reads the same as an
    // invalid one, since both map to "Not_Valid".
    return keys.value(error, "Error"_key);
}

void OnResult(const nimbo::SubmitGiftCodeRes& res)
{
    // Error matters only on a refusal. A successful answer must carry GiftCodeData, which is read
    // below.
    if (!res.Result) {
        SnackbarManager::instance->NewSnackbar(Texts::Get(RefusalKey(res.Error)));
        return;
    }
    ResourceManager::instance->IncreaseReward(res.GiftCodeData, 0, "Extra", "News_Gift", true);
    UI_Manager::Instance->UpdateAvatarAndResources(false, false, false, true, false);
    // A gift with a duration of 0 shows no VIP dialog.
    if (const int vipSeconds = res.GiftCodeData->VIPAccountDuration; vipSeconds > 0)
        UI_Manager::Instance->ShowVipClaimSuccessDialogBox(LocalText::Key("Reward"), vipSeconds);
}

} // namespace

void GiftCodes::Redeem(Owner owner, const QString& code)
{
    Request(owner, NetworkManager::SubmitGiftCode, code)
        .WithOverlay()
        .OnNull([] { SnackbarManager::instance->NewSnackbar(Texts::Get("Error")); })
        .Then(OnResult);
}

void UI_Manager::ShowVipClaimSuccessDialogBox(const LocalText& title, int seconds)
{
    // A function rather than a finished string, so that the words follow the language in use when
    // the dialog reads them.
    const LocalText content([seconds] {
        return QStringList{Texts::Get("VIP_Account"), Utility::SecondsToYearsOrMonthsOrDays(seconds),
                           Texts::Get("Activated")}
            .join(' ');
    });
    DialogBoxManager::instance->NewDialogBox(this, {.title = title, .content = content});
}
