// What one OK of the preferences dialog changes is stored in two files, the preferences file and the
// settings file, as one unit: a program stopped at any point leaves either the old pair or, after the
// next start has completed the change, the new pair; never the new preferences with the old
// settings.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "files/settings_file.h"
#include "temp_folder.h"

namespace kv {
namespace {

using testing_files::ReadBytes;
using testing_files::TempFolder;
using testing_files::WriteBytes;

namespace fs = std::filesystem;

// The list of the gain specs in the preferences file (its index 1: "Use Specs Below").
constexpr int kGainList = 4;

// A model with the standard gain set-up, or with dive and roll specs of its own ("Use Specs Below").
std::unique_ptr<Model> GainModel(bool ownSpecs) {
    auto m = std::make_unique<Model>();
    m->prefs.Preferences[kGainList] = ownSpecs ? 1 : 0;
    m->prefs.GainSpecsMode = ownSpecs ? 1 : 0;
    m->prefs.GainDive = ownSpecs ? "2" : "";
    m->prefs.GainRoll = ownSpecs ? "1.5" : "";
    m->prefs.GainDiveText = ownSpecs ? "2" : "";
    return m;
}

struct Pair {
    std::string preferences;
    std::string settings;
    bool operator==(const Pair&) const = default;
};

Pair FilesOf(const Model& m) { return {PreferencesFileContent(m.prefs, ""), SettingsFileContent(m)}; }

Pair FilesIn(const fs::path& folder) { return {ReadBytes(folder / "pref"), ReadBytes(folder / "3dconFig.DOD")}; }

void WriteFiles(const fs::path& folder, const Pair& files) {
    WriteBytes(folder / "pref", files.preferences);
    WriteBytes(folder / "3dconFig.DOD", files.settings);
}

std::string CompletedText(const fs::path& folder) {
    return "The program was stopped while it stored a change of the Preferences.  The change is now stored whole, in "
           "both of its files:\r\r     " +
           (folder / "pref").string() + "\r     " + (folder / "3dconFig.DOD").string();
}

// Every point at which a store can be stopped, in the order of its writes: the next start
// completes the change and says so, and reads back what the OK stored, in both files.
TEST(PreferencesStoreTest, AChangeStoppedAnywhereIsCompletedWholeAtTheNextStart) {
    const auto before = GainModel(false);
    const auto after = GainModel(true);
    const Pair old = FilesOf(*before);
    const Pair stored = FilesOf(*after);
    ASSERT_NE(old.preferences, stored.preferences);
    ASSERT_NE(old.settings, stored.settings);
    struct Case {
        const char* stoppedAfter;
        Pair onDisk;
    };
    const Case cases[] = {
        {"the pending change", old},
        {"the preferences file", {stored.preferences, old.settings}},
        {"the settings file", stored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stoppedAfter);
        TempFolder folder;
        WriteFiles(folder.path(), c.onDisk);
        WriteBytes(folder.path() / "pref.pending", PendingStoreContent(*after, ""));

        const PendingStoreResult done = CompletePendingStore(folder.path());
        EXPECT_EQ(done.state, PendingStoreResult::State::Completed);
        EXPECT_EQ(done.message, CompletedText(folder.path()));
        EXPECT_TRUE(FilesIn(folder.path()) == stored);
        EXPECT_FALSE(fs::exists(folder.path() / "pref.pending"));

        // Read as the start reads them: the gain set-up of both files is the one stored.
        auto read = std::make_unique<Model>();
        int faults = 0;
        const ReadFaultSink count = [&faults](const RunFault&) { ++faults; };
        ReadSettingsFile(*read, folder.path(), count);
        ReadPreferencesFile(read->prefs, folder.path(), count);
        EXPECT_EQ(faults, 0);
        EXPECT_EQ(read->prefs.Preferences[kGainList], 1);
        EXPECT_EQ(read->prefs.GainSpecsMode, 1);
        EXPECT_EQ(read->prefs.GainDive, "2");
        EXPECT_EQ(read->prefs.GainRoll, "1.5");

        // Done once: a second start finds nothing pending.
        const PendingStoreResult again = CompletePendingStore(folder.path());
        EXPECT_EQ(again.state, PendingStoreResult::State::None);
        EXPECT_EQ(again.message, "");
    }
}

// A stop as a person meets it: the program is killed while it stores, again and
// again at different moments. Whatever moment it is, once the next start has completed what was
// pending the two files are a pair that one store wrote. The moments are spread over the time two
// stores take on this machine, counted from the end of the child's first store, so that a slow
// machine or a sanitizer build meets the same points of a store as a fast one.
TEST(PreferencesStoreTest, AStoreKilledAtAnyMomentLeavesAPairOfOneStore) {
    const auto first = GainModel(false);
    const auto second = GainModel(true);
    const Pair pairs[] = {FilesOf(*first), FilesOf(*second)};

    // How long one store takes here: the scale of the moments, not a check.
    std::chrono::nanoseconds perStore{};
    {
        TempFolder scratch;
        constexpr int kStores = 4;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kStores; ++i) StorePreferences(i % 2 == 0 ? *second : *first, scratch.path(), "");
        perStore = (std::chrono::steady_clock::now() - start) / kStores;
    }

    constexpr int kAttempts = 60;
    int completed = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        SCOPED_TRACE(attempt);
        TempFolder folder;
        WriteFiles(folder.path(), pairs[0]);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Stores the two set-ups in turn until it is killed; says so once the first is stored.
            ::close(ready[0]);
            StorePreferences(*second, folder.path(), "");
            const char byte = 1;
            if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
            for (;;) {
                StorePreferences(*first, folder.path(), "");
                StorePreferences(*second, folder.path(), "");
            }
        }
        ::close(ready[1]);
        char byte = 0;
        const ssize_t got = ::read(ready[0], &byte, 1);
        ::close(ready[0]);
        // At attempt k of n, k/n of the way through the next two stores.
        std::this_thread::sleep_for(perStore * 2 * attempt / kAttempts);
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_EQ(got, 1) << "the child stopped before its first store";
        ASSERT_TRUE(WIFSIGNALED(status));

        if (CompletePendingStore(folder.path()).state == PendingStoreResult::State::Completed) ++completed;
        const Pair found = FilesIn(folder.path());
        EXPECT_TRUE(found == pairs[0] || found == pairs[1])
            << "the preferences of one store with the settings of another";
        EXPECT_FALSE(fs::exists(folder.path() / "pref.pending"));
    }
    // Some kills land inside a store, after its pending file and before its last rename.
    EXPECT_GT(completed, 0);
}

TEST(PreferencesStoreTest, AStoreLeavesNothingPending) {
    TempFolder folder;
    const auto m = GainModel(true);
    StorePreferences(*m, folder.path(), "/some/folder");
    EXPECT_EQ(ReadBytes(folder.path() / "pref"), PreferencesFileContent(m->prefs, "/some/folder"));
    EXPECT_EQ(ReadBytes(folder.path() / "3dconFig.DOD"), SettingsFileContent(*m));
    EXPECT_FALSE(fs::exists(folder.path() / "pref.pending"));
    EXPECT_EQ(CompletePendingStore(folder.path()).state, PendingStoreResult::State::None);
}

// A store that fails says which file, writes no settings after a failed preferences file and leaves
// nothing pending: no later start may write this change over what is stored after it.
TEST(PreferencesStoreTest, AFailedStoreNamesTheFileAndLeavesNothingPending) {
    TempFolder folder;
    const Pair old = FilesOf(*GainModel(false));
    WriteBytes(folder.path() / "3dconFig.DOD", old.settings);
    fs::create_directory(folder.path() / "pref");
    try {
        StorePreferences(*GainModel(true), folder.path(), "");
        ADD_FAILURE() << "the store did not fail";
    } catch (const RunFault& fault) {
        EXPECT_EQ(std::string(fault.what()),
                  "Path/File access error (a folder, not a file): " + (folder.path() / "pref").string());
    }
    EXPECT_EQ(ReadBytes(folder.path() / "3dconFig.DOD"), old.settings);
    EXPECT_FALSE(fs::exists(folder.path() / "pref.pending"));
}

// A pending change that cannot be used is not guessed at: the two files stay as they are, the
// pending file is set aside whole (never over one kept before), and the message names the files,
// the cause and where it is kept.
TEST(PreferencesStoreTest, APendingChangeThatCannotBeUsedIsSetAsideAndTheFilesStay) {
    const Pair old = FilesOf(*GainModel(false));
    const std::string whole = PendingStoreContent(*GainModel(true), "");
    struct Case {
        const char* kind;
        std::string content;  // what the pending file holds; a folder when empty
        const char* cause;
    };
    const Case cases[] = {
        {"another file", "pending\r\n", "Not a file this program wrote"},
        {"cut short", whole.substr(0, whole.size() - 1), "Not a file this program wrote"},
        {"longer", whole + "x", "Not a file this program wrote"},
        {"a folder", "", "Path/File access error (a folder, not a file)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TempFolder folder;
        WriteFiles(folder.path(), old);
        const fs::path pending = folder.path() / "pref.pending";
        WriteBytes(folder.path() / "pref.pending.bad", "kept before");
        if (c.content.empty()) {
            fs::create_directory(pending);
        } else {
            WriteBytes(pending, c.content);
        }

        const PendingStoreResult done = CompletePendingStore(folder.path());
        EXPECT_EQ(done.state, PendingStoreResult::State::Failed);
        EXPECT_EQ(done.message,
                  "The program was stopped while it stored a change of the Preferences, and the change cannot be "
                  "completed.\r" +
                      std::string(c.cause) + ": " + pending.string() +
                      "\r\rThe Preferences are used as these files hold them:\r\r     " +
                      (folder.path() / "pref").string() + "\r     " + (folder.path() / "3dconFig.DOD").string() +
                      "\r\rThe unfinished change is kept as " + pending.string() + ".bad2.");
        EXPECT_TRUE(FilesIn(folder.path()) == old);
        EXPECT_FALSE(fs::exists(pending));
        EXPECT_EQ(ReadBytes(folder.path() / "pref.pending.bad"), "kept before");
        if (!c.content.empty()) {
            EXPECT_EQ(ReadBytes(folder.path() / "pref.pending.bad2"), c.content);
        }
        EXPECT_EQ(CompletePendingStore(folder.path()).state, PendingStoreResult::State::None);
    }
}

}  // namespace
}  // namespace kv
