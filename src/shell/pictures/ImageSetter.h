#pragma once

#include "shell/pictures/PictureItem.h"

// Shows a picture of the content server, named in any of the ways that the hub names one. The first of its properties
// that names a picture holds, so a player's photo comes before the avatar. With none, it shows nothing.
class ImageSetter : public PictureItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url MEMBER m_url NOTIFY sourceChanged)
    Q_PROPERTY(QString path MEMBER m_path NOTIFY sourceChanged)
    Q_PROPERTY(QString zurAvatar MEMBER m_zurAvatar NOTIFY sourceChanged)
    Q_PROPERTY(QString stickerPackName MEMBER m_stickerPackName NOTIFY sourceChanged)
    Q_PROPERTY(QString stickerName MEMBER m_stickerName NOTIFY sourceChanged)
    Q_PROPERTY(int avatarId MEMBER m_avatarId NOTIFY sourceChanged)
    Q_PROPERTY(int groupIconId MEMBER m_groupIconId NOTIFY sourceChanged)
    Q_PROPERTY(int publicGroupIconId MEMBER m_publicGroupIconId NOTIFY sourceChanged)

public:
    static constexpr int None = -1;

    explicit ImageSetter(QQuickItem* parent = nullptr);

    // Each of these takes the place of whatever was named before.
    void SetAvatar(int avatarId) { NameOnly(m_avatarId, avatarId); }
    void SetAvatar(const QString& imageUrl) { SetProfileImage(imageUrl); }
    void SetProfileImage(const QString& url) { NameOnly(m_url, url); }
    void SetGroupIcon(int groupIconId) { NameOnly(m_groupIconId, groupIconId); }
    void SetPublicGroupIcon(int groupIconId) { NameOnly(m_publicGroupIconId, groupIconId); }
    void SetSticker(const QString& stickerPackName, const QString& stickerName)
    {
        m_stickerPackName = stickerPackName;
        NameOnly(m_stickerName, stickerName);
    }

signals:
    void sourceChanged();

private:
    template <class Value>
    void NameOnly(Value& member, Value value)
    {
        m_url = m_path = m_zurAvatar = m_stickerName = QString();
        m_avatarId = m_groupIconId = m_publicGroupIconId = None;
        member = std::move(value);
        emit sourceChanged();
    }

    void componentComplete() override;
    QString WantedUrl() const;
    void Load();

    QString m_url;
    QString m_path;
    QString m_zurAvatar;
    QString m_stickerPackName;
    QString m_stickerName;
    int m_avatarId = None;
    int m_groupIconId = None;
    int m_publicGroupIconId = None;
    QString m_loadedUrl;
};
