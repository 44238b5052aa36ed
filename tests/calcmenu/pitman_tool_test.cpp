// The pitman and idler arm calculator: the two axis points from the ball and the arm, the side
// text and headings, the incomplete inputs, the window's arrangement and the three views.

#include <gtest/gtest.h>

#include <cmath>

#include "calculator_rig.h"

namespace kv::testing_calc {
namespace {

struct PitmanRig : CalculatorRig {
    PitmanRig() {
        const char* headings[] = {"Location", "Type", "R Out", "R Up", "R Back", "", "L Out", "L Up", "L Back"};
        for (int i = 0; i <= 8; ++i) m().session.GridHeadings[i] = headings[i];
    }
    void Ball(int base, const char* out, const char* height, const char* depth) {
        m().specs.PointSpecText(0, 10, base) = out;
        m().specs.PointSpecText(0, 10, base + 1) = height;
        m().specs.PointSpecText(0, 10, base + 2) = depth;
    }
    void Arm(int side, int pivot, const char* const (&in)[5]) {
        Pick(1, side);
        Pick(2, pivot);
        for (int k = 3; k <= 7; ++k) Type(k, in[k - 3]);
    }
    std::vector<std::string> Shown() {
        std::vector<std::string> v;
        for (int i : {0, 2, 4, 1, 3, 5}) v.push_back(Result(i));
        return v;
    }
};

struct PitmanCase {
    int side;  // 0 left, 1 right
    const char* ball[3];
    const char* in[5];               // L, A, B, C, E
    int pivot;                       // 0 behind the ball, 1 ahead of it
    std::vector<std::string> shown;  // upper out, height, depth; lower out, height, depth
};

// Q = P - L (sin A, sin B, -+cos A); axis points Q +- L (s sin C, cos E, sin E), s = 1 left, -1 right.
const PitmanCase kPitmanCases[] = {
    {0, {"10", "5", "20"}, {"4", "0", "0", "0", "0"}, 0, {"10.00", "9.00", "24.00", "10.00", "1.00", "24.00"}},
    {1, {"10", "5", "20"}, {"4", "0", "0", "30", "0"}, 0, {"8.00", "9.00", "24.00", "12.00", "1.00", "24.00"}},
    {0, {"10", "5", "20"}, {"4", "0", "0", "30", "0"}, 0, {"12.00", "9.00", "24.00", "8.00", "1.00", "24.00"}},
    // Q = (12 - 0.868, 8 - 1.710, 3 - 4.924); +- (1.294, 4.981, 0.436).
    {0, {"12", "8", "3"}, {"5", "10", "20", "15", "5"}, 1, {"12.43", "11.27", "-1.49", "9.84", "1.31", "-2.36"}},
    // Small values show no leading zero.
    {1, {".5", "0", "0"}, {".25", "0", "0", "0", "0"}, 1, {".50", ".25", "-.25", ".50", "-.25", "-.25"}},
};

TEST(PitmanToolTest, AxisPointsFromTheBallAndTheArm) {
    for (const PitmanCase& c : kPitmanCases) {
        PitmanRig t;
        t.Ball(c.side == 0 ? 3 : 0, c.ball[0], c.ball[1], c.ball[2]);
        t.Open(kCalcPitman);
        t.Arm(c.side, c.pivot, c.in);
        EXPECT_EQ(t.Shown(), c.shown) << c.side << " " << c.in[3];
        t.rig.ExpectNoProblems();
    }
}

TEST(PitmanToolTest, TheSideNamesTheBallAndTheColumnsOrAsksForASide) {
    PitmanRig t;
    t.Ball(3, "10", "5", "20");
    t.Ball(0, "-10", "5", "20.5");
    t.Open(kCalcPitman);
    FrmCalcData& f = t.f();
    EXPECT_EQ(f.Label1.Caption(), "Pick a side on which to base these calculations, Left or Right.");
    EXPECT_FALSE(f.Combo1[2].Enabled());
    for (int k = 2; k <= 7; ++k) EXPECT_FALSE(f.CalcSpec[k].Enabled()) << k;
    for (int k = 3; k <= 7; ++k) EXPECT_FALSE(f.CalcData[k].Enabled()) << k;
    t.Pick(1, 0);
    EXPECT_EQ(f.Label1.Caption(),
              "Calculations above based on the current Left side measurements of where the swivel (ball) of the "
              "Steering Pitman arm attaches to the Center Link: 10, 5, 20 .");
    EXPECT_EQ(f.Label5[0].Caption(), "L Out");
    EXPECT_EQ(f.Label5[2].Caption(), "L Back");
    for (int k = 3; k <= 7; ++k) EXPECT_TRUE(f.CalcData[k].Enabled()) << k;
    t.Pick(1, 1);
    EXPECT_EQ(f.Label1.Caption(),
              "Calculations above based on the current Right side measurements of where the swivel (ball) of the "
              "Idler arm attaches to the Center Link: -10, 5, 20.5 .");
    EXPECT_EQ(f.Label5[1].Caption(), "R Up");
    t.rig.ExpectNoProblems();
}

TEST(PitmanToolTest, IncompleteInputsBlankThePictureAndTheResults) {
    PitmanRig t;
    t.Ball(3, "10", "5", "20");
    t.Open(kCalcPitman);
    FrmCalcData& f = t.f();
    // The view buttons work before anything is entered.
    f.Command7[1].UserClick();
    EXPECT_EQ(f.PitmanView, 1);
    EXPECT_TRUE(f.Picture1.Drawing().Empty());
    t.Arm(0, 0, {"4", "0", "0", "0", "0"});
    ASSERT_EQ(t.Result(0), "10.00");
    EXPECT_FALSE(f.Picture1.Drawing().Empty());
    // One input holding only blanks: nothing drawn, nothing shown that could be stored.
    f.CalcData[6].Text = "  ";
    t.rig.menu->RefreshCalcResults();
    EXPECT_TRUE(f.Picture1.Drawing().Empty());
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(t.Result(i), "") << i;
    t.rig.host.ExpectMessage("No Pivot Axis Point has been calculated.", MsgAnswer::Ok);
    EXPECT_FALSE(t.Apply());
    EXPECT_EQ(t.m().specs.PointSpecText(0, 8, 3), "");
    // An input emptied by the person refreshes the same way.
    t.Type(6, "0");
    ASSERT_EQ(t.Result(0), "10.00");
    t.Type(3, "");
    EXPECT_EQ(t.Result(0), "");
    // No side chosen: no results either.
    t.Type(3, "4");
    ASSERT_EQ(t.Result(0), "10.00");
    t.Pick(1, -1);
    EXPECT_EQ(t.Result(0), "");
    EXPECT_EQ(f.Label5[0].Caption(), "");
    t.rig.ExpectNoProblems();
}

TEST(PitmanToolTest, TheWindowMakesRoomForTheTableAndTheDrawing) {
    PitmanRig t;
    t.Open(kCalcPitman);
    FrmCalcData& f = t.f();
    EXPECT_EQ(f.Width(), kCalcMenuWidth + 3800);
    EXPECT_TRUE(f.Picture1.Visible());
    EXPECT_EQ(f.Picture1.Height(), 4300);
    EXPECT_FALSE(f.List1.Visible());
    const double lefts[] = {1400, 2300, 3200};
    for (int i = 0; i <= 2; ++i) {
        EXPECT_EQ(f.CalcOutData[2 * i].Left(), lefts[i]) << i;
        EXPECT_EQ(f.CalcOutData[2 * i + 1].Left(), lefts[i]) << i;
        EXPECT_TRUE(f.CalcOutData[2 * i].Visible()) << i;
        EXPECT_TRUE(f.CalcOutData[2 * i + 1].Visible()) << i;
        EXPECT_EQ(f.CalcOutData[2 * i].Top(), f.CalcOutName[0].Top()) << i;
        EXPECT_EQ(f.CalcOutData[2 * i + 1].Top(), f.CalcOutName[1].Top()) << i;
        EXPECT_EQ(f.Label5[i].Left(), lefts[i]) << i;
        EXPECT_TRUE(f.Command7[i].Visible()) << i;
        EXPECT_EQ(f.Command7[i].Top(), f.Command4.Top()) << i;
    }
    EXPECT_EQ(f.CalcOutName[0].Top(), 320);
    EXPECT_EQ(f.CalcOutName[0].Width(), 2775 - 1600);
}

// The drawing of the first example: the axis (10, 9, 24)-(10, 1, 24), the ball at (10, 5, 20) and
// the pivot at (10, 5, 24). Out range 0, height range 8: W = H = 2L + 3 = 11, then H = 11 * 4095 / 3615.
TEST(PitmanToolTest, EachViewScalesTheArmAlikeAndNamesItsEdges) {
    struct ViewCase {
        int view;
        double left, top, width;
        const char* labels[5];
        double ballX, ballY, pivotX, pivotY;
    };
    const double H = 11.0 * 4095 / 3615;
    const ViewCase views[] = {
        {0, 10 - 5.5, 5 + H / 2, 11, {"Top", "Bottom", "Inside", "Outside", "Front View"}, 10, 5, 10, 5},
        {1, 24 + 5.5, 5 + H / 2, -11, {"Top", "Bottom", "Rear", "Front", "Side View"}, 20, 5, 24, 5},
        {2, 10 - 5.5, 24 + H / 2, 11, {"Rear", "Front", "Inside", "Outside", "Top View"}, 10, 20, 10, 24},
    };
    for (const ViewCase& v : views) {
        PitmanRig t;
        t.Ball(3, "10", "5", "20");
        t.Open(kCalcPitman);
        t.Arm(0, 0, {"4", "0", "0", "0", "0"});
        FrmCalcData& f = t.f();
        f.Command7[v.view].UserClick();
        const PictureBox& pic = f.Picture1;
        EXPECT_NEAR(pic.ScaleLeft, v.left, 1e-9) << v.view;
        EXPECT_NEAR(pic.ScaleTop, v.top, 1e-9) << v.view;
        EXPECT_NEAR(pic.ScaleWidth, v.width, 1e-9) << v.view;
        EXPECT_NEAR(pic.ScaleHeight, -H, 1e-9) << v.view;
        for (int i = 0; i <= 4; ++i) EXPECT_EQ(f.Label6[i].Caption(), v.labels[i]) << v.view << " " << i;
        const std::vector<DrawOp>& ops = pic.Drawing().Ops();
        ASSERT_GE(ops.size(), 3u);
        // The axis dotted and thin, the arm solid and 3 wide, the ball filled with radius 0.05 L.
        EXPECT_EQ(ops[0].style, kDrawDot);
        EXPECT_EQ(ops[0].width, 1);
        EXPECT_EQ(ops[1].kind, DrawOpKind::Line);
        EXPECT_EQ(ops[1].width, 3);
        EXPECT_DOUBLE_EQ(ops[1].x1, v.ballX);
        EXPECT_DOUBLE_EQ(ops[1].y1, v.ballY);
        EXPECT_DOUBLE_EQ(ops[1].x2, v.pivotX);
        EXPECT_DOUBLE_EQ(ops[1].y2, v.pivotY);
        EXPECT_EQ(ops[2].kind, DrawOpKind::Circle);
        EXPECT_DOUBLE_EQ(ops[2].radius, 0.2);
        EXPECT_EQ(ops[2].fillStyle, kFillSolid);
        // Then the grey ticks: one per whole unit down the left edge and across the top edge.
        int ticks = 0;
        for (std::size_t i = 3; i < ops.size(); ++i) {
            EXPECT_EQ(ops[i].color, 0xC0C0C0u);
            EXPECT_NEAR(std::fabs(ops[i].x2 - ops[i].x1) + std::fabs(ops[i].y2 - ops[i].y1), 0.5, 1e-12);
            ++ticks;
        }
        EXPECT_EQ(ticks, 13 + 11) << v.view;  // 12.46 units down over 13 whole ones, 11 across
        t.rig.ExpectNoProblems();
    }
}

TEST(PitmanToolTest, TheRightSideDrawsItsFrontViewMirroredInName) {
    PitmanRig t;
    t.Ball(0, "10", "5", "20");
    t.Open(kCalcPitman);
    t.Arm(1, 0, {"4", "0", "0", "0", "0"});
    EXPECT_EQ(t.f().Label6[2].Caption(), "Outside");
    EXPECT_EQ(t.f().Label6[3].Caption(), "Inside");
    EXPECT_NEAR(t.f().Picture1.ScaleWidth, 11, 1e-9);
}

}  // namespace
}  // namespace kv::testing_calc
