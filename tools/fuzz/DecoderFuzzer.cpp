// The first two bytes choose a registered type and the rest are decoded as it. Bad input may only throw wire::Error,
// and whatever is accepted must have a JSON form and an encoding that reads back unchanged.

#include "codec/Codec.h"
#include "codec/Json.h"
#include "messages/GeneratedResolver.h"

#include <QtEndian>

namespace {

const wire::Type& Choose(std::uint16_t choice)
{
    static const std::vector<const wire::Type*> types = [] {
        std::vector<const wire::Type*> all;
        for (const auto& [name, type] : GeneratedResolver::Instance().Types())
            all.push_back(&type);
        return all;
    }();
    // Every frame is a Message, so that type gets a quarter of the choices.
    static const wire::Type& frame = GeneratedResolver::Instance().Resolve("Kestra.Common.Message");
    return choice < 0x4000 ? frame : *types[choice % types.size()];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(std::uint16_t))
        return 0;
    const wire::Type& type = Choose(qFromBigEndian<std::uint16_t>(data));

    wire::Box value = type.make();
    try {
        wire::Deserialize(type, value.Content(), QByteArrayView(data, size).sliced(sizeof(std::uint16_t)));
    } catch (const wire::Error&) {
        return 0;
    }

    wire::WriteJson(type, value.Content());
    const QByteArray encoded = wire::Serialize(type, value.Content());
    wire::Box again = type.make();
    wire::Deserialize(type, again.Content(), encoded);
    if (wire::Serialize(type, again.Content()) != encoded)
        qFatal("The encoding does not read back unchanged");
    return 0;
}
