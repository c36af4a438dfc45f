#include "chat/widgets/ChatWatchAdForPublicChatPanel.h"

#include "chat/panel/ChatPanel.h"
#include "chat/window/ChatUiManager.h"
#include "engine/Log.h"
#include "messages/hub/Shop.h"
#include "platform/Settings.h"
#include "platform/analytics/Analytics.h"
#include "shell/adverts/AdManager.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/requests/Request.h"
#include "shell/toasts/SnackbarManager.h"
#include "transport/session/NetworkManager.h"
#include "ui/text/Texts.h"

ChatWatchAdForPublicChatPanel::ChatWatchAdForPublicChatPanel()
    : ViewObject(Layer::Embedded)
{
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
    isOnAdFinishedCallbackCalled = false;
    QString serviceName;
    const bool showing = AdManager::instance->ShowVideoAd(
        {this, [this](bool rewarded, const QString& service) { OnAdFinished(rewarded, service); }}, serviceName);
    if (showing) {
        GameAnalyticsManager::DesignEvent("Ad:PublicChat");
    } else {
        SnackbarManager::instance->NewSnackbar(Texts::Get("No_Ad"));
    }
    Request(this, NetworkManager::AdWatched, showing, serviceName).Then();
}

void ChatWatchAdForPublicChatPanel::OnAdFinished(bool rewarded, const QString& serviceName)
{
    Log::Info(QString("[ChatWatchAdForPublicChatPanel] OnAdFinished rewarded: %1 service: %2")
                  .arg(rewarded ? "True" : "False", serviceName));
    // Some services report the end of one advert twice.
    if (isOnAdFinishedCallbackCalled) {
        Log::Info("[ChatWatchAdForPublicChatPanel] isOnAdFinishedCallbackCalled == true");
        return;
    }
    isOnAdFinishedCallbackCalled = true;
    if (!rewarded)
        return;

    Request(this, NetworkManager::VideoAdWatchedInPublicChat).WithOverlay().Then([this](const auto& res) {
        OnVideoAdWatchedInPublicChat(res);
    });
    try {
        platform::Analytics::Instance->SendAttributionEvent(
            platform::Settings::Instance->GetString("VideoAdAttributionEventToken"));
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
}

void ChatWatchAdForPublicChatPanel::OnVideoAdWatchedInPublicChat(const nimbo::VideoAdWatchedRes& res)
{
    if (!res.Result) {
        SnackbarManager::instance->NewSnackbar(Texts::Get("Server_Connection_Error"));
        return;
    }
    if (!currentChatPanel)
        return;
    currentChatPanel->CanSendTextMessageInPublic = true;
    currentChatPanel->chatUiManager->RefreshChatIsNotAvailable();
}
