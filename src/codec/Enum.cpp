/*
 * Searches a table of enumerators from front to back, by value or by name, and takes the first
 * match. Where two enumerators share a value, the one declared earlier gives the name.
 */
#include "codec/Enum.h"

namespace wire {

namespace {

QLatin1String NameOf(const Enumerator& enumerator)
{
    return QLatin1String(enumerator.name.data(), qsizetype(enumerator.name.size()));
}

} // namespace

QString EnumName(std::span<const Enumerator> enumerators, std::int64_t value)
{
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found != enumerators.end() ? QString(NameOf(*found)) : QString::number(value);
}

std::optional<std::int64_t> EnumFromName(std::span<const Enumerator> enumerators, QStringView name,
                                         Qt::CaseSensitivity sensitivity)
{
    // Ignoring case, two names may both match; the earlier one wins.
    for (const Enumerator& enumerator : enumerators) {
        if (name.compare(NameOf(enumerator), sensitivity) == 0)
            return enumerator.value;
    }
    return std::nullopt;
}

} // namespace wire
