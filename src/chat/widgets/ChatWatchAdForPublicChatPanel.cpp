/*
 * Links three steps: a rewarded video, a request that tells the hub it was watched, and the
 * unlocking of the chat panel given to Init. Each step starts from the callback of the one before,
 * so the panel is unlocked only after the hub's positive answer.
 */
#include "chat/widgets/ChatWatchAdForPublicChatPanel.h"

#include "chat/panel/ChatPanel.h"
#include "chat/window/ChatUiManager.h"
#include "messages/hub/Shop.h"
#include "shell/adverts/RewardedAdvert.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

ChatWatchAdForPublicChatPanel::ChatWatchAdForPublicChatPanel()
    : ViewObject(Layer::Embedded)
    , m_advert(new RewardedAdvert(this, {.name = "PublicChat", .logTag = "[ChatWatchAdForPublicChatPanel]"}))
{
    // The description is made from the current language's texts, so the view has to read it again
    // when the language changes.
    connect(LocalizationManager::Instance, &LocalizationManager::languageIndexChanged, this,
            &ChatWatchAdForPublicChatPanel::descriptionChanged);
}

void ChatWatchAdForPublicChatPanel::Init(ChatPanel* panel, int /*hours*/)
{
    currentChatPanel = panel;
    emit descriptionChanged();
}

QString ChatWatchAdForPublicChatPanel::DescriptionText()
{
    return Texts::Get("Not_Vip") + '\n' + Texts::Get("PublicChat_Ad");
}

void ChatWatchAdForPublicChatPanel::WatchAd()
{
    m_advert->Watch([this] {
        Request(this, NetworkManager::VideoAdWatchedInPublicChat).WithOverlay().Then([this](const auto& res) {
            OnVideoAdWatchedInPublicChat(res);
        });
    });
}

void ChatWatchAdForPublicChatPanel::OnVideoAdWatchedInPublicChat(const nimbo::VideoAdWatchedRes& res)
{
    if (!res.Result) {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Server_Connection_Error"));
        return;
    }
    // The panel may have been destroyed while the video or the request was running.
    if (!currentChatPanel)
        return;
    // The permission is set before the window refreshes its notice, so that the refresh finds the
    // new value.
    currentChatPanel->CanSendTextMessageInPublic = true;
    currentChatPanel->chatUiManager->RefreshChatIsNotAvailable();
}
