// The layout file: reading on one cursor, the window geometry computed from it, files that do not
// fit, and a check of every shipped layout.

#include "calcmenu/calc_layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <set>

#include "calc_menu_rig.h"
#include "damaged_file.h"
#include "forms/frm_calc_data.h"
#include "model/preferences.h"
#include "platform/folders.h"
#include "platform/null_host.h"

namespace kv::testing_calc {
namespace {

std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

CalcLayout Read(const std::vector<std::string>& lines) {
    TextFileReader file(Join(lines));
    return ReadCalcLayout(file, "CALC\\test.CLC");
}

// R = 3, S = 1, N1 = 4, no explanation, anchor 4.
const std::vector<std::string> kFirstExample = {
    "Test Tool", "Thing",    "10,0,0",     "No", "3",  "Result A", "Result B",  "Result C", "4,1,4,0",  "Section One",
    "Row One",   "100,-100", "cmbRow Two", "2",  "Up", "Down",     "Row Three", "5,1",      "Row Four", "5,1"};

// R = 2, S = 2, N1 = 2, N2 = 2, explanation with n = 3, anchor 4.
const std::vector<std::string> kSecondExample = {"Second Tool", "Other",       "1,0,0",    "Yes",      "How it works",
                                                 "3",           "Some words.", "2",        "Result A", "Result B",
                                                 "4",           "2",           "2",        "2",        "Section One",
                                                 "Row One",     "1,0",         "Row Two",  "1,0",      "Section Two",
                                                 "Row Three",   "1,0",         "Row Four", "1,0"};

TEST(CalcLayoutTest, WorkedFiguresOfTheTwoExamples) {
    NullHost host;
    {
        FrmCalcData f(host);
        const CalcLayout l = Read(kFirstExample);
        EXPECT_TRUE(l.problems.empty());
        LayOutCalcMenu(f, l, 3);
        EXPECT_EQ(f.Frame3D1.Top(), 1300);
        EXPECT_EQ(f.Frame3D1.Height(), 1840);
        const double tops[] = {1600, 1960, 2320, 2680};
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(f.CalcSpec[k].Top(), tops[k - 1]) << k;
            EXPECT_EQ(f.CalcData[k].Top(), tops[k - 1]) << k;
            EXPECT_EQ(f.Combo1[k].Top(), tops[k - 1]) << k;
        }
        for (CommandButton* b : {&f.Command1, &f.Command2, &f.Command3, &f.Command4}) EXPECT_EQ(b->Top(), 3205);
        EXPECT_EQ(f.Height(), 4340);
        EXPECT_EQ(f.Top(), 320);
        EXPECT_EQ(f.Caption(), "Test Tool");
        EXPECT_EQ(f.ResultName, "Thing");
        EXPECT_EQ(f.ResultHigh, 10);
        EXPECT_FALSE(f.Frame3D2.Visible());
        EXPECT_FALSE(f.Frame3D3.Visible());
        EXPECT_FALSE(f.Label1.Visible());
        // Result rows: three shown and emptied, the rest hidden.
        for (int i = 0; i <= 5; ++i) EXPECT_EQ(f.CalcOutName[i].Visible(), i < 3) << i;
        EXPECT_EQ(f.CalcOutName[2].Caption(), "Result C");
        // Number and list rows; the ranges; the rows after the last hidden; the tab order.
        EXPECT_EQ(f.CalcSpec[1].Width(), 2550);
        EXPECT_EQ(f.CalcData[1].Width(), 800);
        EXPECT_EQ(f.CalcData[1].Left(), 2900);
        EXPECT_FALSE(f.Combo1[1].Visible());
        EXPECT_EQ(f.InputMax[1], 100);
        EXPECT_EQ(f.InputMin[1], -100);
        EXPECT_EQ(f.CalcSpec[2].Caption(), "Row Two");
        EXPECT_EQ(f.CalcSpec[2].Width(), 1575);
        EXPECT_EQ(f.Combo1[2].Left(), 1890);
        EXPECT_EQ(f.Combo1[2].ListCount(), 2);
        EXPECT_FALSE(f.CalcData[2].Visible());
        for (int k = 5; k <= 12; ++k) {
            EXPECT_FALSE(f.CalcSpec[k].Visible()) << k;
            EXPECT_FALSE(f.CalcData[k].Visible()) << k;
            EXPECT_FALSE(f.Combo1[k].Visible()) << k;
        }
        EXPECT_LT(f.CalcData[4].TabIndex(), f.Command3.TabIndex());
        EXPECT_EQ(f.Command3.TabIndex() + 1, f.Command2.TabIndex());
        EXPECT_EQ(f.Command2.TabIndex() + 1, f.Command1.TabIndex());
        EXPECT_EQ(f.Command1.TabIndex() + 1, f.Command4.TabIndex());
    }
    {
        FrmCalcData f(host);
        LayOutCalcMenu(f, Read(kSecondExample), 1);
        EXPECT_EQ(f.Frame3D1.Top(), 1000);
        EXPECT_EQ(f.Frame3D1.Height(), 1120);
        EXPECT_TRUE(f.Frame3D2.Visible());
        EXPECT_EQ(f.Frame3D2.Top(), 2120);
        EXPECT_EQ(f.Frame3D2.Height(), 1120);
        const double tops[] = {1320, 1680, 2580, 2940};
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(f.CalcData[k].Top(), tops[k - 1]) << k;
        EXPECT_EQ(f.Frame3D3.Top(), 3440);
        EXPECT_EQ(f.Frame3D3.Height(), 1090);
        EXPECT_EQ(f.Label1.Height(), 790);
        EXPECT_EQ(f.Command3.Top(), 4670);
        EXPECT_EQ(f.Height(), 5800);
        EXPECT_EQ(f.Top(), kCalcMenuTop);  // mode 1 keeps the designed Top
        EXPECT_EQ(f.Frame3D2.Caption(), "Section Two");
        EXPECT_EQ(f.Frame3D3.Caption(), "How it works");
        EXPECT_EQ(f.Label1.Caption(), "Some words.");
    }
}

TEST(CalcLayoutTest, RowKindsAndSwitches) {
    NullHost host;
    // "cmb" only in lower case makes a list; a first item "Yes" (exactly) makes the short list.
    const CalcLayout l =
        Read({"T",       "R", "1,0,0", "none", "0",         "3,1,4,0", "S",        "cmbShort", "2",  "Yes", "No",
              "cmbLong", "2", "yes",   "No",   "CMBnumber", "1,0",     "cmbOther", "2",        "No", "Yes"});
    EXPECT_FALSE(l.explanation);  // "none" begins with n
    FrmCalcData f(host);
    LayOutCalcMenu(f, l, 2);
    EXPECT_EQ(f.CalcSpec[1].Width(), 2550);
    EXPECT_EQ(f.Combo1[1].Left(), 2900);
    EXPECT_EQ(f.Combo1[1].Width(), 800);
    for (int k : {2, 4}) {
        EXPECT_EQ(f.CalcSpec[k].Width(), 1575) << k;
        EXPECT_EQ(f.Combo1[k].Left(), 1890) << k;
        EXPECT_EQ(f.Combo1[k].Width(), 1815) << k;
    }
    EXPECT_EQ(f.CalcSpec[3].Caption(), "CMBnumber");
    EXPECT_TRUE(f.CalcData[3].Visible());
    // R = 0: every result row hidden, the first section at 400.
    EXPECT_EQ(f.Frame3D1.Top(), 400);
    for (int i = 0; i <= 5; ++i) EXPECT_FALSE(f.CalcOutData[i].Visible()) << i;
    // An empty switch line expects an explanation.
    EXPECT_TRUE(Read({"T", "R", "1,0,0", ""}).explanation);
    // S = 1 still reads N2.
    const CalcLayout one = Read({"T", "R", "1,0,0", "No", "0", "1,1,1,5", "S", "Row", "1,0"});
    EXPECT_EQ(one.rows.size(), 1u);
    EXPECT_EQ(one.sectionRows[1], 5);
}

TEST(CalcLayoutTest, AMissingOrShortFileGivesWhatWasRead) {
    NullHost host;
    TempFolder install;
    const CalcLayout missing = ReadCalcLayoutFile(install.path(), "CALC\\nothing.CLC");
    EXPECT_TRUE(missing.explanation);
    EXPECT_EQ(missing.resultCount, 0);
    EXPECT_TRUE(missing.rows.empty());
    FrmCalcData f(host);
    LayOutCalcMenu(f, missing, 5);
    EXPECT_EQ(f.Caption(), "");
    EXPECT_TRUE(f.Frame3D3.Visible());
    EXPECT_TRUE(f.Command3.Visible());
    EXPECT_FALSE(f.CalcData[1].Visible());
    // A file that ends inside the rows keeps the rows it read.
    const CalcLayout shortFile = Read({"T", "R", "1,0,0", "No", "0", "2,1,3,0", "S", "One", "4,1", "cmbTwo", "3", "a"});
    ASSERT_EQ(shortFile.rows.size(), 3u);
    EXPECT_EQ(shortFile.rows[0].max, 4);
    EXPECT_EQ(shortFile.rows[1].items.size(), 3u);
    EXPECT_EQ(shortFile.rows[1].items[1], "");
}

// A layout file that is there but cannot be a layout is refused as a damaged installation, as one
// over the size limit is: no window is laid out from it, and the message names the file and why.
TEST(CalcLayoutTest, AFileThatCannotBeALayoutIsRefusedWithItsNameAndCause) {
    // Bytes that are no text of ours: the same every run.
    const std::string noise = test_support::NoiseBytes(12345, 700);
    const std::string noRows = Join({"T", "R", "1,0,0", "No", "0", "1,1,0,0", "S"});
    const std::string blankTitle = Join({" ", "R", "1,0,0", "No", "0", "1,1,1,0", "S", "Row", "1,0"});
    const std::string wordForLimit = Join({"T", "R", "1,0,0", "No", "0", "1,1,1,0", "S", "Row", "high,0"});
    const std::string wordForCount = Join({"T", "R", "1,0,0", "Yes", "Box", "three", "Text", "0", "1,1,1,0"});
    struct Case {
        const char* kind;
        std::string content;  // a file's content, or "folder", "pipe", "loop"
        std::string cause;    // empty: only the damaged-installation text is checked
    };
    const Case cases[] = {
        {"folder", "folder", "Path/File access error (a folder, not a file)"},
        {"pipe", "pipe", "Path/File access error (not a regular file: a named pipe, a device or a socket)"},
        {"loop", "loop", "Bad file name or number (its symbolic links go round in a loop)"},
        {"empty", "", "Not a layout file (it is empty)"},
        {"blank title", blankTitle, "Not a layout file (its first line, the title, is blank)"},
        {"no rows", noRows, "Not a layout file (it gives no input row)"},
        {"a word for a limit", wordForLimit, "Not a layout file (line 9 should hold a number)"},
        {"a word for a line count", wordForCount, "Not a layout file (line 6 should hold a number)"},
        {"random bytes", noise, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TempFolder install;
        const fs::path file = install.path() / "CALC" / "animate2.CLC";
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(test_support::PutDamagedFile(file, c.content));
        try {
            ReadCalcLayoutFile(install.path(), "CALC\\animate2.CLC");
            ADD_FAILURE() << "not refused";
        } catch (const DamagedInstallation& refused) {
            const std::string text = refused.what();
            const std::string tail =
                ": " + file.string() + "\r\rThis file of the installation is damaged: install Kestrova again.";
            if (!c.cause.empty()) {
                EXPECT_EQ(text, c.cause + tail);
            } else {
                EXPECT_EQ(text.rfind("Not a layout file (line ", 0), 0u) << text;
                EXPECT_NE(text.find(tail), std::string::npos) << text;
            }
        }
    }
    // A layout over the size limit is refused the same way.
    TempFolder install;
    fs::create_directories(install.path() / "CALC");
    std::ofstream(install.path() / "CALC" / "big.CLC", std::ios::binary)
        << std::string(kLargestInstallFileRead + 1, 'a');
    EXPECT_THROW(ReadCalcLayoutFile(install.path(), "CALC\\big.CLC"), DamagedInstallation);
}

TEST(CalcLayoutTest, RowsAndResultsBeyondTheWindowAreLeftOutAndNamed) {
    std::vector<std::string> lines = {"T", "R", "1,0,0", "No", "8"};
    for (int i = 0; i < 8; ++i) lines.push_back("Result " + std::to_string(i));
    lines.insert(lines.end(), {"12,2,7,7", "One"});
    for (int i = 1; i <= 7; ++i) lines.insert(lines.end(), {"Row " + std::to_string(i), "1,0"});
    lines.push_back("Two");
    for (int i = 8; i <= 14; ++i) lines.insert(lines.end(), {"Row " + std::to_string(i), "1,0"});
    const CalcLayout l = Read(lines);
    EXPECT_EQ(l.resultCaptions.size(), 7u);
    ASSERT_EQ(l.rows.size(), 12u);
    EXPECT_EQ(l.rows[11].caption, "Row 12");
    ASSERT_EQ(l.problems.size(), 2u);
    EXPECT_NE(l.problems[0].find("CALC\\test.CLC has 8 result rows"), std::string::npos);
    EXPECT_NE(l.problems[1].find("CALC\\test.CLC has 14 input rows"), std::string::npos);
    NullHost host;
    FrmCalcData f(host);
    LayOutCalcMenu(f, l, 3);
    EXPECT_EQ(f.CalcOutName[6].Caption(), "Result 6");
    EXPECT_EQ(f.CalcSpec[12].Caption(), "Row 12");
}

// Every shipped layout reads to its end with nothing left out, fits the window, and has its
// metric twin.
TEST(CalcLayoutTest, EveryShippedLayoutFits) {
    const fs::path data = KV_DATA_DIR;
    std::set<std::string> names[2];
    int checked = 0;
    for (int metric = 0; metric <= 1; ++metric) {
        const fs::path folder = data / (metric == 1 ? "CALC-m" : "CALC");
        if (!fs::exists(folder)) continue;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            SCOPED_TRACE(name);
            names[metric].insert(name);
            EXPECT_EQ(entry.path().extension(), ".CLC");
            TextFileReader file = TextFileReader::Open(entry.path(), kLargestFileRead);
            const CalcLayout l = ReadCalcLayout(file, name);
            EXPECT_TRUE(l.problems.empty());
            EXPECT_TRUE(file.AtEnd()) << "the file goes on after its last row";
            EXPECT_FALSE(l.numberMissingAt.has_value());
            EXPECT_NO_THROW(ReadCalcLayoutFile(folder.parent_path(), folder.filename().string() + "\\" + name));
            EXPECT_GE(l.resultCount, 0);
            EXPECT_LE(l.resultCount, 7);
            EXPECT_TRUE(l.sections == 1 || l.sections == 2);
            const int rows = l.sectionRows[0] + (l.sections == 2 ? l.sectionRows[1] : 0);
            EXPECT_EQ(static_cast<int>(l.rows.size()), rows);
            EXPECT_LE(rows, 12);
            EXPECT_GE(l.anchor, 1);
            EXPECT_LE(l.anchor, rows);
            if (l.explanation) {
                EXPECT_GT(l.explanationLines, 0);
            }
            for (const CalcLayoutRow& row : l.rows) {
                if (row.list) {
                    EXPECT_FALSE(row.items.empty()) << row.caption;
                } else {
                    EXPECT_LE(row.min, row.max) << row.caption;
                }
            }
            EXPECT_LE(l.resultLow, l.resultHigh);
            ++checked;
        }
    }
    EXPECT_EQ(names[0], names[1]);
    EXPECT_GT(checked, 0);
}

// How a limit of an English layout stands in its metric twin, by the factors the program converts
// its figures with.
enum class LimitKind {
    Unknown,  // a row this test does not know: it fails, so that no new row passes unread
    Same,     // degrees, percent, millimetres, a scale, a count, a limit no figure meets: the same number
    Length,   // inches in the one, centimetres in the other: x 2.54
    Weight,   // pounds and kilograms: / 2.205
    Rate,     // pounds per inch and kilograms per centimetre: / (2.205 x 2.54)
};

// The kind of a limit: by the unit an English caption ends in, with the metric caption's unit to
// match; else by the table of the shipped layouts' rows ("result" is the tool's result).
struct KindOfLimit {
    LimitKind kind = LimitKind::Unknown;
    std::string metricUnit;  // the unit the metric caption must end in; empty when it names none
};

KindOfLimit KindOf(const std::string& file, const std::string& caption) {
    const auto endsWith = [&](const std::string& tail) {
        return caption.size() >= tail.size() && caption.compare(caption.size() - tail.size(), tail.size(), tail) == 0;
    };
    static const std::pair<const char*, KindOfLimit> units[] = {
        {", in", {LimitKind::Length, ", cm"}}, {"(in)", {LimitKind::Length, "(cm)"}},
        {", lb", {LimitKind::Weight, ", Kg"}}, {", lb/in", {LimitKind::Rate, ", Kg/cm"}},
        {", deg", {LimitKind::Same, ", deg"}}, {", %", {LimitKind::Same, ", %"}},
        {", mm", {LimitKind::Same, ", mm"}},
    };
    for (const auto& [tail, kind] : units) {
        if (endsWith(tail)) return kind;
    }
    using K = LimitKind;
    // The rows of the graph, report and animate tools hold Dive and Steer (lengths) or Roll: the
    // layout gives a length's limits, and the menu holds a Roll row to the same number of degrees
    // (pinned through the program in sweep_tool_test.cpp and animate_tool_test.cpp).
    const std::map<std::string, K> sweep = {
        {"result", K::Same},          {"1st Start At", K::Length}, {"1st End At", K::Length},
        {"1st Step Size", K::Length}, {"2nd Start At", K::Length}, {"2nd End At", K::Length},
        {"2nd Step Size", K::Length}, {"Hold Dive At", K::Length}, {"Hold Steer At", K::Length}};
    static const std::map<std::string, std::map<std::string, K>> rows = {
        {"AdjStrut.CLC", {{"result", K::Same}, {"Sideways Amount", K::Length}, {"Fore and Aft Amount", K::Length}}},
        {"Adjust.CLC", {{"result", K::Length}, {"Right Change", K::Length}, {"Left Change", K::Length}}},
        {"CGHT.CLC", {{"result", K::Length}}},
        {"CTWtDist.CLC", {{"result", K::Weight}}},
        {"Move.CLC", {{"result", K::Same}, {"Amount", K::Length}}},
        {"TireDia.CLC", {{"result", K::Length}}},
        {"TrackMap.CLC", {{"result", K::Same}, {"2nd Map Full Scale", K::Same}}},
        {"animate2.CLC",
         {{"result", K::Same},
          {"1st Move To", K::Length},
          {"2nd Move To", K::Length},
          {"3rd Move To", K::Length},
          {"4th Move To", K::Length},
          {"File", K::Same}}},
        {"graph3d.CLC", sweep},
        {"report3d.CLC", sweep},
        {"nas-arms.CLC",
         {{"result", K::Length},
          {"Effective Length", K::Length},
          {"Ball Joint Position", K::Length},
          {"New Effective Length", K::Length},
          {"New Ball Joint Position", K::Length}}},
        {"offset.CLC", {{"result", K::Length}}},
        {"optimize.CLC", {{"result", K::Same}}},
        {"pitman.CLC", {{"result", K::Length}}},
        {"rollbar.CLC", {{"result", K::Rate}}},
        {"shimnew.CLC", {{"result", K::Length}, {"Custom Thickness Added", K::Length}}},
        // The spring tool sets the limits of its dimension rows by the spring's kind.
        {"spring.CLC",
         {{"result", K::Rate},
          {"Dimension 1", K::Same},
          {"Dimension 2", K::Same},
          {"Dimension 3", K::Same},
          {"Dimension 4", K::Same},
          {"Dimension 5", K::Same}}},
    };
    const auto tool = rows.find(file);
    if (tool == rows.end()) return {};
    const auto row = tool->second.find(caption);
    if (row == tool->second.end()) return {};
    return {row->second, ""};
}

// The metric limit an English limit stands for, as the program converts a figure of its kind.
double Converted(LimitKind kind, double inchLimit) {
    switch (kind) {
        case LimitKind::Length: return inchLimit * kMetricLengthFactor;
        case LimitKind::Weight: return inchLimit / kMetricWeightFactor;
        case LimitKind::Rate: return inchLimit / (kMetricWeightFactor * kMetricLengthFactor);
        default: return inchLimit;
    }
}

// Every metric layout against its English twin: the same rows in the same order, and each limit
// the English limit converted by its row's kind, to the three decimals a layout writes (an angle,
// a share or a count the same number). A row of unknown kind fails.
TEST(CalcLayoutTest, MetricLimitsAreTheInchLimitsConvertedByTheirKind) {
    const fs::path data = KV_DATA_DIR;
    std::map<LimitKind, int> checked;
    for (const auto& entry : fs::directory_iterator(data / "CALC")) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const CalcLayout english = ReadCalcLayoutFile(data, "CALC\\" + name);
        const CalcLayout metric = ReadCalcLayoutFile(data, "CALC-m\\" + name);
        struct Limits {
            std::string caption;
            double high, low;
        };
        std::vector<Limits> inches{{"result", english.resultHigh, english.resultLow}};
        std::vector<Limits> cm{{"result", metric.resultHigh, metric.resultLow}};
        ASSERT_EQ(english.rows.size(), metric.rows.size());
        for (std::size_t r = 0; r < english.rows.size(); ++r) {
            ASSERT_EQ(english.rows[r].list, metric.rows[r].list) << english.rows[r].caption;
            if (english.rows[r].list) continue;
            inches.push_back({english.rows[r].caption, english.rows[r].max, english.rows[r].min});
            cm.push_back({metric.rows[r].caption, metric.rows[r].max, metric.rows[r].min});
        }
        for (std::size_t k = 0; k < inches.size(); ++k) {
            SCOPED_TRACE(inches[k].caption + " / " + cm[k].caption);
            const KindOfLimit kind = KindOf(name, inches[k].caption);
            if (kind.kind == LimitKind::Unknown) {
                ADD_FAILURE() << "a limit of unknown kind: name its kind in KindOf";
                continue;
            }
            if (kind.metricUnit.empty()) {
                EXPECT_EQ(cm[k].caption, inches[k].caption);
            } else {
                EXPECT_TRUE(cm[k].caption.ends_with(kind.metricUnit)) << "the metric caption's unit";
            }
            EXPECT_NEAR(cm[k].high, Converted(kind.kind, inches[k].high), 0.0005);
            EXPECT_NEAR(cm[k].low, Converted(kind.kind, inches[k].low), 0.0005);
            ++checked[kind.kind];
        }
    }
    EXPECT_GT(checked[LimitKind::Length], 40);
    EXPECT_EQ(checked[LimitKind::Weight], 5);
    EXPECT_EQ(checked[LimitKind::Rate], 2);
}

// The unit word an explanation names right after `motion` ("Dive and Steer in inches": Dive's
// and Steer's are "inches"), or empty.
std::string UnitNamedFor(const std::string& text, const std::string& motion) {
    const std::size_t at = text.find(motion);
    if (at == std::string::npos) return "";
    std::size_t best = std::string::npos;
    std::string unit;
    for (const char* word : {"inches", "centimeters", "degrees"}) {
        const std::size_t w = text.find(word, at);
        if (w < best) {
            best = w;
            unit = word;
        }
    }
    return unit;
}

// The explanations that name the motions' units name, for each motion, the unit its boxes are held
// in: Dive and Steer lengths in the folder's unit, Roll degrees in both; and no explanation of a
// folder names a unit of the other.
TEST(CalcLayoutTest, TheExplanationsNameEachMotionsUnit) {
    const fs::path data = KV_DATA_DIR;
    struct Folder {
        const char* name;
        const char* length;
        std::vector<std::string> foreign;
    };
    for (const Folder& folder :
         {Folder{"CALC", "inches", {"centimeters", "kg/cm"}}, Folder{"CALC-m", "centimeters", {"inches", "lb/in"}}}) {
        int named = 0;
        for (const auto& entry : fs::directory_iterator(data / folder.name)) {
            const std::string file = entry.path().filename().string();
            SCOPED_TRACE(std::string(folder.name) + "\\" + file);
            const CalcLayout l = ReadCalcLayoutFile(data, std::string(folder.name) + "\\" + file);
            for (const std::string& word : folder.foreign) EXPECT_EQ(l.explanationText.find(word), std::string::npos);
            if (file != "animate2.CLC" && file != "graph3d.CLC" && file != "report3d.CLC") continue;
            EXPECT_EQ(UnitNamedFor(l.explanationText, "Dive"), folder.length) << l.explanationText;
            EXPECT_EQ(UnitNamedFor(l.explanationText, "Steer"), folder.length) << l.explanationText;
            EXPECT_EQ(UnitNamedFor(l.explanationText, "Roll"), "degrees") << l.explanationText;
            ++named;
        }
        EXPECT_EQ(named, 3);
    }
}

}  // namespace
}  // namespace kv::testing_calc
