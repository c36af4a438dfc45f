// Feeds the reader of what a page tells the app, an address of its scheme such as native://GameClosed?Reason=1, with
// the input as its UTF-8 text. The reader may refuse a text but never fail, and whatever it gives must be true to the
// text: the scheme is all before the first "://", and each argument is found under its name.

#include "platform/webview/PageMessage.h"

#include <QtGlobal>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto message = platform::PageMessage::Parse(text);
    const qsizetype schemeLength = text.indexOf("://");
    if (message.has_value() != (schemeLength > 0))
        qFatal("A page message is read although it has no scheme, or refused although it has one");
    if (!message)
        return 0;

    if (message->scheme != text.left(schemeLength) || message->rawMessage != text)
        qFatal("A page message's scheme or text is not what the page sent");
    for (const auto& [key, value] : message->args) {
        const auto found = message->Arg(key);
        if (!found)
            qFatal("A page message's argument is not found under its own name");
        // As the messages' handlers read them.
        bool isNumber = false;
        found->toInt(&isNumber);
        found->toDouble(&isNumber);
    }
    return 0;
}
