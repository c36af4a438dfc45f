/*
 * Turns the text of an enum's declaration into a table of names and values while compiling. An
 * enum takes part when a WireEnumerators overload returns that text for it. ParseEnumerators
 * splits the text, Enumerators<E> holds the result, and the templates at the end hand it to the
 * untemplated lookups as a span.
 */
#pragma once

// The names of the values of any WIRE_ENUM.

#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace wire {

struct Enumerator {
    std::string_view name;
    std::int64_t value = 0;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value)
{
    WireEnumerators(value);
};

QString EnumName(std::span<const Enumerator> enumerators, std::int64_t value);
std::optional<std::int64_t> EnumFromName(std::span<const Enumerator> enumerators, QStringView name,
                                         Qt::CaseSensitivity sensitivity);

// A name as others know it, without the underscore that some need in C++.
constexpr std::string_view PublicName(std::string_view spelling)
{
    // Drops at most one underscore: "None_" becomes "None".
    return spelling.substr(0, spelling.size() - spelling.ends_with('_'));
}

namespace detail {

constexpr std::string_view Trimmed(std::string_view text)
{
    // For a text of spaces alone the search finds nothing, and min turns that into removing the
    // whole text.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

constexpr std::int64_t ParseDecimal(std::string_view text)
{
    if (text.starts_with('-'))
        return -ParseDecimal(text.substr(1));
    std::int64_t value = 0;
    for (const char digit : text) {
        // A throw cannot be evaluated at compile time, so a value such as 0x10 or A | B stops the
        // build.
        if (digit < '0' || digit > '9')
            throw "The values of a WIRE_ENUM are plain decimal numbers";
        value = value * 10 + (digit - '0');
    }
    return value;
}

template <NamedEnum E>
consteval auto ParseEnumerators()
{
    constexpr std::string_view list = Trimmed(WireEnumerators(E{}));
    // There is one more item than commas, unless the list ends in one. "A, B = 5, C," has three
    // commas and three items, with the values 0, 5 and 6.
    std::array<Enumerator, std::count(list.begin(), list.end(), ',') + !list.ends_with(',')> enumerators;
    std::string_view rest = list;
    std::int64_t next = 0;
    for (Enumerator& enumerator : enumerators) {
        const std::string_view item = rest.substr(0, rest.find(','));
        // The last item has no comma behind it, so the step is capped at what is left.
        rest.remove_prefix(std::min(item.size() + 1, rest.size()));
        const std::size_t equals = item.find('=');
        if (equals != item.npos)
            next = ParseDecimal(Trimmed(item.substr(equals + 1)));
        enumerator = {PublicName(Trimmed(item.substr(0, equals))), next++};
    }
    return enumerators;
}

} // namespace detail

template <NamedEnum E>
inline constexpr auto Enumerators = detail::ParseEnumerators<E>();

// The value's name, or its decimal number when it has none.
template <NamedEnum E>
QString EnumName(E value)
{
    return EnumName(Enumerators<E>, std::int64_t(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(QStringView name, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive)
{
    const auto value = EnumFromName(Enumerators<E>, name, sensitivity);
    return value ? std::optional(E(*value)) : std::nullopt;
}

} // namespace wire
