// The definitions list against the shipped row titles and definitions of every suspension type:
// each row the list names is explained as its title reads.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "forms/frm_main.h"
#include "main_window_rig.h"
#include "model/model.h"
#include "platform/conv.h"
#include "platform/scripted_host.h"
#include "shell/main_screen_prints.h"
#include "shell/row_titles.h"
#include "shell/spec_grid_layout.h"
#include "shell/spec_tables.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::TempFolder;

// The words of at least three letters of a text, in lower case.
std::set<std::string> Words(const std::string& text) {
    std::set<std::string> words;
    std::string word;
    for (char c : text + " ") {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            if (word.size() >= 3 && word != "deg") words.insert(word);
            word.clear();
        }
    }
    return words;
}

// For every suspension type and the choices that retitle rows (end, steering, springs, axle
// U-joints, spring mounts), each row the list names is explained as its title reads: the strut's
// axis rows are not explained as the upper ball joint and pivot of a wishbone, nor the axle
// U-joints row as a bell crank.
TEST(DefinitionsListTest, EachRowIsExplainedAsItsTitleReadsForEveryType) {
    struct Variant {
        const char* what;
        std::int16_t type, subType, end;
        const char *steering, *springs, *uJoints, *attach;
        int row;               // a row this variant retitles (0: none)
        const char* expected;  // what its definition says
    };
    const Variant variants[] = {
        {"double A-arm front", 0, 0, 0, "0", "1", "0", "0", 0, ""},
        {"double A-arm, center link, push rods", 0, 0, 0, "1", "2", "0", "0", 16, "Push Rod mount on the Lower A Arm"},
        {"double A-arm rear, pull rods", 0, 0, 1, "0", "3", "0", "0", 24, "Pull Rod"},
        {"strut front", 1, 0, 0, "0", "1", "0", "0", 1, "Top axis of the Strut's motion"},
        {"double A-arm rear, pull rods, axle U-joints", 0, 0, 1, "0", "3", "1", "0", 24, "U-joints"},
        {"strut rear", 1, 0, 1, "0", "1", "0", "0", 2, "Bottom axis of the Strut's motion"},
        {"four-link", 2, 0, 1, "0", "1", "1", "1", 0, ""},
        {"three-link, Watts link", 3, 2, 1, "0", "1", "0", "1", 16, "the spring's lower seat"},
        {"four-link with Panhard bar", 5, 0, 1, "0", "1", "0", "0", 0, ""},
        {"ladder bars", 6, 1, 1, "0", "1", "1", "0", 0, ""},
        {"leaf springs", 7, 0, 1, "0", "1", "0", "1", 0, ""},
        {"trailing arm", 8, 0, 1, "0", "2", "0", "0", 16, "Push Rod mount on the Trailing Arm"},
        {"independent rear", 9, 0, 1, "0", "3", "0", "0", 16, "Pull Rod mount on the Upper A Arm"},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.what);
        TempFolder data;
        ScriptedHost host;
        auto model = std::make_unique<Model>();
        Model& m = *model;
        InitSpecTables(m);
        m.session.SuspensionType = v.type;
        m.session.SuspensionSubType = v.subType;
        m.session.CurrentEnd = v.end;
        m.points.SolveRearFlag = v.end;
        auto spec = [&](int offset) -> std::string& {
            return m.specs.SpecText[m.specs.SpecSectionStart[2] + 30 * v.end + offset];
        };
        spec(3) = v.steering;
        spec(4) = v.springs;
        spec(19) = v.uJoints;
        spec(20) = v.attach;
        FrmMain form(host);
        LoadRowTitles(m, host, testing_main::kShipped);
        SetPointAxisLabels(m);
        form.Grid1.Width = 8895;
        LayOutSpecGrid(m, form.Grid1);
        const fs::path path = WriteDefinitionsList(m, form, testing_main::kShipped, data.path());

        // Title, a blank line, the pieces of its definition, two blank lines.
        std::ifstream in(path, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        ASSERT_GE(lines.size(), 2u);
        bool sawRetitled = v.row == 0;
        int rows = 0;
        for (std::size_t i = 2; i + 1 < lines.size(); ++rows) {
            const std::string title = lines[i];
            std::string definition;
            for (i += 2; i < lines.size() && lines[i] != " "; ++i) definition += lines[i];
            i += 2;
            std::set<std::string> shared;
            const std::set<std::string> titleWords = Words(title), definitionWords = Words(definition);
            for (const std::string& w : titleWords) {
                if (definitionWords.count(w) != 0) shared.insert(w);
            }
            EXPECT_FALSE(shared.empty()) << "'" << title << "' explained as: " << definition;
            if (v.row != 0 && title == Trim(m.session.RowTitles[v.row])) {
                sawRetitled = true;
                EXPECT_NE(definition.find(v.expected), std::string::npos) << title << ": " << definition;
            }
        }
        EXPECT_GT(rows, 20);
        EXPECT_TRUE(sawRetitled) << m.session.RowTitles[v.row];
    }
}

}  // namespace
}  // namespace kv
