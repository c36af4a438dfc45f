/*
 * Fetches the picture again whenever its url changes, clearing the old one first and bypassing the
 * cache and the fade.
 */
#include "app/cdntest/TestCdnImageItem.h"

#include "engine/Log.h"
#include "shell/pictures/ImageAssetManager.h"

TestCdnImageItem::TestCdnImageItem(QQuickItem* parent)
    : PictureItem(parent)
{
    connect(this, &TestCdnImageItem::urlChanged, this, [this] {
        Clear();
        ImageAssetManager::get().load(m_url).into(this).setCached(false).setFadeTime(0s).start();
    });
}

void TestCdnImageItem::LogUrl() const
{
    Log::Info(m_url);
}
