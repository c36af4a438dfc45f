#pragma once

// The MessagePack form of wire values, from any thread. A frame's body is a Union<Message>:
//
//   const QByteArray body = wire::Encode(Union<Message>(PingReq{}));
//   const auto message = wire::Decode<Union<Message>>(body);

#include "codec/Error.h"
#include "codec/Formatter.h"
#include "codec/Registry.h"

namespace wire {

QByteArray Serialize(const Type& type, const void* value);
void Deserialize(const Type& type, void* value, QByteArrayView bytes);

// A union whose value has no key in its table is written as nil.
template <class T>
QByteArray Encode(const T& value)
{
    return Serialize(Formatter<T>::Get(), &value);
}

// Reads one value and ignores what follows it. Throws Error, with the reason as its cause.
// A bare struct cannot be nil: ask for a Record of it where it may be.
template <class T>
T Decode(QByteArrayView bytes)
{
    T value{};
    Deserialize(Formatter<T>::Get(), &value, bytes);
    return value;
}

// Whether two records hold the same value: the same data, or data that encodes the same.
template <class T>
bool SameValue(const Record<T>& a, const Record<T>& b)
{
    if (!a || !b)
        return !a && !b;
    return a.Content() == b.Content() || Encode(a) == Encode(b);
}

// A class's name without its namespace: "PingReq".
template <Registered T>
QString ShortName()
{
    return QString::fromLatin1(T::WireType().ShortName());
}

// The same for the class of a union's value. Null when there is no value, or its class is not registered.
template <class Base>
QString CaseName(const Union<Base>& value)
{
    const Type* type = Base::WireType().registry().FindClass(value.Class());
    return type ? QString::fromLatin1(type->ShortName()) : QString();
}

} // namespace wire
