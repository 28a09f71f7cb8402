#include "generator.h"
#include "randominteger.h"
#include "sixdraw.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <limits>

using namespace Plivarn;

namespace {

void BM_Draw(benchmark::State& state)
{
    const auto bound = static_cast<std::int16_t>(state.range(0));
    Generator generator(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(drawSixDistinct(generator, bound));
}
BENCHMARK(BM_Draw)->Arg(45)->Arg(6)->Arg(999);
// About 2^24 calls a draw, since only a fraction of exactly 0 gives the number 1.
BENCHMARK(BM_Draw)->Arg(-5)->Unit(benchmark::kMillisecond);

// Counts the fractions a draw takes from the generator.
class CountingSource {
public:
    explicit CountingSource(Generator& generator)
        : m_generator(generator)
    { }
    float nextFraction()
    {
        ++m_calls;
        return m_generator.nextFraction();
    }
    std::uint64_t calls() const { return m_calls; }

private:
    Generator& m_generator;
    std::uint64_t m_calls = 0;
};

// The calls a draw takes are geometrically distributed, so single draws spread widely (and the
// window is frozen for the length of each), and a mean over a few draws says little. This times
// twenty draws one by one and reports their extremes, and the cost of one call, from which the
// mean over all draws follows: 2^24 calls times ns_per_call.
void BM_DrawSpread(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const auto bound = static_cast<std::int16_t>(state.range(0));

    // The same draws once more, untimed, to count their calls without slowing the timed ones.
    Generator counted(1);
    CountingSource source(counted);
    for (benchmark::IterationCount i = 0; i < state.max_iterations; ++i)
        drawSixDistinct(source, bound);

    Generator generator(1);
    double slowest = 0;
    double fastest = std::numeric_limits<double>::infinity();
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(drawSixDistinct(generator, bound));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        slowest = std::max(slowest, seconds);
        fastest = std::min(fastest, seconds);
        total += seconds;
    }
    const double secondsPerCall = total / static_cast<double>(source.calls());
    state.counters["fastest_ms"] = fastest * 1e3;
    state.counters["slowest_ms"] = slowest * 1e3;
    state.counters["ns_per_call"] = secondsPerCall * 1e9;
    state.counters["expected_mean_ms"] = secondsPerCall * 0x1p24 * 1e3;
}
BENCHMARK(BM_DrawSpread)->Arg(-5)->Iterations(20)->Unit(benchmark::kMillisecond);

// These two sum their results instead of passing each to DoNotOptimize, whose memory clobber
// would force the generator's state out of registers on every call, as no draw does.
void BM_GetRandomInteger(benchmark::State& state)
{
    Generator generator(1);
    std::int32_t sum = 0;
    for (auto _ : state)
        sum += GetRandomInteger(generator, 1, 45);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_GetRandomInteger);

void BM_GeneratorOutput(benchmark::State& state)
{
    Generator generator(1);
    std::uint32_t sum = 0;
    for (auto _ : state)
        sum += generator.nextOutput();
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_GeneratorOutput);

void BM_Reseed(benchmark::State& state)
{
    Generator generator(1);
    for (auto _ : state) {
        generator.reseed();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Reseed);

} // namespace
