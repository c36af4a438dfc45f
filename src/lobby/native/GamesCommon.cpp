/*
 * Picks the one picture address that stands for a player, and puts it on an image if there is one.
 */
#include "lobby/native/GamesCommon.h"

#include "messages/hub/PicturePaths.h"
#include "shell/pictures/SetSprite.h"
#include "transport/session/NetworkManager.h"

QString GamesCommon::AvatarUrl(const nimbo::ShortUserInfo& userInfo)
{
    const nimbo::GameConfigs& configs = *NetworkManager::Configs->Configs;
    const QString avatar = nimbo::ContentUrl(configs, nimbo::AvatarPath(configs, userInfo.Avatar));
    // The avatar is tested first: with no avatar address the result is empty even if there is a
    // photo. A photo address of nothing but spaces counts as none.
    return avatar.isEmpty() || userInfo.ProfilePhotoUrl.trimmed().isEmpty() ? avatar : userInfo.ProfilePhotoUrl;
}

void GamesCommon::SetAvatar(PictureItem* image, const nimbo::ShortUserInfo& userInfo)
{
    if (const QString url = AvatarUrl(userInfo); !url.isEmpty())
        ProjectExtensions::SetSprite(image, url, true);
}
