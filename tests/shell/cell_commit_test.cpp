// The spec grid's cell editor: normalising, checking and storing an entry, the refusal, the zero
// rule, and where the editor goes next.
#include "shell/cell_commit.h"

#include <gtest/gtest.h>

#include "files/file_names.h"
#include "files/suspension_file_writer.h"
#include "main_window_rig.h"
#include "platform/conv.h"
#include "platform/keys.h"
#include "shell/row_titles.h"

namespace kv {
namespace {

using testing_main::kShipped;
using testing_main::MainRig;

TEST(CellEntryTest, FractionsAndStrayTextNormalise) {
    struct Case {
        const char* typed;
        const char* stored;
        double value;
    };
    const Case cases[] = {
        {"1 3/8", "1.375", 1.375},
        {"-1 3/8", "-1.375", -1.375},
        {"3/8", ".375", 0.375},
        {"-3/8", "-.375", -0.375},
        {"1 3\\8", "1.375", 1.375},
        {"3\\8", ".375", 0.375},
        {"1 1/3", "1.333", 1.333},
        {"4/2", "2", 2},
        {"2.50", "2.5", 2.5},
        {"  12  ", "12", 12},
        {"-0.5", "-.5", -0.5},
        {"abc", "0", 0},
        {"   ", "0", 0},
        {"12abc", "12", 12},
        // A slash before the first blank: kept as typed (a "\" made "/"), read by its leading number.
        {"3/8 1", "3/8 1", 3},
        {"3\\8 1", "3/8 1", 3},
        // A zero or missing denominator drops the fraction part.
        {"3/0", "0", 0},
        {"1 3/", "1", 1},
        {"1 3/0", "1", 1},
    };
    for (const Case& c : cases) {
        const std::string stored = NormaliseCellEntry(c.typed);
        EXPECT_EQ(stored, c.stored) << '"' << c.typed << '"';
        EXPECT_DOUBLE_EQ(Val(stored), c.value) << '"' << c.typed << '"';
    }
}

TEST(CellEntryTest, GridColumnsMapToTheSideSeenFirst) {
    const int front[] = {-1, -1, 0, 1, 2, -1, 3, 4, 5};
    const int rear[] = {-1, -1, 3, 4, 5, -1, 0, 1, 2};
    for (int col = 0; col <= 8; ++col) {
        EXPECT_EQ(PointTableColumn(col, 1), front[col]) << col;
        EXPECT_EQ(PointTableColumn(col, 0), rear[col]) << col;
    }
}

// The main window with the double A-arm example on the screen, its row titles and headings loaded.
class CellCommitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rig.LoadExample("Double A-Arm Front");
        rig.host.SetClock(300, 0.01);
        s.TipShown[kTipCellEditor] = 2;
        Refresh();
    }
    void Refresh() {
        SetPointAxisLabels(rig.m);
        LoadRowTitles(rig.m, rig.host, kShipped);
        rig.win.DrawTabs();
        rig.calls.clear();
    }
    // A click on a cell: the grid's click handling places the editor there.
    void Click(int row, int col) {
        if (row < f.Grid1.TopRow) f.Grid1.TopRow = row;  // a click reaches only rows in view
        f.Grid1.Row = row;
        f.Grid1.Col = col;
        s.GridClickMode = 0;
        f.Grid1.OnClick();
        ASSERT_TRUE(f.Text3.Visible()) << row << "," << col;
    }
    void Enter() {
        f.Text3.UserKeyDown(key::Return, 0);
        f.Text3.UserKeyPress(key::Return);
    }
    // Esc in the editor: the edit taken back.
    void Escape() { f.Text3.UserKeyDown(key::Escape, 0); }
    void TypeAndEnter(int row, int col, const std::string& text) {
        Click(row, col);
        f.Text3.UserEdit(text);
        Enter();
    }
    // Puts a value into a cell of the shown end, in the table and the grid alike.
    void SetCell(int row, int col, const std::string& text) {
        rig.m.specs.PointSpecText(0, row - 1, PointTableColumn(col, rig.m.prefs.ViewFromFront)) = text;
        f.Grid1.SetTextMatrix(row, col, text);
    }
    const std::string& Table(int row, int col) {
        return rig.m.specs.PointSpecText(0, row - 1, PointTableColumn(col, rig.m.prefs.ViewFromFront));
    }
    std::pair<int, int> EditorCell() const { return {s.LastGridRow, s.LastGridCol}; }

    MainRig rig;
    Session& s = rig.m.session;
    FrmMain& f = rig.frm;
};

TEST_F(CellCommitTest, EnterStoresAChangedValueAnalysesAndWalksThePointRow) {
    rig.m.specs.SpecsChanged = 0;
    TypeAndEnter(1, 2, "1 3/8");
    EXPECT_EQ(Table(1, 2), "1.375");
    EXPECT_EQ(f.Grid1.TextMatrix(1, 2), "1.375");
    EXPECT_EQ(rig.calls, std::vector<std::string>{"calc 1"});
    EXPECT_EQ(rig.m.specs.SpecsChanged, 1);
    EXPECT_EQ(rig.m.specs.ChangedForSave, 1);
    EXPECT_EQ(rig.host.BeepCount(), 0);
    // The editor is on the next column with that cell's text.
    EXPECT_EQ(EditorCell(), std::make_pair(1, 3));
    EXPECT_TRUE(f.Text3.Visible());
    EXPECT_EQ(f.Text3.Text(), f.Grid1.TextMatrix(1, 3));
    EXPECT_EQ(s.EditOldText, f.Grid1.TextMatrix(1, 3));

    // Enter over unchanged values: 3, 4, the separator skipped, 6, 7, 8, then column 2 of the next
    // input row with the grid scrolled back to column 2; nothing more is analysed.
    const std::pair<int, int> walk[] = {{1, 4}, {1, 6}, {1, 7}, {1, 8}, {2, 2}};
    for (const auto& next : walk) {
        Enter();
        EXPECT_EQ(EditorCell(), next);
    }
    EXPECT_EQ(f.Grid1.LeftCol(), 2);
    EXPECT_EQ(rig.host.BeepCount(), 1);  // the move down to the next row
    EXPECT_EQ(rig.calls.size(), 1u);
}

TEST_F(CellCommitTest, ShiftTabStoresTheEntryAndWalksBackAcrossTheRows) {
    // Shift+Tab on row 2, column 3 with a new value: stored and analysed, the editor one cell back.
    Click(2, 3);
    f.Text3.UserEdit("4.5");
    int keyCode = f.Text3.UserKeyDown(key::Tab, shift::Shift);
    EXPECT_EQ(keyCode, 0);
    EXPECT_EQ(Table(2, 3), "4.5");
    EXPECT_EQ(rig.calls, std::vector<std::string>{"calc 1"});
    EXPECT_EQ(EditorCell(), std::make_pair(2, 2));
    EXPECT_TRUE(f.Text3.Visible());
    EXPECT_EQ(f.Text3.Text(), f.Grid1.TextMatrix(2, 2));

    // On back from column 2: up to the last column of row 1 (8), then 7, 6, the separator skipped,
    // 4; nothing more is analysed.
    const std::pair<int, int> walk[] = {{1, 8}, {1, 7}, {1, 6}, {1, 4}};
    for (const auto& next : walk) {
        keyCode = f.Text3.UserKeyDown(key::Tab, shift::Shift);
        EXPECT_EQ(EditorCell(), next);
    }
    EXPECT_EQ(rig.host.BeepCount(), 1);  // the move up to the row before
    EXPECT_EQ(rig.calls.size(), 1u);
    // Row 1, column 2 is the first cell: Shift+Tab stays there.
    f.Text3.UserKeyDown(key::Tab, shift::Shift);
    f.Text3.UserKeyDown(key::Tab, shift::Shift);
    EXPECT_EQ(EditorCell(), std::make_pair(1, 2));
    EXPECT_TRUE(f.Text3.Visible());
}

TEST_F(CellCommitTest, KeysAndClicksDuringACommitWaitForItsEnd) {
    // The person clicks another cell and types while Enter's commit yields and analyses: the
    // click and the keys are taken after the commit, in order, so the editor opens at the
    // clicked cell, stays open, and holds what was typed.
    std::vector<std::string> seen;
    rig.onCalculate = [&] { rig.host.DoEvents(); };  // the analysis yields too
    rig.host.QueueDoEvents([&] {
        seen.push_back("click");
        f.Grid1.UserClickCell(3, 2);
    });
    rig.host.QueueDoEvents([&] {
        seen.push_back("type");
        f.Text3.UserEdit("7.25");
    });
    TypeAndEnter(1, 2, "1 3/8");
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Table(1, 2), "1.375");
    EXPECT_EQ(EditorCell(), std::make_pair(1, 3));  // where Enter took it
    rig.host.DoEvents();                            // the event loop: the click
    rig.host.DoEvents();                            // then the keys
    EXPECT_EQ(seen, (std::vector<std::string>{"click", "type"}));
    EXPECT_EQ(EditorCell(), std::make_pair(3, 2));
    EXPECT_TRUE(f.Text3.Visible());
    EXPECT_EQ(f.Text3.Text(), "7.25");
    Enter();
    EXPECT_EQ(Table(3, 2), "7.25");
}

TEST_F(CellCommitTest, SeenFromTheRearTheFirstColumnsHoldTheLeftSide) {
    rig.m.prefs.ViewFromFront = 0;
    Refresh();
    const std::string right = rig.m.specs.PointSpecText(0, 1, 0);
    TypeAndEnter(2, 2, "7");
    EXPECT_EQ(rig.m.specs.PointSpecText(0, 1, 3), "7");
    EXPECT_EQ(rig.m.specs.PointSpecText(0, 1, 0), right);
}

TEST_F(CellCommitTest, AnEntryOutsideItsLimitsIsRefusedWithTheExactWarning) {
    struct Case {
        bool metric;
        int row, col;
        const char* typed;
        const char* result;  // accepted: the text stored; refused: the warning
        bool refused = true;
    };
    const Case cases[] = {
        {false, 1, 2, "150", "Rt Out (X) for Upper Ball Joint, in = 150.  Value must be between  0 and  100 ."},
        {false, 1, 2, "100.001", "Rt Out (X) for Upper Ball Joint, in = 100.001.  Value must be between  0 and  100 ."},
        {false, 1, 2, "100", "100", false},
        {false, 1, 3, "0", "0", false},
        {false, 1, 4, "-100", "-100", false},
        {false, 1, 4, "-100 1/2",
         "Rt Depth (Z) for Upper Ball Joint, in = -100.5.  Value must be between -100 and  100 ."},
        {false, 2, 7, "-1",
         "Lt Height (Y) for Upper Arm Pivot, Forward, in = -1.  Value must be between  0 and  100 ."},
        {false, 31, 2, "4", "Spring Rate, lb/in or kg/cm = 4.  Value must be between  5 and  3000 ."},
        {false, 37, 6, "-21", "Camber, deg = -21.  Value must be between -20 and  20 ."},
        {false, 37, 6, "-20", "-20", false},
        {true, 1, 2, "254.001", "Rt Out (X) for Upper Ball Joint, cm = 254.001.  Value must be between  0 and  254 ."},
        {true, 1, 2, "254", "254", false},
        {true, 1, 4, "-254", "-254", false},
        {true, 36, 2, "1", "Tire Tread Width, cm = 1.  Value must be between  1.27 and  76.2 ."},
        {true, 40, 2, "-12.7", "-12.7", false},
        // Beyond any limit, however large.
        {false, 1, 2, "1e308", "Rt Out (X) for Upper Ball Joint, in = 1E+308.  Value must be between  0 and  100 ."},
        {false, 1, 2, "-1e308", "Rt Out (X) for Upper Ball Joint, in = -1E+308.  Value must be between  0 and  100 ."},
        {false, 34, 2, "99999999", "Half Track, in = 99999999.  Value must be between  1 and  100 ."},
        // A text that is not wholly a number is refused as no number, in range or not.
        {false, 1, 3, "abc",
         "Rt Height (Y) for Upper Ball Joint, in: \"abc\" is not a number.  Enter a number between  0 and  100 ."},
        {false, 37, 6, " x1 ", "Camber, deg: \"x1\" is not a number.  Enter a number between -20 and  20 ."},
        {false, 1, 3, "/8",
         "Rt Height (Y) for Upper Ball Joint, in: \"/8\" is not a number.  Enter a number between  0 and  100 ."},
        {false, 1, 3, "-",
         "Rt Height (Y) for Upper Ball Joint, in: \"-\" is not a number.  Enter a number between  0 and  100 ."},
        {false, 34, 2, "inf", "Half Track, in: \"inf\" is not a number.  Enter a number between  1 and  100 ."},
        {false, 1, 3, "12abc",
         "Rt Height (Y) for Upper Ball Joint, in: \"12abc\" is not a number.  Enter a number between  0 and  100 ."},
        {false, 1, 3, "3/8 1",  // its slash before its blank
         "Rt Height (Y) for Upper Ball Joint, in: \"3/8 1\" is not a number.  Enter a number between  0 and  100 ."},
        {false, 34, 2, "2.5x", "Half Track, in: \"2.5x\" is not a number.  Enter a number between  1 and  100 ."},
        {false, 34, 2, "30,5",
         "Half Track, in: \"30,5\" is not a number: the decimal point is \".\".  Enter a number between  1 and  100 ."},
        {false, 1, 3, "18 1/2", "18.5", false},
        {false, 1, 3, "18 1\\2", "18.5", false},
        // A fraction over 0 has no value: refused with its reason, not stored as 0 or its whole part.
        {false, 1, 3, "3/0",
         "Rt Height (Y) for Upper Ball Joint, in: \"3/0\" is not a number: the fraction's denominator is 0.  Enter a "
         "number between  0 and  100 ."},
        {false, 34, 2, "30 1/0",
         "Half Track, in: \"30 1/0\" is not a number: the fraction's denominator is 0.  Enter a number between  1 and "
         " 100 ."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        rig.m.prefs.Preferences[kPrefMetric] = c.metric ? 1 : 0;
        Refresh();
        const std::string before = Table(c.row, c.col);
        const std::size_t prompts = rig.host.Prompts().size();
        if (c.refused) rig.host.ExpectMessage(c.result, MsgAnswer::Ok);
        TypeAndEnter(c.row, c.col, c.typed);
        if (!c.refused) {
            EXPECT_EQ(rig.host.Prompts().size(), prompts);
            EXPECT_EQ(Table(c.row, c.col), c.result);
            continue;
        }
        ASSERT_EQ(rig.host.Prompts().size(), prompts + 1);
        const Prompt& p = rig.host.Prompts().back();
        EXPECT_EQ(p.text, c.result);
        EXPECT_EQ(p.title, std::optional<std::string>("Warning"));
        EXPECT_EQ(p.icon, MsgIcon::Exclamation);
        EXPECT_EQ(p.buttons, MsgButtons::OkOnly);
        // Nothing stored, nothing analysed; the editor stays on its cell with the entry, the
        // refusal beside it, until Esc takes the edit back.
        EXPECT_EQ(Table(c.row, c.col), before);
        EXPECT_EQ(f.Grid1.TextMatrix(c.row, c.col), before);
        EXPECT_TRUE(rig.calls.empty());
        EXPECT_TRUE(f.Text3.Visible());
        EXPECT_NE(f.Text3.Text(), before);
        EXPECT_EQ(f.Text3.Refusal(), c.result);
        EXPECT_EQ(EditorCell(), std::make_pair(c.row, c.col));
        EXPECT_EQ(s.SuppressRangeCheck, 0);  // no later check is let pass
        Escape();
        EXPECT_EQ(f.Text3.Text(), before);
    }
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST_F(CellCommitTest, CellsTheSuspensionDoesNotUseTakeOnlyZero) {
    const std::string threeLink =
        "\r\rThis entry is not used because this link is not present in this '3 Link' suspension.";
    struct Case {
        std::int16_t type, subType, viewFromFront;
        int row, col;
        std::string message;  // empty: the cell is in use
    };
    const Case cases[] = {
        {3, 0, 1, 2, 6,
         "Lt Out (X) for Upper Arm Pivot, Forward, in = 2.  Value must be between  0 and  0 ." + threeLink},
        {3, 0, 1, 2, 2, ""},
        {3, 0, 0, 3, 3,
         "Lt Height (Y) for Upper Arm Pivot, Rearward, in = 2.  Value must be between  0 and  0 ." + threeLink},
        {4, 0, 1, 2, 3,
         "Rt Height (Y) for Upper Arm Pivot, Forward, in = 2.  Value must be between  0 and  0 ." + threeLink},
        {4, 0, 1, 4, 3, ""},
        {2, 2, 1, 9, 7,
         "Lt Height (Y) for Pitman/Idler Arm Pivot, Upper, in = 2.  Value must be between  0 and  0 ."
         "\r\rThis entry is not used because this info is not needed to be entered in these right columns for this "
         "Watts Link Center pivot."},
        {2, 2, 1, 9, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        rig.m.prefs.ViewFromFront = c.viewFromFront;
        s.SuspensionType = 0;
        s.SuspensionSubType = 0;
        // Centre-link steering shows the pitman arm rows.
        rig.m.specs.SpecText[33] = c.row == 9 ? "1" : "0";
        Refresh();
        // The layout stays that of the example; only the type decides which cells are used.
        s.SuspensionType = c.type;
        s.SuspensionSubType = c.subType;
        rig.m.specs.SpecsChanged = 0;
        const std::string before = Table(c.row, c.col);
        if (!c.message.empty()) rig.host.ExpectMessage(c.message, MsgAnswer::Ok);
        TypeAndEnter(c.row, c.col, "2");
        if (c.message.empty()) {
            EXPECT_EQ(Table(c.row, c.col), "2");
            continue;
        }
        EXPECT_EQ(rig.host.Prompts().back().text, c.message);
        EXPECT_EQ(Table(c.row, c.col), before);
        EXPECT_EQ(f.Grid1.TextMatrix(c.row, c.col), before);
        EXPECT_EQ(f.Text3.Text(), "2");  // the entry stays, its refusal beside it
        EXPECT_EQ(f.Text3.Refusal(), c.message);
        EXPECT_EQ(rig.m.specs.SpecsChanged, 0);
        // 0 passes and is stored as "0".
        f.Text3.UserEdit("0");
        Enter();
        EXPECT_EQ(Table(c.row, c.col), "0");
    }
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST_F(CellCommitTest, EmptyEqualAndZeroEntries) {
    // 5.0 over 5: the grid shows 5; nothing is stored or analysed.
    SetCell(2, 2, "5");
    rig.m.specs.SpecsChanged = 0;
    TypeAndEnter(2, 2, "5.0");
    EXPECT_EQ(f.Grid1.TextMatrix(2, 2), "5");
    EXPECT_EQ(Table(2, 2), "5");
    EXPECT_TRUE(rig.calls.empty());
    EXPECT_EQ(rig.m.specs.SpecsChanged, 0);

    // Emptying a non-zero cell stores the empty text and analyses.
    TypeAndEnter(2, 2, "");
    EXPECT_EQ(f.Grid1.TextMatrix(2, 2), "");
    EXPECT_EQ(Table(2, 2), "");
    EXPECT_EQ(rig.calls, std::vector<std::string>{"calc 1"});

    // Emptying a cell holding "0" blanks the grid; the table keeps "0".
    rig.calls.clear();
    SetCell(2, 3, "0");
    TypeAndEnter(2, 3, "");
    EXPECT_EQ(f.Grid1.TextMatrix(2, 3), "");
    EXPECT_EQ(Table(2, 3), "0");
    EXPECT_TRUE(rig.calls.empty());

    // Letters over a number are refused: the cell keeps its number.
    SetCell(2, 4, "3");
    rig.host.ExpectMessage(
        "Rt Depth (Z) for Upper Arm Pivot, Forward, in: \"abc\" is not a number.  Enter a number between -100 and  100 "
        ".",
        MsgAnswer::Ok);
    TypeAndEnter(2, 4, "abc");
    EXPECT_EQ(Table(2, 4), "3");
    EXPECT_EQ(f.Grid1.TextMatrix(2, 4), "3");
    EXPECT_EQ(f.Text3.Text(), "abc");
    f.Text3.UserEdit("3");
    Enter();
    // Blanks over a number: stored as "0".
    SetCell(2, 6, "3");
    TypeAndEnter(2, 6, "   ");
    EXPECT_EQ(Table(2, 6), "0");
    // Over an empty cell the zero rule still writes "0" into the table.
    SetCell(2, 7, "");
    TypeAndEnter(2, 7, "0");
    EXPECT_EQ(Table(2, 7), "0");
}

TEST_F(CellCommitTest, ArrowsSkipHiddenAndOutputRowsStayWithinTheInputsAndBeep) {
    ASSERT_EQ(s.LastInputRow, 40);
    const auto arrow = [&](int code) { f.Text3.UserKeyDown(code, 0); };
    Click(31, 2);
    arrow(key::Down);  // 32 and 33 show outputs
    EXPECT_EQ(EditorCell(), std::make_pair(34, 2));
    arrow(key::Up);
    EXPECT_EQ(EditorCell(), std::make_pair(31, 2));
    Click(37, 2);
    arrow(key::Down);  // 38 and 39 show outputs
    EXPECT_EQ(EditorCell(), std::make_pair(40, 2));
    // The row is kept in view.
    EXPECT_GE(40 - f.Grid1.TopRow(), 1);
    EXPECT_LE(40 - f.Grid1.TopRow(), s.GridVisibleRows);
    arrow(key::Down);  // the last input row
    EXPECT_EQ(EditorCell(), std::make_pair(40, 2));
    Click(1, 3);
    arrow(key::Up);
    EXPECT_EQ(EditorCell(), std::make_pair(1, 3));
    EXPECT_EQ(f.Grid1.TopRow(), 1);
    EXPECT_EQ(rig.host.BeepCount(), 5);

    // A row the type hides is passed over: the example hides the travel-sensor rows 19 and 20.
    ASSERT_LT(s.GridRowHeights[19], 11);
    ASSERT_LT(s.GridRowHeights[20], 11);
    Click(18, 4);
    arrow(key::Down);
    EXPECT_GT(EditorCell().first, 20);
    EXPECT_EQ(EditorCell().second, 4);
    arrow(key::Up);
    EXPECT_EQ(EditorCell(), std::make_pair(18, 4));

    // Below the points Enter goes to the first column of the other side, then down.
    Click(34, 2);
    Enter();
    EXPECT_EQ(EditorCell(), std::make_pair(34, 6));
    Enter();
    EXPECT_EQ(EditorCell(), std::make_pair(35, 2));
}

TEST_F(CellCommitTest, WithRefreshOnRequestTheDrawingIsMarkedInsteadOfAnalysed) {
    rig.m.prefs.Preferences[kPrefRefreshAfterChange] = 1;
    TypeAndEnter(1, 2, "12");
    EXPECT_EQ(Table(1, 2), "12");
    EXPECT_TRUE(rig.calls.empty());
    EXPECT_TRUE(f.Label14.Visible());
    EXPECT_EQ(f.Label14.Caption(), "Needs Refresh");
}

TEST_F(CellCommitTest, APressOnTheGridCommitsWithoutMovingAndASecondCommitDoesNothing) {
    Click(1, 2);
    f.Text3.UserEdit("11");
    f.Grid1.OnMouseDown(1, 0, 5000, 400);
    EXPECT_EQ(Table(1, 2), "11");
    EXPECT_FALSE(f.Text3.Visible());
    EXPECT_EQ(s.EditMoveKey, "X");
    // The LostFocus that follows finds the editor hidden.
    f.Text3.Text = "99";
    rig.win.Text3_LostFocus();
    EXPECT_EQ(Table(1, 2), "11");
    EXPECT_EQ(rig.calls.size(), 1u);
}

TEST_F(CellCommitTest, AnEntryStillBeingTypedIsKeptWhenTheWindowsCloseBoxEndsTheProgram) {
    // The close box and Return to Tallowby take no focus from the editor: what was typed goes
    // into the working copy the exit writes, as with File, Exit.
    for (Menu* viaMenu : {static_cast<Menu*>(nullptr), &f.mnuReturnToTallowby}) {
        SCOPED_TRACE(viaMenu != nullptr ? "Return to Tallowby" : "close box");
        rig.win.ExitCancelled = 0;
        Click(1, 2);
        f.Text3.UserEdit("21.25");
        rig.host.ExpectMessage("Quit Kestrova ?", MsgAnswer::Cancel);
        if (viaMenu != nullptr) {
            viaMenu->OnClick();
        } else {
            int cancel = 0;
            rig.win.Form_QueryUnload(cancel, kUnloadFromControlMenu);
            EXPECT_EQ(cancel, 1);
        }
        EXPECT_TRUE(rig.host.Problems().empty());
        EXPECT_EQ(Table(1, 2), "21.25");
    }
}

// The editor's tip comes as a click first brings the editor up, before anything is typed, and the
// editor has the focus after it; leaving the editor stores the entry and brings no tip (one there
// would take the keys typed into the next box).
TEST_F(CellCommitTest, TheEditorTipComesAsTheEditorFirstComesUpAndNotWhenItIsLeft) {
    s.TipShown[kTipCellEditor] = 0;
    Click(1, 2);
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"tip 11"}));
    EXPECT_EQ(s.ChildFormOpen, 0);
    f.Text3.UserEdit("9");
    rig.win.Text3_LostFocus();
    EXPECT_EQ(Table(1, 2), "9");
    Click(1, 3);
    f.Text3.UserEdit("8");
    rig.win.Text3_LostFocus();
    EXPECT_EQ(Table(1, 3), "8");
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"tip 11", "calc 1", "calc 1"}));
}

// A committed change is in the working copy at once, so that a crash right after it loses nothing;
// with the refresh-after-change preference as well, and without the auto-save notice.
TEST_F(CellCommitTest, ACommittedChangeReachesTheWorkingCopyAtOnce) {
    for (std::int16_t refreshAfterChange : {0, 1}) {
        SCOPED_TRACE(refreshAfterChange);
        rig.m.prefs.Preferences[kPrefRefreshAfterChange] = refreshAfterChange;
        std::filesystem::remove(WorkingCopyPath(rig.m));
        const std::string typed = refreshAfterChange == 0 ? "1 3/8" : "2 1/4";
        const std::string stored = refreshAfterChange == 0 ? "1.375" : "2.25";
        TypeAndEnter(1, 2, typed);
        ASSERT_EQ(Table(1, 2), stored);
        const std::string file = testing_main::ReadBytes(WorkingCopyPath(rig.m));
        const std::size_t cellLine = 253 + PointTableColumn(2, rig.m.prefs.ViewFromFront);
        std::size_t start = 0;
        for (std::size_t line = 1; line < cellLine; ++line) start = file.find("\r\n", start) + 2;
        EXPECT_EQ(file.substr(start, file.find("\r\n", start) - start), stored);
        EXPECT_EQ(rig.Count("notice 4"), 0);
        // The shown end stays as it was.
        EXPECT_EQ(s.CurrentEnd, 0);
    }
    // An entry that changes nothing writes nothing; with no suspension loaded nothing is written.
    std::filesystem::remove(WorkingCopyPath(rig.m));
    TypeAndEnter(1, 2, "2.25");
    EXPECT_FALSE(std::filesystem::exists(WorkingCopyPath(rig.m)));
    s.SuspensionLoaded = 0;
    TypeAndEnter(1, 2, "3");
    EXPECT_FALSE(std::filesystem::exists(WorkingCopyPath(rig.m)));
}

// A cell a file brought may hold a comma or a quote (typing one is refused): the file gives it back
// as it was.
TEST_F(CellCommitTest, ACellWithACommaOrAQuoteSurvivesSaveAndOpen) {
    rig.m.specs.PointSpecText(0, 0, 0) = "3/8 1,5";
    rig.m.specs.PointSpecText(0, 0, 1) = "3/8 \"2\"";

    FileContext ctx = rig.win.Files();
    ASSERT_TRUE(SaveTestFile(ctx, SaveRequest(kSaveWorkingCopy)));
    rig.m.specs.PointSpecText(0, 0, 0).clear();
    rig.m.specs.PointSpecText(0, 0, 1).clear();
    std::int16_t mode = kOpenWorkingCopy;
    ASSERT_EQ(OpenTestFile(ctx, mode), OpenOutcome::Opened);
    EXPECT_EQ(rig.m.specs.PointSpecText(0, 0, 0), "3/8 1,5");
    EXPECT_EQ(rig.m.specs.PointSpecText(0, 0, 1), "3/8 \"2\"");
    rig.win.DrawTabs();
    EXPECT_EQ(f.Grid1.TextMatrix(1, 2), "3/8 1,5");
    EXPECT_EQ(f.Grid1.TextMatrix(1, 3), "3/8 \"2\"");
}

}  // namespace
}  // namespace kv
