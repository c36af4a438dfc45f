#pragma once

#include "engine/Publication.h"
#include "engine/SceneObject.h"
#include "messages/hub/Support.h"
#include "people/feed/SeenMark.h"

class SupportMessagesPanel;

// The player's thread with support: fetched once with the main scene, grown by the server's pushes, and kept for the
// thread window, which is made when it first opens. The highest support message ID that the player has seen is kept
// in the preferences, and the support row's dot shows while a newer one has come.
class SupportMessagesManager : public SceneObject {
    Q_OBJECT

public:
    static inline SupportMessagesManager* instance = nullptr;
    static inline const QString lastSeenMessageIdFileName = "lsmifn";

    void OnGetSupportMessages(const nimbo::GetSupportMessagesRes& res);

    void ShowOrHideRedDot(int lastReceivedMessageId);
    void HideRedDot();

    int GetLastSeenMessageId() const { return supportFriendItemRedDot.LastSeen(); }
    // The stored ID never goes down.
    void SetLastSeenMessageId(int id) const { supportFriendItemRedDot.SetLastSeen(id); }

    // A path under the asset base; empty while the configuration names no support avatar.
    static QString supportAvatarUrl();

    // The window takes every message that has come so far, and from then on each one as it comes.
    void SetSupportMessagesPanel(SupportMessagesPanel* panel);

protected:
    void OnCreated() override;

private:
    void NetworkManager_ServerNewSupportMessage(const nimbo::NewSupportMessage& push);
    // Keeps the messages for the window, or hands them to it, and gives the ID of the newest one so far.
    int SetMessages(const Records<nimbo::SupportMessage>& messages);

    const SeenMark supportFriendItemRedDot{lastSeenMessageIdFileName, RedDotType::SupportFriendItem};
    SupportMessagesPanel* supportMessagesPanel = nullptr;
    Records<nimbo::SupportMessage> m_messages = Records<nimbo::SupportMessage>::Empty();
    int m_lastReceivedId = 0;
    Publication<SupportMessagesManager> m_publication{instance, this};
};
