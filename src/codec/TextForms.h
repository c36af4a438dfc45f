#pragma once

// Readings of text that MessagePack and JSON share, where Qt's own are too lenient or lose something.

#include <QString>
#include <QUuid>

#include <optional>
#include <string_view>

namespace wire {

// Never null. Invalid sequences become U+FFFD, and a leading byte-order mark is kept like any other character.
QString TextFromUtf8(std::string_view bytes);

// Takes only the 36 characters of digits and hyphens.
std::optional<QUuid> ParseGuid(QStringView text);

} // namespace wire
