// The changing tools on the shipped examples with the real analysis run: what a tool previews is
// what the suspension shows once the change is applied and the suspension solved again.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "example_analysis_rig.h"
#include "model/point_tables.h"
#include "platform/conv.h"
#include "shell/grid_fill.h"

namespace kv::testing_calc {
namespace {

struct ExampleChangeRig : ExampleAnalysisRig {
    explicit ExampleChangeRig(const std::string& name) : ExampleAnalysisRig(name, true) {
        frmMain.Grid1.Rows = 69;
        frmMain.Grid1.Cols = 9;
        Solve();
        initialCamber = Camber();
    }
    std::string initialCamber;
    // The point cells of the side that is not changed, columns 3 to 5 for the left side.
    std::vector<std::string> OtherSide() {
        const int first = m.session.CalcSide == 1 ? 3 : 0;
        std::vector<std::string> cells;
        for (int r = 0; r < 52; ++r) {
            for (int c = first; c < first + 3; ++c) cells.push_back(m.specs.PointSpecText(0, r, c));
        }
        return cells;
    }
    // The main window's refresh: the grid from the point table, then the interactive run.
    void Solve() {
        CopyPointTableToGrid(m, frmMain.Grid1);
        std::int16_t mode = 0, first = 0, second = 0, job = 0, reference = 1;
        analysis.CalculateSuspension(mode, first, second, job, reference);
        EXPECT_EQ(m.points.SolveStatus, kSolveOk);
    }
    void Open(std::int16_t mode) {
        CalcMenuHooks hooks;
        hooks.MainGrid = [this] { return &frmMain.Grid1; };
        hooks.MainWindowWidth = [] { return 15360.0; };
        OpenMenu(mode, hooks);
    }
    // The changed side's camber and caster as the solved suspension shows them.
    std::string Camber() { return Format(m.analysis.CamberAngles[2 - m.session.CalcSide], "###.00"); }
    std::string Caster() { return Format(m.analysis.WheelAngles[2 - m.session.CalcSide].value_or(-1e9), "###.00"); }
    // Applies, solves again and compares with the preview in result cells `camber` and `caster`.
    void ApplyAndCompare(int camber, int caster) {
        const std::string previewCamber = form->CalcOutData[camber].Caption();
        const std::string previewCaster = form->CalcOutData[caster].Caption();
        ASSERT_FALSE(previewCamber.empty());
        EXPECT_NE(previewCamber, initialCamber);
        form->Command3.UserClick();
        EXPECT_FALSE(form->Loaded());
        EXPECT_EQ(m.specs.SpecsChanged, 1);
        Solve();
        // The applied points are kept to three decimals, which may move the last digit.
        EXPECT_NEAR(Val(Camber()), Val(previewCamber), 0.011);
        EXPECT_NEAR(Val(Caster()), Val(previewCaster), 0.011);
        for (const std::string& p : host.Problems()) ADD_FAILURE() << p;
    }
};

TEST(ChangeToolsOnExamples, ShimsPreviewWhatTheyApply) {
    for (std::int16_t direction : {0, 1}) {
        SCOPED_TRACE(direction);
        ExampleChangeRig rig("Double A-Arm Front");
        rig.m.session.CalcSide = 0;
        rig.m.session.ShimDirection = direction;
        rig.Open(kCalcShims);
        FrmCalcData& f = *rig.form;
        EXPECT_EQ(Val(f.CalcOutData[3].Caption()), Val(rig.Camber()));  // the current camber from the grid
        f.Combo1[1].ListIndex = 0;
        f.Combo1[3].ListIndex = 2;
        f.Combo1[4].ListIndex = 1;
        f.Combo1[2].ListIndex = 1;
        f.Combo1[6].ListIndex = 1;
        f.Combo1[8].ListIndex = 1;
        f.Combo1[7].ListIndex = 1;
        rig.ApplyAndCompare(2, 4);
    }
}

TEST(ChangeToolsOnExamples, TheNewUpperArmPreviewsWhatItApplies) {
    ExampleChangeRig rig("Double A-Arm Front");
    rig.m.session.CalcSide = 1;
    rig.Open(kCalcUpperArm);
    FrmCalcData& f = *rig.form;
    f.Combo1[1].ListIndex = 1;  // the current arm from the main grid
    const double length = Val(f.CalcData[2].Text());
    ASSERT_GT(length, 0);
    // The pivots typed with trailing zeros keep their text.
    for (int row : {1, 2}) {
        std::string& cell = rig.m.specs.PointSpecText(0, row, 0);
        cell = Format(Val(cell), "####0.0000");
    }
    rig.Solve();
    const std::string frontPivot = rig.m.specs.PointSpecText(0, 1, 0);
    const std::string rearPivot = rig.m.specs.PointSpecText(0, 2, 0);
    const std::vector<std::string> left = rig.OtherSide();
    f.CalcData[5].Text = Str(length + 0.5);
    f.CalcData[6].Text = f.CalcData[3].Text();
    f.Combo1[4].ListIndex = 0;
    EXPECT_NEAR(rig.m.session.CalcOutDiffA, 0.5, 1e-9);
    rig.ApplyAndCompare(2, 4);
    // The pivots stayed where they were, as typed; the other side was not written.
    EXPECT_EQ(rig.m.specs.PointSpecText(0, 1, 0), frontPivot);
    EXPECT_EQ(rig.m.specs.PointSpecText(0, 2, 0), rearPivot);
    EXPECT_EQ(rig.OtherSide(), left);
}

TEST(ChangeToolsOnExamples, TheStrutPreviewsWhatItApplies) {
    ExampleChangeRig rig("Strut Front");
    ASSERT_EQ(rig.m.session.SuspensionType, 1);
    rig.m.session.CalcSide = 1;
    rig.Open(kCalcStrut);
    FrmCalcData& f = *rig.form;
    EXPECT_EQ(f.CalcOutData[0].Caption(), rig.Camber());  // no move: the current geometry
    f.CalcData[2].Text = "0.4";
    f.CalcData[4].Text = "0.3";
    f.Combo1[3].ListIndex = 1;
    f.Combo1[1].ListIndex = 0;
    const std::vector<std::string> left = rig.OtherSide();
    rig.ApplyAndCompare(0, 1);
    EXPECT_EQ(rig.OtherSide(), left);
}

TEST(ChangeToolsOnExamples, ARideHeightChangeMovesThePointsThroughTheRun) {
    ExampleChangeRig rig("Double A-Arm Front");
    // The ride height is measured 20 out from the centreline and 10 behind the front axle.
    const int S = rig.m.specs.SpecSectionStart[2];
    for (int k : {12, 14}) rig.m.specs.SpecText[S + k] = "20";
    for (int k : {13, 15}) rig.m.specs.SpecText[S + k] = "10";
    rig.Open(kCalcRideHeight);
    FrmCalcData& f = *rig.form;
    f.Combo1[1].ListIndex = 4;
    f.Combo1[3].ListIndex = 1;
    f.Combo1[5].ListIndex = 1;
    f.CalcData[4].Text = "0.5";
    f.CalcData[6].Text = "0.5";
    f.Combo1[2].ListIndex = 0;
    ASSERT_TRUE(f.CalcOutData[0].Visible());
    const std::string height = rig.m.specs.PointSpecText(0, 0, 1);
    f.Command3.UserClick();
    EXPECT_FALSE(f.Loaded());
    EXPECT_NE(rig.m.specs.PointSpecText(0, 0, 1), height);
    EXPECT_EQ(rig.m.specs.SpecsChanged, 1);
    rig.Solve();
    for (const std::string& p : rig.host.Problems()) ADD_FAILURE() << p;
}

}  // namespace
}  // namespace kv::testing_calc
