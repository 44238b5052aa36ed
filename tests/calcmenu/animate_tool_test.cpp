// The animate tool: its motion script, its rows kept in the suspension's stored cells, the rows it opens as the
// choices allow, "Clear" and "Browse", and its action for each source with the refusals that keep
// the window open.

#include "calcmenu/animate_tool.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "calc_menu_rig.h"
#include "calcmenu/animation_data_file.h"
#include "logged_routes.h"
#include "platform/conv.h"
#include "platform/text_file.h"
#include "record_forms.h"

namespace kv::testing_calc {
namespace {

std::string Fixture(const std::string& name) { return (fs::path(KV_FIXTURES_DIR) / "animation" / name).string(); }

std::string& Cell(Model& m, int row) { return m.specs.AnimateSettings[row]; }

std::array<ScriptSegment, 4> Script(std::vector<ScriptSegment> segments) {
    std::array<ScriptSegment, 4> out;
    for (std::size_t i = 0; i < segments.size(); ++i) out[i] = segments[i];
    return out;
}

constexpr int kDive = 0;
constexpr int kRoll = 1;
constexpr int kSteer = 2;

// ---------------------------------------------------------------------------------------------
// The motion script

TEST(MotionScript, DiveThenRollThenBackToRest) {
    // Dive 1.0 in steps of 0.1: 10 frames, 2 more for segment 1 (12); roll 2.0 in steps of 0.2: 10
    // frames (22); closing: the longest return is 10 frames, so 9 more (31).
    const MotionScript s = BuildMotionScript(Script({{kDive, "1.0"}, {kRoll, "2.0"}}), 1);
    EXPECT_EQ(s.closingSegment, 3);
    EXPECT_EQ(s.counts[0], 0);
    EXPECT_EQ(s.counts[1], 12);
    EXPECT_EQ(s.counts[2], 22);
    EXPECT_EQ(s.counts[3], 31);
    EXPECT_EQ(s.kinds[1], 1);
    EXPECT_EQ(s.kinds[2], 2);
    EXPECT_DOUBLE_EQ(s.steps[1], 0.1);
    EXPECT_DOUBLE_EQ(s.steps[2], 0.2);
    EXPECT_DOUBLE_EQ(s.valueA, -0.1);
    EXPECT_DOUBLE_EQ(s.valueB, -0.2);
    EXPECT_DOUBLE_EQ(s.valueC, 0);

    Animation a;
    StoreMotionScript(a, s);
    EXPECT_EQ(a.MotionClosingSegment, 3);
    EXPECT_EQ(a.MotionStepCounts[3], 31);
    EXPECT_EQ(a.MotionScriptKinds[2], 2);
}

TEST(MotionScript, CountsAndClosingIncrements) {
    struct Case {
        const char* name;
        std::vector<ScriptSegment> segments;
        int closing;
        std::vector<long long> counts;
        double a, b, c;
    } cases[] = {
        // Nothing chosen: the static suspension, starting over at every step.
        {"empty", {}, 1, {0, 0}, 0, 0, 0},
        // Closing: roll 3.0 needs 15 frames, dive 1.0 then -1/15 = -0.0667 rounds to -0.067.
        {"dive 1, roll 3", {{kDive, "1"}, {kRoll, "3"}}, 3, {0, 12, 27, 41}, -0.067, -0.2, 0},
        // 0.5 / 0.2 = 2.5 and 0.25 / 0.1 = 2.5 steps: the half step takes a frame of its own (3),
        // plus 2 for segment 1; back to rest in 3 frames, -0.5 / 3 and -0.25 / 3 rounded to 0.001.
        {"roll 0.5", {{kRoll, ".5"}}, 2, {0, 5, 7}, 0, -0.167, 0},
        {"dive 0.25", {{kDive, ".25"}}, 2, {0, 5, 7}, -0.083, 0, 0},
        // A part step below a half takes its frame too (a count rounded to the nearest would lose
        // it): .23 / .1 = 2.3 steps, 3 frames, and 3 back to rest, -.23 / 3 to 0.001; .25 / .2 =
        // 1.25 steps, 2 frames each way.
        {"dive .23", {{kDive, ".23"}}, 2, {0, 5, 7}, -0.077, 0, 0},
        {"roll .25", {{kRoll, ".25"}}, 2, {0, 4, 5}, 0, -0.125, 0},
        // 1.5 / 0.2 = 7.5 steps: 8 frames, the last one 0.1.
        {"roll 1 1/2", {{kRoll, "1 1/2"}}, 2, {0, 10, 17}, 0, -0.187, 0},
        // The same target twice adds no frame.
        {"same target", {{kSteer, "1"}, {kSteer, "1"}}, 3, {0, 12, 12, 21}, 0, 0, -0.1},
        // A target below the motion's last: a negative step, a positive count.
        {"down", {{kDive, "1"}, {kDive, "-1"}}, 3, {0, 12, 32, 41}, 0.1, 0, 0},
        // A higher list index is steer.
        {"index 5", {{5, "-2"}}, 2, {0, 22, 41}, 0, 0, 0.1},
        // Segment 2 without an amount drives its motion to 0; the script closes at pass 3 whatever
        // segment 3 holds.
        {"empty amount", {{kDive, "1"}, {kRoll, ""}, {kSteer, "3"}}, 3, {0, 12, 12, 21}, -0.1, 0, 0},
        // An amount reads as its box reads it: 1 1/2 is 1.5, 15 frames.
        {"fraction", {{kDive, "1 1/2"}}, 2, {0, 17, 31}, -0.1, 0, 0},
        // Amounts of any size (a script is built before its amounts are checked): a count beyond
        // what a script may take stands as 32768, so the script is refused as too long. 1e300 at
        // 0.1 a frame back to rest: 32768 + 2, then 32768 - 1.
        {"1e300", {{kDive, "1e300"}}, 2, {0, 32770, 65537}, -0.1, 0, 0},
        // From the largest value to its opposite the difference overflows to an infinity.
        {"1e308 to -1e308", {{kDive, "1e308"}, {kDive, "-1e308"}}, 3, {0, 32770, 65538, 98305}, 0, 0, 0},
        // All four segments: the fifth pass closes.
        {"four",
         {{kDive, "1"}, {kRoll, "1"}, {kSteer, "1"}, {kDive, "2"}},
         5,
         {0, 12, 17, 27, 37, 56},
         -0.1,
         -0.05,
         -0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MotionScript s = BuildMotionScript(Script(c.segments), 1);
        EXPECT_EQ(s.closingSegment, c.closing);
        for (std::size_t k = 0; k < c.counts.size(); ++k) EXPECT_EQ(s.counts[k], c.counts[k]) << k;
        EXPECT_NEAR(s.valueA, c.a, 1e-12);
        EXPECT_NEAR(s.valueB, c.b, 1e-12);
        EXPECT_NEAR(s.valueC, c.c, 1e-12);
    }
    const MotionScript down = BuildMotionScript(Script({{kDive, "1"}, {kDive, "-1"}}), 1);
    EXPECT_DOUBLE_EQ(down.steps[2], -0.1);
    // Each segment ends on its amount as typed.
    EXPECT_EQ(down.targets[1], 1);
    EXPECT_EQ(down.targets[2], -1);
}

// In centimetres a script takes the frames it takes in inches: dive and steer move .254 cm (.1 in)
// a frame, roll .2 degrees as before; the closing increments are the inch ones converted.
TEST(MotionScript, AScriptInCentimetresHasTheFramesOfTheSameScriptInInches) {
    const auto inches = BuildMotionScript(Script({{kDive, "1"}, {kRoll, "3"}, {kSteer, "-.5"}}), 1);
    const auto metric = BuildMotionScript(Script({{kDive, "2.54"}, {kRoll, "3"}, {kSteer, "-1.27"}}), 2.54);
    EXPECT_EQ(metric.closingSegment, inches.closingSegment);
    EXPECT_EQ(metric.counts, inches.counts);
    EXPECT_DOUBLE_EQ(metric.steps[1], 0.254);
    EXPECT_DOUBLE_EQ(metric.steps[2], 0.2);
    EXPECT_DOUBLE_EQ(metric.steps[3], -0.254);
    EXPECT_NEAR(metric.valueA, -0.169, 1e-12);  // -2.54 / 15 frames back to rest, -.067 in
    EXPECT_NEAR(inches.valueA, -0.067, 1e-12);
    EXPECT_NEAR(metric.valueB, inches.valueB, 1e-12);
}

// ---------------------------------------------------------------------------------------------
// Set-up and refresh

// Starts from rows kept with no choice in any list.
struct AnimateRig {
    AnimateRig() : rig(KV_DATA_DIR) {
        for (int i = 1; i <= 11; i += 2) Cell(rig.m, i) = "-1";
    }
    void Open() { rig.Open(kCalcAnimate); }
    FrmCalcData& f() { return *rig.form; }
    Model& m() { return rig.m; }
    CalcRig rig;
};

TEST(AnimateTool, OpensWithItsRowsAndButtonsAndRestoresTheCells) {
    AnimateRig t;
    const char* cells[] = {" 0", "5.9", " 1", "6", " 2", "-6", "-1", "-5.9", " 3", "/data/Run One.txt", " 7"};
    for (int i = 1; i <= 11; ++i) Cell(t.m(), i) = cells[i - 1];
    t.Open();
    FrmCalcData& f = t.f();
    EXPECT_EQ(f.Command3.Caption(), "Animate");
    EXPECT_TRUE(f.Command3.Enabled());
    EXPECT_FALSE(f.CalcOutData[0].Visible());
    EXPECT_EQ(f.Command8[0].Caption(), "Clear");
    EXPECT_EQ(f.Command8[1].Caption(), "Browse");
    EXPECT_TRUE(f.Command8[0].Visible());
    EXPECT_TRUE(f.Command8[1].Visible());
    EXPECT_EQ(f.Command8[1].Top(), f.CalcData[10].Top());
    EXPECT_EQ(f.Command8[1].Left(), f.CalcData[10].Left() + 2200);
    EXPECT_EQ(f.Command8[0].Left(), f.Command3.Left() + f.Command3.Width() + 50);
    // The layout's four sources, no fifth in a plain start.
    EXPECT_EQ(f.Combo1[9].ListCount(), 4);
    EXPECT_EQ(f.Combo1[1].ListIndex(), 0);
    EXPECT_EQ(f.Combo1[3].ListIndex(), 1);
    EXPECT_EQ(f.Combo1[5].ListIndex(), 2);
    EXPECT_EQ(f.Combo1[7].ListIndex(), -1);
    EXPECT_EQ(f.Combo1[9].ListIndex(), 3);
    EXPECT_EQ(f.Combo1[11].ListIndex(), -1);  // 7 names no item
    // Amounts strictly inside -6 to 6.
    EXPECT_EQ(f.CalcData[2].Text(), "5.9");
    EXPECT_EQ(f.CalcData[4].Text(), "");
    EXPECT_EQ(f.CalcData[6].Text(), "");
    EXPECT_EQ(f.CalcData[8].Text(), "-5.9");
    EXPECT_EQ(f.CalcData[10].Text(), "/data/Run One.txt");
    // A file source: the script rows closed, the file rows open.
    EXPECT_FALSE(f.Combo1[1].Enabled());
    EXPECT_FALSE(f.CalcData[2].Enabled());
    EXPECT_TRUE(f.CalcData[10].Enabled());
    EXPECT_TRUE(f.Command8[1].Enabled());
    t.rig.ExpectNoProblems();
}

// A suspension never animated has blank cells: each list shows its first item, the boxes are empty.
TEST(AnimateTool, BlankCellsChooseTheFirstItems) {
    CalcRig rig(KV_DATA_DIR);
    rig.Open(kCalcAnimate);
    for (int i = 1; i <= 11; i += 2) EXPECT_EQ(rig.form->Combo1[i].ListIndex(), 0) << i;
    for (int i = 2; i <= 10; i += 2) EXPECT_EQ(rig.form->CalcData[i].Text(), "") << i;
    // Every segment has a motion, so all are open; the source is the script, so the file is not.
    EXPECT_TRUE(rig.form->Combo1[7].Enabled());
    EXPECT_TRUE(rig.form->CalcData[8].Enabled());
    EXPECT_FALSE(rig.form->CalcData[10].Enabled());
    rig.ExpectNoProblems();
}

TEST(AnimateTool, TheFifthSourceFollowsTheWayTheProgramWasStarted) {
    {
        AnimateRig t;
        t.m().session.LoggerClient.DDEML_Server = -1;
        t.Open();
        ASSERT_EQ(t.f().Combo1[9].ListCount(), 5);
        EXPECT_EQ(t.f().Combo1[9].List(4), kLiveSourceItem);
        EXPECT_EQ(t.f().Combo1[9].ListIndex(), -1);
    }
    {
        // A data-logger start: the hand-off file in the file box whatever the cell holds, its item
        // chosen, and the action runs at once.
        AnimateRig t;
        Session& s = t.m().session;
        s.LoggerClient.DDEML_Server = -1;
        s.LoggerLinkMode = 1;
        s.LoggerLinkFile = Fixture("handoff_plus.dod");
        s.AutoRunCalcMenu = 1;
        Cell(t.m(), 10) = "/elsewhere.txt";
        t.Open();
        EXPECT_EQ(t.f().Combo1[9].List(4), kHandOffSourceItem);
        EXPECT_EQ(t.f().Combo1[9].ListIndex(), 4);
        EXPECT_EQ(t.f().CalcData[10].Text(), s.LoggerLinkFile);
        EXPECT_FALSE(t.f().Loaded());
        const Animation& a = t.m().animation;
        EXPECT_EQ(a.AnimSampleCount, 3);
        EXPECT_EQ(a.AnimationSource, kAnimFile9);
        EXPECT_EQ(a.AnimationStep, 1);
        EXPECT_EQ(Cell(t.m(), 9), " 4");
        t.rig.ExpectNoProblems();
    }
}

// The segments open one after the other; the source decides the file rows.
TEST(AnimateTool, RowsOpenAsTheChoicesAllow) {
    AnimateRig t;
    t.Open();
    FrmCalcData& f = t.f();
    // Nothing chosen: segment 1's motion only, no file rows.
    EXPECT_TRUE(f.Combo1[1].Enabled());
    EXPECT_FALSE(f.CalcData[2].Enabled());
    EXPECT_FALSE(f.Combo1[3].Enabled());
    EXPECT_TRUE(f.Combo1[9].Enabled());
    EXPECT_FALSE(f.CalcData[10].Enabled());
    EXPECT_FALSE(f.Command8[1].Enabled());
    EXPECT_TRUE(f.Combo1[11].Enabled());

    // Segment 1 chosen with amount 2, segment 2 without a motion.
    f.Combo1[1].ListIndex = kDive;
    f.CalcData[2].Text = "2";
    t.rig.menu->RefreshCalcResults();
    EXPECT_TRUE(f.CalcData[2].Enabled());
    EXPECT_TRUE(f.Combo1[3].Enabled());
    EXPECT_TRUE(f.CalcSpec[3].Enabled());
    EXPECT_FALSE(f.CalcData[4].Enabled());
    EXPECT_FALSE(f.Combo1[5].Enabled());

    // Segment 2's amount empty: segment 3 stays closed.
    f.Combo1[3].ListIndex = kRoll;
    EXPECT_TRUE(f.CalcData[4].Enabled());
    EXPECT_FALSE(f.Combo1[5].Enabled());
    f.CalcData[4].Text = "1";
    t.rig.menu->RefreshCalcResults();
    EXPECT_TRUE(f.Combo1[5].Enabled());

    // Source 2: the script closed, the file open; source 4 (the live link): both closed.
    f.Combo1[9].ListIndex = 2;
    for (int k = 1; k <= 8; ++k) {
        EXPECT_FALSE(f.CalcSpec[k].Enabled()) << k;
    }
    EXPECT_FALSE(f.Combo1[1].Enabled());
    EXPECT_TRUE(f.CalcData[10].Enabled());
    EXPECT_TRUE(f.Command8[1].Enabled());
    f.Combo1[9].AddItem(kLiveSourceItem);
    f.Combo1[9].ListIndex = 4;
    EXPECT_FALSE(f.CalcData[10].Enabled());
    EXPECT_FALSE(f.Command8[1].Enabled());
    EXPECT_FALSE(f.CalcData[2].Enabled());
    EXPECT_TRUE(f.Combo1[9].Enabled());
    EXPECT_TRUE(f.Command8[0].Enabled());
}

TEST(AnimateTool, ClearEmptiesTheFileBoxForFourFieldFilesAndTheScriptOtherwise) {
    AnimateRig t;
    for (int i = 1; i <= 8; ++i) Cell(t.m(), i) = i % 2 == 1 ? " 0" : "1";
    Cell(t.m(), 9) = " 1";
    Cell(t.m(), 10) = "/data/run.txt";
    t.Open();
    FrmCalcData& f = t.f();
    f.Command8[0].OnClick();
    EXPECT_EQ(f.CalcData[10].Text(), "");
    EXPECT_EQ(f.Combo1[1].ListIndex(), 0);
    EXPECT_EQ(f.CalcData[2].Text(), "1");

    f.CalcData[10].Text = "/data/run.txt";
    f.Combo1[9].ListIndex = 2;
    f.Command8[0].OnClick();
    EXPECT_EQ(f.CalcData[10].Text(), "/data/run.txt");
    for (int k = 1; k <= 8; ++k) {
        if (k % 2 == 1) {
            EXPECT_EQ(f.Combo1[k].ListIndex(), -1) << k;
        } else {
            EXPECT_EQ(f.CalcData[k].Text(), "") << k;
        }
    }
}

TEST(AnimateTool, BrowseStartsInTheLoggerFolderAndKeepsThePathAsChosen) {
    AnimateRig t;
    t.m().prefs.ProgramFolder = "/home/pat/kestrova";
    t.Open();
    FrmCalcData& f = t.f();
    f.Combo1[9].ListIndex = 3;
    t.rig.host.ExpectFileDialog(FileDialogKind::Open, std::string("/home/pat/Logs/Run At Monza.TXT"));
    f.Command8[1].OnClick();
    EXPECT_EQ(f.CalcData[10].Text(), "/home/pat/Logs/Run At Monza.TXT");
    EXPECT_EQ(t.m().session.ChildDialogOpen, 22);
    const Prompt& p = t.rig.host.Prompts().back();
    EXPECT_EQ(p.text, "Open a Suspension Animation File");
    EXPECT_EQ(p.file.initialFolder, "/home/pat/kestrova/Data Logger Files");
    EXPECT_EQ(p.file.filter, "All Files (*.*)|*.*");
    EXPECT_EQ(p.file.flags, 4096);

    // The next time it starts in the file's folder; cancelled, nothing changes.
    t.rig.host.ExpectFileDialog(FileDialogKind::Open, std::nullopt);
    f.Command8[1].OnClick();
    EXPECT_EQ(t.rig.host.Prompts().back().file.initialFolder, "/home/pat/Logs");
    EXPECT_EQ(f.CalcData[10].Text(), "/home/pat/Logs/Run At Monza.TXT");
    EXPECT_EQ(t.m().session.ChildDialogOpen, 0);
    t.rig.ExpectNoProblems();
}

// ---------------------------------------------------------------------------------------------
// The action

TEST(AnimateTool, TheScriptIsStoredWithTheRowsAndTheWindowCloses) {
    AnimateRig t;
    t.Open();
    FrmCalcData& f = t.f();
    f.Combo1[1].ListIndex = kDive;
    f.CalcData[2].Text = "1";
    f.Combo1[3].ListIndex = kRoll;
    f.CalcData[4].Text = "2";
    f.Combo1[9].ListIndex = 0;
    f.Combo1[11].ListIndex = 1;
    t.m().animation.BothEndsFlag = 1;
    // The rear springs on the lower link; the specs after it as a file holds them.
    t.m().specs.SpecText[80] = "0";
    for (int n = 81; n <= 90; ++n) t.m().specs.SpecText[n] = "s" + std::to_string(n);
    const auto specs = t.m().specs.SpecText;
    f.Command3.OnClick();
    EXPECT_FALSE(f.Loaded());
    // The rows are stored apart: no spec is written.
    for (int n = 0; n <= 250; ++n) EXPECT_EQ(t.m().specs.SpecText[n], specs[n]) << n;
    const Animation& a = t.m().animation;
    EXPECT_EQ(a.AnimSampleCount, 0);
    EXPECT_EQ(a.AnimationSource, kAnimScript);
    EXPECT_EQ(a.BothEndsFlag, 0);  // both ends only for logged sources
    EXPECT_EQ(a.AnimationStep, 1);
    EXPECT_EQ(a.MotionClosingSegment, 3);
    EXPECT_EQ(a.MotionStepCounts[1], 12);
    EXPECT_EQ(a.MotionStepCounts[2], 22);
    EXPECT_EQ(a.MotionStepCounts[3], 31);
    const char* cells[] = {" 0", "1", " 1", "2", "-1", "", "-1", "", " 0", "", " 1"};
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(Cell(t.m(), i), cells[i - 1]) << i;
    // The rows travel with the suspension, but playing an animation is no edit of it.
    EXPECT_EQ(t.m().specs.SpecsChanged, 0);
    EXPECT_EQ(t.m().specs.ChangedForSave, 0);
    EXPECT_TRUE(t.rig.shown.empty());
    t.rig.ExpectNoProblems();
}

TEST(AnimateTool, AFifteenFieldFileFillsTheSamplesAndShowsThePanel) {
    AnimateRig t;
    t.rig.showPanel = true;
    t.Open();
    FrmCalcData& f = t.f();
    f.Combo1[9].ListIndex = 3;
    f.CalcData[10].Text = Fixture("fifteen_field.txt");
    f.Combo1[11].ListIndex = 1;
    // Its third track-map x is a word: the field has no figure, and that is said.
    t.rig.host.ExpectMessage("The file " + Fixture("fifteen_field.txt") +
                                 " holds 1 field without a figure; the first is field 2 on line 3: \"north\".",
                             MsgAnswer::Ok);
    f.Command3.OnClick();
    EXPECT_FALSE(f.Loaded());
    const Animation& a = t.m().animation;
    EXPECT_EQ(a.AnimSampleCount, 3);
    EXPECT_EQ(a.AnimationSource, kAnimFile15OrLive);
    EXPECT_EQ(a.BothEndsFlag, 1);
    EXPECT_EQ(a.LoggerPanelReady, 0);
    EXPECT_EQ(a.AnimationStep, 1);
    EXPECT_EQ(t.rig.shown, std::vector<std::string>{"panel"});
    EXPECT_EQ(Cell(t.m(), 10), Fixture("fifteen_field.txt"));
    // The data file's path is kept in the rows; nothing of the suspension was edited.
    EXPECT_EQ(t.m().specs.SpecsChanged, 0);
    t.rig.ExpectNoProblems();
}

// The shipped lap in the form a data logger hands it over: a vehicle line and a count (-N.0), a comma
// ending each record (sixteen fields), its first time quoted with a comma in it, and a closing line.
std::string LapInTheHandOffForm() {
    std::ifstream in(fs::path(KV_DATA_DIR) / "Data Logger Files" / "track car lap.txt", std::ios::binary);
    std::vector<std::string> records;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) records.push_back(line);
    }
    std::string bytes = "C:\\Logger\\EXAMPLES\\Track Car With Sensors\r\n-" + std::to_string(records.size()) + ".0\r\n";
    records[0] = "\"0:00,0\"" + records[0].substr(records[0].find(','));
    for (const std::string& record : records) bytes += record + ",\r\n";
    return bytes + "Lap 1,Session 2\r\n";
}

// Animate with the fifteen-field source and Browse: a file in the data logger's hand-off form is
// read as the hand-off reads it, record for record the samples of the shipped lap.
TEST(AnimateTool, AFileInTheHandOffFormChosenByBrowsePlaysTheLap) {
    test_support::TempFolder folder("kv-animate");
    const fs::path handOff = folder.path() / "TLW-KVF.dod";
    std::ofstream(handOff, std::ios::binary) << LapInTheHandOffForm();

    Animation lap;
    AnimationFileChoice plain;
    plain.sourceIndex = 3;
    plain.fileBox = (fs::path(KV_DATA_DIR) / "Data Logger Files" / "track car lap.txt").string();
    ASSERT_EQ(ReadAnimationDataFile(lap, plain).status, AnimationFileStatus::Read);
    ASSERT_EQ(lap.AnimSampleCount, 278);

    AnimateRig t;
    t.Open();
    FrmCalcData& f = t.f();
    f.Combo1[9].ListIndex = 3;
    t.rig.host.ExpectFileDialog(FileDialogKind::Open, handOff.string());
    f.Command8[1].OnClick();
    f.Command3.OnClick();
    t.rig.ExpectNoProblems();
    EXPECT_FALSE(f.Loaded());
    const Animation& a = t.m().animation;
    EXPECT_EQ(a.AnimationSource, kAnimFile15OrLive);
    ASSERT_EQ(a.AnimSampleCount, 278);
    EXPECT_EQ(a.AnimChannelData(0, 1, 0), "0:00,0");
    for (long i = 2; i <= 278; ++i) {
        for (int channel = 0; channel <= 3; ++channel) {
            ASSERT_EQ(a.AnimChannelData(channel, i, 0), lap.AnimChannelData(channel, i, 0)) << i;
            ASSERT_EQ(a.AnimChannelData(channel, i, 1), lap.AnimChannelData(channel, i, 1)) << i;
        }
        ASSERT_EQ(a.AnimTimeData(0, i), lap.AnimTimeData(0, i)) << i;
        ASSERT_EQ(a.AnimTimeData(1, i), lap.AnimTimeData(1, i)) << i;
        for (int c = 0; c <= 8; ++c) ASSERT_EQ(a.LoggedChannels(i, c), lap.LoggedChannels(i, c)) << i;
        ASSERT_EQ(a.MapX(i), lap.MapX(i)) << i;
        ASSERT_EQ(a.Map2Y(i), lap.Map2Y(i)) << i;
    }
}

// The crossed table of logged files, by every route of the animate tool a person takes: a source
// chosen and the file named in the file box, or chosen by Browse, then Animate; and after a
// data-logger start, the data logger's file, and a source of another width than the data logger's
// file. Each plays its samples, saying each note, frame for frame as the same file with the kept
// figures written in and written plainly play, or is refused in its words with the window left
// open. The forms of the record table (a count that is not a number among them: the
// file is not read as a headerless data file) play the samples their cases name.
TEST(AnimateTool, EveryRouteReadsEachLoggedFormAsTheTableSays) {
    test_support::TempFolder folder("kv-animate");
    const fs::path file = folder.path() / "run.txt";
    for (const test::LoggedRouteForm& form : test::LoggedRouteForms()) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << form.bytes;
        for (test::LoggedRoute route :
             {test::LoggedRoute::FileBox4, test::LoggedRoute::FileBox9, test::LoggedRoute::FileBox15,
              test::LoggedRoute::Browse4, test::LoggedRoute::Browse9, test::LoggedRoute::Browse15,
              test::LoggedRoute::LoggerFile, test::LoggedRoute::Browse4AfterTlw}) {
            const test::LoggedCell& cell = form[route];
            if (!cell.crossed) continue;
            SCOPED_TRACE(form.name + " by " + test::kLoggedRouteNames[static_cast<std::size_t>(route)]);
            // A message other than the cell's fails the cell alone.
            const auto cross = [&] {
                const int source = test::SourceIndexOf(route);
                AnimateRig t;
                if (route == test::LoggedRoute::LoggerFile) {
                    Session& s = t.m().session;
                    s.LoggerClient.DDEML_Server = -1;
                    s.LoggerLinkMode = 1;
                    s.LoggerLinkFile = file.string();
                } else if (route == test::LoggedRoute::Browse4AfterTlw) {
                    // A data-logger start whose own file holds fifteen-field records.
                    Session& s = t.m().session;
                    s.LoggerLinkMode = 1;
                    s.LoggerFileWide = 1;
                    s.LoggerLinkFile = (folder.path() / "TLW-KVF.dod").string();
                }
                t.Open();
                FrmCalcData& f = t.f();
                f.Combo1[9].ListIndex = source;
                if (test::ByBrowse(route)) {
                    t.rig.host.ExpectFileDialog(FileDialogKind::Open, file.string());
                    f.Command8[1].OnClick();
                } else if (route != test::LoggedRoute::LoggerFile) {
                    f.CalcData[10].Text = file.string();
                }
                const Animation& a = t.m().animation;
                const std::size_t before = t.rig.host.Prompts().size();
                if (cell.samples == 0) {
                    const std::string said = test::WithFile(cell.refused, file.string());
                    t.rig.host.ExpectMessage(said, MsgAnswer::Ok);
                    f.Command3.OnClick();
                    t.rig.ExpectNoProblems();
                    ASSERT_EQ(t.rig.host.Prompts().size(), before + 1);
                    EXPECT_EQ(t.rig.host.Prompts().back().text, said);
                    EXPECT_TRUE(f.Loaded());
                    EXPECT_EQ(a.AnimSampleCount, 0);
                    return;
                }
                const std::string notes = test::NotesSaid(cell, file.string());
                if (!notes.empty()) t.rig.host.ExpectMessage(notes, MsgAnswer::Ok);
                f.Command3.OnClick();
                t.rig.ExpectNoProblems();
                ASSERT_EQ(t.rig.host.Prompts().size(), before + (notes.empty() ? 0 : 1));
                if (!notes.empty()) {
                    EXPECT_EQ(t.rig.host.Prompts().back().text, notes);
                }
                EXPECT_FALSE(f.Loaded());
                EXPECT_EQ(a.AnimationSource, cell.width == 15  ? kAnimFile15OrLive
                                             : cell.width == 9 ? kAnimFile9
                                                               : kAnimFile4);
                test::ExpectFramesAsKept(a, form, cell);
                if (form.record) test::ExpectRecordFormPlayed(a, *form.record);
            };
            try {
                cross();
            } catch (const std::exception& fault) {
                ADD_FAILURE() << fault.what();
            }
        }
    }
}

// A field of 30 MB of digits under the size bound (a number beyond any figure): the file plays at
// once, and the note of the field without a figure quotes its first 40 characters, naming its line
// and its field.
TEST(AnimateTool, AHugeFieldIsSaidByItsFirstCharacters) {
    test_support::TempFolder folder("kv-animate");
    const fs::path file = folder.path() / "run.dod";
    std::string bytes = LapInTheHandOffForm();
    // Record 2 (line 4): its front right shock, field 9.
    std::size_t at = bytes.find("\r\n0.1,") + 2;
    for (int k = 1; k < 9; ++k) at = bytes.find(',', at) + 1;
    bytes.replace(at, bytes.find(',', at) - at, std::string(30u << 20, '7'));
    std::ofstream(file, std::ios::binary) << bytes;

    AnimateRig t;
    t.Open();
    FrmCalcData& f = t.f();
    f.Combo1[9].ListIndex = 3;
    f.CalcData[10].Text = file.string();
    const std::string said = "The file " + file.string() +
                             " holds 1 field without a figure; the first is field 9 on line 4: \"" +
                             std::string(40, '7') + "...\".";
    t.rig.host.ExpectMessage(said, MsgAnswer::Ok);
    f.Command3.OnClick();
    t.rig.ExpectNoProblems();
    EXPECT_EQ(t.rig.host.Prompts().back().text, said);
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(t.m().animation.AnimSampleCount, 278);
    EXPECT_FALSE(t.m().animation.HasChannelFigure(1, 2, 0));
}

// Refusals keep the window open with its rows as they were.
TEST(AnimateTool, RefusalsKeepTheWindowOpen) {
    struct Case {
        const char* name;
        int source;
        std::string file;
        const char* amount;
        const char* message;
    } cases[] = {
        {"missing file", 2, "/no/such/run.txt", "1", " not found.  Animate not possible using this file."},
        {"a folder", 1, Fixture(""), "1", " could not be read (Path/File access error (a folder, not a file))."},
        {"target beyond its limits", 0, "", "7", "1st Move To = 7.  Value must be between -5.999 and  5.999 ."},
        {"target with no number", 0, "", "up",
         "1st Move To: \"up\" is not a number.  Enter a number between -5.999 and  5.999 ."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimateRig t;
        t.Open();
        FrmCalcData& f = t.f();
        f.Combo1[1].ListIndex = kDive;
        f.CalcData[2].Text = c.amount;
        f.Combo1[9].ListIndex = c.source;
        f.CalcData[10].Text = c.file;
        t.m().animation.AnimationStep = 0;
        t.rig.host.ExpectMessage(c.message, MsgAnswer::Ok);
        f.Command3.OnClick();
        EXPECT_TRUE(f.Loaded());
        EXPECT_EQ(t.m().animation.AnimationStep, 0);
        EXPECT_EQ(t.m().animation.AnimSampleCount, 0);
        EXPECT_EQ(Cell(t.m(), 2), "");
        t.rig.ExpectNoProblems();
    }
}

// Browse to a name that is there but cannot be read, then Animate: the message names the cause in
// the reader's words, as the data logger's hand-off says it, never "not found" with a hint about
// the full path; a named pipe is not waited on. The window stays with the path as chosen.
TEST(AnimateTool, BrowseToAFileThatCannotBeReadSaysWhy) {
    test_support::TempFolder folder("kv-animate");
    const fs::path pipe = folder.path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path loop = folder.path() / "loop";
    fs::create_symlink(loop, loop);
    fs::create_directories(folder.path() / "Run.txt");
    struct Case {
        fs::path chosen;
        std::string cause;
    };
    const Case cases[] = {
        {pipe, kNotRegularFileText},
        {folder.path() / "Run.txt", kFolderNotFileText},
        {loop, "Path/File access error (its symbolic links go round in a loop)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.string());
        AnimateRig t;
        t.Open();
        FrmCalcData& f = t.f();
        f.Combo1[9].ListIndex = 3;
        t.rig.host.ExpectFileDialog(FileDialogKind::Open, c.chosen.string());
        f.Command8[1].OnClick();
        ASSERT_EQ(f.CalcData[10].Text(), c.chosen.string());
        const std::string said = "File " + c.chosen.string() + " could not be read (" + c.cause +
                                 ").  Animate not possible using this file.";
        t.rig.host.ExpectMessage(said, MsgAnswer::Ok);
        f.Command3.OnClick();
        t.rig.ExpectNoProblems();
        EXPECT_EQ(t.rig.host.Prompts().back().text, said);
        EXPECT_TRUE(f.Loaded());
        EXPECT_EQ(t.m().animation.AnimSampleCount, 0);
    }
}

// The "Move To" boxes hold numbers: each is checked when it is left, as every box of the menu is,
// and a refused entry gives the box back its text and the focus. The file box holds a name: leaving
// it checks nothing.
TEST(AnimateTool, MoveToBoxesAreCheckedWhenLeft) {
    const std::string between = "Enter a number between -5.999 and  5.999 .";
    struct Case {
        int row;
        const char* typed;
        const char* shown;  // the box once left
        std::string message;
    };
    const Case cases[] = {
        {2, "1,5", "1,5", "1st Move To: \"1,5\" is not a number: the decimal point is \".\".  " + between},
        {4, "abc", "abc", "2nd Move To: \"abc\" is not a number.  " + between},
        {6, "6", "6", "3rd Move To = 6.  Value must be between -5.999 and  5.999 ."},
        {8, "1/0", "1/0", "4th Move To: \"1/0\" is not a number: the fraction's denominator is 0.  " + between},
        {2, "-5.999", "-5.999", ""},
        {4, "1 1/2", "1.5", ""},  // a fraction becomes its value
    };
    // Left for the next row, a refusal is said beside the box, which keeps what was typed, and the
    // focus goes on; Animate says it in a message box.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CalcRig rig(KV_DATA_DIR);
        rig.Open(kCalcAnimate);
        FrmCalcData& f = *rig.form;
        TextBox& box = f.CalcData[c.row];
        box.Text = "2";
        box.SetFocus();
        box.UserEdit(c.typed);
        f.Combo1[c.row + 1].SetFocus();  // the next row
        EXPECT_EQ(box.Text(), c.shown);
        EXPECT_TRUE(rig.host.Prompts().empty());
        EXPECT_EQ(box.Refusal(), c.message);
        EXPECT_TRUE(f.Combo1[c.row + 1].HasFocus());
        if (!c.message.empty()) {
            rig.host.ExpectMessage(c.message, MsgAnswer::Ok);
            rig.menu->ApplyCalcMenu();
            ASSERT_EQ(rig.host.Prompts().size(), 1u);
            EXPECT_EQ(rig.host.Prompts().back().title, std::optional<std::string>("Warning"));
            EXPECT_TRUE(f.Loaded());
            EXPECT_TRUE(box.HasFocus());
            EXPECT_EQ(rig.m.session.SuppressRangeCheck, 0);
        }
        rig.ExpectNoProblems();
    }

    CalcRig rig(KV_DATA_DIR);
    rig.Open(kCalcAnimate);
    FrmCalcData& f = *rig.form;
    f.Combo1[9].ListIndex = 1;  // a file of 4 fields: the file box opens
    ASSERT_TRUE(f.CalcData[10].Enabled());
    f.CalcData[10].SetFocus();
    f.CalcData[10].UserEdit("/runs/lap 1,5.txt");
    f.Combo1[11].SetFocus();
    EXPECT_EQ(f.CalcData[10].Text(), "/runs/lap 1,5.txt");
    EXPECT_TRUE(rig.host.Prompts().empty());
    rig.ExpectNoProblems();
}

// A script longer than the animation's 16-bit step count is refused (a layout with wide limits).
TEST(AnimateTool, AScriptOfMoreThan32767StepsIsRefused) {
    TempFolder install;
    std::vector<std::string> lines{"Animate", "Animation", "1,-1,0", "No",   "1",       " ",           "2,1,2,0",
                                   "Script",  "cmbMotion", "1",      "Dive", "Move To", "10000,-10000"};
    WriteLayout(install.path() / "CALC" / "animate2.CLC", lines);
    CalcRig rig(install.path());
    rig.Open(kCalcAnimate);
    FrmCalcData& f = *rig.form;
    f.Combo1[1].ListIndex = kDive;
    // 16384 steps out and 2 more for the first segment, then 16383 back: 32769.
    f.CalcData[2].Text = "1638.4";
    rig.host.ExpectMessage("This motion script takes 32769 animation steps; at most 32767", MsgAnswer::Ok);
    f.Command3.OnClick();
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(rig.m.animation.AnimationStep, 0);

    f.CalcData[2].Text = "1638.3";
    f.Command3.OnClick();
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(rig.m.animation.MotionStepCounts[1], 16385);
    EXPECT_EQ(rig.m.animation.MotionStepCounts[2], 32767);
    rig.ExpectNoProblems();
}

TEST(AnimateTool, TheLiveLinkIsRefusedUntilTheProgramHasOne) {
    {
        AnimateRig t;
        t.m().session.LoggerClient.DDEML_Server = -1;
        t.m().session.LoggerClient.DDEML_Server_Type = 2;
        t.Open();
        t.f().Combo1[9].ListIndex = 4;
        t.rig.host.ExpectMessage("Unsupport Server Requested!", MsgAnswer::Ok);
        t.f().Command3.OnClick();
        EXPECT_TRUE(t.f().Loaded());
        t.rig.ExpectNoProblems();
    }
    {
        AnimateRig t;
        t.m().session.LoggerClient.DDEML_Server = -1;
        t.m().session.LoggerClient.DDEML_Server_Type = 1;
        t.Open();
        t.f().Combo1[9].ListIndex = 4;
        t.rig.host.ExpectMessage("The live link to the data logger is not available", MsgAnswer::Ok);
        t.f().Command3.OnClick();
        EXPECT_TRUE(t.f().Loaded());
        EXPECT_EQ(t.m().animation.AnimSampleCount, 0);
        t.rig.ExpectNoProblems();
    }
    {
        // A discovery that failed (the client said why) starts nothing: the menu stays open.
        AnimateRig t;
        t.m().session.LoggerClient.DDEML_Server = -1;
        t.m().session.LoggerClient.DDEML_Server_Type = 1;
        t.rig.loadChannels = [] { return std::int16_t{0}; };
        t.Open();
        t.f().Combo1[9].ListIndex = 4;
        t.f().Command3.OnClick();
        EXPECT_TRUE(t.f().Loaded());
        EXPECT_EQ(t.m().animation.AnimSampleCount, 0);
        EXPECT_EQ(t.m().animation.AnimationStep, 0);
        t.rig.ExpectNoProblems();
    }
    {
        // With the link up: sample 1 waits for the first live sample.
        AnimateRig t;
        t.m().session.LoggerClient.DDEML_Server = -1;
        t.m().session.LoggerClient.DDEML_Server_Type = 1;
        int calls = 0;
        t.rig.loadChannels = [&] {
            ++calls;
            t.m().session.LoggerClient.DDEML_AdvReq_Active = -1;
            return std::int16_t{-1};
        };
        t.rig.showPanel = true;
        t.Open();
        t.f().Combo1[9].ListIndex = 4;
        t.f().Command3.OnClick();
        EXPECT_FALSE(t.f().Loaded());
        const Animation& a = t.m().animation;
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(a.AnimSampleCount, 1);
        EXPECT_EQ(a.AnimationSource, kAnimFile15OrLive);
        EXPECT_EQ(a.StepByStep, 1);
        EXPECT_EQ(a.StepGo, 0);
        EXPECT_EQ(a.AnimChannelData(0, 1, 1), "0");
        EXPECT_EQ(a.AnimChannelData(3, 1, 0), "0");
        EXPECT_EQ(a.AnimTimeData(1, 1), "0");
        EXPECT_EQ(a.AnimPointData(0, 1, 1), -1001.0);
        EXPECT_EQ(t.rig.shown, std::vector<std::string>{"panel"});
        t.rig.ExpectNoProblems();
    }
}

}  // namespace
}  // namespace kv::testing_calc
