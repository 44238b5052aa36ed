// What one OK of the preferences dialog changes is stored as one unit: the preferences file, the
// settings file and, while a suspension is loaded, the working copy. A program stopped at any
// point, or a file that cannot be written, leaves either the old files or, after the next start
// has completed the change, the new ones; never the new preferences with the old settings, and
// never the change written over what was stored after it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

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

// A working copy's content: a shipped example as the suspension writer wrote it, and the line that
// tells one working copy from another (a comment line, which the reader takes as it stands).
std::string WorkingCopy(const char* example, const std::string& comment) {
    std::string bytes = ReadBytes(fs::path(KV_DATA_DIR) / "3D-Data" / "EXAMPLES" / example);
    const std::size_t end = bytes.find("\r\n-9999\r\n");
    if (end != std::string::npos) bytes.insert(end + 2, comment);
    return bytes;
}

// The three files of a change.
struct Files {
    std::string preferences;
    std::string settings;
    std::string workingCopy;
    bool operator==(const Files&) const = default;
};

Files FilesOf(const Model& m, const std::string& workingCopy) {
    return {PreferencesFileContent(m.prefs, ""), SettingsFileContent(m), workingCopy};
}

PreferencesChange ChangeOf(const Files& files) { return {files.preferences, files.settings, files.workingCopy}; }

const char* const kNames[] = {"pref", "3dconFig.DOD", "3dcURDAT.DOD"};

// What a file holds; nothing for a folder in its place.
std::string Held(const fs::path& file) { return fs::is_regular_file(file) ? ReadBytes(file) : ""; }

Files FilesIn(const fs::path& folder) {
    return {Held(folder / kNames[0]), Held(folder / kNames[1]), Held(folder / kNames[2])};
}

void WriteFiles(const fs::path& folder, const Files& files) {
    WriteBytes(folder / kNames[0], files.preferences);
    WriteBytes(folder / kNames[1], files.settings);
    WriteBytes(folder / kNames[2], files.workingCopy);
}

std::string Listed(const fs::path& folder, std::initializer_list<const char*> names) {
    std::string text;
    for (const char* name : names) text += "\r     " + (folder / name).string();
    return text;
}

const std::string kNotWhole =
    "A change of the Preferences was not stored whole (the program was stopped, or a file could not be written).";

// The old files, and the change of one OK: the gain set-up, and a working copy in other units.
struct Scene {
    Files old = FilesOf(*GainModel(false), WorkingCopy("Double A-Arm Front", "working copy, inches\r\n"));
    Files stored = FilesOf(*GainModel(true), WorkingCopy("Four-Link Rear", "working copy, metric\r\n"));
};

// Every point at which a store can be stopped, in the order of its writes: the next start
// completes the change and reads back what the OK stored, in every file. It says so when it had
// to write a file; a change whose files were all written (stopped before the pending file went)
// was stored whole, and nothing is said.
TEST(PreferencesStoreTest, AChangeStoppedAnywhereIsCompletedWholeAtTheNextStart) {
    const Scene scene;
    const Files& old = scene.old;
    const Files& stored = scene.stored;
    ASSERT_NE(old.preferences, stored.preferences);
    ASSERT_NE(old.settings, stored.settings);
    struct Case {
        const char* stoppedAfter;
        Files onDisk;
        bool said = true;
    };
    const Case cases[] = {
        {"the pending change", old},
        {"the preferences file", {stored.preferences, old.settings, old.workingCopy}},
        {"the settings file", {stored.preferences, stored.settings, old.workingCopy}},
        {"the working copy", stored, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stoppedAfter);
        TempFolder folder;
        WriteFiles(folder.path(), old);
        WriteBytes(folder.path() / "pref.pending", PendingStoreContent(folder.path(), ChangeOf(stored)));
        WriteFiles(folder.path(), c.onDisk);

        const PendingStoreResult done = CompletePendingStore(folder.path());
        if (c.said) {
            EXPECT_EQ(done.state, PendingStoreResult::State::Completed);
            EXPECT_EQ(done.message, kNotWhole + "  It is now stored in:\r" +
                                        Listed(folder.path(), {kNames[0], kNames[1], kNames[2]}));
        } else {
            EXPECT_EQ(done.state, PendingStoreResult::State::None);
            EXPECT_EQ(done.message, "");
        }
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

// A stop as a person meets it: the program is killed while it stores, again and again at
// different moments. Whatever moment it is, once the next start has completed what was pending the
// three files are those of one store. The moments are spread over the time two stores take on this
// machine, counted from the end of the child's first store, so that a slow machine or a sanitizer
// build meets the same points of a store as a fast one.
TEST(PreferencesStoreTest, AStoreKilledAtAnyMomentLeavesTheFilesOfOneStore) {
    const Files sets[] = {FilesOf(*GainModel(false), WorkingCopy("Double A-Arm Front", "first\r\n")),
                          FilesOf(*GainModel(true), WorkingCopy("Four-Link Rear", "second\r\n"))};
    const PreferencesChange first = ChangeOf(sets[0]);
    const PreferencesChange second = ChangeOf(sets[1]);

    // How long one store takes here: the scale of the moments, not a check.
    std::chrono::nanoseconds perStore{};
    {
        TempFolder scratch;
        constexpr int kStores = 4;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kStores; ++i) StorePreferences(scratch.path(), i % 2 == 0 ? second : first);
        perStore = (std::chrono::steady_clock::now() - start) / kStores;
    }

    constexpr int kAttempts = 60;
    int completed = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        SCOPED_TRACE(attempt);
        TempFolder folder;
        WriteFiles(folder.path(), sets[0]);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Stores the two changes in turn until it is killed; says so once the first is stored.
            ::close(ready[0]);
            StorePreferences(folder.path(), second);
            const char byte = 1;
            if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
            for (;;) {
                StorePreferences(folder.path(), first);
                StorePreferences(folder.path(), second);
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
        const Files found = FilesIn(folder.path());
        EXPECT_TRUE(found == sets[0] || found == sets[1]) << "the files of two different stores";
        EXPECT_FALSE(fs::exists(folder.path() / "pref.pending"));
    }
    // Some kills land inside a store, after its pending file and before its last rename.
    EXPECT_GT(completed, 0);
}

// A store writes every file of its change and leaves nothing pending; a change without a working
// copy (no suspension loaded) leaves the one there as it is.
TEST(PreferencesStoreTest, AStoreWritesItsFilesAndLeavesNothingPending) {
    TempFolder folder;
    const auto m = GainModel(true);
    WriteBytes(folder.path() / "3dcURDAT.DOD", "the last suspension\r\n");
    EXPECT_EQ(StorePreferences(folder.path(), PreferencesChangeOf(*m, "/some/folder")).state,
              PreferencesStoreResult::State::Stored);
    EXPECT_EQ(ReadBytes(folder.path() / "pref"), PreferencesFileContent(m->prefs, "/some/folder"));
    EXPECT_EQ(ReadBytes(folder.path() / "3dconFig.DOD"), SettingsFileContent(*m));
    EXPECT_EQ(ReadBytes(folder.path() / "3dcURDAT.DOD"), "the last suspension\r\n");
    EXPECT_FALSE(fs::exists(folder.path() / "pref.pending"));

    const PreferencesStoreResult stored =
        StorePreferences(folder.path(), PreferencesChangeOf(*m, "/some/folder", "on screen\r\n"));
    EXPECT_EQ(stored.state, PreferencesStoreResult::State::Stored);
    EXPECT_EQ(stored.message, "");
    EXPECT_EQ(ReadBytes(folder.path() / "3dcURDAT.DOD"), "on screen\r\n");
    EXPECT_FALSE(fs::exists(folder.path() / "pref.pending"));
    EXPECT_EQ(CompletePendingStore(folder.path()).state, PendingStoreResult::State::None);
}

// A file that cannot be written stops the store with a message that names it and says the change
// is kept: what was written stays, the pending change stays, and the next start, once the file can
// be written, completes the change in every file. A pending file that cannot be written changes
// nothing at all.
TEST(PreferencesStoreTest, AStoreThatCannotWriteAFileKeepsTheChangeForTheNextStart) {
    const Scene scene;
    for (int blocked = 0; blocked < 3; ++blocked) {
        SCOPED_TRACE(kNames[blocked]);
        TempFolder folder;
        WriteFiles(folder.path(), scene.old);
        const fs::path obstacle = folder.path() / kNames[blocked];
        fs::remove(obstacle);
        fs::create_directory(obstacle);

        const PreferencesStoreResult stored = StorePreferences(folder.path(), ChangeOf(scene.stored));
        EXPECT_EQ(stored.state, PreferencesStoreResult::State::Pending);
        ASSERT_TRUE(stored.fault.has_value());
        EXPECT_EQ(stored.fault->number(), 75);
        EXPECT_EQ(stored.message, "Path/File access error (a folder, not a file): " + obstacle.string() +
                                      "\r\rThe change of the Preferences is kept in:\r\r     " +
                                      (folder.path() / "pref.pending").string() +
                                      "\r\rThe next start stores it in each of its files that still holds what it "
                                      "held before this change.");
        ASSERT_TRUE(fs::exists(folder.path() / "pref.pending"));
        // The files before the one that failed hold the change; the rest are as they were.
        const Files now = FilesIn(folder.path());
        EXPECT_EQ(now.preferences, blocked > 0 ? scene.stored.preferences : "");
        EXPECT_EQ(now.settings, blocked > 1 ? scene.stored.settings : blocked == 1 ? "" : scene.old.settings);
        if (blocked < 2) {
            EXPECT_EQ(now.workingCopy, scene.old.workingCopy);
        }

        fs::remove(obstacle);
        const PendingStoreResult done = CompletePendingStore(folder.path());
        EXPECT_EQ(done.state, PendingStoreResult::State::Completed) << done.message;
        EXPECT_TRUE(FilesIn(folder.path()) == scene.stored);
        EXPECT_FALSE(fs::exists(folder.path() / "pref.pending"));
    }

    TempFolder folder;
    WriteFiles(folder.path(), scene.old);
    fs::create_directory(folder.path() / "pref.pending");
    const PreferencesStoreResult stored = StorePreferences(folder.path(), ChangeOf(scene.stored));
    EXPECT_EQ(stored.state, PreferencesStoreResult::State::NotStored);
    EXPECT_EQ(stored.message,
              "Path/File access error (a folder, not a file): " + (folder.path() / "pref.pending").string() +
                  "\r\rThe Preferences were not stored: every file is as it was.");
    EXPECT_TRUE(FilesIn(folder.path()) == scene.old);
}

// A pending change is never written over what was stored after it: a file that holds neither what
// it held before the change nor the change keeps what it holds. When nothing is left to write (the
// run after a failed store wrote its files itself, or a pending file could not be removed) nothing
// is said; otherwise the message names what was written and what was kept.
TEST(PreferencesStoreTest, APendingChangeIsNeverWrittenOverFilesStoredSince) {
    const Scene scene;
    const std::string laterSettings = SettingsFileContent(*GainModel(true)) + "later\r\n";
    const std::string laterCopy = "working copy, edited later\r\n";
    struct Case {
        const char* name;
        Files onDisk;
        Files after;
        bool said;
    };
    const Case cases[] = {
        {"stored since",
         {scene.stored.preferences, laterSettings, laterCopy},
         {scene.stored.preferences, laterSettings, laterCopy},
         false},
        {"preferences not written, settings stored since",
         {scene.old.preferences, laterSettings, scene.old.workingCopy},
         {scene.stored.preferences, laterSettings, scene.stored.workingCopy},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        WriteFiles(folder.path(), scene.old);
        WriteBytes(folder.path() / "pref.pending", PendingStoreContent(folder.path(), ChangeOf(scene.stored)));
        WriteFiles(folder.path(), c.onDisk);

        const PendingStoreResult done = CompletePendingStore(folder.path());
        EXPECT_TRUE(FilesIn(folder.path()) == c.after);
        EXPECT_FALSE(fs::exists(folder.path() / "pref.pending"));
        if (c.said) {
            EXPECT_EQ(done.state, PendingStoreResult::State::Completed);
            EXPECT_EQ(done.message, kNotWhole + "  It is now stored in:\r" +
                                        Listed(folder.path(), {kNames[0], kNames[2]}) +
                                        "\r\rThese files were written after the change, and keep what they hold:\r" +
                                        Listed(folder.path(), {kNames[1]}));
        } else {
            EXPECT_EQ(done.state, PendingStoreResult::State::None);
            EXPECT_EQ(done.message, "");
        }
    }
}

// A pending change that cannot be used is not guessed at: the files stay as they are, the pending
// file is set aside whole (never over one kept before), and the message names the files, the cause
// and where it is kept.
TEST(PreferencesStoreTest, APendingChangeThatCannotBeUsedIsSetAsideAndTheFilesStay) {
    const Scene scene;
    TempFolder scratch;
    const std::string whole = PendingStoreContent(scratch.path(), ChangeOf(scene.stored));
    struct Case {
        const char* kind;
        std::string content;  // what the pending file holds; a folder when empty
        const char* cause;
    };
    const Case cases[] = {
        {"another file", "pending\r\n", "Not a file this program wrote"},
        {"cut short", whole.substr(0, whole.size() - 1), "Not a file this program wrote"},
        {"longer", whole + "x", "Not a file this program wrote"},
        {"files out of order", "Kestrova preferences change\r\n3dconFig.DOD 1 none\r\npref 1 none\r\n\r\nab",
         "Not a file this program wrote"},
        {"a folder", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TempFolder folder;
        WriteFiles(folder.path(), scene.old);
        const fs::path pending = folder.path() / "pref.pending";
        WriteBytes(folder.path() / "pref.pending.bad", "kept before");
        if (c.content.empty()) {
            fs::create_directory(pending);
        } else {
            WriteBytes(pending, c.content);
        }

        const PendingStoreResult done = CompletePendingStore(folder.path());
        EXPECT_EQ(done.state, PendingStoreResult::State::Failed);
        const std::string used = "The Preferences are used as these files hold them:\r" +
                                 Listed(folder.path(), {kNames[0], kNames[1]}) + "\r\r";
        if (c.content.empty()) {
            // A folder holds no change, unfinished or not: it is called what it is.
            EXPECT_EQ(done.message,
                      "A folder stands where the program keeps a change of the Preferences until "
                      "every file of it is written:\r\r     " +
                          pending.string() + "\r\rIt is not a change of the Preferences.  " + used +
                          "The folder is kept as " + pending.string() + ".bad2.");
        } else {
            EXPECT_EQ(done.message, kNotWhole.substr(0, kNotWhole.size() - 1) + ", and it cannot be completed.\r" +
                                        std::string(c.cause) + ": " + pending.string() + "\r\r" + used +
                                        "The unfinished change is kept as " + pending.string() + ".bad2.");
        }
        EXPECT_TRUE(FilesIn(folder.path()) == scene.old);
        EXPECT_FALSE(fs::exists(pending));
        EXPECT_EQ(ReadBytes(folder.path() / "pref.pending.bad"), "kept before");
        if (!c.content.empty()) {
            EXPECT_EQ(ReadBytes(folder.path() / "pref.pending.bad2"), c.content);
        }
        EXPECT_EQ(CompletePendingStore(folder.path()).state, PendingStoreResult::State::None);
    }
}

// The pending-change file as the build before this one wrote it: each file's line without the
// digest of its new content. Its contents follow `contents`, in the order of the lines.
std::string WithoutDigests(const std::string& whole, const std::vector<std::string>& contents) {
    const std::size_t blank = whole.find("\r\n\r\n");
    std::string text = whole.substr(0, whole.find("\r\n") + 2);
    std::size_t at = text.size();
    std::size_t i = 0;
    while (at < blank + 2) {
        const std::size_t end = whole.find("\r\n", at);
        std::string line = whole.substr(at, end - at);
        line = line.substr(0, line.rfind(' '));
        // "name count before": the count of the content given.
        const std::size_t first = line.find(' ');
        const std::size_t second = line.find(' ', first + 1);
        text += line.substr(0, first) + " " + std::to_string(contents[i++].size()) + line.substr(second) + "\r\n";
        at = end + 2;
    }
    text += "\r\n";
    for (const std::string& content : contents) text += content;
    return text;
}

// A pending change whose layout and lengths are right but whose contents are damaged (a bad block,
// a copy from elsewhere) replaces nothing: every new content is checked whole before any file is
// written, by its digest and by its own reader, and the pending file is set aside with a message
// that names the file whose content is damaged. A pending file of the layout before the digests
// cannot be checked whole (a digit changed still reads as a number): whole or damaged, it replaces
// nothing either, and the message says which contents could not be verified. The files stay as they
// were, and a restart reads them without a word.
TEST(PreferencesStoreTest, APendingChangeWithDamagedOrUncheckableContentsReplacesNothing) {
    const Scene scene;
    TempFolder scratch;
    WriteFiles(scratch.path(), scene.old);
    const std::string whole = PendingStoreContent(scratch.path(), ChangeOf(scene.stored));
    const std::size_t start = whole.find("\r\n\r\n") + 4;
    ASSERT_EQ(whole.size() - start,
              scene.stored.preferences.size() + scene.stored.settings.size() + scene.stored.workingCopy.size());
    // One digit of the content that begins at `from` turned into another.
    const auto damaged = [](std::string bytes, std::size_t from) {
        const std::size_t digit = bytes.find_first_of("123456789", from);
        bytes[digit] = bytes[digit] == '1' ? '2' : '1';
        return bytes;
    };
    const std::vector<std::string> stored = {scene.stored.preferences, scene.stored.settings, scene.stored.workingCopy};
    std::vector<std::string> cutSettings = {scene.stored.preferences, "", scene.stored.workingCopy};
    const std::vector<std::string> settingsLines = testing_files::Lines(scene.stored.settings);
    for (int i = 0; i < 10; ++i) cutSettings[1] += settingsLines[static_cast<std::size_t>(i)] + "\r\n";
    const std::string layoutBefore = WithoutDigests(whole, stored);
    const std::size_t startBefore = layoutBefore.find("\r\n\r\n") + 4;
    const std::string unverified =
        "Cannot be verified (nothing in it shows that its new content of pref, 3dconFig.DOD and 3dcURDAT.DOD is "
        "what was written)";
    struct Case {
        const char* kind;
        std::string content;
        std::string cause;
    };
    const Case cases[] = {
        {"a digit of the preferences", damaged(whole, start),
         "Damaged (its new content of pref cannot be used: it is not what was written)"},
        {"a digit of the working copy",
         damaged(whole, start + scene.stored.preferences.size() + scene.stored.settings.size() + 20),
         "Damaged (its new content of 3dcURDAT.DOD cannot be used: it is not what was written)"},
        {"no digests, the settings cut short", WithoutDigests(whole, cutSettings),
         "Damaged (its new content of 3dconFig.DOD cannot be used: Input past end of file)"},
        {"no digests, a working copy that is no suspension",
         WithoutDigests(whole, {scene.stored.preferences, scene.stored.settings, "working copy\r\n"}),
         "Damaged (its new content of 3dcURDAT.DOD cannot be used: it is not a Kestrova file)"},
        // The same lengths, a digit of the preferences changed: each reader takes it.
        {"no digests, a digit of the preferences", damaged(layoutBefore, startBefore), unverified},
        {"no digests, whole", layoutBefore, unverified},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_NE(c.content, whole);
        TempFolder folder;
        WriteFiles(folder.path(), scene.old);
        const fs::path pending = folder.path() / "pref.pending";
        WriteBytes(pending, c.content);

        const PendingStoreResult done = CompletePendingStore(folder.path());
        EXPECT_EQ(done.state, PendingStoreResult::State::Failed);
        EXPECT_EQ(done.message, kNotWhole.substr(0, kNotWhole.size() - 1) + ", and it cannot be completed.\r" +
                                    c.cause + ": " + pending.string() +
                                    "\r\rThe Preferences are used as these files hold them:\r" +
                                    Listed(folder.path(), {kNames[0], kNames[1], kNames[2]}) +
                                    "\r\rThe unfinished change is kept as " + pending.string() + ".bad.");
        EXPECT_EQ(done.message.find("It is now stored in"), std::string::npos);
        EXPECT_TRUE(FilesIn(folder.path()) == scene.old);
        EXPECT_FALSE(fs::exists(pending));
        EXPECT_EQ(ReadBytes(folder.path() / "pref.pending.bad"), c.content);

        auto read = std::make_unique<Model>();
        int faults = 0;
        const ReadFaultSink count = [&faults](const RunFault&) { ++faults; };
        ReadSettingsFile(*read, folder.path(), count);
        ReadPreferencesFile(read->prefs, folder.path(), count);
        EXPECT_EQ(faults, 0);
        EXPECT_EQ(read->prefs.GainSpecsMode, 0);
    }
}

}  // namespace
}  // namespace kv
