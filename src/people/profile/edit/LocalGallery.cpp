#include "people/profile/edit/LocalGallery.h"

#include <QDir>
#include <QStandardPaths>

void LocalGallery::PickPicture(Owner owner, std::function<void(const QImage&)> picked)
{
    if (!owner)
        return;
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    const QFileInfoList pictures
        = folder.entryInfoList({"*.png", "*.jpg", "*.jpeg"}, QDir::Files | QDir::Readable, QDir::Time);
    for (const QFileInfo& file : pictures) {
        const QImage picture(file.absoluteFilePath());
        if (!picture.isNull()) {
            picked(picture);
            return;
        }
    }
}
