#pragma once

#include <span>

namespace Utility {

// An index, as likely as its share of the weights. 0 when there are none.
int getRandomIndexConsideringWeight(std::span<const float> weights);

// From `min` up to, but never, `max`.
int GetRandomInt(int min, int max);

} // namespace Utility
