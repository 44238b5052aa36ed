#include "reports/ascii_export.h"

#include <algorithm>
#include <optional>

#include "files/file_names.h"
#include "files/write_targets.h"
#include "platform/conv.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"

namespace kv {

namespace {

bool Capital(const std::string& s) { return !s.empty() && s[0] >= 'A' && s[0] <= 'Z'; }

// A comma-separated text field holds no comma ("ToeIn,in Lt" reads "ToeIn in Lt", "Lt, Dive=1"
// reads "Lt Dive=1"), and no field of either layout holds a line break.
std::string WithoutSeparators(const std::string& cell, bool comma) {
    std::string out;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const char c = cell[i];
        if (c == '\r' || c == '\n' || (comma && c == ',')) {
            const bool blankFollows = i + 1 < cell.size() && cell[i + 1] == ' ';
            if (!blankFollows && !out.empty() && out.back() != ' ') out += ' ';
            continue;
        }
        out += c;
    }
    return out;
}

// A field of a grid cell. A result cell goes by its kind: a figure is its number, no figure an
// empty field (or, with text, the word the grid shows for it); other cells go by their text.
std::string Field(std::string cell, std::optional<ResultCell::Kind> kind, const AsciiLayout& layout) {
    cell = Trim(cell);
    const bool figure = kind && ResultCell::KindHasFigure(*kind);
    if (kind && !figure && !layout.includeText) return {};
    if (cell.empty()) return cell;
    if (Capital(cell) && !figure) {
        if (!layout.includeText) {
            if (cell == "Some") return "1";
            if (cell == "Moderate") return "2";
            if (cell == "Severe") return "3";
            return {};
        }
        cell = WithoutSeparators(cell, layout.comma);
        // Fields apart by blanks: a name is one word, every blank in it joined ("R Bar MR Lt" reads
        // "R_Bar_MR_Lt"), so that a reader splitting the line at blanks finds one name a column.
        if (!layout.comma) std::replace(cell.begin(), cell.end(), ' ', '_');
        return cell;
    }
    if (cell.find('*') != std::string::npos) cell.pop_back();
    return cell;
}

// A grid cell's text and, for a result cell, its kind.
struct GridText {
    std::string text;
    std::optional<ResultCell::Kind> kind;
};

// The line of these cells: every cell is a field, an empty one where the grid shows a blank, so
// that each field stands under its heading.
std::string Line(const std::vector<GridText>& cells, const AsciiLayout& layout) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string cell = Field(cells[i].text, cells[i].kind, layout);
        if (layout.comma) {
            if (i > 0) line += ",";
            line += cell;
        } else {
            // A field fills its 14 columns; a longer one is written whole with one blank after it.
            line += cell;
            line += std::string(cell.size() < kAsciiFieldWidth ? kAsciiFieldWidth - cell.size() : 1, ' ');
        }
    }
    return layout.comma ? line : RTrim(line);
}

bool Blank(const std::string& text) { return Trim(text).empty(); }

// The results grid in blocks: a heading row (the motion's name over the line names), a row for each
// point, and a blank row that closes the block.
struct GridBlock {
    int heading = 0;   // the heading row
    int firstRow = 0;  // the point rows
    int lastRow = -1;
    int columns = 0;  // the columns with a heading: the motion and the block's lines
};

std::vector<GridBlock> BlocksOf(const Grid& grid) {
    const int rows = grid.Rows;
    const int cols = grid.Cols;
    auto rowBlank = [&](int r) {
        for (int c = 0; c < cols; ++c) {
            if (!Blank(grid.TextMatrix(r, c))) return false;
        }
        return true;
    };
    std::vector<GridBlock> blocks;
    for (int r = 0; r < rows; ++r) {
        if (rowBlank(r)) continue;
        // A row that names its motion heads a block; the rows before the first heading (a grid
        // without one) stand under all of the grid's columns.
        if (Capital(Trim(grid.TextMatrix(r, 0))) || blocks.empty()) {
            GridBlock b;
            b.heading = r;
            b.firstRow = Capital(Trim(grid.TextMatrix(r, 0))) ? r + 1 : r;
            b.lastRow = b.firstRow - 1;
            b.columns = cols;
            if (b.firstRow > r) {
                while (b.columns > 1 && Blank(grid.TextMatrix(r, b.columns - 1))) --b.columns;
            }
            blocks.push_back(b);
            if (b.firstRow > r) continue;
        }
        blocks.back().lastRow = r;
    }
    return blocks;
}

}  // namespace

std::vector<std::string> AsciiExportLines(const Grid& grid, const GridCellKinds& kinds, const AsciiLayout& layout) {
    std::vector<std::string> lines;
    auto at = [&](int r, int c) {
        GridText t{grid.TextMatrix(r, c), std::nullopt};
        if (const auto k = kinds.find({r, c}); k != kinds.end()) t.kind = k->second;
        return t;
    };
    const std::vector<GridBlock> blocks = BlocksOf(grid);
    auto keep = [&](const std::string& line, bool heading) {
        if (heading && !layout.includeText) return;
        lines.push_back(line);
    };
    if (!layout.columns) {
        for (const GridBlock& b : blocks) {
            auto rowCells = [&](int r) {
                std::vector<GridText> cells;
                for (int c = 0; c < b.columns; ++c) cells.push_back(at(r, c));
                return cells;
            };
            if (b.firstRow > b.heading) keep(Line(rowCells(b.heading), layout), true);
            for (int r = b.firstRow; r <= b.lastRow; ++r) keep(Line(rowCells(r), layout), false);
        }
        return lines;
    }
    // One line for each grid column: the line of each block that has one in that column (its
    // heading, then a field for each point), blocks after one another.
    for (int c = 0; c < grid.Cols; ++c) {
        std::vector<GridText> cells;
        bool any = false;
        for (const GridBlock& b : blocks) {
            if (c >= b.columns) continue;
            any = true;
            if (b.firstRow > b.heading && layout.includeText) cells.push_back(at(b.heading, c));
            for (int r = b.firstRow; r <= b.lastRow; ++r) cells.push_back(at(r, c));
        }
        if (any) lines.push_back(Line(cells, layout));
    }
    return lines;
}

AsciiExportDialog::AsciiExportDialog(FileOptns& form, const Grid& grid, const GridCellKinds& kinds, Model& model,
                                     Host& host, FileRoutineLinks& links, std::filesystem::path dataFolder)
    : form_(form),
      grid_(grid),
      kinds_(kinds),
      m_(model),
      host_(host),
      links_(links),
      dataFolder_(std::move(dataFolder)) {
    form_.OnActivate = [this] { RestoreAsciiExportOptions(); };
    form_.OnUnload = [this](int&) { SaveAsciiExportOptions(); };
    form_.OnDeactivate = [this] { form_.Unload(); };
    form_.Command1[0].OnClick = [this] { WriteAsciiDataFile(); };
    form_.Command1[1].OnClick = [this] { form_.Unload(); };
}

void AsciiExportDialog::RestoreAsciiExportOptions() {
    const Session& s = m_.session;
    form_.Text1.Text = s.AsciiExportFileName;
    for (int i = 0; i <= 2; ++i) {
        if (s.AsciiExportOptions[i] == 1) form_.Check3D1[i].Value = 1;
    }
}

void AsciiExportDialog::SaveAsciiExportOptions() {
    Session& s = m_.session;
    for (int i = 0; i <= 2; ++i) s.AsciiExportOptions[i] = form_.Check3D1[i].Value != 0 ? 1 : 0;
    s.AsciiExportFileName = form_.Text1.Text;
}

void AsciiExportDialog::WriteAsciiDataFile() {
    Session& s = m_.session;
    FileContext ctx{m_, host_, links_};
    s.EnteredName = form_.Text1.Text;
    if (Trim(s.EnteredName).empty()) {
        host_.MsgBox(kAsciiNeedsName);
        return;
    }
    const bool hasPath = s.EnteredName.find_first_of(":\\/") != std::string::npos;
    std::string target;
    if (hasPath) {
        target = s.EnteredName;
    } else {
        CheckFileName(ctx, "Data");
        if (s.EnteredName.empty() || s.EnteredName == "-~~~999") return;
        target = (dataFolder_ / s.EnteredName).string();
    }
    CheckPathExists(ctx, target);
    if (s.TargetPathCheck == 1) return;
    // The program's own files and Kestrova suspension files are never replaced by the export: the
    // dialog stays with the name, for another one.
    const WriteTarget there = CheckExportTarget(m_, FsPath(target));
    if (there.state == WriteTarget::State::Refused) {
        host_.MsgBox(there.refusal, MsgButtons::OkOnly, MsgIcon::Exclamation, there.refusalTitle);
        return;
    }
    if (s.TargetPathCheck == 0) {
        const MsgAnswer a = host_.MsgBox(kAsciiReplaceQuestion, MsgButtons::YesNoCancel, MsgIcon::Exclamation,
                                         std::string(kAsciiReplaceTitle), there.replaceDefault);
        if (a == MsgAnswer::No) return;
        if (a == MsgAnswer::Cancel) {
            form_.Unload();
            return;
        }
    }
    AsciiLayout layout;
    layout.comma = form_.Check3D1[kAsciiComma].Value != 0;
    layout.includeText = form_.Check3D1[kAsciiIncludeText].Value != 0;
    layout.columns = form_.Check3D1[kAsciiColumns].Value != 0;
    try {
        TextFileWriter out(target);
        for (const std::string& line : AsciiExportLines(grid_, kinds_, layout)) out.WriteLine(line);
        out.Commit();
    } catch (const RunFault& fault) {
        host_.MsgBox("ASCII Data File:\r\r    " + s.EnteredName + "\r\rwas not written: " + fault.what());
        return;
    }
    std::string message = "ASCII Data File:\r\r    " + s.EnteredName + "\r\r";
    message += hasPath ? "Written." : "Written to disk in directory (folder):\r\r    " + dataFolder_.string();
    host_.MsgBox(message);
}

}  // namespace kv
