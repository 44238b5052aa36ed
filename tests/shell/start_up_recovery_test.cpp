// The main window's start: the once-only set-up after the splash window, the clean-exit check and
// the reload offer, the start-up tip and notice, the data-logger start, and later activations.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "files/file_names.h"
#include "files/settings_file.h"
#include "files/suspension_file_writer.h"
#include "main_window_rig.h"
#include "shell/splash_form.h"
#include "shell/start_up.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

using testing_main::MainRig;
using testing_main::ReadBytes;
using testing_main::WriteBytes;

const char* const kExample = "Double A-Arm Front";

struct StartRig : MainRig {
    StartRig() {
        splash.OnHandedOver = [this] { win.StartUp(); };
        host.SetClock(12 * 3600.0, 0.05);
    }
    // What the last run left: its settings (with `loaded`), the preferences, the working copy
    // (an example, or `workingCopy` when given) and, after a normal exit, the marker.
    void LastRun(std::int16_t loaded, bool marker, const std::string& workingCopy = "") {
        auto last = std::make_unique<Model>();
        last->session.SuspensionLoaded = loaded;
        last->session.BeginnerLevel = beginner;
        last->session.DataFolder = data.path().string();
        WriteSettingsFile(*last, data.path());
        SavePreferences(last->prefs, data.path(), "");
        if (marker) WriteCleanExitMarker(data.path());
        if (workingCopy.empty()) {
            fs::copy_file(testing_main::kShipped / "3D-Data" / "EXAMPLES" / kExample, WorkingCopyPath(*last));
        } else {
            WriteBytes(WorkingCopyPath(*last), workingCopy);
        }
    }
    // Main, then the splash window's close.
    void Start(const std::vector<std::string>& args = {}) {
        StartUpContext ctx{host, m, data.path(), frm, splash, {}};
        Main(ctx, args);
        EXPECT_EQ(m.session.SplashClosed, 0);
        EXPECT_EQ(win.StartUpDone, 0);
        splash.Timer1.Tick();
    }
    bool Marker() const { return CleanExitMarkerExists(data.path()); }
    // The example as a working copy that holds no changes never saved.
    static std::string UnchangedWorkingCopy() {
        return ReadBytes(testing_main::kShipped / "3D-Data" / "EXAMPLES" / kExample) + "Unchanged\r\n";
    }
    // Another window takes the activation and the main window gets it back.
    void Reactivate() {
        other.Show();
        frm.UserActivate();
    }

    std::int16_t beginner = 0;
    SplashForm splash{host, m, frm};
    Form other{host, "other"};
};

TEST(StartUpRecoveryTest, NormalStartWithASuspensionLoadedOffersToReloadIt) {
    StartRig rig;
    rig.LastRun(1, true);
    rig.host.ExpectMessage(
        "Do you want to load the Suspension which you were running when you last shut down the program?",
        MsgAnswer::Yes);
    rig.Start();
    EXPECT_TRUE(rig.host.Problems().empty());
    const Prompt& question = rig.host.Prompts().at(0);
    EXPECT_EQ(question.title, std::optional<std::string>("Load Last Suspension ?"));
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);

    Model& m = rig.m;
    EXPECT_EQ(m.session.SuspensionLoaded, 1);
    EXPECT_FALSE(rig.Marker());
    EXPECT_EQ(m.specs.SpecsChanged, 1);
    EXPECT_EQ(rig.win.StartUpDone, 1);
    EXPECT_EQ(m.session.SplashClosed, 1);
    // The first refresh after 00:10 saves the working copy, with its notice up meanwhile; the
    // reloaded suspension is refreshed before the start-up notice, and no file tip comes over it.
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"notice 4", "close notice", "calc 1", "notice 1"}));
    EXPECT_NE(rig.frm.Grid1.TextMatrix(1, 2), "");
    EXPECT_EQ(rig.frm.Caption(), " Kestrova v1.1   Tolvanes   [ " + m.specs.CurrentFileName + " ]");
    EXPECT_TRUE(rig.frm.Timer1.Enabled());
    EXPECT_EQ(rig.frm.Timer1.Interval(), 1000);
    EXPECT_FALSE(rig.frm.mnuOpenHistory.Visible());
    EXPECT_FALSE(rig.frm.mnuOtherSpecs.Visible());
    EXPECT_TRUE(rig.frm.mnuVehicle.Visible());
    EXPECT_FALSE(rig.frm.mnuReturnToTallowby.Visible());
    // Reports followed the state at the start of this activation; the next one enables it.
    EXPECT_FALSE(rig.frm.mnuReports.Enabled());
    rig.Reactivate();
    EXPECT_TRUE(rig.frm.mnuReports.Enabled());
    // A later activation refreshes again, without the question, the tip or the notice.
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"notice 4", "close notice", "calc 1", "notice 1", "calc 1"}));
    EXPECT_EQ(rig.host.Prompts().size(), 1u);
}

TEST(StartUpRecoveryTest, AnsweringNoLoadsNothing) {
    StartRig rig;
    rig.LastRun(1, true);
    rig.host.ExpectMessage("Do you want to load the Suspension", MsgAnswer::No);
    rig.Start();
    EXPECT_TRUE(rig.host.Problems().empty());
    EXPECT_EQ(rig.m.session.SuspensionLoaded, 0);
    EXPECT_FALSE(rig.Marker());
    EXPECT_EQ(rig.m.specs.SpecsChanged, 1);
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"tip 2", "notice 1"}));
    EXPECT_TRUE(rig.frm.Label8.Visible());
}

TEST(StartUpRecoveryTest, AfterACrashTheRecoveryQuestionComesWhateverWasLoaded) {
    for (std::int16_t loaded : {0, 1}) {
        SCOPED_TRACE(loaded);
        StartRig rig;
        rig.LastRun(loaded, false);
        rig.host.ExpectMessage(kRecoveryQuestion, MsgAnswer::Yes);
        rig.Start();
        EXPECT_TRUE(rig.host.Problems().empty());
        EXPECT_EQ(rig.host.Prompts().at(0).title,
                  std::optional<std::string>("Load Available Data for Last Suspension ?"));
        EXPECT_EQ(rig.host.Prompts().at(0).text,
                  "It appears that you did not Exit the 3-D Suspension program normally, and you may not have had a "
                  "chance to save your Suspension data.  Much of your data may have been saved by the program in a "
                  "temporary file and can be recovered.\r\rDo you want to load the available Suspension data for the "
                  "Suspension you were running when the program last shut down ?");
        EXPECT_EQ(rig.m.session.SuspensionLoaded, 1);
        EXPECT_EQ(rig.m.specs.SpecsChanged, 1);
    }
}

TEST(StartUpRecoveryTest, NormalExitWithNothingLoadedAsksNothing) {
    StartRig rig;
    rig.LastRun(0, true);
    rig.Start();
    EXPECT_TRUE(rig.host.Prompts().empty());
    EXPECT_FALSE(rig.Marker());
    EXPECT_EQ(rig.m.specs.SpecsChanged, 1);
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"tip 2", "notice 1"}));
}

// The marker tells how the last run ended, so every start removes it, whatever became of the
// reload: a crash of this run is then recognised at the next start. Here the reload fails after
// the question (the rig's window imports nothing, so the sibling program's file the working copy
// holds is refused by the reader); nothing is loaded and nothing is written over the working copy.
TEST(StartUpRecoveryTest, AFailedReloadStillRemovesTheMarker) {
    StartRig rig;
    const std::string importable = ReadBytes(fs::path(KV_FIXTURES_DIR) / "files" / "twod_sibling.dod");
    ASSERT_FALSE(importable.empty());
    rig.LastRun(1, true, importable);
    rig.host.ExpectMessage("Do you want to load the Suspension", MsgAnswer::Yes);
    rig.host.ExpectMessage("Is not a Kestrova file", MsgAnswer::Ok);  // the reader's own message
    rig.Start();
    EXPECT_TRUE(rig.host.Problems().empty()) << ::testing::PrintToString(rig.host.Problems());
    EXPECT_FALSE(rig.Marker());
    EXPECT_EQ(rig.m.session.SuspensionLoaded, 0);
    // The refresh at noon, more than ten minutes after midnight, does not write the empty tables
    // over the working copy.
    EXPECT_EQ(ReadBytes(WorkingCopyPath(rig.m)), importable);
    EXPECT_EQ(rig.win.StartUpDone, 1);
}

// A working copy that is there but cannot be reloaded (a folder, a loop of links, a file the reader
// refuses: random bytes, empty, cut short) is set aside as the settings files are: under a numbered
// ".bad" that never replaces one kept before, said once with both paths, before anything is offered;
// its place is free again, so that the working copy can be written from then on, and the marker is
// gone, so that a crash of this run is recognised at the next start.
TEST(StartUpRecoveryTest, AnUnusableWorkingCopyIsSetAsideAndItsPlaceWrittenAgain) {
    static constexpr char kRandom[] = "\x9c\x01\xfe garbage\0\x7f\r\n\x80";
    // An own file that ends after its signature and two specs.
    const std::string cutShort = "KV-DOD*1.2\r\n1\r\n2\r\n";
    struct Case {
        const char* kind;
        std::string content;  // for a file
        std::string cause;
        bool badTaken;  // a ".bad" kept from before is there already
    };
    const Case cases[] = {
        {"folder", "", "Path/File access error (a folder, not a file)", false},
        {"loop", "", "its symbolic links go round in a loop", false},
        {"folder", "", "Path/File access error (a folder, not a file)", true},
        {"random bytes", std::string(kRandom, sizeof kRandom - 1), "it is not a Kestrova file", false},
        {"empty", "", "the file is empty", true},
        {"cut short", cutShort, "it is a Kestrova file, but it is not complete: The file ends after line 3, where ",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.badTaken ? ", .bad taken" : ""));
        StartRig rig;
        rig.LastRun(1, true);
        const fs::path workingCopy = rig.data.path() / "3dcURDAT.DOD";
        const fs::path kept = rig.data.path() / (c.badTaken ? "3dcURDAT.DOD.bad2" : "3dcURDAT.DOD.bad");
        if (c.badTaken) WriteBytes(rig.data.path() / "3dcURDAT.DOD.bad", "kept before");
        const std::string kind = c.kind;
        const bool aFile = kind != "folder" && kind != "loop";
        fs::remove(workingCopy);
        if (kind == "folder") {
            fs::create_directory(workingCopy);
        } else if (kind == "loop") {
            fs::create_symlink("3dcURDAT.DOD", workingCopy);
        } else {
            WriteBytes(workingCopy, c.content);
        }
        rig.host.ExpectMessage("The working copy of the last Suspension:", MsgAnswer::Ok);
        rig.Start();
        EXPECT_TRUE(rig.host.Problems().empty()) << ::testing::PrintToString(rig.host.Problems());
        // Said once, nothing offered: there is nothing left to reload.
        ASSERT_EQ(rig.host.Prompts().size(), 1u);
        const std::string said = rig.host.Prompts()[0].text;
        const std::string head = "The working copy of the last Suspension:\r\r     " + workingCopy.string() +
                                 "\r\rcannot be used (" + c.cause;
        const std::string tail = ").  It is kept as:\r\r     " + kept.string() +
                                 "\r\rNo Suspension is loaded; a new working copy is written there with the next "
                                 "Suspension opened.";
        EXPECT_EQ(said.substr(0, head.size()), head);
        EXPECT_TRUE(said.ends_with(tail)) << said;
        EXPECT_EQ(rig.m.session.SuspensionLoaded, 0);
        EXPECT_FALSE(rig.Marker());
        if (aFile) {
            EXPECT_EQ(ReadBytes(kept), c.content);
        } else {
            EXPECT_TRUE(fs::is_symlink(kept) || fs::is_directory(kept));
        }
        if (c.badTaken) {
            EXPECT_EQ(ReadBytes(rig.data.path() / "3dcURDAT.DOD.bad"), "kept before");
        }
        EXPECT_FALSE(fs::exists(fs::symlink_status(workingCopy)));

        // The next suspension's working copy is written in its place.
        rig.m.session.SuspensionLoaded = 1;
        FileContext ctx = rig.win.Files();
        EXPECT_TRUE(StoreWorkingCopy(ctx));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(workingCopy)));
        EXPECT_TRUE(rig.host.Problems().empty()) << ::testing::PrintToString(rig.host.Problems());
    }
}

// When every name it could be kept under is taken, what is there stays as it is, and the message
// says why and that nothing can be saved there until it is moved.
TEST(StartUpRecoveryTest, AWorkingCopyThatCannotBeSetAsideStaysAndIsSaidSo) {
    StartRig rig;
    rig.LastRun(1, false);
    const fs::path workingCopy = rig.data.path() / "3dcURDAT.DOD";
    fs::remove(workingCopy);
    fs::create_directory(workingCopy);
    for (int n = 1; n <= 999; ++n) {
        WriteBytes(rig.data.path() / ("3dcURDAT.DOD.bad" + (n == 1 ? std::string() : std::to_string(n))), "");
    }
    rig.host.ExpectMessage("The working copy of the last Suspension:", MsgAnswer::Ok);
    rig.Start();
    EXPECT_TRUE(rig.host.Problems().empty()) << ::testing::PrintToString(rig.host.Problems());
    ASSERT_EQ(rig.host.Prompts().size(), 1u);
    EXPECT_EQ(
        rig.host.Prompts()[0].text,
        "The working copy of the last Suspension:\r\r     " + workingCopy.string() +
            "\r\rcannot be used (Path/File access error (a folder, not a file)), and it could not be set aside (" +
            workingCopy.string() +
            ": 999 files are kept aside already).  No Suspension is loaded, and the working copy cannot be "
            "saved there until that is removed or renamed.");
    EXPECT_TRUE(fs::is_directory(workingCopy));
    EXPECT_EQ(rig.m.session.SuspensionLoaded, 0);
}

// A settings or preferences file behind a loop of symbolic links: said once, in one box with the
// file, the cause and that the link, which holds nothing, is removed (kept under another name it
// would read the new file; no general box before it); a new file stands in its place, so the exit
// keeps this run's settings and writes the clean-exit marker, and the next start asks nothing and
// says nothing. A settings file set aside says nothing of the last run: the working copy is
// offered, though the last run had no suspension loaded.
TEST(StartUpRecoveryTest, ASettingsFileBehindALoopIsRemovedAndTheRunIsKept) {
    struct Case {
        const char* name;
        const char* defaults;
        bool offered;
    };
    for (const Case& c : {Case{"3dconFig.DOD", "settings", true}, Case{"pref", "preferences", false}}) {
        SCOPED_TRACE(c.name);
        StartRig rig;
        rig.LastRun(0, true);
        const fs::path file = rig.data.path() / c.name;
        fs::remove(file);
        fs::create_symlink(c.name, file);
        rig.host.ExpectMessage("Error # 52 was generated by Kestrova", MsgAnswer::Ok);
        if (c.offered) rig.host.ExpectMessage(kReloadQuestion, MsgAnswer::No);
        rig.Start();
        EXPECT_TRUE(rig.host.Problems().empty());
        ASSERT_EQ(rig.host.Prompts().size(), c.offered ? 2u : 1u);
        EXPECT_EQ(rig.host.Prompts()[0].text,
                  "Error # 52 was generated by Kestrova\rBad file name or number (its symbolic links go round in a "
                  "loop): " +
                      file.string() + "\rThe program uses its default " + c.defaults +
                      ".\rIt is a symbolic link that goes round in a loop and holds nothing, so it is removed.");
        EXPECT_FALSE(fs::exists(fs::symlink_status(file.string() + ".bad")));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));

        // The run's settings and the marker reach the disk at the exit.
        rig.m.session.TipShown[5] = 2;
        rig.m.specs.CurrentCategory = "RACE";
        rig.host.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes);
        rig.win.ExitProgram();
        EXPECT_TRUE(rig.host.Problems().empty());
        EXPECT_TRUE(rig.Marker());

        StartRig next;
        fs::copy(rig.data.path(), next.data.path(),
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks | fs::copy_options::overwrite_existing);
        const std::size_t before = next.host.Prompts().size();
        next.Start();
        EXPECT_TRUE(next.host.Problems().empty());
        EXPECT_EQ(next.host.Prompts().size(), before);
        EXPECT_EQ(next.m.session.TipShown[5], 2);
        EXPECT_EQ(next.m.specs.CurrentCategory, "RACE");
    }
}

// A reloaded suspension has the change mark its working copy was stored with (which Exit and the
// next open ask about), after a normal exit or a crash alike: it is recorded, not guessed from the
// file the suspension names, so a file edited or removed since changes nothing. A working copy
// without a mark (from a program that kept none) counts as changed.
TEST(StartUpRecoveryTest, AReloadHasTheChangeMarkItsWorkingCopyWasStoredWith) {
    const struct {
        const char* name;
        bool crashed;
        const char* mark;  // the working copy's last line, none when empty
        bool fileGone;
        std::int16_t changed;
    } kCases[] = {
        {"reloaded unchanged", false, "Unchanged", false, 0},
        {"recovered unchanged, its file gone", true, "Unchanged", true, 0},
        {"recovered with changes", true, "Changed", false, 1},
        {"reloaded with changes", false, "Changed", false, 1},
        {"reloaded without a mark", false, "", false, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        StartRig rig;
        ASSERT_TRUE(SeedExampleLibrary(testing_main::kShipped, rig.data.path()).ok);
        const fs::path file = rig.data.path() / "3D-Data" / "EXAMPLES" / kExample;
        // The working copy as the program writes it, naming its file by its full path, with a
        // cell that differs from the file (the mark alone says whether that is a change).
        std::string copy = ReadBytes(file);
        const std::string named = "\\3D-Data\\EXAMPLES\\" + std::string(kExample);
        ASSERT_NE(copy.find(named), std::string::npos);
        copy.replace(copy.find(named), named.size(), file.string());
        const std::string cell = "\r\n26.6\r\n";
        ASSERT_NE(copy.find(cell), std::string::npos);
        copy.replace(copy.find(cell), cell.size(), "\r\n27\r\n");
        if (*c.mark != '\0') copy += std::string(c.mark) + "\r\n";
        rig.LastRun(1, !c.crashed, copy);
        if (c.fileGone) fs::remove(file);
        rig.host.ExpectMessage(c.crashed ? kRecoveryQuestion : "Do you want to load the Suspension", MsgAnswer::Yes);
        rig.Start();
        EXPECT_TRUE(rig.host.Problems().empty());
        EXPECT_EQ(rig.m.session.SuspensionLoaded, 1);
        EXPECT_EQ(rig.m.specs.CurrentFilePath, file.string());
        EXPECT_EQ(rig.m.specs.PointSpecText(0, 0, 0), "27");
        EXPECT_EQ(rig.m.specs.SpecsChanged, c.changed);
        EXPECT_EQ(rig.host.Prompts().size(), 1u);
    }
}

// The program was stopped while an OK of the preferences stored its change, after the preferences
// file and before the settings file: the start completes the change and says so, and the gain
// set-up in use is the one the OK stored, in the preferences and in the settings alike.
TEST(StartUpRecoveryTest, AStartCompletesAPreferencesChangeThatWasStoppedAndSaysSo) {
    StartRig rig;
    rig.LastRun(0, true);
    auto changed = std::make_unique<Model>();
    changed->prefs.Preferences[4] = 1;  // "Use Specs Below"
    changed->prefs.GainSpecsMode = 1;
    changed->prefs.GainDive = "2";
    changed->prefs.GainRoll = "1.5";
    WriteBytes(rig.data.path() / "pref.pending",
               PendingStoreContent(rig.data.path(), PreferencesChangeOf(*changed, "")));
    SavePreferences(changed->prefs, rig.data.path(), "");
    const std::string text =
        "A change of the Preferences was not stored whole (the program was stopped, or a file could not be "
        "written).  It is now stored in:\r\r     " +
        (rig.data.path() / "pref").string() + "\r     " + (rig.data.path() / "3dconFig.DOD").string();
    rig.host.ExpectMessage(text, MsgAnswer::Ok);
    rig.Start();
    EXPECT_TRUE(rig.host.Problems().empty());
    ASSERT_EQ(rig.host.Prompts().size(), 1u);
    EXPECT_EQ(rig.host.Prompts()[0].icon, MsgIcon::Information);
    EXPECT_EQ(rig.m.prefs.Preferences[4], 1);
    EXPECT_EQ(rig.m.prefs.GainSpecsMode, 1);
    EXPECT_EQ(rig.m.prefs.GainDive, "2");
    EXPECT_EQ(rig.m.prefs.GainRoll, "1.5");
    EXPECT_FALSE(fs::exists(rig.data.path() / "pref.pending"));
}

// A pending change of the right layout and lengths whose new settings were damaged after it was
// written (a byte changed): the start writes nothing of it. It says the change cannot be completed
// and why, sets the pending file aside, and runs on the files as they were, without a word of them.
TEST(StartUpRecoveryTest, AStartWritesNothingOfADamagedPendingChange) {
    StartRig rig;
    rig.LastRun(0, true);
    const std::string prefBefore = ReadBytes(rig.data.path() / "pref");
    const std::string settingsBefore = ReadBytes(rig.data.path() / "3dconFig.DOD");
    auto changed = std::make_unique<Model>();
    changed->prefs.Preferences[4] = 1;  // "Use Specs Below"
    changed->prefs.GainSpecsMode = 1;
    changed->prefs.GainDive = "2";
    changed->prefs.GainRoll = "1.5";
    std::string pending = PendingStoreContent(rig.data.path(), PreferencesChangeOf(*changed, ""));
    // The gain roll "1.5" of the new settings read as "7.5".
    const std::size_t roll = pending.find("\r\n1.5\r\n");
    ASSERT_NE(roll, std::string::npos);
    pending[roll + 2] = '7';
    const fs::path pendingPath = rig.data.path() / "pref.pending";
    WriteBytes(pendingPath, pending);
    rig.host.ExpectMessage("cannot be completed", MsgAnswer::Ok);
    rig.Start();
    EXPECT_TRUE(rig.host.Problems().empty()) << ::testing::PrintToString(rig.host.Problems());
    ASSERT_EQ(rig.host.Prompts().size(), 1u);
    const std::string& text = rig.host.Prompts()[0].text;
    EXPECT_NE(text.find("Damaged (its new content of 3dconFig.DOD cannot be used: it is not what was written): " +
                        pendingPath.string()),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("It is now stored in"), std::string::npos) << text;
    EXPECT_EQ(ReadBytes(rig.data.path() / "pref"), prefBefore);
    EXPECT_EQ(ReadBytes(rig.data.path() / "3dconFig.DOD"), settingsBefore);
    EXPECT_EQ(ReadBytes(rig.data.path() / "pref.pending.bad"), pending);
    EXPECT_FALSE(fs::exists(pendingPath));
    EXPECT_EQ(rig.m.prefs.GainSpecsMode, 0);
    EXPECT_EQ(rig.m.prefs.GainRoll, "");
}

// The program was killed once every file of a preferences change was written, before the pending
// change was removed: the change was stored whole, and the start says nothing of it; the pending
// change goes and the preferences in use are the ones stored.
TEST(StartUpRecoveryTest, AStartAfterAKillOnceEveryFileOfAChangeWasWrittenSaysNothing) {
    StartRig rig;
    rig.LastRun(0, true);
    auto changed = std::make_unique<Model>();
    changed->session.DataFolder = rig.data.path().string();
    changed->prefs.Preferences[4] = 1;  // "Use Specs Below"
    changed->prefs.GainSpecsMode = 1;
    changed->prefs.GainDive = "2";
    changed->prefs.GainRoll = "1.5";
    const PreferencesChange change = PreferencesChangeOf(*changed, "");
    WriteBytes(rig.data.path() / "pref.pending", PendingStoreContent(rig.data.path(), change));
    WriteBytes(rig.data.path() / "pref", change.preferences);
    WriteBytes(rig.data.path() / "3dconFig.DOD", change.settings);
    rig.Start();
    EXPECT_TRUE(rig.host.Problems().empty());
    EXPECT_TRUE(rig.host.Prompts().empty()) << ::testing::PrintToString(rig.host.Prompts().front().text);
    EXPECT_EQ(rig.m.prefs.GainSpecsMode, 1);
    EXPECT_EQ(rig.m.prefs.GainDive, "2");
    EXPECT_FALSE(fs::exists(rig.data.path() / "pref.pending"));
}

// A folder where the pending change is kept is called a folder, not an unfinished change: the
// start says what it is and where it is moved, and the preferences are used as their files hold
// them.
TEST(StartUpRecoveryTest, AFolderInThePlaceOfAPendingChangeIsCalledAFolder) {
    StartRig rig;
    rig.LastRun(0, true);
    const fs::path pending = rig.data.path() / "pref.pending";
    fs::create_directory(pending);
    WriteBytes(pending / "notes.txt", "the person's own\r\n");
    rig.host.ExpectMessage("A folder stands where the program keeps a change of the Preferences", MsgAnswer::Ok);
    rig.Start();
    EXPECT_TRUE(rig.host.Problems().empty());
    ASSERT_EQ(rig.host.Prompts().size(), 1u);
    const std::string& text = rig.host.Prompts()[0].text;
    EXPECT_EQ(text,
              "A folder stands where the program keeps a change of the Preferences until every file of it is "
              "written:\r\r     " +
                  pending.string() +
                  "\r\rIt is not a change of the Preferences.  The Preferences are used as these files hold "
                  "them:\r\r     " +
                  (rig.data.path() / "pref").string() + "\r     " + (rig.data.path() / "3dconFig.DOD").string() +
                  "\r\rThe folder is kept as " + pending.string() + ".bad.");
    for (const char* untrue : {"unfinished", "not stored whole", "cannot be completed"}) {
        EXPECT_EQ(text.find(untrue), std::string::npos) << untrue;
    }
    EXPECT_FALSE(fs::exists(pending));
    EXPECT_EQ(ReadBytes(rig.data.path() / "pref.pending.bad" / "notes.txt"), "the person's own\r\n");
}

// A change left pending by an earlier build, whose pending-change file held only the byte counts of
// the preferences and the settings (tests/fixtures/files/pref.pending.earlier: a switch to metric
// with gain specs of its own and the motions converted): nothing in it shows that its contents are
// what was written, so the start writes nothing of it. It says what could not be verified and where
// the change is kept, and the program runs on the files as they were, in inches.
TEST(StartUpRecoveryTest, AStartWritesNothingOfAChangeLeftPendingByAnEarlierBuild) {
    StartRig rig;
    rig.LastRun(0, true);
    const std::string prefBefore = ReadBytes(rig.data.path() / "pref");
    const std::string settingsBefore = ReadBytes(rig.data.path() / "3dconFig.DOD");
    const fs::path pending = rig.data.path() / "pref.pending";
    fs::copy_file(fs::path(KV_FIXTURES_DIR) / "files" / "pref.pending.earlier", pending);
    const std::string earlier = ReadBytes(pending);
    rig.host.ExpectMessage(
        "A change of the Preferences was not stored whole (the program was stopped, or a file could not be "
        "written), and it cannot be completed.\rCannot be verified (nothing in it shows that its new content of "
        "pref and 3dconFig.DOD is what was written): " +
            pending.string() + "\r\rThe Preferences are used as these files hold them:\r\r     " +
            (rig.data.path() / "pref").string() + "\r     " + (rig.data.path() / "3dconFig.DOD").string() +
            "\r\rThe unfinished change is kept as " + pending.string() + ".bad.",
        MsgAnswer::Ok);
    rig.Start();
    EXPECT_TRUE(rig.host.Problems().empty()) << ::testing::PrintToString(rig.host.Problems());
    ASSERT_EQ(rig.host.Prompts().size(), 1u);
    EXPECT_EQ(rig.host.Prompts()[0].text.find("It is now stored in"), std::string::npos);
    EXPECT_EQ(ReadBytes(rig.data.path() / "pref"), prefBefore);
    EXPECT_EQ(ReadBytes(rig.data.path() / "3dconFig.DOD"), settingsBefore);
    EXPECT_EQ(ReadBytes(rig.data.path() / "pref.pending.bad"), earlier);
    EXPECT_FALSE(fs::exists(pending));
    EXPECT_EQ(rig.m.prefs.Preferences[kPrefMetric], 0);
    EXPECT_EQ(rig.m.prefs.GainSpecsMode, 0);
}

TEST(StartUpRecoveryTest, AFirstStartIsSilentAndWritesTheSettings) {
    StartRig rig;
    // No marker, but no working copy either: there is nothing to recover, so nothing is offered;
    // neither file is there, so neither is reported missing.
    rig.Start();
    EXPECT_TRUE(rig.host.Problems().empty());
    EXPECT_TRUE(rig.host.Prompts().empty());
    EXPECT_EQ(rig.m.session.SuspensionLoaded, 0);
    EXPECT_EQ(rig.m.prefs.SuspensionFolderName, "Customer");
    EXPECT_EQ(rig.m.specs.SpecsChanged, 1);
    EXPECT_TRUE(fs::exists(rig.data.path() / "3dconFig.DOD"));
    EXPECT_TRUE(fs::exists(rig.data.path() / "pref"));
}

TEST(StartUpRecoveryTest, ALaterStartReportsAMissingSettingsFileOnce) {
    StartRig rig;
    SavePreferences(rig.m.prefs, rig.data.path(), "");
    rig.host.ExpectMessage("Error # 53 was generated by Kestrova", MsgAnswer::Ok);
    rig.Start();
    EXPECT_TRUE(rig.host.Problems().empty());
    ASSERT_EQ(rig.host.Prompts().size(), 1u);
    EXPECT_NE(rig.host.Prompts()[0].text.find((rig.data.path() / "3dconFig.DOD").string()), std::string::npos);
    EXPECT_EQ(rig.m.prefs.SuspensionFolderName, "Customer");
    // Written again at once: a start after a crash finds it.
    EXPECT_TRUE(fs::exists(rig.data.path() / "3dconFig.DOD"));
}

// A working copy that holds no changes never saved is not loaded: the hand-off replaces it unasked.
TEST(StartUpRecoveryTest, ADataLoggerStartAsksNothingAndHandsOver) {
    StartRig rig;
    rig.LastRun(0, true, StartRig::UnchangedWorkingCopy());
    ASSERT_TRUE(SeedExampleLibrary(testing_main::kShipped, rig.data.path()).ok);
    WriteBytes(HandOffFilePath(rig.data.path()),
               "C:\\Tallowby\\EXAMPLES\\Double A-Arm Front\r\n1\r\n1,2,3,4,5,6,7,8,9\r\n");
    rig.host.ExpectMessage(kLoggerWelcome, MsgAnswer::Ok);
    rig.Start({"/TLW"});
    EXPECT_TRUE(rig.host.Problems().empty());
    EXPECT_EQ(rig.host.Prompts().size(), 1u);
    EXPECT_EQ(rig.host.Prompts()[0].text,
              "You are now in the Kestrova.\r\rThe Kestrova File you previously used with your Tallowby file will now "
              "be loaded automatically.");
    EXPECT_FALSE(rig.Marker());
    EXPECT_EQ(rig.m.session.SuspensionLoaded, 1);
    EXPECT_EQ(rig.m.specs.CurrentFileName, "Double A-Arm Front");
    // No tip and no notice; the hand-off refreshes and opens the animate tool.
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"notice 4", "close notice", "calc 1", "calc menu 17", "calc 1"}));
    EXPECT_TRUE(rig.frm.mnuReturnToTallowby.Visible());
    EXPECT_EQ(rig.m.session.SplashClosed, 1);
}

// A data-logger start whose last run had no suspension on the screen loads none; when its hand-off
// cannot be taken either, nothing has changed, and nothing is marked so: the working copy stays as
// it was, and leaving the program has nothing to offer to save.
TEST(StartUpRecoveryTest, ADataLoggerStartThatLoadsNothingMarksNothingChanged) {
    StartRig rig;
    rig.LastRun(0, true, StartRig::UnchangedWorkingCopy());
    const std::string before = ReadBytes(WorkingCopyPath(rig.m));
    rig.host.ExpectMessage("Error opening TLW File.", MsgAnswer::Ok);
    rig.Start({"/TLW"});
    EXPECT_TRUE(rig.host.Problems().empty());
    EXPECT_EQ(rig.m.session.SuspensionLoaded, 0);
    EXPECT_EQ(rig.m.specs.SpecsChanged, 0);
    EXPECT_EQ(ReadBytes(WorkingCopyPath(rig.m)), before);
}

// The data logger starts the program but its hand-off file cannot be used, or names a vehicle that
// is not there: the whole start says so in one message that names the file and the cause, promises
// no load, and leaves the suspension of the last run on the screen, unchanged, its working copy as
// it was.
TEST(StartUpRecoveryTest, ADataLoggerStartThatCannotHandOverSaysWhyOnce) {
    const std::string tail =
        ", you will be left at the Main Screen.  Here you can manually load a Kestrova file for use with the Tallowby "
        "data file available.";
    struct Case {
        const char* name;
        std::optional<std::string> handOff;  // none: no hand-off file; "@" stands for the data folder
        std::string message;                 // the start of the one message
    };
    const Case cases[] = {
        {"missing", std::nullopt, "Error opening TLW File.\r\r     @/TLW-KVF.dod\r\r(File not found)"},
        {"empty", "",
         "Error opening TLW File.\r\r     @/TLW-KVF.dod\r\r(the file is empty: it names no vehicle and holds no "
         "records)"},
        {"blank vehicle", "\r\n1\r\n1,2,3,4,5,6,7,8,9\r\n", "Since the Kestrova File name () is blank" + tail},
        {"missing vehicle", "C:\\Tallowby\\EXAMPLES\\Gone\r\n1\r\n1,2,3,4,5,6,7,8,9\r\n",
         "Since the Kestrova File @/3D-Data/EXAMPLES/Gone could not be opened (File not found)" + tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRig rig;
        rig.LastRun(1, true, StartRig::UnchangedWorkingCopy());
        ASSERT_TRUE(SeedExampleLibrary(testing_main::kShipped, rig.data.path()).ok);
        const std::string before = ReadBytes(WorkingCopyPath(rig.m));
        const auto inData = [&rig](std::string text) {
            for (std::size_t at; (at = text.find('@')) != std::string::npos;)
                text.replace(at, 1, rig.data.path().string());
            return text;
        };
        if (c.handOff) WriteBytes(HandOffFilePath(rig.data.path()), *c.handOff);
        const std::string message = inData(c.message);
        rig.host.ExpectMessage(message, MsgAnswer::Ok);
        rig.Start({"/TLW"});
        EXPECT_TRUE(rig.host.Problems().empty());
        ASSERT_EQ(rig.host.Prompts().size(), 1u);
        EXPECT_EQ(rig.host.Prompts()[0].text.rfind(message, 0), 0u) << rig.host.Prompts()[0].text;
        EXPECT_EQ(rig.m.session.SuspensionLoaded, 1);
        EXPECT_EQ(rig.m.specs.CurrentFileName, kExample);
        EXPECT_EQ(rig.m.specs.SpecsChanged, 0);
        EXPECT_EQ(rig.Count("calc menu 17"), 0);
        EXPECT_EQ(ReadBytes(WorkingCopyPath(rig.m)), before);
        EXPECT_FALSE(rig.frm.Label8.Visible());
    }
}

TEST(StartUpRecoveryTest, TheSetUpRunsOnceEvenWhenItsWindowsGiveTheActivationBack) {
    StartRig rig;
    rig.beginner = 1;
    rig.LastRun(1, true);
    int reentries = 0;
    rig.win.Links().ShowNotice = [&](std::int16_t mode) {
        // The start-up notice closing gives the main window the activation back.
        if (mode != kNoticeStartUp) return;
        rig.Reactivate();
        ++reentries;
    };
    rig.host.ExpectMessage("Do you want to load the Suspension", MsgAnswer::Yes)
        .ExpectMessage("The program is set to 'Beginner User'", MsgAnswer::Ok);
    rig.Start();
    EXPECT_TRUE(rig.host.Problems().empty());
    EXPECT_EQ(reentries, 1);
    EXPECT_EQ(rig.host.Prompts().size(), 2u);
    EXPECT_EQ(rig.host.Prompts()[1].title, std::optional<std::string>("Beginner Level Help"));
    EXPECT_EQ(rig.Count("calc 1"), 1);
    EXPECT_EQ(rig.win.BeginnerNoticeShown, 1);
    // The activation that the tip gave back still brings the menus up to date, after the set-up.
    EXPECT_TRUE(rig.frm.mnuReports.Enabled());

    // Activations before the splash has closed did nothing either; later ones show no more prompts.
    rig.Reactivate();
    EXPECT_EQ(rig.host.Prompts().size(), 2u);
    EXPECT_EQ(rig.Count("calc 1"), 2);
}

TEST(StartUpRecoveryTest, ActivationCopiesTheMotionInputsIntoTheirBoxes) {
    StartRig rig;
    rig.LastRun(0, true);
    rig.m.session.MotionInputs[0] = 0.5;
    rig.Start();
    rig.m.session.MotionInputs[1] = -1.25;
    rig.frm.SpecData[1].Text = "typed, not committed";
    rig.Reactivate();
    EXPECT_EQ(rig.frm.SpecData[0].Text(), "0");  // read back from the settings file at start
    EXPECT_EQ(rig.frm.SpecData[1].Text(), "-1.25");
    EXPECT_EQ(rig.frm.Check3D1.Value(), 0);
}

TEST(StartUpRecoveryTest, LoadAndDeactivate) {
    StartRig rig;
    rig.m.specs.CurrentFileName = "left from before";
    rig.frm.Load();
    EXPECT_EQ(rig.m.specs.CurrentFileName, "");
    EXPECT_EQ(rig.frm.Caption(), " Kestrova v1.1   Tolvanes   [  ]");
    EXPECT_EQ(rig.m.session.GridHeadings[0], "Location");
    rig.frm.Text2.Text = "typed comments";
    rig.win.Form_Deactivate();
    EXPECT_EQ(rig.m.specs.TestComments, "typed comments");
    rig.frm.WindowState = kWindowMinimized;
    EXPECT_EQ(rig.Count("unload dialogs"), 1);
    EXPECT_EQ(rig.m.session.ChildFormOpen, 0);
}

}  // namespace
}  // namespace kv
