#include "files/foreign_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "files/importing_links.h"
#include "files/suspension_file_reader.h"
#include "files_fixture.h"
#include "model/model.h"
#include "platform/scripted_host.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using suspension_test::ReadBytes;

std::string Fixture(const std::string& name) { return ReadBytes(fs::path(KV_FIXTURES_DIR) / "files" / name); }

// Replaces the one occurrence of `from` in `text`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The expected non-empty cells of one end's point table: row -> the texts of columns 0 to 5.
using Table = std::map<int, std::array<const char*, 6>>;

class ForeignImportTest : public ::testing::Test {
  protected:
    ForeignImportTest() {
        // A current suspension and an earlier preview whose texts no import produces.
        for (int n = 0; n <= 250; ++n) {
            m.specs.SpecText[n] = "old" + std::to_string(n);
            m.specs.PreviewSpecText[n] = "stale" + std::to_string(n);
        }
        for (int end = 0; end <= 1; ++end) {
            for (int row = 0; row <= 51; ++row) {
                for (int col = 0; col <= 6; ++col) m.specs.PointSpecText(end, row, col) = "old";
            }
        }
        m.specs.TestComments = "old comments";
    }

    std::int16_t Import(const std::string& bytes, std::int16_t openMode = 3, const std::string& path = "/x/CAR") {
        const std::size_t eol = bytes.find_first_of("\r\n");
        const std::string first = bytes.substr(0, eol);
        return ImportForeignFile(m, host, ForeignFileRequest{first, bytes, openMode, path});
    }

    // Every cell of `end` is as `table` says, empty where it says nothing.
    void ExpectTable(int end, const Table& table) {
        for (int row = 0; row <= 51; ++row) {
            for (int col = 0; col <= 6; ++col) {
                const auto it = table.find(row);
                const std::string want = it != table.end() && col < 6 ? it->second[col] : "";
                EXPECT_EQ(m.specs.PointSpecText(end, row, col), want) << "row " << row << " col " << col;
            }
        }
    }
    void ExpectSpecs(const std::map<int, std::string>& specs) {
        for (const auto& [n, want] : specs) EXPECT_EQ(m.specs.SpecText[n], want) << "spec " << n;
    }
    void ExpectNoProblems() { EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems()); }

    Model m;
    ScriptedHost host;
};

// The points of both sibling fixtures (cells 0 to 31) and the estimates made from them.
const Table kSiblingPoints = {
    {0, {"14.5", "5", "0", "14.5", "5.25", "0"}},
    {1, {"12", "15.5", "1", "12", "15.5", "1"}},
    {2, {"12", "15.5", "-1", "12", "15.5", "-1"}},
    {3, {"20", "4.75", "0", "21", "4.5", "0"}},
    {4, {"16.25", "13", "1", "16.25", "13.25", "1"}},
    {5, {"16.25", "13", "-1", "16.25", "13.25", "-1"}},
    // Tie rods: out 20 x .6 and 20 - .5, height 13 + 2 (left: 21, 13.25 + 2 rounds up).
    {6, {"12.0", "15.0", "4", "12.6", "15.3", "4"}},
    {7, {"19.5", "15.0", "5", "20.5", "15.3", "5"}},
    {8, {"6", "9", "", "6", "9", ""}},
    {9, {"7", "10", "", "7", "10", ""}},
    {14, {"6", "9", "0", "6", "9", "0"}},
    {15, {"7", "10", "0", "7", "10", "0"}},
};

TEST_F(ForeignImportTest, TwoDSiblingFileFillsTheCurrentEndWithItsPointsAndEstimates) {
    host.ExpectMessage("Several specs estimated", MsgAnswer::Ok);
    EXPECT_EQ(Import(Fixture("twod_sibling.dod")), kForeignSibling);

    Table want = kSiblingPoints;
    want[30] = {"350", "", "", "360", "", ""};
    // Track: 20 + 2 + 8 / 2 - 4 + .5 on the right, 21 + 1 + 3 / 2 - 2 + .5 on the left.
    want[33] = {"22.5", "", "", "22", "", ""};
    want[34] = {"80", "", "", "80", "", ""};
    want[35] = {"8", "", "", "8", "", ""};
    want[36] = {"-0.5", "", "", "-0.75", "", ""};
    ExpectTable(0, want);
    ExpectTable(1, {});
    ExpectSpecs({{30, "20"},
                 {31, "70"},
                 {32, "105"},
                 {33, "0"},
                 {34, "1"},
                 {35, "0"},
                 {36, "0"},
                 {37, "0"},
                 {38, ""},
                 {39, ""},
                 {40, "0"},
                 {41, "0"},
                 {42, ""},
                 {46, "0"},  // the end is a double A-arm
                 {48, "0"},
                 {50, ""},
                 // the rest of the block and the other sections stay
                 {29, "old29"},
                 {51, "old51"},
                 {59, "old59"},
                 {60, "old60"}});
    EXPECT_EQ(m.specs.TestComments, "Two-dimensional sibling test car\r\nMeasured at the shop\r\n");
    // The data lines went to their scratch cells; the cells no line reaches are empty.
    EXPECT_EQ(m.specs.PreviewSpecText[2], "20");
    EXPECT_EQ(m.specs.PreviewSpecText[55], "0");
    EXPECT_EQ(m.specs.PreviewSpecText[32], "");
    EXPECT_EQ(m.specs.PreviewSpecText[56], "");

    ASSERT_EQ(host.Prompts().size(), 1u);
    EXPECT_EQ(host.Prompts()[0].text,
              "Several specs estimated because they were not available in this Pivotane file, including:\r\r"
              "  -  All depth (front/back) measurements\r"
              "  -  Tire Circumference and Tread Width\r"
              "  -  Tie Rods and Steering\r"
              "  -  And others");
    EXPECT_EQ(host.Prompts()[0].buttons, MsgButtons::OkOnly);
    ExpectNoProblems();
}

TEST_F(ForeignImportTest, OvalTrackFileTakesItsVehicleSpecsTiresAndRollBar) {
    m.session.CurrentEnd = 1;
    host.ExpectMessage("Ovalder Vehicle file", MsgAnswer::Ok);
    EXPECT_EQ(Import(Fixture("oval_track.dod")), kForeignSibling);

    Table want = kSiblingPoints;
    want[24] = {"15.0", "4.75", "", "15.0", "4.5", ""};  // half the bar length 30, at the ball joints' height
    want[30] = {"9.5", "", "", "9.75", "", ""};
    want[33] = {"31.5", "", "", "32.25", "", ""};
    want[34] = {"85", "", "", "84.5", "", ""};
    want[35] = {"10", "", "", "10", "", ""};
    want[36] = {"-1.5", "", "", "-1.25", "", ""};
    ExpectTable(1, want);
    ExpectTable(0, {});
    // The estimates go to the front block whatever end is current.
    ExpectSpecs({{30, "17.5"},
                 {31, "70"},
                 {32, "108"},
                 {33, "0"},
                 {34, "1"},
                 {35, "1"},
                 {36, "150"},
                 {37, "0"},
                 {38, ""},
                 {40, "0"},
                 {41, "0"},
                 {46, ""},
                 {51, "old51"},
                 {60, "old60"}});
    // Data line 64 replaces field 1.
    EXPECT_EQ(m.specs.PreviewSpecText[75], "line64");
    EXPECT_EQ(m.specs.PreviewSpecText[76], "102");
    // Without the end marker the last line has no line end.
    EXPECT_EQ(m.specs.TestComments, "Oval track car\r\nleft rear bite");
    ASSERT_EQ(host.Prompts().size(), 1u);
    EXPECT_EQ(host.Prompts()[0].text,
              "Several specs estimated because they were not available in this Ovalder Vehicle file, including:\r\r"
              "  -  All depth (front/back) measurements\r"
              "  -  Tie Rods and Steering\r"
              "  -  And others");
    ExpectNoProblems();
}

TEST_F(ForeignImportTest, OvalTrackFileWithoutARollBarLeavesItOut) {
    host.ExpectMessage("Ovalder Vehicle file", MsgAnswer::Ok);
    Import(Replaced(Fixture("oval_track.dod"), "\r\n150\r\n30\r\n", "\r\n0\r\n30\r\n"));
    ExpectSpecs({{35, "0"}, {36, "0"}});
    for (int col = 0; col <= 6; ++col) EXPECT_EQ(m.specs.PointSpecText(0, 24, col), "");
    ExpectNoProblems();
}

TEST_F(ForeignImportTest, ASiblingFileMayEndRightAfterItsData) {
    const std::string full = Fixture("twod_sibling.dod");
    const std::string dataOnly = full.substr(0, full.find("Two-dimensional"));
    EXPECT_EQ(Import(dataOnly, 2), kForeignSibling);
    EXPECT_EQ(m.specs.TestComments, "");
    EXPECT_EQ(m.specs.PreviewSpecText[0], "14.5");
    ExpectNoProblems();
}

// A file that ends before the last value its import reads is refused whole, in preview and in an
// import alike: nothing of it reaches the point table, the specs, the preview scratch or the
// comments.
TEST_F(ForeignImportTest, AFileCutShortIsRefusedWithNothingTaken) {
    const std::string twoD = Fixture("twod_sibling.dod");
    const std::string oval = Fixture("oval_track.dod");
    const std::string dot200 = Fixture("wishbone.200");
    const auto lines = [](const std::string& text, int count) {
        std::size_t at = 0;
        for (int n = 0; n < count && at != std::string::npos; ++n) {
            at = text.find("\r\n", at);
            if (at != std::string::npos) at += 2;
        }
        return text.substr(0, at);
    };
    struct Case {
        const char* name;
        std::string bytes;
        const char* path;
    };
    const Case cases[] = {
        {"2-D, data lines 1 to 32", twoD.substr(0, twoD.find("\r\n350\r\n")), "/x/CAR"},
        {"2-D, the signature alone", lines(twoD, 1), "/x/CAR"},
        {"oval track, 80 of its lines", lines(oval, 80), "/x/CAR"},
        {".200, lines 1 to 7", dot200.substr(0, dot200.find("9.0 8.0 6.5")), "/x/CAR.200"},
        {".200, lines 1 to 24", lines(dot200, 24), "/x/CAR.200"},
        {".200, the title alone", "only a title", "/x/CAR.200"},
    };
    for (const Case& c : cases) {
        for (std::int16_t mode : {2, 3}) {
            SCOPED_TRACE(std::string(c.name) + (mode == 2 ? " (preview)" : ""));
            const Specs before = m.specs;
            EXPECT_EQ(Import(c.bytes, mode, c.path), kForeignCutShort);
            EXPECT_EQ(m.specs.PointSpecText, before.PointSpecText);
            EXPECT_EQ(m.specs.SpecText, before.SpecText);
            EXPECT_EQ(m.specs.PreviewSpecText, before.PreviewSpecText);
            EXPECT_EQ(m.specs.TestComments, before.TestComments);
        }
    }
    // The shortest whole ".200" file: its 25 lines.
    EXPECT_EQ(Import(lines(dot200, 25), 3, "/x/CAR.200"), kForeignDot200);
    EXPECT_TRUE(host.Prompts().empty());
}

// A file named ".200" whose values are not the format's (a word, a value too many, a blank line)
// is refused whole, in preview and in an import alike, naming the first such line and its value.
TEST_F(ForeignImportTest, ADot200FileWhoseValuesAreNotTheFormatsIsRefusedNamingTheLine) {
    const std::string full = Fixture("wishbone.200");
    struct Case {
        const char* from;  // a whole line of the fixture
        const char* to;
        const char* refusal;
    };
    const Case cases[] = {
        // Point lines: out, depth, then the rest as the height.
        {"11.5 0.5 14.25", "item", "Line 2 holds \"item\" where the file holds a number."},
        {"12.5 3.0 8.25", "18.0 24 shelf", "Line 6 holds \"shelf\" where the file holds a number."},
        {"-12.5 3.0 8.25", "-12.5 3.0 8.25 9", "Line 7 holds \"8.25 9\" where the file holds a number."},
        {"9.0 8.0 6.5", "9.0 eight 6.5", "Line 8 holds \"eight\" where the file holds a number."},
        {"-30.5 0.0 0.0", "", "Line 19 is blank where the file holds numbers."},
        {"-30.5 0.0 0.0", "   ", "Line 19 is blank where the file holds numbers."},
        // The wheel line after its unused first value; the vehicle line's three values.
        {"0 -1.5 0.25 12.5 -1.25 0.5 13", "0 -1.5 0.25 twelve -1.25 0.5 13",
         "Line 20 holds \"twelve\" where the file holds a number."},
        {"0 -1.5 0.25 12.5 -1.25 0.5 13", "0 -1.5 0.25 12.5 -1.25 0.5 13 in",
         "Line 20 holds \"13 in\" where the file holds a number."},
        {"102.5 18.0 56.5 0", "102.5 tall 56.5 0", "Line 21 holds \"tall\" where the file holds a number."},
        // Steering-point lines: six values, the last the rest.
        {"2.0 -3.0 9.0 -2.0 -3.0 9.0", "2.0 -3.0 9.0 -2.0 -3.0 nine",
         "Line 25 holds \"nine\" where the file holds a number."},
        {"3.0 -4.0 9.0 -0.5 -4.0 9.25", "3.0 -4.0 9.0 -0.5 -4.0 a_very_long_word_that_goes_on_and_on",
         "Line 23 holds \"a_very_long_word_that_goes_on_...\" where the file holds a number."},
    };
    for (const Case& c : cases) {
        for (std::int16_t mode : {2, 3}) {
            SCOPED_TRACE(std::string(c.to) + (mode == 2 ? " (preview)" : ""));
            const std::string bytes =
                Replaced(full, std::string("\r\n") + c.from + "\r\n", std::string("\r\n") + c.to + "\r\n");
            const Specs before = m.specs;
            std::string refusal;
            const std::string first = bytes.substr(0, bytes.find("\r\n"));
            const std::string path = "/x/CAR.200";
            EXPECT_EQ(ImportForeignFile(m, host, ForeignFileRequest{first, bytes, mode, path, &refusal}),
                      kForeignUnfit);
            EXPECT_EQ(refusal, c.refusal);
            EXPECT_EQ(Dot200ValuesProblem(bytes), c.refusal);
            EXPECT_EQ(m.specs.PointSpecText, before.PointSpecText);
            EXPECT_EQ(m.specs.SpecText, before.SpecText);
            EXPECT_EQ(m.specs.TestComments, before.TestComments);
        }
    }
    // What the format leaves free is not read as a number: the title, the steering line, the wheel
    // line's first value and what follows the vehicle line's third value.
    const std::string free =
        Replaced(Replaced(Replaced(full, "\r\n0 -1.5 0.25", "\r\nwheels -1.5 0.25"), "56.5 0\r\n", "56.5 and more\r\n"),
                 "\r\nRack and pinion\r\n", "\r\n\r\n");
    EXPECT_EQ(Dot200ValuesProblem(free), "");
    EXPECT_EQ(Import(free, 3, "/x/CAR.200"), kForeignDot200);
    EXPECT_EQ(m.specs.PointSpecText(0, 34, 3), "78.54");
    EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(ForeignImportTest, PreviewReadsOnlyTheScratchAndTheComments) {
    const Specs before = m.specs;
    EXPECT_EQ(Import(Fixture("twod_sibling.dod"), 2), kForeignSibling);
    EXPECT_EQ(m.specs.PointSpecText, before.PointSpecText);
    EXPECT_EQ(m.specs.SpecText, before.SpecText);
    EXPECT_EQ(m.specs.PreviewSpecText[0], "14.5");
    EXPECT_EQ(m.specs.TestComments, "Two-dimensional sibling test car\r\nMeasured at the shop\r\n");

    EXPECT_EQ(Import(Fixture("wishbone.200"), 2, "/x/CAR.200"), kForeignDot200);
    EXPECT_EQ(m.specs.PointSpecText, before.PointSpecText);
    EXPECT_EQ(m.specs.SpecText, before.SpecText);
    EXPECT_EQ(m.specs.TestComments, "BTS demo car - double wishbone\r\n");
    EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(ForeignImportTest, RecognitionByExactSignatureThenByTheNameEnding) {
    struct Case {
        const char* first;
        const char* path;
        std::int16_t kind;
    };
    const Case cases[] = {
        {"DOD-PV*1.10", "/x/a", kForeignSibling},
        {"DOD-PV*1.10 and more", "/x/a", kForeignSibling},
        {"OVD-DOD*2.00", "/x/CAR.200", kForeignSibling},  // the signature goes first
        {"dod-pv*1.10", "/x/a", kForeignNotRecognised},
        {"DOD-PV*1.1", "/x/a", kForeignNotRecognised},
        {"OVD-DOD*2.0", "/x/a", kForeignNotRecognised},
        {"", "/x/a", kForeignNotRecognised},
        {"any title", "/x/CAR.200", kForeignDot200},
        {"", "200", kForeignNotRecognised},
        {"any title", "/x/CAR.2000", kForeignNotRecognised},
    };
    // After the first line, the body of the fixture of the kind the signature names (or a ".200"
    // file's), so that each recognised file is whole.
    const auto body = [](const std::string& first) {
        const char* name = first.rfind("DOD-PV", 0) == 0    ? "twod_sibling.dod"
                           : first.rfind("OVD-DOD", 0) == 0 ? "oval_track.dod"
                                                            : "wishbone.200";
        const std::string bytes = Fixture(name);
        return bytes.substr(bytes.find("\r\n"));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.path);
        Model fresh;
        const std::string bytes = std::string(c.first) + body(c.first);
        if (c.kind == kForeignSibling) host.ExpectMessage("Several specs", MsgAnswer::Ok);
        EXPECT_EQ(ImportForeignFile(fresh, host, ForeignFileRequest{c.first, bytes, 3, c.path}), c.kind);
        if (c.kind == kForeignNotRecognised) {
            EXPECT_EQ(fresh.specs.SpecText, Model().specs.SpecText);
            EXPECT_EQ(fresh.specs.TestComments, "");
        }
    }
    ExpectNoProblems();
}

// The file's lateral values are one coordinate across the car, left positive and right negative;
// the table holds each side's Out measured outward from the centreline, so both sides read positive.
TEST_F(ForeignImportTest, Dot200FileFillsBothSidesAndTheVehicleSpecs) {
    EXPECT_EQ(Import(Fixture("wishbone.200"), 3, "/x/CAR.200"), kForeignDot200);
    EXPECT_TRUE(host.Prompts().empty());
    ExpectTable(0, {
                       {0, {"4.000", "7.0", "0.0", "4.0", "7.0", "0.0"}},
                       {1, {"9.250", "6.5", "8.0", "9.0", "6.5", "8.0"}},
                       {2, {"9.000", "6.25", "-8.0", "9.0", "6.0", "-8.0"}},
                       {3, {"12.500", "8.25", "3.0", "12.5", "8.25", "3.0"}},
                       {4, {"11.250", "14.0", "0.5", "11.5", "14.25", "0.5"}},
                       {5, {"8.000", "15.5", "-9.5", "8.0", "15.0", "-9.5"}},
                       {6, {"10.000", "9.0", "4.0", "10.0", "9.0", "4.0"}},
                       {7, {"3.500", "9.0", "5.0", "3.5", "9.0", "5.0"}},
                       {8, {"6.5", "9.0", "-4.5", "6.0", "9.0", "-4.5"}},
                       {9, {"2.", "9.0", "-3.0", "2.0", "9.0", "-3.0"}},
                       {10, {"0.5", "9.25", "-4.0", "3.0", "9.0", "-4.0"}},
                       {33, {"30.500", "0.0", "0.0", "30.0", "0.0", "0.0"}},
                       // circumferences: 2 x 3.1416 x 13 and x 12.5
                       {34, {"81.68", "", "", "78.54", "", ""}},
                       {35, {"7.000", "", "", "7.000", "", ""}},
                       {36, {"-1.25", "", "", "-1.5", "", ""}},
                       {39, {"0.5", "", "", "0.25", "", ""}},
                   });
    ExpectTable(1, {});
    ExpectSpecs({{30, "18.0"},
                 {31, "56.5"},
                 {32, "102.5"},
                 {33, "0"},
                 {34, "1"},
                 {35, "0"},
                 {36, "0"},
                 {37, "0"},
                 {38, ""},
                 {39, ""},
                 {40, "0"},
                 {41, "0"},
                 {42, "old42"},
                 {46, "0"},  // the end is a double A-arm
                 {47, "old47"},
                 {48, "0"},
                 {60, "old60"}});
    EXPECT_EQ(m.specs.TestComments, "BTS demo car - double wishbone\r\n");
}

TEST_F(ForeignImportTest, Dot200LinesTakeTheirValuesAsTheBlanksSplitThem) {
    const std::string full = Fixture("wishbone.200");
    struct Case {
        const char* from;
        const char* to;
        int spec;
        const char* specWant;
    };
    const Case cases[] = {
        {"Rack and pinion", "rack and pinion", 33, "1"},
        {"Rack and pinion", " Rack", 33, "1"},
        {"Rack and pinion", "", 33, "1"},
        {"Rack and pinion", "R", 33, "0"},
        // Three values only: the last one has no blank after it and is taken as empty.
        {"102.5 18.0 56.5 0", "102.5 18.0 56.5", 31, ""},
        {"102.5 18.0 56.5 0", "102.5 18.0 56.5 ", 31, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.to));
        Import(Replaced(full, std::string("\r\n") + c.from + "\r\n", std::string("\r\n") + c.to + "\r\n"), 3,
               "/x/CAR.200");
        EXPECT_EQ(m.specs.SpecText[c.spec], c.specWant);
    }
    // A point line with two values: the depth is empty and the height is the second value; a
    // height after more than one blank keeps the blanks after the first.
    Import(Replaced(Replaced(full, "\r\n12.5 3.0 8.25\r\n-12.5", "\r\n2.0 5.0\r\n-12.5"), "\r\n11.5 0.5 14.25\r\n",
                    "\r\n  11.5   0.5   14.25  \r\n"),
           3, "/x/CAR.200");
    EXPECT_EQ(m.specs.PointSpecText(0, 3, 3), "2.0");
    EXPECT_EQ(m.specs.PointSpecText(0, 3, 5), "");
    EXPECT_EQ(m.specs.PointSpecText(0, 3, 4), "5.0");
    EXPECT_EQ(m.specs.PointSpecText(0, 4, 3), "11.5");
    EXPECT_EQ(m.specs.PointSpecText(0, 4, 5), "0.5");
    EXPECT_EQ(m.specs.PointSpecText(0, 4, 4), "  14.25");
    // A right-side value on the left's side of the centreline comes out negated.
    Import(Replaced(Replaced(full, "\r\n-12.5 3.0 8.25\r\n", "\r\n12.5 3.0 8.25\r\n"), " 9.0 -0.5 -4.0 9.25\r\n",
                    " 9.0 0.5 -4.0 9.25\r\n"),
           3, "/x/CAR.200");
    EXPECT_EQ(m.specs.PointSpecText(0, 3, 0), "-12.500");
    EXPECT_EQ(m.specs.PointSpecText(0, 10, 0), "-0.5");
    EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(ForeignImportTest, Dot200ImportWhileTheRearEndIsCurrent) {
    m.session.CurrentEnd = 1;
    Import(Fixture("wishbone.200"), 3, "/x/CAR.200");
    EXPECT_EQ(m.specs.PointSpecText(1, 3, 0), "12.500");
    EXPECT_EQ(m.specs.PointSpecText(1, 34, 3), "78.54");
    ExpectTable(0, {});
    ExpectSpecs({{32, "102.5"}, {62, "old62"}});
}

// Every format describes one double A-arm end: imported over an end of another type (a strut, a
// solid axle with a Watts link), that end becomes a double A-arm, sub-type and all, and the other
// end keeps its type. Through the reader, so that the open's suspension type is the file's too.
TEST_F(ForeignImportTest, AnImportMakesTheEndItFillsADoubleAArm) {
    const struct {
        const char* fixture;
        const char* path;
        bool notice;
    } kFiles[] = {
        {"wishbone.200", "/media/disk/RUN.200", false},
        {"twod_sibling.dod", "/media/disk/CAR1", true},
        {"oval_track.dod", "/media/disk/OVAL", true},
    };
    suspension_test::RecordingLinks rowTitles;
    ImportingLinks links(m, host, rowTitles);
    FileContext ctx{m, host, links};
    m.prefs.ProgramFolder = "/data";
    for (const auto& file : kFiles) {
        for (const std::int16_t end : {0, 1}) {
            SCOPED_TRACE(std::string(file.fixture) + (end == 0 ? " front" : " rear"));
            m.specs.SpecText[46] = "1";  // front: McPhearson Strut
            m.specs.SpecText[48] = "0";
            m.specs.SpecText[76] = "5";  // rear: solid axle with a Watts link
            m.specs.SpecText[78] = "2";
            m.session.CurrentEnd = end;
            if (file.notice) host.ExpectMessage("Several specs estimated", MsgAnswer::Ok);
            ASSERT_TRUE(OpenSuspensionContent(ctx, 3, file.path, Fixture(file.fixture)));
            const int filled = 46 + 30 * end;
            EXPECT_EQ(m.specs.SpecText[filled], "0");
            EXPECT_EQ(m.specs.SpecText[filled + 2], "0");
            if (end == 1) {
                // The front end holds no points of the file: a sibling file clears its type with
                // the block's other specs, a ".200" file leaves it.
                EXPECT_EQ(m.specs.SpecText[46], file.notice ? "" : "1");
            } else {
                EXPECT_EQ(m.session.SuspensionType, 0);
                EXPECT_EQ(m.specs.SpecText[76], "5");
                EXPECT_EQ(m.specs.SpecText[78], "2");
            }
        }
    }
    ExpectNoProblems();
}

TEST_F(ForeignImportTest, TheReaderOpensAnImportedFileWithoutAMetricMark) {
    suspension_test::RecordingLinks rowTitles;
    ImportingLinks links(m, host, rowTitles);
    FileContext ctx{m, host, links};
    m.prefs.ProgramFolder = "/data";
    host.ExpectMessage("Pivotane file", MsgAnswer::Ok);
    ASSERT_TRUE(OpenSuspensionContent(ctx, 3, "/media/disk/CAR1", Fixture("twod_sibling.dod")));
    EXPECT_EQ(m.session.OpenFileKind, kForeignSibling);
    EXPECT_EQ(m.specs.CurrentFilePath, "/media/disk/CAR1");
    EXPECT_EQ(m.specs.CurrentFileName, "CAR1");
    EXPECT_EQ(m.session.SuspensionType, 0);  // the empty type spec is a double A-arm
    EXPECT_EQ(m.specs.TestComments, "Two-dimensional sibling test car\r\nMeasured at the shop\r\n");
    EXPECT_EQ(m.specs.PointSpecText(0, 33, 0), "22.5");

    // A preview of a ".200" file shows its title and leaves the current comments.
    ASSERT_TRUE(OpenSuspensionContent(ctx, 2, "/media/disk/RUN.200", Fixture("wishbone.200")));
    EXPECT_EQ(m.session.OpenFileKind, kForeignDot200);
    EXPECT_EQ(m.specs.PreviewComments, "BTS demo car - double wishbone\r\n");
    EXPECT_EQ(m.specs.TestComments, "Two-dimensional sibling test car\r\nMeasured at the shop\r\n");

    // Anything else is refused and changes nothing.
    const Specs before = m.specs;
    host.ExpectMessage("Is not a Kestrova file", MsgAnswer::Ok);
    EXPECT_FALSE(OpenSuspensionContent(ctx, 3, "/media/disk/notes.txt", "dod-pv*1.10\r\n1\r\n"));
    EXPECT_EQ(m.session.OpenFileKind, kForeignNotRecognised);
    EXPECT_EQ(m.specs.SpecText, before.SpecText);
    EXPECT_EQ(m.specs.PointSpecText, before.PointSpecText);
    EXPECT_EQ(m.specs.TestComments, before.TestComments);

    // A file cut short is refused once, by name, with nothing of it taken.
    const std::string full = Fixture("twod_sibling.dod");
    host.ExpectMessage(
        "This file:\r\r     /media/disk/CUT\r\rIs a file which can be imported to Kestrova, but it "
        "is not complete and can NOT be used by the program.\r\rThe file ends before the last of the "
        "values the import reads from it.",
        MsgAnswer::Ok);
    EXPECT_FALSE(OpenSuspensionContent(ctx, 3, "/media/disk/CUT", full.substr(0, full.find("\r\n350\r\n"))));
    EXPECT_EQ(m.specs.SpecText, before.SpecText);
    EXPECT_EQ(m.specs.PointSpecText, before.PointSpecText);
    EXPECT_EQ(m.specs.TestComments, before.TestComments);
    EXPECT_EQ(m.specs.CurrentFilePath, before.CurrentFilePath);
    EXPECT_EQ(m.specs.PreviewComments, before.PreviewComments);

    // Any text file named ".200" is refused by the line that is not the format's, with nothing of it
    // taken, and in the check of a file at the working copy's place alike.
    std::string notes = "Garage shelves\r\nitem\r\n18.0 24 shelf\r\n";
    for (int n = 4; n <= 30; ++n) notes += "line " + std::to_string(n) + "\r\n";
    host.ExpectMessage(
        "This file:\r\r     /media/disk/NOTES.200\r\rIs named as a file which can be imported to Kestrova, but it "
        "does not hold what such a file holds and can NOT be used by the program.\r\rLine 2 holds \"item\" where "
        "the file holds a number.",
        MsgAnswer::Ok);
    EXPECT_FALSE(OpenSuspensionContent(ctx, 3, "/media/disk/NOTES.200", notes));
    EXPECT_EQ(m.session.OpenFileKind, kForeignUnfit);
    EXPECT_EQ(m.specs.SpecText, before.SpecText);
    EXPECT_EQ(m.specs.PointSpecText, before.PointSpecText);
    EXPECT_EQ(m.specs.TestComments, before.TestComments);
    EXPECT_EQ(m.specs.CurrentFilePath, before.CurrentFilePath);
    EXPECT_EQ(m.specs.PreviewComments, before.PreviewComments);
    suspension_test::TempFolder dir;
    const fs::path stored = dir.path() / "NOTES.200";
    suspension_test::WriteBytes(stored, notes);
    EXPECT_EQ(SuspensionFileProblem(m, stored),
              "it is named as a file which can be imported to Kestrova, but it does not hold what such a file holds: "
              "Line 2 holds \"item\" where the file holds a number");
    ExpectNoProblems();
}

}  // namespace
}  // namespace kv
