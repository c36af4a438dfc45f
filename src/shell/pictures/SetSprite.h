#pragma once

#include <QString>

#include <functional>

class PictureItem;

namespace ProjectExtensions {

// Loads a picture through the cache, with no fade. A path that is not a complete URL lies under the asset base URL.
// Only a complete URL has its end action run.
void SetSprite(PictureItem* image, const QString& url, bool completeUrl = false, std::function<void()> endAction = {});

} // namespace ProjectExtensions
