// The decoder beside its baseline. The two take turns on the same bytes, so that a busy machine slows both alike.
// Time is the decoder's, and "ratio" is that over the baseline's, which should be 0.5 at most.

#include "TreeFill.h"
#include "codec/Codec.h"
#include "messages/hub/Cosmetics.h"
#include "messages/hub/GameCatalogue.h"
#include "messages/hub/Leaderboards.h"
#include "messages/hub/Resources.h"
#include "messages/hub/Session.h"
#include "messages/hub/Shop.h"
#include "messages/hub/ShopConfiguration.h"
#include "samples/Samples.h"

#include <benchmark/benchmark.h>

#include <climits>
#include <ctime>
#include <malloc.h>

using namespace common::nimbo;

namespace {

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Neither side may pay for the other's freed records, nor for pages that the heap gave back in between.
void SettleHeap()
{
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    mallopt(M_MMAP_MAX, 0); // each call also merges the freed blocks
}

// The records are freed after the clock has stopped.
double SecondsFor(auto decode)
{
    SettleHeap();
    const double start = ThreadSeconds();
    auto records = decode();
    benchmark::DoNotOptimize(records);
    return ThreadSeconds() - start;
}

template <class T>
void Compare(benchmark::State& state, const QByteArray& bytes)
{
    const auto ours = [&] { return wire::Decode<Record<T>>(bytes); };
    const auto baseline = [&] { return TreeFill::Decode<Record<T>>(bytes); };
    if (wire::Encode(ours()) != bytes || wire::Encode(baseline()) != bytes)
        qFatal("The two decoders do not fill the same records");

    double ourSeconds = 0;
    double baselineSeconds = 0;
    for ([[maybe_unused]] auto turn : state) {
        const double seconds = SecondsFor(ours);
        state.SetIterationTime(seconds);
        ourSeconds += seconds;
        baselineSeconds += SecondsFor(baseline);
    }
    state.counters["bytes"] = double(bytes.size());
    state.counters["baseline"] = {baselineSeconds, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = ourSeconds / baselineSeconds;
}

void Leaderboard(benchmark::State& state)
{
    const int rows = int(state.range(0));
    state.SetComplexityN(rows);
    Compare<GetLeaderboardRes>(state,
                               samples::Of(GetLeaderboardRes::WireType(), [=](auto&&...) { return rows; }).bytes);
}

// Every member is set, and the catalogue has fifteen games of three room types each.
// Prices and rewards are amounts only, with no items.
void Configuration(benchmark::State& state)
{
    const auto lengths = [](const wire::Type& owner, std::string_view member) {
        if (owner.ShortName() == "CostInfo" || owner.ShortName() == "RewardInfo")
            return 0;
        static const std::map<std::string_view, int> longer{{"Games", 15}, {"Avatars", 40}, {"Stickers", 20}};
        return longer.contains(member) ? longer.at(member) : 3;
    };
    Compare<GetGameConfigsRes>(state, samples::Of(GetGameConfigsRes::WireType(), lengths).bytes);
}

} // namespace

BENCHMARK(Leaderboard)
    ->RangeMultiplier(10)
    ->Range(100, 10'000)
    ->Complexity(benchmark::oN)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Configuration)->UseManualTime()->Unit(benchmark::kMicrosecond);
