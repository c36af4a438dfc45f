/*
 * Unpacks the bytes into a tree, then walks the target type and the tree together. Overload
 * resolution on the member's type picks the Fill for each value, and records, lists and maps call
 * back into Fill for their contents. Compare encodes the result again and stops unless the bytes
 * match its input, so a change to any Fill must keep that round trip.
 */
#pragma once

// The decoder's baseline: msgpack-cxx builds its tree of objects, and code compiled for each type copies from the tree.

#include "codec/Formatter.h"

#include <msgpack.hpp>

class TreeFill {
public:
    template <class T>
    static T Decode(const QByteArray& bytes)
    {
        T value{};
        // The handle that owns the tree lives until this statement ends, so Fill has to copy
        // whatever it keeps.
        Fill(value, msgpack::unpack(bytes.constData(), bytes.size()).get());
        return value;
    }

private:
    static std::span<const msgpack::object> Items(const msgpack::object& from)
    {
        if (from.type != msgpack::type::ARRAY)
            throw msgpack::type_error();
        return {from.via.array.ptr, from.via.array.size};
    }

    template <class T>
    static void Fill(T& value, const msgpack::object& from)
    {
        if constexpr (wire::Declared<T>) {
            wire::VisitMembers(value, [items = Items(from)](std::size_t key, const char*, auto& member) {
                // With an array of 3, keys 0 to 2 are filled and a member with key 3 keeps its
                // default.
                if (key < items.size())
                    Fill(member, items[key]);
            });
        } else if constexpr (std::is_enum_v<T>) {
            value = T(from.as<std::underlying_type_t<T>>());
        } else {
            value = from.as<T>();
        }
    }

    static void Fill(Text& text, const msgpack::object& from)
    {
        if (!from.is_nil())
            text = QString::fromUtf8(from.as<std::string_view>());
    }

    static void Fill(TimeSpan& span, const msgpack::object& from) { span = TimeSpan(from.as<TimeSpan::rep>()); }

    static void Fill(DateTime& time, const msgpack::object& from)
    {
        const auto stamp = from.as<timespec>();
        const auto sinceEpoch = std::chrono::seconds(stamp.tv_sec) + std::chrono::nanoseconds(stamp.tv_nsec);
        // Floor rounds towards the past, so half a tick before the epoch becomes -1, not 0.
        time = {DateTime::UnixEpoch + std::chrono::floor<TimeSpan>(sinceEpoch)};
    }

    template <class T>
    static void Fill(Record<T>& record, const msgpack::object& from)
    {
        if (from.is_nil())
            return;
        // The box comes first, because Content() must point at a T before the cast below.
        static_cast<wire::Box&>(record) = wire::Box::Make<T>();
        Fill(*static_cast<T*>(record.Content()), from);
    }

    template <class T>
    static void Fill(List<T>& list, const msgpack::object& from)
    {
        if (from.is_nil())
            return;
        list.Edit().reserve(Items(from).size());
        for (const msgpack::object& item : Items(from))
            Fill(list.Edit().emplace_back(), item);
    }

    template <class K, class V>
    static void Fill(Map<K, V>& map, const msgpack::object& from)
    {
        // Anything but a map leaves the member as it was, whereas a list throws on a value that is
        // neither nil nor an array.
        if (from.type != msgpack::type::MAP)
            return;
        map.Edit().reserve(from.via.map.size);
        for (const msgpack::object_kv& entry : from.via.map) {
            auto& [key, value] = map.Edit().emplace_back();
            Fill(key, entry.key);
            Fill(value, entry.val);
        }
    }
};
