#pragma once
// The spec grid's mouse events and the cell editor: a press notes which zone was hit and commits a
// pending entry; a click explains a row (title column), opens a row's calculator (type column) or
// places the editor `Text3` over an input cell; moving over the grid shows a hint in the help line
// `Label3`.

#include <filesystem>
#include <string>

#include "forms/frm_main.h"
#include "model/model.h"
#include "platform/basic_controls.h"
#include "platform/grid.h"
#include "platform/host.h"
#include "shell/shell_hooks.h"

namespace kv {

// What the handlers work on: the shared data, the host, the grid with its editor and help line,
// the installation folder (row-definition files) and the rest of the main window.
struct SpecGridContext {
    Model& model;
    Host& host;
    Grid& Grid1;
    TextBox& Text3;
    Label& Label3;
    std::filesystem::path installFolder;
    ShellHooks hooks;
};

// The context of the main window's spec grid (`Grid1`, `Text3`, `Label3`), on its host.
SpecGridContext MainSpecGridContext(Model& m, FrmMain& frmMain, std::filesystem::path installFolder, ShellHooks hooks);

// `GridClickMode` values.
inline constexpr std::int16_t kGridClickCell = 0;
inline constexpr std::int16_t kGridClickTitle = 2;
inline constexpr std::int16_t kGridClickType = 3;
inline constexpr std::int16_t kGridClickHeading = 4;

inline constexpr const char* kGridHint =
    "Help:  Click here to highlight a cell to enter or change the data.  Once a cell is highlighted, a "
    "description of the data for that cell is given here.";
inline constexpr const char* kHelpFileNotFound = "Help File not found";
inline constexpr const char* kHelpDefinitionTitle = "Help Definition";

// Mouse-down on the grid (x, y in twips from its top-left corner): `GridClickMode` 2 left of the
// end of column 0, 3 strictly inside column 1, else 4 above the end of row 0, else 0; then
// `EditMoveKey` = "X" and the pending entry is committed.
void GridMouseDown(SpecGridContext& ctx, int button, int shift, double x, double y);

// Mouse-move over the grid: the hint in the help line while no cell's help line is set.
void GridMouseMove(SpecGridContext& ctx);

// Whether the editor holds an entry refused as it was left, its refusal beside it and not edited
// since: it stays on its cell with what was typed whatever the person does elsewhere, until it is
// edited again or taken back with Esc.
bool EditorHoldsRefusedEntry(const TextBox& editor);

// Click on the grid, after its mouse-down: places the editor over an input cell, rewrites the
// headings for an output row, opens a row's calculator from the type column (pitman and idler
// arms on rows 9 and 10, spring on 31, tire size on 35 and 36, each only while its rows are shown)
// or shows the row's definition from the title column. While the editor holds a refused entry
// (EditorHoldsRefusedEntry) it neither moves nor hides.
void GridCellClick(SpecGridContext& ctx);

// The definition of grid row `row` from "text\rowhelp<suffix>.txt", with the replacements of the
// toe-out preference, the rear end's anti-squat, the strut's axis rows, the rod rows and the axle
// U-joints row. False (and `text` untouched) when the file cannot be read or has no line for the row.
bool RowDefinitionText(const Model& m, const std::filesystem::path& installFolder, int row, std::string& text);

// The definition of grid row `row` for the title the row shows: `line`, the row's line of the
// row-definition file, with the replacements named above. Every list of definitions takes them
// from here, so that a row retitled for its end's type or specs is explained as titled.
std::string RowDefinitionForTitle(const Model& m, int row, std::string line);

// Shows the current row's definition in a box titled "Help Definition", or "Help File not found".
void ShowRowDefinition(SpecGridContext& ctx);

// Places the editor over the grid's current cell from `GridRowHeights` and `GridColWidths`
// (scrolling the grid by columns while the editor would end within 300 twips of its right edge),
// shows it with the cell's text when the cell's column and row are both at least 10 twips, and
// records the cell and the grid's scroll position in `LastGridCol`, `LastGridRow`,
// `LastGridLeftCol` and `LastGridTopRow`. A step that fails is skipped.
void PositionCellEditor(SpecGridContext& ctx);

// The help line for a grid cell: "Help:  " and the column's help text (none is kept for the specs
// grid's columns); `HelpLineSet` = 1.
void ShowGridCellHelp(SpecGridContext& ctx, int row, int col);

}  // namespace kv
