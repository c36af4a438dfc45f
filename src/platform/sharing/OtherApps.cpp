#include "platform/sharing/OtherApps.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

void LocalOtherApps::Share(const SharedText& text)
{
    // Messengers leave the subject out too.
    QGuiApplication::clipboard()->setText(text.body.isEmpty() ? text.subject : text.body);
}

} // namespace platform
