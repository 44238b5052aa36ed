// The playback panel of logged data: the channel ranges and the track map's extent that the
// preparation works out, the scales of the two maps, the rings of the second map, the gauges drawn
// for a sample, the steering wheel's direction check, and the live link's sample.

#include "logger/logged_data_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calcmenu/animation_data_file.h"
#include "forms/frm_main.h"
#include "logger/second_map_scale.h"
#include "model/model.h"
#include "platform/conv.h"
#include "platform/scripted_host.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr double kPi = 3.14159;

// The panel of a main window laid out as the main window lays it out on a 10335-twip frame.
struct PanelRig {
    ScriptedHost host;
    Model m;
    FrmMain f{host};
    LoggedDataPanel panel{m, f, host};

    PanelRig() {
        f.Picture11.Move(0, 360, 10077, 2015);
        PictureBox* gauges[] = {&f.Picture6, &f.Picture7, &f.Picture8, &f.Picture9, &f.Picture10};
        for (int i = 0; i <= 4; ++i) gauges[i]->Move(40 + i * 2015, 240, 1965, 1655);
    }

    // `count` samples; `fill(i, channels, x, y)` gives each sample's channels and track position.
    template <class Fill>
    void Samples(int count, Fill fill) {
        Animation& a = m.animation;
        a.SizeMaps(static_cast<std::int16_t>(count));
        for (int i = 1; i <= count; ++i) {
            double ch[9] = {};
            double x = 0, y = 0;
            fill(i, ch, x, y);
            for (int c = 0; c <= 8; ++c) a.LoggedChannels(i, c) = ch[c];
            a.MapX(i) = x;
            a.MapY(i) = y;
        }
    }

    void Make(std::int16_t part) {
        m.animation.LoggedPanelPart = part;
        panel.MakeLoggedMap();
    }
    void Draw(std::int16_t part) {
        m.animation.LoggedPanelPart = part;
        panel.DrawLoggedDataPanel();
    }
};

std::vector<DrawOp> OpsOf(const PictureBox& p, DrawOpKind kind) {
    std::vector<DrawOp> ops;
    for (const DrawOp& op : p.Drawing().Ops())
        if (op.kind == kind) ops.push_back(op);
    return ops;
}

TEST(LoggedDataPanel, RoadSpeedFullScaleIsTheNextMultipleOfTenAbove) {
    const struct { double largest, full; } cases[] = {{0, 10}, {95, 100}, {100, 110}, {150, 160}, {153, 160}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoadSpeedBarMaximum(c.largest), c.full) << c.largest;
        // And through the preparation, which also puts the bar's minimum at 0.
        PanelRig rig;
        rig.Samples(2, [&](int i, double* ch, double&, double&) {
            ch[0] = 1000 * i;
            ch[1] = i == 1 ? c.largest / 2 : c.largest;
        });
        rig.Make(-1);
        EXPECT_EQ(rig.m.animation.ChannelMax[1], c.full) << c.largest;
        EXPECT_EQ(rig.m.animation.ChannelMin[1], 0.0);
        EXPECT_EQ(rig.m.animation.ChannelRange[1], c.full);
    }
}

TEST(LoggedDataPanel, SecondMapRingsFollowTheKeptFullScale) {
    const struct {
        const char* setting;
        std::vector<double> rings;
    } cases[] = {{"0.2", {0.5, 1, 1.5}},
                 {"7", {0.5, 1, 1.5}},
                 {"2.3", {0.5, 1, 1.5, 2, 2.5}},
                 {"", {0.5, 1, 1.5}},
                 {"5", {0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5}}};
    for (const auto& c : cases) {
        EXPECT_EQ(SecondMapRings(SecondMapScale(c.setting)), c.rings) << c.setting;
        PanelRig rig;
        rig.m.animation.TrackMapSettings[2] = c.setting;
        rig.Draw(1);
        const std::vector<DrawOp> circles = OpsOf(rig.f.Picture7, DrawOpKind::Circle);
        ASSERT_EQ(circles.size(), c.rings.size()) << c.setting;
        EXPECT_EQ(circles.back().radius, c.rings.back());
    }
}

TEST(LoggedDataPanel, ChannelRangesTheShockScaleAndTheShockPictureScale) {
    PanelRig rig;
    const double rows[3][9] = {{2000, 10, -0.5, 0.1, -1, 0, 0, 0, 0},
                               {5000, 40, 0.5, 0.2, 2, 0.3, -0.2, 50, 100},
                               {3000, 20, 0.0, 0.15, 0, 0.1, 0.4, 25, 20}};
    rig.Samples(3, [&](int i, double* ch, double&, double&) {
        for (int c = 0; c <= 8; ++c) ch[c] = rows[i - 1][c];
    });
    rig.Make(-1);
    const Animation& a = rig.m.animation;
    EXPECT_DOUBLE_EQ(a.ChannelRange[0], kPi / 3000);
    EXPECT_EQ(a.ChannelMin[0], 2000.0);
    EXPECT_EQ(a.ChannelMax[0], 5000.0);
    EXPECT_DOUBLE_EQ(a.ChannelRange[4], 3 * kPi / 2);
    // The widest shock (front right, 1.0) sets the scale of all four.
    EXPECT_DOUBLE_EQ(a.ChannelRange[2], 4.0);
    EXPECT_DOUBLE_EQ(a.ChannelRange[6], 0.6);
    EXPECT_EQ(a.ChannelRange[7], 50.0);
    EXPECT_EQ(a.ChannelRange[8], 100.0 - 0.0);
    const PictureBox& p9 = rig.f.Picture9;
    EXPECT_EQ(p9.ScaleWidth(), 70.0);
    EXPECT_EQ(p9.ScaleLeft(), -35.0);
    EXPECT_EQ(p9.ScaleTop(), 35.0);
    EXPECT_DOUBLE_EQ(p9.ScaleHeight(), -70.0 * p9.Width / p9.Height);
    const double marks[] = {-30, -21, 21, 30};
    for (int k = 0; k <= 3; ++k) {
        EXPECT_EQ(a.ShockMarkX[k], marks[k]);
        EXPECT_EQ(a.ShockMarkY[k], 0.0);
    }
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST(LoggedDataPanel, AConstantEngineSpeedRestsTheNeedleAtItsMinimumWithoutAMessage) {
    PanelRig rig;
    rig.Samples(3, [](int i, double* ch, double&, double&) {
        ch[0] = 3500;
        ch[1] = 10 * i;
    });
    rig.Make(-1);
    const Animation& a = rig.m.animation;
    EXPECT_EQ(a.ChannelRange[0], 0.0);
    EXPECT_EQ(a.ChannelRange[1], 40.0);  // the other channels are still worked out
    rig.m.animation.PanelSample = 2;
    rig.Draw(-1);
    EXPECT_EQ(rig.f.Label5[7].Caption(), "3500");
    // The needle points left from the dial's centre (angle -pi).
    const std::vector<DrawOp> lines = OpsOf(rig.f.Picture10, DrawOpKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LT(lines[0].x2, lines[0].x1);
    EXPECT_NEAR(lines[0].y2, lines[0].y1, 1);
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST(LoggedDataPanel, AFailingPreparationStepSaysSoOnceAndTheNextStepsRun) {
    PanelRig rig;
    // Samples counted but never stored: every reading step fails.
    rig.m.animation.MapCount = 3;
    rig.host.ExpectMessage("Make Map error, ERR =  9  Subscript out of range", MsgAnswer::Ok);
    rig.Make(-1);
    EXPECT_TRUE(rig.host.Problems().empty());
    EXPECT_EQ(rig.host.Prompts().size(), 1u);
    // The steps after the failed one ran: the shock picture has its scale.
    EXPECT_EQ(rig.f.Picture9.ScaleWidth(), 70.0);
    EXPECT_FALSE(rig.host.Busy());
}

TEST(LoggedDataPanel, TheTrackMapExtentAlwaysHoldsTheOriginAndIsPreparedOncePerFile) {
    PanelRig rig;
    rig.Samples(3, [](int i, double*, double& x, double& y) {
        x = 100 * i;
        y = 50 + 10 * i;
    });
    rig.Make(0);
    Animation& a = rig.m.animation;
    EXPECT_EQ(a.MapMinX, 0.0);
    EXPECT_EQ(a.MapMaxX, 300.0);
    EXPECT_EQ(a.MapMinY, 0.0);
    EXPECT_EQ(a.MapMaxY, 80.0);
    EXPECT_EQ(a.MapDone, 1);
    // A second preparation in the same file keeps the extent.
    a.MapX(2) = 900;
    rig.Make(0);
    EXPECT_EQ(a.MapMaxX, 300.0);
    rig.Make(1);
    EXPECT_EQ(a.Map2Done, 1);
    // Reading another data file prepares both maps again.
    AnimationFileChoice choice;
    choice.sourceIndex = 3;
    choice.fileBox = (fs::path(KV_FIXTURES_DIR) / "animation" / "fifteen_field.txt").string();
    ASSERT_EQ(ReadAnimationDataFile(a, choice).status, AnimationFileStatus::Read);
    EXPECT_EQ(a.MapDone, 0);
    EXPECT_EQ(a.Map2Done, 0);
    rig.Make(0);
    EXPECT_EQ(a.MapMaxX, 12.5);
    EXPECT_EQ(a.MapDone, 1);
}

TEST(LoggedDataPanel, BothMapsKeepCirclesRoundWhicheverWayTheyFit) {
    // A track wider than the picture's aspect (fits the width) and one taller (fits the height).
    for (double tall : {0.0, 1.0}) {
        PanelRig rig;
        rig.Samples(2, [&](int i, double*, double& x, double& y) {
            x = tall != 0 ? 100 * i : 3000 * i;
            y = tall != 0 ? 3000 * i : 100 * i;
        });
        rig.m.animation.PanelSample = 1;
        rig.Make(0);
        const ScaleMapping s = rig.f.Picture6.Mapping();
        if (tall == 0) {
            EXPECT_NEAR(std::fabs(s.TwipsPerUnitX()), std::fabs(s.TwipsPerUnitY()), 1e-9);
        }
        EXPECT_EQ(rig.f.Picture6.ScaleTop(), rig.m.animation.MapMaxY + 50);
        // The marker: 2 % of the x-extent but never below 20 units.
        const std::vector<DrawOp> circles = OpsOf(rig.f.Picture6, DrawOpKind::Circle);
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_EQ(circles[0].radius, tall != 0 ? 20.0 : 120.0);
        EXPECT_EQ(circles[0].color, QBColor(9));
    }
    // A second map taller than wide fits its width.
    PanelRig rig;
    rig.f.Picture7.Move(0, 0, 1000, 1600);
    rig.Draw(1);
    const ScaleMapping s = rig.f.Picture7.Mapping();
    EXPECT_NEAR(rig.f.Picture7.ScaleWidth(), 3.3, 1e-12);
    EXPECT_NEAR(std::fabs(s.TwipsPerUnitX()), std::fabs(s.TwipsPerUnitY()), 1e-9);
}

TEST(LoggedDataPanel, GaugesOfASample) {
    PanelRig rig;
    rig.Samples(3, [](int i, double* ch, double&, double&) {
        const double rows[3][9] = {
            {1000, 0, 0, 0, 0, 0, 0, 0, 0}, {3000, 75, 0.5, 0, 0, 0, 0, 40, 25}, {2000, 0, 0, 0, 0, 0, 0, 0, 100}};
        for (int c = 0; c <= 8; ++c) ch[c] = rows[i - 1][c];
    });
    rig.Make(-1);
    rig.m.animation.PanelSample = 2;
    rig.Draw(-1);
    FrmMain& f = rig.f;
    EXPECT_EQ(f.Label5[7].Caption(), "3000");
    EXPECT_EQ(f.Label5[5].Caption(), "0");
    EXPECT_EQ(f.Label5[6].Caption(), "80");
    EXPECT_DOUBLE_EQ(f.Shape2[5].Width(), 75.0 / 80 * f.Shape2[4].Width());
    // Full brake, a quarter throttle; each fill sits on its outline's bottom.
    EXPECT_DOUBLE_EQ(f.Shape2[1].Height(), f.Shape2[0].Height());
    EXPECT_DOUBLE_EQ(f.Shape2[3].Height(), 0.25 * f.Shape2[2].Height());
    EXPECT_DOUBLE_EQ(f.Shape2[3].Top() + f.Shape2[3].Height(), f.Shape2[2].Top() + f.Shape2[2].Height());
    EXPECT_DOUBLE_EQ(f.Shape2[0].Left(), 0.05 * f.Picture8.Width);
    // The needle at the maximum points right.
    const std::vector<DrawOp> needle = OpsOf(f.Picture10, DrawOpKind::Line);
    ASSERT_EQ(needle.size(), 1u);
    EXPECT_GT(needle[0].x2, needle[0].x1);
    // The shock figure: the front right corner raised by 0.5 x the scale (4 x 0.5).
    const std::vector<DrawOp> shock = OpsOf(f.Picture9, DrawOpKind::Line);
    ASSERT_EQ(shock.size(), 5u);  // base line, rear axle, left side, front axle, right side
    EXPECT_EQ(shock[3].color, QBColor(9));
    EXPECT_EQ(shock[3].x2, 21.0);
    EXPECT_EQ(shock[3].y2, 1.0);
}

// The shipped lap handed over with a gauge the logger has no figure for (its field empty in every
// record: the brake in the middle, or the throttle at the end, fourteen commas): that gauge's bar
// stays empty at every sample, never the full bar the panel starts with nor a made-up 0; the other
// gauge, the dial and the shock figure show their figures as with both gauges fitted.
TEST(LoggedDataPanel, AGaugeTheLoggerLeftEmptyShowsAnEmptyBar) {
    std::vector<std::string> lap;
    {
        std::ifstream in(std::string(KV_DATA_DIR) + "/Data Logger Files/track car lap.txt", std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) lap.push_back(line);
        }
    }
    ASSERT_EQ(lap.size(), 278u);
    for (const int empty : {7, 8}) {
        SCOPED_TRACE(empty == 7 ? "no brake" : "no throttle");
        std::string bytes = "C:\\Logger\\EXAMPLES\\Track Car With Sensors\r\n-278\r\n";
        for (const std::string& record : lap) {
            // Field 14 (the brake) or 15 (the throttle) emptied.
            const std::size_t last = record.rfind(',');
            bytes += (empty == 8 ? record.substr(0, last + 1)
                                 : record.substr(0, record.rfind(',', last - 1) + 1) + record.substr(last)) +
                     "\r\n";
        }
        PanelRig rig;
        AnimationFileChoice choice;
        choice.sourceIndex = 3;
        ASSERT_EQ(ReadAnimationData(rig.m.animation, choice, bytes).status, AnimationFileStatus::Read);
        rig.Make(-1);
        FrmMain& f = rig.f;
        Shape& emptyFill = f.Shape2[empty == 7 ? 1 : 3];
        const Shape& emptyOutline = f.Shape2[empty == 7 ? 0 : 2];
        const Shape& fittedFill = f.Shape2[empty == 7 ? 3 : 1];
        const Shape& fittedOutline = f.Shape2[empty == 7 ? 2 : 0];
        // The fills start at full size, as the panel is laid out.
        ASSERT_GT(emptyFill.Height(), 0);
        // Samples 2 and 100 of the lap: brake 0 and throttle 100, the ends of their ranges.
        for (const std::int16_t sample : {2, 100}) {
            rig.m.animation.PanelSample = sample;
            rig.Draw(-1);
            EXPECT_EQ(emptyFill.Height(), 0) << sample;
            EXPECT_EQ(emptyFill.Top(), emptyOutline.Top() + emptyOutline.Height()) << sample;
            EXPECT_EQ(OpsOf(f.Picture9, DrawOpKind::Line).size(), 5u);
            EXPECT_EQ(OpsOf(f.Picture10, DrawOpKind::Line).size(), 1u);
        }
        rig.m.animation.PanelSample = 2;
        rig.Draw(-1);
        EXPECT_DOUBLE_EQ(fittedFill.Height(), empty == 7 ? fittedOutline.Height() : 0.0);
        EXPECT_EQ(f.Label5[7].Caption(), "6316");
    }
}

// The lap's first three records played as a file of their own: the brake holds 0 and the throttle
// 100 in every record, so neither has a span. Each bar draws its figure on a scale from 0 as the lap
// draws it there: the brake empty, the throttle full, at every sample; never the full bar the layout
// step leaves when the step that sizes the fill is skipped.
TEST(LoggedDataPanel, AGaugeHoldingOneFigureInEveryRecordDrawsItFromZero) {
    PanelRig rig;
    AnimationFileChoice choice;
    choice.sourceIndex = 3;
    choice.fileBox = (fs::path(KV_FIXTURES_DIR) / "animation" / "fifteen_field_still_gauges.txt").string();
    Animation& a = rig.m.animation;
    ASSERT_EQ(ReadAnimationDataFile(a, choice).status, AnimationFileStatus::Read);
    ASSERT_EQ(a.MapCount, 3);
    rig.Make(-1);
    EXPECT_TRUE(rig.host.Problems().empty());
    EXPECT_EQ(a.ChannelMin[7], 0.0);
    EXPECT_EQ(a.ChannelMax[7], 0.0);
    EXPECT_EQ(a.ChannelMin[8], 0.0);
    EXPECT_EQ(a.ChannelMax[8], 100.0);
    FrmMain& f = rig.f;
    for (const std::int16_t sample : {1, 2, 3}) {
        SCOPED_TRACE(sample);
        a.PanelSample = sample;
        rig.Draw(-1);
        EXPECT_EQ(f.Shape2[1].Height(), 0);
        EXPECT_EQ(f.Shape2[1].Top(), f.Shape2[0].Top() + f.Shape2[0].Height());
        EXPECT_EQ(f.Shape2[3].Height(), f.Shape2[2].Height());
        EXPECT_EQ(f.Shape2[3].Top(), f.Shape2[2].Top());
    }
    // The road speed, 96.4 at the last sample, on its scale of 0 to 100.
    EXPECT_DOUBLE_EQ(f.Shape2[5].Width(), 96.4 / 100 * f.Shape2[4].Width());
}

TEST(LoggedDataPanel, StillShocksDrawTheFigureFlatAndSampleZeroDrawsOnlyTheLayout) {
    PanelRig rig;
    rig.Samples(2, [](int i, double* ch, double&, double&) { ch[0] = 1000 * i; });
    rig.Make(-1);
    EXPECT_EQ(rig.m.animation.ChannelRange[2], 0.0);
    rig.m.animation.PanelSample = 1;
    rig.Draw(-1);
    const std::vector<DrawOp> shock = OpsOf(rig.f.Picture9, DrawOpKind::Line);
    ASSERT_EQ(shock.size(), 5u);
    for (const DrawOp& op : shock) {
        EXPECT_EQ(op.y1, 0.0);
        EXPECT_EQ(op.y2, 0.0);
    }
    EXPECT_EQ(shock[1].x1 - shock[1].x2, 60.0);  // rear axle
    EXPECT_EQ(shock[1].color, QBColor(12));
    EXPECT_EQ(shock[3].x2 - shock[3].x1, 42.0);  // front axle
    EXPECT_EQ(shock[0].x1, -35.0);
    EXPECT_EQ(shock[0].x2, 35.0);

    // Sample 0: the wheel at rest, the bars at full size, the engine label as it was, no needle.
    FrmMain& f = rig.f;
    f.Label5[7].Caption = "1234";
    rig.m.animation.PanelSample = 0;
    rig.Draw(-1);
    EXPECT_EQ(f.Label5[7].Caption(), "1234");
    EXPECT_EQ(f.Shape2[1].Height(), f.Shape2[0].Height());
    EXPECT_EQ(f.Shape2[5].Width(), f.Shape2[4].Width());
    EXPECT_EQ(OpsOf(f.Picture10, DrawOpKind::Line).size(), 0u);
    EXPECT_EQ(OpsOf(f.Picture9, DrawOpKind::Line).size(), 1u);
    const std::vector<DrawOp> spokes = OpsOf(f.Picture8, DrawOpKind::Line);
    ASSERT_EQ(spokes.size(), 3u);
    // The third spoke points straight down at rest.
    EXPECT_NEAR(spokes[2].x2, spokes[2].x1, 0.01);
    EXPECT_GT(spokes[2].y2, spokes[2].y1);
    EXPECT_EQ(spokes[0].color, QBColor(7));
    EXPECT_EQ(f.Picture8.DrawStyle(), kDrawSolid);
    EXPECT_EQ(f.Picture8.DrawWidth(), 1);
}

TEST(LoggedDataPanel, TheSteeringDirectionCheck) {
    const struct {
        const char *before, *now;
        bool flipped, ready;
    } cases[] = {
        {"Turn Radius: 120 ft Rt", "Turn Radius: 100 ft Rt", true, true},
        {"Turn Radius: 100 ft Rt", "Turn Radius: 120 ft Rt", false, true},
        {"Turn Radius: 100 ft Lt", "Turn Radius: 120 ft Lt", true, true},
        {"Turn Radius: 100 ft Rt", "Turn Radius: 101 ft Rt", false, false},
        {"Turn Radius: 120 ft Rt", "Turn Radius: 100 ft Lt", false, false},
        {"Turn Radius: 2000 ft Rt", "Turn Radius: 100 ft Rt", false, false},
        {"Turn Radius: None", "Turn Radius: 100 ft Rt", false, false},
    };
    for (const auto& c : cases) {
        PanelRig rig;
        Animation& a = rig.m.animation;
        a.ChannelRange[4] = 2;
        rig.panel.PrevTurnRadiusText = c.before;
        rig.f.Label10[8].Caption = c.now;
        rig.Draw(-1);
        EXPECT_EQ(a.ChannelRange[4], c.flipped ? -2.0 : 2.0) << c.before << " / " << c.now;
        EXPECT_EQ(a.LoggerPanelReady, c.ready ? 1 : 0) << c.before << " / " << c.now;
        EXPECT_EQ(rig.panel.PrevTurnRadiusText, c.now);
    }
    // Once made, the check waits for the next animation start.
    PanelRig rig;
    rig.m.animation.ChannelRange[4] = 2;
    rig.m.animation.LoggerPanelReady = 1;
    rig.panel.PrevTurnRadiusText = "Turn Radius: 120 ft Rt";
    rig.f.Label10[8].Caption = "Turn Radius: 100 ft Rt";
    rig.Draw(-1);
    EXPECT_EQ(rig.m.animation.ChannelRange[4], 2.0);
}

TEST(LoggedDataPanel, ALiveAnimationDrawsTheLiveSampleNotAnOldFile) {
    PanelRig rig;
    // What an earlier data file left in the panel.
    rig.Samples(2, [](int i, double* ch, double&, double&) {
        ch[0] = 6000 + i;
        ch[1] = 100;
    });
    Animation& a = rig.m.animation;
    a.AnimationSource = kAnimFile15OrLive;
    a.AnimSampleCount = 1;
    a.SizeSamples(1);
    rig.m.session.LoggerClient.DDEML_AdvReq_Active = 1;
    ASSERT_TRUE(LiveLinkAnimation(rig.m));
    rig.Make(-1);
    const double live[][2] = {{2500, 0.2}, {4100, -0.1}};
    for (const auto& sample : live) {
        a.AnimTimeData(1, 1) = Str(sample[0]);
        a.AnimChannelData(1, 1, 0) = Str(sample[1]);
        a.PanelSample = 1;
        rig.Draw(-1);
        EXPECT_EQ(rig.f.Label5[7].Caption(), Format(sample[0], "#####0"));
    }
    // The ranges grow with the live samples.
    EXPECT_EQ(a.ChannelMin[0], 2500.0);
    EXPECT_EQ(a.ChannelMax[0], 4100.0);
    EXPECT_DOUBLE_EQ(a.ChannelRange[2], 4 * 0.3);
    // Road speed, brake and throttle are not streamed: their bars stay empty, the scale unlabelled.
    EXPECT_EQ(rig.f.Shape2[5].Width(), 0);
    EXPECT_EQ(rig.f.Shape2[1].Height(), 0);
    EXPECT_EQ(rig.f.Shape2[3].Height(), 0);
    EXPECT_EQ(rig.f.Label5[5].Caption(), "");
    EXPECT_EQ(rig.f.Label5[6].Caption(), "");
    // The maps show no marker of the old file.
    rig.Draw(0);
    EXPECT_EQ(OpsOf(rig.f.Picture6, DrawOpKind::Circle).size(), 0u);
    EXPECT_TRUE(rig.host.Problems().empty());
}

}  // namespace
}  // namespace kv
