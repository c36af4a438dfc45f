#pragma once

// What the codec knows of a type. One encoder and one decoder for each format work from these descriptions, so no
// type has reading or writing code of its own. Descriptions never change once made, and all threads share them.

#include "codec/Enum.h"
#include "codec/Wire.h"

#include <cstring>
#include <string_view>

namespace wire {

class Registry;

// How deep a value that is read may nest, skipped values included. No input can overflow the stack.
constexpr int DepthLimit = 500;

// Types can hold themselves, so whatever lies behind a pointer is described only when it is asked for.
using TypeSource = const Type& (*)();

enum class Form : std::uint8_t {
    Bool,
    Integer, // enumerations and time spans too
    Character,
    Float,
    Double,
    DateTime,
    Guid,
    Struct,

    // These can be null.
    Text,
    Bytes,
    Optional,
    List,
    Map,
    Record,
    Union,
};

// Any value of any integer type.
struct Integer {
    std::uint64_t bits = 0;
    bool negative = false;

    static Integer Signed(std::int64_t value) { return {std::uint64_t(value), value < 0}; }
};

struct Member {
    int key = 0;
    std::string_view name;
    std::ptrdiff_t offset = 0;
    const Type* type = nullptr;

    void* In(void* object) const { return static_cast<char*>(object) + offset; }
    const void* In(const void* object) const { return static_cast<const char*>(object) + offset; }
};

// A borrowed callable that is handed one item of a collection.
template <class Pointer>
class ItemVisitor {
public:
    template <class Callable>
    ItemVisitor(const Callable& callable)
        : m_callable(&callable)
        , m_call([](const void* self, Pointer item) { (*static_cast<const Callable*>(self))(item); })
    {
    }

    void operator()(Pointer item) const { m_call(m_callable, item); }

private:
    const void* m_callable;
    void (*m_call)(const void*, Pointer);
};

// The handling of a list, a map, or an optional value, which is null or a collection of one.
struct Collection {
    std::optional<std::size_t> (*size)(const void* collection); // none when it is null
    void (*forEach)(const void* collection, ItemVisitor<const void*> visit);
    void (*fill)(void* collection, std::size_t count, ItemVisitor<void*> read);
};

struct Type {
    Form form{};
    std::string_view name; // the registered one, where there is one
    Box (*make)() = nullptr;
    void (*reset)(void* value) = nullptr; // not for structs, whose presets are not their zero

    // Integers and characters
    std::uint8_t width = 0;
    std::int64_t lowest = 0;
    std::uint64_t highest = 0;
    std::span<const Enumerator> enumerators;

    // Collections, records and unions. The item of a map is a struct of the key and the value.
    TypeSource item = nullptr;
    Collection collection{};

    // Structs
    Kind kind{};
    const std::type_info* identity = nullptr;
    std::vector<Member> members; // in the order of declaration, those of the bases first
    std::vector<Member> membersByKey;
    const Registry& (*registry)() = nullptr;

    // The cases of a union
    TypeSource caseOf = nullptr;
    int caseKey = 0;
    std::ptrdiff_t unionOffset = 0;

    // What an error calls the type.
    std::string FullName() const;

    // The name without its namespace or outer type.
    std::string_view ShortName() const { return name.substr(name.find_last_of(".:") + 1); }

    bool CanBeNull() const { return form >= Form::Text; }
    bool IsPrimitiveOrText() const { return form == Form::Text || (form <= Form::Double && enumerators.empty()); }
    std::size_t ArrayLength() const { return membersByKey.empty() ? 0 : membersByKey.back().key + 1; }
    void IndexKeys();

    bool Holds(Integer value) const
    {
        return value.negative ? std::int64_t(value.bits) >= lowest : value.bits <= highest;
    }
    Integer LoadInteger(const void* value) const;
    void StoreInteger(void* value, Integer integer) const
    {
        const auto store = [&](auto narrowed) { std::memcpy(value, &narrowed, sizeof narrowed); };
        switch (width) {
        case 1:
            return store(std::uint8_t(integer.bits));
        case 2:
            return store(std::uint16_t(integer.bits));
        case 4:
            return store(std::uint32_t(integer.bits));
        default:
            return store(integer.bits);
        }
    }

    // Makes the value null, 0 or false throughout, whatever its constructor presets.
    void Zero(void* value) const;
};

// The description of a Record or a Union of the given struct.
Type DescribeRecord(TypeSource item);
Type DescribeUnion(TypeSource base);

} // namespace wire
