#include "people/feed/support/SupportMessagesManager.h"

#include "people/feed/support/SupportMessagesPanel.h"
#include "shell/reddots/RedDotManager.h"
#include "shell/requests/Request.h"
#include "transport/hub/HubPushes.h"
#include "transport/session/NetworkManager.h"
#include "transport/storage/DataPersistanceUtility.h"

using nimbo::SupportMessage;

void SupportMessagesManager::OnCreated()
{
    NetworkManager::ServerNewSupportMessage.Subscribe(this,
                                                      &SupportMessagesManager::NetworkManager_ServerNewSupportMessage);
    Request(this, NetworkManager::SendGetSupportMessages).Then([this](const nimbo::GetSupportMessagesRes& res) {
        OnGetSupportMessages(res);
    });
}

void SupportMessagesManager::OnGetSupportMessages(const nimbo::GetSupportMessagesRes& res)
{
    ShowOrHideRedDot(SetMessages(res.SupportMessages));
}

// A push that carries no message says nothing.
void SupportMessagesManager::NetworkManager_ServerNewSupportMessage(const nimbo::NewSupportMessage& push)
{
    if (!push.SupportMessages)
        return;
    ShowOrHideRedDot(SetMessages({push.SupportMessages}));
}

int SupportMessagesManager::SetMessages(const Records<SupportMessage>& messages)
{
    for (const Record<SupportMessage>& message : messages) {
        if (message)
            m_messages.Edit().push_back(message);
    }
    if (supportMessagesPanel)
        return m_lastReceivedId = supportMessagesPanel->SetMessages(messages);
    if (!m_messages.empty())
        m_lastReceivedId = m_messages.end()[-1]->ID;
    return m_lastReceivedId;
}

void SupportMessagesManager::SetSupportMessagesPanel(SupportMessagesPanel* panel)
{
    supportMessagesPanel = panel;
    panel->SetMessages(m_messages);
}

void SupportMessagesManager::ShowOrHideRedDot(int lastReceivedMessageId)
{
    if (!RedDotManager::instance)
        return;
    RedDotManager::instance->ShowOrHideRedDot(GetLastSeenMessageId() < lastReceivedMessageId,
                                              RedDotType::SupportFriendItem);
    RedDotManager::instance->RefreshSomeRedDots(true, false, true);
}

void SupportMessagesManager::HideRedDot()
{
    if (!RedDotManager::instance)
        return;
    RedDotManager::instance->ShowOrHideRedDot(false, RedDotType::SupportFriendItem);
    RedDotManager::instance->RefreshSomeRedDots(true, false, true);
}

int SupportMessagesManager::GetLastSeenMessageId()
{
    return DataPersistanceUtility::LoadDataFromPreferences<int>(lastSeenMessageIdFileName);
}

void SupportMessagesManager::SetLastSeenMessageId(int id)
{
    if (id > GetLastSeenMessageId())
        DataPersistanceUtility::SaveDataToPreferences(id, lastSeenMessageIdFileName);
}

QString SupportMessagesManager::supportAvatarUrl()
{
    const auto& configs = *NetworkManager::Configs->Configs;
    const QString file = configs.SupportInfos->AvatarFileName;
    return file.isEmpty() ? QString() : configs.AssetManager->AvatarsFolder + "/" + file;
}
