/*
 * Collects support messages from one fetch at creation and from later pushes, and updates the dot
 * after each. Both ways meet in SetMessages, which stores the messages, passes them to the window
 * if there is one, and gives the ID that the seen mark compares. A window that registers later
 * gets the whole stored list.
 */
#include "people/feed/support/SupportMessagesManager.h"

#include "people/feed/support/SupportMessagesPanel.h"
#include "shell/requests/Request.h"
#include "transport/hub/HubPushes.h"
#include "transport/session/NetworkManager.h"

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
    // The single message is wrapped in a list, to take the same path as a fetched one.
    ShowOrHideRedDot(SetMessages({push.SupportMessages}));
}

int SupportMessagesManager::SetMessages(const Records<SupportMessage>& messages)
{
    for (const Record<SupportMessage>& message : messages) {
        // Empty records are left out here, so the last stored element can be read for its ID
        // below.
        if (message)
            m_messages.Edit().push_back(message);
    }
    // The window gets only the new messages, having taken the earlier ones when it registered. Its
    // answer replaces the remembered ID.
    if (supportMessagesPanel)
        return m_lastReceivedId = supportMessagesPanel->SetMessages(messages);
    // With nothing stored the ID stays at its initial 0.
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
    supportFriendItemRedDot.ShowOrHideDot(lastReceivedMessageId);
}

void SupportMessagesManager::HideRedDot()
{
    supportFriendItemRedDot.HideDot();
}

QString SupportMessagesManager::supportAvatarUrl()
{
    return SeenMark::AvatarPath(NetworkManager::Configs->Configs->SupportInfos->AvatarFileName);
}
