#pragma once

// Bodies written the way people read them.

#include "codec/Codec.h"
#include "messages/GeneratedResolver.h"

#include <QStringList>

// Hex with any blanks, where "c0*49" stands for 49 times c0.
inline QByteArray Body(const QString& hex)
{
    QByteArray bytes;
    for (const QString& word : hex.split(u' ')) {
        const QStringList parts = word.split(u'*');
        bytes += QByteArray::fromHex(parts[0].toLatin1()).repeated(parts.value(1, "1").toInt());
    }
    return bytes;
}

inline std::string Hex(const QByteArray& bytes)
{
    return bytes.toHex(' ').toStdString();
}

// Decodes the bytes as the registered type of that name and encodes the result.
inline QByteArray Reencoded(std::string_view typeName, const QByteArray& bytes)
{
    const wire::Type& type = GeneratedResolver::Instance().Resolve(typeName);
    wire::Box value = type.make();
    wire::Deserialize(type, value.Content(), bytes);
    return wire::Serialize(type, value.Content());
}
