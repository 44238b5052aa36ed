// Three-Link Watts Rear made "Solid Axle, 3 Link, Upper Link Left" in the Vehicle Specs window (its
// right upper link erased, Yes to the question): the type's single upper link is then the erased one,
// both its ends at one point, a link of no length. It locates no side-view instant centre (its
// crossing stood on the wheel's vertical at the link's point), and nothing is worked from it: the
// anti-squat is blank in the grid and in the caption, as for an input left empty, never "None" nor a
// limit printed as a percentage, and the centre's length from the wheel is blank, never -.00; the
// same in inches and in metric.
#include <gtest/gtest.h>

#include <string>

#include "platform/conv.h"
#include "program_rig.h"

namespace kv {
namespace {

constexpr int kUpperLinkLeft = 4;  // "Solid Axle, 3 Link, Upper Link Left"
constexpr int kIcLengthRow = 49;
constexpr int kAntiSquatRows[] = {53, 54};

class AntiSquatOnTheVerticalTest : public testing_program::ProgramTest {
  protected:
    Model& M() { return app_->TheModel(); }
    FrmMain& F() { return app_->Main(); }
    std::string Cell(int row, int col) { return Trim(F().Grid1.TextMatrix(row, col)); }

    void Build(bool metric) {
        UseDataFolder(temp_.path() / (metric ? "m" : "i"));
        Start(metric);
        if (metric) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", "Three-Link Watts Rear");
        ExpectNoProblems();
        PickRearTypeInVehicleSpecs(kUpperLinkLeft, "3 Link");
        ASSERT_TRUE(F().Command1[9].Visible());
        // Shown, the rear's gain motion binds: its right upper link is gone.
        host_.ExpectMessage("'Binding' conditions", MsgAnswer::Ok);
        F().Command1[9].UserClick();
        ASSERT_EQ(M().session.CurrentEnd, 1);
        ASSERT_EQ(M().session.SuspensionType, kUpperLinkLeft);
        F().Check3D1.UserClick();
        ASSERT_EQ(F().Check3D1.Value(), 1);
        ExpectNoProblems();
    }
};

TEST_F(AntiSquatOnTheVerticalTest, AnErasedUpperLinkGivesNoAntiSquat) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "inches");
        Build(metric);
        for (int row : kAntiSquatRows) {
            for (int col = 2; col <= 8; ++col) {
                EXPECT_EQ(Cell(row, col).find("999"), std::string::npos) << row << "," << col << ": " << Cell(row, col);
            }
        }
        for (int col = 2; col <= 8; ++col) {
            EXPECT_NE(Cell(kIcLengthRow, col), "-.00") << col;
        }
        std::string captions;
        for (int i = 0; i <= 12; ++i) captions += F().Label10[i].Caption() + "|";
        EXPECT_EQ(captions.find("999"), std::string::npos) << captions;
        EXPECT_NE(captions.find("Anti-Squat, Static     Dyn |Anti-Squat, Static     Dyn |"), std::string::npos)
            << captions;
        EXPECT_EQ(Cell(54, 2), "");
        EXPECT_EQ(Cell(54, 6), "");
        EXPECT_EQ(Cell(kIcLengthRow, 2), "");
        EXPECT_EQ(Cell(kIcLengthRow, 6), "");
        app_.reset();
    }
}

}  // namespace
}  // namespace kv
