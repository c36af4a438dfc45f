#pragma once

#include <array>

namespace Tellmark::BuildSystem {

enum class MARKET { Bazaar = 0, GooglePlay = 1, Myket = 2, iOS = 3 };
enum class POSTFIX { none = 0, final = 1, beta = 2 };

// What is fixed when the app is built.
struct ApplicationInfo {
    static constexpr std::array Version{1, 0, 5, 0};
    static constexpr MARKET market = MARKET::Myket;
    static constexpr POSTFIX postfix = POSTFIX::none;

    // What discovery and the hub are told. It does not follow Version.
    static constexpr int ProtocolVersion = 1050;
};

} // namespace Tellmark::BuildSystem

using Tellmark::BuildSystem::ApplicationInfo;
