#pragma once

// How a wire type is declared. The one line at the foot of a struct drives its MessagePack form, its JSON form, its
// union's key table and its row in the registry. Members are listed in the order of their declaration, which is the
// order of the JSON form, each with its key, which is its place in the MessagePack array.
//
//   WIRE_FIELDS(Icon, (0, ID), (1, FileName))          a record; the members of its bases come by themselves
//   WIRE_CASE(VersionCheckRes, 15, (0, Result), ...)   the same, as case 15 of the nearest union among its bases
//   WIRE_UNION(Message, ...)                           the base of a union, with the members its cases inherit
//   WIRE_VALUE(Service, (0, Host), ...)                a value record, which is never null
//   WIRE_ENUM(Markets, std::int32_t, Cafebazaar = 0, ...)
//   JSON_FIELDS(SeenChannel, ID, LastMessage)          a struct of any layer that has a JSON form and no other
//
// The build finds the WIRE_ lines under messages/ and defines each WireType() (cmake/WireRegistry.cmake).
// A nested type gives its name with the outer one: WIRE_FIELDS(GameConfigs::RoomType, ...).

#include "codec/Values.h"

namespace wire {

struct Type;

enum class Kind { Object, Value, Union };

} // namespace wire

#define WIRE_FIELDS(Self, ...) WIRE_DECLARE_(Self, Object, std::nullopt, __VA_ARGS__)
#define WIRE_CASE(Self, Key, ...) WIRE_DECLARE_(Self, Object, Key, __VA_ARGS__)
#define WIRE_VALUE(Self, ...) WIRE_DECLARE_(Self, Value, std::nullopt, __VA_ARGS__)
#define WIRE_UNION(Self, ...)                                                                                          \
    using WireUnion = Self;                                                                                            \
    WIRE_DECLARE_(Self, Union, std::nullopt, __VA_ARGS__)

#define JSON_FIELDS(Self, ...)                                                                                         \
    static constexpr bool WireIsJsonOnly = true;                                                                       \
    WIRE_MEMBERS_(Self, WIRE_JSON_MEMBER_, __VA_ARGS__)

// An enumerator whose name C++ will not take is spelt with a trailing underscore, which its text leaves out.
#define WIRE_ENUM(Name, Underlying, ...)                                                                               \
    enum class Name : Underlying { __VA_ARGS__ };                                                                      \
    WIRE_ENUMERATORS_(Name, __VA_ARGS__)
#define WIRE_NESTED_ENUM(Name, Underlying, ...)                                                                        \
    enum class Name : Underlying { __VA_ARGS__ };                                                                      \
    friend WIRE_ENUMERATORS_(Name, __VA_ARGS__)

#define WIRE_ENUMERATORS_(Name, ...)                                                                                   \
    constexpr const char* WireEnumerators(Name)                                                                        \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }

#define WIRE_DECLARE_(Self, SelfKind, Key, ...)                                                                        \
    static constexpr bool WireIsJsonOnly = false;                                                                      \
    static constexpr wire::Kind WireKind = wire::Kind::SelfKind;                                                       \
    static constexpr std::optional<int> WireKey = Key;                                                                 \
    static const wire::Type& WireType();                                                                               \
    WIRE_MEMBERS_(Self, WIRE_KEYED_MEMBER_, __VA_ARGS__)

// Every declared base offers a WireBase() to the classes derived from it, and overload resolution picks the nearest.
#define WIRE_MEMBERS_(Self, Macro, ...)                                                                                \
    using WireSelf = Self;                                                                                             \
    template <class WireDerived>                                                                                       \
    friend std::enable_if_t<!std::is_same_v<WireDerived, WireSelf>, WireSelf> WireBase(WireSelf*, WireDerived*);       \
    static void WireMembers([[maybe_unused]] auto& self, [[maybe_unused]] auto&& visit)                                \
    {                                                                                                                  \
        WIRE_EACH_(Macro, __VA_ARGS__)                                                                                 \
    }

#define WIRE_KEYED_MEMBER_(Pair) WIRE_MEMBER_ Pair
#define WIRE_JSON_MEMBER_(Member) WIRE_MEMBER_(-1, Member)
#define WIRE_MEMBER_(Key, Member) visit(Key, #Member, self.Member);

#define WIRE_EACH_(Macro, ...) __VA_OPT__(WIRE_SCAN_(WIRE_EACH_STEP_(Macro, __VA_ARGS__)))
#define WIRE_EACH_STEP_(Macro, First, ...) Macro(First) __VA_OPT__(WIRE_EACH_AGAIN_ WIRE_PARENS_(Macro, __VA_ARGS__))
#define WIRE_EACH_AGAIN_() WIRE_EACH_STEP_
#define WIRE_PARENS_ ()
#define WIRE_SCAN_(...) WIRE_SCAN2_(WIRE_SCAN2_(WIRE_SCAN2_(WIRE_SCAN2_(__VA_ARGS__))))
#define WIRE_SCAN2_(...) WIRE_SCAN1_(WIRE_SCAN1_(WIRE_SCAN1_(WIRE_SCAN1_(__VA_ARGS__))))
#define WIRE_SCAN1_(...) WIRE_SCAN0_(WIRE_SCAN0_(WIRE_SCAN0_(WIRE_SCAN0_(__VA_ARGS__))))
#define WIRE_SCAN0_(...) __VA_ARGS__
