#pragma once

#include "codec/Registry.h"

namespace MessagePack::Resolvers {

// The registry of every type that the message families declare.
class GeneratedResolver {
public:
    static const wire::Registry& Instance();

private:
    static std::span<const wire::Registry::Row> Rows(); // written by the build
};

} // namespace MessagePack::Resolvers

using MessagePack::Resolvers::GeneratedResolver;
