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

// The calls a draw takes are geometrically distributed, so single draws spread widely, and the
// window is frozen for the length of each: time twenty in a row one by one.
void BM_DrawSpread(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const auto bound = static_cast<std::int16_t>(state.range(0));
    Generator generator(1);
    double slowest = 0;
    double fastest = std::numeric_limits<double>::infinity();
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(drawSixDistinct(generator, bound));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        slowest = std::max(slowest, seconds);
        fastest = std::min(fastest, seconds);
    }
    state.counters["fastest_ms"] = fastest * 1e3;
    state.counters["slowest_ms"] = slowest * 1e3;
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
