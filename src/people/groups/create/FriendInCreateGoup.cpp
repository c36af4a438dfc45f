#include "people/groups/create/FriendInCreateGoup.h"

#include "people/groups/GroupsManager.h"
#include "shell/UI_Manager.h"
#include "shell/values/Emptiness.h"

FriendInCreateGoup::FriendInCreateGoup(const nimbo::ShortUserInfo& info, QObject* parent)
    : QObject(parent)
    , friendInfo(info)
    , nickName(info.Nickname)
{
    UI_Manager::SetAvatarButtonHandler(m_avatarButton, friendInfo.ID);
}

QString FriendInCreateGoup::PhotoUrl() const
{
    return SharedUtils::IsNullOrEmpty(friendInfo.ProfilePhotoUrl) ? QString() : QString(friendInfo.ProfilePhotoUrl);
}

void FriendInCreateGoup::SelectClicked()
{
    const bool wasSelected = std::exchange(isSelected, !isSelected);
    emit selectedChanged();
    if (!GroupsManager::instance)
        return;
    std::vector<Record<nimbo::ShortUserInfo>>& ticked = GroupsManager::instance->freindsToAddToGroup.Edit();
    if (wasSelected)
        std::erase_if(ticked,
                      [this](const Record<nimbo::ShortUserInfo>& info) { return info && info->ID == UserId(); });
    else
        ticked.emplace_back(friendInfo);
}

void FriendInCreateGoup::AvatarClicked() const
{
    if (m_avatarButton)
        m_avatarButton();
}
