// Clicks on the playback panel's maps: the nearest sample in city-block distance (the lower index
// on a tie), the step box and the animation step it leads to, and the second map's own points.

#include "shell/track_map_clicks.h"

#include <gtest/gtest.h>

#include "calcmenu/animation_data_file.h"
#include "forms/frm_main.h"
#include "model/model.h"
#include "platform/scripted_host.h"

namespace kv {
namespace {

struct ClickRig {
    ScriptedHost host;
    Model m;
    FrmMain f{host};
    TrackMapClicks clicks{m, f, host};

    ClickRig() {
        clicks.Bind();
        Animation& a = m.animation;
        // Four samples: (0, 0), (10, 0), (10, 10), (0, 10) on the track map; the second map mirrored.
        a.SizeMaps(4);
        const double xs[] = {0, 10, 10, 0};
        const double ys[] = {0, 0, 10, 10};
        for (int i = 1; i <= 4; ++i) {
            a.MapX(i) = xs[i - 1];
            a.MapY(i) = ys[i - 1];
            a.Map2X(i) = -xs[i - 1];
            a.Map2Y(i) = -ys[i - 1];
        }
        a.AnimSampleCount = 4;
        for (PictureBox* p : {&f.Picture6, &f.Picture7}) {
            p->Move(0, 0, 1500, 1500);
            p->Scale(-20, 20, 20, -20);  // 37.5 twips a unit, y up
        }
    }

    // A click at (x, y) in the map's own units.
    void Click(PictureBox& map, double x, double y) {
        const ScaleMapping s = map.Mapping();
        map.UserMouseDown(1, 0, s.XToTwips(x), s.YToTwips(y));
        map.UserClick();
    }
};

TEST(TrackMapClicks, TheNearestSampleWinsAndTiesGoToTheLowerIndex) {
    const struct {
        double x, y;
        std::int16_t sample;
    } cases[] = {
        {1, 1, 1},  {9, 1, 2}, {9, 9, 3}, {1, 8, 4}, {5, 0, 1},  // equally far from samples 1 and 2
        {5, 5, 1},                                               // equally far from all four
        {10, 5, 2},                                              // samples 2 and 3
    };
    for (const auto& c : cases) {
        ClickRig rig;
        rig.Click(rig.f.Picture6, c.x, c.y);
        const Animation& a = rig.m.animation;
        EXPECT_EQ(a.PanelSample, c.sample) << c.x << "," << c.y;
        EXPECT_EQ(rig.f.SpecData[4].Text(), std::to_string(c.sample));
        EXPECT_EQ(a.AnimationStep, c.sample);
        EXPECT_EQ(a.StepByStep, 1);
        EXPECT_EQ(a.StepGo, 1);
        EXPECT_EQ(a.StepOnce, 1);
    }
}

TEST(TrackMapClicks, TheSecondMapMeasuresAgainstItsOwnPoints) {
    ClickRig rig;
    rig.Click(rig.f.Picture7, -9, -9);
    EXPECT_EQ(rig.m.animation.PanelSample, 3);
    // The same place on the track map is nearest to sample 1.
    rig.Click(rig.f.Picture6, -9, -9);
    EXPECT_EQ(rig.m.animation.PanelSample, 1);
}

TEST(TrackMapClicks, WithoutSamplesTheSampleStaysAndTheStepFollowsIt) {
    ClickRig rig;
    Animation& a = rig.m.animation;
    a.SizeMaps(0);
    a.PanelSample = 3;
    rig.Click(rig.f.Picture6, 0, 0);
    EXPECT_EQ(a.PanelSample, 3);
    EXPECT_EQ(rig.f.SpecData[4].Text(), "3");
    EXPECT_EQ(a.AnimationStep, 3);
    // Sample 0 jumps to the last step: the sample count, or the script's frame count without one.
    a.PanelSample = 0;
    rig.Click(rig.f.Picture6, 0, 0);
    EXPECT_EQ(a.AnimationStep, 4);
    a.AnimSampleCount = 0;
    a.MotionClosingSegment = 2;
    a.MotionStepCounts[2] = 37;
    rig.Click(rig.f.Picture6, 0, 0);
    EXPECT_EQ(a.AnimationStep, 37);
    // A sample too far from every point (100000 units or more) keeps the sample.
    ClickRig far;
    far.m.animation.PanelSample = 2;
    far.clicks.TrackClickX = 200000;
    far.clicks.TrackClickY = 0;
    far.clicks.JumpToTrackPoint(far.m.animation.MapX, far.m.animation.MapY);
    EXPECT_EQ(far.m.animation.PanelSample, 2);
}

// A fifteen-field file whose third record has no track map x and no second map x: the third sample
// has a point on neither map, so a click beside where a point at x 0 would stand goes to the
// fourth sample, which stands there.
TEST(TrackMapClicks, ASampleWithoutItsPointIsNeverPicked) {
    ClickRig rig;
    Animation& a = rig.m.animation;
    // Time, track map x and y, second map y and x, engine speed, distance, speed, five sensors, two
    // gauges.
    const std::string bytes =
        "0.0,0,0,0,0,5000,0,60,0,0,0,0,0,0,0\r\n"
        "0.1,10,0,0,-10,5000,1,60,0,0,0,0,0,0,0\r\n"
        "0.2,,10,-10,,5000,2,60,0,0,0,0,0,0,0\r\n"
        "0.3,0,10,-10,0,5000,3,60,0,0,0,0,0,0,0\r\n";
    AnimationFileChoice choice;
    choice.sourceIndex = 3;
    choice.fileBox = "run.txt";
    ASSERT_EQ(ReadAnimationData(a, choice, bytes).status, AnimationFileStatus::Read);
    ASSERT_EQ(a.MapCount, 4);
    rig.Click(rig.f.Picture6, 1, 9);
    EXPECT_EQ(a.PanelSample, 4);
    rig.Click(rig.f.Picture7, -1, -9);
    EXPECT_EQ(a.PanelSample, 4);
    EXPECT_EQ(a.AnimationStep, 4);
}

}  // namespace
}  // namespace kv
