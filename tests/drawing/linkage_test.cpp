// The linkage drawing's frame: view dispatch and outputs, the left-side record, the extension line
// and the arms of the independent suspensions in the three views.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing_rig.h"

namespace kv::test {
namespace {

// The outputs of one call, in the caller's variables.
struct Outputs {
    double lowerX = -7, lowerY = -7, upperX = -7, upperY = -7;
    double rightColorOut = -7, leftColorOut = -7;
    std::int16_t rightSign = -7;
    std::int16_t columnX = -7, columnY = -7;
};

class LinkageTest : public ::testing::Test {
  protected:
    DrawingRig rig;
    Outputs out;

    void SetUp() override {
        rig.session().SuspensionType = 0;
        // A double A-arm whose points differ in every coordinate.
        PointTable& p = rig.points().PointXYZ;
        rig.SetPoint(p, 1, 10, 8, 12);
        rig.SetPoint(p, 2, -10, 8.5, 12.5);
        rig.SetPoint(p, 3, 6, 10, 14);
        rig.SetPoint(p, 4, 9, 16, 14.5);
        rig.SetPoint(p, 5, -9, 16.5, 15);
        rig.SetPoint(p, 41, 0.5, 6, 27);
        rig.SetPoint(p, 42, 5, 10.5, 26.5);
        rig.SetPoint(p, 43, 1, 17, 25);
        rig.SetPoint(p, 45, 2, 9, 20);
    }

    void Draw(std::int16_t side) {
        rig.drawing.DrawSuspensionView(side, 9, 12, out.lowerX, out.lowerY, out.upperX, out.upperY, out.rightColorOut,
                                       out.leftColorOut, out.rightSign, 0, 0, 0, out.columnX, out.columnY, 0);
    }
    double P(int n, int column) const { return rig.model->points.PointXYZ(n, column); }
    // Point n as the view shows the side: front x = sign Z, y = Y; side x = -X, y = Y; top x =
    // sign Z, y = X; the sign -1 on the right, +1 on the left.
    Point2D Seen(std::int16_t view, std::int16_t side, int n) const {
        const double sign = side == kRightSide ? -1 : 1;
        switch (view) {
            case kViewFront: return {sign * P(n, kZ), P(n, kY)};
            case kViewSide: return {-P(n, kX), P(n, kY)};
            default: return {sign * P(n, kZ), P(n, kX)};
        }
    }
};

TEST_F(LinkageTest, EachViewSetsItsColumnsColoursAndSign) {
    struct Case {
        std::int16_t view, columnX, columnY, leftSign;
        double right[4];
        double left[4];
    };
    for (const Case& c : {Case{kViewFront, 3, 2, 1, {1, 1, 9, 9}, {4, 4, 12, 12}},
                          Case{kViewSide, 1, 2, -1, {9, 9, 9, 9}, {12, 12, 12, 12}},
                          Case{kViewTop, 3, 1, 1, {9, 1, 1, 9}, {12, 4, 4, 12}}}) {
        rig.session().ViewMode = c.view;
        for (std::int16_t side : {kLeftSide, kRightSide}) {
            out = Outputs{};
            Draw(side);
            EXPECT_EQ(out.columnX, c.columnX);
            EXPECT_EQ(out.columnY, c.columnY);
            EXPECT_EQ(out.rightColorOut, 9);
            EXPECT_EQ(out.leftColorOut, 12);
            EXPECT_EQ(out.rightSign, -1);
            const LinkageDrawWork& w = rig.drawing.Work();
            EXPECT_EQ(w.LeftSign, c.leftSign);
            const double right[] = {w.RightSlot1, w.RightSlot2, w.RightSlot3, w.RightSlot4};
            const double left[] = {w.LeftSlot1, w.LeftSlot2, w.LeftSlot3, w.LeftSlot4};
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(right[k], c.right[k]) << "view " << c.view << " right slot " << k + 1;
                EXPECT_EQ(left[k], c.left[k]) << "view " << c.view << " left slot " << k + 1;
            }
        }
    }
}

TEST_F(LinkageTest, NoViewDrawsNothingAndChangesNoOutput) {
    rig.session().ViewMode = kViewNone;
    rig.session().SuspensionType = 0;
    Draw(kLeftSide);
    Draw(kRightSide);
    EXPECT_TRUE(rig.Ops().empty());
    const Outputs untouched;
    EXPECT_EQ(out.lowerX, untouched.lowerX);
    EXPECT_EQ(out.upperY, untouched.upperY);
    EXPECT_EQ(out.rightColorOut, untouched.rightColorOut);
    EXPECT_EQ(out.leftColorOut, untouched.leftColorOut);
    EXPECT_EQ(out.rightSign, untouched.rightSign);
    EXPECT_EQ(out.columnX, untouched.columnX);
    EXPECT_EQ(out.columnY, untouched.columnY);
}

// The arms: which members each type has, and their shade (L light = the side colour, D dark = the
// side colour minus 8) in each view.
TEST_F(LinkageTest, IndependentArmsInTheirColourSlots) {
    enum Member { UpperFront, UpperRear, LowerFront, LowerRear, TieRod };
    struct Segment {
        int from, to;
        Member member;
    };
    const std::vector<std::pair<std::int16_t, std::vector<Segment>>> members = {
        {0, {{43, 4, UpperFront}, {43, 5, UpperRear}, {41, 1, LowerFront}, {41, 2, LowerRear}, {42, 3, TieRod}}},
        {1, {{41, 1, LowerFront}, {41, 2, LowerRear}, {42, 3, TieRod}}},
        {8, {{43, 4, UpperFront}, {43, 5, UpperRear}, {41, 1, LowerFront}, {41, 2, LowerRear}}},
        {9, {{43, 5, UpperRear}, {42, 1, LowerFront}, {41, 2, LowerRear}}},
    };
    // Dark members by view: front P43-P4 and the lower front member; top the whole lower arm.
    auto dark = [](std::int16_t view, Member m) {
        if (view == kViewFront) return m == UpperFront || m == LowerFront;
        if (view == kViewTop) return m == LowerFront || m == LowerRear;
        return false;
    };

    for (std::int16_t view : {kViewFront, kViewSide, kViewTop}) {
        rig.session().ViewMode = view;
        for (const auto& [type, segments] : members) {
            rig.session().SuspensionType = type;
            for (std::int16_t side : {kLeftSide, kRightSide}) {
                rig.pic.Cls();
                Draw(side);
                const auto& ops = rig.Ops();
                // The arms end the call.
                ASSERT_GE(ops.size(), segments.size());
                const std::size_t first = ops.size() - segments.size();
                for (std::size_t i = 0; i < segments.size(); ++i) {
                    const Segment& s = segments[i];
                    const DrawOp& op = ops[first + i];
                    const Point2D a = Seen(view, side, s.from);
                    const Point2D b = Seen(view, side, s.to);
                    const int colour = (side == kRightSide ? 9 : 12) - (dark(view, s.member) ? 8 : 0);
                    const std::string what = "view " + std::to_string(view) + " type " + std::to_string(type) +
                                             " side " + std::to_string(side) + " P" + std::to_string(s.from) + "-P" +
                                             std::to_string(s.to);
                    EXPECT_TRUE(IsLine(op, a.x, a.y, b.x, b.y)) << what;
                    EXPECT_EQ(op.color, QBColor(colour)) << what;
                    EXPECT_EQ(op.width, 1) << what;
                    EXPECT_EQ(op.style, kDrawSolid) << what;
                }
            }
        }
    }
}

// A solid axle has no arms: with no fittings asked for, both calls draw the same axle links (and
// the same arrow), whatever the side's own points.
TEST_F(LinkageTest, SolidAxlesDrawTheSameLinksOnBothCalls) {
    for (std::int16_t view : {kViewFront, kViewSide, kViewTop}) {
        rig.session().ViewMode = view;
        for (std::int16_t type = 2; type <= 7; ++type) {
            rig.session().SuspensionType = type;
            rig.pic.Cls();
            Draw(kLeftSide);
            const std::string left = rig.pic.Drawing().Dump();
            ASSERT_FALSE(left.empty());
            rig.pic.Cls();
            Draw(kRightSide);
            EXPECT_EQ(rig.pic.Drawing().Dump(), left) << "view " << view << " type " << type;
        }
    }
}

TEST_F(LinkageTest, LeftCallKeepsItsRecordForTheRightCall) {
    struct Case {
        std::int16_t view, type;
        int lower, upper;
    };
    // The joints as drawn: the lower ball joint (the upper pivot P4 for a trailing arm in the side
    // and top views) and the upper ball joint (the strut top P4 in the front view).
    for (const Case& c : {Case{kViewFront, 0, 41, 43}, Case{kViewFront, 1, 41, 4}, Case{kViewFront, 8, 41, 43},
                          Case{kViewFront, 9, 41, 43}, Case{kViewSide, 0, 41, 43}, Case{kViewSide, 8, 4, 43},
                          Case{kViewTop, 1, 41, 43}, Case{kViewTop, 8, 4, 43}}) {
        rig.session().ViewMode = c.view;
        rig.session().SuspensionType = c.type;
        out = Outputs{};
        Draw(kLeftSide);
        const Point2D lower = Seen(c.view, kLeftSide, c.lower);
        const Point2D upper = Seen(c.view, kLeftSide, c.upper);
        const std::string what = "view " + std::to_string(c.view) + " type " + std::to_string(c.type);
        EXPECT_EQ(out.lowerX, lower.x) << what;
        EXPECT_EQ(out.lowerY, lower.y) << what;
        EXPECT_EQ(out.upperX, upper.x) << what;
        EXPECT_EQ(out.upperY, upper.y) << what;
        const LinkageDrawWork& w = rig.drawing.Work();
        EXPECT_EQ(w.LeftTieRodInner, Seen(c.view, kLeftSide, 3)) << what;
        // The front view keeps the bar mount's Z unsigned; the others as drawn.
        const Point2D bar = c.view == kViewFront ? Point2D{P(45, kZ), P(45, kY)} : Seen(c.view, kLeftSide, 45);
        EXPECT_EQ(w.LeftBarMount, bar) << what;
        if (c.view == kViewFront) {
            const int upperPivot = c.type == 1 || c.type == 8 ? 4 : 5;
            const int lowerPivot = c.type == 8 ? 1 : 2;
            EXPECT_EQ(w.LeftUpperPivot, Seen(c.view, kLeftSide, upperPivot)) << what;
            EXPECT_EQ(w.LeftLowerPivot, Seen(c.view, kLeftSide, lowerPivot)) << what;
        }

        // The right-side call reads the record and writes none of it.
        const LinkageDrawWork kept = w;
        const Outputs before = out;
        rig.points().PointXYZ(41, kZ) = -99;
        Draw(kRightSide);
        rig.points().PointXYZ(41, kZ) = 27;
        EXPECT_EQ(out.lowerX, before.lowerX) << what;
        EXPECT_EQ(out.upperX, before.upperX) << what;
        EXPECT_EQ(rig.drawing.Work().LeftTieRodInner, kept.LeftTieRodInner) << what;
        EXPECT_EQ(rig.drawing.Work().LeftBarMount, kept.LeftBarMount) << what;
    }

    // A solid axle keeps only the bar mount.
    rig.session().ViewMode = kViewSide;
    rig.session().SuspensionType = 4;
    out = Outputs{};
    rig.points().PointXYZ(45, kX) = 6;
    Draw(kLeftSide);
    EXPECT_EQ(out.lowerX, Outputs{}.lowerX);
    EXPECT_EQ(rig.drawing.Work().LeftBarMount, (Point2D{-6, 9}));
}

TEST_F(LinkageTest, ExtensionLineClampedToFivePictureSizes) {
    rig.session().ViewMode = kViewSide;
    rig.session().SuspensionType = 2;
    rig.Setup(1, 30, 8, 25);
    rig.pic.Cls();
    Draw(kLeftSide);  // side view columns, LeftSign -1
    const double sw = std::abs(static_cast<double>(rig.pic.ScaleWidth));
    const double sh = std::abs(static_cast<double>(rig.pic.ScaleHeight));
    ASSERT_FLOAT_EQ(static_cast<float>(sw), 80.16827f);

    LinkageDrawWork& w = rig.drawing.Work();
    struct Case {
        double targetX, targetY, clampedX, clampedY;
    };
    // Far targets come in to 5 |ScaleWidth| (5 |ScaleHeight|) with their sign; targets within the
    // limit stay, and so does one that exceeds it by less than single precision can tell.
    for (const Case& c : {Case{1000 * sw, 3, 5 * sw, 3}, Case{-1e9, -1e7, -5 * sw, -5 * sh},
                          Case{4 * sw, 5 * sh, 4 * sw, 5 * sh}, Case{5 * sw + 1e-6, 0, 5 * sw + 1e-6, 0}}) {
        rig.pic.Cls();
        w.ExtFromPoint = 41;
        w.ExtTargetX = c.targetX;
        w.ExtTargetY = c.targetY;
        w.ExtColor = 12;
        rig.drawing.DrawExtensionLine();
        EXPECT_EQ(w.ExtTargetX, c.clampedX);
        EXPECT_EQ(w.ExtTargetY, c.clampedY);
        ASSERT_EQ(rig.Ops().size(), 1u);
        // From the start point to the target, both x times LeftSign (-1 in the side view).
        EXPECT_TRUE(IsLine(rig.Ops()[0], -0.5, 6, -c.clampedX, c.clampedY)) << c.targetX;
        EXPECT_EQ(rig.Ops()[0].color, QBColor(12));
    }

    // A mirrored picture (top view from the rear) clamps by the sizes' magnitudes.
    rig.session().ViewMode = kViewTop;
    rig.model->prefs.ViewFromFront = 0;
    rig.Setup(1, 30, 8, 25);
    Draw(kLeftSide);
    ASSERT_LT(rig.pic.ScaleWidth, 0);
    ASSERT_GT(rig.pic.ScaleHeight, 0);
    w.ExtTargetX = 1000;
    w.ExtTargetY = -1000;
    rig.drawing.DrawExtensionLine();
    EXPECT_EQ(w.ExtTargetX, -5 * rig.pic.ScaleWidth);
    EXPECT_EQ(w.ExtTargetY, -5 * rig.pic.ScaleHeight);
}

}  // namespace
}  // namespace kv::test
