#include "shell/spec_grid_events.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/frm_main.h"
#include "shell/grid_fill.h"
#include "shell/row_titles.h"
#include "shell/spec_grid_layout.h"
#include "spec_grid_fixture.h"

namespace kv {
namespace {

using testing::ShippedData;
using testing::SpecGridTest;

class SpecGridEventsTest : public SpecGridTest {
  protected:
    void SetUp() override {
        SpecGridTest::SetUp();
        hooks.CommitGridCell = [this] { commits.push_back(m.session.EditMoveKey); };
        hooks.OpenCalcMenu = [this] { calculators.push_back(m.session.CalcMenuMode); };
        // The grid as the refresh leaves it for a double A-arm: row heights, widths and titles.
        m.session.SuspensionType = 0;
        LoadRowTitles(m, host, ShippedData());
        SetPointAxisLabels(m);
        form.Grid1.Width = 8895;
        // A font in which every title fits the title column's share of the width: column 0 is
        // that share (1961 twips).
        form.Grid1.FontSize = 4;
        LayOutSpecGrid(m, form.Grid1);
        LayOutSpecGrid(m, form.Grid1);
    }
    SpecGridContext Context() { return MainSpecGridContext(m, form, ShippedData(), hooks); }
    void Click(int row, int col, std::int16_t mode) {
        form.Grid1.Row = row;
        form.Grid1.Col = col;
        m.session.GridClickMode = mode;
        SpecGridContext ctx = Context();
        GridCellClick(ctx);
    }

    FrmMain form{host};
    ShellHooks hooks;
    std::vector<std::string> commits;
    std::vector<int> calculators;
};

TEST_F(SpecGridEventsTest, MouseDownNotesTheZoneAndCommits) {
    // Column 0 is 1961 twips wide, column 1 800, row 0 225 high.
    struct Case {
        double x, y;
        int mode;
    };
    SpecGridContext ctx = Context();
    for (const Case& c : {Case{100, 500, 2}, Case{1960, 100, 2}, Case{1961, 100, 4}, Case{2000, 500, 3},
                          Case{2760, 500, 3}, Case{2761, 100, 4}, Case{2761, 225, 0}, Case{4000, 900, 0}}) {
        m.session.EditMoveKey = "R";
        GridMouseDown(ctx, 1, 0, c.x, c.y);
        EXPECT_EQ(m.session.GridClickMode, c.mode) << c.x << ", " << c.y;
        EXPECT_EQ(m.session.EditMoveKey, "X");
    }
    EXPECT_EQ(commits.size(), 8u);
}

TEST_F(SpecGridEventsTest, PlainClicksPlaceTheEditorOnInputCellsOnly) {
    m.animation.AnimationStep = 3;
    Click(5, 3, 0);
    EXPECT_EQ(m.animation.AnimationStep, 0);
    EXPECT_TRUE(form.Text3.Visible());
    EXPECT_EQ(m.session.LastGridRow, 5);
    EXPECT_EQ(m.session.LastGridCol, 3);

    // Single-value rows take an entry in the first column of each side only.
    form.Text3.Visible = false;
    Click(31, 3, 1);
    EXPECT_FALSE(form.Text3.Visible());
    EXPECT_EQ(m.session.LastGridRow, 5);
    Click(31, 6, 1);
    EXPECT_TRUE(form.Text3.Visible());
    EXPECT_EQ(m.session.LastGridRow, 31);

    // An output row shows no editor and rewrites the headings for its block.
    form.Text3.Visible = false;
    SetGridHeadings(m, form.Grid1, 0);
    Click(50, 2, 0);
    EXPECT_FALSE(form.Text3.Visible());
    EXPECT_EQ(form.Grid1.TextMatrix(0, 2), "Rt Static");
    EXPECT_EQ(m.session.LastGridRow, 31);
    EXPECT_TRUE(calculators.empty());
}

TEST_F(SpecGridEventsTest, TypeColumnOpensTheRowsCalculator) {
    struct Case {
        int row;
        std::vector<int> opened;
    };
    // Rows 9 and 10 (centre-link steering) are hidden without centre-link steering.
    for (const Case& c : {Case{9, {}}, Case{31, {11}}, Case{35, {14}}, Case{36, {16}}, Case{12, {}}, Case{37, {}}}) {
        calculators.clear();
        form.Text3.Visible = true;
        m.session.CalculatorRearSide = 1;
        Click(c.row, 1, kGridClickType);
        EXPECT_EQ(calculators, c.opened) << c.row;
        EXPECT_FALSE(form.Text3.Visible());
        EXPECT_EQ(m.session.GridClickMode, 0);
        if (!c.opened.empty()) {
            EXPECT_EQ(m.session.CalculatorRearSide, 0);
        }
    }
    // With centre-link steering on the front the pitman and idler arm tool opens from rows 9 and 10.
    m.specs.SpecText[33] = "1";
    LayOutSpecGrid(m, form.Grid1);
    calculators.clear();
    Click(10, 1, kGridClickType);
    EXPECT_EQ(calculators, (std::vector<int>{9}));
    // A hidden spring-rate row opens nothing.
    form.Grid1.SetRowHeight(31, 20);
    calculators.clear();
    Click(31, 1, kGridClickType);
    EXPECT_TRUE(calculators.empty());
    EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(SpecGridEventsTest, TitleClickShowsTheRowDefinition) {
    host.ExpectMessage("Spring Rate", MsgAnswer::Ok);
    Click(31, 0, kGridClickTitle);
    ASSERT_EQ(host.Prompts().size(), 1u);
    EXPECT_EQ(host.Prompts()[0].title, std::optional<std::string>("Help Definition"));
    EXPECT_EQ(host.Prompts()[0].buttons, MsgButtons::OkOnly);
    EXPECT_EQ(m.session.GridClickMode, 0);

    // A missing definition file.
    m.session.RowFileSuffix = "XX";
    host.ExpectMessage("Help File not found", MsgAnswer::Ok);
    Click(3, 0, kGridClickTitle);
    EXPECT_EQ(host.Prompts().back().text, "Help File not found");
    EXPECT_FALSE(host.Prompts().back().title.has_value());
    EXPECT_TRUE(host.Problems().empty());
}

TEST_F(SpecGridEventsTest, RowDefinitionReplacements) {
    WriteLines("text/rowhelp.txt", {"Line 1 front", "Line 2", "Toe In and Toe In and Toe In, the front and front",
                                    "Anti Dive, % line", "Push Rod line, Push"});
    auto definition = [this](int row) {
        std::string text = "untouched";
        EXPECT_TRUE(RowDefinitionText(m, install_, row, text)) << row;
        return text;
    };
    EXPECT_EQ(definition(3), "Toe In and Toe In and Toe In, the front and front");
    m.prefs.Preferences[kPrefToeSign] = 1;
    EXPECT_EQ(definition(3), "Toe Out and Toe Out and Toe In, the back and front");
    m.prefs.Preferences[kPrefToeSign] = 0;

    EXPECT_EQ(definition(4), "Anti Dive, % line");
    m.points.SolveRearFlag = 1;
    EXPECT_EQ(definition(4),
              "Anti Squat, % is the amount of resistance to squat from acceleration produced by the suspension "
              "geometry.  Theoretically, a car with 100% Anti Squat will not squat at all during acceleration.  p 27");

    m.session.SuspensionType = 1;
    EXPECT_EQ(definition(1),
              "The location of the Top axis of the Strut's motion.  This is not necessarily where the strut "
              "attaches to the body.  See 'Strut suspensions' in the User's Manual (Help menu).");
    EXPECT_EQ(definition(2),
              "The location of the Bottom axis of the Strut's motion.  This is not necessarily where the strut "
              "attaches to the spindle.  See 'Strut suspensions' in the User's Manual (Help menu).");

    // The row after the file's last line has no definition.
    std::string text = "untouched";
    EXPECT_FALSE(RowDefinitionText(m, install_, 6, text));
    EXPECT_EQ(text, "untouched");
}

TEST_F(SpecGridEventsTest, RodRowDefinitionsFollowTheSpringsSpec) {
    std::vector<std::string> lines(24, "Push Rod row, Push");
    WriteLines("text/rowhelp.txt", lines);
    struct Case {
        const char* springs;
        int row;
        const char* text;
    };
    for (const Case& c : {Case{"2", 16, "The location of the Push Rod mount on the Lower A Arm (wishbone)."},
                          Case{"3", 16, "The location of the Pull Rod mount on the Upper A Arm (wishbone)."},
                          Case{"1", 16, "Push Rod row, Push"}, Case{"3", 24, "Pull Rod row, Push"},
                          Case{"2", 24, "Push Rod row, Push"}}) {
        EndSpec(4) = c.springs;
        std::string text;
        ASSERT_TRUE(RowDefinitionText(m, install_, c.row, text));
        EXPECT_EQ(text, c.text) << c.springs << " row " << c.row;
    }
}

TEST_F(SpecGridEventsTest, EditorIsPlacedOverTheCell) {
    Grid& grid = form.Grid1;
    grid.Move(120, 240, 8895, 3000);
    grid.Row = 4;
    grid.Col = 3;
    grid.Text();
    grid.SetTextMatrix(4, 3, "12.5");
    SpecGridContext ctx = Context();
    m.session.SuppressRangeCheck = -1;
    PositionCellEditor(ctx);
    const Session& s = m.session;
    // Top: the grid's top, row 0 and rows 1 to 3 (the first shown row is 1); the grid's lines lie
    // inside its cells.
    EXPECT_EQ(form.Text3.Top(), 240 + 225 + 3 * 225);
    // Left: columns 0 and 1, then column 2 (the first scrolled column).
    EXPECT_EQ(form.Text3.Left(), 120 + 1961 + 800 + s.GridColWidths[2]);
    EXPECT_EQ(form.Text3.Width(), s.GridColWidths[3]);
    EXPECT_EQ(form.Text3.Height(), 225);
    // That is where the grid draws the cell.
    const auto cell = grid.CellRect(4, 3);
    ASSERT_TRUE(cell.has_value());
    EXPECT_EQ(form.Text3.Left(), grid.Left() + cell->left);
    EXPECT_EQ(form.Text3.Top(), grid.Top() + cell->top);
    EXPECT_EQ(form.Text3.Width(), cell->width);
    EXPECT_EQ(form.Text3.Height(), cell->height);
    EXPECT_TRUE(form.Text3.Visible());
    EXPECT_EQ(form.Text3.Text(), "12.5");
    EXPECT_EQ(form.Text3.SelLength(), 4);
    EXPECT_EQ(s.EditOldText, "12.5");
    EXPECT_EQ(s.SuppressRangeCheck, 0);
    EXPECT_EQ(s.HelpLineSet, 1);
    EXPECT_EQ(form.Label3.Caption(), "Help:  ");
    EXPECT_EQ(grid.TextMatrix(0, 3), "Rt Height (Y)");
    EXPECT_EQ(host.DoEventsCount(), 1);
    EXPECT_EQ(s.LastGridRow, 4);
    EXPECT_EQ(s.LastGridCol, 3);
    EXPECT_EQ(s.LastGridTopRow, 1);
    EXPECT_EQ(s.LastGridLeftCol, 2);

    // A hidden row keeps the editor hidden, but the cell is still recorded.
    grid.Row = 3;  // row 3 is shown for a double A-arm; hide it the way a strut does
    m.session.GridRowHeights[3] = 5;
    PositionCellEditor(ctx);
    EXPECT_FALSE(form.Text3.Visible());
    EXPECT_EQ(s.LastGridRow, 3);
}

TEST_F(SpecGridEventsTest, EditorNearTheRightEdgeScrollsTheGrid) {
    Grid& grid = form.Grid1;
    grid.Move(120, 240, 6000, 3000);
    grid.Row = 2;
    grid.Col = 6;
    SpecGridContext ctx = Context();
    PositionCellEditor(ctx);
    // Scrolled one column at a time until the editor ends 300 twips inside the grid, or the grid
    // would scroll no further.
    EXPECT_GT(grid.LeftCol(), 2);
    const Session& s = m.session;
    EXPECT_EQ(s.LastGridLeftCol, grid.LeftCol());
    double left = 120 + 1961 + 800;
    for (int c = grid.LeftCol(); c < 6; ++c) left += s.GridColWidths[c];
    EXPECT_EQ(form.Text3.Left(), left);
    const auto cell = grid.CellRect(2, 6);
    ASSERT_TRUE(cell.has_value());
    EXPECT_EQ(form.Text3.Left(), grid.Left() + cell->left);
    EXPECT_LE(form.Text3.Left() + form.Text3.Width(), grid.Left() + grid.Width() - 300);
}

TEST_F(SpecGridEventsTest, TheScrollWatchTickingWhileTheEditorIsPlacedLeavesItShown) {
    // The editor placed over a cell near the right edge scrolls the grid; the main window's scroll
    // watch (its one-second timer) ticks while the placing yields, before the editor has the focus.
    Grid& grid = form.Grid1;
    grid.Move(120, 240, 6000, 3000);
    grid.Row = 2;
    grid.Col = 6;
    SpecGridContext ctx = Context();
    bool ticked = false;
    host.QueueTick([&] {
        ticked = true;
        GridScrollWatch(m, grid, form.Text3);
    });
    PositionCellEditor(ctx);
    EXPECT_TRUE(ticked);
    EXPECT_GT(grid.LeftCol(), 2);
    // The scroll the editor made is its own: the watch leaves it shown over its cell.
    EXPECT_TRUE(form.Text3.Visible());
    EXPECT_EQ(m.session.LastGridLeftCol, grid.LeftCol());
}

TEST_F(SpecGridEventsTest, MouseMoveHintUntilACellHelpLineIsSet) {
    SpecGridContext ctx = Context();
    GridMouseMove(ctx);
    EXPECT_EQ(form.Label3.Caption(), kGridHint);
    ShowGridCellHelp(ctx, 3, 2);
    GridMouseMove(ctx);
    EXPECT_EQ(form.Label3.Caption(), "Help:  ");
}

}  // namespace
}  // namespace kv
