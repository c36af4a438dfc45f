#include "shell/pictures/ImageSetter.h"

#include "messages/hub/PicturePaths.h"
#include "messages/hub/ZurEvent.h"
#include "shell/pictures/SetSprite.h"
#include "shell/values/Emptiness.h"
#include "transport/session/NetworkManager.h"

ImageSetter::ImageSetter(QQuickItem* parent)
    : PictureItem(parent)
{
    connect(this, &ImageSetter::sourceChanged, this, &ImageSetter::Load);
    // A new configuration may name other files, and what failed while the network was away deserves another try.
    NetworkManager::ServerStatusUpdate.Subscribe(this, [this](NetworkManager::ServerStatusMessage status) {
        if (status == NetworkManager::ServerStatusMessage::ConfigsReceived)
            Load();
    });
}

void ImageSetter::componentComplete()
{
    PictureItem::componentComplete();
    Load();
}

QString ImageSetter::WantedUrl() const
{
    const nimbo::GameConfigs& configs = *NetworkManager::Configs->Configs;
    if (!SharedUtils::IsNullOrEmpty(m_url))
        return m_url;
    if (!m_zurAvatar.isEmpty())
        return ZurAvatarUrl(configs, nimbo::ZurAvatar{.Image = m_zurAvatar});

    for (const QString& path :
         {m_path, nimbo::PicturePath(configs.AssetManager->StickersFolder + '/' + m_stickerPackName, m_stickerName),
          AvatarPath(configs, m_avatarId), GroupIconPath(configs, m_groupIconId),
          PublicGroupIconPath(configs, m_publicGroupIconId)}) {
        if (!path.isEmpty())
            return ContentUrl(configs, path);
    }
    return {};
}

void ImageSetter::Load()
{
    if (!isComponentComplete())
        return;
    const QString url = WantedUrl();
    if (url == m_loadedUrl && (IsReady() || loader))
        return;

    // A reused row must not show its last player while the next one's picture is on the way.
    m_loadedUrl = url;
    Clear();
    if (!url.isEmpty())
        ProjectExtensions::SetSprite(this, url, true);
}
