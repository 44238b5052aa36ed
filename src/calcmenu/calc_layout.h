#pragma once
// The layout file of a calculation tool, `CALC\<topic>.CLC` (`CALC-m\` with metric units), and the
// window layout computed from it.
//
// The file is read on one cursor: a "line" is the rest of the current line; a "field" is the next
// comma-delimited field (several fields may share a line). In order: the title (line), the result
// name (line), its normal upper and lower limits and an unused number (fields), the explanation
// switch (line; a first letter n or N means no explanation block), when there is one its caption,
// its line count n and its text (lines), the number of result rows R (field) and R captions (lines),
// the height anchor row, the number of sections S and the rows of sections 1 and 2 (fields), then
// per section its caption (line) and its rows. A number row is its caption line and two fields,
// the largest and the smallest allowed value; a list row is a line beginning "cmb" (the rest is the
// caption), a field m and m item lines.
//
// A read that fails (the end of the file, a count beyond the Integer range) leaves its item at zero
// or empty and reading goes on, so a missing or short file gives a window with what it did read.
// More than 7 result captions or more than 12 input rows do not fit the window: the extras are read
// (to stay in step) and left out, and `problems` says which file held them. A file that is there
// but cannot be a layout at all is refused (ReadCalcLayoutFile).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/text_file.h"

namespace kv {

class FrmCalcData;

inline constexpr int kCalcMaxResultCaptions = 7;

struct CalcLayoutRow {
    bool list = false;
    std::string caption;
    double max = 0;  // number rows
    double min = 0;
    std::vector<std::string> items;  // list rows
    int section = 1;
};

struct CalcLayout {
    std::string title;
    std::string resultName;
    double resultHigh = 0;
    double resultLow = 0;
    bool explanation = true;
    std::string explanationCaption;
    std::int16_t explanationLines = 0;
    std::string explanationText;
    std::int16_t resultCount = 0;             // R as read
    std::vector<std::string> resultCaptions;  // at most 7
    std::int16_t anchor = 0;
    std::int16_t sections = 0;             // S as read
    std::int16_t sectionRows[2] = {0, 0};  // N1, N2 as read
    std::string sectionCaptions[2];
    std::vector<CalcLayoutRow> rows;  // at most 12, numbered from 1
    std::vector<std::string> problems;
    // Where the first limit, count or line count that holds no number begins (its byte offset in
    // the file); nothing when each one read holds a number.
    std::optional<std::size_t> numberMissingAt;
};

// The relative name of a tool's layout file: "CALC\graph3d.CLC" or "CALC-m\graph3d.CLC".
std::string CalcLayoutName(const std::string& topic, bool metric);

// Reads a layout from `file`; `name` is used in the problems.
CalcLayout ReadCalcLayout(TextFileReader& file, const std::string& name);
// Reads the layout file `name` in `installFolder`; a missing file reads as an empty one. A file
// that is there but cannot be used is refused, as a damaged installation: one that the
// installation's rule refuses (ReadInstallationFile: unreadable, too large, empty, not text), a
// name that leads out of the folder, one whose first line (the title) is blank, one in which a
// limit or a count holds no number, and one that gives no input row. Throws
// DamagedInstallation, its text naming the file and why.
CalcLayout ReadCalcLayoutFile(const std::filesystem::path& installFolder, const std::string& name);

// Lays the window out from the layout: title, result rows, sections, rows, the window range of
// each number row, the explanation, the tab order of the rows and buttons and the window's height.
// The window Top goes to 320 for every mode above 1.
void LayOutCalcMenu(FrmCalcData& form, const CalcLayout& layout, std::int16_t mode);

}  // namespace kv
