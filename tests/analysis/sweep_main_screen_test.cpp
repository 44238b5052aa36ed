// A sweep over a shipped example with the real drawing: the steps of the sweep leave the main
// screen's grid and turn captions as the last interactive run showed them.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "analysis/sweep_driver.h"
#include "drawing/suspension_drawing.h"
#include "example_model_rig.h"

namespace kv::test {
namespace {

struct DrawnExampleRig : ExampleModelRig {
    SuspensionDrawing drawn{model, kernel, frmMain, KV_DATA_DIR};
    Analysis drawnAnalysis{model, kernel, host, frmMain, drawn, calcMenu};
};

TEST(SweepMainScreen, ASweepLeavesTheSteerRowAndTurnCaptionsAsShown) {
    DrawnExampleRig rig;
    ASSERT_TRUE(rig.Open("Double A-Arm Front"));
    rig.ShowEnd(0);
    FrmMain& f = rig.frmMain;
    f.Grid1.Rows = 70;
    f.Grid1.Cols = 9;
    std::int16_t mode = 0, first = 0, second = 0, job = 0, reference = 1;
    rig.drawnAnalysis.CalculateSuspension(mode, first, second, job, reference);
    std::array<std::string, 9> shown;
    for (int c = 2; c < 9; ++c) shown[c] = f.Grid1.TextMatrix(42, c);
    ASSERT_EQ(shown[2], ".00");  // the steer angle of the right side, as the display writes it
    const std::string radius = f.Label10[8].Caption;
    const std::string toe = f.Label10[9].Caption;

    // A report of the toe of both sides against steer, which turns the wheels at every step.
    const char* items[] = {" 0", " 2", " 2", "-3", "3", "1", " 0"};
    for (int i = 0; i < 7; ++i) rig.model.sweep.ReportSettings[i] = items[i];
    rig.model.sweep.ReportOutputsSelected.Clear();
    rig.model.sweep.ReportOutputsSelected[0] = 1;
    std::int16_t points = 0, lines = 0;
    ComputeSweepData(rig.drawnAnalysis, rig.model, rig.host, kSweepReport, points, lines);
    ASSERT_EQ(points, 7);

    for (int c = 2; c < 9; ++c) EXPECT_EQ(f.Grid1.TextMatrix(42, c), shown[c]) << "column " << c;
    EXPECT_EQ(f.Label10[8].Caption, radius);
    EXPECT_EQ(f.Label10[9].Caption, toe);
}

}  // namespace
}  // namespace kv::test
