/*
 * Collects an address and a message and sends them with the log. ShowWindow fills in what is
 * known, SendSupportMessage checks the fields, and a reply, null or not, ends in OnAnswer.
 */
#include "shell/support/Window_Support.h"

#include "messages/hub/Support.h"
#include "shell/UI_Manager.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "shell/values/Emptiness.h"
#include "transport/session/NetworkManager.h"
#include "transport/storage/ErrorCatcher.h"
#include "ui/text/LocalizationManager.h"
#include "ui/text/Texts.h"

namespace {

// A device that cannot save its log must still be able to ask for help.
QString CollectedLog()
try {
    return ErrorCatcher::instance->SaveAndGetLog();
} catch (const std::exception& failure) {
    Log::Exception(failure);
    return "";
}

} // namespace

void UI_Manager::OpenSupport(const LocalText& title)
{
    // ShowWindow reads the title back as a LocalText at position 0, so type and place must match.
    OpenWindow(WindowType::Support, {title});
}

Window_Support::Window_Support()
    : UI_WindowBase(WindowType::Support, Layer::Popups)
{
    // Title resolves its text on each read, so the signal is enough to show it in the new
    // language.
    connect(LocalizationManager::Instance, &LocalizationManager::languageIndexChanged, this,
            &Window_Support::titleChanged);
}

void Window_Support::ShowWindow(const WindowArgs& args)
{
    supportTitle = args.Get<LocalText>(0);
    // The account's address replaces a typed one; without it, the typed one stays.
    if (!SharedUtils::IsNullOrEmpty(NetworkManager::ActiveUser->Email))
        emailInput = NetworkManager::ActiveUser->Email;
    emit titleChanged();
    emit changed();
    UI_WindowBase::ShowWindow(args);
}

void Window_Support::SendSupportMessage()
{
    if (!emailInput.contains('@') || !emailInput.contains('.')) {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Invalid_Email"));
        return;
    }
    if (SharedUtils::IsNullOrEmpty(messageInpt)) {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Empty_Message"));
        return;
    }
    // If the connection is lost, neither callback runs, and the form stays open with its text.
    Request(this, NetworkManager::SendSupportMessage, emailInput, messageInpt, CollectedLog())
        .WithOverlay()
        .OnNull([this] { OnAnswer(false); })
        .Then([this](const nimbo::SendSupportMessageRes& res) { OnAnswer(res.Result); });
}

void Window_Support::OnAnswer(bool accepted)
{
    SnackbarManager::instance->NewSnackbar(Texts::Get(accepted ? "Report_Sent" : "Error"));
    // A refused message stays in the form, so it can be sent again without retyping.
    if (!accepted)
        return;
    Close();
    messageInpt.clear();
    emit changed();
}
