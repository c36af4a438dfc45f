#pragma once

#include "platform/Folder.h"

// The downloaded pictures, a file for each address, in the data folder. Beside each lies the length it was saved
// with, written after it: a picture whose length differs, or that has none, is not whole and is fetched again.
namespace PictureCache {

platform::Folder Folder();
// What lies outside ASCII is percent-encoded, so that two Persian names of one length get a file each.
QString NameOf(const QString& url);

// Both throw platform::Failure when the storage fails.
void Store(const QString& name, const QByteArray& content);
void Remove(const QString& name);
// False also when the storage fails.
bool IsWhole(const QString& name);

} // namespace PictureCache
