// The point table into the specs grid, and the comments box back into the suspension.
#include "shell/grid_fill.h"

#include <gtest/gtest.h>

#include "main_window_rig.h"

namespace kv {
namespace {

using testing_main::MainRig;

TEST(GridFillTest, EachSideGoesToItsColumnsByTheViewingSide) {
    MainRig rig;
    Model& m = rig.m;
    Grid& grid = rig.frm.Grid1;
    m.session.CurrentEnd = 1;
    for (int row = 0; row <= 51; ++row) {
        for (int col = 0; col <= 5; ++col) m.specs.PointSpecText(1, row, col) = std::to_string(100 * row + col);
    }
    m.specs.PointSpecText(1, 4, 1) = ".";
    m.specs.PointSpecText(1, 4, 4) = " . ";
    grid.SetTextMatrix(60, 2, "kept");

    const int front[] = {0, 0, 0, 1, 2, 0, 3, 4, 5};
    const int rear[] = {0, 0, 3, 4, 5, 0, 0, 1, 2};
    for (std::int16_t fromFront : {1, 0}) {
        SCOPED_TRACE(fromFront);
        m.prefs.ViewFromFront = fromFront;
        CopyPointTableToGrid(m, grid);
        for (int col : {2, 3, 4, 6, 7, 8}) {
            const int tableCol = fromFront == 1 ? front[col] : rear[col];
            EXPECT_EQ(grid.TextMatrix(1, col), std::to_string(tableCol)) << col;
            // Table row 51 is the last one shown, in grid row 52.
            EXPECT_EQ(grid.TextMatrix(52, col), std::to_string(5100 + tableCol)) << col;
        }
        // A cell holding only a point shows 0; the table keeps it.
        EXPECT_EQ(grid.TextMatrix(5, fromFront == 1 ? 3 : 7), "0");
        EXPECT_EQ(grid.TextMatrix(5, fromFront == 1 ? 7 : 3), "0");
        EXPECT_EQ(m.specs.PointSpecText(1, 4, 1), ".");
        EXPECT_EQ(grid.TextMatrix(60, 2), "kept");
    }
}

TEST(GridFillTest, StoreTestCommentsTakesTheCommentsBox) {
    MainRig rig;
    rig.frm.Text2.Text = "Track day\r\nsoft springs";
    rig.win.StoreTestComments();
    EXPECT_EQ(rig.m.specs.TestComments, "Track day\r\nsoft springs");
}

}  // namespace
}  // namespace kv
