// The chassis roll and flex sketch: its captions, its marks in each view and the zero wheelbase.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawing_rig.h"

namespace kv::test {
namespace {

class ChassisFlexTest : public ::testing::Test {
  protected:
    DrawingRig rig;

    void SetUp() override {
        for (int i = 0; i <= 2; ++i) {
            rig.frm.Label15[i].Visible = false;
            rig.frm.Label15[i].Caption = "old";
        }
    }
    // This end's reference point (1, 10), the other end's (2, 11); the flex point 0.5 off the
    // centre line, CG height 18, 40 ahead of the rear axle, on a wheelbase of `W`; the other
    // end's value 1 and roll `Ro`, this end's 0.5 and `Rt`.
    void Flex(double W, double Rt, float Ro, double D = 40) {
        rig.drawing.DrawChassisFlex(1, 10, 2, 11, 0.5, 18, D, 1, W, 0.5, Rt, Ro);
    }
    std::string Caption(int i) const { return rig.frm.Label15[i].Caption; }
    const std::vector<DrawOp>& ops() const { return rig.Ops(); }
};

TEST_F(ChassisFlexTest, BothEndsRolledTheSameShowNoDeflection) {
    Flex(100, 1.5, 1.5f);
    EXPECT_EQ(Caption(0), "Front Roll = 1.50");
    EXPECT_EQ(Caption(1), "Rear Roll = 1.50");
    EXPECT_EQ(Caption(2), "Deflection = .00");
    for (int i = 0; i <= 2; ++i) EXPECT_TRUE(rig.frm.Label15[i].Visible) << i;

    // The rear end names itself first.
    rig.session().CurrentEnd = 1;
    Flex(100, 2, 0.75f);
    EXPECT_EQ(Caption(0), "Rear Roll = 2.00");
    EXPECT_EQ(Caption(1), "Front Roll = .75");
    EXPECT_EQ(Caption(2), "Deflection = 1.25");
}

TEST_F(ChassisFlexTest, FrontViewMarksTheOtherEndAndTheCrossedFlexPoint) {
    // Front end: Y = 18 - (60 x 1 + 40 x 0.5) / 100 = 17.2; roll = (60 x 2 + 40 x 1) / 100 = 1.6
    // degrees, so the flex point 0.5 off centre and 18 below the CG height's pivot lies at
    // L = (cos(-1.6) 0.5 - 18) sin(-1.6) - 0.5 = -0.0113663.
    Flex(100, 1, 2);
    const double Y = 17.2;
    const double L = -0.0113663;
    const auto& o = ops();
    ASSERT_EQ(o.size(), 5u);
    EXPECT_EQ(o[0].kind, DrawOpKind::Circle);
    EXPECT_EQ(o[0].x1, -2);
    EXPECT_EQ(o[0].y1, 11);
    EXPECT_EQ(o[0].radius, 0.5);
    EXPECT_EQ(o[0].color, QBColor(7));
    EXPECT_TRUE(IsLine(o[1], -1, 10, -2, 11));
    EXPECT_EQ(o[1].color, QBColor(0));
    EXPECT_EQ(o[2].kind, DrawOpKind::Circle);
    EXPECT_NEAR(o[2].x1, -L, 1e-7);
    EXPECT_NEAR(o[2].y1, Y, 1e-12);
    EXPECT_EQ(o[2].radius, 1);
    EXPECT_EQ(o[2].color, QBColor(0));
    EXPECT_TRUE(IsLine(o[3], -L - 1, Y, -L + 1, Y, 1e-7));
    EXPECT_TRUE(IsLine(o[4], -L, Y - 1, -L, Y + 1, 1e-7));
}

TEST_F(ChassisFlexTest, SideAndTopViewsPlaceTheEndsAlongTheWheelbase) {
    // Front end, D = 0: the flex point sits at x = -W, under the other end's grey mark.
    rig.session().ViewMode = kViewSide;
    Flex(100, 1, 2, 0);
    ASSERT_EQ(ops().size(), 5u);
    EXPECT_EQ(ops()[0].x1, -100);
    EXPECT_EQ(ops()[0].y1, 11);
    EXPECT_TRUE(IsLine(ops()[1], 0, 10, -100, 11));
    EXPECT_EQ(ops()[2].x1, -100);
    // With D = 0 the front end's flex point takes the rear (other) end's values.
    EXPECT_DOUBLE_EQ(ops()[2].y1, 18 - 1.0);
    EXPECT_TRUE(IsLine(ops()[3], -99, 17, -101, 17));

    // Rear end in the top view: k = -1, d = D = 40.
    rig.pic.Cls();
    rig.session().ViewMode = kViewTop;
    rig.session().CurrentEnd = 1;
    Flex(100, 1, 2);
    ASSERT_EQ(ops().size(), 5u);
    EXPECT_EQ(ops()[0].x1, -2);
    EXPECT_EQ(ops()[0].y1, -100);
    EXPECT_TRUE(IsLine(ops()[1], -1, 0, -2, -100));
    EXPECT_EQ(ops()[2].y1, -40);
    EXPECT_TRUE(IsLine(ops()[4], ops()[2].x1, -39, ops()[2].x1, -41));

    // No view: captions only.
    rig.pic.Cls();
    rig.session().ViewMode = kViewNone;
    Flex(100, 1, 2);
    EXPECT_TRUE(ops().empty());
    EXPECT_EQ(Caption(2), "Deflection = -1.00");
}

TEST_F(ChassisFlexTest, MetricMarksAreLarger) {
    rig.model->prefs.LengthFactor = 2.54;
    Flex(254, 1.5, 1.5f);
    ASSERT_EQ(ops().size(), 5u);
    EXPECT_DOUBLE_EQ(ops()[0].radius, 0.5 * 2.54);
    EXPECT_DOUBLE_EQ(ops()[2].radius, 2.54);
    EXPECT_NEAR(ops()[3].x2 - ops()[3].x1, 2 * 2.54, 1e-12);
}

TEST_F(ChassisFlexTest, NoWheelbaseDrawsAndWritesNothing) {
    EXPECT_NO_THROW(Flex(0, 1.5, 1.5f));
    EXPECT_TRUE(ops().empty());
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(Caption(i), "old");
        EXPECT_FALSE(rig.frm.Label15[i].Visible);
    }
}

}  // namespace
}  // namespace kv::test
