#pragma once
// The ASCII export of the results grid (`FileOptns`, `WriteAsciiDataFile`): one line per grid row
// (or per grid column with "Convert to Columns"), fields separated by commas or left-aligned in
// 14-character columns, text cells kept (every blank of a name becomes "_" in the column layout,
// so each name is one word; a comma-separated field holds no comma) or left out, with the severity words Some,
// Moderate and Severe written as 1 to 3. A result cell is written by its kind, not by the words
// that show it: a figure as its number; no figure (of any kind) as an empty field, or with text as
// the grid shows it ("None" where the lines do not cross). Every row has the fields of its block's
// heading; with "Convert to Columns" every channel's line is written, a field for each point,
// blank or not.
//
// A name with a folder in it (":", "\" or "/") is written where it says; a plain name goes to the
// data folder. The target takes the decision of CheckWriteTarget: the program's own files and
// Kestrova suspension files are refused with a message (the dialog stays, for another name);
// another existing file is replaced only after the person agrees, No being the default answer. A
// file that cannot be written is reported as not written.

#include <filesystem>
#include <string>
#include <vector>

#include "files/file_links.h"
#include "forms/file_optns.h"
#include "forms/frm_disp_grid.h"
#include "model/model.h"
#include "platform/grid.h"
#include "platform/host.h"

namespace kv {

inline constexpr std::size_t kAsciiFieldWidth = 14;
inline constexpr const char* kAsciiNeedsName = "You must enter a valid file name first.";
inline constexpr const char* kAsciiReplaceTitle = "Data File Already Exists";
inline constexpr const char* kAsciiReplaceQuestion = "This data file already exists.  Do you want to replace it?";

struct AsciiLayout {
    bool comma = false;
    bool includeText = false;
    bool columns = false;
};

// The lines of the file for the grid in that layout (without line ends). The grid is read in
// blocks as the results window writes them: a heading row (a capital first cell), its point rows,
// and blank rows between blocks, which give no line. `kinds` names the result cells among them.
std::vector<std::string> AsciiExportLines(const Grid& grid, const GridCellKinds& kinds, const AsciiLayout& layout);

class AsciiExportDialog {
  public:
    // `grid`: the results grid and `kinds` the kinds of its result cells; `dataFolder`: where a
    // plain name is written.
    AsciiExportDialog(FileOptns& form, const Grid& grid, const GridCellKinds& kinds, Model& model, Host& host,
                      FileRoutineLinks& links, std::filesystem::path dataFolder);

    FileOptns& Form() { return form_; }

    void RestoreAsciiExportOptions();
    void SaveAsciiExportOptions();
    void WriteAsciiDataFile();

  private:
    FileOptns& form_;
    const Grid& grid_;
    const GridCellKinds& kinds_;
    Model& m_;
    Host& host_;
    FileRoutineLinks& links_;
    std::filesystem::path dataFolder_;
};

}  // namespace kv
