#pragma once

// The form in which the quiz's messages travel: a JSON object that names its kind under "__Type".

#include "codec/Json.h"
#include "codec/Type.h"

namespace common::zelkor {

template <class T>
QString KindOf()
{
    const std::string_view name = wire::Formatter<T>::Get().ShortName();
    return QString::fromUtf8(name.data(), std::ssize(name));
}

// The first reading of every text, which takes only its kind.
struct MessageTypeHelper {
    Text __Type; // NOLINT(bugprone-reserved-identifier)

    template <class T>
    bool Is() const
    {
        return __Type == KindOf<T>();
    }

    JSON_FIELDS(MessageTypeHelper, __Type)
};

template <class T>
QString ToText(const T& message)
{
    // The quiz server expects this comma even when no member follows it.
    return R"({"__Type":")" + KindOf<T>() + R"(",)" + wire::ToJson(message).mid(1);
}

} // namespace common::zelkor
