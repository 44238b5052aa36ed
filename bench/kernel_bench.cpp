#include <benchmark/benchmark.h>

#include "kernel/kernel.h"

namespace {

struct Rig {
    kv::PointTables tables;
    kv::Session session;
    kv::UserPreferences prefs;
    kv::Kernel kernel{tables, session, prefs};
    kv::PointTable& points = tables.PointXYZ;

    void Set(int p, double x, double y, double z) {
        points(p, kv::kX) = x;
        points(p, kv::kY) = y;
        points(p, kv::kZ) = z;
    }
};

// One ball joint placed from its two inner pivots and the other ball joint.
void BM_LocatePointFromThreeDistances(benchmark::State& state) {
    Rig rig;
    rig.Set(1, 8, 9, 12);
    rig.Set(2, -8, 9.5, 12.5);
    rig.Set(43, 1, 17, 24);
    rig.Set(21, 0, 5, 26);
    const double l1 = rig.kernel.PointDistanceSquared(21, 1);
    const double l2 = rig.kernel.PointDistanceSquared(21, 2);
    const double l3 = rig.kernel.PointDistanceSquared(21, 43);
    rig.Set(43, 1, 17.5, 24.1);  // the upper ball joint moved
    for (auto _ : state) {
        rig.kernel.LocatePointFromThreeDistances(1, 2, 43, l1, l2, l3, 21, 41, 0, 0);
        benchmark::DoNotOptimize(rig.points(41, kv::kZ));
    }
}
BENCHMARK(BM_LocatePointFromThreeDistances);

// A solid axle's rigid group carried by one rotation: one refresh, the rest from the cache.
void BM_RotateRigidGroup(benchmark::State& state) {
    Rig rig;
    const int group[] = {70, 71, 72, 75, 76, 80, 81, 82, 85, 86, 100, 59};
    for (int p : group) rig.Set(p, p * 0.5, 10 + p * 0.1, p % 2 == 0 ? 20 : -20);
    for (auto _ : state) {
        int refresh = 1;
        for (int p : group) {
            rig.kernel.RotatePointAbout(0, p, 0.01, -0.02, 0.015, p + 20, refresh);
            refresh = 0;
        }
        benchmark::DoNotOptimize(rig.points(90, kv::kX));
    }
}
BENCHMARK(BM_RotateRigidGroup);

}  // namespace
