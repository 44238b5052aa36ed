// Four-Link Rear's rear made "Solid Axle, 3 Link, Upper Link Right" in the Vehicle Specs window,
// Back, Yes to "Erase Some Measurements?": the left upper link's frame and axle ends go from the
// suspension and from the grid at once, with the rear on the screen when the question is answered
// and with the front on it (then as soon as the rear is shown), in inches and in centimetres. The
// right upper link keeps its ends: 15, 15.92, 15 and 15, 16.92, 1 in (38.1, 40.44, 38.1 and 38.1,
// 42.98, 2.54 cm).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/conv.h"
#include "program_rig.h"

namespace kv {
namespace {

constexpr int kUpperLinkRight = 3;

class ThreeLinkEraseTest : public testing_program::ProgramTest {
  protected:
    FrmMain& F() { return app_->Main(); }
    std::string Cell(int row, int col) { return Trim(F().Grid1.TextMatrix(row, col)); }
    // The grid row whose title starts with `title`; -1 when none does.
    int RowTitled(const std::string& title) {
        for (int row = 1; row < F().Grid1.Rows(); ++row) {
            if (F().Grid1.TextMatrix(row, 0).starts_with(title)) return row;
        }
        return -1;
    }
    // Out, height and depth of a side of a grid row, as the grid shows them.
    std::vector<std::string> Side(int row, bool left) {
        const bool fromFront = app_->TheModel().prefs.ViewFromFront == 1;
        const int first = left == fromFront ? 6 : 2;
        return {Cell(row, first), Cell(row, first + 1), Cell(row, first + 2)};
    }
};

TEST_F(ThreeLinkEraseTest, TheErasedUpperLinkLeavesTheGridWhenTheQuestionIsAnswered) {
    using Texts = std::vector<std::string>;
    for (const bool metric : {false, true}) {
        for (const bool rearShown : {true, false}) {
            SCOPED_TRACE(std::string(metric ? "cm" : "in") + (rearShown ? ", rear shown" : ", front shown"));
            UseDataFolder(temp_.path() / (std::string(metric ? "m" : "i") + (rearShown ? "r" : "f")));
            Start(metric);
            if (metric) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
            OpenThroughDialog("EXAMPLES", "Four-Link Rear");
            ExpectNoProblems();
            if (rearShown) F().Command1[9].UserClick();
            PickRearTypeInVehicleSpecs(kUpperLinkRight, "3 Link");
            if (!rearShown) {
                ASSERT_EQ(app_->TheModel().session.CurrentEnd, 0);
                F().Command1[9].UserClick();
            }
            ASSERT_EQ(app_->TheModel().session.CurrentEnd, 1);
            const int frameEnd = RowTitled("Upper Link, Frame End");
            const int axleEnd = RowTitled("Upper Link, Axle End");
            ASSERT_GT(frameEnd, 0);
            ASSERT_GT(axleEnd, 0);
            EXPECT_EQ(Side(frameEnd, true), (Texts{"", "", ""}));
            EXPECT_EQ(Side(axleEnd, true), (Texts{"", "", ""}));
            EXPECT_EQ(Side(frameEnd, false), metric ? (Texts{"38.1", "40.44", "38.1"}) : (Texts{"15", "15.92", "15"}));
            EXPECT_EQ(Side(axleEnd, false), metric ? (Texts{"38.1", "42.98", "2.54"}) : (Texts{"15", "16.92", "1"}));
            // The front again and the rear: the same.
            F().Command1[8].UserClick();
            F().Command1[9].UserClick();
            EXPECT_EQ(Side(frameEnd, true), (Texts{"", "", ""}));
            EXPECT_EQ(Side(axleEnd, true), (Texts{"", "", ""}));
            ExpectNoProblems();
            app_.reset();
        }
    }
}

}  // namespace
}  // namespace kv
