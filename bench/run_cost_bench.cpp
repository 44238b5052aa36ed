// The cost of one analysis run measured in three-sphere locations, side by side in one process: a
// bare location, a batch run of each shipped example (a later point of a sweep line, specs reused:
// 1 in of dive and 1.5 degrees of roll), and a 21 x 13 sweep of dive against roll. Each run and sweep
// reports `locations`: its time per run divided by the time of one bare location measured in the
// same process (the best of short stretches of each, taken in turn), so that the figure depends on
// neither the machine nor its load.
//
//   build/bench/kestrova_bench --benchmark_filter=RunCost
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "analysis/sweep_driver.h"
#include "kernel/kernel.h"
#include "model/model.h"
#include "run_rig.h"

namespace {

// A double A-arm's lower ball joint placed from its two inner pivots and the moved upper ball joint,
// the upper joint alternating between two positions so that no part of one location is reused by
// the next: the full cost of a location.
struct LocateRig {
    kv::PointTables tables;
    kv::Session session;
    kv::UserPreferences prefs;
    kv::Kernel kernel{tables, session, prefs};
    double l1 = 0, l2 = 0, l3 = 0;

    LocateRig() {
        Set(1, 8, 9, 12);
        Set(2, -8, 9.5, 12.5);
        Set(43, 1, 17, 24);
        Set(21, 0, 5, 26);
        l1 = kernel.PointDistanceSquared(21, 1);
        l2 = kernel.PointDistanceSquared(21, 2);
        l3 = kernel.PointDistanceSquared(21, 43);
    }
    void Set(int p, double x, double y, double z) {
        tables.PointXYZ(p, kv::kX) = x;
        tables.PointXYZ(p, kv::kY) = y;
        tables.PointXYZ(p, kv::kZ) = z;
    }
    void Locate(int n) {
        Set(43, 1, n % 2 == 0 ? 17.5 : 17.4, 24.1);
        kernel.LocatePointFromThreeDistances(1, 2, 43, l1, l2, l3, 21, 41, 0, 0);
    }
};

// Processor time of this thread, in nanoseconds (the machine may be shared).
double ThreadNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// Nanoseconds of one bare location: the best of several timed stretches.
double LocateNanoseconds() {
    static const double ns = [] {
        LocateRig rig;
        constexpr int kCalls = 200000;
        double best = 1e300;
        for (int rep = 0; rep < 7; ++rep) {
            const double start = ThreadNanoseconds();
            for (int n = 0; n < kCalls; ++n) rig.Locate(n);
            benchmark::DoNotOptimize(rig.tables.PointXYZ(41, kv::kZ));
            best = std::min(best, (ThreadNanoseconds() - start) / kCalls);
        }
        return best;
    }();
    return ns;
}

void BM_RunCost_Locate(benchmark::State& state) {
    LocateRig rig;
    int n = 0;
    for (auto _ : state) {
        rig.Locate(n++);
        benchmark::DoNotOptimize(rig.tables.PointXYZ(41, kv::kZ));
    }
    state.counters["locations"] = 1;
    state.counters["calibration_ns"] = LocateNanoseconds();
}
BENCHMARK(BM_RunCost_Locate);

using kv::bench::RunRig;

// The cost of `run` in bare locations: short stretches of runs and of locations taken in turn, the
// best stretch of each, so that both see the machine in the same state.
template <class Run>
double CostInLocations(Run&& run, int runsPerStretch) {
    LocateRig rig;
    double bestRun = 1e300, bestLocate = 1e300;
    int n = 0;
    for (int round = 0; round < 25; ++round) {
        double start = ThreadNanoseconds();
        for (int r = 0; r < runsPerStretch; ++r) run();
        bestRun = std::min(bestRun, (ThreadNanoseconds() - start) / runsPerStretch);
        constexpr int kCalls = 4000;
        start = ThreadNanoseconds();
        for (int c = 0; c < kCalls; ++c) rig.Locate(n++);
        benchmark::DoNotOptimize(rig.tables.PointXYZ(41, kv::kZ));
        bestLocate = std::min(bestLocate, (ThreadNanoseconds() - start) / kCalls);
    }
    return bestRun / bestLocate;
}

void BM_RunCost_Batch(benchmark::State& state, const char* file, std::int16_t end) {
    RunRig rig(file, end);
    rig.Batch(1);
    if (rig.model.points.SolveStatus != kv::kSolveOk) {
        state.SkipWithError(("the run did not solve: status " + std::to_string(rig.model.points.SolveStatus)).c_str());
    }
    for (auto _ : state) {
        rig.Batch(2);
        benchmark::DoNotOptimize(rig.model.sweep.SolverResults(0, 2));
    }
    state.counters["locations"] = CostInLocations([&] { rig.Batch(2); }, 40);
}

// Left camber against dive from -2.5 to 2.5 in by .25 (21 points), one line for each roll from -3
// to 3 degrees by .5 (13 lines).
void BM_RunCost_Sweep21x13(benchmark::State& state, const char* file, std::int16_t end) {
    RunRig rig(file, end);
    kv::SweepResults& s = rig.model.sweep;
    const char* items[] = {" 0", " 0", " 1", "-2.5", "2.5", ".25", " 1", "-3", "3", ".5", "", ""};
    s.GraphOutputsSelected[2] = 1;
    s.HoldValues[0] = -999;
    s.HoldValues[1] = -999;
    std::int16_t points = 0, lines = 0;
    auto sweep = [&] {
        for (int i = 0; i < 12; ++i) s.GraphSettings[i] = items[i];
        kv::ComputeSweepData(rig.analysis, rig.model, rig.host, kv::kSweepGraph, points, lines);
    };
    for (auto _ : state) sweep();
    if (points != 21 || lines != 13) state.SkipWithError("the sweep is not 21 by 13");
    for (int line = 0; line < lines; ++line) {
        for (int p = 0; p < points; ++p) {
            if (s.GraphResultTable(p, 2 * line + 1).Value() == -999) state.SkipWithError("a sweep point failed");
        }
    }
    // Per point of the sweep.
    state.counters["locations"] = CostInLocations(sweep, 1) / (21.0 * 13.0);
}

#define KV_RUN_COST(name, file, end)                                                     \
    BENCHMARK_CAPTURE(BM_RunCost_Batch, name, file, end)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(BM_RunCost_Sweep21x13, name, file, end)->Unit(benchmark::kMillisecond)

KV_RUN_COST(DoubleAArmFront, "Double A-Arm Front", 0);
KV_RUN_COST(StrutFront, "Strut Front", 0);
KV_RUN_COST(FourLinkRear, "Four-Link Rear", 1);
KV_RUN_COST(IndependentRear, "Independent Rear", 1);
KV_RUN_COST(ThreeLinkWattsRear, "Three-Link Watts Rear", 1);
KV_RUN_COST(TrailingArmRear, "Trailing Arm Rear", 1);
KV_RUN_COST(TriangulatedFourLinkRear, "Triangulated Four-Link Rear", 1);

}  // namespace
