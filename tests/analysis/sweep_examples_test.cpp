// Sweeps and the main-screen display over suspensions of the shipped example library, solved by
// the run's own steps.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "analysis/analysis.h"
#include "analysis/sweep_driver.h"
#include "drawing/drawing_services.h"
#include "example_model_rig.h"
#include "files/file_links.h"
#include "files/suspension_file_reader.h"
#include "forms/calc_menu_link.h"
#include "forms/frm_main.h"
#include "kernel/kernel.h"
#include "model/model.h"
#include "platform/conv.h"
#include "platform/scripted_host.h"

namespace kv::test {
namespace {

struct LibraryRig : ExampleModelRig {
    // Opens an example and shows one of its ends.
    LibraryRig(const std::string& name, std::int16_t end) {
        Open(name);
        ShowEnd(end);
    }
    // A batch run of its own (specs loaded afresh) at this dive.
    void BatchAtDive(double dive) {
        model.sweep.HoldValues[0] = -999;
        model.sweep.HoldValues[1] = -999;
        model.sweep.SweepValues[0] = static_cast<float>(dive);
        std::int16_t mode = 1, first = 1, second = -1, job = 0, reference = 0;
        analysis.CalculateSuspension(mode, first, second, job, reference);
    }
    // A graph of one channel on both sides against dive from -2 to 2.
    void DiveSweep(int channel) {
        for (std::size_t i = 0; i < 12; ++i) model.sweep.GraphSettings[i] = "";
        const char* items[] = {" 0", " 2", " 1", "-2", "2", "1", " 0"};
        for (int i = 0; i < 7; ++i) model.sweep.GraphSettings[i] = items[i];
        model.sweep.GraphOutputsSelected.Clear();
        model.sweep.GraphOutputsSelected[channel] = 1;
        model.sweep.HoldValues[0] = -999;
        model.sweep.HoldValues[1] = -999;
        std::int16_t points = 0, lines = 0;
        ComputeSweepData(analysis, model, host, kSweepGraph, points, lines);
        EXPECT_EQ(points, 5);
        EXPECT_EQ(lines, 2);
    }
    double Table(int point, int row) const { return model.sweep.GraphResultTable(point, row).Value(); }
};

// A sweep reloads the specs only at the first point of a line; every later point must give what a
// run of its own gives at the same motion.
TEST(LibrarySweeps, SweepPointsMatchRunsOfTheirOwn) {
    for (const auto& [name, end, channel] : {std::tuple{"Double A-Arm Front", 0, 2},
                                             {"Strut Front", 0, 2},
                                             {"Four-Link Rear", 1, 18},
                                             {"Double A-Arm Front", 0, 13}}) {
        SCOPED_TRACE(std::string(name) + " channel " + std::to_string(channel));
        LibraryRig rig(name, static_cast<std::int16_t>(end));
        rig.DiveSweep(channel);
        for (int p = 0; p < 5; ++p) {
            const double dive = -2 + p;
            EXPECT_EQ(rig.Table(p, 0), dive);
            LibraryRig own(name, static_cast<std::int16_t>(end));
            own.BatchAtDive(dive);
            EXPECT_EQ(rig.model.sweep.GraphResultTable(p, 1), own.model.sweep.SolverResults(1, channel))
                << "left at dive " << dive;
            EXPECT_EQ(rig.model.sweep.GraphResultTable(p, 3), own.model.sweep.SolverResults(0, channel))
                << "right at dive " << dive;
            EXPECT_TRUE(rig.model.sweep.GraphResultTable(p, 1).HasFigure()) << dive;
        }
        EXPECT_TRUE(rig.host.Prompts().empty());
    }
}

// The axle-angle channel of a rear axle follows the axle as it moves (the drive line's angle
// changes with dive), and agrees with the moved value of the display's axle row.
TEST(LibrarySweeps, AxleAngleFollowsTheMotion) {
    LibraryRig rig("Four-Link Rear", 1);
    rig.DiveSweep(19);
    std::set<double> angles;
    for (int p = 0; p < 5; ++p) angles.insert(rig.Table(p, 1));
    EXPECT_EQ(angles.size(), 5u);
    rig.BatchAtDive(1);
    EXPECT_FLOAT_EQ(rig.model.sweep.SolverResults(0, 19).Value(), static_cast<float>(rig.model.points.SolverValueB));
}

// The main screen's dynamic cells agree with the sweep channels of the same motion.
TEST(LibraryDisplay, DynamicCellsAgreeWithTheChannels) {
    for (const auto& [name, end] : {std::pair{"Double A-Arm Front", 0}, {"Strut Front", 0}, {"Four-Link Rear", 1}}) {
        SCOPED_TRACE(name);
        LibraryRig rig(name, static_cast<std::int16_t>(end));
        rig.frmMain.Check3D1.Value = 1;
        rig.model.session.MotionInputs[0] = 1;
        rig.model.session.MotionInputs[1] = 0;
        rig.model.session.MotionInputs[2] = 0;
        std::int16_t mode = 0, first = 0, second = 0, job = 0, reference = 1;
        rig.analysis.CalculateSuspension(mode, first, second, job, reference);
        ASSERT_EQ(rig.model.points.SolveStatus, kSolveOk);
        const Grid& grid = rig.frmMain.Grid1;
        const std::string camberRight = grid.TextMatrix(37, 3);
        const std::string camberLeft = grid.TextMatrix(37, 7);
        const std::string rcHeight = grid.TextMatrix(50, 3);
        EXPECT_EQ(rig.frmMain.Label10[4].Caption(), "Roll Center Ht: " + rcHeight);

        LibraryRig batch(name, static_cast<std::int16_t>(end));
        batch.BatchAtDive(1);
        const auto r = [&](int side, int channel) { return batch.model.sweep.SolverResults(side, channel).Value(); };
        EXPECT_EQ(camberRight, Format(r(0, 2), "####.00"));
        EXPECT_EQ(camberLeft, Format(r(1, 2), "####.00"));
        EXPECT_EQ(rcHeight, Format(r(0, 4), AnalysisRun::MagnitudeFormatFor(r(0, 4))));
    }
}

}  // namespace
}  // namespace kv::test
