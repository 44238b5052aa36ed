// The analysis run on three suspensions of the example library (a double A-arm front, a strut
// front, a four-link rear): one interactive run (reference, gain and display steps) with a drawing
// that draws nothing and with the real suspension drawing on a headless main window; the first
// interactive run after an open, which solves the other end first as a reference; one batch run
// as the first point of a sweep line (specs loaded) and as a later point (specs reused); and a
// graph sweep of one channel over 21 dive values and 13 roll lines (273 batch runs).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "analysis/sweep_driver.h"
#include "run_rig.h"

namespace {

using kv::bench::RunRig;

struct Example {
    const char* file;
    std::int16_t end;
};
const Example kDoubleAArm{"Double A-Arm Front", 0};
const Example kStrut{"Strut Front", 0};
const Example kFourLink{"Four-Link Rear", 1};

void Check(benchmark::State& state, const RunRig& rig) {
    if (rig.model.points.SolveStatus != kv::kSolveOk) state.SkipWithError("the run did not solve");
}

void BM_InteractiveRun(benchmark::State& state, Example example, bool realDrawing) {
    RunRig rig(example.file, example.end, realDrawing);
    rig.Interactive();  // files the other end's values, as the first run of a session does
    for (auto _ : state) rig.Interactive();
    Check(state, rig);
}

// The first interactive run after the suspension was opened, saved or converted: the other end's
// filed values are gone, so it is solved first as the reference end.
void BM_InteractiveRunAfterOpen(benchmark::State& state, Example example) {
    RunRig rig(example.file, example.end);
    for (auto _ : state) {
        rig.model.points.ClearFiledEndValues();
        rig.Interactive();
    }
    Check(state, rig);
}

void BM_BatchRun(benchmark::State& state, Example example, std::int16_t runMode) {
    RunRig rig(example.file, example.end);
    rig.Batch(1);
    for (auto _ : state) {
        rig.Batch(runMode);
        benchmark::DoNotOptimize(rig.model.sweep.SolverResults(0, 2));
    }
    Check(state, rig);
}

// Left camber against dive from -2.5 to 2.5 in by .25 (21 points), one line for each roll from -3
// to 3 degrees by .5 (13 lines).
void BM_Sweep21x13(benchmark::State& state, Example example) {
    RunRig rig(example.file, example.end);
    kv::SweepResults& s = rig.model.sweep;
    const char* items[] = {" 0", " 0", " 1", "-2.5", "2.5", ".25", " 1", "-3", "3", ".5", "", ""};
    s.GraphOutputsSelected[2] = 1;
    s.HoldValues[0] = -999;
    s.HoldValues[1] = -999;
    std::int16_t points = 0, lines = 0;
    for (auto _ : state) {
        for (int i = 0; i < 12; ++i) s.GraphSettings[i] = items[i];
        kv::ComputeSweepData(rig.analysis, rig.model, rig.host, kv::kSweepGraph, points, lines);
    }
    if (points != 21 || lines != 13) state.SkipWithError("the sweep is not 21 by 13");
    for (int line = 0; line < lines; ++line) {
        for (int p = 0; p < points; ++p) {
            if (s.GraphResultTable(p, 2 * line + 1).Value() == -999) state.SkipWithError("a sweep point failed");
        }
    }
    state.counters["runs"] = benchmark::Counter(points * lines * static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(BM_InteractiveRun, DoubleAArmNullDrawing, kDoubleAArm, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_InteractiveRun, DoubleAArmRealDrawing, kDoubleAArm, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_InteractiveRun, StrutNullDrawing, kStrut, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_InteractiveRun, StrutRealDrawing, kStrut, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_InteractiveRun, FourLinkNullDrawing, kFourLink, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_InteractiveRun, FourLinkRealDrawing, kFourLink, true)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_InteractiveRunAfterOpen, DoubleAArm, kDoubleAArm)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_InteractiveRunAfterOpen, Strut, kStrut)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_InteractiveRunAfterOpen, FourLink, kFourLink)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_BatchRun, DoubleAArmLoad, kDoubleAArm, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BatchRun, DoubleAArmReuse, kDoubleAArm, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BatchRun, StrutLoad, kStrut, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BatchRun, StrutReuse, kStrut, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BatchRun, FourLinkLoad, kFourLink, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BatchRun, FourLinkReuse, kFourLink, 2)->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_Sweep21x13, DoubleAArm, kDoubleAArm)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sweep21x13, Strut, kStrut)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sweep21x13, FourLink, kFourLink)->Unit(benchmark::kMillisecond);

}  // namespace
