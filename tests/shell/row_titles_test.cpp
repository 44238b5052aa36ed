/*
 * Tests the loading of row titles: which title file a suspension type and sub type pick, how the
 * flag line after each title fills RowIsOutput and LastInputRow, how metric, toe and other
 * preferences rewrite titles and unit factors, and the fixed per-type adjustments made after
 * reading. Each test writes title files into the fixture's installation with WriteLines, sets
 * fields on the model m, calls Load and checks m.session, m.prefs and the host's prompts. The
 * failure tests check that a missing, short, overlong or damaged file leaves no titles of the type
 * loaded before, is reported once, and still gets the fixed adjustments. ReadRowKinds is checked
 * on its own: when it fails it gives a problem string and no kinds.
 */
#include "shell/row_titles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "damaged_file.h"
#include "platform/text_file.h"
#include "spec_grid_fixture.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing::ShippedData;
using testing::SpecGridTest;

// A row-title file of `rows` rows ("Row k, in" input rows), with some rows given their own title
// and flag.
std::vector<std::string> TitleLines(int rows, const std::vector<std::pair<int, std::pair<std::string, int>>>& own) {
    // Each row gives two lines, the title and then its flag. TitleLines(3, {{1, {"Out", 1}}})
    // gives "Row 0, in", " 0 ", "Out", " 1 ", "Row 2, in", " 0 ".
    std::vector<std::string> lines;
    for (int k = 0; k < rows; ++k) {
        std::string title = "Row " + std::to_string(k) + ", in";
        int flag = 0;
        // The loop does not stop at a match, so a later entry in `own` for the same row wins.
        for (const auto& [row, entry] : own) {
            if (row == k) {
                title = entry.first;
                flag = entry.second;
            }
        }
        lines.push_back(title);
        // The flag is padded with spaces, so the reader has to read it as a number and not match
        // the line exactly.
        lines.push_back(" " + std::to_string(flag) + " ");
    }
    return lines;
}

class RowTitlesTest : public SpecGridTest {
  protected:
    // Reads from install_, where WriteLines puts the files; the shipped-data test calls
    // LoadRowTitles directly with another folder.
    void Load() { LoadRowTitles(m, host, install_); }
    const std::string& Title(int row) const { return m.session.RowTitles[row]; }
};

TEST(RowFileSuffix, FollowsTheTypeAndTheLateralLink) {
    struct Case {
        std::int16_t type, sub;
        const char* suffix;
    };
    // Only these pairs are checked: types 0 and 1 use the base file; 2, and 5 with sub 1, give
    // "4"; 5 with sub 2, and 7 with sub 3, give "W"; 8 gives "C3" and 9 gives "IRS".
    for (const Case& c : {Case{0, 0, ""}, Case{1, 2, ""}, Case{2, 0, "4"}, Case{5, 1, "4"}, Case{5, 2, "W"},
                          Case{7, 3, "W"}, Case{8, 2, "C3"}, Case{9, 0, "IRS"}}) {
        EXPECT_EQ(RowFileSuffixFor(c.type, c.sub), c.suffix) << "type " << c.type << " sub " << c.sub;
    }
    // The suffix goes just before ".txt", and the path uses a backslash separator.
    EXPECT_EQ(RowTitlesFileName("W"), "text\\rowtitlesW.txt");
    EXPECT_EQ(RowHelpFileName(""), "text\\rowhelp.txt");
}

TEST_F(RowTitlesTest, ReadsTheFileOfTheTypeAndItsFlags) {
    // In the base file rows 0 and 2 carry flag 1 (outputs); in the W file every row carries flag
    // 0.
    WriteLines("text/rowtitles.txt", TitleLines(3, {{0, {"Location", 1}}, {2, {"Out Row, deg", 1}}}));
    WriteLines("text/rowtitlesW.txt", TitleLines(3, {{1, {"  Watts Row, in  ", 0}}}));
    // Type 5 with sub 2 picks rowtitlesW.txt, whose row 1 is padded, which tests trimming.
    m.session.SuspensionType = 5;
    m.session.SuspensionSubType = 2;
    Load();
    EXPECT_EQ(m.session.RowFileSuffix, "W");
    EXPECT_EQ(Title(1), "Watts Row, in");  // trimmed
    // Every W row has flag 0, so the last input row is the last row, 2.
    EXPECT_EQ(m.session.LastInputRow, 2);

    m.session.SuspensionType = 0;
    m.session.SuspensionSubType = 0;
    // Loading again with type 0 must switch back to the base file and replace the W file's titles.
    Load();
    EXPECT_EQ(m.session.RowFileSuffix, "");
    EXPECT_EQ(Title(1), "Row 1, in");
    EXPECT_EQ(m.session.RowIsOutput[0], 1);
    EXPECT_EQ(m.session.RowIsOutput[2], 1);
    EXPECT_EQ(m.session.LastInputRow, 1);  // the last row read with flag 0
    EXPECT_TRUE(host.Problems().empty());
}

TEST_F(RowTitlesTest, UnitWordsAndRowKindsFollowTheMetricPreference) {
    WriteLines("text/rowtitles.txt", TitleLines(4, {{1, {"Spring Length, in", 1}},
                                                    {2, {"Upper Link Length/Angle, in", 1}},
                                                    {3, {"Camber, deg", 0}}}));
    struct Case {
        std::int16_t metric;
        const char* row1;
        double lengthFactor, weightFactor, rollRateFactor;
        const char* weightUnit;
    };
    // For metric, a ", in" title of kind 1 becomes ", cm", and the factors become 2.54, 2.205 and
    // 0.12 with "Kg".
    for (const Case& c :
         {Case{0, "Spring Length, in", 1, 1, 1, "lb"}, Case{1, "Spring Length, cm", 2.54, 2.205, 0.12, "Kg"}}) {
        m.prefs.Preferences[kPrefMetric] = c.metric;
        Load();
        EXPECT_EQ(Title(1), c.row1);
        EXPECT_EQ(m.session.RowTitleKind[1], 1);
        // A "LENGTH/" row keeps its text, even its ", in", and does not convert.
        EXPECT_EQ(Title(2), "Upper Link Length/Angle, in");
        EXPECT_EQ(m.session.RowTitleKind[2], 2);
        EXPECT_EQ(m.session.RowTitleKind[3], 0);
        // Row 31 is past the four rows written, yet it still gets kind 3, so that kind is set
        // whatever the file holds.
        EXPECT_EQ(m.session.RowTitleKind[31], 3);
        EXPECT_EQ(m.prefs.LengthFactor, c.lengthFactor);
        EXPECT_EQ(m.prefs.WeightFactor, c.weightFactor);
        EXPECT_EQ(m.prefs.RollRateFactor, c.rollRateFactor);
        EXPECT_EQ(m.prefs.WeightUnitText, c.weightUnit);
    }
}

TEST_F(RowTitlesTest, ToeRowTakesTheToeOutWordAndTheLengthEntry) {
    WriteLines("text/rowtitles.txt",
               TitleLines(42, {{40, {"Toe In, deg", 0}}, {41, {"Toe In, in", 1}}, {5, {"Toe In, deg, Toe In", 1}}}));
    // A toe sign of 1 swaps the first "Toe In" of a title for "Toe Out".
    m.prefs.Preferences[kPrefToeSign] = 1;
    m.prefs.Preferences[21] = 1;  // toe entered as a length
    Load();
    EXPECT_EQ(Title(40), "Toe Out, deg");
    EXPECT_EQ(Title(41), "Toe Out, in");
    EXPECT_EQ(Title(5), "Toe Out, deg, Toe In");  // only the first "Toe In"
    // Row 40 is still the toe row: it shows the result, the length row takes the entry.
    EXPECT_EQ(m.session.RowIsOutput[40], 1);
    EXPECT_EQ(m.session.RowIsOutput[41], 0);
    // Row 41 is written with flag 1 but ends up as an input because of the length preference,
    // which makes it the last input row.
    EXPECT_EQ(m.session.LastInputRow, 41);
    EXPECT_EQ(m.session.RowIsOutput[5], 1);
}

TEST_F(RowTitlesTest, FixedAdjustmentsBySpecsEndAndPreferences) {
    // Every file is given plain titles, so any other title seen below comes from the fixed
    // adjustments.
    WriteLines("text/rowtitles.txt", TitleLines(69, {}));
    WriteLines("text/rowtitles4.txt", TitleLines(69, {}));
    WriteLines("text/rowtitlesC3.txt", TitleLines(69, {}));
    WriteLines("text/rowtitlesIRS.txt", TitleLines(69, {}));
    struct Case {
        const char* name;
        std::int16_t type, end;
        const char *steering, *springs, *uJoints, *attach;
        std::vector<std::pair<int, std::string>> titles;
    };
    const std::vector<Case> cases = {
        {"strut, coil-over",
         1,
         0,
         "0",
         "1",
         "0",
         "0",
         {{1, "McPhearson Strut, Top, in"},
          {2, "McPhearson Strut, Bottom, in"},
          {15, "Spring Mount on Frame"},
          {16, "Spring Mount on Lower Arm, in"},
          {7, "Row 7, in"}}},
        {"centre link, push rod",
         0,
         0,
         "1",
         "2",
         "0",
         "0",
         {{7, "Tie Rod on Center Link"}, {16, "Push Rod Mount on Lower Arm, in"}, {24, "Row 24, in"}}},
        {"pull rod with axle U joints",
         0,
         0,
         "0",
         "3",
         "1",
         "0",
         {{16, "Pull Rod Mount on Upper Arm, in"}, {24, "U Joints, Axle/Transmission, in"}}},
        {"pull rod", 0, 0, "0", "3", "0", "0", {{24, "Pull Rod Mount on Bell Crank, in"}}},
        {"rear double A-arm",
         0,
         1,
         "1",
         "0",
         "0",
         "0",
         {{7, "Tie Rod on Frame"}, {15, "Row 15, in"}, {53, "Anti Squat, %"}}},
        {"rear axle on the housing",
         5,
         1,
         "0",
         "1",
         "0",
         "1",
         {{7, "Row 7, in"}, {16, "Spring Mount on Axle Housing, in"}, {53, "Row 53, in"}}},
        {"rear axle on the links", 5, 1, "0", "1", "0", "0", {{16, "Spring Mount on Lower Arm, in"}}},
        // A solid axle holds no push rod: it is read as a coil spring with a separate shock.
        {"rear axle, a push rod", 5, 1, "0", "2", "0", "0", {{16, "Row 16, in"}, {21, "Row 21, in"}}},
        {"trailing arm",
         8,
         1,
         "0",
         "2",
         "0",
         "0",
         {{7, "Tie Rod on Frame"}, {16, "Push Rod Mount on Trailing Arm, in"}, {53, "Row 53, in"}}},
        {"independent rear", 9, 1, "0", "0", "0", "0", {{53, "Anti Squat, %"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m.session.SuspensionType = c.type;
        m.session.CurrentEnd = c.end;
        // The solver's rear flag is set along with CurrentEnd, so both say which end is shown.
        m.points.SolveRearFlag = c.end;
        // EndSpec slots 3, 4, 19 and 20 hold the steering, spring, U-joint and attachment choices
        // as text codes.
        EndSpec(3) = c.steering;
        EndSpec(4) = c.springs;
        EndSpec(19) = c.uJoints;
        EndSpec(20) = c.attach;
        Load();
        // Only the listed rows are checked. A "Row k, in" title means that row kept the title read
        // from the file.
        for (const auto& [row, title] : c.titles) EXPECT_EQ(Title(row), title) << "row " << row;
    }
}

TEST_F(RowTitlesTest, PreferenceTitlesAndRollRateUnits) {
    WriteLines("text/rowtitles.txt", TitleLines(69, {{52, {"Roll Rate", 1}}, {62, {"Total Roll Stiffness", 1}}}));
    // The main screen view preference and preference 25 rename rows 12, 29 and 30, and the roll
    // rows get a unit suffix.
    m.prefs.Preferences[kPrefMainScreenView] = 1;
    m.prefs.Preferences[25] = 1;
    m.session.SuspensionType = 1;
    Load();
    EXPECT_EQ(Title(12), "Steering Sensor Frame/Rack, in");
    EXPECT_EQ(Title(29), "Strut Length, in");
    EXPECT_EQ(Title(30), "Sensor Length, in");
    EXPECT_EQ(Title(52), "Roll Rate, ft-lbs/deg");
    EXPECT_EQ(Title(62), "Total Roll Stiffness, ft-lbs/deg");

    m.session.SuspensionType = 0;
    m.prefs.Preferences[kPrefMetric] = 1;
    Load();
    // With type 0 and metric, row 29 reads "Shock Length, cm", and the roll units become kg-m/deg.
    EXPECT_EQ(Title(29), "Shock Length, cm");
    EXPECT_EQ(Title(52), "Roll Rate, kg-m/deg");
}

TEST_F(RowTitlesTest, AMissingOrShorterFileLeavesNoRowsOfTheLastTypeBehind) {
    // Row 60 is given a title first, so the shorter file read next can show that title is dropped.
    WriteLines("text/rowtitles.txt", TitleLines(69, {{60, {"Old Output", 1}}}));
    Load();
    ASSERT_EQ(Title(60), "Old Output");

    // A shorter file: the rows past it are empty, not the last type's.
    WriteLines("text/rowtitlesIRS.txt", TitleLines(10, {}));
    m.session.SuspensionType = 9;
    Load();
    EXPECT_EQ(Title(9), "Row 9, in");
    // The 10-row IRS file reaches no further than row 9, so row 60 is cleared, title and flag
    // alike.
    EXPECT_EQ(Title(60), "");
    EXPECT_EQ(m.session.RowIsOutput[60], 0);
    EXPECT_TRUE(host.Prompts().empty());

    // A missing file: one message, every title cleared, the fixed adjustments still made.
    m.session.SuspensionType = 8;
    // Type 8 reads rowtitlesC3.txt, which this test never writes, so the read fails and one
    // message is expected.
    host.ExpectMessage(kRowTitlesReadError, MsgAnswer::Ok);
    Load();
    ASSERT_EQ(host.Prompts().size(), 1u);
    EXPECT_EQ(host.Prompts()[0].text, "Error reading file 'RowTitles'.");
    EXPECT_EQ(host.Prompts()[0].buttons, MsgButtons::OkOnly);
    EXPECT_EQ(Title(9), "");
    // An empty title still gets the roll-rate suffix, which shows the fixed adjustments run after
    // a failed read.
    EXPECT_EQ(Title(52), ", ft-lbs/deg");
    EXPECT_EQ(m.session.RowTitleKind[31], 3);
    EXPECT_TRUE(host.Problems().empty());
}

TEST_F(RowTitlesTest, ReadingEdges) {
    // The last title has no flag line: it is shown; its flag was cleared with the table.
    std::vector<std::string> lines = TitleLines(3, {{1, {"Out", 1}}});
    lines.push_back("Last, in");
    WriteLines("text/rowtitles.txt", lines);
    // Set beforehand so the check below shows that the load clears the flag table first.
    m.session.RowIsOutput[3] = 1;
    Load();
    EXPECT_EQ(Title(3), "Last, in");
    EXPECT_EQ(m.session.RowIsOutput[3], 0);
    EXPECT_EQ(m.session.LastInputRow, 2);
    EXPECT_TRUE(host.Prompts().empty());

    // More rows than the table holds: rows 0 to 70 are kept and the failure is reported once.
    WriteLines("text/rowtitles.txt", TitleLines(80, {}));
    host.ExpectMessage(kRowTitlesReadError, MsgAnswer::Ok);
    Load();
    EXPECT_EQ(Title(70), "Row 70, in");
    EXPECT_EQ(host.Prompts().size(), 1u);
    EXPECT_TRUE(host.Problems().empty());
}

// A row-title file that is there but cannot be used is named with why, after the usual words; the
// fixed adjustments are still made.
TEST_F(RowTitlesTest, ADamagedFileIsNamedWithWhy) {
    // Noise content from the test helper, used as a file that is not a row-title file.
    const std::string noise = test_support::NoiseBytes(77, 300);
    const struct {
        const char* kind;
        std::string content;  // the file's content, or "folder", "pipe", "loop"
        const char* cause;    // the start of the refusal
    } cases[] = {
        {"pipe", "pipe", "Path/File access error (not a regular file"},
        {"folder", "folder", "Path/File access error (a folder, not a file)"},
        {"loop", "loop", "Bad file name or number (its symbolic links go round in a loop)"},
        {"empty", "", "Not a row-title file (it is empty)"},
        {"random bytes", noise, "Not a row-title file (line "},
    };
    const fs::path file = install_ / "text" / "rowtitles.txt";
    // The host keeps its prompts across cases, so the count expected goes up by one each time.
    std::size_t told = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(test_support::PutDamagedFile(file, c.content));
        host.ExpectMessage(kRowTitlesReadError, MsgAnswer::Ok);
        Load();
        ASSERT_EQ(host.Prompts().size(), ++told);
        const std::string& said = host.Prompts().back().text;
        // rfind with a start of 0 is a prefix test: the error text, two carriage returns, then the
        // start of the cause.
        EXPECT_EQ(said.rfind(std::string(kRowTitlesReadError) + "\r\r" + c.cause, 0), 0u) << said;
        // The message ends with the file's full path and then the damaged-installation text.
        EXPECT_TRUE(said.ends_with(": " + file.string() + "\r\r" + kDamagedInstallationText)) << said;
        EXPECT_EQ(Title(9), "");
        EXPECT_EQ(Title(52), ", ft-lbs/deg");
        EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems());
    }
}

// The row kinds a conversion of units goes by: a file that cannot give them whole gives none, but
// the installation's message, naming the file and why; never the kinds of the rows read before.
TEST_F(RowTitlesTest, RowKindsOfAFileThatCannotBeReadWholeAreItsProblem) {
    const fs::path file = install_ / "text" / "rowtitles.txt";
    WriteLines("text/rowtitles.txt", TitleLines(3, {}));
    // ReadRowKinds gives its kinds and a problem string, with no prompt. Row 0's ", in" gives kind
    // 1, and row 31 gets kind 3 although the file has only three rows.
    const RowKindsRead good = ReadRowKinds(install_, 0, 0);
    EXPECT_EQ(good.problem, "");
    EXPECT_EQ(good.kinds[0], 1);
    EXPECT_EQ(good.kinds[31], 3);

    const struct {
        const char* kind;
        std::string content;  // the file's content, or "folder", "missing", "long"
        const char* cause;
    } cases[] = {
        {"empty", "", "Not a row-title file (it is empty)"},
        {"folder", "folder", "Path/File access error (a folder, not a file)"},
        {"missing", "missing", "File not found"},
        {"more rows than the tables hold", "long", "Subscript out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Removes whatever the case before left there, whether a file or a folder, so each case
        // starts with nothing at that path.
        fs::remove_all(file);
        // The missing case leaves the path empty on purpose.
        if (c.content == "missing") {
        } else if (c.content == "long") {
            WriteLines("text/rowtitles.txt", TitleLines(80, {}));
        } else {
            ASSERT_TRUE(test_support::PutDamagedFile(file, c.content));
        }
        const RowKindsRead read = ReadRowKinds(install_, 0, 0);
        EXPECT_EQ(read.problem.rfind(c.cause, 0), 0u) << read.problem;
        EXPECT_TRUE(read.problem.ends_with(": " + file.string() + "\r\r" + kDamagedInstallationText)) << read.problem;
        // A failed read gives zero kinds even for the fixed row 31, not the kinds from the good
        // read above.
        EXPECT_EQ(read.kinds[0], 0);
        EXPECT_EQ(read.kinds[31], 0);
    }
    // Only the problem string carries the failures; ReadRowKinds never prompts.
    EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(RowTitlesTest, ShippedFilesGiveTheExpectedTitles) {
    struct Case {
        std::int16_t type, sub, metric;
        int row;
        const char* title;
        std::int16_t kind;
    };
    for (const Case& c :
         {Case{0, 0, 1, 1, "Upper Ball Joint, cm", 1}, Case{0, 0, 0, 40, "Toe In, deg", 0},
          Case{5, 0, 1, 56, "Upper Link Length/Angle", 2}, Case{5, 0, 0, 46, "Drive Shaft Length, in", 1},
          Case{5, 2, 0, 9, "Watts Link Center Pivot on Axle, in", 1}, Case{8, 0, 1, 34, "Half Track, cm", 1},
          Case{9, 0, 0, 31, "Spring Rate, lb/in or kg/cm", 3}}) {
        m.session.SuspensionType = c.type;
        m.session.SuspensionSubType = c.sub;
        m.prefs.Preferences[kPrefMetric] = c.metric;
        // Reads the shipped text files rather than install_, so these cases check the real titles
        // and kinds.
        LoadRowTitles(m, host, ShippedData());
        EXPECT_EQ(Title(c.row), c.title) << "type " << c.type << " row " << c.row;
        EXPECT_EQ(m.session.RowTitleKind[c.row], c.kind) << "type " << c.type << " row " << c.row;
    }
    EXPECT_TRUE(host.Prompts().empty());
}

TEST(PointAxisLabels, HeadingsAndLimitsByAxisConvention) {
    auto model = std::make_unique<Model>();
    Model& m = *model;
    // The default convention gives X, Y, Z for out, height and depth on both sides. Upper limits
    // are all 100; lower limits are 0, except the depth columns 4 and 8, which take -100.
    SetPointAxisLabels(m);
    const char* standard[] = {"Rt Out (X)", "Rt Height (Y)", "Rt Depth (Z)",
                              "Lt Out (X)", "Lt Height (Y)", "Lt Depth (Z)"};
    const int cols[] = {2, 3, 4, 6, 7, 8};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m.session.GridHeadings[cols[i]], standard[i]);
    for (int c : cols) EXPECT_EQ(m.session.PointColUpper()[c], 100);
    for (int c : {2, 3, 6, 7}) EXPECT_EQ(m.session.PointColLower()[c], 0);
    for (int c : {4, 8}) EXPECT_EQ(m.session.PointColLower()[c], -100);

    // Convention 1 moves the letters round: out becomes Y, height Z and depth X.
    m.prefs.AxisConvention = 1;
    SetPointAxisLabels(m);
    EXPECT_EQ(m.session.GridHeadings[2], "Rt Out (Y)");
    EXPECT_EQ(m.session.GridHeadings[7], "Lt Height (Z)");
    EXPECT_EQ(m.session.GridHeadings[8], "Lt Depth (X)");
}

}  // namespace
}  // namespace kv
