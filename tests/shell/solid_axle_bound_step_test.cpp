// A solid axle at a step that binds, from what a person types, in inches and in metric: Four-Link
// Rear's rear at Dive -16 in (-40.64 cm), where its links cannot reach. The solve stops with the axle
// where it is, so nothing measured from the moved axle is a figure of that step: the link angles of
// rows 56 to 58 are empty there, as the dynamic cells beside them are; back at rest they read the
// links as entered. A sweep whose first point binds, run after a sweep that worked, has no figure at
// that point: nothing of the sweep before is read as its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/conv.h"
#include "platform/keys.h"
#include "program_rig.h"

namespace kv::testing_program {
namespace {

constexpr int kDive = 1;
constexpr int kBothSides = 2;
constexpr int kUpperLinkRow = 56;
constexpr int kLowerLinkRow = 57;
constexpr int kLateralLinkRow = 58;
constexpr const char* kBinding = "'Binding' conditions were encountered";

class SolidAxleBoundStepTest : public ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    Model& M() { return app_->TheModel(); }
    FrmMain& F() { return app_->Main(); }
    bool Metric() const { return GetParam(); }
    // A length as typed: inches, or the same length in centimetres.
    std::string Length(double inches) const { return NumText(Metric() ? inches * 2.54 : inches); }
    std::string Cell(int row, int col) { return Trim(F().Grid1.TextMatrix(row, col)); }
    int RightColumn() { return M().prefs.ViewFromFront == 1 ? 2 : 6; }
    int LeftColumn() { return M().prefs.ViewFromFront == 1 ? 6 : 2; }
    // Four-Link Rear, its rear shown.
    void OpenRear() {
        Start(Metric());
        if (Metric()) host_.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", "Four-Link Rear");
        F().UserActivate();
        F().Command1[9].UserClick();
        ASSERT_EQ(M().session.CurrentEnd, 1);
        ExpectNoProblems();
    }
    // Dive typed into its box and Enter pressed ("Dynamic" ticked).
    void TypeDive(const std::string& typed) {
        if (F().Check3D1.Value() != 1) F().Check3D1.UserClick();
        ASSERT_EQ(F().Check3D1.Value(), 1);
        TextBox& b = F().SpecData[0];
        b.UserFocus();
        b.UserEdit(typed);
        b.UserKeyDown(key::Return, 0);
        b.UserKeyPress(key::Return);
        ExpectNoProblems();
    }
    // The angle cells of the two fore-and-aft links on each side and of the lateral link.
    std::vector<std::string> Angles() {
        return {Cell(kUpperLinkRow, RightColumn() + 1), Cell(kLowerLinkRow, RightColumn() + 1),
                Cell(kUpperLinkRow, LeftColumn() + 1), Cell(kLowerLinkRow, LeftColumn() + 1), Cell(kLateralLinkRow, 3)};
    }
    const Grid& Report() { return app_->Results().Form().GrdOut; }
};

INSTANTIATE_TEST_SUITE_P(Units, SolidAxleBoundStepTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

TEST_P(SolidAxleBoundStepTest, ALinkAngleHasNoFigureAtAStepThatBound) {
    OpenRear();
    const std::vector<std::string> atRest = Angles();
    for (const std::string& angle : atRest) ASSERT_NE(angle, "");
    const std::string lengths[] = {Cell(kUpperLinkRow, RightColumn()), Cell(kLowerLinkRow, RightColumn()),
                                   Cell(kLateralLinkRow, 2)};

    // The solve tries its most before it gives up: it says so, and then that the links bind.
    host_.ExpectMessage("An error greater than", MsgAnswer::Ok);
    host_.ExpectMessage(kBinding, MsgAnswer::Ok);
    TypeDive(Length(-16));
    ASSERT_TRUE(F().Label11.Visible());
    for (const std::string& angle : Angles()) EXPECT_EQ(angle, "");
    // As the moved cells beside them: the axle lead, the anti-squat's moved figure and its caption.
    EXPECT_EQ(Cell(42, RightColumn() + 1), "");
    EXPECT_EQ(Cell(54, RightColumn() + 1), "");
    const std::string caption = F().Label10[M().prefs.ViewFromFront == 1 ? 2 : 3].Caption();
    EXPECT_EQ(caption.substr(caption.size() - 4), "Dyn ") << caption;
    // The links keep their lengths.
    EXPECT_EQ(Cell(kUpperLinkRow, RightColumn()), lengths[0]);
    EXPECT_EQ(Cell(kLowerLinkRow, RightColumn()), lengths[1]);
    EXPECT_EQ(Cell(kLateralLinkRow, 2), lengths[2]);

    TypeDive("0");
    EXPECT_FALSE(F().Label11.Visible());
    EXPECT_EQ(Angles(), atRest);
}

// A report of Dive -3 to -1 by 1 has figures at every point; the next report, Dive -16 to -4 by 4,
// binds at its first point: that row is blank in every column (each channel, both sides), never the
// figure the last point of the sweep before left, while its last point has its figures; and so the
// graph of it.
TEST_P(SolidAxleBoundStepTest, ASweepsBoundFirstPointReadsNothingOfTheSweepBefore) {
    OpenRear();
    const std::vector<std::string> outputs = {"Camber, deg", "Anti-Squat, %", "Binding, Link Fit Error",
                                              "Axle Angle, deg"};
    MakeSweep(false, kDive, Length(-3), Length(-1), Length(1), outputs, kBothSides);
    const int lines = M().sweep.SweepColumnCount;
    ASSERT_EQ(lines, 2 * static_cast<int>(outputs.size()));
    ASSERT_EQ(M().sweep.SweepResultCount, 3);
    for (int r = 1; r <= 3; ++r) {
        for (int col = 1; col <= lines; ++col) ASSERT_NE(Trim(Report().TextMatrix(r, col)), "") << r << ", " << col;
    }
    app_->Results().Form().Unload();

    MakeSweep(false, kDive, Length(-16), Length(-4), Length(4), outputs, kBothSides);
    ASSERT_EQ(M().sweep.SweepResultCount, 4);
    EXPECT_NEAR(Val(Report().TextMatrix(1, 0)), Val(Length(-16)), 1e-4);
    for (int col = 1; col <= lines; ++col) {
        EXPECT_EQ(Trim(Report().TextMatrix(1, col)), "") << Report().TextMatrix(0, col);
        EXPECT_NE(Trim(Report().TextMatrix(4, col)), "") << Report().TextMatrix(0, col);
    }
    app_->Results().Form().Unload();

    MakeSweep(true, kDive, Length(-16), Length(-4), Length(4), {"Binding, Link Fit Error"}, kBothSides);
    Chart& plot = app_->Graphs().Window().Plot();
    ASSERT_EQ(plot.NumSets(), 2);
    for (int set = 1; set <= 2; ++set) {
        EXPECT_FALSE(plot.HasFigure(set, 1)) << set;
        EXPECT_TRUE(plot.HasFigure(set, 4)) << set;
    }
    app_->Graphs().Form().Unload();
    ExpectNoProblems();
}

// Row 53 of a solid axle has no title and no figure of its own: the anti-squat stands on row 54
// alone, at rest and in motion.
TEST_P(SolidAxleBoundStepTest, RowFiftyThreeOfASolidAxleStaysEmpty) {
    OpenRear();
    TypeDive(Length(2));
    for (int col : {RightColumn(), LeftColumn()}) {
        for (int k = 0; k <= 2; ++k) EXPECT_NE(Cell(54, col + k), "") << col + k;
    }
    for (int col = 2; col <= 8; ++col) EXPECT_EQ(Cell(53, col), "") << col;
}

}  // namespace
}  // namespace kv::testing_program
