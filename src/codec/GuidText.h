#pragma once

#include <QUuid>

#include <optional>

namespace wire {

// Takes only the 36 characters of digits and hyphens. QUuid alone takes more, and reads a bad text as the zero GUID.
inline std::optional<QUuid> ParseGuid(QStringView text)
{
    const QUuid guid = QUuid::fromString(text);
    if (text.compare(guid.toString(QUuid::WithoutBraces), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return guid;
}

} // namespace wire
