#pragma once

#include <QString>

#include <cstdint>
#include <optional>

struct ServerAddress {
    QString host;
    std::uint16_t port = 0;

    // Reads "host:port". Nothing when either is missing, or the port is not a number from 1 to 65535.
    static std::optional<ServerAddress> Parse(const QString& text);

    bool operator==(const ServerAddress&) const = default;
};
