#pragma once

#include "messages/hub/Players.h"
#include "transport/hub/HubTypes.h"

class PictureItem;

// A player's picture in a native game: the photo or else the avatar, but neither when the avatar is not a known one.
namespace GamesCommon {

// Complete, or empty. For a view: `PlayerAvatar { photoUrl: … }`.
QString AvatarUrl(const nimbo::ShortUserInfo& userInfo);

// Leaves the image as it is when there is no picture.
void SetAvatar(PictureItem* image, const nimbo::ShortUserInfo& userInfo);

} // namespace GamesCommon
