// The errors here never quote the input: saved data holds tokens and addresses, and errors go to the log.

#include "codec/GuidText.h"
#include "codec/Json.h"
#include "codec/TextPool.h"

#include <nlohmann/json.hpp>

namespace wire {

namespace {

[[noreturn]] void FailUnfit(const char* expected)
{
    throw Error(std::string("A JSON value is not ") + expected + ".");
}

template <class T>
T Required(std::optional<T> value, const char* expected)
{
    if (!value)
        FailUnfit(expected);
    return *value;
}

// Counts brackets before the text is parsed, without checking that it is valid. Brackets inside
// strings do not count: {"a":"[["} reaches depth 1. Within a string a backslash also skips the
// character after it, so that an escaped quote does not end the string. A depth of exactly
// DepthLimit still passes.
bool NestsTooDeep(QStringView text)
{
    int depth = 0;
    bool inString = false;
    for (qsizetype i = 0; i < text.size() && depth <= DepthLimit; ++i) {
        const QChar character = text[i];
        if (character == u'"')
            inString = !inString;
        else if (inString)
            i += character == u'\\';
        else
            depth += (character == u'[' || character == u'{') - (character == u']' || character == u'}');
    }
    return depth > DepthLimit;
}

Text ReadText(const JsonValue& json)
{
    if (!json.is_string())
        FailUnfit("a string");
    return TextFromUtf8(json.get_ref<const std::string&>());
}

void ReadInteger(const Type& type, void* value, const JsonValue& json)
{
    // A number written as 1.0 is a floating-point value to the parser and is refused, even though
    // it is whole.
    if (!json.is_number_integer())
        FailUnfit("an integer");
    // The parser keeps non-negative numbers unsigned, so values above the int64 range survive.
    const Integer integer
        = json.is_number_unsigned() ? Integer{json.get<std::uint64_t>()} : Integer::Signed(json.get<std::int64_t>());
    // Checked before storing: 300 for an std::uint8_t is an error and is not cut down to 44.
    if (!type.Holds(integer))
        FailUnfit("within its member's range");
    type.StoreInteger(value, integer);
}

char16_t ReadCharacter(const JsonValue& json)
{
    const Text text = ReadText(json);
    // This counts UTF-16 units, so an emoji made of two units is refused.
    if (text.size() != 1)
        FailUnfit("one character");
    return text.front().unicode();
}

double ReadNumber(const JsonValue& json)
{
    using Limits = std::numeric_limits<double>;
    if (json.is_number())
        return json.get<double>();
    // These three strings are what the JSON writer puts in place of numbers that JSON cannot
    // express.
    if (json == "NaN")
        return Limits::quiet_NaN();
    if (json == "Infinity")
        return Limits::infinity();
    if (json == "-Infinity")
        return -Limits::infinity();
    FailUnfit("a number");
}

Bytes ReadBytes(const JsonValue& json)
{
    const auto bytes
        = QByteArray::fromBase64Encoding(ReadText(json).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        FailUnfit("Base64");
    // Decoding an empty string may give a null array, which would stand for a missing value.
    // Bytes("") is empty but not null.
    return bytes.decoded.isEmpty() ? Bytes("") : bytes.decoded;
}

// JSON names are strings, so a number has to be recovered from its text. An enumerator's name is
// tried first, in any case; otherwise the name is parsed as JSON, which turns "42" into 42 and
// still subjects it to the range check.
void ReadKey(const Type& type, void* key, const std::string& name)
{
    if (type.form == Form::Text)
        return ReadJsonValue(type, key, name);
    const Text text = TextFromUtf8(name);
    const auto named = EnumFromName(type.enumerators, text, Qt::CaseInsensitive);
    ReadInteger(type, key, named ? JsonValue(*named) : ParseJson(text));
}

void ReadList(const Type& type, void* list, const JsonValue& json)
{
    if (!json.is_array())
        FailUnfit("an array");
    // Fill calls back once per item in order, which keeps this iterator in step with the list.
    auto next = json.begin();
    type.collection.fill(list, json.size(), [&](void* item) { ReadJsonValue(type.item(), item, *next++); });
}

const JsonValue::object_t& ObjectOf(const JsonValue& json)
{
    if (!json.is_object())
        FailUnfit("an object");
    return json.get_ref<const JsonValue::object_t&>();
}

void ReadMap(const Type& type, void* map, const JsonValue& json)
{
    // DescribeEntry puts the key first and the value last.
    const Member& key = type.item().members.front();
    const Member& value = type.item().members.back();
    auto next = ObjectOf(json).begin();
    type.collection.fill(map, json.size(), [&](void* entry) {
        ReadKey(*key.type, key.In(entry), next->first);
        ReadJsonValue(*value.type, value.In(entry), next->second);
        ++next;
    });
}

void ReadMembers(const Type& type, void* object, const JsonValue& json)
{
    // The loop runs over the names in the JSON, so a member that is not named there is never
    // touched. If two names lead to the same member, the later one wins.
    for (const auto& [name, value] : ObjectOf(json)) {
        auto member = std::ranges::find(type.members, name, &Member::name);
        // The search that ignores case runs only after an exact one fails. Members named "Id" and
        // "ID" can therefore each be reached by their own spelling.
        if (member == type.members.end()) {
            member = std::ranges::find_if(type.members, [wanted = QByteArrayView(name)](const Member& candidate) {
                return wanted.compare(candidate.name, Qt::CaseInsensitive) == 0;
            });
        }
        if (member != type.members.end())
            ReadJsonValue(*member->type, member->In(object), value);
    }
}

} // namespace

JsonValue ParseJson(QStringView text)
{
    if (NestsTooDeep(text))
        throw Error("The JSON text nests too deep.");
    // With exceptions turned off the parser returns a discarded value on bad input. Its own
    // exception text could quote what it read.
    JsonValue json = JsonValue::parse(text.toUtf8().toStdString(), nullptr, false);
    if (json.is_discarded())
        throw Error("The text is not JSON.");
    return json;
}

void ReadJsonValue(const Type& type, void* value, const JsonValue& json)
{
    // A null for a type that cannot be null goes on into the switch and fails there as the wrong
    // kind of value.
    if (json.is_null() && type.CanBeNull())
        return type.reset(value);

    switch (type.form) {
    case Form::Bool:
        if (!json.is_boolean())
            FailUnfit("a boolean");
        *static_cast<bool*>(value) = json.get<bool>();
        return;
    case Form::Integer:
        return ReadInteger(type, value, json);
    case Form::Character:
        *static_cast<char16_t*>(value) = ReadCharacter(json);
        return;
    case Form::Float:
        *static_cast<float*>(value) = float(ReadNumber(json));
        return;
    case Form::Double:
        *static_cast<double*>(value) = ReadNumber(json);
        return;
    case Form::Text:
        *static_cast<Text*>(value) = ReadText(json);
        return;
    case Form::Bytes:
        *static_cast<Bytes*>(value) = ReadBytes(json);
        return;
    case Form::DateTime:
        *static_cast<DateTime*>(value) = Required(DateTime::FromIso(ReadText(json)), "a date and time");
        return;
    case Form::Guid:
        *static_cast<Guid*>(value) = Required(ParseGuid(ReadText(json)), "a GUID");
        return;
    // An optional has no form of its own in JSON, so the same value is read again as the item's
    // type.
    case Form::Optional:
        return type.collection.fill(value, 1, [&](void* item) { ReadJsonValue(type.item(), item, json); });
    case Form::List:
        return ReadList(type, value, json);
    case Form::Map:
        return ReadMap(type, value, json);
    case Form::Struct:
        return ReadMembers(type, value, json);
    case Form::Record: {
        // The new box replaces the old one before its members are read. Absent members thus keep
        // the presets of a fresh object, not the values of the record that was here.
        Box& box = *static_cast<Box*>(value) = type.item().make();
        return ReadMembers(type.item(), box.Content(), json);
    }
    case Form::Union:
        throw Error("JSON does not say which case of " + type.FullName() + " it holds.");
    }
}

void ReadJson(const Type& type, void* value, QStringView text)
{
    // Parsing finishes before anything is stored, so a text that is not JSON leaves value as it
    // was. A member that does not fit is found later, when others may already be set.
    ReadJsonValue(type, value, ParseJson(text));
}

} // namespace wire
