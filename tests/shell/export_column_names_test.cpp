// The names the ASCII export gives a report's columns, as the person makes the report and saves it,
// in inches and in metric: every output of the list over both sides, with and without a line
// motion, saved with "Include Text" and without "Comma Separated", by rows and by columns. A reader
// that splits a line at blanks finds each name whole, one a column.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "forms/file_optns.h"
#include "platform/conv.h"
#include "program_rig.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// The words of a text, apart at blanks and line breaks.
std::vector<std::string> Words(const std::string& text) {
    std::string spaced = text;
    for (char& c : spaced) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    std::vector<std::string> words;
    std::istringstream in(spaced);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// A name as the results window shows it, its words one blank apart.
std::string Shown(const std::string& cell) {
    std::string out;
    for (const std::string& w : Words(cell)) out += (out.empty() ? "" : " ") + w;
    return out;
}

// A name as the export wrote it, read back: its joins are blanks again.
std::string ReadBack(std::string name) {
    for (char& c : name) {
        if (c == '_') c = ' ';
    }
    return Shown(name);
}

class ExportColumnNamesTest : public testing_program::ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool Metric() const { return GetParam(); }

    // Reports -> Roll -1 to 1 by 1, both sides, the outputs at list positions `first` to `first` + 4
    // (those there are), and the line motion `line` (list position: 0 none, 2 Dive from -1 to 1 by
    // 1) -> Make Report. Returns false when the list has no output at `first`.
    bool MakeReport(int first, int line) {
        FrmMain& f = app_->Main();
        f.UserActivate();
        f.mnuReports.UserClick();
        FrmCalcData* tool = app_->CalcMenuWindow();
        EXPECT_NE(tool, nullptr);
        if (tool == nullptr) return false;
        FrmCalcData& w = *tool;
        if (first >= w.List1.ListCount()) {
            w.Unload();
            return false;
        }
        w.Combo1[2].UserSelect(2);  // both sides
        w.Combo1[3].UserSelect(0);  // Roll
        w.Combo1[7].UserSelect(line);
        const char* range[] = {"-1", "1", "1"};
        for (int i = 0; i < 3; ++i) {
            w.CalcData[4 + i].UserFocus();
            w.CalcData[4 + i].UserEdit(range[i]);
            if (line != 0) {
                w.CalcData[8 + i].UserFocus();
                w.CalcData[8 + i].UserEdit(range[i]);
            }
        }
        w.Command3.UserFocus();
        for (int k = 0; k < w.List1.ListCount(); ++k) w.List1.SetSelected(k, k >= first && k < first + 5);
        w.Command3.UserClick();
        ExpectNoProblems();
        EXPECT_TRUE(app_->Results().Form().Visible());
        return true;
    }

    // File -> Save as ASCII File -> "Include Text" ticked, "Comma Separated" clear and "Convert to
    // Columns" as `columns` asks, the name typed -> Save File: the file's lines.
    std::vector<std::string> Export(bool columns, const std::string& name) {
        const fs::path target = data_ / name;
        host_.ExpectModal("FileOptns", [&](Form& form) {
            auto& dialog = static_cast<FileOptns&>(form);
            const auto set = [&](int box, bool on) {
                if ((dialog.Check3D1[box].Value() == 1) != on) dialog.Check3D1[box].UserClick();
            };
            set(kAsciiComma, false);
            set(kAsciiIncludeText, true);
            set(kAsciiColumns, columns);
            dialog.Text1.UserEdit(target.string());
            dialog.Command1[0].UserClick();
            if (dialog.Loaded()) dialog.Command1[1].UserClick();
        });
        host_.ExpectMessage("ASCII Data File:", MsgAnswer::Ok);
        app_->Results().Form().mnuSaveToFile.UserClick();
        ExpectNoProblems();
        std::vector<std::string> lines;
        std::istringstream in(testing_main::ReadBytes(target));
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            lines.push_back(l);
        }
        return lines;
    }
};

INSTANTIATE_TEST_SUITE_P(Units, ExportColumnNamesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Metric" : "Inches"; });

// By rows each heading line, split at blanks, gives the names of its block's columns, one a column,
// each reading as the results window shows it; by columns each line begins with its column's whole
// name.
TEST_P(ExportColumnNamesTest, EveryNameIsOneWord) {
    Start(Metric());
    if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    ExpectNoProblems();
    int reports = 0;
    for (int line : {0, 2}) {
        for (int first = 0; MakeReport(first, line); first += 5) {
            SCOPED_TRACE("line motion " + std::to_string(line) + ", outputs from " + std::to_string(first));
            ++reports;
            const Grid& g = app_->Results().Form().GrdOut;
            // The heading rows: the motion's name over the names of the block's lines.
            std::vector<std::vector<std::string>> headings;
            for (int r = 0; r < g.Rows(); ++r) {
                if (Trim(g.TextMatrix(r, 0)) != "Roll") continue;
                std::vector<std::string> names;
                for (int c = 0; c < g.Cols(); ++c) names.push_back(Shown(g.TextMatrix(r, c)));
                while (!names.empty() && names.back().empty()) names.pop_back();
                headings.push_back(names);
            }
            ASSERT_FALSE(headings.empty());
            const std::string tag = std::to_string(line) + "-" + std::to_string(first);

            std::vector<std::vector<std::string>> written;
            for (const std::string& l : Export(false, "rows" + tag + ".txt")) {
                if (l.rfind("Roll", 0) == 0) written.push_back(Words(l));
            }
            ASSERT_EQ(written.size(), headings.size());
            for (std::size_t b = 0; b < headings.size(); ++b) {
                ASSERT_EQ(written[b].size(), headings[b].size()) << ::testing::PrintToString(written[b]);
                for (std::size_t c = 0; c < headings[b].size(); ++c) EXPECT_EQ(ReadBack(written[b][c]), headings[b][c]);
            }

            const std::vector<std::string> byColumns = Export(true, "columns" + tag + ".txt");
            ASSERT_GE(byColumns.size(), headings[0].size());
            for (std::size_t c = 0; c < headings[0].size(); ++c) {
                const std::vector<std::string> words = Words(byColumns[c]);
                ASSERT_FALSE(words.empty());
                EXPECT_EQ(ReadBack(words[0]), headings[0][c]);
            }
            app_->Results().Form().Unload();
        }
    }
    EXPECT_GE(reports, 8);  // every output of the list, five a report, with and without a line motion
}

}  // namespace
}  // namespace kv
