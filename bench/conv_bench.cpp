/*
 * Times the platform layer's three text-number conversions: Format renders doubles through display
 * masks, Val reads cell text as numbers, and Str turns doubles into text. Each benchmark runs a
 * fixed input set per iteration and reports items per second.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/conv.h"

// A result cell through a display mask: done for every cell of every refresh.
static void BM_Format(benchmark::State& state) {
    const double values[] = {0.62, -999, 855.24, 0.25, 12345.6789, -0.125, 1e-7, 3.14159};
    const char* masks[] = {"####.000", "###.00", "#####0.#", "##.0000", "#####.0##", "###0.0"};
    for (auto _ : state) {
        for (double v : values)
            for (const char* m : masks) benchmark::DoNotOptimize(kv::Format(v, m));
    }
    // 8 values times 6 masks gives 48 formatted cells per iteration, so the rate counts cells.
    state.SetItemsProcessed(state.iterations() * 48);
}
BENCHMARK(BM_Format);

// Spec and point-table cells read as numbers.
static void BM_Val(benchmark::State& state) {
    const std::string texts[] = {" 12.5", "-.25", "1.23456789012345", "855.", "", "12abc", "1E-05", "-999.000"};
    for (auto _ : state) {
        for (const auto& t : texts) benchmark::DoNotOptimize(kv::Val(t));
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_Val);

static void BM_Str(benchmark::State& state) {
    const double values[] = {0.5, -3.25, 1e-5, 123456.789, 1.0 / 3.0, 28, 1e15, -0.8189286};
    for (auto _ : state) {
        for (double v : values) benchmark::DoNotOptimize(kv::Str(v));
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_Str);
