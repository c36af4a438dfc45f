/*
 * Decides whether a feed's dot shows by comparing the feed's newest ID with the one in the
 * preferences. The stored ID is read again on each call and no copy is kept, so marks with the
 * same key agree.
 */
#include "people/feed/SeenMark.h"

#include "shell/reddots/RedDotManager.h"
#include "transport/session/NetworkManager.h"
#include "transport/storage/DataPersistanceUtility.h"

int SeenMark::LastSeen() const
{
    return DataPersistanceUtility::LoadDataFromPreferences<int>(m_key);
}

void SeenMark::SetLastSeen(int id) const
{
    if (id > LastSeen())
        DataPersistanceUtility::SaveDataToPreferences(id, m_key);
}

void SeenMark::ShowOrHideDot(int newestId) const
{
    // With 7 stored, a newest ID of 8 shows the dot and 7 hides it. Storing an ID does not touch
    // the dot.
    SetDot(LastSeen() < newestId);
}

void SeenMark::HideDot() const
{
    SetDot(false);
}

// The rows lie in the friends sub-tab, which rolls up to the footer's people tab.
void SeenMark::SetDot(bool shown) const
{
    if (!RedDotManager::instance)
        return;
    RedDotManager::instance->ShowOrHideRedDot(shown, m_dot);
    RedDotManager::instance->RefreshFriendsAndGroups_FriendsTab();
    RedDotManager::instance->RefreshFriendsInNavigationbar();
}

QString SeenMark::AvatarPath(const QString& fileName)
{
    return fileName.isEmpty() ? QString()
                              : NetworkManager::Configs->Configs->AssetManager->AvatarsFolder + "/" + fileName;
}
