#include "files/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/graph_colors.h"
#include "temp_folder.h"

namespace kv {
namespace {

// The settings file's lines, the graph comment's own aside, counted from its layout: print options
// 0 to 7, the beginner level, a reserved 0, 100 history slots of 17 lines, 8 graph window options,
// 40 tips, the advanced file mode, the category, 12 graph and 12 report set-up texts, 3 (dynamic
// mode, a spare, the history rows), 3 motion inputs, 5 print flags, 8 graph scales, 2 (a spare,
// the gain mode), 2 gain texts, print options 8 to 15, 39 lines of condition slots, 20 report and
// 20 graph output flags, the PDF reader, an empty line, "-9999" and 10 track-map settings; then
// the units of the kept lengths and a record of 3 lines (direction, replaced, written) for each
// of the 12 + 12 set-up texts and the gain dive.
constexpr std::size_t kLayoutLines =
    8 + 1 + 1 + 100 * 17 + 8 + 40 + 1 + 1 + 12 + 12 + 3 + 3 + 5 + 8 + 2 + 2 + 8 + 39 + 20 + 20 + 1 + 1 + 1 + 10;
constexpr std::size_t kAddedLines = 1 + 3 * (12 + 12 + 1);
constexpr std::size_t kLinesWithoutComment = kLayoutLines + kAddedLines;

using testing_files::JoinLines;
using testing_files::Lines;
using testing_files::ReadBytes;
using testing_files::TempFolder;
using testing_files::WriteBytes;

// Collects the faults a reader reports.
struct FaultLog {
    std::vector<int> numbers;
    ReadFaultSink Sink() {
        return [this](const RunFault& f) { numbers.push_back(f.number()); };
    }
};

// Gives every item of a list a value of its own, made from its position, so that a shifted or
// dropped item shows in a round trip. Integers are 2 or more (a tip of 2 survives the restart).
template <class Target>
void FillDistinct(const std::vector<FileItem<Target>>& items, Target& t) {
    int n = 0;
    for (const FileItem<Target>& item : items) {
        ++n;
        if (!item.ref) continue;
        const ItemRef ref = item.ref(t);
        if (auto* i = std::get_if<std::int16_t*>(&ref)) {
            **i = static_cast<std::int16_t>(2 + n % 300);
        } else if (auto* d = std::get_if<double*>(&ref)) {
            **d = (n % 2 == 0 ? 1 : -1) * (n + 0.25);
        } else if (auto* s = std::get_if<std::string*>(&ref)) {
            if (item.kind == ItemKind::CommentBlock) {
                **s = "First line\r\n\r\nThird, after a blank\r\n";
            } else {
                // Commas, quotes and leading blanks must all come back as they were.
                **s = (n % 3 == 0 ? "  " : "") + item.name + ", a comma" + (n % 5 == 0 ? " \"q\"" : "");
            }
        } else if (auto* v = std::get_if<SettingValue*>(&ref)) {
            switch (n % 3) {
                case 0: **v = 2.5 + n; break;
                case 1: **v = std::string("text, ") + item.name; break;
                default: **v = std::string("12");  // a text that looks like a number
            }
        }
    }
}

// The items of `a` and `b` that differ, by name.
template <class Target>
std::vector<std::string> Differences(const std::vector<FileItem<Target>>& items, Target& a, Target& b) {
    std::vector<std::string> out;
    for (const FileItem<Target>& item : items) {
        if (!item.ref) continue;
        const ItemRef ra = item.ref(a);
        const ItemRef rb = item.ref(b);
        const bool same = std::visit(
            [&](auto pa) {
                if constexpr (std::is_same_v<decltype(pa), std::monostate>) {
                    return true;
                } else {
                    return *pa == *std::get<decltype(pa)>(rb);
                }
            },
            ra);
        if (!same) out.push_back(item.name);
    }
    return out;
}

class SettingsFileTest : public ::testing::Test {
  protected:
    std::unique_ptr<Model> NewModel() { return std::make_unique<Model>(); }
    std::filesystem::path SettingsPath() const { return folder_.path() / "3dconFig.DOD"; }
    std::filesystem::path PrefPath() const { return folder_.path() / "pref"; }
    TempFolder folder_;
};

// ---------------------------------------------------------------------------------------------
// The settings file

TEST_F(SettingsFileTest, SettingsFileLinesStandWhereTheLayoutPutsThem) {
    auto m = NewModel();
    m->session.PrintOptions[0] = 3;
    m->session.BeginnerLevel = 1;
    m->history.HistoryColumn0[0] = "engine";
    m->history.HistoryColumn7[0] = "col7";
    m->history.HistoryColumn6[0] = "col6";
    m->history.HistoryFilePath[0] = "/lib/Smith, John/car";
    m->history.HistorySaveMark[0] = 1;
    m->history.HistoryGraphPick[0] = -1;
    m->history.HistoryGraphTitle[0] = "title";
    m->history.HistoryColumn12[99] = "last slot";
    m->graph.GraphGridStyle = -1;
    m->graph.ValveLiftGraphMode = 1;  // cycle-graph mode
    m->prefs.AxisConvention = 1;
    m->session.TipShown[0] = 2;
    m->session.TipShown[39] = 1;
    m->specs.CurrentCategory = "Smith, John";
    m->sweep.GraphSettings[0] = "Graph0";
    m->sweep.ReportSettings[11] = "Report11";
    m->history.HistoryRows = 75;
    m->session.MotionInputs[0] = 1.5;
    m->session.MotionInputs[2] = -0.25;
    m->session.SuspensionLoaded = 1;
    m->graph.GraphScaleHorizMax = 10;
    m->graph.GraphScaleExtra7 = 0.5;
    m->prefs.GainSpecsMode = 1;
    m->prefs.GainDive = "1.0";
    m->prefs.GainRoll = "2";
    m->session.PrintOptions[15] = 1;
    m->session.FilterJoin[0] = 1;
    m->session.FilterText[0] = "Caster > 3";
    m->session.FilterValueLow[0] = 2.5;
    m->session.FilterValueHigh[0] = std::string("abc");
    m->session.FilterRelation[0] = 4;
    m->session.FilterText[2] = "slot 2";
    m->session.FilterRelation[4] = 9;
    m->sweep.ReportOutputsSelected[0] = 1;
    m->sweep.GraphOutputsSelected[19] = 1;
    m->session.PdfReaderPath = "/usr/bin/reader";
    m->graph.GraphPrintComment = "Line A\r\n\r\nLine C";
    m->animation.TrackMapSettings[9] = "map9";

    WriteSettingsFile(*m, folder_.path());
    const auto lines = Lines(ReadBytes(SettingsPath()));
    ASSERT_EQ(lines.size(), kLinesWithoutComment + 3u);  // the comment's three lines

    const std::vector<std::pair<int, std::string>> expected = {
        {1, " 3 "},
        {2, " 0 "},
        {9, " 1 "},
        {10, " 0 "},
        {11, "engine"},
        {17, "col7"},
        {18, "col6"},
        {19, "/lib/Smith, John/car"},
        {20, " 1 "},
        {21, "-1 "},
        {22, "title"},
        {1710, "last slot"},
        {1711, "-1 "},
        {1712, " 1 "},
        {1718, " 1 "},
        {1719, " 2 "},
        {1758, " 1 "},
        {1759, " 0 "},  // the advanced file mode's place: a pick is never kept
        {1760, "Smith, John"},
        {1761, "Graph0"},
        {1784, "Report11"},
        {1787, " 75 "},
        {1788, " 1.5"},
        {1789, " 0"},
        {1790, "-.25"},
        {1795, " 1 "},
        {1796, " 10"},
        {1803, " .5"},
        {1805, " 1 "},
        {1806, "1.0"},
        {1807, "2"},
        {1815, " 1 "},
        {1816, " 1 "},
        {1817, " 0 "},
        {1818, "Caster > 3"},
        {1819, " 2.5 "},
        {1820, "abc"},
        {1824, " 4 "},
        {1834, "slot 2"},
        {1854, " 9 "},
        {1855, " 1 "},
        {1894, " 1 "},
        {1895, "/usr/bin/reader"},
        {1896, ""},
        {1897, "Line A"},
        {1898, ""},
        {1899, "Line C"},
        {1900, "-9999"},
        {1910, "map9"},
        {1911, "-1 "},  // the kept lengths' units: not known in a model no start has set
        {1912, "-1 "},  // the first set-up record: no conversion yet
        {1913, ""},
        {1914, ""},
        {1986, ""},  // the gain dive's written text
    };
    for (const auto& [line, text] : expected) {
        EXPECT_EQ(lines[line - 1], text) << "line " << line;
    }
}

TEST_F(SettingsFileTest, EmptyGraphCommentIsOneEmptyLine) {
    auto m = NewModel();
    WriteSettingsFile(*m, folder_.path());
    const std::string bytes = ReadBytes(SettingsPath());
    const auto lines = Lines(bytes);
    ASSERT_EQ(lines.size(), kLinesWithoutComment + 1);  // an empty comment is one empty line
    EXPECT_EQ(lines[1896], "");
    EXPECT_EQ(lines[1897], "-9999");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(SettingsFileItems().size(), kLinesWithoutComment);  // the comment block is one item
    EXPECT_EQ(static_cast<std::size_t>(kSettingsFileLinesWithoutComment), kLinesWithoutComment);
    EXPECT_EQ(static_cast<std::size_t>(kEarlierSettingsFileLinesWithoutComment), kLayoutLines);
}

// The units of the lengths the file keeps and what the last conversion of units did to the set-ups
// and the gain dive come back, so that a switch back after a restart gives the texts typed. A file
// of the layout before them (ending after the track-map settings) is whole: nothing is said, and
// they keep their values; one cut inside them is cut short.
TEST_F(SettingsFileTest, TheKeptLengthsUnitsAndConversionRecordsComeBack) {
    auto written = NewModel();
    written->session.KeptLengthUnits = 1;
    written->sweep.GraphSettings[4] = "3.81";
    written->sweep.GraphSettingsConversions[4] = {"1.5", "3.81", 1};
    written->sweep.GraphSettingsConversions[5] = {"-.3", "-.762", 1};
    written->sweep.ReportSettingsConversions[11] = {"\"1\", 2", "2.54", 0};
    written->prefs.GainDiveConversion = {".3", ".76", 1};
    written->animation.TrackMapSettings[9] = "map9";
    WriteSettingsFile(*written, folder_.path());
    const auto lines = Lines(ReadBytes(SettingsPath()));

    auto read = NewModel();
    FaultLog faults;
    EXPECT_TRUE(ReadSettingsFile(*read, folder_.path(), faults.Sink()).complete);
    EXPECT_TRUE(faults.numbers.empty());
    EXPECT_EQ(read->session.KeptLengthUnits, 1);
    for (int i = 0; i <= 11; ++i) {
        const auto same = [](const ConvertedCellText& a, const ConvertedCellText& b) {
            return a.replaced == b.replaced && a.written == b.written && a.direction == b.direction;
        };
        EXPECT_TRUE(same(read->sweep.GraphSettingsConversions[i], written->sweep.GraphSettingsConversions[i])) << i;
        EXPECT_TRUE(same(read->sweep.ReportSettingsConversions[i], written->sweep.ReportSettingsConversions[i])) << i;
    }
    EXPECT_EQ(read->prefs.GainDiveConversion.replaced, ".3");
    EXPECT_EQ(read->prefs.GainDiveConversion.written, ".76");
    EXPECT_EQ(read->prefs.GainDiveConversion.direction, 1);

    // The earlier layout.
    WriteBytes(SettingsPath(), JoinLines(lines, kEarlierSettingsFileLinesWithoutComment + 1));
    auto earlier = NewModel();
    const FileReadResult whole = ReadSettingsFile(*earlier, folder_.path(), faults.Sink());
    EXPECT_TRUE(faults.numbers.empty());
    EXPECT_TRUE(whole.complete);
    EXPECT_EQ(whole.itemsRead, static_cast<std::size_t>(kEarlierSettingsFileLinesWithoutComment));
    EXPECT_EQ(earlier->animation.TrackMapSettings[9], "map9");
    EXPECT_EQ(earlier->session.KeptLengthUnits, -1);
    EXPECT_EQ(earlier->sweep.GraphSettingsConversions[4].direction, -1);
    EXPECT_TRUE(std::filesystem::exists(SettingsPath()));
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "3dconFig.DOD.bad"));

    // Cut inside the added items.
    WriteBytes(SettingsPath(), JoinLines(lines, kEarlierSettingsFileLinesWithoutComment + 1 + 3));
    auto cut = NewModel();
    EXPECT_FALSE(ReadSettingsFile(*cut, folder_.path(), faults.Sink()).complete);
    EXPECT_EQ(faults.numbers, std::vector<int>{62});
    EXPECT_EQ(cut->session.KeptLengthUnits, 1);
}

TEST_F(SettingsFileTest, EveryItemComesBackAfterARoundTrip) {
    auto written = NewModel();
    FillDistinct(SettingsFileItems(), *written);
    WriteSettingsFile(*written, folder_.path());

    auto read = NewModel();
    FaultLog faults;
    const FileReadResult result = ReadSettingsFile(*read, folder_.path(), faults.Sink());
    EXPECT_TRUE(result.opened);
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(result.itemsRead, SettingsFileItems().size());
    EXPECT_TRUE(faults.numbers.empty());

    EXPECT_TRUE(Differences(SettingsFileItems(), *written, *read).empty());
    EXPECT_EQ(read->graph.GraphPrintComment, "First line\r\n\r\nThird, after a blank\r\n");

    // Written again, the file is the same byte for byte.
    const std::string first = ReadBytes(SettingsPath());
    WriteSettingsFile(*read, folder_.path());
    EXPECT_EQ(ReadBytes(SettingsPath()), first);
}

TEST_F(SettingsFileTest, TipsShownLastRunComeBackAsNotShownAndSwitchedOffStayOff) {
    auto m = NewModel();
    m->session.TipShown[0] = 1;
    m->session.TipShown[1] = 2;
    m->session.TipShown[2] = 0;
    m->session.TipShown[3] = -1;
    WriteSettingsFile(*m, folder_.path());
    const auto lines = Lines(ReadBytes(SettingsPath()));
    EXPECT_EQ(lines[1718], " 1 ");  // written as it stands
    EXPECT_EQ(lines[1719], " 2 ");

    auto read = NewModel();
    read->session.TipShown[5] = 1;  // a value the file overrides
    ReadSettingsFile(*read, folder_.path(), {});
    EXPECT_EQ(read->session.TipShown[0], 0);
    EXPECT_EQ(read->session.TipShown[1], 2);
    EXPECT_EQ(read->session.TipShown[2], 0);
    EXPECT_EQ(read->session.TipShown[3], 0);
    EXPECT_EQ(read->session.TipShown[5], 0);
}

TEST_F(SettingsFileTest, GraphCommentBlockKeepsBlankLinesAndEndsAtTheFilesEnd) {
    // A file written by hand: everything up to the spare line, then a comment block.
    auto m = NewModel();
    WriteSettingsFile(*m, folder_.path());
    const auto base = Lines(ReadBytes(SettingsPath()));
    const std::string head = JoinLines(base, 1896);

    struct Case {
        std::string block;
        std::string comment;
    };
    const std::vector<Case> cases = {
        {"A\r\nB\r\n-9999\r\n", "A\r\nB\r\n"},
        {"A\r\n\r\n\r\nD\r\n-9999\r\n", "A\r\n\r\n\r\nD\r\n"},
        {"-9999\r\n", ""},
        {"A\r\nlast", "A\r\nlast"},  // the end of the file ends the block
        {"A\r\nlast\r\n", "A\r\nlast"},
    };
    for (const Case& c : cases) {
        WriteBytes(SettingsPath(), head + c.block);
        auto read = NewModel();
        ReadSettingsFile(*read, folder_.path(), {});
        EXPECT_EQ(read->graph.GraphPrintComment, c.comment) << c.block;
    }
}

TEST_F(SettingsFileTest, CommentLineThatReadsAsTheEndMarkDoesNotShiftLaterItems) {
    auto m = NewModel();
    m->graph.GraphPrintComment = "before\r\n-9999\r\nafter\r\n";
    m->animation.TrackMapSettings[0] = "first";
    m->animation.TrackMapSettings[9] = "last";
    WriteSettingsFile(*m, folder_.path());
    auto read = NewModel();
    ReadSettingsFile(*read, folder_.path(), {});
    EXPECT_EQ(read->graph.GraphPrintComment, "before\r\n-9999 \r\nafter\r\n");
    EXPECT_EQ(read->animation.TrackMapSettings[0], "first");
    EXPECT_EQ(read->animation.TrackMapSettings[9], "last");
}

TEST_F(SettingsFileTest, MissingEmptyOrCutFileGivesOneFaultAndKeepsTheRest) {
    auto full = NewModel();
    FillDistinct(SettingsFileItems(), *full);
    WriteSettingsFile(*full, folder_.path());
    const auto lines = Lines(ReadBytes(SettingsPath()));

    struct Case {
        const char* what;
        bool present;
        std::size_t keptLines;
        int fault;
        std::size_t itemsRead;
    };
    const std::vector<Case> cases = {
        {"missing", false, 0, 53, 0},
        {"empty", true, 0, 62, 0},
        {"cut after the history block", true, 1710, 62, 1710},
        {"cut after the tips", true, 1758, 62, 1758},
        {"cut inside the comment block", true, 1897, 62, 1897},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(SettingsPath());
        if (c.present) WriteBytes(SettingsPath(), JoinLines(lines, c.keptLines));

        auto m = NewModel();
        m->specs.CurrentCategory = "kept";
        m->sweep.GraphSettings[0] = "kept graph";
        m->session.FilterText[4] = "kept filter";
        m->animation.TrackMapSettings[0] = "kept map";
        m->session.TipShown[7] = 1;
        FaultLog faults;
        const FileReadResult r = ReadSettingsFile(*m, folder_.path(), faults.Sink());
        EXPECT_EQ(faults.numbers, std::vector<int>{c.fault});
        EXPECT_EQ(r.opened, c.present);
        EXPECT_FALSE(r.complete);
        EXPECT_EQ(r.itemsRead, c.itemsRead);

        // Before the cut: as filed; from the cut onwards: as before the read.
        if (c.keptLines >= 1710) {
            EXPECT_EQ(m->history.HistoryColumn12[99], full->history.HistoryColumn12[99]);
        }
        if (c.keptLines < 1760) {
            EXPECT_EQ(m->specs.CurrentCategory, "kept");
        }
        if (c.keptLines < 1761) {
            EXPECT_EQ(m->sweep.GraphSettings[0], "kept graph");
        }
        if (c.keptLines < 1848) {
            EXPECT_EQ(m->session.FilterText[4], "kept filter");
        }
        if (c.keptLines == 1897) {
            EXPECT_EQ(m->specs.CurrentCategory, full->specs.CurrentCategory);
            EXPECT_EQ(m->graph.GraphPrintComment, "First line");
        }
        EXPECT_EQ(m->animation.TrackMapSettings[0], "kept map");
        // The start-up rules hold whether or not the items were in the file.
        EXPECT_EQ(m->session.TipShown[7], c.keptLines >= 1758 ? full->session.TipShown[7] : 0);
    }
}

TEST_F(SettingsFileTest, AFileThatIsNotWhatTheWriterWroteGivesTheDefaultsAndNamesTheFile) {
    auto full = NewModel();
    FillDistinct(SettingsFileItems(), *full);
    full->session.SuspensionLoaded = 1;
    WriteSettingsFile(*full, folder_.path());
    const std::string good = ReadBytes(SettingsPath());
    auto lines = Lines(good);
    lines.insert(lines.begin(), " 0 ");  // one extra line at the top shifts every item
    const std::string shifted = JoinLines(lines, lines.size());
    std::string random(3000, '\0');
    for (std::size_t i = 0; i < random.size(); ++i) random[i] = static_cast<char>((i * 7919 + 13) % 251);

    struct Case {
        const char* what;
        std::string bytes;  // empty: a folder in the file's place
        int fault;
        const char* cause;
    };
    const std::vector<Case> cases = {
        {"one extra line at the top", shifted, 13, "Not a file this program wrote (line 20 should hold"},
        {"random bytes", random, 13, "Not a file this program wrote (line 1 should hold"},
        {"a folder", "", 75, "Path/File access error (a folder, not a file): "},
        {"a text file", "Dear diary,\r\ntoday I edited my settings.\r\n", 13, "Not a file this program wrote"},
    };
    const std::filesystem::path kept = SettingsPath().string() + ".bad";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(SettingsPath());
        std::filesystem::remove_all(kept);
        if (c.bytes.empty()) {
            std::filesystem::create_directory(SettingsPath());
        } else {
            WriteBytes(SettingsPath(), c.bytes);
        }
        auto m = NewModel();
        std::vector<RunFault> faults;
        const FileReadResult r = ReadSettingsFile(*m, folder_.path(), [&](const RunFault& f) { faults.push_back(f); });
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].number(), c.fault);
        const std::string text = faults[0].what();
        EXPECT_EQ(text.rfind(c.cause, 0), 0u) << text;
        EXPECT_NE(text.find(SettingsPath().string()), std::string::npos) << text;
        EXPECT_NE(
            text.find("The program uses its default settings.\rThe file as it was is kept as " + kept.string() + "."),
            std::string::npos)
            << text;
        // The file is kept beside, as it was, and a new one with the defaults stands in its place.
        EXPECT_TRUE(ReadSettingsFile(*NewModel(), folder_.path(), FaultLog().Sink()).complete);
        if (c.bytes.empty()) {
            EXPECT_TRUE(std::filesystem::is_directory(kept));
        } else {
            EXPECT_EQ(ReadBytes(kept), c.bytes);
        }
        EXPECT_EQ(r.itemsRead, 0u);
        // Nothing taken: no suspension counts as loaded, every item keeps its default.
        EXPECT_EQ(m->session.SuspensionLoaded, 0);
        EXPECT_EQ(m->session.PrintOptions[0], 0);
        EXPECT_EQ(m->specs.CurrentCategory, "");
    }

    // The same check holds for the preferences file.
    UserPreferences filed;
    FillDistinct(PreferencesFileItems(), filed);
    SavePreferences(filed, folder_.path(), filed.AlternateDataFolder);
    auto prefLines = Lines(ReadBytes(PrefPath()));
    prefLines.insert(prefLines.begin(), "an extra header");
    WriteBytes(PrefPath(), JoinLines(prefLines, prefLines.size()));
    UserPreferences p;
    std::vector<RunFault> faults;
    ReadPreferencesFile(p, folder_.path(), [&](const RunFault& f) { faults.push_back(f); });
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].number(), 13);
    EXPECT_NE(std::string(faults[0].what()).find("default preferences"), std::string::npos);
    EXPECT_EQ(p.Preferences[0], 0);
    EXPECT_EQ(p.SuspensionFolderName, "");

    EXPECT_TRUE(std::filesystem::exists(PrefPath().string() + ".bad"));
}

// Every way a settings or preferences file can be unusable, for both files: one fault, that names
// the file and where it is kept; what was there is kept as it was (a link itself, never what it
// leads to); a new file stands in its place at once, which the next read takes whole and silently.
TEST_F(SettingsFileTest, EveryUnusableFileIsSetAsideReplacedAndReportedOnce) {
    namespace fs = std::filesystem;
    TempFolder outside;
    const fs::path elsewhere = outside.path() / "elsewhere";
    WriteBytes(elsewhere, "not ours\r\n");
    std::string random(3000, '\0');
    for (std::size_t i = 0; i < random.size(); ++i) random[i] = static_cast<char>((i * 7919 + 13) % 251);

    enum class Kind { Missing, Bytes, Folder, Pipe, Huge, Loop, LinkOut };
    struct Case {
        const char* what;
        Kind kind;
        int fault;
        const char* cause;  // the start of the message
        std::string bytes = {};
    };
    for (const bool settings : {true, false}) {
        const fs::path path = settings ? SettingsPath() : PrefPath();
        const std::string going =
            settings ? "The program uses its default settings." : "The program uses its default preferences.";
        std::string good;
        {
            auto full = NewModel();
            FillDistinct(SettingsFileItems(), *full);
            FillDistinct(PreferencesFileItems(), full->prefs);
            WriteSettingsFile(*full, folder_.path());
            SavePreferences(full->prefs, folder_.path(), full->prefs.AlternateDataFolder);
            good = ReadBytes(path);
        }
        auto lines = Lines(good);
        std::vector<std::string> badLine = lines;
        badLine[0] = settings ? "99999" : badLine[0];
        if (!settings) badLine[2] = "99999";  // Preferences(0), beyond an Integer
        const std::vector<Case> cases = {
            {"missing", Kind::Missing, 53, "File not found: "},
            {"empty", Kind::Bytes, 62, "Input past end of file: ", ""},
            {"cut short", Kind::Bytes, 62, "Input past end of file: ", JoinLines(lines, 30)},
            {"a line beyond an Integer", Kind::Bytes, 6, "Overflow: ", JoinLines(badLine, badLine.size())},
            {"random bytes", Kind::Bytes, 13, "Not a file this program wrote (line ", random},
            {"a folder", Kind::Folder, 75, "Path/File access error (a folder, not a file): "},
            {"a named pipe", Kind::Pipe, 75, "Path/File access error (not a regular file"},
            {"100 MB", Kind::Huge, 75, "Too large (104857600 bytes) to be this file: "},
            {"links in a loop", Kind::Loop, 52, "Bad file name or number (its symbolic links go round in a loop): "},
            {"a link out of the folder", Kind::LinkOut, 52, "Bad file name or number (it leaves its folder"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(settings ? "settings, " : "pref, ") + c.what);
            for (const auto& entry : fs::directory_iterator(folder_.path())) fs::remove_all(entry.path());
            switch (c.kind) {
                case Kind::Missing: break;
                case Kind::Bytes: WriteBytes(path, c.bytes); break;
                case Kind::Folder: fs::create_directory(path); break;
                case Kind::Pipe: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
                case Kind::Huge:
                    WriteBytes(path, "");
                    fs::resize_file(path, std::uintmax_t{100} << 20);
                    break;
                case Kind::Loop: fs::create_symlink(path.filename(), path); break;
                case Kind::LinkOut: fs::create_symlink(elsewhere, path); break;
            }
            auto m = NewModel();
            std::vector<std::string> texts;
            std::vector<int> numbers;
            bool typed = true;
            bool rewritten = false;
            const auto sink = [&](const RunFault& f) {
                texts.push_back(f.what());
                numbers.push_back(f.number());
                const auto* unusable = dynamic_cast<const UnusableSettingsFile*>(&f);
                typed = typed && unusable != nullptr;
                rewritten = unusable != nullptr && unusable->rewritten();
            };
            if (settings) {
                ReadSettingsFile(*m, folder_.path(), sink);
            } else {
                ReadPreferencesFile(m->prefs, folder_.path(), sink);
            }
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_TRUE(typed);
            EXPECT_TRUE(rewritten);
            EXPECT_EQ(numbers[0], c.fault);
            const std::string& text = texts[0];
            EXPECT_EQ(text.rfind(c.cause, 0), 0u) << text;
            EXPECT_NE(text.find(path.string()), std::string::npos) << text;
            const fs::path kept = path.string() + ".bad";
            if (c.kind == Kind::Missing) {
                EXPECT_EQ(text, std::string(c.cause) + path.string() + "\r" + going);
                EXPECT_FALSE(fs::exists(fs::symlink_status(kept)));
            } else if (c.kind == Kind::Loop) {
                // A link that leads nowhere holds nothing: kept under another name it would lead
                // to the new file, so it is removed, and the message says so.
                const std::string removed =
                    "\rIt is a symbolic link that goes round in a loop and holds nothing, so it is removed.";
                ASSERT_GE(text.size(), removed.size());
                EXPECT_EQ(text.substr(text.size() - removed.size()), removed) << text;
                EXPECT_FALSE(fs::exists(fs::symlink_status(kept)));
            } else {
                const std::string keptText = "\rThe file as it was is kept as " + kept.string() + ".";
                ASSERT_GE(text.size(), keptText.size());
                EXPECT_EQ(text.substr(text.size() - keptText.size()), keptText) << text;
                switch (c.kind) {
                    case Kind::Bytes: EXPECT_EQ(ReadBytes(kept), c.bytes); break;
                    case Kind::Folder: EXPECT_TRUE(fs::is_directory(kept)); break;
                    case Kind::Pipe: EXPECT_TRUE(fs::is_fifo(kept)); break;
                    case Kind::Huge: EXPECT_EQ(fs::file_size(kept), std::uintmax_t{100} << 20); break;
                    case Kind::LinkOut: EXPECT_EQ(fs::read_symlink(kept), elsewhere); break;
                    case Kind::Missing:
                    case Kind::Loop: break;
                }
            }
            EXPECT_EQ(ReadBytes(elsewhere), "not ours\r\n");
            // A new file at once, read whole and without a word.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
            FaultLog again;
            auto next = NewModel();
            const FileReadResult r = settings ? ReadSettingsFile(*next, folder_.path(), again.Sink())
                                              : ReadPreferencesFile(next->prefs, folder_.path(), again.Sink());
            EXPECT_TRUE(again.numbers.empty());
            EXPECT_TRUE(r.complete);
        }
    }
}

// A file set aside never replaces one kept before: they are numbered.
TEST_F(SettingsFileTest, EachFileSetAsideIsKeptUnderANameOfItsOwn) {
    namespace fs = std::filesystem;
    for (const fs::path& path : {SettingsPath(), PrefPath()}) {
        SCOPED_TRACE(path.filename().string());
        std::vector<fs::path> kept;
        for (int n = 1; n <= 3; ++n) {
            WriteBytes(path, "unusable " + std::to_string(n) + "\r\n");
            auto m = NewModel();
            std::vector<std::string> texts;
            const auto sink = [&](const RunFault& f) { texts.push_back(f.what()); };
            if (path == SettingsPath()) {
                ReadSettingsFile(*m, folder_.path(), sink);
            } else {
                ReadPreferencesFile(m->prefs, folder_.path(), sink);
            }
            const fs::path expected = path.string() + (n == 1 ? ".bad" : ".bad" + std::to_string(n));
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_NE(texts[0].find("kept as " + expected.string() + "."), std::string::npos) << texts[0];
            kept.push_back(expected);
        }
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(ReadBytes(kept[n - 1]), "unusable " + std::to_string(n) + "\r\n");
    }
}

// A file that cannot be set aside (every name it could be kept under is taken) is left as it is, not
// written over, and the message says so.
TEST_F(SettingsFileTest, AFileThatCannotBeSetAsideIsLeftAsItIs) {
    WriteBytes(PrefPath(), "unusable\r\n");
    for (int n = 1; n <= 999; ++n) WriteBytes(PrefPath().string() + ".bad" + (n == 1 ? "" : std::to_string(n)), "");
    UserPreferences p;
    std::vector<std::string> texts;
    bool rewritten = true;
    ReadPreferencesFile(p, folder_.path(), [&](const RunFault& f) {
        texts.push_back(f.what());
        rewritten = dynamic_cast<const UnusableSettingsFile&>(f).rewritten();
    });
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("\rIt could not be set aside (" + PrefPath().string() +
                            ": 999 files are kept aside already), so it is left as it is."),
              std::string::npos)
        << texts[0];
    EXPECT_FALSE(rewritten);
    EXPECT_EQ(ReadBytes(PrefPath()), "unusable\r\n");
    EXPECT_EQ(ReadBytes(PrefPath().string() + ".bad"), "");
}

TEST_F(SettingsFileTest, LineThatCannotBeConvertedIsSkippedAndReadingGoesOn) {
    auto m = NewModel();
    m->session.PrintOptions[1] = 4;
    m->session.BeginnerLevel = 1;
    WriteSettingsFile(*m, folder_.path());
    auto lines = Lines(ReadBytes(SettingsPath()));
    lines[0] = "99999";  // beyond an Integer
    WriteBytes(SettingsPath(), JoinLines(lines, lines.size()));

    auto read = NewModel();
    read->session.PrintOptions[0] = 7;
    FaultLog faults;
    const FileReadResult r = ReadSettingsFile(*read, folder_.path(), faults.Sink());
    EXPECT_EQ(faults.numbers, std::vector<int>{6});
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(read->session.PrintOptions[0], 7);
    EXPECT_EQ(read->session.PrintOptions[1], 4);
    EXPECT_EQ(read->session.BeginnerLevel, 1);
}

TEST_F(SettingsFileTest, FilesOfTheEarlierWriterReadTheSame) {
    // Texts written without quotes, numbers with their blanks, a quoted text, a name in other case.
    auto m = NewModel();
    WriteSettingsFile(*m, folder_.path());
    auto lines = Lines(ReadBytes(SettingsPath()));
    lines[1759] = "\"Two, Words\"";  // CurrentCategory in quotes
    lines[1787] = "   2.5";          // MotionInputs(0) with extra blanks
    lines[1818] = "abc";             // FilterValueLow(0): a text
    lines[1819] = "-3 ";             // FilterValueHigh(0): a number
    std::filesystem::remove(SettingsPath());
    WriteBytes(folder_.path() / "3DCONFIG.dod", JoinLines(lines, lines.size()));

    auto read = NewModel();
    FaultLog faults;
    ReadSettingsFile(*read, folder_.path(), faults.Sink());
    EXPECT_TRUE(faults.numbers.empty());
    EXPECT_EQ(read->specs.CurrentCategory, "Two, Words");
    EXPECT_EQ(read->session.MotionInputs[0], 2.5);
    EXPECT_EQ(read->session.FilterValueLow[0], SettingValue(std::string("abc")));
    EXPECT_EQ(read->session.FilterValueHigh[0], SettingValue(-3.0));
    EXPECT_EQ(read->session.FilterValueLow[1], SettingValue());  // an empty line: no value
}

TEST_F(SettingsFileTest, SingleLineTextsStayOnOneLine) {
    auto m = NewModel();
    m->specs.CurrentCategory = "one\r\ntwo";
    m->session.FilterText[0] = "a\nb";
    WriteSettingsFile(*m, folder_.path());
    EXPECT_EQ(Lines(ReadBytes(SettingsPath())).size(), kLinesWithoutComment + 1);
    auto read = NewModel();
    ReadSettingsFile(*read, folder_.path(), {});
    EXPECT_EQ(read->specs.CurrentCategory, "one two");
    EXPECT_EQ(read->session.FilterText[0], "a b");
}

// ---------------------------------------------------------------------------------------------
// The clean-exit marker

TEST_F(SettingsFileTest, MarkerFollowsOnlyASuccessfulSave) {
    auto m = NewModel();
    SaveConfiguration(*m, folder_.path(), true);
    EXPECT_TRUE(std::filesystem::exists(SettingsPath()));
    EXPECT_EQ(ReadBytes(folder_.path() / "~~ok~~.dod"), "Shutdown OK\r\n");
    EXPECT_TRUE(CleanExitMarkerExists(folder_.path()));

    // The working copy failed: the settings are written, no marker stands for this exit.
    SaveConfiguration(*m, folder_.path(), false);
    EXPECT_TRUE(std::filesystem::exists(SettingsPath()));
    EXPECT_FALSE(CleanExitMarkerExists(folder_.path()));

    // The settings file cannot be written: a fault and no marker.
    const auto missing = folder_.path() / "no such folder";
    try {
        SaveConfiguration(*m, missing, true);
        ADD_FAILURE() << "no fault";
    } catch (const RunFault& f) {
        EXPECT_EQ(f.number(), 76);
    }
    EXPECT_FALSE(CleanExitMarkerExists(missing));

    WriteCleanExitMarker(folder_.path());
    DeleteCleanExitMarker(folder_.path());
    EXPECT_FALSE(CleanExitMarkerExists(folder_.path()));
    DeleteCleanExitMarker(folder_.path());  // a missing marker is no error
}

// ---------------------------------------------------------------------------------------------
// The preferences file

TEST_F(SettingsFileTest, PreferencesFileHas190LinesInTheirPlaces) {
    UserPreferences p;
    p.PrintHeaderLines[0] = "Header, one";
    p.PrintHeaderLines[1] = "two\r\nlines";  // kept on its line
    p.Preferences[0] = 1;
    p.Preferences[19] = 19;
    p.Preferences[20] = 20;
    p.Preferences[39] = -1;
    p.GainDiveText = "1";
    p.SuspensionFolderName = "Team";
    p.AlternateDataFolder = "/not/this";
    p.UseGraphColorTable = 1;
    p.GraphColorTable(1, 1) = 9;
    p.GraphColorTable(1, 48) = 14;
    p.GraphColorTable(2, 1) = 3;
    p.GraphColorTable(3, 48) = 12;
    p.GraphColorTable(3, 49) = 5;  // lines 49 and 50 are not filed
    SavePreferences(p, folder_.path(), "/data/alt");

    const auto lines = Lines(ReadBytes(PrefPath()));
    ASSERT_EQ(lines.size(), 190u);
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "Header, one"}, {2, "two lines"},  {3, " 1 "},    {22, " 19 "}, {23, "1"},
        {24, "Team"},       {25, "/data/alt"}, {26, " 1 "},   {27, " 9 "},  {74, " 14 "},
        {75, " 3 "},        {170, " 12 "},     {171, " 20 "}, {190, "-1 "},
    };
    for (const auto& [line, text] : expected) EXPECT_EQ(lines[line - 1], text) << "line " << line;

    SavePreferences(UserPreferences{}, folder_.path(), "");
    EXPECT_EQ(Lines(ReadBytes(PrefPath())).size(), 190u);
}

TEST_F(SettingsFileTest, PreferencesRoundTripLeavesUnfiledColoursAlone) {
    UserPreferences written;
    FillDistinct(PreferencesFileItems(), written);
    SavePreferences(written, folder_.path(), written.AlternateDataFolder);

    UserPreferences read;
    read.GraphColorTable(1, 49) = 4;
    read.GraphColorTable(3, 50) = 6;
    FaultLog faults;
    const FileReadResult r = ReadPreferencesFile(read, folder_.path(), faults.Sink());
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.itemsRead, 190u);
    EXPECT_TRUE(faults.numbers.empty());
    EXPECT_TRUE(Differences(PreferencesFileItems(), written, read).empty());
    EXPECT_EQ(read.GraphColorTable(1, 49), 4);
    EXPECT_EQ(read.GraphColorTable(3, 50), 6);
}

TEST_F(SettingsFileTest, PreferencesFileCutInsideTheColourTableGivesTheDefaultTable) {
    UserPreferences filed;
    FillDistinct(PreferencesFileItems(), filed);
    SavePreferences(filed, folder_.path(), filed.AlternateDataFolder);
    const auto lines = Lines(ReadBytes(PrefPath()));

    UserPreferences defaults;
    InitDefaultGraphColors(defaults);

    struct Case {
        const char* what;
        std::size_t keptLines;
    };
    for (const Case& c : {Case{"after 100 colour entries", 126}, Case{"before the colour flag", 25},
                          Case{"after the last colour", 170}}) {
        SCOPED_TRACE(c.what);
        WriteBytes(PrefPath(), JoinLines(lines, c.keptLines));
        UserPreferences p;
        for (int i = 20; i <= 39; ++i) p.Preferences[i] = 7;
        p.UseGraphColorTable = 5;
        FaultLog faults;
        ReadPreferencesFile(p, folder_.path(), faults.Sink());
        EXPECT_EQ(faults.numbers, std::vector<int>{62});
        for (int i = 0; i <= 19; ++i) EXPECT_EQ(p.Preferences[i], filed.Preferences[i]);
        for (int i = 20; i <= 39; ++i) EXPECT_EQ(p.Preferences[i], 7);
        EXPECT_EQ(p.AlternateDataFolder, c.keptLines >= 25 ? filed.AlternateDataFolder : "");
        EXPECT_EQ(p.UseGraphColorTable, c.keptLines >= 26 ? filed.UseGraphColorTable : 5);
        if (c.keptLines < 170) {
            EXPECT_EQ(p.GraphColorTable, defaults.GraphColorTable);
        } else {
            EXPECT_EQ(p.GraphColorTable(3, 48), filed.GraphColorTable(3, 48));
        }
    }

    std::filesystem::remove(PrefPath());
    UserPreferences missing;
    FaultLog faults;
    EXPECT_FALSE(ReadPreferencesFile(missing, folder_.path(), faults.Sink()).opened);
    EXPECT_EQ(faults.numbers, std::vector<int>{53});
    EXPECT_EQ(missing.GraphColorTable, defaults.GraphColorTable);

    // Read while the program runs, a file that cannot be taken leaves the colours in use as they
    // are, and the new file holds them.
    WriteBytes(PrefPath(), "a preferences file\r\nwith a text\r\nwhere a number belongs\r\n");
    UserPreferences inUse = filed;
    faults.numbers.clear();
    ReadPreferencesFile(inUse, folder_.path(), faults.Sink(), FallBack::InUse);
    EXPECT_EQ(faults.numbers, std::vector<int>{13});
    EXPECT_EQ(inUse.GraphColorTable, filed.GraphColorTable);
    UserPreferences reread;
    ReadPreferencesFile(reread, folder_.path(), {});
    EXPECT_TRUE(Differences(PreferencesFileItems(), reread, filed).empty());
}

}  // namespace
}  // namespace kv
