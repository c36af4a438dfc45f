#pragma once

#include "codec/Type.h"

#include <functional>

// Makes up the MessagePack form of any wire type with every member set, each to a value unlike its neighbours'.
// It packs with msgpack-cxx and shares no code with the encoder, so the tests can hold one against the other.
namespace samples {

// How many items the list or map member of this name gets in this struct.
using Lengths = std::function<int(const wire::Type& owner, std::string_view member)>;

struct Sample {
    QByteArray bytes;
    bool hasUnion = false;
};

Sample Of(
    const wire::Type& type, const Lengths& lengths = [](auto&&...) { return 2; });

} // namespace samples
