// One link-suspension solve of each solid-axle fixture: one inch of dive and two degrees of roll,
// at the tightest convergence limit and 25 attempts.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "../tests/common/point_fixture.h"
#include "drawing/drawing_services.h"
#include "kernel/kernel.h"
#include "kernel/link_solver.h"
#include "model/model.h"
#include "platform/null_host.h"

namespace {

// The fixture path is built from this source file's recorded path, so fixtures are read from the
// source tree: ".../bench/link_solver_bench.cpp" gives
// ".../bench/../tests/fixtures/kernel/<name>".
std::string FixtureFile(const std::string& name) {
    std::string here = __FILE__;
    return here.substr(0, here.find_last_of('/')) + "/../tests/fixtures/kernel/" + name;
}

// Members initialise in declaration order, so the model exists before the kernel takes its tables,
// and the host and drawing exist before the solver, whose callback reaches the host through this.
struct SolverRig {
    std::unique_ptr<kv::Model> model = std::make_unique<kv::Model>();
    kv::Kernel kernel{model->points, model->session, model->prefs};
    kv::NullHost host;
    kv::NullDrawingServices drawing;
    kv::LinkSolver solver{kernel, *model, drawing, [this] { host.DoEvents(); }};
    // The solver is handed these two roll-centre values by reference; both start at zero.
    std::optional<double> rollCentreHeight = 0.0;
    std::optional<double> rollCentreLateral = 0.0;

    explicit SolverRig(const std::string& fixture) {
        const kv::test::PointFixture f = kv::test::LoadPointFixture(FixtureFile(fixture));
        kv::PointTables& t = model->points;
        t.RightPointXYZ = f.RightPointXYZ;
        t.LeftPointXYZ = f.LeftPointXYZ;
        // Sides 1 and 2 each take their own tire diameter, half track and static toe from the
        // fixture.
        for (int side = 1; side <= 2; ++side) {
            t.TireDiameter(side) = f.Value("TireDiameter", side);
            t.HalfTrack(side) = f.Value("HalfTrack", side);
            t.StaticToe(side) = f.Value("StaticToe", side);
        }
        t.SideInputA = f.Value("SideInputA");
        t.AxleAngle = f.Value("AxleAngle");
        t.SideInputB = f.Value("SideInputB");
        t.SideInputC = f.Value("SideInputC");
        model->session.SuspensionType = static_cast<std::int16_t>(f.Value("SuspensionType"));
        model->session.SuspensionSubType = static_cast<std::int16_t>(f.Value("SuspensionSubType"));
        model->prefs.Preferences[22] = 0;
        model->prefs.Preferences[23] = 4;
    }

    void Solve(double dive, double roll) {
        kv::PointTables& t = model->points;
        // The status is reset before each solve, so every iteration starts from the same status
        // whatever the previous one left.
        t.SolveStatus = 0;
        solver.SolveLinkSuspension(dive, roll, t.WheelCentres, t.TireDiameter, t.HalfTrack, rollCentreHeight,
                                   rollCentreLateral, 0, 1, 0, 0);
    }
};

void BM_SolveLinkSuspension(benchmark::State& state, const char* fixture) {
    SolverRig rig(fixture);
    for (auto _ : state) {
        rig.Solve(1, 2);
        benchmark::DoNotOptimize(rig.model->points.WheelCentres(1, kv::kX));
    }
    // The counters reflect only the last solve's summary: trials adds the two recorded attempt
    // counts, and failed is 1 when that solve failed.
    const kv::LinkSolveSummary& s = rig.solver.Summary();
    state.counters["trials"] = s.trials[0] + s.trials[1];
    state.counters["failed"] = s.failed ? 1 : 0;
}
BENCHMARK_CAPTURE(BM_SolveLinkSuspension, TriangulatedFourLink, "link_four_link_triangulated.txt");
BENCHMARK_CAPTURE(BM_SolveLinkSuspension, ThreeLinkPanhard, "link_three_link_panhard.txt");
BENCHMARK_CAPTURE(BM_SolveLinkSuspension, ThreeLinkLateralRightSlot, "link_three_link_lateral_right_slot.txt");
BENCHMARK_CAPTURE(BM_SolveLinkSuspension, FourLinkPanhard, "link_four_link_panhard.txt");

}  // namespace
