/*
 * Picks by weight with one draw over the running sum, or passes a plain integer range to Random.
 */
#include "shell/values/Draws.h"

#include "engine/Random.h"

#include <numeric>

int Utility::getRandomIndexConsideringWeight(std::span<const float> weights)
{
    const double drawn = Random::Instance->Range(0.0, std::accumulate(weights.begin(), weights.end(), 0.0));
    double sum = 0;
    for (int index = 0; index < std::ssize(weights); ++index) {
        // For weights 1 and 3, a draw of 0.5 stops at index 0 and 2.5 at index 1.
        sum += weights[index];
        if (sum >= drawn)
            return index;
    }
    return 0;
}

int Utility::GetRandomInt(int min, int max)
{
    return Random::Instance->Range(min, max);
}
