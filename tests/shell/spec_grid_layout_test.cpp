#include "shell/spec_grid_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "forms/frm_main.h"
#include "platform/conv.h"
#include "platform/form.h"
#include "platform/text_metrics.h"
#include "shell/row_titles.h"
#include "spec_grid_fixture.h"

namespace kv {
namespace {

using testing::ShippedData;
using testing::SpecGridTest;

class SpecGridLayoutTest : public SpecGridTest {
  protected:
    std::set<int> HiddenRows() const {
        std::set<int> hidden;
        for (int r = 0; r <= kSpecGridRowCount; ++r) {
            if (SpecGridRowHidden(m, r)) hidden.insert(r);
        }
        return hidden;
    }
    void Specs(const char* steering, const char* springs, const char* sensor, const char* bar) {
        EndSpec(3) = steering;
        EndSpec(4) = springs;
        EndSpec(10) = sensor;
        EndSpec(5) = bar;
    }
    FrmMain form{host};
    Grid& grid = form.Grid1;
};

TEST_F(SpecGridLayoutTest, HiddenRowsBySuspensionTypeAndSpecs) {
    struct Case {
        const char* name;
        std::int16_t type, sub, end;
        const char *steering, *springs, *sensor, *bar;
        std::set<int> hidden;
    };
    // Every case but the first has the sensor and bar specs at 0, which hide rows 19, 20 and 25.
    const std::set<int> common = {19, 20, 25};
    auto with = [&common](std::set<int> rows) {
        rows.insert(common.begin(), common.end());
        return rows;
    };
    const std::vector<Case> cases = {
        {"double A-arm, centre link, sensor and bar", 0, 0, 0, "1", "0", "1", "1", {21, 22, 23, 24}},
        {"strut", 1, 0, 0, "0", "0", "0", "0", with({3, 9, 10, 11, 17, 18, 21, 22, 23, 24})},
        {"strut, coil-over", 1, 0, 0, "0", "1", "0", "0", with({3, 9, 10, 11, 15, 16, 17, 18, 21, 22, 23, 24})},
        {"double A-arm, push rod", 0, 0, 0, "0", "2", "0", "0", with({9, 10, 11, 17, 18})},
        {"4 link", 2, 0, 1, "1", "0", "0", "0", with({1, 4, 7, 8, 9, 10, 11, 21, 22, 23, 24, 38, 39, 53, 58})},
        // A front axle drives nothing and has no anti-squat: no axle lead, drive line, anti-squat or
        // link fit error.
        {"4 link at the front", 2, 0, 0, "0", "0", "0", "0",
         with({1, 4, 7, 8, 9, 10, 11, 21, 22, 23, 24, 38, 39, 42, 43, 44, 45, 46, 53, 54, 58, 59})},
        {"3 link", 3, 1, 1, "0", "0", "0", "0", with({1, 4, 8, 9, 10, 11, 21, 22, 23, 24, 38, 39, 53})},
        {"ladder bars, Watts link", 6, 2, 1, "0", "0", "0", "0",
         with({1, 2, 3, 4, 10, 11, 21, 22, 23, 24, 38, 39, 53})},
        {"leaf springs", 7, 0, 1, "0", "0", "0", "0", with({1, 2, 3, 4, 8, 9, 10, 11, 21, 22, 23, 24, 53})},
        {"trailing arm", 8, 0, 1, "0", "0", "0", "0",
         with({5, 7, 8, 9, 10, 11, 21, 22, 23, 24, 38, 39, 42, 43, 44, 46})},
        {"independent rear", 9, 0, 1, "0", "0", "0", "0", with({3, 7, 9, 10, 11, 21, 22, 23, 24})},
        {"double A-arm on the rear, centre link in front", 0, 0, 1, "0", "0", "0", "0",
         with({9, 10, 11, 21, 22, 23, 24})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m.session.SuspensionType = c.type;
        m.session.SuspensionSubType = c.sub;
        m.session.CurrentEnd = c.end;
        Specs(c.steering, c.springs, c.sensor, c.bar);
        if (c.end == 1) m.specs.SpecText[33] = "1";  // centre-link steering on the front end
        EXPECT_EQ(HiddenRows(), c.hidden);
        m.specs.SpecText[33] = "";
    }
}

TEST_F(SpecGridLayoutTest, HeadingsOfThePointAndResultBlocks) {
    SetPointAxisLabels(m);
    grid.Rows = kSpecGridRowCount + 1;
    grid.Row = 12;
    grid.Col = 3;
    SetGridHeadings(m, grid, 27);
    std::vector<std::string> heads;
    for (int c = 0; c < kSpecGridCols; ++c) heads.push_back(grid.TextMatrix(0, c));
    EXPECT_EQ(heads, (std::vector<std::string>{"Location", "Type", "Rt Out (X)", "Rt Height (Y)", "Rt Depth (Z)", "",
                                               "Lt Out (X)", "Lt Height (Y)", "Lt Depth (Z)"}));
    SetGridHeadings(m, grid, 28);
    heads.clear();
    for (int c = 0; c < kSpecGridCols; ++c) heads.push_back(grid.TextMatrix(0, c));
    EXPECT_EQ(heads, (std::vector<std::string>{"Location", "Type", "Rt Static", "Rt Dynamic", "Rt Change", " ",
                                               "Lt Static", "Lt Dynamic", "Lt Change"}));
    EXPECT_EQ(grid.Row, 12);
    EXPECT_EQ(grid.Col, 3);

    // Seen from the rear the left side stands first.
    m.prefs.ViewFromFront = 0;
    SetGridHeadings(m, grid, 28);
    EXPECT_EQ(grid.TextMatrix(0, 2), "Lt Static");
    EXPECT_EQ(grid.TextMatrix(0, 8), "Rt Change");
    SetGridHeadings(m, grid, 0);
    EXPECT_EQ(grid.TextMatrix(0, 2), "Lt Out (X)");
    EXPECT_EQ(grid.TextMatrix(0, 6), "Rt Out (X)");
}

TEST_F(SpecGridLayoutTest, VisibleRowsCountShownRowsEvenWhenRowThreeIsHidden) {
    struct Case {
        double height;
        int rows;
    };
    grid.Rows = kSpecGridRowCount + 1;
    grid.SetRowHeight(3, kHiddenRowHeight);  // a strut hides row 3
    for (const Case& c : {Case{1455, 2}, Case{1350, 2}, Case{2250, 6}, Case{1575, 3}, Case{4500, 16}}) {
        grid.Height = c.height;
        SetGridVisibleRows(m, grid);
        // 1455 / 225 - 4 = 2.47 rounds to 2, which becomes 3; 1350 gives exactly 2.
        EXPECT_EQ(m.session.GridVisibleRows, c.rows == 2 ? 3 : c.rows) << c.height;
    }
}

// A title longer than the title column's share of the width widens the column to fit it whole;
// the room it takes comes from the six value columns alike, and the columns together are no wider
// than those the same grid draws when its titles fit their share.
TEST_F(SpecGridLayoutTest, TheTitleColumnFitsItsLongestTitle) {
    m.session.SuspensionType = 5;
    m.session.RowTitles[1] = "Upper Link, Frame End, in";
    grid.Width = 8895;
    LayOutSpecGrid(m, grid);
    std::vector<double> fitting;
    for (int c = 0; c < 9; ++c) fitting.push_back(grid.ColWidth(c));

    m.session.RowTitles[15] = "Panhard Bar Ends (Frame End=Lt Side), in";
    LayOutSpecGrid(m, grid);
    const double title = DefaultTextMetrics().WidthTwips(grid.Font(), m.session.RowTitles[15]);
    ASSERT_GT(title, fitting[0]);
    // The title as drawn, with the grid's margins either side of it (2 and 3 pixels), fits whole.
    EXPECT_GE(grid.ColWidth(0), title + 5 * 15);
    EXPECT_EQ(m.session.GridColWidths[0], grid.ColWidth(0));
    EXPECT_EQ(grid.ColWidth(1), fitting[1]);
    EXPECT_EQ(grid.ColWidth(5), fitting[5]);
    double total = 0, fittingTotal = 0;
    for (int c = 0; c < 9; ++c) {
        total += grid.ColWidth(c);
        fittingTotal += fitting[static_cast<std::size_t>(c)];
        if (c >= 2 && c != 5) {
            EXPECT_EQ(grid.ColWidth(c), grid.ColWidth(2)) << c;
            EXPECT_LT(grid.ColWidth(c), fitting[static_cast<std::size_t>(c)]) << c;
            EXPECT_EQ(m.session.GridColWidths[c], grid.ColWidth(c)) << c;
        }
    }
    EXPECT_NEAR(total, fittingTotal, 6);
    EXPECT_LE(total, grid.Width());
}

TEST_F(SpecGridLayoutTest, LayOutGivesWidthsHeightsAndTheTypeColumn) {
    m.session.SuspensionType = 1;
    m.session.RowTitles[1] = "McPhearson Strut, Top, in";
    m.session.RowTitles[9] = "Pitman, in";
    m.session.RowTitles[14] = "   ";
    m.session.RowTitles[28] = "Spring Length, in";
    m.session.RowIsOutput[28] = 1;
    m.session.RowTitles[31] = "Spring Rate";
    m.session.RowTitles[37] = "Camber, deg";
    m.session.RowIsOutput[14] = 0;
    grid.Rows = 30;  // fewer rows than the layout makes
    grid.Width = 8895;
    grid.FontSize = 6;  // every title fits the title column's share of the width
    grid.SetTextMatrix(20, 4, "kept");

    LayOutSpecGrid(m, grid);

    const int w = static_cast<int>(8895.0 / 7 - 310 + 0.5);  // 960.7 rounds to 961
    EXPECT_EQ(m.session.GridColWidths[0], w + 1000);
    EXPECT_EQ(m.session.GridColWidths[1], 800);
    EXPECT_EQ(m.session.GridColWidths[5], 9);
    for (int c : {2, 3, 4, 6, 7, 8}) EXPECT_EQ(m.session.GridColWidths[c], w);
    EXPECT_EQ(grid.ColWidth(0), w + 1000);
    EXPECT_EQ(grid.Rows, 69);
    EXPECT_EQ(grid.Cols, 9);
    EXPECT_EQ(m.session.GridRowHeights[3], 5);
    EXPECT_EQ(grid.RowHeight(3), 5);
    EXPECT_EQ(m.session.GridRowHeights[2], 225);
    EXPECT_EQ(grid.RowHeight(0), 225);
    // Rows the layout added keep the grid's default height and no table entry until the next one.
    EXPECT_EQ(grid.RowHeight(40), kGridDefaultRowHeight);
    EXPECT_EQ(m.session.GridRowHeights[40], 0);
    EXPECT_EQ(grid.TextMatrix(20, 4), "kept");

    // The next refresh gives every row its height and empties the result block only.
    grid.SetTextMatrix(41, 2, "old result");
    grid.SetTextMatrix(60, 8, "old result");
    grid.SetTextMatrix(61, 2, "not a result");
    grid.SetTextMatrix(40, 2, "entered");
    LayOutSpecGrid(m, grid);
    EXPECT_EQ(grid.RowHeight(40), kShownRowHeight);
    EXPECT_EQ(m.session.GridRowHeights[40], kShownRowHeight);
    EXPECT_EQ(grid.TextMatrix(41, 2), "");
    EXPECT_EQ(grid.TextMatrix(60, 8), "");
    EXPECT_EQ(grid.TextMatrix(61, 2), "not a result");
    EXPECT_EQ(grid.TextMatrix(40, 2), "entered");
    EXPECT_EQ(grid.TextMatrix(0, 1), "Type");

    EXPECT_EQ(grid.TextMatrix(1, 0), "McPhearson Strut, Top, in");
    EXPECT_EQ(grid.TextMatrix(1, 1), "Input");
    EXPECT_EQ(grid.TextMatrix(9, 1), "Input (clc)");
    EXPECT_EQ(grid.TextMatrix(14, 1), "");  // a blank title, even on an input row
    EXPECT_EQ(grid.TextMatrix(28, 1), "Output");
    EXPECT_EQ(grid.TextMatrix(31, 1), "Input (clc)");
    EXPECT_EQ(grid.TextMatrix(37, 1), "Input");
    EXPECT_EQ(grid.TextMatrix(50, 1), "");
}

TEST_F(SpecGridLayoutTest, SideLetterOfTheLateralBarIsSetOnceFromTheLoadedTitle) {
    grid.Rows = kSpecGridRowCount + 1;
    struct Case {
        std::int16_t type, sub;
        const char* title;
    };
    for (const Case& c :
         {Case{5, 0, "Panhard Bar Ends (Frame End=Rt Side), in"},
          Case{5, 1, "Panhard Bar Ends (Frame End=Lt Side), in"}, Case{3, 2, "Panhard Bar Ends (Frame End=t Side), in"},
          Case{2, 1, "Panhard Bar Ends (Frame End=Rt Side), in"},
          Case{8, 1, "Panhard Bar Ends (Frame End=Rt Side), in"}}) {
        m.session.SuspensionType = c.type;
        m.session.SuspensionSubType = c.sub;
        // Each refresh loads the title again and then sets the letter; a second refresh must not
        // take away another character.
        for (int refresh = 0; refresh < 2; ++refresh) {
            m.session.RowTitles[7] = "Panhard Bar Ends (Frame End=Rt Side), in";
            ApplyRow7SideLetter(m, grid);
            LayOutSpecGrid(m, grid);
        }
        EXPECT_EQ(m.session.RowTitles[7], c.title) << c.type << "/" << c.sub;
        EXPECT_EQ(grid.TextMatrix(7, 0), c.title);
    }
    // A title without "=" is left alone.
    m.session.SuspensionType = 4;
    m.session.SuspensionSubType = 1;
    m.session.RowTitles[7] = "Watts Link, Frame Mount, in";
    ApplyRow7SideLetter(m, grid);
    EXPECT_EQ(m.session.RowTitles[7], "Watts Link, Frame Mount, in");
}

TEST_F(SpecGridLayoutTest, ShippedTitlesThroughTheRefreshSteps) {
    // A 3-link axle with the bar's frame end on the left, on the rear end.
    m.session.SuspensionType = 3;
    m.session.SuspensionSubType = 1;
    m.session.CurrentEnd = 1;
    m.points.SolveRearFlag = 1;
    LoadRowTitles(m, host, ShippedData());
    ApplyRow7SideLetter(m, grid);
    grid.Width = 8895;
    LayOutSpecGrid(m, grid);
    EXPECT_EQ(grid.TextMatrix(7, 0), "Panhard Bar Ends (Frame End=Lt Side), in");
    EXPECT_EQ(grid.TextMatrix(43, 1), "Input");
    EXPECT_EQ(grid.TextMatrix(56, 0), "Upper Link Length/Angle");
    EXPECT_EQ(grid.RowHeight(7), kShownRowHeight);
    EXPECT_EQ(grid.RowHeight(53), kHiddenRowHeight);
    EXPECT_TRUE(host.Prompts().empty());
}

}  // namespace
}  // namespace kv
