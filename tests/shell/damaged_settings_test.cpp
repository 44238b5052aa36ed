// A settings file that cannot be taken says nothing of the last run: the working copy, edited and
// marked changed, is offered all the same, whatever became of the settings file, and the next Open
// asks before it replaces it. In inches and in metric.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>

#include "files/file_names.h"
#include "files/suspension_file_format.h"
#include "platform/keys.h"
#include "program_rig.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::ReadBytes;
using testing_main::WriteBytes;

constexpr const char* kSaveCar0 = "Save your changes to car0 ?";

// What a settings file may have become between two runs.
struct Damage {
    const char* name;
    std::function<void(const fs::path&)> make;
};

const Damage kDamages[] = {
    {"RandomBytes",
     [](const fs::path& p) {
         std::string bytes;
         for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 7919 + 13) % 256);
         WriteBytes(p, bytes);
     }},
    {"Empty", [](const fs::path& p) { WriteBytes(p, ""); }},
    {"Pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    {"Folder", [](const fs::path& p) { fs::create_directory(p); }},
    {"FortyMegabytes",
     [](const fs::path& p) {
         std::ofstream out(p, std::ios::binary);
         const std::string block(1 << 20, 'x');
         for (int i = 0; i < 40; ++i) out << block;
     }},
};

class DamagedSettingsTest : public testing_program::ProgramTest,
                            public ::testing::WithParamInterface<std::tuple<bool, int>> {
  protected:
    bool Metric() const { return std::get<0>(GetParam()); }
    const Damage& TheDamage() const { return kDamages[std::get<1>(GetParam())]; }
    std::string Car0() const { return (data_ / "3D-Data" / "Street" / "car0").string(); }
    // Opens an example in the library dialog, as the person does.
    void OpenExample(Rtrvfile& d) {
        Choose(d.List1, "EXAMPLES");
        Choose(d.List2, "Strut Front");
        d.Command1.UserClick();
    }
};

TEST_P(DamagedSettingsTest, TheEditedWorkingCopyIsOfferedAndTheNextOpenAsks) {
    Start(Metric());
    KeepSettingsFiles();
    if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    SaveAsThroughDialog("Street", "car0");
    app_->Window().DrawTabs();
    // Upper Ball Joint's Rt Out typed in the grid.
    FrmMain& f = app_->Main();
    const std::string typed = Metric() ? "68.58" : "27";
    f.Grid1.Row = 1;
    f.Grid1.Col = 2;
    app_->TheModel().session.GridClickMode = 0;
    f.Grid1.OnClick();
    ASSERT_TRUE(f.Text3.Visible());
    f.Text3.UserEdit(typed);
    f.Text3.UserKeyDown(key::Return, 0);
    f.Text3.UserKeyPress(key::Return);
    f.Text3.Visible = false;
    ASSERT_EQ(app_->TheModel().specs.PointSpecText(0, 0, 0), typed);
    ASSERT_EQ(app_->TheModel().specs.SpecsChanged, 1);
    // A clean exit, without saving the edit: the working copy keeps it, marked changed.
    host_.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes)
        .ExpectMessage("Do you want to save your changes to car0", MsgAnswer::No);
    app_->Main().mnuFilExit.UserClick();
    ExpectNoProblems();
    app_.reset();
    const std::string workingCopy = ReadBytes(data_ / std::string(kWorkingCopyName));
    ASSERT_NE(workingCopy.find("\r\n" + typed + "\r\n"), std::string::npos);
    ASSERT_NE(workingCopy.find("\r\nChanged\r\n"), std::string::npos);

    const fs::path settings = data_ / "3dconFig.DOD";
    fs::remove(settings);
    TheDamage().make(settings);

    // The start says the settings file was set aside (or could not be), then offers the working copy.
    app_ = std::make_unique<Application>(host_, testing_main::kShipped, data_);
    app_->Run({});
    host_.ExpectMessage("3dconFig.DOD", MsgAnswer::Ok)
        .ExpectMessage(kReloadQuestion, MsgAnswer::Yes)
        .ExpectModal("PrintScreen", [](Form& form) { form.Unload(); });
    app_->Splash().Timer1.Tick();
    ExpectNoProblems();
    Model& again = app_->TheModel();
    ASSERT_EQ(again.session.SuspensionLoaded, 1);
    EXPECT_EQ(again.specs.CurrentFilePath, Car0());
    EXPECT_EQ(again.specs.PointSpecText(0, 0, 0), typed);
    EXPECT_EQ(again.specs.SpecsChanged, 1);

    // Ctrl+O, an example: the question comes, and Cancel keeps the edit, on screen and on disk.
    host_.ExpectMessage(kSaveCar0, MsgAnswer::Cancel);
    app_->Files().mnuFilLoad_Click();
    Rtrvfile& d = app_->Dialogs().OpenDialog();
    ASSERT_TRUE(d.Loaded());
    OpenExample(d);
    ExpectNoProblems();
    EXPECT_EQ(again.specs.PointSpecText(0, 0, 0), typed);
    EXPECT_EQ(again.specs.CurrentFilePath, Car0());
    EXPECT_NE(ReadBytes(data_ / std::string(kWorkingCopyName)).find("\r\n" + typed + "\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSettingsTest, ::testing::Combine(::testing::Bool(), ::testing::Range(0, 5)),
                         [](const ::testing::TestParamInfo<std::tuple<bool, int>>& info) {
                             return std::string(std::get<0>(info.param) ? "Metric" : "Inches") +
                                    kDamages[std::get<1>(info.param)].name;
                         });

}  // namespace
}  // namespace kv
