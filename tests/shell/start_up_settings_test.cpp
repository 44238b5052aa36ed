/*
 * Tests the start-up settings stage. The fixture gives each test its own scratch folder and runs
 * ReadStartUpSettings on a model through Start, which returns the fault numbers the stage
 * reported. SavePrefs and WriteSettingsFile put files in the folder ahead of a start, so a test
 * can arrange what the next start finds. Most tests give each start a new Model and then check the
 * preferences and history values left in it.
 */
#include "shell/start_up_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/settings_file.h"
#include "model/graph_colors.h"
#include "temporary_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

class StartUpSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder is named after the running test, so tests never share files.
        scratch_.emplace("kv-shell", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        folder_ = scratch_->path();
        fs::create_directories(folder_);
    }
    void TearDown() override { scratch_.reset(); }
    // Runs the stage on a fresh model from the files now in the folder; the faults it met.
    std::vector<int> Start(Model& m, const StartUpSettingsHooks& hooks = {}) {
        // Only the fault numbers are kept, in the order reported; an empty vector means the start
        // met no fault.
        std::vector<int> faults;
        ReadStartUpSettings(
            m, folder_, [&](const RunFault& f) { faults.push_back(f.number()); }, hooks);
        return faults;
    }
    void SavePrefs(const UserPreferences& p, const std::string& dataFolderLine) {
        SavePreferences(p, folder_, dataFolderLine);
    }

    fs::path folder_;
    std::optional<test_support::TempFolder> scratch_;
    std::unique_ptr<Model> model_ = std::make_unique<Model>();
    // Members are built in declaration order, so model_ exists before m binds to it.
    Model& m = *model_;
};

TEST_F(StartUpSettingsTest, FirstStartWithoutFilesGivesTheStartUpDefaultsAndWritesThem) {
    const std::vector<int> faults = Start(m);
    EXPECT_TRUE(faults.empty());
    EXPECT_EQ(m.prefs.ProgramFolder, folder_.string());
    EXPECT_EQ(m.prefs.SuspensionFolderName, "Customer");
    EXPECT_EQ(m.prefs.ViewFromFront, 1);
    EXPECT_EQ(m.prefs.AxisConvention, 0);
    EXPECT_EQ(m.history.HistoryRows, 25);
    EXPECT_EQ(m.history.HistoryLogSize, 10);
    EXPECT_EQ(m.prefs.LengthUnitText, ", in");
    UserPreferences defaults;
    InitDefaultGraphColors(defaults);
    // The expected table is the one InitDefaultGraphColors fills on a plain UserPreferences.
    EXPECT_EQ(m.prefs.GraphColorTable, defaults.GraphColorTable);

    // Both files are there now, whole, and the next start reads them without a fault to the
    // same values.
    ASSERT_TRUE(fs::exists(folder_ / "3dconFig.DOD"));
    ASSERT_TRUE(fs::exists(folder_ / "pref"));
    Model next;
    // Reading each file directly and checking complete shows the written files are whole, not just
    // present.
    EXPECT_TRUE(ReadSettingsFile(next, folder_, {}).complete);
    EXPECT_TRUE(ReadPreferencesFile(next.prefs, folder_, {}).complete);
    auto again = std::make_unique<Model>();
    EXPECT_TRUE(Start(*again).empty());
    // The tables are compared cell by cell over columns 1 to kGraphColorColumns and rows 1 to 48,
    // the rows that the reread can restore.
    for (int c = 1; c <= kGraphColorColumns; ++c) {
        for (int k = 1; k <= 48; ++k) {  // lines 49 and 50 are not filed
            EXPECT_EQ(again->prefs.GraphColorTable(c, k), defaults.GraphColorTable(c, k)) << c << "," << k;
        }
    }
    EXPECT_EQ(again->prefs.SuspensionFolderName, "Customer");
    EXPECT_EQ(again->prefs.ProgramFolder, folder_.string());
    EXPECT_EQ(again->history.HistoryLogSize, 10);
}

TEST_F(StartUpSettingsTest, OneFileMissingAfterTheFirstStartIsReportedOnceAndWrittenAgain) {
    // Each pass removes one file after a first start. It expects one fault for that start and none
    // for the next one, then clears both files so the next pass begins as a first start.
    for (const char* missing : {"3dconFig.DOD", "pref"}) {
        auto first = std::make_unique<Model>();
        ASSERT_TRUE(Start(*first).empty());
        fs::remove(folder_ / missing);
        auto later = std::make_unique<Model>();
        const std::vector<int> faults = Start(*later);
        EXPECT_EQ(faults, std::vector<int>{53}) << missing;
        // A new file stands in its place: the next start says nothing.
        EXPECT_TRUE(fs::exists(folder_ / missing)) << missing;
        auto next = std::make_unique<Model>();
        EXPECT_TRUE(Start(*next).empty()) << missing;
        fs::remove(folder_ / "3dconFig.DOD");
        fs::remove(folder_ / "pref");
    }
}

// A preferences file set aside (a named pipe, 100 MB, random bytes, a folder, an empty file): the
// start that meets it says so once, and every later start reads the new file without a word.
TEST_F(StartUpSettingsTest, APreferencesFileSetAsideIsWrittenAfreshAndSaidOnce) {
    struct Case {
        const char* what;
        int fault;
    };
    // Each case pairs a kind of unusable preferences file with the single fault number its start
    // must report.
    for (const Case& c : {Case{"a named pipe", 75}, Case{"100 MB", 75}, Case{"random bytes", 13}, Case{"a folder", 75},
                          Case{"empty", 62}}) {
        SCOPED_TRACE(c.what);
        // The folder is emptied so each case begins as a first start.
        for (const auto& entry : fs::directory_iterator(folder_)) fs::remove_all(entry.path());
        auto first = std::make_unique<Model>();
        // Elsewhere in these tests, Preferences[9] set to 1 gives ViewFromFront 0. So a later
        // ViewFromFront of 1 shows the set-aside file's values were not used.
        first->prefs.Preferences[9] = 1;
        ASSERT_TRUE(Start(*first).empty());
        SavePrefs(first->prefs, "");
        const fs::path pref = folder_ / "pref";
        fs::remove(pref);
        const std::string what = c.what;
        if (what == "a named pipe") {
            ASSERT_EQ(::mkfifo(pref.c_str(), 0600), 0);
        } else if (what == "100 MB") {
            std::ofstream(pref, std::ios::binary).close();
            // 100 << 20 is 104,857,600 bytes, zero-filled by resize_file.
            fs::resize_file(pref, std::uintmax_t{100} << 20);
        } else if (what == "random bytes") {
            std::string random(3000, '\0');
            // (i * 7919 + 13) % 251 gives the same 3000 bytes every run, each below 251.
            for (std::size_t i = 0; i < random.size(); ++i) random[i] = static_cast<char>((i * 7919 + 13) % 251);
            std::ofstream(pref, std::ios::binary) << random;
        } else if (what == "a folder") {
            fs::create_directory(pref);
        } else {
            std::ofstream(pref, std::ios::binary).close();
        }
        auto later = std::make_unique<Model>();
        EXPECT_EQ(Start(*later), std::vector<int>{c.fault});
        // symlink_status checks the set-aside entry itself, whether it is a pipe, folder or file.
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder_ / "pref.bad")));
        // Two more starts show the fault is reported once, and that the file written in its place
        // reads back cleanly.
        for (int run = 0; run < 2; ++run) {
            auto next = std::make_unique<Model>();
            EXPECT_TRUE(Start(*next).empty()) << run;
            EXPECT_EQ(next->prefs.ViewFromFront, 1);  // the defaults the new file was written with
        }
    }
}

TEST_F(StartUpSettingsTest, SharedTextsAreSet) {
    Start(m);
    EXPECT_EQ(m.session.EnterButtonHelpTexts[0],
              "Press <Enter> now or Click on this button to return to the Main Menu.");
    EXPECT_EQ(m.session.EnterButtonHelpTexts[4],
              "Press <Enter> now or Click on this button to print the current settings in this menu.");
    const std::string& text = m.session.BeginnerLevelText;
    // rfind with position 0 tests that the text starts with this sentence.
    EXPECT_EQ(text.rfind("The program is set to 'Beginner User',", 0), 0u);
    EXPECT_NE(text.find("with the program.\r\rYou can select Experienced User"), std::string::npos);
    // Line breaks in this text are carriage returns only.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const std::string ending = "we recommend you DO NOT do this.";
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
}

TEST_F(StartUpSettingsTest, DataRootFallsBackWhenTheAlternateFolderIsBlankOrMissing) {
    const fs::path alternate = folder_ / "alt data";
    fs::create_directories(alternate);
    struct Case {
        std::int16_t pref14;
        std::string line;
        std::string root;
    };
    // The alternate folder becomes ProgramFolder only when Preferences[14] is 1 and the line names
    // an existing folder. A blank line, spaces, a missing folder or a flag of 0 all fall back to
    // folder_. AlternateDataFolder keeps the line as written in every case.
    const std::vector<Case> cases = {
        {1, alternate.string(), alternate.string()},
        {1, "", folder_.string()},
        {1, "   ", folder_.string()},
        {1, (folder_ / "missing").string(), folder_.string()},
        {0, alternate.string(), folder_.string()},
    };
    for (const Case& c : cases) {
        UserPreferences p;
        p.Preferences[14] = c.pref14;
        SavePrefs(p, c.line);
        auto fresh = std::make_unique<Model>();
        Start(*fresh);
        EXPECT_EQ(fresh->prefs.ProgramFolder, c.root) << "'" << c.line << "'";
        EXPECT_EQ(fresh->prefs.AlternateDataFolder, c.line);
    }
}

TEST_F(StartUpSettingsTest, ValuesDerivedFromThePreferences) {
    UserPreferences p;
    p.Preferences[1] = 1;
    p.Preferences[9] = 1;
    p.Preferences[26] = 1;
    p.Preferences[2] = 4;  // 125 rows asked for: only 101 slots exist
    p.Preferences[3] = 4;
    p.SuspensionFolderName = "  Team  ";
    SavePrefs(p, "");
    // The settings file says otherwise; the preferences win.
    Model filed;
    filed.prefs.AxisConvention = 0;
    filed.history.HistoryRows = 50;
    WriteSettingsFile(filed, folder_);

    std::vector<std::string> calls;
    StartUpSettingsHooks hooks;
    // Each hook records the model's value when it is called. This shows that the axis convention
    // and unit text are set before their hooks run, and that the axis hook runs first.
    hooks.SetPointAxisLabels = [&] { calls.push_back("axis " + std::to_string(m.prefs.AxisConvention)); };
    hooks.LoadRowTitles = [&] { calls.push_back("titles " + m.prefs.LengthUnitText); };
    EXPECT_TRUE(Start(m, hooks).empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"axis 1", "titles , cm"}));
    EXPECT_EQ(m.prefs.AxisConvention, 1);
    EXPECT_EQ(m.prefs.ViewFromFront, 0);
    EXPECT_EQ(m.prefs.SuspensionFolderName, "Team");
    // Preferences[1] set to 1 selects metric here: lengths scale by 2.54, weights by 2.205, and
    // the weight unit reads Kg.
    EXPECT_EQ(m.prefs.LengthFactor, 2.54);
    EXPECT_EQ(m.prefs.WeightFactor, 2.205);
    EXPECT_EQ(m.prefs.RollRateFactor, 0.12);
    EXPECT_EQ(m.prefs.WeightUnitText, "Kg");
    EXPECT_EQ(m.history.HistoryRows, 101);
    // Preferences[3] of 4 maps to 28 in HistoryLogSizeFor's table.
    EXPECT_EQ(m.history.HistoryLogSize, 28);
}

TEST_F(StartUpSettingsTest, HistorySizesStayWithinTheSlots) {
    // Indexes above 14 stay at 100 and negative indexes give 0, so a size never exceeds the slots.
    const std::vector<std::pair<int, int>> logSizes = {{0, 10},  {3, 25},   {4, 28},   {5, 30}, {9, 50},
                                                       {10, 60}, {14, 100}, {15, 100}, {-5, 0}};
    for (const auto& [index, size] : logSizes)
        EXPECT_EQ(HistoryLogSizeFor(static_cast<std::int16_t>(index)), size) << index;
    // Index 4 would ask for 125 rows, so it and any higher index are held at 101. Negative indexes
    // give 0.
    const std::vector<std::pair<int, int>> rows = {{0, 25}, {1, 50}, {3, 100}, {4, 101}, {6, 101}, {-3, 0}};
    for (const auto& [index, count] : rows) EXPECT_EQ(HistoryRowsFor(static_cast<std::int16_t>(index)), count) << index;
}

}  // namespace
}  // namespace kv
