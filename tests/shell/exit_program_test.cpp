// Leaving the program: the quit question, the save prompt with its refusal for the examples, the
// working copy, the settings file with the clean-exit marker and the hand-back file.
#include <gtest/gtest.h>

#include "files/file_names.h"
#include "files/settings_file.h"
#include "main_window_rig.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

using testing_main::MainRig;
using testing_main::ReadBytes;

struct ExitRig : MainRig {
    ExitRig() {
        LoadExample("Double A-Arm Front");
        m.specs.SpecsChanged = 1;
        frm.Text2.Text = "comments typed on the main screen";
    }
    bool Marker() const { return CleanExitMarkerExists(data.path()); }
    bool Settings() const { return fs::exists(data.path() / "3dconFig.DOD"); }
    bool WorkingCopy() const { return fs::exists(WorkingCopyPath(m)); }
};

TEST(ExitProgramTest, KeepingTheProgramRunningWritesNothing) {
    struct Case {
        MsgAnswer quit;
        std::optional<MsgAnswer> save;
    };
    for (const Case& c :
         {Case{MsgAnswer::No, {}}, Case{MsgAnswer::Cancel, {}}, Case{MsgAnswer::Yes, MsgAnswer::Cancel}}) {
        ExitRig rig;
        rig.host.ExpectMessage("Quit Kestrova ?", c.quit);
        if (c.save) rig.host.ExpectMessage("Do you want to save your changes to Double A-Arm Front", *c.save);
        // The close box goes the same way: the window stays.
        int cancel = 0;
        rig.win.Form_QueryUnload(cancel, kUnloadFromControlMenu);
        EXPECT_TRUE(rig.host.Problems().empty());
        EXPECT_EQ(cancel, 1);
        EXPECT_EQ(rig.win.ExitCancelled, 1);
        EXPECT_FALSE(rig.win.Ended());
        EXPECT_EQ(rig.m.session.ProgramClosing, 0);
        EXPECT_FALSE(rig.WorkingCopy());
        EXPECT_FALSE(rig.Settings());
        EXPECT_FALSE(rig.Marker());
        EXPECT_EQ(rig.m.specs.TestComments, "comments typed on the main screen");
        if (c.save) {
            const Prompt& save = rig.host.Prompts().at(1);
            EXPECT_EQ(save.title, std::optional<std::string>("Save Changes ?"));
            EXPECT_EQ(save.buttons, MsgButtons::YesNoCancel);
            EXPECT_EQ(save.icon, MsgIcon::Question);
        }
    }
}

TEST(ExitProgramTest, TheExitEndsAtOnceWithoutWaitingOrANotice) {
    // Nothing in the exit waits: no pause on the clock, no pending events let run, no notice
    // window, no refresh or analysis; the program ends right after the last answer.
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save);
        ExitRig rig;
        rig.m.specs.SpecsChanged = save ? 1 : 0;
        rig.host.SetClock(12 * 3600.0, 1.0);  // every reading of the clock moves it on a second
        const double before = rig.host.SecondsSinceMidnight();
        const int events = rig.host.DoEventsCount();
        rig.host.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes);
        if (save) rig.host.ExpectMessage("Do you want to save your changes", MsgAnswer::No);
        rig.frm.mnuFilExit.OnClick();
        EXPECT_TRUE(rig.host.Problems().empty());
        EXPECT_TRUE(rig.win.Ended());
        EXPECT_EQ(rig.calls, std::vector<std::string>{"end"});
        EXPECT_EQ(rig.host.DoEventsCount(), events);
        EXPECT_EQ(rig.host.SecondsSinceMidnight(), before + 1.0);  // only this test's own reading
        EXPECT_TRUE(rig.WorkingCopy());
        EXPECT_TRUE(rig.Marker());
    }
}

TEST(ExitProgramTest, NoSavesTheWorkingCopyTheSettingsAndTheMarker) {
    ExitRig rig;
    rig.host.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes).ExpectMessage("Do you want to save", MsgAnswer::No);
    int cancel = 0;
    rig.win.Form_QueryUnload(cancel, kUnloadFromControlMenu);
    EXPECT_TRUE(rig.host.Problems().empty());
    EXPECT_EQ(cancel, 0);
    EXPECT_TRUE(rig.win.Ended());
    EXPECT_TRUE(rig.WorkingCopy());
    EXPECT_NE(ReadBytes(WorkingCopyPath(rig.m)).find("comments typed on the main screen"), std::string::npos);
    EXPECT_TRUE(rig.Settings());
    EXPECT_TRUE(rig.Marker());
    EXPECT_EQ(rig.calls, std::vector<std::string>{"end"});
    EXPECT_EQ(rig.m.session.ProgramClosing, 1);
    EXPECT_FALSE(fs::exists(rig.data.path() / "TLW-KVF-VEH.dod"));
}

TEST(ExitProgramTest, NoSavePromptWithoutChangesOrWithoutASuspension) {
    for (int variant = 0; variant < 2; ++variant) {
        ExitRig rig;
        if (variant == 0) {
            rig.m.specs.SpecsChanged = 0;
        } else {
            rig.m.session.SuspensionLoaded = 0;
            rig.m.specs.CurrentFileName.clear();
        }
        rig.host.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes);
        rig.win.ExitProgram();
        EXPECT_TRUE(rig.host.Problems().empty());
        EXPECT_EQ(rig.host.Prompts().size(), 1u);
        // With nothing loaded there is nothing to write over the working copy.
        EXPECT_EQ(rig.WorkingCopy(), variant == 0);
        EXPECT_TRUE(rig.Marker());
    }
}

TEST(ExitProgramTest, WithNothingLoadedTheWorkingCopyOfTheLastSuspensionStays) {
    ExitRig rig;
    rig.m.session.SuspensionLoaded = 0;
    rig.m.specs.SpecsChanged = 1;
    testing_main::WriteBytes(WorkingCopyPath(rig.m), "the last suspension\r\n");
    rig.host.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes).ExpectMessage("Do you want to save", MsgAnswer::No);
    rig.win.ExitProgram();
    EXPECT_TRUE(rig.host.Problems().empty());
    EXPECT_TRUE(rig.win.Ended());
    EXPECT_EQ(ReadBytes(WorkingCopyPath(rig.m)), "the last suspension\r\n");
    EXPECT_TRUE(rig.Settings());
    EXPECT_TRUE(rig.Marker());
}

TEST(ExitProgramTest, ChangesToAnExampleCannotBeSavedAtExit) {
    for (const char* category : {"EXAMPLES", "Examples"}) {
        ExitRig rig;
        rig.m.prefs.SuspensionFolderName = "Customer";
        rig.m.specs.CurrentFilePath = rig.data.path().string() + "/3D-Data/" + category + "/Double A-Arm Front";
        rig.host.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes)
            .ExpectMessage("Do you want to save", MsgAnswer::Yes)
            .ExpectMessage("You can not save changes to the Example Customer.", MsgAnswer::Ok);
        rig.win.ExitProgram();
        EXPECT_TRUE(rig.host.Problems().empty());
        const Prompt& refusal = rig.host.Prompts().at(2);
        EXPECT_EQ(refusal.title, std::optional<std::string>("Can't Save Changes to Customer Examples"));
        EXPECT_EQ(refusal.text,
                  "You can not save changes to the Example Customer.\r\rTo save changes to the Suspension file Double "
                  "A-Arm Front, you must click on File, then Save As at the Main Screen, then choose a different "
                  "Customer or Add a new Customer to save this Suspension file to.");
        EXPECT_EQ(rig.win.ExitCancelled, 1);
        EXPECT_FALSE(rig.win.Ended());
        EXPECT_FALSE(rig.WorkingCopy());
        EXPECT_FALSE(rig.Marker());
        EXPECT_EQ(rig.Count("save"), 0);
    }
}

// The message names the file, and why when the writer has not said so already.
TEST(ExitProgramTest, AFailedSaveStopsTheExitAndSaysWhichFileAndWhy) {
    struct Case {
        const char* refusal;
        const char* why;
    };
    const Case cases[] = {
        {"", ""},
        {"it has no name of its own yet", " (it has no name of its own yet)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        ExitRig rig;
        const std::string path = rig.data.path().string() + "/3D-Data/Street/car";
        rig.m.specs.CurrentFilePath = path;
        rig.saveSucceeds = false;
        rig.saveRefusal = c.refusal;
        rig.host.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes)
            .ExpectMessage("Do you want to save", MsgAnswer::Yes)
            .ExpectMessage("could not be saved", MsgAnswer::Ok);
        int cancel = 0;
        rig.win.Form_QueryUnload(cancel, kUnloadFromControlMenu);
        EXPECT_TRUE(rig.host.Problems().empty());
        EXPECT_EQ(rig.host.Prompts().back().text,
                  "Your changes to:\r\r     " + path + "\r\rcould not be saved" + c.why +
                      ", so the program has not been closed.  Save the Suspension under another name or in another "
                      "place (File, then Save As), or answer No to leave without saving the changes.");
        EXPECT_EQ(cancel, 1);
        EXPECT_FALSE(rig.win.Ended());
        EXPECT_FALSE(rig.WorkingCopy());
        EXPECT_FALSE(rig.Settings());
        EXPECT_FALSE(rig.Marker());
        EXPECT_EQ(rig.calls, std::vector<std::string>{"save"});
        EXPECT_EQ(rig.m.specs.CurrentCategory, "Street");
    }
}

TEST(ExitProgramTest, ASavedSuspensionExitsNormally) {
    ExitRig rig;
    rig.m.specs.CurrentFilePath = rig.data.path().string() + "/3D-Data/Street/car";
    rig.host.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes).ExpectMessage("Do you want to save", MsgAnswer::Yes);
    rig.win.ExitProgram();
    EXPECT_TRUE(rig.host.Problems().empty());
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"save", "end"}));
    EXPECT_EQ(rig.m.specs.CurrentFileName, "car");
    EXPECT_TRUE(rig.Marker());
}

TEST(ExitProgramTest, AWorkingCopyThatCannotBeWrittenLeavesNoMarker) {
    ExitRig rig;
    rig.m.specs.SpecsChanged = 0;
    fs::create_directories(WorkingCopyPath(rig.m));  // a folder where the working copy belongs
    rig.host.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes).ExpectMessage("", MsgAnswer::Ok);
    rig.win.ExitProgram();
    EXPECT_TRUE(rig.host.Problems().empty());
    EXPECT_TRUE(rig.win.Ended());
    EXPECT_TRUE(rig.Settings());
    EXPECT_FALSE(rig.Marker());
}

TEST(ExitProgramTest, ASettingsFileThatCannotBeWrittenIsNamedWithItsCause) {
    ExitRig rig;
    rig.m.specs.SpecsChanged = 0;
    fs::create_directories(rig.data.path() / "3dconFig.DOD");  // a folder where the settings belong
    rig.host.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes)
        .ExpectMessage("Err = 75    Erl = 6\r\rPath/File access error (a folder, not a file):\r\r     " +
                           (rig.data.path() / "3dconFig.DOD").string() + "\r\rThe settings of this run were not saved",
                       MsgAnswer::Ok);
    rig.win.ExitProgram();
    EXPECT_TRUE(rig.host.Problems().empty());
    EXPECT_TRUE(rig.win.Ended());
    EXPECT_TRUE(rig.WorkingCopy());
    EXPECT_FALSE(rig.Marker());
}

TEST(ExitProgramTest, ADataLoggerStartLeavesTheHandBackFile) {
    ExitRig rig;
    rig.m.session.LoggerLinkMode = 1;
    rig.m.session.LoggerClient.DDEML_Server = -1;
    rig.host.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes).ExpectMessage("Do you want to save", MsgAnswer::No);
    rig.frm.mnuReturnToTallowby.Visible = true;
    rig.frm.mnuReturnToTallowby.UserClick();
    EXPECT_TRUE(rig.host.Problems().empty());
    EXPECT_EQ(ReadBytes(rig.data.path() / "TLW-KVF-VEH.dod"), rig.m.specs.CurrentFilePath + "\r\n");
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"unload client", "end"}));
}

}  // namespace
}  // namespace kv
