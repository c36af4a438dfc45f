// Shows what a body holds. Each line of input is a registered type's full name, a blank, and the bytes in hex.
// Each is answered by "ok", the value encoded again and its JSON, or by "error" and the reason.

#include "codec/Codec.h"
#include "codec/Json.h"
#include "messages/GeneratedResolver.h"

#include <QByteArrayList>

#include <iostream>

namespace {

QByteArray FromHex(const QByteArray& hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    if (bytes.toHex() != hex.toLower())
        throw wire::Error("The bytes are not pairs of hexadecimal digits.");
    return bytes;
}

std::string Inspect(QByteArrayList words)
{
    try {
        const wire::Type& type = GeneratedResolver::Instance().Resolve(words.takeFirst().toStdString());
        wire::Box value = type.make();
        wire::Deserialize(type, value.Content(), FromHex(words.join()));
        return "ok " + wire::Serialize(type, value.Content()).toHex().toStdString() + ' '
               + wire::WriteJson(type, value.Content()).toStdString();
    } catch (const wire::Error& error) {
        return "error " + std::string(error.what()) + (error.Cause().empty() ? "" : ' ' + error.Cause());
    }
}

} // namespace

int main()
{
    for (std::string line; std::getline(std::cin, line);)
        std::cout << Inspect(QByteArray::fromStdString(line).simplified().split(' ')) << std::endl;
}
