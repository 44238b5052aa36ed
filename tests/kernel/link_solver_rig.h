#pragma once
// A link solver with its own model, kernel, recording drawing and a scripted host that its yields
// go to, filled from a link-suspension fixture (see tests/fixtures/kernel/link_*.txt), for the tests
// and the benchmark.

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "drawing/recording_drawing_services.h"
#include "kernel/kernel.h"
#include "kernel/link_solver.h"
#include "model/model.h"
#include "platform/scripted_host.h"
#include "point_fixture.h"

namespace kv::test {

struct LinkSolverRig {
    std::unique_ptr<Model> model = std::make_unique<Model>();
    PointTables& points = model->points;
    Kernel kernel{model->points, model->session, model->prefs};
    ScriptedHost host;
    RecordingDrawingServices drawing;
    LinkSolver solver{kernel, *model, drawing, [this] { host.DoEvents(); }};

    // The run's values passed to the solver: a batch call unless a test says otherwise.
    std::optional<double> rollCentreHeight = 0.0;
    std::optional<double> rollCentreLateral = 0.0;
    std::int16_t gainPass = 0;
    std::int16_t runMode = 1;
    std::int16_t animationFrameDrawn = 0;
    std::int16_t shownEnd = 0;

    LinkSolverRig() = default;
    explicit LinkSolverRig(const std::string& fixturePath) { Load(LoadPointFixture(fixturePath)); }
    LinkSolverRig(const LinkSolverRig&) = delete;
    LinkSolverRig& operator=(const LinkSolverRig&) = delete;

    void Load(const PointFixture& f) {
        points.RightPointXYZ = f.RightPointXYZ;
        points.LeftPointXYZ = f.LeftPointXYZ;
        points.PointXYZ = f.PointXYZ;
        for (int side = 1; side <= 2; ++side) {
            auto sideValue = [&](const char* name, BoundedArray<double, 1, 2>& into) {
                if (f.Has(name, side)) into(side) = f.Value(name, side);
            };
            sideValue("TireDiameter", points.TireDiameter);
            sideValue("HalfTrack", points.HalfTrack);
            sideValue("StaticToe", points.StaticToe);
        }
        auto value = [&](const char* name, double& into) {
            if (f.Has(name)) into = f.Value(name);
        };
        value("SideInputA", points.SideInputA);
        value("AxleAngle", points.AxleAngle);
        value("SideInputB", points.SideInputB);
        value("SideInputC", points.SideInputC);
        auto whole = [&](const char* name) { return static_cast<std::int16_t>(f.Value(name)); };
        if (f.Has("SuspensionType")) model->session.SuspensionType = whole("SuspensionType");
        if (f.Has("SuspensionSubType")) model->session.SuspensionSubType = whole("SuspensionSubType");
    }

    // The list indices of the convergence limit (preference 22) and the attempts (preference 23).
    void SetLimits(int convergenceIndex, int attemptsIndex) {
        model->prefs.Preferences[22] = static_cast<std::int16_t>(convergenceIndex);
        model->prefs.Preferences[23] = static_cast<std::int16_t>(attemptsIndex);
    }

    // One solve as the run makes it: status cleared first, the model's own tables passed.
    // The axle's links judged as the run judges them before a solve, from the rig's side tables: the
    // lower link 2-1 and upper link 5-4 of each side, the lateral link between point 3 of each side
    // (the bar, or a three-link axle's link in its upper slot); ladder bars' and leaf springs' upper
    // links are their lower ones raised.
    void JudgeLinks() {
        auto at = [](const PointTable& t, int p, bool mirrored = false) {
            return XYZ{t(p, kX), t(p, kY), mirrored ? -t(p, kZ) : t(p, kZ)};
        };
        const PointTable& R = points.RightPointXYZ;
        const PointTable& L = points.LeftPointXYZ;
        const double unit = model->prefs.LengthFactor;
        auto& judged = kernel.AxleLinkHasLength;
        judged = {true,
                  Kernel::PartHasLength(at(R, 2), at(R, 1), unit),
                  Kernel::PartHasLength(at(R, 5), at(R, 4), unit),
                  Kernel::PartHasLength(at(L, 2), at(L, 1), unit),
                  Kernel::PartHasLength(at(L, 5), at(L, 4), unit),
                  Kernel::PartHasLength(at(R, 3), at(L, 3, true), unit)};
        const int type = model->session.SuspensionType;
        if (IsLadderOrLeaf(type)) {
            judged[2] = judged[1];
            judged[4] = judged[3];
        }
        if (const int lateral = AxleLateralLink(type); lateral != 0) judged[lateral] = judged[kAxleLateralBar];
    }
    void Solve(double dive, double roll) {
        JudgeLinks();
        points.SolveStatus = 0;
        points.Dive = dive;
        points.Roll = roll;
        solver.SolveLinkSuspension(points.Dive, points.Roll, points.WheelCentres, points.TireDiameter, points.HalfTrack,
                                   rollCentreHeight, rollCentreLateral, gainPass, runMode, animationFrameDrawn,
                                   shownEnd);
    }

    double Tolerance() const { return LinkSolver::ToleranceForIndex(model->prefs.Preferences[22]); }
    double DistSq(int p, int q) const { return kernel.PointDistanceSquared(p, q); }
    // The relative squared-length error of the moved link a-b against its static squared length
    // (the solver's own measure of a link).
    double LinkError(int a, int b, double staticSq) const { return std::fabs(1 - DistSq(a, b) / staticSq); }
    // The four links' errors (entries 1 to 4 of the link table: 77-73, 78-74, 87-83, 88-84).
    double LinkError(int link) const {
        static constexpr int kEnds[5][2] = {{0, 0}, {77, 73}, {78, 74}, {87, 83}, {88, 84}};
        return LinkError(kEnds[link][0], kEnds[link][1], points.LinkLengthsSq(link));
    }
};

}  // namespace kv::test
