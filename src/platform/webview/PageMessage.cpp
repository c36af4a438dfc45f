/*
 * Splits an address by hand into scheme, path and arguments, and looks arguments up by key. The
 * text is cut at its separators before the parts are decoded, so an escaped '&' or '=' stays
 * inside its value.
 */
#include "platform/webview/PageMessage.h"

#include <QUrl>

namespace platform {
namespace {

QString Decoded(const QString& text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

} // namespace

// Not with QUrl, which would lower-case the path as a host name and cut "color=#ff8800" short at the '#'.
std::optional<PageMessage> PageMessage::Parse(const QString& text)
{
    const QString separator = "://";
    const auto schemeLength = text.indexOf(separator);
    // Zero is an empty scheme, as in "://x", and is refused like a missing separator.
    if (schemeLength <= 0)
        return std::nullopt;

    const QString rest = text.mid(schemeLength + separator.size());
    PageMessage message{
        .scheme = text.left(schemeLength), .path = Decoded(rest.section('?', 0, 0)), .rawMessage = text};
    if (message.path.endsWith('/'))
        message.path.chop(1);
    // "a=1=2&&b=x%26y&c" gives a as "1=2", b as "x&y" and c as an empty text.
    for (const QString& argument : rest.section('?', 1).split('&', Qt::SkipEmptyParts))
        message.args.emplaceBack(Decoded(argument.section('=', 0, 0)), Decoded(argument.section('=', 1)));
    return message;
}

std::optional<QString> PageMessage::Arg(const QString& key) const
{
    const auto found = std::ranges::find(args, key, &std::pair<QString, QString>::first);
    return found == args.end() ? std::nullopt : std::optional(found->second);
}

} // namespace platform
