// The suspension file format: signatures, layout, comment blocks, the toe row and how damaged
// files are told apart from complete ones.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "files/suspension_file_format.h"
#include "files_fixture.h"
#include "platform/text_file.h"

namespace kv {
namespace {

using suspension_test::SplitLines;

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

TEST(SuspensionFileReader, TakesOddNumbersAsTextButRefusesAnUnusableSuspensionType) {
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
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.spec) + " " + c.text);
        for (int n : {33, 34, 41, 46, 48, 49, 57, 63, 64, 76, 79}) m->specs.SpecText[n] = "0";
        m->specs.SpecText[c.spec] = c.text;
        parse = ParseSuspensionFile(Write(m->specs));
        EXPECT_EQ(parse.ok, c.ok);
        if (!c.ok) {
            EXPECT_EQ(
                parse.problem.rfind("Spec " + std::to_string(c.spec) + " on line " + std::to_string(c.spec + 2), 0), 0u)
                << parse.problem;
        }
    }
}

TEST(SuspensionFileReader, AnOutOfRangeListSpecIsNamedWithItsLine) {
    auto m = Sample();
    m->specs.SpecText[34] = "99999";
    const SuspensionFileParse parse = ParseSuspensionFile(Write(m->specs));
    EXPECT_FALSE(parse.ok);
    EXPECT_EQ(parse.problem,
              "Spec 34 on line 36 is the front suspension's springs, a number from 0 to 3, but it reads \"99999\".");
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
