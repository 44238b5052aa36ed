// Whether the suspension holds changes never saved is kept with the working copy, and a restart
// brings it back with the suspension, in inches and in metric: a suspension opened and left as it
// was asks nothing after a restart, even from a data folder moved between runs; an edit never saved
// still asks after a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/file_names.h"
#include "program_rig.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::ReadBytes;

constexpr const char* kBinding = "'Binding' conditions were encountered";

class ChangeMarkRestartTest : public testing_program::ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override { UseDataFolder(temp_.path() / "first place"); }
    bool Metric() const { return GetParam(); }
    // A file of inches opened in metric is converted, and says so.
    void ExpectConversion() {
        if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    }
};

// Every shipped example is a file of inches with two end types: in metric the suspension on screen
// is another text than the file's, and the data folder's own paths (head, engine) move with it.
TEST_P(ChangeMarkRestartTest, AnOpenedFileLeftAsItWasAsksNothingAfterARestartWhereverTheDataFolderIs) {
    Start(Metric());
    KeepSettingsFiles();
    ExpectConversion();
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    Exit();
    ExpectNoProblems();

    // An unexpected "Save Changes ?" would be a problem of the scripted host.
    StartAgain(kReloadQuestion, MsgAnswer::Yes);
    ASSERT_EQ(app_->TheModel().session.SuspensionLoaded, 1);
    EXPECT_EQ(app_->TheModel().specs.SpecsChanged, 0);
    Exit();
    ExpectNoProblems();

    const fs::path moved = temp_.path() / "moved";
    app_.reset();
    fs::rename(data_, moved);
    data_ = moved;
    StartAgain(kReloadQuestion, MsgAnswer::Yes);
    ASSERT_EQ(app_->TheModel().session.SuspensionLoaded, 1);
    EXPECT_EQ(app_->TheModel().specs.SpecsChanged, 0);
    Exit();
    ExpectNoProblems();
}

// An import of which only some specs come from the file, then a vehicle spec typed: after a kill
// and the recovery, the suspension still holds the edit as a change, and the next Open asks.
TEST_P(ChangeMarkRestartTest, AnEditNeverSavedStillCountsAsChangedAfterACrash) {
    fs::create_directories(data_ / "3D-Data" / "Imports");
    fs::copy_file(fs::path(KV_FIXTURES_DIR) / "files" / "wishbone.200", data_ / "3D-Data" / "Imports" / "RUN.200");
    Start(Metric());
    KeepSettingsFiles();
    host_.ExpectMessage("can read suspension files from", MsgAnswer::Ok);
    app_->Main().mnuImport.UserClick();
    Rtrvfile& open = app_->Dialogs().OpenDialog();
    ASSERT_TRUE(open.Loaded());
    Choose(open.List1, "Imports");
    Choose(open.List2, "RUN.200");
    ExpectConversion();
    // The file's suspension binds in the gain calculations, which the refresh says once.
    host_.ExpectMessage(kBinding, MsgAnswer::Ok);
    open.Command1.UserClick();
    ExpectNoProblems();
    ASSERT_EQ(app_->TheModel().specs.CurrentFileName, "RUN.200");
    EXPECT_EQ(app_->TheModel().specs.SpecsChanged, 0);

    // Spec 42, the twelfth field of the vehicle specs (Ride Height Meas. #1).
    app_->VehicleSpecs().Open();
    FrmHead& head = app_->VehicleSpecsForm();
    TextBox& field = head.SpecData[12];
    Control* tab = &field;
    while (tab->Container() != &head.SSTab1) tab = tab->Container();
    head.SSTab1.UserSelectTab(head.SSTab1.PageOf(*tab));
    field.UserFocus();
    field.UserEdit("12.34");
    head.mnuBack.UserClick();
    ExpectNoProblems();
    ASSERT_FALSE(head.Loaded());
    ASSERT_EQ(app_->TheModel().specs.SpecText[42], "12.34");
    app_->Window().DrawTabs();
    ASSERT_NE(ReadBytes(WorkingCopyPath(app_->TheModel())).find("\r\n12.34\r\n"), std::string::npos);

    StartAgain(kRecoveryQuestion, MsgAnswer::Yes, {kBinding});
    Model& again = app_->TheModel();
    ASSERT_EQ(again.session.SuspensionLoaded, 1);
    EXPECT_EQ(again.specs.SpecText[42], "12.34");
    EXPECT_EQ(again.specs.SpecsChanged, 1);
    app_->Files().mnuFilLoad_Click();
    Rtrvfile& next = app_->Dialogs().OpenDialog();
    ASSERT_TRUE(next.Loaded());
    Choose(next.List1, "EXAMPLES");
    Choose(next.List2, "Double A-Arm Front");
    host_.ExpectMessage("Save your changes to RUN.200 ?", MsgAnswer::Cancel);
    next.Command1.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(again.specs.SpecText[42], "12.34");
}

INSTANTIATE_TEST_SUITE_P(Units, ChangeMarkRestartTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Metric" : "Inches"; });

}  // namespace
}  // namespace kv
