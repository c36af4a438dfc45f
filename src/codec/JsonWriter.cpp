/*
 * Builds an ordered JSON tree from a value by following its Type, then prints the tree as one
 * compact text. WriteJsonValue picks the form and comes back to itself through WriteCollection and
 * WriteMembers for nested values. Null texts, bytes, collections and records become JSON null and
 * are not left out, so a struct shows each declared member.
 */
#include "codec/Json.h"
#include "codec/Registry.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace wire {

namespace {

JsonValue WriteInteger(Integer value)
{
    return value.negative ? JsonValue(std::int64_t(value.bits)) : JsonValue(value.bits);
}

JsonValue WriteNumber(std::floating_point auto value)
{
    // JSON has no numbers for these.
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";

    // By way of its shortest digits, so that 0.1f is written as 0.1 and not as 0.10000000149011612.
    char digits[32];
    // The digits are read back as a double, the one floating type the JSON tree stores. A double
    // comes through unchanged, as its shortest digits identify it exactly. They need at most 24
    // characters, so the buffer has room to spare.
    double widened = 0;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value, std::chars_format::scientific).ptr, widened);
    return widened;
}

// Must give what ReadKey can undo: a text as it is, a plain integer as its digits, and an enum by
// name or, lacking one, by number.
std::string WriteKey(const Type& type, const void* key)
{
    if (type.form == Form::Text)
        return static_cast<const Text*>(key)->toStdString();
    const Integer value = type.LoadInteger(key);
    if (type.enumerators.empty())
        return WriteInteger(value).dump();
    return EnumName(type.enumerators, std::int64_t(value.bits)).toStdString();
}

JsonValue WriteCollection(const Type& type, const void* collection)
{
    const std::optional<std::size_t> size = type.collection.size(collection);
    if (!size)
        return nullptr;

    const Type& itemType = type.item();
    if (type.form == Form::Map) {
        const Member& key = itemType.members.front();
        const Member& value = itemType.members.back();
        // The ordered object is a vector of pairs. Adding at its end keeps the order of the map
        // and does not search for an equal name.
        JsonValue::object_t entries;
        entries.reserve(*size);
        type.collection.forEach(collection, [&](const void* entry) {
            entries.emplace_back(WriteKey(*key.type, key.In(entry)), WriteJsonValue(*value.type, value.In(entry)));
        });
        return entries;
    }

    JsonValue::array_t items;
    type.collection.forEach(collection, [&](const void* item) { items.push_back(WriteJsonValue(itemType, item)); });
    // An optional that has a size holds exactly one item, so front exists. It is written bare: 5
    // and not [5].
    return type.form == Form::Optional ? std::move(items.front()) : JsonValue(std::move(items));
}

JsonValue WriteMembers(const Type& type, const void* object)
{
    JsonValue::object_t members;
    members.reserve(type.members.size());
    // This follows members and not membersByKey, so wire keys have no influence on the order.
    for (const Member& member : type.members)
        members.emplace_back(member.name, WriteJsonValue(*member.type, member.In(object)));
    return members;
}

} // namespace

JsonValue WriteJsonValue(const Type& type, const void* value)
{
    switch (type.form) {
    case Form::Bool:
        return *static_cast<const bool*>(value);
    case Form::Integer:
        return WriteInteger(type.LoadInteger(value));
    case Form::Character:
        return QString(QChar(*static_cast<const char16_t*>(value))).toStdString();
    case Form::Float:
        return WriteNumber(*static_cast<const float*>(value));
    case Form::Double:
        return WriteNumber(*static_cast<const double*>(value));
    case Form::Text: {
        const Text& text = *static_cast<const Text*>(value);
        return text.isNull() ? JsonValue() : JsonValue(text.toStdString());
    }
    case Form::Bytes: {
        const Bytes& bytes = *static_cast<const Bytes*>(value);
        return bytes.isNull() ? JsonValue() : JsonValue(bytes.toBase64().toStdString());
    }
    case Form::DateTime:
        return static_cast<const DateTime*>(value)->ToIso().toStdString();
    case Form::Guid:
        return static_cast<const Guid*>(value)->toString(QUuid::WithoutBraces).toStdString();
    case Form::Optional:
    case Form::List:
    case Form::Map:
        return WriteCollection(type, value);
    case Form::Struct:
        return WriteMembers(type, value);
    case Form::Record: {
        const Box& box = *static_cast<const Box*>(value);
        return box ? WriteMembers(type.item(), box.Content()) : JsonValue();
    }
    // The case is looked up by the class of the boxed object, because the declared type names just
    // the base. A class that the registry does not find is written as null.
    case Form::Union: {
        const Box& box = static_cast<const UnionBox*>(value)->box;
        const Type* caseType = type.item().registry().FindClass(box.Class());
        return caseType ? WriteMembers(*caseType, box.Content()) : JsonValue();
    }
    }
    Q_UNREACHABLE();
}

QString WriteJson(const Type& type, const void* value)
{
    // The -1 asks for no line breaks, and false leaves characters outside ASCII unescaped. With
    // replace, invalid UTF-8 turns into the replacement character, where the default would throw.
    return QString::fromStdString(
        WriteJsonValue(type, value).dump(-1, ' ', false, JsonValue::error_handler_t::replace));
}

} // namespace wire
