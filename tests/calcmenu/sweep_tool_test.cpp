// The graph and report tools' set-up and action: the rearranged window, the stored set-up and
// output choice (kept by channel), the same-motion refusal, and what the sweep is handed.

#include <gtest/gtest.h>

#include "analysis/sweep_ranges.h"
#include "calc_menu_rig.h"
#include "calcmenu/calc_tools.h"
#include "platform/conv.h"

namespace kv::testing_calc {
namespace {

constexpr const char* kSameMotion =
    "You can NOT set both the Primary and Secondary motions to be Roll.  Change either the Primary or Secondary "
    "motions and try again.";

struct ToolRig {
    explicit ToolRig(fs::path install = KV_DATA_DIR) : rig(std::move(install)) {
        rig.onSweep = [this](std::int16_t kind) {
            sweeps.push_back(kind);
            holds = {rig.m.sweep.HoldValues[0], rig.m.sweep.HoldValues[1]};
            return true;
        };
    }
    CalcRig rig;
    std::vector<int> sweeps;
    std::vector<double> holds;
};

TEST(SweepToolTest, AFirstOpeningShowsTheFirstEntriesAndTheFirstOutput) {
    ToolRig t;
    t.rig.Open(kCalcGraph);
    FrmCalcData& f = *t.rig.form;
    EXPECT_EQ(f.Caption(), "Graph of Front Suspension ");
    for (int row : {1, 2, 3, 7}) EXPECT_EQ(f.Combo1[row].ListIndex(), 0) << row;
    EXPECT_EQ(f.CalcData[4].Text(), "");
    EXPECT_EQ(f.List1.ListCount(), 22);
    EXPECT_EQ(f.List1.SelCount(), 1);
    EXPECT_TRUE(f.List1.Selected(0));
    EXPECT_TRUE(f.List1.Visible());
    EXPECT_FALSE(f.CalcOutData[0].Visible());
    EXPECT_EQ(f.Command3.Caption(), "Make Graph");
    EXPECT_EQ(t.rig.m.session.ChildDialogOpen, 22);
    EXPECT_FALSE(f.Combo1[1].FontBold());
    // The refresh ran once the set-up was done.
    EXPECT_NE(f.Label1.Caption().find("Data Points for Roll"), std::string::npos);
    t.rig.ExpectNoProblems();
}

TEST(SweepToolTest, SetUpsAreStoredAndRestoredApart) {
    ToolRig t;
    Model& m = t.rig.m;
    const char* stored[] = {" 0", " 2", " 1", "-2", "2", ".5", " 3", "0", "4", "1", "1.5", ""};
    for (int i = 0; i < 12; ++i) m.sweep.ReportSettings[i] = stored[i];
    m.sweep.ReportOutputsSelected[4] = 1;
    m.sweep.ReportOutputsSelected[7] = 1;
    t.rig.Open(kCalcReport);
    FrmCalcData& f = *t.rig.form;
    EXPECT_EQ(f.Caption(), "Report of Front Suspension ");
    EXPECT_EQ(f.Combo1[2].ListIndex(), 2);
    EXPECT_EQ(f.Combo1[3].ListIndex(), 1);
    EXPECT_EQ(f.Combo1[7].ListIndex(), 3);
    EXPECT_EQ(f.CalcData[4].Text(), "-2");
    EXPECT_EQ(f.CalcData[11].Text(), "1.5");
    EXPECT_EQ(f.List1.SelCount(), 2);
    EXPECT_TRUE(f.List1.Selected(4));
    // The action stores rows as " 0"/"-1" index texts and typed texts, and the flags by channel.
    f.List1.SetSelected(7, false);
    f.List1.SetSelected(9, true);
    f.Combo1[1].ListIndex = -1;
    EXPECT_TRUE(SweepToolAction(*t.rig.menu));
    EXPECT_EQ(m.sweep.ReportSettings[0], "-1");
    EXPECT_EQ(m.sweep.ReportSettings[1], " 2");
    EXPECT_EQ(m.sweep.ReportSettings[3], "-2");
    EXPECT_EQ(m.sweep.ReportSettings[6], " 3");
    EXPECT_EQ(m.sweep.ReportOutputsSelected[7], 0);
    EXPECT_EQ(m.sweep.ReportOutputsSelected[9], 1);
    EXPECT_EQ(m.sweep.GraphSettings[1], "");  // the graph's set-up is its own
    // A report sweep, with the second hold not held beside a secondary motion.
    EXPECT_EQ(t.sweeps, std::vector<int>{3});
    EXPECT_EQ(t.holds, (std::vector<double>{1.5, -999}));
    t.rig.ExpectNoProblems();
}

TEST(SweepToolTest, TheSameMotionTwiceIsRefusedAndNothingStored) {
    ToolRig t;
    t.rig.Open(kCalcGraph);
    FrmCalcData& f = *t.rig.form;
    f.Combo1[7].ListIndex = 1;  // Roll, as the primary
    t.rig.host.ExpectMessage(kSameMotion, MsgAnswer::Ok);
    EXPECT_FALSE(SweepToolAction(*t.rig.menu));
    EXPECT_EQ(t.rig.host.Prompts().back().text, kSameMotion);
    EXPECT_EQ(t.rig.m.sweep.GraphSettings[6], "");
    EXPECT_TRUE(t.sweeps.empty());
    // Without a secondary motion the second hold is the number in row 12 (an empty box holds at
    // 0); a graph sweep is kind 4.
    f.Combo1[7].ListIndex = 0;
    f.CalcData[4].Text = "-1";
    f.CalcData[5].Text = "1";
    f.CalcData[6].Text = "1";
    f.CalcData[11].Text = ".5";
    f.CalcData[12].Text = "";
    EXPECT_TRUE(SweepToolAction(*t.rig.menu));
    EXPECT_EQ(t.sweeps, std::vector<int>{4});
    EXPECT_EQ(t.holds, (std::vector<double>{0.5, 0}));
    EXPECT_EQ(t.rig.m.history.HistoryFromGraph, 1);
    t.rig.ExpectNoProblems();
}

TEST(SweepToolTest, OutputChoicesFollowTheirChannelPastSkippedRows) {
    TempFolder install;
    fs::create_directories(install.path() / "CALC");
    fs::copy_file(fs::path(KV_DATA_DIR) / "CALC" / "graph3d.CLC", install.path() / "CALC" / "graph3d.CLC");
    std::vector<std::string> names;
    for (int c = 0; c < 22; ++c) names.push_back("Channel " + std::to_string(c));
    names[1] = "  ";              // blank
    names[2] = "Front End Only";  // names an end
    WriteLayout(install.path() / "calc" / "datalist.txt", names);
    ToolRig t(install.path());
    t.rig.m.sweep.GraphOutputsSelected[5] = 1;
    t.rig.Open(kCalcGraph);
    FrmCalcData& f = *t.rig.form;
    ASSERT_EQ(f.List1.ListCount(), 20);
    EXPECT_EQ(f.List1.List(3), "Channel 5");
    EXPECT_TRUE(f.List1.Selected(3));
    f.List1.SetSelected(3, false);
    f.List1.SetSelected(1, true);  // "Channel 3"
    f.CalcData[5].Text = "2";
    f.CalcData[6].Text = "1";
    EXPECT_TRUE(SweepToolAction(*t.rig.menu));
    EXPECT_EQ(t.rig.m.sweep.GraphOutputsSelected[5], 0);
    EXPECT_EQ(t.rig.m.sweep.GraphOutputsSelected[3], 1);
    EXPECT_EQ(t.rig.m.sweep.GraphOutputsSelected[1], 0);
    t.rig.ExpectNoProblems();
}

TEST(SweepToolTest, TheArrangementFollowsTheMainWindowsWidthAndTheButtonWaitsForItsWindow) {
    double buttons[2], heights[2];
    for (int narrow = 0; narrow <= 1; ++narrow) {
        ToolRig t;
        t.rig.mainWidth = narrow == 1 ? 9000 : 12000;
        t.rig.Open(kCalcGraph);
        buttons[narrow] = t.rig.form->Command3.Top();
        heights[narrow] = t.rig.form->Height();
        // No graph window in this rig: the action waits.
        EXPECT_FALSE(t.rig.form->Command3.Enabled());
    }
    EXPECT_EQ(buttons[1] - buttons[0], 800);
    EXPECT_EQ(heights[1] - heights[0], 1000);
    ToolRig t;
    t.rig.showGraph = true;
    t.rig.Open(kCalcGraph);
    EXPECT_TRUE(t.rig.form->Command3.Enabled());
}

TEST(SweepToolTest, ASweepIsNotMixedIntoARunUnderWay) {
    ToolRig t;
    t.rig.Open(kCalcGraph);
    t.rig.form->CalcData[5].Text = "2";
    t.rig.form->CalcData[6].Text = "1";
    t.rig.onSweep = [](std::int16_t) { return false; };  // a run is inside its yield
    t.rig.host.ExpectMessage("A calculation is still under way.", MsgAnswer::Ok);
    EXPECT_FALSE(SweepToolAction(*t.rig.menu));
    EXPECT_FALSE(t.rig.host.Busy());
    t.rig.ExpectNoProblems();
}

// A graph whose range would never end (a step of 0 or a blank one between different values, for the
// x motion or the line motion) is refused before anything is stored or swept, saying why; no sweep
// runs and no graph window opens, so nothing of an earlier graph is shown as if it were this one. A
// range from a value to itself is one point whatever its step, blank boxes too (0 to 0). A report
// is not a graph and keeps its own rules.
TEST(SweepToolTest, AGraphRangeThatNeverEndsIsRefusedBeforeTheSweep) {
    constexpr const char* kStepZero =
        "The Step Size can not be 0 when the Start and End differ.  Change the Step Size and try again.";
    struct Case {
        const char* what;
        const char *start, *end, *step;
        int lineMotion;
        const char *lineStart, *lineEnd, *lineStep;
        const char* refusal;  // nullptr: swept
    };
    const Case cases[] = {
        {"a blank step from 0 to 2", "0", "2", "", 0, "", "", "", kStepZero},
        {"a step of 0 from 1 to 3", "1", "3", "0", 0, "", "", "", kStepZero},
        {"a line motion with a blank step", "", "2", "1", 2, "-1", "1", "", kStepZero},
        {"blank boxes: one point at 0", "", "", "", 0, "", "", "", nullptr},
        {"a step of 0 from 1 to 1: one point", "1", "1", "0", 0, "", "", "", nullptr},
        {"a blank step from 50 to 50: one point", "50", "50", "", 0, "", "", "", nullptr},
        {"a line motion with a blank range: one line", "", "2", "1", 2, "", "", "", nullptr},
        {"blank start, end 2 by 1", "", "2", "1", 0, "", "", "", nullptr},
        {"one value: -3 to 3 by 10", "-3", "3", "10", 0, "", "", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ToolRig t;
        t.rig.Open(kCalcGraph);
        FrmCalcData& f = *t.rig.form;
        const std::string before = t.rig.m.sweep.GraphSettings[4];
        f.CalcData[4].Text = c.start;
        f.CalcData[5].Text = c.end;
        f.CalcData[6].Text = c.step;
        f.Combo1[7].ListIndex = c.lineMotion;
        f.CalcData[8].Text = c.lineStart;
        f.CalcData[9].Text = c.lineEnd;
        f.CalcData[10].Text = c.lineStep;
        const bool refused = c.refusal != nullptr;
        if (refused) t.rig.host.ExpectMessage(c.refusal, MsgAnswer::Ok);
        EXPECT_EQ(SweepToolAction(*t.rig.menu), !refused);
        EXPECT_EQ(t.sweeps.empty(), refused);
        if (refused) {
            EXPECT_EQ(t.rig.host.Prompts().back().text, c.refusal);
            EXPECT_EQ(t.rig.m.sweep.GraphSettings[4], before);  // nothing stored
        }
        t.rig.ExpectNoProblems();
    }
    // The report's own set-up with blank boxes still runs.
    ToolRig t;
    t.rig.Open(kCalcReport);
    EXPECT_TRUE(SweepToolAction(*t.rig.menu));
    EXPECT_EQ(t.sweeps.size(), 1u);
    t.rig.ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_calc
