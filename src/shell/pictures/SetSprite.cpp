/*
 * Starts a loader for the item on each call, which takes the item over from an earlier one. Unless
 * the URL is complete, the session's configuration must be there to build it.
 */
#include "shell/pictures/SetSprite.h"

#include "messages/hub/PicturePaths.h"
#include "shell/pictures/ImageAssetManager.h"
#include "transport/session/NetworkManager.h"

void ProjectExtensions::SetSprite(PictureItem* image, const QString& url, bool completeUrl,
                                  std::function<void()> endAction)
{
    ImageAssetManager::get()
        .load(completeUrl ? url : nimbo::ContentUrl(*NetworkManager::Configs->Configs, url))
        .into(image)
        .setFadeTime(0s)
        .withEndAction(completeUrl ? std::move(endAction) : nullptr)
        .start();
}
