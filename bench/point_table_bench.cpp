#include <benchmark/benchmark.h>

#include "model/point_table.h"

// Point-table access: the cost under every kernel operation.
static void BM_PointTableAccess(benchmark::State& state) {
    kv::PointTable t;
    for (auto _ : state) {
        double s = 0;
        for (int p = 1; p < kv::kPointCount; ++p) s += t(p, kv::kX) + t(p, kv::kY) + t(p, kv::kZ);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_PointTableAccess);
