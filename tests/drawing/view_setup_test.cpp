// The view set-up: extents, scale, mirror, zoom and pan, ground, marker limits and the gain
// caption, checked on the main window's picture in user coordinates.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "drawing_rig.h"

namespace kv::test {
namespace {

class ViewSetupTest : public ::testing::Test {
  protected:
    DrawingRig rig;

    void SetUp() override {
        // A double A-arm whose upper inner pivots lie below the tires.
        rig.session().SuspensionType = 0;
        rig.session().ViewMode = kViewFront;
        rig.points().RightPointXYZ(4, kY) = 15;
        rig.points().LeftPointXYZ(4, kY) = 15;
    }
    const ViewSetupValues& values() const { return rig.drawing.SetupValues(); }
};

TEST_F(ViewSetupTest, TheUsualSizesSeenFromTheFront) {
    // Half track 30, tire width 8 and diameter 25 on both sides, front view, no zoom.
    rig.Setup(1, 30, 8, 25);
    PictureBox& pic = rig.pic;

    EXPECT_EQ(values().DrawHalfWidth, 34);
    EXPECT_EQ(values().DrawHeight, 25);
    // 25 / 68 is above 0.8 * 4095 / 9135, so the height decides the extent.
    EXPECT_DOUBLE_EQ(values().DrawExtent, 25 / 0.3586206896551724);
    EXPECT_FLOAT_EQ(static_cast<float>(pic.ScaleWidth), 80.16827f);
    EXPECT_FLOAT_EQ(static_cast<float>(pic.ScaleHeight), -35.9375f);
    // Corners (-40.08413, 30.546875) to (40.08413, -5.390625): the ground 15 % above the bottom.
    EXPECT_FLOAT_EQ(static_cast<float>(pic.ScaleLeft), -40.08413f);
    EXPECT_FLOAT_EQ(static_cast<float>(pic.ScaleTop), 30.546875f);
    EXPECT_FLOAT_EQ(static_cast<float>(pic.ScaleLeft + pic.ScaleWidth), 40.08413f);
    EXPECT_FLOAT_EQ(static_cast<float>(pic.ScaleTop + pic.ScaleHeight), -5.390625f);
    // One unit is as long across as up.
    const ScaleMapping m = pic.Mapping();
    EXPECT_NEAR(m.TwipsPerUnitX(), -m.TwipsPerUnitY(), 1e-3);

    // Marker limits: 90 % of the way to the top, 10 % of the top below the ground, 90 % of the half
    // width either side.
    EXPECT_DOUBLE_EQ(values().MarkerTop, 0.9 * 30.546875);
    EXPECT_DOUBLE_EQ(values().MarkerBottom, 0.9 * 30.546875 - 30.546875);
    EXPECT_NEAR(values().MarkerRight, 0.9 * 80.16827 / 2, 1e-5);
    EXPECT_EQ(values().MarkerLeft, -values().MarkerRight);
    EXPECT_EQ(values().MirrorX, 0);
    EXPECT_EQ(values().MirrorY, 0);

    // The ground as a thin grey box and the centre mark, nothing else.
    const auto& ops = rig.Ops();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, DrawOpKind::Box);
    EXPECT_EQ(ops[0].x1, -150);
    EXPECT_EQ(ops[0].y1, 0);
    EXPECT_EQ(ops[0].x2, 150);
    EXPECT_DOUBLE_EQ(ops[0].y2, -0.15);
    EXPECT_EQ(ops[0].color, QBColor(7));
    EXPECT_TRUE(IsLine(ops[1], 0, 1, 0, 0));
    EXPECT_EQ(ops[1].color, QBColor(7));
    EXPECT_EQ(ops[1].style, kDrawSolid);
}

TEST_F(ViewSetupTest, MetricSizesScaleTheGroundAndCentreMark) {
    rig.model->prefs.LengthFactor = 2.54;
    rig.Setup(1, 76.2, 20.32, 63.5);
    const auto& ops = rig.Ops();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_DOUBLE_EQ(ops[0].x1, -150 * 2.54);
    EXPECT_DOUBLE_EQ(ops[0].x2, 150 * 2.54);
    EXPECT_DOUBLE_EQ(ops[0].y2, -0.3 * 0.5 * 2.54);
    EXPECT_TRUE(IsLine(ops[1], 0, 2.54, 0, 0));
}

TEST_F(ViewSetupTest, HalfWidthAndHeightRoundHalvesToEven) {
    struct Case {
        double rightHalfTrack, rightWidth, leftHalfTrack, leftWidth;
        std::int16_t halfWidth;
    };
    // a = 34.5 beats b = 33.5 and rounds down to 34; 35.5 rounds up to 36; the left side wins when
    // it is wider.
    for (const Case& c : {Case{30.25, 8.5, 29, 9, 34}, Case{31.25, 8.5, 29, 9, 36}, Case{29, 8, 30.25, 8.5, 34},
                          Case{29, 8, 31.5, 8, 36}}) {
        rig.drawing.SetupViewAndDrawChassis(1, c.leftHalfTrack, c.leftWidth, 24.5, c.rightHalfTrack, c.rightWidth, 23,
                                            0, 0, 0);
        EXPECT_EQ(values().DrawHalfWidth, c.halfWidth) << c.rightHalfTrack << " " << c.leftHalfTrack;
        EXPECT_EQ(values().DrawHeight, 24);  // the larger diameter, 24.5, to the even neighbour
    }
}

TEST_F(ViewSetupTest, FrontViewShowsTheUpperPivotHeight) {
    rig.points().RightPointXYZ(4, kY) = 30.4;
    rig.points().LeftPointXYZ(4, kY) = 29;
    rig.Setup(1, 30, 8, 25);
    EXPECT_EQ(values().DrawHeight, 30);
    EXPECT_DOUBLE_EQ(values().DrawExtent, 30 / 0.3586206896551724);

    // Not for the other solid axles, nor in the side view.
    rig.session().SuspensionType = 3;
    rig.Setup(1, 30, 8, 25);
    EXPECT_EQ(values().DrawHeight, 25);
    rig.session().SuspensionType = 0;
    rig.session().ViewMode = kViewSide;
    rig.Setup(1, 30, 8, 25);
    EXPECT_EQ(values().DrawHeight, 25);
}

TEST_F(ViewSetupTest, WideTrackMakesTheWidthDecide) {
    // 25 / 100 is below the height share: the extent is the full width.
    rig.Setup(1, 46, 8, 25);
    EXPECT_EQ(values().DrawHalfWidth, 50);
    EXPECT_EQ(values().DrawExtent, 100);
    EXPECT_FLOAT_EQ(static_cast<float>(rig.pic.ScaleWidth), 115.0f);
}

// Mirroring by view and viewing side: the front and top views are mirrored left to right from the
// rear, the top view also top to bottom, the side view never.
class MirrorTest : public ViewSetupTest,
                   public ::testing::WithParamInterface<std::tuple<std::int16_t, std::int16_t>> {};

TEST_P(MirrorTest, ScaleSignsFollowTheViewAndSide) {
    const auto [view, fromFront] = GetParam();
    rig.session().ViewMode = view;
    rig.model->prefs.ViewFromFront = fromFront;
    rig.Setup(1, 30, 8, 25);

    const bool mirrorX = fromFront == 0 && view != kViewSide;
    const bool mirrorY = fromFront == 0 && view == kViewTop;
    EXPECT_EQ(values().MirrorX, mirrorX ? 1 : 0);
    EXPECT_EQ(values().MirrorY, mirrorY ? 1 : 0);
    EXPECT_FLOAT_EQ(static_cast<float>(rig.pic.ScaleWidth), mirrorX ? -80.16827f : 80.16827f);
    // After the scale is set y grows upwards, except in the top view from the rear.
    EXPECT_FLOAT_EQ(static_cast<float>(rig.pic.ScaleHeight), mirrorY ? 35.9375f : -35.9375f);
    EXPECT_FLOAT_EQ(static_cast<float>(rig.pic.ScaleLeft), mirrorX ? 40.08413f : -40.08413f);
    // x = 0 in the middle; the ground 15 % of the height above the bottom, the top view's axle line
    // in the middle.
    const double top = view == kViewTop ? (mirrorY ? -35.9375 : 35.9375) * 0.5 : 30.546875;
    EXPECT_FLOAT_EQ(static_cast<float>(rig.pic.ScaleTop), static_cast<float>(top));
    // The marker limits mirror with the picture.
    EXPECT_NEAR(values().MarkerRight, (mirrorX ? -0.45 : 0.45) * 80.16827, 1e-5);
    EXPECT_DOUBLE_EQ(values().MarkerTop, 0.9 * rig.pic.ScaleTop);
}

INSTANTIATE_TEST_SUITE_P(ViewsAndSides, MirrorTest,
                         ::testing::Combine(::testing::Values(kViewFront, kViewSide, kViewTop),
                                            ::testing::Values(std::int16_t{1}, std::int16_t{0})));

TEST_F(ViewSetupTest, TopViewGroundIsADottedLine) {
    rig.session().ViewMode = kViewTop;
    rig.Setup(1, 30, 8, 25);
    const auto& ops = rig.Ops();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_TRUE(IsLine(ops[0], -150, 0, 150, 0));
    EXPECT_EQ(ops[0].style, kDrawDot);
    EXPECT_EQ(ops[0].color, QBColor(7));
    EXPECT_EQ(ops[1].style, kDrawSolid);
    EXPECT_EQ(rig.pic.DrawStyle, kDrawSolid);
}

TEST_F(ViewSetupTest, TopViewOfASolidAxleReachesAlongTheLinks) {
    rig.session().ViewMode = kViewTop;
    rig.session().SuspensionType = 2;
    rig.SetWheelCentres(0, 12, 30, 0, 12, 30);
    struct Case {
        double r2, r5, l2, l5;
        std::int16_t height;
        double fraction;
    };
    // Links behind the axle: the farthest reach 22, T/2 = 12.5, height 22 + 12.5 = 34.5 -> 34.
    // Links ahead: the reach -18 is below 12.5 and becomes CInt(12.5) = 12, then 24.5 -> 24.
    for (const Case& c :
         {Case{-20, -18, -22, -18, 34, (22 / 34.5 + 0.5) / 2}, Case{20, 18, 22, 19, 24, (12 / 24.5 + 0.5) / 2}}) {
        rig.points().RightPointXYZ(2, kX) = c.r2;
        rig.points().RightPointXYZ(5, kX) = c.r5;
        rig.points().LeftPointXYZ(2, kX) = c.l2;
        rig.points().LeftPointXYZ(5, kX) = c.l5;
        rig.Setup(1, 30, 8, 25);
        EXPECT_EQ(values().DrawHeight, c.height);
        EXPECT_DOUBLE_EQ(values().TopAxleFraction, c.fraction);
        const double sh = -static_cast<double>(rig.pic.ScaleHeight);
        EXPECT_NEAR(rig.pic.ScaleTop, sh * c.fraction, 1e-5);
    }
}

TEST_F(ViewSetupTest, ZoomMultipliesTheSizesAndPansByTheScrollBars) {
    rig.session().ZoomOn = -1;
    rig.session().ZoomFactor = 0.5f;
    rig.frm.HScroll1.Value = 60;
    rig.frm.VScroll1.Value = 40;
    rig.Setup(1, 30, 8, 25);

    // Pan from the unzoomed sizes: the horizontal thumb a fifth right of the middle shows the parts on
    // the right, by 10 % of the width (a bar's end moves half the width); the
    // vertical bar's thumb a fifth of its reach up from the middle shows the parts above, by a fifth
    // of that reach, which at half size is .85 - (.85 - 1320 / 4095) x .5 = .586172 of the height:
    // .2 x .586172 x 35.9375 = 4.21311 up.
    EXPECT_FLOAT_EQ(values().ZoomPanX, 8.016827f);
    EXPECT_NEAR(values().ZoomPanY, 4.21311, 1e-5);
    EXPECT_FLOAT_EQ(static_cast<float>(rig.pic.ScaleWidth), 40.084135f);
    EXPECT_FLOAT_EQ(static_cast<float>(rig.pic.ScaleHeight), -17.96875f);
    EXPECT_FLOAT_EQ(static_cast<float>(rig.pic.ScaleLeft), -20.0420675f + 8.016827f);
    EXPECT_NEAR(rig.pic.ScaleTop, 0.85 * 17.96875 + 4.21311, 1e-5);

    // Centred scroll bars: no pan.
    rig.frm.HScroll1.Value = 50;
    rig.frm.VScroll1.Value = 50;
    rig.Setup(1, 30, 8, 25);
    EXPECT_EQ(values().ZoomPanX, 0);
    EXPECT_EQ(values().ZoomPanY, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(rig.pic.ScaleLeft), -20.0420675f);

    // Zoom off: no pan whatever the scroll bars say.
    rig.session().ZoomOn = 0;
    rig.frm.HScroll1.Value = 90;
    rig.Setup(1, 30, 8, 25);
    EXPECT_EQ(values().ZoomPanX, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(rig.pic.ScaleWidth), 80.16827f);
}

// Zoomed, the captions at the drawing's top and bottom are opaque. At any zoom, the ends of the
// vertical pan bar bring the unzoomed picture's upper edge below the top captions and its lower
// edge above the bottom ones: every part of the drawing (a strut's top mount, the tires' bottoms)
// can be seen. The factors go from the zoom mode's first (1) to many Zoom In steps (.95 ^ 30).
TEST_F(ViewSetupTest, EveryPartOfTheDrawingCanBePannedClearOfTheCaptions) {
    const double topBand = 1320.0 / 4095;
    const double bottomBand = 3630.0 / 4095;
    for (const std::int16_t view : {kViewFront, kViewTop}) {
        rig.session().ViewMode = view;
        rig.session().ZoomOn = 0;
        rig.Setup(1, 30, 8, 25);
        const double top = rig.pic.ScaleTop;
        const double bottom = rig.pic.ScaleTop + rig.pic.ScaleHeight;
        for (const float zoom : {1.0f, 0.5f, 0.25f, static_cast<float>(std::pow(0.95, 30))}) {
            SCOPED_TRACE(std::to_string(view) + " zoomed by " + std::to_string(zoom));
            rig.session().ZoomOn = -1;
            rig.session().ZoomFactor = zoom;
            rig.frm.HScroll1.Value = 50;
            // The bar's top end shows the top of the drawing, its bottom end the bottom.
            rig.frm.VScroll1.Value = 0;
            rig.Setup(1, 30, 8, 25);
            EXPECT_GE(rig.pic.ScaleTop + topBand * rig.pic.ScaleHeight, top - 1e-4);
            rig.frm.VScroll1.Value = 100;
            rig.Setup(1, 30, 8, 25);
            EXPECT_LE(rig.pic.ScaleTop + bottomBand * rig.pic.ScaleHeight, bottom + 1e-4);
        }
    }
}

TEST_F(ViewSetupTest, NoViewWritesOnlyTheCaption) {
    rig.Setup(1, 30, 8, 25);
    const std::string before = rig.pic.Drawing().Dump();
    const ScaleMapping scale = rig.pic.Mapping();

    rig.session().ViewMode = kViewNone;
    rig.frm.Label10[12].Caption = "";
    rig.Setup(1, 46, 8, 30);
    rig.Setup(0, 46, 8, 30);
    EXPECT_EQ(rig.frm.Label10[12].Caption(), "Gain based on 1\" Dive.");
    EXPECT_EQ(rig.pic.Drawing().Dump(), before);
    EXPECT_EQ(rig.pic.Mapping(), scale);
    EXPECT_EQ(values().DrawHalfWidth, 34);
}

TEST_F(ViewSetupTest, GainCaptionOnEveryCall) {
    struct Case {
        std::int16_t mode;
        const char* dive;
        const char* roll;
        const char* caption;
        std::int16_t metric = 0;
    };
    // With metric units the dive is in centimetres (the standard gain motion is 2.5 cm) and says so.
    for (const Case& c : {Case{0, "0.5", "1", "Gain based on 1\" Dive."},
                          Case{1, "0.5", "1", "Gain based on 0.5\" Dive and 1 deg Roll."},
                          Case{1, " 2 ", "1.5", "Gain based on  2 \" Dive and 1.5 deg Roll."},
                          Case{0, "0.5", "1", "Gain based on 2.5 cm Dive.", 1},
                          Case{1, "1.2", "1", "Gain based on 1.2 cm Dive and 1 deg Roll.", 1}}) {
        rig.model->prefs.Preferences[kPrefMetric] = c.metric;
        rig.model->prefs.GainSpecsMode = c.mode;
        rig.model->prefs.GainDive = c.dive;
        rig.model->prefs.GainRoll = c.roll;
        for (std::int16_t call : {1, 0}) {
            rig.frm.Label10[12].Caption = "";
            rig.Setup(call, 30, 8, 25);
            EXPECT_EQ(rig.frm.Label10[12].Caption(), c.caption);
        }
    }
}

TEST_F(ViewSetupTest, ChassisCallNeitherClearsNorRescales) {
    rig.Setup(1, 30, 8, 25);
    const ScaleMapping scale = rig.pic.Mapping();
    const std::string before = rig.pic.Drawing().Dump();
    const auto generation = rig.pic.Drawing().Generation();
    rig.Setup(0, 46, 8, 40);
    EXPECT_EQ(rig.pic.Mapping(), scale);
    // The tires and markers are drawn over what was there.
    EXPECT_EQ(rig.pic.Drawing().Generation(), generation);
    EXPECT_EQ(rig.pic.Drawing().Dump().substr(0, before.size()), before);
    EXPECT_EQ(values().DrawHalfWidth, 34);
}

TEST_F(ViewSetupTest, ZeroExtentsArePassedOverAndTheLastScaleStays) {
    // No half width: the height alone decides the extent.
    rig.Setup(1, 0, 0, 25);
    EXPECT_EQ(values().DrawHalfWidth, 0);
    EXPECT_DOUBLE_EQ(values().DrawExtent, 25 / 0.3586206896551724);
    EXPECT_FLOAT_EQ(static_cast<float>(rig.pic.ScaleWidth), 80.16827f);

    // Nothing at all: the zero scale width is refused and passed over; the picture keeps its
    // scale, is cleared and gets its ground and centre mark again; nothing escapes.
    rig.points().RightPointXYZ(4, kY) = 0;
    rig.points().LeftPointXYZ(4, kY) = 0;
    const ScaleMapping scale = rig.pic.Mapping();
    EXPECT_NO_THROW(rig.Setup(1, 0, 0, 0));
    EXPECT_EQ(values().DrawExtent, 0);
    EXPECT_FALSE(rig.drawing.SetupErrorText().empty());
    EXPECT_EQ(rig.pic.Mapping(), scale);
    ASSERT_EQ(rig.Ops().size(), 2u);
    EXPECT_TRUE(std::isfinite(values().MarkerRight));

    // A zoom factor of 0 is passed over the same way.
    rig.session().ZoomOn = -1;
    rig.session().ZoomFactor = 0;
    EXPECT_NO_THROW(rig.Setup(1, 30, 8, 25));
    EXPECT_FLOAT_EQ(static_cast<float>(rig.pic.ScaleWidth), 80.16827f);
}

}  // namespace
}  // namespace kv::test
