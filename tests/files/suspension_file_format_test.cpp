// The suspension file format: signatures, layout, comment blocks, the toe row and how damaged
// files are told apart from complete ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "files/suspension_file_format.h"
#include "files_fixture.h"
#include "platform/text_file.h"

namespace kv {
namespace {

using suspension_test::SplitLines;
namespace fs = std::filesystem;

std::string Write(const Specs& specs, bool metric = false, bool negateToe = false) {
    TextFileWriter out("unused");
    WriteSuspensionLines(out, specs, metric, negateToe);
    return out.Contents();
}

std::unique_ptr<Model> Sample(const std::string& tag = "a") {
    auto m = std::make_unique<Model>();
    suspension_test::FillRecognisable(*m, tag);
    return m;
}

// A file as written before the animate record was kept: the record's lines taken out.
std::string WithoutAnimateRecord(const std::string& bytes) {
    const std::size_t at = bytes.find("\r\nAnimate settings\r\n");
    if (at == std::string::npos) return bytes;
    std::size_t end = at + 2;
    for (int line = 0; line < 12; ++line) end = bytes.find("\r\n", end) + 2;
    return bytes.substr(0, at + 2) + bytes.substr(end);
}

// Puts a parsed file's content back into Specs as the reader does for an own-format file.
void Apply(const SuspensionFileContent& c, Specs& specs) {
    specs.SpecText = c.specs;
    for (int e = 0; e < c.pointEnds; ++e)
        for (int r = 0; r < c.pointRows; ++r)
            for (int col = 0; col < 6; ++col) specs.PointSpecText(e, r, col) = c.cells(e, r, col);
    specs.TestComments = c.comments[0];
    specs.SecondComments = c.comments[1];
    specs.ThirdComments = c.comments[2];
    specs.CurrentFilePath = c.paths[0];
    specs.HeadFilePath = c.paths[1];
    specs.EngineFilePath = c.paths[2];
    specs.AnimateSettings = c.animateSettings;
}

TEST(SuspensionSignature, ClassifiesFirstLines) {
    struct Case {
        const char* line;
        SignatureKind kind;
        bool metric;
        int openFileKind;
    };
    const Case cases[] = {
        {"KV-DOD*1.2", SignatureKind::Current, false, 0},
        {"KV-DOD*1.2 Metric", SignatureKind::Current, true, 0},
        {"KV-DOD*1.2ab", SignatureKind::Current, false, 0},    // two characters more are accepted
        {"KV-DOD*1.2abc", SignatureKind::Refused, false, -1},  // three without "Metric" are not
        {"KV-DOD*1.2 (cm) Metric", SignatureKind::Current, true, 0},
        {"KV-DOD*1.2 metric", SignatureKind::Refused, false, -1},  // the mark is case-sensitive
        {"NQB-DOD*1.11", SignatureKind::OldOwn, false, 0},
        {"NQB-DOD*1.11 Metric", SignatureKind::OldOwn, true, 0},
        {"NQB-DOD*1.11-HEAD", SignatureKind::Refused, false, -1},  // a head file of the head program
        {"NQB-DOD*1.10", SignatureKind::Early, false, 10},
        {"CNL-DOD*3.00 Metric", SignatureKind::Early, false, 10},  // early files are never metric
        {"DOD-PV*1.10", SignatureKind::Foreign, false, -2},
        {"OVD-DOD*2.00", SignatureKind::Foreign, false, -2},
        {"kv-dod*1.2", SignatureKind::Foreign, false, -2},
        {"", SignatureKind::Foreign, false, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const SignatureInfo info = ClassifySignature(c.line);
        EXPECT_EQ(info.kind, c.kind);
        EXPECT_EQ(info.metric, c.metric);
        EXPECT_EQ(info.OpenFileKind(), c.openFileKind);
    }
}

TEST(SuspensionFileWriter, LaysOutEveryItemOnItsLine) {
    auto m = Sample();
    m->specs.TestComments.clear();
    m->specs.SecondComments.clear();
    m->specs.ThirdComments.clear();
    for (int n = 81; n <= 90; ++n) m->specs.SpecText[n].clear();  // never animated, as shipped
    const std::string bytes = Write(m->specs);
    const auto lines = SplitLines(bytes);
    ASSERT_EQ(lines.size(), 873u);  // three empty comments
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(lines[0], "KV-DOD*1.2");
    for (int n : {0, 46, 250}) EXPECT_EQ(lines[n + 1], m->specs.SpecText[n]) << n;  // spec n on line n + 2
    for (int e : {0, 1})
        for (int r : {0, 17, 50})
            for (int c : {0, 5}) EXPECT_EQ(lines[252 + 306 * e + 6 * r + c], m->specs.PointSpecText(e, r, c));
    EXPECT_EQ(lines[864], "");
    EXPECT_EQ(lines[865], "-9999");
    EXPECT_EQ(lines[867], "-9999");
    EXPECT_EQ(lines[869], "-9999");
    EXPECT_EQ(lines[870], m->specs.CurrentFilePath);
    EXPECT_EQ(lines[871], m->specs.HeadFilePath);
    EXPECT_EQ(lines[872], m->specs.EngineFilePath);

    EXPECT_EQ(SplitLines(Write(m->specs, true))[0], "KV-DOD*1.2 Metric");
}

TEST(SuspensionFileWriter, NegatesTheToeRowThroughItsMask) {
    EXPECT_EQ(NegatedToeText("1.23456"), "-1.235");
    EXPECT_EQ(NegatedToeText("-1.235"), "1.235");
    EXPECT_EQ(NegatedToeText(""), ".00");  // a blank cell comes back as a zero value
    EXPECT_EQ(NegatedToeText("-.1"), ".10");

    auto m = Sample();
    m->specs.PointSpecText(1, 39, 4) = "1.23456";
    m->specs.PointSpecText(0, 38, 0) = "1.23456";  // other rows are copied as they stand
    const auto lines = SplitLines(Write(m->specs, false, true));
    EXPECT_EQ(lines[252 + 306 + 6 * 39 + 4], "-1.235");
    EXPECT_EQ(lines[252 + 6 * 38], "1.23456");
    EXPECT_EQ(SplitLines(Write(m->specs, false, false))[252 + 306 + 6 * 39 + 4], "1.23456");
}

TEST(SuspensionFileRoundTrip, WriteReadWriteGivesTheSameBytes) {
    auto m = Sample();
    m->specs.PointSpecText(0, 3, 1) = "12,5";                       // a comma inside a cell
    m->specs.CurrentFilePath = "C:\\cars, old\\3D-Data\\A,B\\car";  // and inside a path
    m->specs.SpecText[130] = "  leading blanks kept";
    const std::string first = Write(m->specs);
    SuspensionFileParse parse = ParseSuspensionFile(first);
    ASSERT_TRUE(parse.ok) << parse.problem;
    EXPECT_EQ(parse.content.cells(0, 3, 1), "12,5");
    EXPECT_EQ(parse.content.cells(0, 3, 2), m->specs.PointSpecText(0, 3, 2));  // nothing shifted
    EXPECT_EQ(parse.content.paths[0], "C:\\cars, old\\3D-Data\\A,B\\car");
    EXPECT_EQ(parse.content.specs[130], "  leading blanks kept");

    auto again = std::make_unique<Model>();
    Apply(parse.content, again->specs);
    EXPECT_EQ(Write(again->specs), first);

    // A one-line item never breaks its line: line breaks inside it are dropped.
    m->specs.SpecText[5] = "12\r\n5";
    m->specs.PointSpecText(1, 2, 3) = "\n7\r";
    m->specs.EngineFilePath = "C:\\en\ngine";
    parse = ParseSuspensionFile(Write(m->specs));
    ASSERT_TRUE(parse.ok) << parse.problem;
    EXPECT_EQ(parse.content.specs[5], "125");
    EXPECT_EQ(parse.content.specs[6], m->specs.SpecText[6]);
    EXPECT_EQ(parse.content.cells(1, 2, 3), "7");
    EXPECT_EQ(parse.content.paths[2], "C:\\engine");
}

TEST(SuspensionFileReader, AcceptsCrLfLfAndCrLineEnds) {
    auto m = Sample();
    const std::string crlf = Write(m->specs);
    std::string lf, cr;
    for (std::size_t i = 0; i < crlf.size(); ++i) {
        if (crlf[i] == '\r') continue;
        lf += crlf[i];
    }
    for (char ch : lf) cr += ch == '\n' ? '\r' : ch;
    const SuspensionFileParse reference = ParseSuspensionFile(crlf);
    ASSERT_TRUE(reference.ok);
    for (const std::string& bytes : {lf, cr}) {
        const SuspensionFileParse parse = ParseSuspensionFile(bytes);
        ASSERT_TRUE(parse.ok) << parse.problem;
        EXPECT_EQ(parse.content.specs, reference.content.specs);
        EXPECT_EQ(parse.content.cells, reference.content.cells);
        EXPECT_EQ(parse.content.comments, reference.content.comments);
        EXPECT_EQ(parse.content.paths, reference.content.paths);
    }
}

TEST(SuspensionFileComments, BlocksKeepTheirLinesAndEndAtTheirOwnTerminator) {
    struct Case {
        std::string written;
        std::string readBack;
    };
    const Case cases[] = {
        {"", ""},
        {"one", "one\r\n"},
        {"one\r\n", "one\r\n"},
        {"one\r\n\r\n   \r\ntwo", "one\r\ntwo\r\n"},     // blank lines are not kept
        {"one\ntwo\rthree", "one\r\ntwo\r\nthree\r\n"},  // any line break starts a file line
        {"-9999\r\nmore", "-9999 \r\nmore\r\n"},         // a typed terminator does not end the block
        {" -9999", " -9999\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        auto m = Sample();
        m->specs.TestComments = c.written;
        const SuspensionFileParse parse = ParseSuspensionFile(Write(m->specs));
        ASSERT_TRUE(parse.ok) << parse.problem;
        EXPECT_EQ(parse.content.comments[0], c.readBack);
        EXPECT_EQ(parse.content.comments[1], "");
        EXPECT_EQ(parse.content.comments[2], m->specs.ThirdComments);  // later blocks keep their place
        EXPECT_EQ(parse.content.paths[0], m->specs.CurrentFilePath);
    }
}

TEST(SuspensionFileComments, AFileEndingInsideABlockKeepsWhatItHas) {
    auto m = Sample();
    const auto lines = SplitLines(Write(m->specs));
    // Up to the first line of the third block, without its terminator and the paths.
    std::string bytes;
    std::size_t i = 0;
    int terminators = 0;
    for (; i < lines.size() && terminators < 2; ++i) {
        bytes += lines[i] + "\r\n";
        if (i >= 864 && lines[i] == "-9999") ++terminators;
    }
    bytes += lines[i];  // "a third", no line end
    const SuspensionFileParse parse = ParseSuspensionFile(bytes);
    ASSERT_TRUE(parse.ok) << parse.problem;
    EXPECT_EQ(parse.content.comments[0], m->specs.TestComments);
    EXPECT_EQ(parse.content.comments[2], "a third");  // the file's last line, without CR LF
    EXPECT_EQ(parse.content.pathsRead, 0);
    EXPECT_EQ(parse.content.paths[0], "");
}

TEST(SuspensionFileReader, RefusesAFileCutAnywhereInItsFixedPart) {
    auto m = Sample();
    const auto lines = SplitLines(Write(m->specs));
    std::string bytes;
    for (std::size_t kept = 0; kept < lines.size(); ++kept) {
        const SuspensionFileParse parse = ParseSuspensionFile(bytes);
        if (kept < 864) {
            ASSERT_FALSE(parse.ok) << kept;
            if (kept > 0) {
                EXPECT_NE(parse.problem.find("ends after line " + std::to_string(kept) + ","), std::string::npos)
                    << parse.problem;
            }
        } else {
            ASSERT_TRUE(parse.ok) << kept << ": " << parse.problem;
            EXPECT_EQ(parse.content.cells(1, 50, 5), m->specs.PointSpecText(1, 50, 5));
        }
        bytes += lines[kept] + "\r\n";
    }
    const SuspensionFileParse cut = ParseSuspensionFile(SplitLines(Write(m->specs))[0] + "\r\nx\r\n");
    EXPECT_EQ(cut.problem,
              "The file ends after line 2, where spec 1 should follow.  A complete file has at least 864 lines "
              "before its comments.");
    std::string mid;
    for (int k = 0; k < 300; ++k) mid += lines[k] + "\r\n";
    EXPECT_NE(ParseSuspensionFile(mid).problem.find("the point table of the front suspension (row 8, column 0)"),
              std::string::npos);
}

TEST(SuspensionFileReader, SurvivesGarbage) {
    std::mt19937 random(1234);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(random() % 20000, '\0');
        for (char& ch : bytes) ch = static_cast<char>(random() % 256);
        if (round % 2 == 0) bytes = "KV-DOD*1.2\r\n" + bytes;
        const SuspensionFileParse parse = ParseSuspensionFile(bytes);
        if (round % 2 == 0 && !parse.ok) {
            EXPECT_FALSE(parse.problem.empty());
        }
    }
    // Lines of the right count but holding anything at all: a complete open.
    std::string junk = "KV-DOD*1.2\r\n";
    for (int k = 0; k < 900; ++k) junk += std::string("\x01\xff\0,\"", 5) + std::to_string(k) + "\r\n";
    SuspensionFileParse parse = ParseSuspensionFile(junk);
    EXPECT_TRUE(parse.ok) << parse.problem;
}

TEST(SuspensionFileReader, TakesOddNumbersAsTextAndReadsAnUnusableListChoiceAsItsDefault) {
    auto m = Sample();
    m->specs.PointSpecText(0, 3, 0) = "1e999";
    m->specs.PointSpecText(0, 3, 1) = "nan";
    m->specs.SpecText[36] = "-1e999";
    SuspensionFileParse parse = ParseSuspensionFile(Write(m->specs));
    ASSERT_TRUE(parse.ok) << parse.problem;
    EXPECT_EQ(parse.content.cells(0, 3, 0), "1e999");
    EXPECT_EQ(parse.content.cells(0, 3, 1), "nan");

    struct Case {
        int spec;
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {46, "", true},
        {46, "-1", true},
        {46, "9", true},
        {76, "nan", true},  // nan reads as 0
        {46, "10", false},
        {46, "-2", false},
        {76, "1e999", false},
        {76, "40000", false},
        // Every other spec taken as a list's index: steering, springs, the +19 choice, the steering
        // sensor, the lateral link, front and rear. The ends to analyze are only compared.
        {34, "3", true},
        {34, "4", false},
        {34, "99999", false},
        {64, "-2", false},
        {33, "1", true},
        {33, "2", false},
        {63, "7", false},
        {49, "1", true},
        {49, "5", false},
        {79, "2", false},
        {57, "2", true},
        {57, "7", true},
        {48, "2", true},
        {48, "3", false},
        {41, "2", true},
        {41, "3", false},
    };
    // A choice out of its list is no damage: the file is read, the choice as its list's first entry,
    // and that is said.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.spec) + " " + c.text);
        for (int n : {33, 34, 41, 46, 48, 49, 57, 63, 64, 76, 79}) m->specs.SpecText[n] = "0";
        m->specs.SpecText[c.spec] = c.text;
        parse = ParseSuspensionFile(Write(m->specs));
        ASSERT_TRUE(parse.ok) << parse.problem;
        EXPECT_EQ(parse.content.specs[c.spec], c.ok ? std::string(c.text) : "0");
        ASSERT_EQ(parse.notes.size(), c.ok ? 0u : 1u);
        if (!c.ok) {
            EXPECT_EQ(parse.notes[0].text.rfind(
                          "Spec " + std::to_string(c.spec) + " on line " + std::to_string(c.spec + 2), 0),
                      0u)
                << parse.notes[0].text;
            EXPECT_EQ(parse.notes[0].end, c.spec < 60 ? 0 : 1);
            EXPECT_TRUE(parse.notes[0].replaced);
        }
    }
}

TEST(SuspensionFileReader, AnOutOfRangeListSpecIsNamedWithItsLineAndWhatItIsReadAs) {
    auto m = Sample();
    m->specs.SpecText[34] = "99999";
    m->specs.SpecText[80] = "2";
    const SuspensionFileParse parse = ParseSuspensionFile(Write(m->specs));
    ASSERT_TRUE(parse.ok);
    ASSERT_EQ(parse.notes.size(), 2u);
    EXPECT_EQ(parse.notes[0].text,
              "Spec 34 on line 36 is the front suspension's springs, a number from 0 to 3, but it reads \"99999\": it "
              "is read as 0.");
    EXPECT_EQ(parse.notes[1].text,
              "Spec 80 on line 82 is the rear suspension's springs attachment, a number from 0 to 1, but it reads "
              "\"2\": it is read as 0.");
    EXPECT_EQ(parse.content.specs[34], "0");
    EXPECT_EQ(parse.content.specs[80], "0");
}

// The animate tool's rows are a record of their own after the paths, written only when the tool has
// any: specs 80 to 90 around them are specs like any other, whatever they hold.
TEST(SuspensionFileAnimateRecord, KeepsTheToolsRowsApartFromEverySpec) {
    auto m = Sample();
    m->specs.TestComments.clear();
    m->specs.SecondComments.clear();
    m->specs.ThirdComments.clear();
    // Never animated, as shipped: specs 81 to 90 empty, and no record.
    for (int n = 81; n <= 90; ++n) m->specs.SpecText[n].clear();
    ASSERT_EQ(SplitLines(Write(m->specs)).size(), 873u);
    // Specs 81 to 90 that hold anything would be taken for rows by a reader without the record:
    // rows that are not those are written, even when all are empty.
    m->specs.SpecText[85] = "2.5";
    EXPECT_EQ(SplitLines(Write(m->specs)).size(), 873u + 12u);
    const char* rows[] = {" 2", "1.5", "-1", "", " 0", "-.25", "-1", "", " 3", "/logs/lap, one.txt", " 1"};
    for (int i = 1; i <= 11; ++i) m->specs.AnimateSettings[i] = rows[i - 1];
    m->specs.SpecText[80] = "0";  // the rear springs on the lower link
    m->specs.SpecText[90] = " 2";
    const std::string bytes = Write(m->specs);
    const auto lines = SplitLines(bytes);
    ASSERT_EQ(lines.size(), 873u + 12u);
    EXPECT_EQ(lines[81], "0");
    EXPECT_EQ(lines[873], "Animate settings");
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(lines[873 + i], rows[i - 1]) << i;
    const SuspensionFileParse parse = ParseSuspensionFile(bytes);
    ASSERT_TRUE(parse.ok);
    EXPECT_TRUE(parse.notes.empty());
    EXPECT_TRUE(parse.content.animateRecord);
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(parse.content.animateSettings[i], rows[i - 1]) << i;
    for (int n = 0; n <= 250; ++n) EXPECT_EQ(parse.content.specs[n], m->specs.SpecText[n]) << n;
    EXPECT_EQ(parse.content.paths[2], m->specs.EngineFilePath);

    // A working copy's mark and records follow the rows.
    TextFileWriter out("unused");
    WriteSuspensionLines(out, m->specs, false, false);
    WriteChangeMark(out, true);
    WriteFileRole(out, CurrentFileRole::Imported);
    const SuspensionFileParse copy = ParseSuspensionFile(out.Contents());
    ASSERT_TRUE(copy.ok);
    EXPECT_EQ(copy.content.changed, true);
    EXPECT_EQ(copy.content.fileRole, CurrentFileRole::Imported);
    EXPECT_EQ(copy.content.animateSettings[10], rows[9]);

    // A file that ends within the record keeps the rows it has.
    std::string cut;
    for (std::size_t k = 0; k < 873 + 4; ++k) cut += lines[k] + "\r\n";
    const SuspensionFileParse short4 = ParseSuspensionFile(cut);
    ASSERT_TRUE(short4.ok);
    EXPECT_EQ(short4.content.animateSettings[3], "-1");
    EXPECT_EQ(short4.content.animateSettings[4], "");
    EXPECT_EQ(short4.content.specs[80], "0");
}

// A file written before the record was kept had the tool's rows in specs 80 to 90, the first over
// the rear springs attachment. Rows 2 to 11 are read from specs 81 to 90; spec 80 is the tool's row
// 1 only in the form the tool wrote (a blank, then digits), which no window choosing the attachment
// writes; the attachment keeps a number its list has, and is said to have been written over.
TEST(SuspensionFileAnimateRecord, AFileWrittenBeforeReadsItsRowsAndKeepsItsSpringsAttachment) {
    const char* const kCheck = "  Check Springs Attach To in Vehicle Specs.";
    struct Case {
        const char* spec80;
        const char* attachment;  // spec 80 as read
        const char* row1;
        const char* note;  // after "Spec 80 on line 82 is the rear suspension's springs attachment"
        bool replaced;
    } cases[] = {
        // The attachment as the windows write it.
        {"0", "0", "", "", false},
        {"1", "1", "", "", false},
        {"-1", "-1", "", "", false},  // none chosen (a new suspension), or the tool's no choice
        {"", "", "", "", false},
        // Written by the tool: Dive and Roll are numbers the attachment's list has.
        {" 0", "0", " 0", ", but it reads \" 0\" as a run of Animate wrote it there: it is read as 0.", false},
        {" 1", "1", " 1", ", but it reads \" 1\" as a run of Animate wrote it there: it is read as 1.", false},
        // Steer, and an index a longer list gave, are not: the attachment's default.
        {" 2", "0", " 2",
         ", a number from 0 to 1, but it reads \" 2\" as a run of Animate wrote it there: it is read as 0.", true},
        {" 12", "0", " 12",
         ", a number from 0 to 1, but it reads \" 12\" as a run of Animate wrote it there: it is read as 0.", true},
        // Out of its list, not in the tool's form.
        {"2", "0", "", ", a number from 0 to 1, but it reads \"2\": it is read as 0.", true},
        // Numbers the tool never writes: the attachment's, as it stands or out of its list.
        {" .4", " .4", "", "", false},
        {" 1.5", "0", "", ", a number from 0 to 1, but it reads \" 1.5\": it is read as 0.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("[") + c.spec80 + "]");
        auto m = Sample();
        m->specs.SpecText[80] = c.spec80;
        const char* former[] = {"1", " 1", "2", "-1", "", "-1", "", " 0", "", " 0"};
        for (int n = 81; n <= 90; ++n) m->specs.SpecText[n] = former[n - 81];
        const SuspensionFileParse parse = ParseSuspensionFile(WithoutAnimateRecord(Write(m->specs)));
        ASSERT_TRUE(parse.ok);
        EXPECT_FALSE(parse.content.animateRecord);
        EXPECT_EQ(parse.content.specs[80], c.attachment);
        EXPECT_EQ(parse.content.animateSettings[1], c.row1);
        for (int i = 2; i <= 11; ++i) EXPECT_EQ(parse.content.animateSettings[i], former[i - 2]) << i;
        // The specs that held the other rows stay as they are.
        for (int n = 81; n <= 90; ++n) EXPECT_EQ(parse.content.specs[n], former[n - 81]) << n;
        if (std::string(c.note).empty()) {
            EXPECT_TRUE(parse.notes.empty());
            continue;
        }
        ASSERT_EQ(parse.notes.size(), 1u);
        const bool inList = !c.replaced;
        EXPECT_EQ(parse.notes[0].text, std::string("Spec 80 on line 82 is the rear suspension's springs attachment") +
                                           c.note + (inList ? kCheck : ""));
        EXPECT_EQ(parse.notes[0].end, 1);
        EXPECT_EQ(parse.notes[0].replaced, c.replaced);
    }
    // With the record, spec 80 is the attachment whatever its form: " 1" is not the tool's. The
    // record is written even where its rows are those a reader without it would take, so that the
    // spec reads back as it stands.
    for (const char* row1 : {" 2", " 1"}) {
        SCOPED_TRACE(row1);
        auto m = Sample();
        m->specs.SpecText[80] = " 1";
        for (int n = 81; n <= 90; ++n) m->specs.SpecText[n].clear();
        m->specs.AnimateSettings[1] = row1;
        const SuspensionFileParse parse = ParseSuspensionFile(Write(m->specs));
        ASSERT_TRUE(parse.ok);
        EXPECT_TRUE(parse.notes.empty());
        EXPECT_EQ(parse.content.specs[80], " 1");
        EXPECT_EQ(parse.content.animateSettings[1], row1);
    }
}

// Every text the program writes into a spec is read back as written, without a word: each index of
// every list the Vehicle Specs window offers (its list files), the texts of every other spec, and
// every row of the animate tool as it stores them.
TEST(SuspensionFileRoundTrip, EveryTextTheProgramWritesIsReadBackAsWritten) {
    const fs::path combo = fs::path(KV_DATA_DIR) / "COMBO";
    // The entries of the window's list for block item `item`; 0 when it is no list.
    const auto entries = [&](int item) {
        std::ifstream in(combo / ("CMB2-" + std::to_string(item)), std::ios::binary);
        int count = 0;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line == "-9999") break;
            ++count;
        }
        return count;
    };
    const std::vector<std::string> texts = {"", "0", "-2.5", "12.34", "1e3", "Chassis, 7", "  blanks"};
    int lists = 0;
    for (int n = 0; n <= 250; ++n) {
        // The window's fields: the front block from spec 30, the rear's from 60 to item 20, spec 80.
        const int item = n >= 30 && n < 60 ? n - 30 : n >= 60 && n <= 80 ? n - 60 : -1;
        std::vector<std::string> written = texts;
        if (const int count = item >= 0 ? entries(item) : 0; count > 0) {
            ++lists;
            written.clear();
            for (int i = -1; i < count; ++i) written.push_back(std::to_string(i));  // as the window stores it
        }
        for (const std::string& text : written) {
            SCOPED_TRACE("spec " + std::to_string(n) + " [" + text + "]");
            auto m = Sample();
            m->specs.SpecText[n] = text;
            const SuspensionFileParse parse = ParseSuspensionFile(Write(m->specs));
            ASSERT_TRUE(parse.ok) << parse.problem;
            EXPECT_EQ(parse.content.specs[n], text);
            EXPECT_TRUE(parse.notes.empty()) << parse.notes.front().text;
        }
    }
    EXPECT_EQ(lists, 2 * 12 - 1);  // every list of both blocks; the front's "Suspension to Analyze" once
    // The tool's rows as it stores them: list indexes as Str writes them, the boxes' texts.
    for (const std::string row : {" 0", " 1", " 2", " 3", " 4", "-1", "", "5.9", "-6", "/a b/lap, 2.txt"}) {
        SCOPED_TRACE("row [" + row + "]");
        auto m = Sample();
        m->specs.SpecText[80] = "1";
        for (int i = 1; i <= 11; ++i) m->specs.AnimateSettings[i] = row;
        const SuspensionFileParse parse = ParseSuspensionFile(Write(m->specs));
        ASSERT_TRUE(parse.ok);
        EXPECT_TRUE(parse.notes.empty());
        EXPECT_EQ(parse.content.specs[80], "1");
        for (int i = 1; i <= 11; ++i) EXPECT_EQ(parse.content.animateSettings[i], row) << i;
    }
}

TEST(SuspensionFileReader, AMegabyteFirstLineIsClassifiedNotCopied) {
    auto m = Sample();
    const std::string body = Write(m->specs).substr(std::string("KV-DOD*1.2\r\n").size());
    const std::string filler(1 << 20, 'x');
    EXPECT_EQ(ParseSuspensionFile("KV-DOD*1.2" + filler + "\r\n" + body).signature.kind, SignatureKind::Refused);
    EXPECT_EQ(ParseSuspensionFile(filler + "\r\n" + body).signature.kind, SignatureKind::Foreign);
    const SuspensionFileParse metric = ParseSuspensionFile("KV-DOD*1.2 Metric" + filler + "\r\n" + body);
    EXPECT_TRUE(metric.ok);
    EXPECT_TRUE(metric.content.metric);
}

TEST(SuspensionFileReader, ReadsOlderLayouts) {
    auto m = Sample();
    const auto lines = SplitLines(Write(m->specs));
    // "NQB-DOD*1.11": end 0, rows 0 to 39 only.
    std::string old = "NQB-DOD*1.11\r\n";
    for (int k = 1; k <= 251; ++k) old += lines[k] + "\r\n";
    for (int k = 0; k < 240; ++k) old += lines[252 + k] + "\r\n";
    for (std::size_t k = 864; k < lines.size(); ++k) old += lines[k] + "\r\n";
    SuspensionFileParse parse = ParseSuspensionFile(old);
    ASSERT_TRUE(parse.ok) << parse.problem;
    EXPECT_EQ(parse.content.pointEnds, 1);
    EXPECT_EQ(parse.content.pointRows, 40);
    EXPECT_EQ(parse.content.cells(0, 39, 5), lines[252 + 239]);
    EXPECT_EQ(parse.content.comments[0], m->specs.TestComments);
    EXPECT_EQ(parse.content.paths[2], m->specs.EngineFilePath);

    // Early: the current layout without the paths.
    std::string early = "CNL-DOD*3.00\r\n";
    for (std::size_t k = 1; k + 3 < lines.size(); ++k) early += lines[k] + "\r\n";  // all but the paths
    parse = ParseSuspensionFile(early);
    ASSERT_TRUE(parse.ok) << parse.problem;
    EXPECT_EQ(parse.content.kind, SignatureKind::Early);
    EXPECT_EQ(parse.content.pathsRead, 0);
    EXPECT_EQ(parse.content.comments[2], m->specs.ThirdComments);
}

// The working copy's record of the conversions of units: only records whose cell still holds what
// the conversion wrote are written, and read back whole; a block that is not whole is not taken,
// and the rest of the working copy reads as ever.
TEST(WorkingCopyConversions, LiveRecordsAreWrittenAndReadBackWholeOrNotAtAll) {
    auto m = Sample();
    Specs& sp = m->specs;
    sp.SpecText[30] = "25.4";
    sp.ConvertedTexts.specs[30] = {"10", "25.4", 1};
    sp.SpecText[31] = "typed since";
    sp.ConvertedTexts.specs[31] = {"5", "12.7", 1};  // the cell was changed since: not kept
    sp.PointSpecText(1, 50, 5) = "26.6";
    sp.ConvertedTexts.cells(1, 50, 5) = {"67.56", "26.6", 0};
    TextFileWriter out("unused");
    WriteSuspensionLines(out, sp, false, false);
    WriteChangeMark(out, true);
    WriteConvertedTexts(out, sp);
    const std::string whole = out.Contents();
    EXPECT_NE(whole.find("\r\nChanged\r\nConverted texts 2\r\nS 30 1\r\n10\r\n25.4\r\nP 1 50 5 0\r\n67.56\r\n26.6\r\n"),
              std::string::npos);

    const SuspensionFileParse read = ParseSuspensionFile(whole);
    ASSERT_TRUE(read.ok);
    ASSERT_TRUE(read.content.converted.has_value());
    const ConvertedUnitTexts& back = *read.content.converted;
    EXPECT_EQ(back.specs[30].replaced, "10");
    EXPECT_EQ(back.specs[30].written, "25.4");
    EXPECT_EQ(back.specs[30].direction, 1);
    EXPECT_EQ(back.specs[31].direction, -1);
    EXPECT_EQ(back.cells(1, 50, 5).replaced, "67.56");
    EXPECT_EQ(back.cells(1, 50, 5).direction, 0);

    const std::string head = whole.substr(0, whole.find("Converted texts"));
    for (const std::string& block :
         {std::string("Converted texts 3\r\nS 30 1\r\n10\r\n25.4\r\n"),
          std::string("Converted texts 1\r\nS 201 1\r\n10\r\n25.4\r\n"),
          std::string("Converted texts 1\r\nP 0 52 0 1\r\n10\r\n25.4\r\n"),
          std::string("Converted texts 1\r\nS 30 2\r\n10\r\n25.4\r\n"), std::string("Converted texts x\r\n")}) {
        SCOPED_TRACE(block);
        const SuspensionFileParse damaged = ParseSuspensionFile(head + block);
        ASSERT_TRUE(damaged.ok);
        EXPECT_FALSE(damaged.content.converted.has_value());
        EXPECT_EQ(damaged.content.changed, std::optional<bool>(true));
    }
}

TEST(EarlyFormat, RearrangesTheFrontEnd) {
    SuspensionFileContent c;
    for (int r = 0; r <= 50; ++r)
        for (int col = 0; col <= 5; ++col) {
            c.cells(0, r, col) = "f" + std::to_string(r) + "." + std::to_string(col);
            c.cells(1, r, col) = "r" + std::to_string(r) + "." + std::to_string(col);
        }
    for (int n = 0; n <= 250; ++n) c.specs[n] = "s" + std::to_string(n);
    const SuspensionFileContent before = c;
    RearrangeEarlyFormat(c);

    EXPECT_EQ(c.specs[30], "f34.0");
    EXPECT_EQ(c.specs[31], "f35.0");
    EXPECT_EQ(c.specs[32], "f17.0");
    for (int n = 33; n <= 41; ++n) EXPECT_EQ(c.specs[n], (n == 38 || n == 39) ? "" : "0") << n;
    EXPECT_EQ(c.specs[42], "s42");
    // Destination from source.
    const int moved[][2] = {{36, 23}, {35, 16}, {34, 15}, {33, 29}, {39, 25}, {30, 20},
                            {24, 12}, {14, 8},  {15, 9},  {16, 10}, {17, 11}};
    for (const auto& mv : moved)
        for (int col = 0; col <= 5; ++col)
            EXPECT_EQ(c.cells(0, mv[0], col), before.cells(0, mv[1], col)) << mv[0] << " " << col;
    // Emptied sources that no later move refilled.
    for (int r : {23, 29, 25, 20, 12, 8, 9, 10, 11})
        for (int col = 0; col <= 5; ++col) EXPECT_EQ(c.cells(0, r, col), "") << r;
    EXPECT_EQ(c.cells(0, 0, 0), "f0.0");
    EXPECT_EQ(c.cells(1, 23, 0), "r23.0");  // the rear end is left as read
}

}  // namespace
}  // namespace kv
