// The calculation menu window: loading, the action button's checks, the input check, printing,
// keys and focus, closing, and the refresh frame.

#include "calcmenu/calc_menu.h"

#include <gtest/gtest.h>

#include "calc_menu_rig.h"
#include "calculator_rig.h"
#include "model/point_tables.h"
#include "platform/printer.h"

namespace kv::testing_calc {
namespace {

// A layout for the CG-height topic: one result, three number rows (the second 0 to 360.001) and a
// list.
void WriteTestLayout(const fs::path& install, const std::string& topic = "CGHT", const std::string& folder = "CALC") {
    WriteLayout(install / folder / (topic + ".CLC"),
                {"Test Tool", "CG Height", "30,10,0", "No", "2", "Height", "Other", "4,1,4,0", "Inputs", "Weight",
                 "5000,0", "Angle", "360.001,0", "Offset", "100,-100", "cmbSide", "2", "Left", "Right"});
}

struct Fixture : ::testing::Test {
    TempFolder install;
    std::unique_ptr<CalcRig> rig;
    void SetUp() override {
        WriteTestLayout(install.path());
        rig = std::make_unique<CalcRig>(install.path());
    }
    FrmCalcData& f() { return *rig->form; }
};

using CalcMenuLoadTest = Fixture;

TEST_F(CalcMenuLoadTest, OpensAsTheToolOfItsMode) {
    rig->Open(kCalcCgHeight);
    FrmCalcData& w = f();
    EXPECT_TRUE(w.Loaded());
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.Caption(), "Test Tool");
    EXPECT_EQ(w.Left(), 5300);
    EXPECT_EQ(w.Top(), 320);
    EXPECT_EQ(w.Command5[0].Left(), -400);
    EXPECT_EQ(w.Command3.Caption(), "Use Calc Value");
    EXPECT_TRUE(w.Command3.Enabled());
    // A mode without a tool of its own offers no action.
    rig->Open(13);
    EXPECT_FALSE(f().Command3.Enabled());
    rig->ExpectNoProblems();
}

TEST_F(CalcMenuLoadTest, TheModeTableGivesTopicLeftActionAndHelp) {
    struct Case {
        std::int16_t mode;
        const char* topic;
        double left;
        const char* action;
        std::int16_t help;
    };
    const Case cases[] = {{1, "graph3d", 800, "Make Graph", 582},       {2, "report3d", 800, "Make Report", 584},
                          {4, "Move", 800, "Move Points", 587},         {5, "Adjust", 800, "Make Change", 580},
                          {6, "optimize", 800, "Find Optimum", 594},    {8, "offset", 800, "Use Calc Value", 592},
                          {9, "pitman", 1000, "Use Calc Value", 580},   {10, "rollbar", 5000, "Use Calc Value", 580},
                          {16, "TireDia", 5300, "Use Calc Value", 589}, {17, "animate2", 5300, "Animate", 589},
                          {18, "nas-arms", 800, "Use Calc Value", 586}, {32, "TrackMap", 5300, "Keep Settings", 580}};
    for (const Case& c : cases) {
        const CalcModeInfo* info = FindCalcMode(c.mode);
        ASSERT_NE(info, nullptr) << c.mode;
        EXPECT_STREQ(info->topic, c.topic);
        EXPECT_EQ(info->left, c.left);
        EXPECT_STREQ(info->action, c.action);
        EXPECT_EQ(info->helpTopic, c.help);
    }
    EXPECT_EQ(FindCalcMode(13), nullptr);
    // Metric units switch the folder, not the name.
    WriteLayout(install.path() / "CALC-m" / "CGHT.CLC",
                {"Metric Tool", "R", "1,0,0", "No", "0", "1,1,1,0", "S", "Row", "1,0"});
    rig->m.prefs.Preferences[kPrefMetric] = 1;
    rig->Open(kCalcCgHeight);
    EXPECT_EQ(f().Caption(), "Metric Tool");
}

TEST_F(CalcMenuLoadTest, EachOpeningSetsTheAnalysisSwitchesForItsOwnTool) {
    Session& s = rig->m.session;
    s.CalcMenuSolving = 1;  // left by the optimiser
    s.ChangingMode = 1;     // left by the upper-arm tool
    rig->Open(kCalcStrut);
    EXPECT_EQ(s.CalcMenuSolving, 0);
    EXPECT_EQ(s.ChangingMode, 0);
    rig->Open(kCalcUpperArm);
    EXPECT_EQ(s.ChangingMode, 1);
}

TEST_F(CalcMenuLoadTest, TheAutomaticRunFiresOnceAndLaterToolsRefresh) {
    Session& s = rig->m.session;
    s.AutoRunCalcMenu = 1;
    WriteLayout(install.path() / "CALC" / "animate2.CLC",
                {"Animate", "R", "1,0,0", "No", "0", "1,1,1,0", "S", "Row", "1,0"});
    rig->Open(kCalcAnimate);
    EXPECT_EQ(s.AutoRunCalcMenu, 0);
    // The strut tool opened afterwards previews as usual.
    rig->Open(kCalcStrut);
    ASSERT_EQ(rig->calls.size(), 1u);
    // While the flag is up the refresh does nothing at all.
    s.AutoRunCalcMenu = 1;
    rig->menu->RefreshCalcResults();
    EXPECT_EQ(rig->calls.size(), 1u);
    rig->ExpectNoProblems();
}

TEST_F(CalcMenuLoadTest, ALayoutThatDoesNotFitIsNamed) {
    std::vector<std::string> lines = {"T", "R", "1,0,0", "No", "0", "1,1,13,0", "S"};
    for (int i = 0; i < 13; ++i) lines.insert(lines.end(), {"Row", "1,0"});
    WriteLayout(install.path() / "CALC" / "CGHT.CLC", lines);
    rig->host.ExpectMessage("CALC\\CGHT.CLC has 13 input rows", MsgAnswer::Ok);
    rig->Open(kCalcCgHeight);
    EXPECT_TRUE(f().CalcData[12].Visible());
    rig->ExpectNoProblems();
}

// A layout that cannot be used opens no tool, not even an empty one: one message names the file and
// why, and an automatic run that was to act in the tool is over (later tools refresh as usual).
TEST_F(CalcMenuLoadTest, AnUnusableLayoutOpensNoToolAndSaysWhy) {
    const fs::path file = install.path() / "CALC" / "animate2.CLC";
    fs::create_directories(file);
    Session& s = rig->m.session;
    s.AutoRunCalcMenu = 1;
    rig->host.ExpectMessage("Path/File access error (a folder, not a file): " + file.string() +
                                "\r\rThis file of the installation is damaged: install Kestrova again.",
                            MsgAnswer::Ok);
    rig->Open(kCalcAnimate);
    rig->ExpectNoProblems();
    ASSERT_EQ(rig->host.Prompts().size(), 1u);
    EXPECT_EQ(rig->host.Prompts()[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(f().Loaded());
    EXPECT_FALSE(f().Visible());
    EXPECT_EQ(s.AutoRunCalcMenu, 0);
    EXPECT_TRUE(rig->calls.empty());
    // The next tool opens and previews as usual.
    rig->Open(kCalcCgHeight);
    EXPECT_TRUE(f().Loaded());
    EXPECT_EQ(f().Caption(), "Test Tool");
    EXPECT_TRUE(f().Visible());
}

// ---------------------------------------------------------------------------------------------
// The action button's checks

using CalcMenuActionTest = Fixture;

TEST_F(CalcMenuActionTest, AnEmptyResultIsRefusedWithTheToolsWord) {
    struct Case {
        std::int16_t mode;
        const char* word;
    };
    for (const Case c : {Case{kCalcCgHeight, "calculated"}, Case{kCalcUpperArm, "picked"}, Case{kCalcStrut, "picked"},
                         Case{kCalcTireSize2, "picked"}}) {
        SCOPED_TRACE(c.mode);
        for (const char* topic : {"nas-arms", "AdjStrut", "TireDia"}) WriteTestLayout(install.path(), topic);
        rig->Open(c.mode);
        f().CalcOutData[0].Caption = "";
        rig->host.ExpectMessage(std::string("No CG Height has been ") + c.word + ".  No CG Height can be used.",
                                MsgAnswer::Ok);
        rig->menu->ApplyCalcMenu();
        EXPECT_TRUE(f().Loaded());
        EXPECT_EQ(rig->host.Prompts().back().title, std::string(" "));
        rig->ExpectNoProblems();
    }
}

TEST_F(CalcMenuActionTest, TheLimitQuestionAndItsAnswers) {
    rig->Open(kCalcCgHeight);
    const std::string question =
        "Calculated CG Height is outside normal limit of  10 to  30.  Check your inputs as this combination seems "
        "quite unusual.\r\rDo you still want to close this menu?  (If you answer Yes, you will have to re-enter "
        "these numbers again.)";
    f().CalcOutData[0].Caption = "31.5";
    rig->host.ExpectMessage(question, MsgAnswer::No);
    rig->menu->ApplyCalcMenu();
    EXPECT_TRUE(f().Loaded());
    const Prompt& p = rig->host.Prompts().back();
    EXPECT_EQ(p.text, question);
    EXPECT_EQ(p.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(p.icon, MsgIcon::Question);
    EXPECT_EQ(p.defaultButton, 2);
    // The limits themselves pass (no prompt): the action stores the height and closes.
    for (const char* edge : {"30", "10"}) {
        rig->Open(kCalcCgHeight);
        f().CalcOutData[0].Caption = edge;
        rig->menu->ApplyCalcMenu();
        EXPECT_FALSE(f().Loaded());
        EXPECT_EQ(rig->m.specs.SpecText[30], edge);
    }
    // Yes closes the window without the action.
    rig->Open(kCalcCgHeight);
    f().CalcOutData[0].Caption = "9";
    rig->host.ExpectMessage("outside normal limit", MsgAnswer::Yes);
    rig->menu->ApplyCalcMenu();
    EXPECT_FALSE(f().Loaded());
    EXPECT_EQ(rig->m.specs.SpecText[30], "10");
    rig->ExpectNoProblems();
}

TEST_F(CalcMenuActionTest, ShimsGoOnWithZeroAndTheGraphToolComparesZero) {
    WriteLayout(install.path() / "CALC" / "shimnew.CLC",
                {"Shims", "Shim", "1,-1,0", "No", "1", "Total", "1,1,1,0", "S", "Row", "1,0"});
    rig->Open(kCalcShims);
    f().CalcOutData[0].Caption = "";
    rig->menu->ApplyCalcMenu();  // no message: 0 lies within -1 to 1
    EXPECT_EQ(f().CalcOutData[0].Caption(), "0");
    WriteLayout(install.path() / "CALC" / "graph3d.CLC",
                {"Graph", "Sweep", "5,1,0", "No", "1", "Points", "1,1,1,0", "S", "Row", "1,0"});
    rig->Open(kCalcGraph);
    rig->host.ExpectMessage("Calculated Sweep is outside normal limit of  1 to  5.", MsgAnswer::No);
    rig->menu->ApplyCalcMenu();
    rig->ExpectNoProblems();
}

// ---------------------------------------------------------------------------------------------
// The input check

using CalcInputTest = Fixture;

TEST_F(CalcInputTest, TypedNumbersAreNormalisedAndRefreshed) {
    rig->Open(kCalcCgHeight);
    struct Case {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {{".5", ".5"}, {"0.50", ".5"}, {"3.50", "3.5"}, {"0", "0"},
                          {"1", "1"},   {"-.5", "-.5"}, {"   ", "0"},    {"1 1/2", "1.5"}};
    for (const Case& c : cases) {
        f().CalcData[3].Text = c.typed;
        rig->menu->CheckCalcInput(3);
        EXPECT_EQ(f().CalcData[3].Text(), c.shown) << c.typed;
    }
    // An emptied box is accepted as it is.
    f().CalcData[3].Text = "";
    rig->menu->CheckCalcInput(3);
    EXPECT_EQ(f().CalcData[3].Text(), "");
    rig->ExpectNoProblems();
}

TEST_F(CalcInputTest, AValueOutOfRangeIsRefusedWithTheExactMessage) {
    rig->Open(kCalcCgHeight);
    f().CalcData[2].Text = "45";
    f().CalcData[1].SetFocus();
    f().CalcData[2].SetFocus();  // remembers the text on focus
    EXPECT_EQ(f().InputTextOnFocus, "45");
    f().CalcData[2].Text = "361";
    rig->host.ExpectMessage("Angle = 361.  Value must be between  0 and  360 .", MsgAnswer::Ok);
    rig->menu->CheckCalcInput(2, EntryCheck::Asked);
    const Prompt& p = rig->host.Prompts().back();
    EXPECT_EQ(p.text, "Angle = 361.  Value must be between  0 and  360 .");
    EXPECT_EQ(p.title, std::string("Warning"));
    EXPECT_EQ(p.icon, MsgIcon::Exclamation);
    // The entry stays as typed, its refusal beside it.
    EXPECT_EQ(f().CalcData[2].Text(), "361");
    EXPECT_EQ(f().CalcData[2].Refusal(), p.text);
    // Back with the focus, and nothing left behind that would let a later check pass unmade.
    EXPECT_EQ(rig->m.session.SuppressRangeCheck, 0);
    EXPECT_TRUE(f().CalcData[2].HasFocus());
    // The limits themselves are accepted.
    for (const char* edge : {"360", "0"}) {
        f().CalcData[2].Text = edge;
        rig->menu->CheckCalcInput(2);
        EXPECT_EQ(f().CalcData[2].Text(), edge);
    }
    // A maximum not ending in .001 is named as it stands; a negative minimum keeps its sign. The
    // caption is the row's as shown (the CG-height tool names row 3 after the weighed end).
    f().CalcData[3].Text = "-101";
    rig->host.ExpectMessage("Total Front Weight, lb = -101.  Value must be between -100 and  100 .", MsgAnswer::Ok);
    rig->menu->CheckCalcInput(3, EntryCheck::Asked);
    rig->ExpectNoProblems();
}

TEST_F(CalcInputTest, ATextWithNoNumberIsRefusedAsNotANumber) {
    rig->Open(kCalcCgHeight);
    // 0 lies within both rows' limits; letters are refused all the same, said to be no number, and
    // the box keeps what was typed, the refusal beside it.
    struct Case {
        int row;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {2, "abc", "Angle: \"abc\" is not a number.  Enter a number between  0 and  360 ."},
        {3, " x5 ", "Total Front Weight, lb: \"x5\" is not a number.  Enter a number between -100 and  100 ."},
        // Only part of it a number: refused, not read by its leading number.
        {3, "12abc", "Total Front Weight, lb: \"12abc\" is not a number.  Enter a number between -100 and  100 ."},
        {2, "1,5", "Angle: \"1,5\" is not a number: the decimal point is \".\".  Enter a number between  0 and  360 ."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        f().CalcData[c.row].Text = "45";
        f().CalcData[c.row == 2 ? 3 : 2].SetFocus();
        f().CalcData[c.row].SetFocus();
        f().CalcData[c.row].Text = c.typed;
        rig->host.ExpectMessage(c.message, MsgAnswer::Ok);
        const std::size_t prompts = rig->host.Prompts().size();
        rig->menu->CheckCalcInput(c.row, EntryCheck::Asked);
        ASSERT_EQ(rig->host.Prompts().size(), prompts + 1);
        EXPECT_EQ(rig->host.Prompts().back().text, c.message);
        EXPECT_EQ(f().CalcData[c.row].Text(), c.typed);
        EXPECT_EQ(f().CalcData[c.row].Refusal(), c.message);
        EXPECT_EQ(rig->m.session.SuppressRangeCheck, 0);
    }
    rig->ExpectNoProblems();
}

TEST_F(CalcInputTest, TheChangingToolsKeepWhatWasTypedAndNegativeRowOneShowsTipTwoOnce) {
    WriteTestLayout(install.path(), "nas-arms");
    rig->Open(kCalcUpperArm);
    f().CalcData[1].SetFocus();
    f().CalcData[2].SetFocus();  // remembers the text on focus
    // No range check; a number stays as typed, a fraction becomes its value; a text that is not a
    // number is refused, with no limits named.
    struct Case {
        const char* typed;
        const char* shown;
        const char* message;
    };
    const Case cases[] = {
        {"999", "999", nullptr},
        {"2.50", "2.50", nullptr},
        {"1 1/2", "1.5", nullptr},
        {"1,5", "1,5", "Angle: \"1,5\" is not a number: the decimal point is \".\"."},
        {"2x", "2x", "Angle: \"2x\" is not a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        f().InputTextOnFocus = f().CalcData[2].Text();
        f().CalcData[2].Text = c.typed;
        if (c.message != nullptr) rig->host.ExpectMessage(c.message, MsgAnswer::Ok);
        rig->menu->CheckCalcInput(2, EntryCheck::Asked);
        EXPECT_EQ(f().CalcData[2].Text(), c.shown);
    }

    WriteTestLayout(install.path(), "TireDia");
    WriteLayout(install.path() / "CALC" / "TireDia.CLC",
                {"Tire", "Size", "1,0,0", "No", "1", "Size", "1,1,1,0", "S", "Row", "10,-10"});
    rig->Open(kCalcTireSize);
    f().CalcData[1].Text = "-2";
    rig->menu->CheckCalcInput(1);
    EXPECT_EQ(rig->tips, std::vector<int>{2});
    EXPECT_EQ(rig->m.session.ChildDialogOpen, 0);
    rig->m.session.TipShown[2] = 1;
    rig->menu->CheckCalcInput(1);
    EXPECT_EQ(rig->tips.size(), 1u);
    rig->ExpectNoProblems();
}

// ---------------------------------------------------------------------------------------------
// Printing

using CalcPrintTest = Fixture;

TEST_F(CalcPrintTest, ACancelledCommentPrintsNothing) {
    rig->Open(kCalcCgHeight);
    const double height = f().Height();
    rig->host.ExpectInput("", "");
    rig->menu->PrintCalcMenu();
    EXPECT_TRUE(rig->host.TestPrinter().Documents().empty());
    EXPECT_EQ(f().Height(), height);
    rig->ExpectNoProblems();
}

TEST_F(CalcPrintTest, ThePrintViewGoesToThePrinterAndTheWindowComesBack) {
    rig->Open(kCalcCgHeight);
    rig->m.session.MsgPrintComment = "Enter a comment";
    rig->m.specs.CurrentFileName = "Demo.DOD";
    rig->host.SetNow({2026, 3, 7, 14, 5, 0});
    const double height = f().Height();
    std::string footer;
    bool buttonsHidden = false, outlined = false;
    rig->host.ExpectInput("Enter a comment", "Shop test");
    // What the window looks like at the moment of the capture.
    rig->host.QueueDoEvents([&] {
        footer = f().Label2.Caption();
        buttonsHidden = !f().Command3.Visible() && !f().Command1.Visible();
        outlined = f().Shape1.Visible() && !f().Frame3D1.Visible() && f().Label3.Caption() == "  Inputs  ";
        EXPECT_EQ(f().Height(), height + 200);
    });
    rig->menu->PrintCalcMenu();
    EXPECT_EQ(rig->host.Prompts().back().title, std::string("Printed Comment"));
    EXPECT_EQ(rig->host.Prompts().back().defaultText, " ");
    EXPECT_EQ(footer, "Kestrova v1.1\rSuspension File: Demo.DOD          3/7/26 2:05 pm\rShop test");
    EXPECT_TRUE(buttonsHidden);
    EXPECT_TRUE(outlined);
    EXPECT_EQ(rig->host.TestPrinter().Documents().size(), 1u);
    EXPECT_EQ(f().Height(), height);
    EXPECT_TRUE(f().Command3.Visible());
    EXPECT_TRUE(f().Frame3D1.Visible());
    EXPECT_FALSE(f().Shape1.Visible());
    EXPECT_FALSE(f().Label2.Visible());
    rig->ExpectNoProblems();
}

// ---------------------------------------------------------------------------------------------
// Keys, focus and closing

using CalcFocusTest = Fixture;

TEST_F(CalcFocusTest, EnterAndArrowsMoveTheFocusAndNeverPressTheAction) {
    rig->Open(kCalcCgHeight);
    FrmCalcData& w = f();
    w.CalcData[1].SetFocus();
    EXPECT_EQ(w.CalcData[1].UserKeyPress(kCalcKeyEnter), 0);
    EXPECT_TRUE(w.CalcData[2].HasFocus());
    w.CalcData[2].UserKeyDown(kCalcKeyUp, 0);
    EXPECT_TRUE(w.CalcData[1].HasFocus());
    w.CalcData[1].UserKeyDown(kCalcKeyDown, 0);
    EXPECT_TRUE(w.CalcData[2].HasFocus());
    // A list: Up moves the focus back and leaves its choice as it was.
    w.Combo1[4].ListIndex = 1;
    w.Combo1[4].SetFocus();
    w.Combo1[4].UserKeyDown(kCalcKeyUp, 0);
    EXPECT_TRUE(w.CalcData[3].HasFocus());
    EXPECT_EQ(w.Combo1[4].ListIndex(), 1);
    EXPECT_EQ(rig->m.session.RevertListFlag, 0);
    // Enter in the last input goes to the action button without pressing it.
    w.Combo1[4].SetFocus();
    w.Combo1[4].UserKeyPress(kCalcKeyEnter);
    EXPECT_TRUE(w.Command3.HasFocus() || !w.Command3.Enabled());
    EXPECT_TRUE(w.Loaded());
    rig->ExpectNoProblems();
}

TEST_F(CalcFocusTest, LosingTheActivationClosesUnlessItsOwnDialogTookIt) {
    Session& s = rig->m.session;
    Form other(rig->host, "other");
    struct Case {
        std::int16_t guard;
        bool staysOpen;
        std::int16_t guardAfter;
    };
    for (const Case c : {Case{0, false, 0}, Case{1, true, 1}, Case{22, true, 0}}) {
        SCOPED_TRACE(c.guard);
        rig->Open(kCalcCgHeight);
        s.ChildDialogOpen = c.guard;
        other.Show();  // another window becomes active
        EXPECT_EQ(f().Loaded(), c.staysOpen);
        EXPECT_EQ(s.ChildDialogOpen, c.guardAfter);
        other.Hide();
    }
    // A message box of its own does not take the activation away.
    rig->Open(kCalcCgHeight);
    s.ChildDialogOpen = 0;
    f().CalcData[2].Text = "400";
    rig->host.ExpectMessage("Value must be between", MsgAnswer::Ok);
    rig->menu->CheckCalcInput(2, EntryCheck::Asked);
    EXPECT_TRUE(f().Loaded());
    // Esc is Cancel; Cancel closes; the hidden button closes.
    EXPECT_TRUE(f().Command1.Cancel());
    f().Command1.UserClick();
    EXPECT_FALSE(f().Loaded());
    rig->Open(kCalcCgHeight);
    f().Command5[1].OnClick();
    EXPECT_FALSE(f().Loaded());
    rig->ExpectNoProblems();
}

TEST_F(CalcFocusTest, CancelOnlyAsksARunningOptimiserToStop) {
    WriteTestLayout(install.path(), "optimize");
    rig->Open(kCalcOptimise);
    f().OptimizeState = -5;
    rig->menu->CancelCalcMenu();
    EXPECT_EQ(f().OptimizeState, 5);
    EXPECT_TRUE(f().Loaded());
}

// ---------------------------------------------------------------------------------------------
// The refresh frame

using CalcRefreshFrameTest = Fixture;

TEST_F(CalcRefreshFrameTest, ThePreviewAdvancesThePassAndBlanksAnAbandonedRun) {
    WriteTestLayout(install.path(), "AdjStrut");
    rig->onCall = [this](std::int16_t&, std::int16_t) {
        // The run writes the previewed camber and caster into the link.
        rig->link.CalcOutData[0] = "1.25";
        rig->link.CalcOutData[1] = "3.50";
    };
    rig->Open(kCalcStrut);
    ASSERT_EQ(rig->calls.size(), 1u);
    EXPECT_EQ(rig->calls[0].pass, 1);
    EXPECT_EQ(rig->calls[0].job, 1);
    EXPECT_EQ(f().CalcOutData[0].Caption(), "1.25");
    // The run reads the menu's inputs through the link.
    f().CalcData[2].Text = "0.3";
    f().Combo1[4].ListIndex = 0;  // a list click refreshes
    ASSERT_EQ(rig->calls.size(), 2u);
    EXPECT_EQ(rig->calls[1].pass, 2);
    EXPECT_EQ(rig->calls[1].seen.CalcData[2], "0.3");
    EXPECT_EQ(rig->calls[1].seen.Combo1ListIndex[4], 0);
    EXPECT_EQ(rig->calls[1].seen.CalcOutData[0], "1.25");
    // A run that gave up leaves no result on view.
    rig->onCall = [this](std::int16_t&, std::int16_t) { rig->m.points.SolveStatus = kSolveRunAborted; };
    f().CalcOutData[4].Caption = "x";
    rig->menu->RefreshCalcResults();
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(f().CalcOutData[i].Caption(), "") << i;
    // A mode without a section, such as the track map, changes nothing.
    WriteTestLayout(install.path(), "TrackMap");
    rig->Open(kCalcTrackMap);
    const std::size_t calls = rig->calls.size();
    f().Label1.Caption = "kept";
    rig->menu->RefreshCalcResults();
    EXPECT_EQ(f().Label1.Caption(), "kept");
    EXPECT_EQ(rig->calls.size(), calls);
    rig->ExpectNoProblems();
}

// "Browse": the file dialog, the chosen path into row 3 as chosen, then the refresh; a cancelled
// dialog changes nothing and does not refresh. Seen through the anti-roll bar tool, whose row 3 is
// the outside diameter: a path there reads as 0 and the rate goes.
TEST(CalcMenuBrowseTest, AChosenFileGoesIntoRowThreeAndRefreshes) {
    CalculatorRig t;
    t.Open(kCalcAntiRollBar);
    FrmCalcData& f = t.f();
    // The button is bound, though no shipped tool shows it.
    EXPECT_EQ(f.Command6.Caption(), "Browse");
    EXPECT_FALSE(f.Command6.Visible());
    t.Pick(1, 1);
    t.Type(3, "1");
    t.Type(5, "50");
    t.Type(6, "10");
    ASSERT_EQ(t.Result(), "216");

    // Cancelled: the bar length emptied behind the menu's back stays unseen.
    f.CalcData[5].Text = "";
    t.rig.host.ExpectFileDialog(FileDialogKind::Open, std::nullopt);
    f.Command6.OnClick();
    EXPECT_EQ(f.CalcData[3].Text(), "1");
    EXPECT_EQ(t.Result(), "216");
    ASSERT_FALSE(t.rig.host.Prompts().empty());
    const FileDialogRequest& asked = t.rig.host.Prompts().back().file;
    EXPECT_EQ(asked.kind, FileDialogKind::Open);
    EXPECT_EQ(asked.title, "Open a File");
    EXPECT_EQ(asked.filter, "All Files (*.*)|*.*");

    f.CalcData[5].Text = "50";
    t.rig.host.ExpectFileDialog(FileDialogKind::Open, "/media/stick/Bar Data.TXT");
    f.Command6.OnClick();
    EXPECT_EQ(f.CalcData[3].Text(), "/media/stick/Bar Data.TXT");
    EXPECT_EQ(t.Result(), "");  // refreshed: no outside diameter, no rate
    t.rig.ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_calc

namespace kv::testing_calc {
namespace {

// Boxes of the same caption in the two sections of a window: each refusal names its box as the
// window shows it, by the caption of its section; a caption no other box shows stays as it is.
TEST(CalcBoxNameTest, BoxesOfTheSameCaptionAreNamedByTheirSection) {
    struct Case {
        std::int16_t mode;
        int row;
        const char* typed;
        const char* inches;
        const char* metric;
    };
    const Case cases[] = {
        {kCalcWheelOffsets, 1, "60", "Back Spacing, in (Current Wheel/Tire) = 60.  Value must be between  0 and  20 .",
         "Back Spacing, cm (Current Wheel/Tire) = 60.  Value must be between  0 and  50.8 ."},
        {kCalcWheelOffsets, 4, "60", "Back Spacing, in (New Wheel/Tire) = 60.  Value must be between  0 and  20 .",
         "Back Spacing, cm (New Wheel/Tire) = 60.  Value must be between  0 and  50.8 ."},
        {kCalcWheelOffsets2, 2, "abc",
         "Rim Width, in (Current Wheel/Tire): \"abc\" is not a number.  Enter a number between  1 and  20 .",
         "Rim Width, cm (Current Wheel/Tire): \"abc\" is not a number.  Enter a number between  2.54 and  50.8 ."},
        {kCalcWheelOffsets2, 5, "abc",
         "Rim Width, in (New Wheel/Tire): \"abc\" is not a number.  Enter a number between  1 and  20 .",
         "Rim Width, cm (New Wheel/Tire): \"abc\" is not a number.  Enter a number between  2.54 and  50.8 ."},
        {kCalcWheelOffsets, 3, "20",
         "Spacer Thickness, in (Current Wheel/Tire) = 20.  Value must be between  0 and  5 .",
         "Spacer Thickness, cm (Current Wheel/Tire) = 20.  Value must be between  0 and  12.7 ."},
        {kCalcWheelOffsets, 6, "20", "Spacer Thickness, in (New Wheel/Tire) = 20.  Value must be between  0 and  5 .",
         "Spacer Thickness, cm (New Wheel/Tire) = 20.  Value must be between  0 and  12.7 ."},
    };
    for (const bool metric : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(metric ? "metric " : "inches ") + c.inches);
            CalculatorRig t(metric);
            t.Open(c.mode);
            t.Type(c.row, c.typed);
            EXPECT_EQ(t.f().CalcData[c.row].Refusal(), metric ? c.metric : c.inches);
            t.rig.ExpectNoProblems();
        }
    }
}

TEST(CalcBoxNameTest, EachEndOfTheShimsNamesItsCustomThicknessWhenBothSayTheSame) {
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric);
        CalculatorRig t(metric);
        t.m().session.ShimDirection = 0;
        t.Open(kCalcShims);
        // Both ends removed, each of a custom thickness: the two boxes read "Custom Thickness Removed".
        for (int list : {1, 6}) t.Pick(list, 1);
        for (int list : {2, 7}) t.Pick(list, 2);
        const std::string limits =
            metric ? "Value must be between  0 and  5.08 ." : "Value must be between  0 and  2 .";
        t.Type(5, "9");
        t.Type(10, "9");
        EXPECT_EQ(t.f().CalcData[5].Refusal(), "Custom Thickness Removed (Shims Removed, Rear) = 9.  " + limits);
        EXPECT_EQ(t.f().CalcData[10].Refusal(), "Custom Thickness Removed (Shims Removed, Front) = 9.  " + limits);
        // The front's shims added: each caption names one box, as it stands.
        t.Pick(6, 0);
        t.Type(5, "8");
        t.Type(10, "8");
        EXPECT_EQ(t.f().CalcData[5].Refusal(), "Custom Thickness Removed = 8.  " + limits);
        EXPECT_EQ(t.f().CalcData[10].Refusal(), "Custom Thickness Added = 8.  " + limits);
        t.rig.ExpectNoProblems();
    }
}

}  // namespace
}  // namespace kv::testing_calc
