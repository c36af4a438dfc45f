/*
 * Builds the runtime Type of a C++ type out of templates, so that the codecs can work on plain
 * void pointers. Get sends a registered struct to its own WireType and any other type to a
 * Describe overload chosen by tag. Values get a factory and a reset function, containers also get
 * functions to size, visit and fill them, and structs get the offsets of their members. Items are
 * referred to by function and members by address, so a description has to live as long as the
 * program.
 */
#pragma once

// Formatter<T>::Get() is the one description of T, made on first use.

#include "codec/Type.h"

#include <limits>

namespace wire {

template <class T>
struct Formatter {
    static const Type& Get();
};

// WireSelf must name T itself. A class that merely inherits it from a declared base does not
// count.
template <class T>
concept Declared = std::same_as<T, typename T::WireSelf>;

template <class T>
concept Registered = Declared<T> && !T::WireIsJsonOnly;

namespace detail {

template <class T>
Type DescribeValue(Form form)
{
    // Reset assigns a fresh T{}, so any default member values come back with it.
    return {.form = form, .make = Box::Make<T>, .reset = [](void* value) { *static_cast<T*>(value) = T{}; }};
}

template <class T, class Representation>
Type DescribeInteger()
{
    // An enum or TimeSpan is loaded and stored as a bare integer of this width, so the sizes have
    // to agree.
    static_assert(sizeof(T) == sizeof(Representation));
    Type type = DescribeValue<T>(std::same_as<T, char16_t> ? Form::Character : Form::Integer);
    type.width = sizeof(T);
    // These bounds let readers refuse a number that does not fit: an std::uint8_t gets 0 to 255.
    type.lowest = std::numeric_limits<Representation>::min();
    type.highest = std::numeric_limits<Representation>::max();
    if constexpr (NamedEnum<T>)
        type.enumerators = Enumerators<T>;
    return type;
}

template <class T>
Type DescribeOptional()
{
    using Optional = std::optional<T>;
    Type type = DescribeValue<Optional>(Form::Optional);
    // Stored and not called. A struct may hold a list of records of itself, and calling here would
    // enter the same unfinished static initialisation again.
    type.item = Formatter<T>::Get;
    // The size is 1 or nothing. Visiting dereferences without a test, so callers must ask for the
    // size first. Filling ignores the count, which callers give as 1.
    type.collection = {
        [](const void* value) {
            return *static_cast<const Optional*>(value) ? std::optional<std::size_t>(1) : std::nullopt;
        },
        [](const void* value, ItemVisitor<const void*> visit) { visit(&**static_cast<const Optional*>(value)); },
        [](void* value, std::size_t, ItemVisitor<void*> read) { read(&static_cast<Optional*>(value)->emplace()); },
    };
    return type;
}

template <class Items>
Type DescribeItems(Form form)
{
    using Item = typename Items::value_type;
    Type type = DescribeValue<Items>(form);
    type.item = Formatter<Item>::Get;
    type.collection = {
        [](const void* value) {
            const Items& items = *static_cast<const Items*>(value);
            // Null and empty differ here: null has no size, and empty has size 0.
            return items.IsNull() ? std::nullopt : std::optional(items.size());
        },
        [](const void* value, ItemVisitor<const void*> visit) {
            for (const Item& item : *static_cast<const Items*>(value))
                visit(&item);
        },
        [](void* value, std::size_t count, ItemVisitor<void*> read) {
            std::vector<Item>& items = static_cast<Items*>(value)->Edit();
            // Clearing first makes resize build each item anew. Otherwise members that a JSON text
            // leaves out would keep values from the old items. Resizing once also keeps the items
            // in place while they are read.
            items.clear();
            items.resize(count);
            for (auto&& item : items) {
                // The items of a vector<bool> have no address.
                if constexpr (std::same_as<Item, bool>) {
                    bool flag = false;
                    read(&flag);
                    item = flag;
                } else {
                    read(&item);
                }
            }
        },
    };
    return type;
}

// Notes where the members of one sample object lie.
struct MemberCollector {
    const void* sample;
    std::vector<Member> members;

    // The distance in bytes from the start of the sample, which Member::In later applies to any
    // object of the same type.
    std::ptrdiff_t OffsetOf(const void* part) const
    {
        return static_cast<const char*>(part) - static_cast<const char*>(sample);
    }

    template <class T>
    void operator()(int key, const char* name, const T& member)
    {
        members.push_back({key, PublicName(name), OffsetOf(&member), &Formatter<T>::Get()});
    }
};

template <class K, class V>
Type DescribeEntry()
{
    // JSON names and the decoder's search for repeated keys treat a key as text or as a number, so
    // other key types do not compile.
    static_assert(std::integral<K> || std::is_enum_v<K> || std::same_as<K, Text>);
    const std::pair<K, V> sample;
    MemberCollector collector{&sample};
    collector(0, "Key", sample.first);
    collector(1, "Value", sample.second);
    // An entry has no make or reset, since it exists only inside its map and is reached through
    // its two members. Key must stay first and Value last, as the codecs take them by position.
    return {.form = Form::Struct, .members = std::move(collector.members)};
}

} // namespace detail

// Calls visit(key, name, member) for the members of a declared struct, those of its bases first.
template <class T>
void VisitMembers(T& object, auto&& visit)
{
    // WireBase gives the base type, and the recursion passes the same visitor on. Offsets
    // therefore still count from the start of the most derived object, not from the base.
    if constexpr (requires { WireBase(&object, &object); })
        VisitMembers<decltype(WireBase(&object, &object))>(object, visit);
    T::WireMembers(object, visit);
}

// The registry passes the name of a wire type, and itself. A struct with only a JSON form has neither.
template <Declared T>
Type DescribeStruct(std::string_view name = {}, const Registry& (*registry)() = nullptr)
{
    // A real object is needed to measure the offsets. It is gone after this function, and nothing
    // but the distances is kept.
    T sample{};
    detail::MemberCollector collector{&sample};
    VisitMembers(sample, collector);

    Type type{.form = Form::Struct, .name = name, .make = Box::Make<T>, .identity = &typeid(T), .registry = registry};
    type.members = std::move(collector.members);
    // A struct with only a JSON form has no keys to index and cannot be a union case.
    if constexpr (!T::WireIsJsonOnly) {
        type.kind = T::WireKind;
        type.IndexKeys();
        if constexpr (T::WireKey.has_value()) {
            type.caseOf = T::WireUnion::WireType;
            type.caseKey = *T::WireKey;
            // The cast finds the base inside the sample. An offset of 8 tells the decoder to add 8
            // bytes to the start of the case object to get a pointer to the union.
            type.unionOffset = collector.OffsetOf(static_cast<const typename T::WireUnion*>(&sample));
        }
    }
    return type;
}

namespace detail {

template <class T>
using Of = std::type_identity<T>;

// Every type that can be written and read, other than the registered structs.
// clang-format off
inline Type Describe(Of<bool>) { return DescribeValue<bool>(Form::Bool); }
inline Type Describe(Of<float>) { return DescribeValue<float>(Form::Float); }
inline Type Describe(Of<double>) { return DescribeValue<double>(Form::Double); }
inline Type Describe(Of<Text>) { return DescribeValue<Text>(Form::Text); }
inline Type Describe(Of<Bytes>) { return DescribeValue<Bytes>(Form::Bytes); }
inline Type Describe(Of<DateTime>) { return DescribeValue<DateTime>(Form::DateTime); }
inline Type Describe(Of<Guid>) { return DescribeValue<Guid>(Form::Guid); }
inline Type Describe(Of<TimeSpan>) { return DescribeInteger<TimeSpan, TimeSpan::rep>(); }
// Also takes char16_t, but not bool: the plain overload above is preferred to a template.
template <std::integral T> Type Describe(Of<T>) { return DescribeInteger<T, T>(); }
template <class T> requires std::is_enum_v<T> Type Describe(Of<T>) { return DescribeInteger<T, std::underlying_type_t<T>>(); }
template <class T> Type Describe(Of<std::optional<T>>) { return DescribeOptional<T>(); }
template <class T> Type Describe(Of<List<T>>) { return DescribeItems<List<T>>(Form::List); }
template <class K, class V> Type Describe(Of<Map<K, V>>) { return DescribeItems<Map<K, V>>(Form::Map); }
template <class K, class V> Type Describe(Of<std::pair<K, V>>) { return DescribeEntry<K, V>(); }
// Reached by structs with only a JSON form, because Get has already turned the registered ones
// away.
template <Declared T> Type Describe(Of<T>) { return DescribeStruct<T>(); }
template <Declared T> Type Describe(Of<Record<T>>) { return DescribeRecord(Formatter<T>::Get); }
template <Declared T> Type Describe(Of<Union<T>>) { return DescribeUnion(T::WireType); }
// clang-format on

} // namespace detail

template <class T>
const Type& Formatter<T>::Get()
{
    if constexpr (Registered<T>) {
        // A second description made here would have another address, and the encoder's comparison
        // of union types would fail.
        return T::WireType();
    } else {
        // A local static is initialised once, even when several threads ask for it together.
        static const Type type = detail::Describe(detail::Of<T>());
        return type;
    }
}

} // namespace wire
