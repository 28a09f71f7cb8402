#include "generator.h"
#include "randominteger.h"
#include "sixdraw.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

using namespace Plivarn;

namespace {

void BM_Draw(benchmark::State& state)
{
    const auto bound = static_cast<std::int16_t>(state.range(0));
    Generator generator(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(drawSixDistinct(generator, bound));
}
BENCHMARK(BM_Draw)->Arg(45)->Arg(6)->Arg(999)->Arg(-5);

// The slowest single draws, which are what freezes the window: each of many draws timed on its
// own, reported as percentiles in microseconds.
void BM_DrawSpread(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const auto bound = static_cast<std::int16_t>(state.range(0));
    Generator generator(1);
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(drawSixDistinct(generator, bound));
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::ranges::sort(micros);
    const auto percentile = [&](double p) {
        return micros[static_cast<std::size_t>(p * static_cast<double>(micros.size() - 1))];
    };
    state.counters["p50_us"] = percentile(0.5);
    state.counters["p99_us"] = percentile(0.99);
    state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_DrawSpread)->Arg(-5)->Arg(6)->Arg(45)->Iterations(100'000);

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
