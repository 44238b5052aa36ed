// The data logger's hand-off over a suspension with unsaved changes, as the data logger reaches it:
// the program stopped without a word (a kill) over an edit never saved, and the data logger starts
// it with "/TLW". The vehicle replaces the edit the way every open does. Yes saves first (Save, or
// Save As in the common save dialog where Save has no place to write) and then hands over; Cancel,
// or a save that wrote nothing, keeps the suspension on screen as it was, still loaded and savable,
// and says that the hand-off was not taken. In inches and in metric.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/file_names.h"
#include "files/suspension_file_format.h"
#include "platform/keys.h"
#include "program_rig.h"
#include "shell/start_up.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::ReadBytes;
using testing_main::WriteBytes;

const char* const kQuestion = "Save your changes to car0 ?";

class HandOffOverEditTest : public testing_program::ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool Metric() const { return GetParam(); }
    fs::path Library(const std::string& category, const std::string& name) const {
        return data_ / "3D-Data" / category / name;
    }
    // car0 in "Street" (or the example itself), opened and edited, with the settings the start reads;
    // the logger's vehicle "car.dod" (the example with sensors) in "Oval", and its hand-off file.
    void EditCar(bool asExample = false) {
        Start(Metric());
        KeepSettingsFiles();
        if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
        if (!asExample) SaveAsThroughDialog("Street", "car0");
        LoggersVehicle();
    }
    // The logger's vehicle "car.dod" (the example with sensors) in "Oval", its hand-off file, and
    // an edit of the suspension on screen.
    void LoggersVehicle() {
        fs::create_directories(Library("Oval", ""));
        fs::copy_file(Library("EXAMPLES", "Track Car With Sensors"), Library("Oval", "car.dod"));
        WriteBytes(HandOffFilePath(data_), "D:\\Logs\\Oval\\car.dod\r\n1\r\n1,2,3,4,5,6,7,8,9\r\n");
        FrmMain& f = app_->Main();
        TypeInGridCell(1, 2, Typed());
        f.Text3.Visible = false;
        ASSERT_EQ(app_->TheModel().specs.SpecsChanged, 1);
        ExpectNoProblems();
    }
    // The animate tool that the hand-off starts runs until the program closes: the person closes
    // it at once.
    void CloseWhileAnimating() {
        host_.QueueDoEvents([this] { app_->TheModel().session.ProgramClosing = 1; });
    }
    // The program stops without a word (a kill) and the data logger starts it with "/TLW": the
    // splash closes, and the start runs its course with the answers scripted before.
    void KillAndStartFromDataLogger() {
        ASSERT_EQ(UpperBallJointOut(WorkingCopyPath(app_->TheModel())), Typed());
        app_ = std::make_unique<Application>(host_, install_, data_);
        ASSERT_TRUE(app_->Run({"/TLW"}));
        app_->Splash().Timer1.Tick();
    }
    std::string Typed() const { return Metric() ? "68.58" : "27"; }
    std::string UpperBallJointOut(const fs::path& file) const {
        return ParseSuspensionFile(ReadBytes(file)).content.cells(0, 0, 0);
    }
    // The suspension on screen is car0 with its edit, loaded, and the animate tool was not opened.
    void ExpectKept() {
        const Model& m = app_->TheModel();
        EXPECT_EQ(m.session.SuspensionLoaded, 1);
        EXPECT_EQ(m.specs.CurrentFilePath, Library("Street", "car0").string());
        EXPECT_EQ(m.specs.SpecsChanged, 1);
        EXPECT_EQ(m.specs.PointSpecText(0, 0, 0), Typed());
        EXPECT_EQ(m.session.AutoRunCalcMenu, 0);
    }
};

// Cancel keeps car0 with its edit, says the hand-off was not taken, and Save still writes it.
TEST_P(HandOffOverEditTest, CancelKeepsTheSuspensionAndSaysTheHandOffWasNotTaken) {
    EditCar();
    const std::string car0 = ReadBytes(Library("Street", "car0"));
    host_.ExpectMessage(kQuestion, MsgAnswer::Cancel);
    host_.ExpectMessage(HandOffNotTakenText("Oval\\car.dod", "car0", false), MsgAnswer::Ok);
    KillAndStartFromDataLogger();
    ExpectNoProblems();
    EXPECT_EQ(host_.Prompts().back().text,
              "The Kestrova File (Oval\\car.dod) was not loaded: car0 stays on the Main Screen with its changes, as "
              "it was.\r\rTo use the Tallowby data file, save your changes (File, then Save or Save As), then click "
              "on File, then Open and open the appropriate vehicle file, then click on Animate at the top of the Main "
              "Screen and select the Tallowby file option.");
    const Model& m = app_->TheModel();
    EXPECT_EQ(m.session.LoggerLinkMode, 1);
    ExpectKept();
    EXPECT_EQ(ReadBytes(Library("Street", "car0")), car0);
    EXPECT_EQ(UpperBallJointOut(WorkingCopyPath(m)), Typed());
    // Save and Save As still take it.
    FrmMain& f = app_->Main();
    EXPECT_TRUE(f.mnuReturnToTallowby.Visible());
    f.mnuFile.UserClick();
    EXPECT_TRUE(f.mnuFilSave.Enabled());
    EXPECT_TRUE(f.mnuSaveAs.Enabled());
    f.mnuFilSave.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(UpperBallJointOut(Library("Street", "car0")), Typed());
}

// Yes saves the edit to car0 and then hands over to the logger's vehicle.
TEST_P(HandOffOverEditTest, YesSavesAndThenHandsOver) {
    EditCar();
    host_.ExpectMessage(kQuestion, MsgAnswer::Yes);
    if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    host_.ExpectMessage(kLoggerWelcome, MsgAnswer::Ok);
    CloseWhileAnimating();
    KillAndStartFromDataLogger();
    ExpectNoProblems();
    EXPECT_EQ(UpperBallJointOut(Library("Street", "car0")), Typed());
    const Model& m = app_->TheModel();
    EXPECT_EQ(m.session.SuspensionLoaded, 1);
    EXPECT_EQ(m.specs.CurrentFilePath, Library("Oval", "car.dod").string());
}

// Where Save has no place to write (here: the suspension came from an import through File, Import),
// Yes asks where in the common save dialog; cancelled, nothing is written and the hand-off is not
// taken. Picked at the next start, the changes are written there and the hand-off goes on.
TEST_P(HandOffOverEditTest, YesAsksWhereWhenSaveHasNoPlace) {
    Start(Metric());
    KeepSettingsFiles();
    // The demonstration car binds at the first analysis of every start.
    const std::string foreign = ImportDemonstrationCar(Metric());
    LoggersVehicle();
    const std::string question = "Save your changes to CAR.200 ?";

    host_.ExpectMessage("'Binding' conditions", MsgAnswer::Ok);
    host_.ExpectMessage(question, MsgAnswer::Yes);
    host_.ExpectFileDialog(FileDialogKind::Save, std::nullopt);
    host_.ExpectMessage(HandOffNotTakenText("Oval\\car.dod", "CAR.200", true), MsgAnswer::Ok);
    KillAndStartFromDataLogger();
    ExpectNoProblems();
    EXPECT_EQ(host_.Prompts().back().text.substr(0, host_.Prompts().back().text.find('\r')),
              "Your changes to CAR.200 were not saved, so the Kestrova File (Oval\\car.dod) was not loaded: CAR.200 "
              "stays on the Main Screen with its changes.");
    Model& m = app_->TheModel();
    EXPECT_EQ(m.session.SuspensionLoaded, 1);
    EXPECT_EQ(m.specs.FileRole, CurrentFileRole::Imported);
    EXPECT_EQ(m.specs.SpecsChanged, 1);
    EXPECT_EQ(m.specs.PointSpecText(0, 0, 0), Typed());
    EXPECT_EQ(ReadBytes(Library("Imports", "CAR.200")), foreign);

    fs::create_directories(data_ / "mine");
    const std::string picked = (data_ / "mine" / "picked car").string();
    host_.ExpectMessage("'Binding' conditions", MsgAnswer::Ok);
    host_.ExpectMessage(question, MsgAnswer::Yes);
    host_.ExpectFileDialog(FileDialogKind::Save, picked);
    if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    host_.ExpectMessage(kLoggerWelcome, MsgAnswer::Ok);
    CloseWhileAnimating();
    KillAndStartFromDataLogger();
    ExpectNoProblems();
    EXPECT_EQ(UpperBallJointOut(picked), Typed());
    EXPECT_EQ(ReadBytes(Library("Imports", "CAR.200")), foreign);
    EXPECT_EQ(app_->TheModel().specs.CurrentFilePath, Library("Oval", "car.dod").string());
}

// A hand-off that cannot be taken leaves the edit on screen, loaded, where the next save finds it.
TEST_P(HandOffOverEditTest, ADataLoggerStartWithoutAHandOffFileLeavesTheEditOnScreen) {
    EditCar();
    fs::remove(HandOffFilePath(data_));
    host_.ExpectMessage("Error opening TLW File.", MsgAnswer::Ok);
    KillAndStartFromDataLogger();
    ExpectNoProblems();
    ExpectKept();
}

// An edited example is refused here as at Exit: the one refusal, in whole words, and the
// hand-off is not taken.
TEST_P(HandOffOverEditTest, YesRefusesAnEditedExampleAsExitDoes) {
    EditCar(true);
    const fs::path example = Library("EXAMPLES", "Double A-Arm Front");
    const std::string before = ReadBytes(example);
    host_.ExpectMessage("Save your changes to Double A-Arm Front ?", MsgAnswer::Yes);
    host_.ExpectMessage(
        "You can not save changes to the Example Customer.\r\rTo save changes to the Suspension file "
        "Double A-Arm Front, you must click on File, then Save As at the Main Screen, then choose a "
        "different Customer or Add a new Customer to save this Suspension file to.",
        MsgAnswer::Ok);
    host_.ExpectMessage(HandOffNotTakenText("Oval\\car.dod", "Double A-Arm Front", true), MsgAnswer::Ok);
    KillAndStartFromDataLogger();
    ExpectNoProblems();
    const Model& m = app_->TheModel();
    EXPECT_EQ(m.specs.CurrentFilePath, example.string());
    EXPECT_EQ(m.specs.SpecsChanged, 1);
    EXPECT_EQ(m.specs.PointSpecText(0, 0, 0), Typed());
    EXPECT_EQ(ReadBytes(example), before);
    EXPECT_FALSE(app_->Dialogs().SaveDialog().Loaded());
}

INSTANTIATE_TEST_SUITE_P(Units, HandOffOverEditTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Metric" : "Inches"; });

}  // namespace
}  // namespace kv
