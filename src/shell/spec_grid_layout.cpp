#include "shell/spec_grid_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/end_parts.h"
#include "model/springs_choice.h"
#include "model/suspension_type.h"
#include "platform/conv.h"
#include "platform/screen_metrics.h"
#include "platform/text_metrics.h"

namespace kv {

namespace {

// A spec of the shown end's block of section 2 (or of the front block), as a number.
double BlockSpec(const Model& m, int end, int offset) {
    return Val(m.specs.SpecText[m.specs.SpecSectionStart[2] + kEndBlockSize * end + offset]);
}

bool Between(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The room a cell keeps beside its text: the grid's margins on either side and its line.
constexpr double kCellTextRoom = 90;

// The width the title column needs for the longest of the row titles, in the grid's font as the
// screen draws it.
double WidestTitleWidth(const Model& m, const Grid& grid) {
    const TextMetrics& metrics = ScreenTextMetrics();
    const FontSpec font = grid.Font();
    double widest = 0;
    for (int r = 1; r <= kSpecGridRowCount; ++r) {
        widest = std::max(widest, metrics.WidthTwips(font, m.session.RowTitles[r]));
    }
    return widest > 0 ? std::ceil(widest + kCellTextRoom) : 0;
}

}  // namespace

void SetGridHeadings(Model& m, Grid& grid, int row) {
    const int keptRow = grid.Row;
    const int keptCol = grid.Col;
    grid.Row = 0;
    for (int c = 0; c < grid.Cols; ++c) {
        // In the result block columns 0 and 1 keep the headings they have.
        if (row < kFirstResultRow || (c >= 2 && c <= 8)) grid.SetTextMatrix(0, c, SpecGridHeading(m, row, c));
    }
    grid.Row = keptRow;
    grid.Col = keptCol;
}

void SetGridVisibleRows(Model& m, const Grid& grid) {
    std::int16_t rows = CInt(grid.Height / kShownRowHeight - 4);
    if (rows == 2) rows = 3;
    m.session.GridVisibleRows = rows;
}

bool SpecGridRowHidden(const Model& m, int row) {
    const Session& s = m.session;
    const int type = s.SuspensionType;
    const int sub = s.SuspensionSubType;
    const int end = s.CurrentEnd;
    const bool solidAxle = IsSolidAxle(type);
    // The springs the end holds (a choice its type cannot hold is read as a coil and shock).
    const double springs = HeldSprings(type, BlockSpec(m, end, kSpecSprings));
    const bool rearAxle = EndHasPart(EndPart::RearAxle, end == 1, solidAxle);
    switch (row) {
        case 1:
        case 4: return solidAxle;
        case 2: return IsLadderOrLeaf(type);
        case 3: return type == kTypeStrut || IsLadderOrLeaf(type) || type == kTypeIndependentRear;
        case 5: return type == kTypeTrailingArm;
        case 7: return type == kTypeFourLink || type == kTypeTrailingArm || type == kTypeIndependentRear;
        case 8: return type == kTypeTrailingArm || (solidAxle && !(sub > 1));
        case 9:
        case 10:
        case 11: {
            // Centre-link steering is shown on the front end of an independent suspension; row 9
            // is also the Watts link's centre pivot of a rear solid axle.
            const bool steering =
                BlockSpec(m, 0, kSpecSteering) >= 1 && (type == kTypeDoubleArm || type == kTypeStrut) && end == 0;
            const bool wattsPivot = row == 9 && end == 1 && type > kTypeStrut && sub > 1;
            return !(steering || wattsPivot);
        }
        case 15:
        case 16: return springs == 1 && type == kTypeStrut;
        case 17:
        case 18: return springs > 0 || type == kTypeStrut;
        case 19:
        case 20: return BlockSpec(m, end, kSpecTravelSensor) < 1;
        case 21:
        case 22:
        case 23:
        case 24: return !HasBellCrank(type, springs);
        case 25: return BlockSpec(m, end, kSpecRollBar) < 1;
        case 38:
        case 39: return Between(type, kTypeFourLink, kTypeLadderBarsPanhard) || type == kTypeTrailingArm;
        // A solid axle's rows of a part its end has not (analysis/end_parts.h): the axle lead, the
        // drive line (pinion angle, U-joint angles, drive shaft), the anti-squat and the link fit
        // error belong to the rear axle alone.
        case 42:
        case 43:
        case 44:
        case 46: return type == kTypeTrailingArm || (solidAxle && !rearAxle);
        case 45:
        case 59: return solidAxle && !rearAxle;
        case 53: return solidAxle;
        case 54: return solidAxle && !EndHasPart(EndPart::RearEnd, end == 1, solidAxle);
        case 58: return type == kTypeFourLink;
        default: return false;
    }
}

void ApplyRow7SideLetter(Model& m, Grid& grid) {
    Session& s = m.session;
    if (!Between(s.SuspensionType, 3, 7)) return;
    // Taken from the title just loaded, never from the grid: the grid still holds the previous
    // refresh's result, and a removed letter would be removed again at every refresh.
    std::string title = s.RowTitles[7];
    const std::size_t equals = title.find('=');
    if (equals != std::string::npos) {
        const std::size_t t = title.find('t', equals + 1);
        if (t != std::string::npos) {
            const std::size_t at = t - 1;
            if (s.SuspensionSubType == 0) {
                title[at] = 'R';
            } else if (s.SuspensionSubType == 1) {
                title[at] = 'L';
            } else {
                title.erase(at, 1);
            }
        }
    }
    grid.SetTextMatrix(7, 0, title);
    s.RowTitles[7] = title;
}

SpecGridColumns SpecGridColumnWidths(double gridWidth, double titleWidth) {
    double w = gridWidth / 7 - 310;
    // The titles' column is never narrower than its longest title; the room it takes beyond its
    // share comes from the six value columns alike, so that the grid still shows every column.
    const double title = std::max(w + 1000, titleWidth);
    w -= (title - (w + 1000)) / 6;
    SpecGridColumns widths{};
    widths[0] = CInt(title);
    widths[1] = 800;
    widths[5] = kSeparatorColWidth;
    for (int c : {2, 3, 4, 6, 7, 8}) widths[static_cast<std::size_t>(c)] = CInt(w);
    return widths;
}

double SpecGridColumnLeft(const SpecGridColumns& widths, int col) {
    double left = 0;
    for (int c = 0; c < col && c < kSpecGridCols; ++c) left += widths[static_cast<std::size_t>(c)];
    return left;
}

void LayOutSpecGrid(Model& m, Grid& grid) {
    Session& s = m.session;

    const SpecGridColumns widths = SpecGridColumnWidths(grid.Width, WidestTitleWidth(m, grid));
    for (int c = 0; c < kSpecGridCols; ++c) s.GridColWidths[c] = widths[static_cast<std::size_t>(c)];

    // Heights for the rows the grid has now; rows added below keep the grid's default height.
    for (int r = 0; r < grid.Rows; ++r) {
        const std::int16_t h = SpecGridRowHidden(m, r) ? kHiddenRowHeight : kShownRowHeight;
        s.GridRowHeights[r] = h;
        grid.SetRowHeight(r, h);
    }

    grid.Rows = kSpecGridRowCount + 1;
    grid.Cols = kSpecGridCols;
    grid.Row = 0;
    SetGridHeadings(m, grid, 0);
    for (int c = 0; c < kSpecGridCols; ++c) grid.SetColWidth(c, s.GridColWidths[c]);

    for (int r = 41; r <= 60; ++r) {
        for (int c = 2; c <= 8; ++c) grid.SetTextMatrix(r, c, "");
    }

    for (int r = 1; r <= kSpecGridRowCount; ++r) {
        const std::string& title = s.RowTitles[r];
        grid.SetTextMatrix(r, 0, title);
        std::string type;
        if (Trim(title).empty()) {
            type = "";
        } else if (s.RowIsOutput[r] != 0) {
            type = "Output";
        } else if (r == 9 || r == 10 || r == 31 || r == 35 || r == 36) {
            type = "Input (clc)";
        } else {
            type = "Input";
        }
        grid.SetTextMatrix(r, 1, type);
    }
}

}  // namespace kv
