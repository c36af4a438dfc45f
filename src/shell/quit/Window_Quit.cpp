#include "shell/quit/Window_Quit.h"

#include "engine/Log.h"
#include "messages/hub/ShopConfiguration.h"
#include "platform/Lifecycle.h"
#include "platform/UrlOpener.h"
#include "shell/reminders/LocalNotificationManager.h"
#include "transport/hub/ApplicationInfo.h"
#include "transport/session/NetworkManager.h"

void Window_Quit::ShowWindow(const WindowArgs& args)
{
    const auto advert = NetworkManager::Configs->Configs->FindQuitAd(nimbo::Markets(ApplicationInfo::market));
    if (!advert->Enabled || !advert->LocalAdEnabled) {
        QuitApp();
        return;
    }
    m_advertPath = advert->ImageURL;
    m_advertLink = advert->LinkURL;
    emit changed();
    UI_WindowBase::ShowWindow(args);
}

void Window_Quit::OpenAdvert() const
{
    platform::UrlOpener::Instance->Open(m_advertLink);
}

void Window_Quit::QuitApp()
{
    Log::Info("Quiting");
    Close();
    LocalNotificationManager::SetNotifs();
    platform::Lifecycle::Instance->Quit();
}
