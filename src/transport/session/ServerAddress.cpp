#include "transport/session/ServerAddress.h"

std::optional<ServerAddress> ServerAddress::Parse(const QString& text)
{
    ServerAddress address{text.section(':', 0, 0), text.section(':', 1, 1).toUShort()};
    if (address.host.isEmpty() || address.port == 0)
        return std::nullopt;
    return address;
}
