// Apart from the reading of the messages, which needs nothing else.

#include "platform/Settings.h"
#include "platform/webview/PageMessage.h"

namespace platform {

QString PageMessage::GameScheme()
{
    return Settings::Instance->GetString("PageMessageScheme");
}

} // namespace platform
