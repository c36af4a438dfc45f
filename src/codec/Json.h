#pragma once

// The JSON form of wire values and of JSON_FIELDS structs: compact, with members by name in the order of declaration.
// The functions that give or take a JsonValue need <nlohmann/json.hpp> as well.

#include "codec/Error.h"
#include "codec/Formatter.h"

#include <nlohmann/json_fwd.hpp>

namespace wire {

using JsonValue = nlohmann::ordered_json;

// Throws Error for a text that is not JSON or nests too deep.
JsonValue ParseJson(QStringView text);

JsonValue WriteJsonValue(const Type& type, const void* value);
QString WriteJson(const Type& type, const void* value);
void ReadJsonValue(const Type& type, void* value, const JsonValue& json);
void ReadJson(const Type& type, void* value, QStringView text);

// A union is written as its case, with nothing to say which. Only a null one can be read back.
template <class T>
QString ToJson(const T& value)
{
    return WriteJson(Formatter<T>::Get(), &value);
}

template <class T>
auto ToJsonValue(const T& value)
{
    return WriteJsonValue(Formatter<T>::Get(), &value);
}

// Names match exactly or else in any case. Unknown ones are skipped, and absent members keep their presets.
// Throws Error. A bare struct cannot be null: ask for a Record of it where it may be.
template <class T>
T FromJson(QStringView text)
{
    T value{};
    ReadJson(Formatter<T>::Get(), &value, text);
    return value;
}

template <class T>
T FromJsonValue(const JsonValue& json)
{
    T value{};
    ReadJsonValue(Formatter<T>::Get(), &value, json);
    return value;
}

} // namespace wire
