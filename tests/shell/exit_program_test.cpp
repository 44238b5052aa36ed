// Leaving the program: the quit question, the save prompt with its refusal for the examples, the
// working copy, the settings file with the clean-exit marker and the hand-back file.
#include <gtest/gtest.h>

#include "analysis/sweep_driver.h"
#include "files/file_names.h"
#include "files/settings_file.h"
#include "files/suspension_file_format.h"
#include "main_window_rig.h"
#include "program_rig.h"
#include "specs/vehicle_specs_window.h"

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

// A save that wrote nothing keeps the program running; one that failed or was not given a place
// says which file, and a refusal has said why itself.
TEST(ExitProgramTest, AnUnsavedChangeStopsTheExit) {
    for (const ChangesSave end : {ChangesSave::NotSaved, ChangesSave::Refused}) {
        SCOPED_TRACE(static_cast<int>(end));
        ExitRig rig;
        const std::string path = rig.data.path().string() + "/3D-Data/Street/car";
        rig.m.specs.CurrentFilePath = path;
        rig.saveEnds = end;
        rig.host.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes).ExpectMessage("Do you want to save", MsgAnswer::Yes);
        if (end == ChangesSave::NotSaved) rig.host.ExpectMessage("could not be saved", MsgAnswer::Ok);
        int cancel = 0;
        rig.win.Form_QueryUnload(cancel, kUnloadFromControlMenu);
        EXPECT_TRUE(rig.host.Problems().empty());
        if (end == ChangesSave::NotSaved) {
            EXPECT_EQ(rig.host.Prompts().back().text,
                      "Your changes to:\r\r     " + path +
                          "\r\rcould not be saved, so the program has not been closed.  Save the Suspension under "
                          "another name or in another place (File, then Save As), or answer No to leave without "
                          "saving the changes.");
        } else {
            EXPECT_EQ(rig.host.Prompts().size(), 2u);
        }
        EXPECT_EQ(cancel, 1);
        EXPECT_EQ(rig.win.ExitCancelled, 1);
        EXPECT_FALSE(rig.win.Ended());
        EXPECT_FALSE(rig.WorkingCopy());
        EXPECT_FALSE(rig.Settings());
        EXPECT_FALSE(rig.Marker());
        EXPECT_EQ(rig.calls, std::vector<std::string>{"save"});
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

// The results window of a roll sweep is still open when the person leaves the program, with the
// comments its comments window kept by OK. Both ways out (File, Exit Program and the main window's
// close box) close it as its own close does before the suspension is looked at: the save the person
// asks for writes the new comments into the file.
class ExitWithWindowsOpenTest : public testing_program::ProgramTest {};

TEST_F(ExitWithWindowsOpenTest, AWindowStillOpenClosesWholeBeforeTheSuspensionIsSaved) {
    Start();
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    SaveAsThroughDialog("Street", "car0");
    ExpectNoProblems();
    const fs::path car0 = data_ / "3D-Data" / "Street" / "car0";
    ASSERT_TRUE(fs::exists(car0));
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "File, Exit Program");
        Application& app = *app_;
        Model& m = app.TheModel();
        const char* items[] = {" 0", " 2", " 0", "-3", "3", "1", " 0"};
        for (int i = 0; i < 7; ++i) m.sweep.ReportSettings[i] = items[i];
        m.sweep.ReportOutputsSelected[0] = 1;
        std::int16_t points = 0, lines = 0;
        ComputeSweepData(app.Analyser(), m, host_, kSweepReport, points, lines);
        app.Results().FillResultsDisplay();
        FrmDispGrid& results = app.Results().Form();
        ASSERT_TRUE(results.Visible());
        results.Command1.UserClick();
        FrmDispCmnts& comments = app.Comments().Form();
        ASSERT_TRUE(comments.Visible());
        const std::string typed = (closeBox ? "NEW BARS " : "NEW SHOCKS ") + comments.Text1[0].Text();
        comments.Text1[0].UserEdit(typed);
        comments.Command1[0].UserClick();
        ASSERT_FALSE(comments.Loaded());

        // No to the quit question leaves everything as it is, the results window open.
        host_.ExpectMessage("Quit Kestrova ?", MsgAnswer::No);
        app.Main().mnuFilExit.UserClick();
        EXPECT_TRUE(results.Visible());
        EXPECT_FALSE(app.Window().Ended());

        host_.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes)
            .ExpectMessage("Do you want to save your changes to car0", MsgAnswer::Yes);
        if (closeBox) {
            EXPECT_TRUE(app.Main().UserClose());
        } else {
            app.Main().mnuFilExit.UserClick();
        }
        ExpectNoProblems();
        EXPECT_TRUE(app.Window().Ended());
        EXPECT_FALSE(results.Loaded());
        EXPECT_TRUE(app.Main().Picture2.Visible());
        EXPECT_EQ(m.specs.TestComments, typed);
        const SuspensionFileParse saved = ParseSuspensionFile(ReadBytes(car0));
        ASSERT_TRUE(saved.ok) << saved.problem;
        EXPECT_EQ(saved.content.comments[0], typed);
        // The next round starts from a running program again.
        app_.reset();
        Start();
        OpenThroughDialog("Street", "car0");
    }
}

// A window whose close is turned down keeps the program running: the vehicle specs' rear type
// switched from 5 to a "3 Link" type and the question about erasing measurements answered No.
// Nothing is saved, the window stays with the type it had; Yes to it lets the exit go on.
TEST_F(ExitWithWindowsOpenTest, AWindowThatStaysOpenKeepsTheProgramRunning) {
    Start();
    OpenThroughDialog("EXAMPLES", "Four-Link Rear");
    Application& app = *app_;
    FrmHead& head = app.VehicleSpecsForm();
    app.VehicleSpecs().Open();
    ASSERT_TRUE(head.Visible());
    ComboBox& rearType = head.cmbSpecData[46];
    Control* tab = &rearType;
    while (tab->Container() != &head.SSTab1) tab = tab->Container();
    head.SSTab1.UserSelectTab(head.SSTab1.PageOf(*tab));
    rearType.UserFocus();
    rearType.UserSelect(3);
    ExpectNoProblems();

    host_.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes).ExpectMessage(kThreeLinkText, MsgAnswer::No);
    app.Main().mnuFilExit.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(app.Window().ExitCancelled, 1);
    EXPECT_FALSE(app.Window().Ended());
    EXPECT_TRUE(head.Visible());
    EXPECT_FALSE(CleanExitMarkerExists(data_));
    EXPECT_EQ(rearType.ListIndex(), 5);

    rearType.UserFocus();
    rearType.UserSelect(3);
    host_.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes)
        .ExpectMessage(kThreeLinkText, MsgAnswer::Yes)
        .ExpectMessage("Do you want to save your changes to Four-Link Rear", MsgAnswer::No);
    app.Main().mnuFilExit.UserClick();
    ExpectNoProblems();
    EXPECT_TRUE(app.Window().Ended());
    EXPECT_FALSE(head.Loaded());
    EXPECT_TRUE(CleanExitMarkerExists(data_));
}

}  // namespace
}  // namespace kv
