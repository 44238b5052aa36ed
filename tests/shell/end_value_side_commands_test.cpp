// The whole program on a scripted host, in inches and in metric: the Edit menu's side commands on a
// solid axle. The axle's pinion angle is one value for the whole end, typed under the grid's first
// point column; Swap and the two copies exchange the sides' values but leave it where it is, so the
// other side's cell, which the axle does not use, stays empty.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/conv.h"
#include "program_rig.h"

namespace kv {
namespace {

class EndValueSideCommandsTest : public testing_program::ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool Metric() const { return GetParam(); }
    FrmMain& Main() { return app_->Main(); }
    int RowTitled(const std::string& prefix) {
        const Grid& g = Main().Grid1;
        for (int r = 1; r < g.Rows; ++r) {
            if (g.RowShown(r) && Trim(g.TextMatrix(r, 0)).rfind(prefix, 0) == 0) return r;
        }
        return -1;
    }
    // The row's cells under the two sides' first point columns, as the grid shows them.
    std::array<std::string, 2> Sides(int row) {
        const Grid& g = Main().Grid1;
        return {Trim(g.TextMatrix(row, 2)), Trim(g.TextMatrix(row, 6))};
    }
    void Choose(Menu& item, const std::string& question) {
        host_.ExpectMessage(question, MsgAnswer::Yes);
        Main().mnuEdit.UserClick();
        item.UserClick();
        ExpectNoProblems();
    }
};

TEST_P(EndValueSideCommandsTest, SwapAndCopyLeaveTheAxlesPinionAngleInItsCell) {
    Start(Metric());
    if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", "Four-Link Rear");
    app_->Main().UserActivate();
    app_->Main().Command1[9].UserClick();  // the rear end
    ExpectNoProblems();
    ASSERT_EQ(app_->TheModel().session.CurrentEnd, 1);
    const int pinion = RowTitled("Pinion Angle");
    ASSERT_GT(pinion, 0);
    // The two sides' tire circumferences, typed apart, show that the commands exchange and copy.
    const int tire = RowTitled("Tire Circumference");
    ASSERT_GT(tire, 0);
    TypeInGridCell(tire, 2, Metric() ? "200" : "80");
    TypeInGridCell(tire, 6, Metric() ? "210" : "82");
    ExpectNoProblems();
    const std::array<std::string, 2> tires = Sides(tire);
    ASSERT_NE(tires[0], tires[1]);
    const std::array<std::string, 2> angle = Sides(pinion);
    ASSERT_FALSE(angle[0].empty());
    ASSERT_TRUE(angle[1].empty());

    Choose(Main().mnuEditSwap, "and vice versa");
    EXPECT_EQ(Sides(tire), (std::array<std::string, 2>{tires[1], tires[0]}));
    EXPECT_EQ(Sides(pinion), angle);
    Choose(Main().mnuCopyToRight, "copied to the Right side");
    EXPECT_EQ(Sides(tire)[0], Sides(tire)[1]);
    EXPECT_EQ(Sides(pinion), angle);
    Choose(Main().mnuCopyToLeft, "copied to the Left side");
    EXPECT_EQ(Sides(pinion), angle);
}

INSTANTIATE_TEST_SUITE_P(Units, EndValueSideCommandsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Metric" : "Inches"; });

}  // namespace
}  // namespace kv
