/*
 * Opens the support thread on a tap, after recording an analytics event, and takes the row's
 * avatar from the support manager.
 */
#include "people/feed/support/SupportFriendItem.h"

#include "people/feed/support/SupportMessagesManager.h"
#include "shell/UI_Manager.h"
#include "shell/analytics/GameAnalyticsManager.h"

void SupportFriendItem::OpenSupportChatClicked()
{
    GameAnalyticsManager::DesignEvent("Click:People:Support");
    UI_Manager::Instance->OpenWindow(WindowType::SupportMessagesPanel);
}

QString SupportFriendItem::Avatar()
{
    return SupportMessagesManager::supportAvatarUrl();
}
