// The picture box's display list, checked in user coordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/controls.h"
#include "platform/null_host.h"
#include "platform/run_fault.h"

namespace kv {
namespace {

int FaultOf(auto&& f) {
    try {
        f();
    } catch (const RunFault& e) {
        return e.number();
    }
    return 0;
}

class DrawingForm : public Form {
  public:
    explicit DrawingForm(Host& host) : Form(host, "frmDraw") {
        Picture1.Width = 9135;
        Picture1.Height = 4095;
        Picture1.BackColor = kWhite;
    }
    PictureBox Picture1{*this, "Picture1"};
};

class PictureTest : public ::testing::Test {
  protected:
    NullHost host;
    DrawingForm form{host};
    PictureBox& pic = form.Picture1;
};

TEST_F(PictureTest, MirroredScaleMapsUserUnitsToTwips) {
    // Seen from the rear: x runs from 40 at the left edge to -40 at the right, y up from -2 to 34.
    pic.Scale(40, 34, -40, -2);
    EXPECT_EQ(pic.ScaleMode, kScaleUser);
    EXPECT_EQ(pic.ScaleLeft, 40);
    EXPECT_EQ(pic.ScaleTop, 34);
    EXPECT_EQ(pic.ScaleWidth, -80);
    EXPECT_EQ(pic.ScaleHeight, -36);

    const ScaleMapping m = pic.Mapping();
    EXPECT_DOUBLE_EQ(m.XToTwips(40), 0);
    EXPECT_DOUBLE_EQ(m.XToTwips(-40), 9135);
    EXPECT_DOUBLE_EQ(m.XToTwips(0), 4567.5);
    // y = 0 lies 34/36 of the height below the top edge.
    EXPECT_DOUBLE_EQ(m.YToTwips(0), 4095.0 * 34 / 36);
    EXPECT_DOUBLE_EQ(m.YToTwips(-2), 4095);
    EXPECT_DOUBLE_EQ(m.XFromTwips(9135.0 / 4), 20);

    // The drawing's scale as the view set-up makes it: the ground 15 % above the bottom edge.
    const double sw = 80, sh = 36;
    pic.Scale(-sw / 2, 0.85 * sh, sw / 2, -0.15 * sh);
    EXPECT_DOUBLE_EQ(pic.Mapping().YToTwips(0), 0.85 * 4095);
    EXPECT_DOUBLE_EQ(pic.ScaleHeight, -sh);

    // Each figure keeps the scale it was drawn in.
    pic.Line({0, 0}, {1, 1});
    pic.Scale();
    pic.Line({0, 0}, {1, 1});
    EXPECT_EQ(pic.Drawing().Ops()[0].mapping.width, 80);
    EXPECT_EQ(pic.Drawing().Ops()[1].mapping.width, 9135);
}

TEST_F(PictureTest, LinesBoxesCirclesAndPointsKeepTheirState) {
    pic.Scale(0, 10, 10, 0);  // y up
    pic.ForeColor = 0x000080;
    pic.Line({1, 1}, {3, 1}, 0x0000FF);
    pic.Line(Step(1, 1));              // from the current position, relative
    pic.Line(Step(0, 1), Step(2, 0));  // first point relative to the position, second to the first
    pic.Line({7, 7});                  // from the current position, in ForeColor
    pic.DrawWidth = 2;
    pic.Line({1, 8}, {2, 9}, 0xFF0000, LineForm::Box);
    pic.DrawWidth = 1;
    pic.FillStyle = kFillSolid;
    pic.FillColor = kWhite;
    pic.Circle({5, 5}, 1.5, kBlack);
    pic.Line({0, 0}, {1, 1}, 0x00FF00, LineForm::Box);  // a plain box takes the fill too
    pic.FillStyle = kFillTransparent;
    pic.Line({0, 0}, {1, 1}, 0x00FF00, LineForm::FilledBox);
    pic.Circle(Step(1, 0), 0.5);
    pic.PSet({9, 9}, 0xFF5555);

    EXPECT_EQ(pic.Drawing().Dump(),
              "scale (0,10) 10x-10 on 9135x4095\n"
              "line (1,1)-(3,1) #0000FF w1 s0\n"
              "line (3,1)-(4,2) #000080 w1 s0\n"
              "line (4,3)-(6,3) #000080 w1 s0\n"
              "line (6,3)-(7,7) #000080 w1 s0\n"
              "box (1,8)-(2,9) #FF0000 w2 s0\n"
              "circle (5,5) r1.5 #000000 w1 s0 fill #FFFFFF\n"
              "box (0,0)-(1,1) #00FF00 w1 s0 fill #FFFFFF\n"
              "box (0,0)-(1,1) #00FF00 w1 s0 fill #00FF00\n"
              "circle (2,1) r0.5 #000080 w1 s0\n"
              "pset (9,9) #FF5555 w1\n");
    EXPECT_EQ(pic.CurrentX, 9);
    EXPECT_EQ(pic.CurrentY, 9);
    // The circle is round on the picture: its radius in horizontal units.
    EXPECT_DOUBLE_EQ(CircleRadiusTwips(pic.Drawing().Ops()[5]), 1.5 * 913.5);
}

TEST_F(PictureTest, BrokenLineStylesShowOnlyAtWidthOne) {
    const struct {
        int width, style, drawn;
    } cases[] = {{1, kDrawDot, kDrawDot},    {2, kDrawDot, kDrawSolid}, {1, kDrawDash, kDrawDash},
                 {3, kDrawDash, kDrawSolid}, {4, 4, kDrawSolid},        {2, 5, 5},
                 {5, kDrawSolid, kDrawSolid}};
    for (const auto& c : cases) {
        pic.DrawWidth = c.width;
        pic.DrawStyle = c.style;
        pic.Line({0, 0}, {100, 100});
        const DrawOp& op = pic.Drawing().Ops().back();
        EXPECT_EQ(op.style, c.drawn) << "width " << c.width << " style " << c.style;
        EXPECT_EQ(op.width, c.width);
    }
    EXPECT_EQ(FaultOf([&] { pic.DrawWidth = 0; }), 5);
    EXPECT_EQ(FaultOf([&] { pic.DrawStyle = 7; }), 5);
    EXPECT_EQ(pic.DrawWidth, 5);
}

TEST_F(PictureTest, FiguresWithNonFiniteCoordinatesAreDropped) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    pic.Line({1, 2}, {3, 4});
    pic.Line({0, 0}, {nan, 1});
    pic.Line(Step(inf, 0));
    pic.Line({-inf, 0});
    pic.Circle({nan, 0}, 1);
    pic.Circle({0, 0}, inf);
    pic.PSet({0, inf});
    pic.PaintPicture(std::make_shared<PictureObject>(), 0, 0, nan, 1);
    EXPECT_EQ(pic.Drawing().Ops().size(), 1u);
    EXPECT_EQ(pic.CurrentX, 3);  // still where the last drawn line ended
    EXPECT_EQ(pic.CurrentY, 4);
}

TEST_F(PictureTest, ClsEmptiesTheDrawingAndResetsThePosition) {
    pic.Line({10, 20}, {30, 40});
    const auto generation = pic.Drawing().Generation();
    pic.BackColor = 0xC0C0C0;  // a new background clears the drawing too
    EXPECT_TRUE(pic.Drawing().Empty());
    pic.Line({10, 20}, {30, 40});
    pic.Cls();
    EXPECT_TRUE(pic.Drawing().Empty());
    EXPECT_EQ(pic.Drawing().Background(), 0xC0C0C0u);
    EXPECT_GT(pic.Drawing().Generation(), generation + 1);
    EXPECT_EQ(pic.CurrentX, 0);
    EXPECT_EQ(pic.CurrentY, 0);
}

TEST_F(PictureTest, PrintedTextMovesThePositionDownTheSurface) {
    // 100 twips to a unit across, 240 up: at 10 points a character is one unit wide and a line one
    // unit high.
    pic.Width = 1200;
    pic.Height = 2400;
    pic.Scale(0, 10, 12, 0);
    pic.FontSize = 10;
    pic.FontBold = true;
    pic.CurrentX = 1;
    pic.CurrentY = 9;
    pic.Print("ab", PrintEnd::Stay);
    EXPECT_EQ(pic.CurrentX, 3);
    pic.Print("c");
    EXPECT_EQ(pic.CurrentX, 0);
    EXPECT_EQ(pic.CurrentY, 8);  // down the surface is down the y-up scale
    pic.Print("d\r\ne");
    EXPECT_EQ(pic.CurrentY, 6);
    EXPECT_EQ(pic.Drawing().Dump(),
              "scale (0,10) 12x-10 on 1200x2400\n"
              "text (1,9) \"ab\" #000000 \"MS Sans Serif\" 10 bold\n"
              "text (3,9) \"c\" #000000 \"MS Sans Serif\" 10 bold\n"
              "text (0,8) \"d\" #000000 \"MS Sans Serif\" 10 bold\n"
              "text (0,7) \"e\" #000000 \"MS Sans Serif\" 10 bold\n");
    EXPECT_EQ(pic.TextWidth("ab\rabcd"), 4);
    EXPECT_EQ(pic.TextHeight("a\rb"), 2);
    EXPECT_EQ(pic.TextHeight(""), 1);
}

TEST_F(PictureTest, ScaleModesAndSizes) {
    pic.Width = 1440;
    pic.Height = 2880;
    EXPECT_EQ(pic.ScaleWidth, 1440);  // twips by default
    pic.ScaleMode = kScaleInches;
    EXPECT_EQ(pic.ScaleWidth, 1);
    EXPECT_EQ(pic.ScaleHeight, 2);
    pic.Width = 2880;  // a standard scale follows the size
    EXPECT_EQ(pic.ScaleWidth, 2);
    EXPECT_DOUBLE_EQ(pic.ScaleX(2540, kScaleHiMetric, kScaleTwips), 1440);
    EXPECT_DOUBLE_EQ(pic.ScaleY(3, kScalePixels, kScaleTwips), 45);

    pic.ScaleWidth = -50;  // a user scale stays when the size changes
    EXPECT_EQ(pic.ScaleMode, kScaleUser);
    pic.Width = 1000;
    EXPECT_EQ(pic.ScaleWidth, -50);
    EXPECT_DOUBLE_EQ(pic.ScaleX(10, kScaleUser, kScaleTwips), -200);

    EXPECT_EQ(FaultOf([&] { pic.ScaleWidth = 0; }), 5);
    EXPECT_EQ(FaultOf([&] { pic.Scale(1, 1, 1, 5); }), 5);
    EXPECT_EQ(pic.ScaleWidth, -50);
}

}  // namespace
}  // namespace kv
