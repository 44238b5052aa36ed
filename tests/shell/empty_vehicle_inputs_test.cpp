// A figure worked from a vehicle spec left empty has no figure, in inches and in metric alike:
// the wheelbase emptied in the Vehicle Specs window leaves the anti-dive, the anti-squat, the turn
// radius with its ideal angles and Ackermann error, and the roll moment arm and gradient (worked
// from the CG's place along the car) blank on the main screen, in its captions, and in a report,
// its export, and a graph of one of them is refused with the box named; never a figure of a
// stand-in wheelbase. The CG height emptied leaves the
// anti-dive and anti-squat blank, not the word of lines that do not cross. Typed back, every figure
// returns, and the window shows the box as it was typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/conv.h"
#include "program_rig.h"
#include "reports/ascii_export.h"

namespace kv::testing_program {
namespace {

constexpr int kDive = 1;
constexpr int kBothSides = 2;
constexpr int kCgHeightField = 0;
constexpr int kWheelbaseField = 2;
constexpr int kSteerRow = 42;
constexpr int kAckermannRow = 43;
constexpr int kRollMomentArmRow = 65;
constexpr int kRollGradientRow = 66;

struct Example {
    const char* name;
    int end;
    int antiRow;                       // the anti-dive's or the anti-squat's row
    const char* anti;                  // its static figure with the wheelbase typed, alike in both units
    std::vector<std::string> outputs;  // its sweep channels
};
const Example kExamples[] = {
    {"Double A-Arm Front", 0, 53, "-5.8", {"Anti-Dive, %", "Ackermann Error, deg"}},
    {"Four-Link Rear", 1, 54, "127.9", {"Anti-Squat, %"}},
};

class EmptyVehicleInputsTest : public ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    Model& M() { return app_->TheModel(); }
    FrmMain& F() { return app_->Main(); }
    bool Metric() const { return GetParam(); }
    // A length as typed: inches, or the same length in centimetres.
    std::string Length(const std::string& inches) const { return Metric() ? Trim(Str(Val(inches) * 2.54)) : inches; }
    std::string Cell(int row, int col) { return Trim(F().Grid1.TextMatrix(row, col)); }
    // The static anti figure of the example's end: as in inches, or in metric to the inputs'
    // rounding to hundredths of a centimetre.
    void ExpectAnti(const Example& e) {
        const std::string shown = Cell(e.antiRow, 2);
        if (Metric()) {
            EXPECT_NEAR(Val(shown), Val(e.anti), 0.11) << shown;
        } else {
            EXPECT_EQ(shown, e.anti);
        }
    }

    // The example open, its end shown, Dynamic on; on the front the steer typed (a turn to work
    // out).
    void Open(const Example& e) {
        UseDataFolder(temp_.path() / (std::string(Metric() ? "m" : "i") + std::to_string(e.end)));
        Start(Metric());
        if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", e.name);
        F().UserActivate();
        F().Command1[e.end == 1 ? 9 : 8].UserClick();
        ASSERT_EQ(M().session.CurrentEnd, e.end);
        F().Check3D1.UserClick();
        ASSERT_EQ(F().Check3D1.Value(), 1);
        if (e.end == 0) {
            F().SpecData[2].UserFocus();
            F().SpecData[2].UserEdit(Length("1"));
            F().SpecData[0].UserFocus();
        }
        ExpectNoProblems();
    }
    // Vehicle Specs, `text` typed into the box of field `field` (its text before returned), Back.
    std::string TypeInVehicleSpecs(int field, const std::string& text) {
        FrmHead& head = app_->VehicleSpecsForm();
        app_->VehicleSpecs().Open();
        EXPECT_TRUE(head.Visible());
        TextBox& box = head.SpecData[field];
        const std::string before = box.Text();
        box.UserFocus();
        box.UserEdit(text);
        head.mnuBack.UserClick();
        EXPECT_FALSE(head.Loaded());
        ExpectNoProblems();
        return before;
    }
    // What the Vehicle Specs window shows in the box of field `field`, closed again with Back.
    std::string ShownInVehicleSpecs(int field) {
        FrmHead& head = app_->VehicleSpecsForm();
        app_->VehicleSpecs().Open();
        const std::string text = head.SpecData[field].Text();
        head.mnuBack.UserClick();
        return text;
    }
    // Every cell of a result row, static, dynamic and change of both sides.
    std::string RowCells(int row) {
        std::string cells;
        for (int col = 2; col <= 8; ++col) cells += Cell(row, col) + "|";
        return cells;
    }
    std::string Captions() {
        std::string captions;
        for (int i = 0; i <= 12; ++i) captions += F().Label10[i].Caption() + "|";
        return captions;
    }
    // A report of the example's channels over Dive -1 to 1 in, both sides: its figures as shown
    // and the fields of its export, each line without the motion.
    struct Report {
        std::vector<std::string> cells;
        std::vector<std::string> fields;
    };
    Report MakeReport(const Example& e) {
        Report r;
        MakeSweep(false, kDive, Length("-1"), Length("1"), Length("1"), e.outputs, kBothSides);
        const Grid& grid = app_->Results().Form().GrdOut;
        const int lines = M().sweep.SweepColumnCount;
        EXPECT_EQ(lines, 2 * static_cast<int>(e.outputs.size()));
        for (int row = 1; row <= 3; ++row) {
            for (int col = 1; col <= lines; ++col) r.cells.push_back(Trim(grid.TextMatrix(row, col)));
        }
        for (const std::string& line :
             AsciiExportLines(grid, app_->Results().Form().GrdOutKinds, {true, false, false})) {
            r.fields.push_back(line.substr(line.find(',') + 1));
        }
        app_->Results().Form().Unload();
        return r;
    }
    // A graph of the example's first channel over the same range: how many points have a figure.
    int GraphFigures(const Example& e) {
        MakeSweep(true, kDive, Length("-1"), Length("1"), Length("1"), {e.outputs[0]}, kBothSides);
        Chart& plot = app_->Graphs().Window().Plot();
        int figures = 0;
        for (int set = 1; set <= plot.NumSets(); ++set) {
            for (int point = 1; point <= plot.NumPoints(); ++point) figures += plot.HasFigure(set, point) ? 1 : 0;
        }
        app_->Graphs().Form().Unload();
        return figures;
    }
};

INSTANTIATE_TEST_SUITE_P(Units, EmptyVehicleInputsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

TEST_P(EmptyVehicleInputsTest, AnEmptyWheelbaseLeavesEveryFigureWorkedFromItBlank) {
    for (const Example& e : kExamples) {
        SCOPED_TRACE(e.name);
        Open(e);
        const bool front = e.end == 0;
        // With the wheelbase typed, each figure is there.
        ExpectAnti(e);
        ASSERT_NE(Cell(kRollMomentArmRow, 2), "");
        ASSERT_NE(Cell(kRollGradientRow, 2), "");

        const std::string wheelbase = TypeInVehicleSpecs(kWheelbaseField, "");
        ASSERT_NE(wheelbase, "");
        const std::string blankRow = "|||||||";
        EXPECT_EQ(RowCells(e.antiRow), blankRow);
        EXPECT_EQ(Cell(kRollMomentArmRow, 2), "");
        EXPECT_EQ(Cell(kRollGradientRow, 2), "");
        if (front) {
            EXPECT_EQ(RowCells(kSteerRow), blankRow);
            EXPECT_EQ(RowCells(kAckermannRow), blankRow);
            EXPECT_EQ(F().Label10[8].Caption(), "Turn Radius: ");
        } else {
            EXPECT_NE(Captions().find("|Anti-Squat, Static     Dyn |"), std::string::npos) << Captions();
        }
        EXPECT_EQ(Captions().find("None"), std::string::npos) << Captions();
        // The file keeps what was typed: the window shows the box empty.
        EXPECT_EQ(ShownInVehicleSpecs(kWheelbaseField), "");

        const Report blank = MakeReport(e);
        for (const std::string& cell : blank.cells) EXPECT_EQ(cell, "");
        ASSERT_EQ(blank.fields.size(), 3u);
        for (const std::string& fields : blank.fields) {
            EXPECT_EQ(fields, std::string(2 * e.outputs.size() - 1, ','));
        }
        // A graph of it is refused, naming the box left empty.
        host_.ExpectMessage("There is nothing to graph: " + e.outputs[0] +
                                " has no figure, as it is worked from the Height of C.G. and Wheelbase, and the "
                                "Vehicle Specs leave the Wheelbase empty.",
                            MsgAnswer::Ok);
        MakeSweep(true, kDive, Length("-1"), Length("1"), Length("1"), {e.outputs[0]}, kBothSides);
        ExpectNoProblems();
        EXPECT_FALSE(app_->Graphs().Form().Loaded());
        ASSERT_NE(app_->CalcMenuWindow(), nullptr);
        app_->CalcMenuWindow()->Unload();

        // The wheelbase typed back: every figure returns.
        TypeInVehicleSpecs(kWheelbaseField, wheelbase);
        ExpectAnti(e);
        EXPECT_NE(Cell(e.antiRow, 3), "");
        EXPECT_NE(Cell(kRollMomentArmRow, 2), "");
        EXPECT_NE(Cell(kRollGradientRow, 2), "");
        if (front) {
            EXPECT_NE(Cell(kAckermannRow, 3), "");
            EXPECT_NE(F().Label10[8].Caption().find(" ft "), std::string::npos) << F().Label10[8].Caption();
        } else {
            EXPECT_NE(Captions().find("Anti-Squat, Static " + Cell(e.antiRow, 2) + "%"), std::string::npos)
                << Captions();
        }
        const Report back = MakeReport(e);
        for (const std::string& cell : back.cells) EXPECT_NE(cell, "");
        EXPECT_EQ(GraphFigures(e), 6);
        ExpectNoProblems();
        app_.reset();
    }
}

TEST_P(EmptyVehicleInputsTest, AnEmptyCgHeightLeavesTheAntiFiguresBlankNotNone) {
    for (const Example& e : kExamples) {
        SCOPED_TRACE(e.name);
        Open(e);
        ExpectAnti(e);
        const std::string height = TypeInVehicleSpecs(kCgHeightField, "");
        ASSERT_NE(height, "");
        EXPECT_EQ(RowCells(e.antiRow), "|||||||");
        if (e.end == 1) {
            EXPECT_NE(Captions().find("|Anti-Squat, Static     Dyn |"), std::string::npos) << Captions();
        }
        TypeInVehicleSpecs(kCgHeightField, height);
        ExpectAnti(e);
        ExpectNoProblems();
        app_.reset();
    }
}

}  // namespace
}  // namespace kv::testing_program
