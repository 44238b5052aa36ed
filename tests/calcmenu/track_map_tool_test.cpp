// The track-map settings tool: its one visible row restored from and kept in the settings, and the
// full scale that the logged-data panel draws the second map at.

#include <gtest/gtest.h>

#include "calc_menu_rig.h"
#include "logger/second_map_scale.h"

namespace kv::testing_calc {
namespace {

TEST(TrackMapTool, AFirstOpeningKeepsItemZeroAnEmptyScaleAndItemZero) {
    CalcRig rig(KV_DATA_DIR);
    rig.Open(kCalcTrackMap);
    FrmCalcData& f = *rig.form;
    EXPECT_EQ(f.Command3.Caption(), "Keep Settings");
    EXPECT_TRUE(f.Command3.Enabled());
    EXPECT_FALSE(f.Combo1[1].Visible());
    EXPECT_FALSE(f.CalcSpec[3].Visible());
    EXPECT_TRUE(f.CalcData[2].Visible());
    EXPECT_FALSE(f.CalcOutData[0].Visible());
    EXPECT_EQ(f.Combo1[1].ListIndex(), 0);
    EXPECT_EQ(f.Combo1[3].ListIndex(), 0);
    EXPECT_EQ(f.CalcData[2].Text(), "");
    f.Command3.OnClick();
    EXPECT_FALSE(f.Loaded());
    const Animation& a = rig.m.animation;
    EXPECT_EQ(a.TrackMapSettings[1], "0");
    EXPECT_EQ(a.TrackMapSettings[2], "");
    EXPECT_EQ(a.TrackMapSettings[3], "0");
    rig.ExpectNoProblems();
}

TEST(TrackMapTool, KeepsTheTypedScaleAndCancelKeepsTheOldOne) {
    CalcRig rig(KV_DATA_DIR);
    Animation& a = rig.m.animation;
    a.TrackMapSettings[1] = "0";
    a.TrackMapSettings[2] = "2.5";
    a.TrackMapSettings[3] = "7";  // names no item: no choice
    rig.Open(kCalcTrackMap);
    FrmCalcData& f = *rig.form;
    EXPECT_EQ(f.CalcData[2].Text(), "2.5");
    EXPECT_EQ(f.Combo1[3].ListIndex(), -1);
    f.CalcData[2].Text = "3";
    f.Command1.OnClick();  // Cancel
    EXPECT_EQ(a.TrackMapSettings[2], "2.5");
    EXPECT_EQ(a.TrackMapSettings[3], "7");

    rig.Open(kCalcTrackMap);
    rig.form->CalcData[2].Text = " 1.25 ";
    rig.form->Command3.OnClick();
    EXPECT_EQ(a.TrackMapSettings[2], "1.25");
    EXPECT_EQ(a.TrackMapSettings[3], "-1");
    rig.ExpectNoProblems();
}

// The scale rounds to the nearest 0.5, halves up, and falls back to 1.5 outside 0.5 to 5.
TEST(TrackMapTool, TheSecondMapScale) {
    struct Case {
        const char* setting;
        double scale;
    } cases[] = {{"1.2", 1.0},  {"1.25", 1.5}, {"0.2", 1.5}, {"5.3", 1.5}, {"5.2", 5.0},
                 {"0.25", 0.5}, {"", 1.5},     {"abc", 1.5}, {"-3", 1.5},  {"5.24", 5.0}};
    for (const Case& c : cases) EXPECT_EQ(SecondMapScale(c.setting), c.scale) << c.setting;
}

}  // namespace
}  // namespace kv::testing_calc
