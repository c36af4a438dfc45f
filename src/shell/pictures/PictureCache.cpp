/*
 * Turns an address into a hashed name and keeps two files under it, the picture and its byte count
 * as text, which IsWhole compares.
 */
#include "shell/pictures/PictureCache.h"

#include "platform/DataFolder.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace PictureCache {
namespace {

platform::Folder Lengths()
{
    return Folder().Subfolder("lengths");
}

} // namespace

platform::Folder Folder()
{
    return platform::DataFolder::Instance->Subfolder("ImageAssetManager");
}

QString NameOf(const QString& url)
{
    QByteArray ascii;
    // Works byte by byte: "é" is C3 A9 in UTF-8 and becomes "%C3%A9", the same name as for an
    // address already encoded so.
    for (const char byte : url.toUtf8())
        ascii += uchar(byte) < 0x80 ? QByteArray(1, byte) : QByteArray(1, byte).toPercentEncoding();
    return QCryptographicHash::hash(ascii, QCryptographicHash::Md5).toHex().toUpper();
}

void Store(const QString& name, const QByteArray& content)
{
    Folder().Write(name, content);
    Lengths().Write(name, QByteArray::number(content.size()));
}

bool IsWhole(const QString& name)
{
    const QFileInfo picture(Folder().PathOf(name));
    if (!picture.isFile())
        return false;
    try {
        const auto length = Lengths().Read(name);
        // Compared as decimal text: a picture of 2048 bytes needs exactly "2048".
        return length && *length == QByteArray::number(picture.size());
    } catch (const platform::Failure&) {
        return false;
    }
}

void Remove(const QString& name)
{
    // The length goes first, so that if the second removal fails, the picture left behind does not
    // count as whole.
    Lengths().Remove(name);
    Folder().Remove(name);
}

} // namespace PictureCache
