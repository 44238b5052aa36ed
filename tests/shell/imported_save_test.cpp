// Save of a suspension whose file is not a Kestrova file of its own. An import has none: Save asks
// for a name as for a new suspension, also after a restart, and the file of the other program
// stays as it was. And no save writes over a file that is not a Kestrova file without asking.
// In inches and in metric.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/suspension_file_format.h"
#include "files/suspension_file_writer.h"
#include "program_rig.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::ReadBytes;
using testing_main::WriteBytes;

class ImportedSaveTest : public testing_program::ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool Metric() const { return GetParam(); }
    fs::path Library(const std::string& category, const std::string& name) const {
        return data_ / "3D-Data" / category / name;
    }
    // File, Save (Ctrl+S).
    void Save() {
        app_->Main().mnuFile.UserClick();
        app_->Main().mnuFilSave.UserClick();
    }
    bool IsKestrovaFile(const fs::path& file) const { return ParseSuspensionFile(ReadBytes(file)).ok; }
};

TEST_P(ImportedSaveTest, SaveAsksForANameAndTheImportedFileStaysAsItWas) {
    Start(Metric());
    const std::string foreign = ImportDemonstrationCar(Metric());
    Model& m = app_->TheModel();
    ASSERT_EQ(m.session.SuspensionLoaded, 1);
    EXPECT_EQ(m.specs.CurrentFileName, "CAR.200");
    EXPECT_EQ(m.specs.FileRole, CurrentFileRole::Imported);
    ExpectNoProblems();

    // Save asks where, as for a new suspension; nothing is written over the imported file.
    Save();
    FrmSaveFile& d = app_->Dialogs().SaveDialog();
    EXPECT_TRUE(d.Loaded());
    d.Command2.UserClick();
    EXPECT_EQ(ReadBytes(Library("Imports", "CAR.200")), foreign);

    // The working copy keeps what the file is: after a stop and a restart Save still asks, and
    // so does leaving the program with Yes to saving; cancelled, nothing was saved.
    KeepSettingsFiles();
    app_.reset();
    StartAgain(kRecoveryQuestion, MsgAnswer::Yes, {"'Binding' conditions"});
    ExpectNoProblems();
    Model& again = app_->TheModel();
    ASSERT_EQ(again.session.SuspensionLoaded, 1);
    EXPECT_EQ(again.specs.CurrentFileName, "CAR.200");
    EXPECT_EQ(again.specs.FileRole, CurrentFileRole::Imported);
    Save();
    EXPECT_TRUE(app_->Dialogs().SaveDialog().Loaded());
    app_->Dialogs().SaveDialog().Command2.UserClick();
    again.specs.SpecsChanged = 1;
    host_.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes);
    host_.ExpectMessage("Do you want to save your changes to CAR.200", MsgAnswer::Yes);
    host_.ExpectFileDialog(FileDialogKind::Save, std::nullopt);
    host_.ExpectMessage(ExitNotSavedText(again.specs.CurrentFilePath), MsgAnswer::Ok);
    app_->Main().mnuFilExit.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(ReadBytes(Library("Imports", "CAR.200")), foreign);

    // Save As names its own file; from then on Save writes there.
    SaveAsThroughDialog("Street", "car-kv");
    ExpectNoProblems();
    EXPECT_EQ(ReadBytes(Library("Imports", "CAR.200")), foreign);
    EXPECT_TRUE(IsKestrovaFile(Library("Street", "car-kv")));
    EXPECT_EQ(again.specs.FileRole, CurrentFileRole::Own);
    again.specs.SpecsChanged = 1;
    EXPECT_TRUE(app_->Files().mnuFilSave_Click());
    EXPECT_EQ(again.specs.SpecsChanged, 0);
    EXPECT_EQ(ReadBytes(Library("Imports", "CAR.200")), foreign);
    ExpectNoProblems();
}

// A library file that another program's file has taken the place of: Save asks first, and No
// writes nothing.
TEST_P(ImportedSaveTest, SaveAsksBeforeItReplacesAFileThatIsNotAKestrovaFile) {
    Start(Metric());
    if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    SaveAsThroughDialog("Street", "car0");
    ExpectNoProblems();
    Model& m = app_->TheModel();
    const fs::path car0 = Library("Street", "car0");
    const std::string foreign = ReadBytes(fs::path(KV_FIXTURES_DIR) / "files" / "wishbone.200");
    for (const std::string& other : {foreign, std::string()}) {
        WriteBytes(car0, other);
        m.specs.SpecsChanged = 1;
        const std::string question = "The file\r\r" + m.specs.CurrentFilePath +
                                     "\r\ris not a Kestrova file: saving the Suspension there replaces it, and what "
                                     "it holds is lost.  Do you want to replace it?";
        host_.ExpectMessage(question, MsgAnswer::No);
        EXPECT_FALSE(app_->Files().mnuFilSave_Click());
        EXPECT_EQ(ReadBytes(car0), other);
        EXPECT_EQ(m.specs.SpecsChanged, 1);
        ASSERT_FALSE(host_.Prompts().empty());
        EXPECT_EQ(host_.Prompts().back().text, question);
        EXPECT_EQ(host_.Prompts().back().title, std::string(kReplaceOtherFileTitle));
        EXPECT_EQ(host_.Prompts().back().defaultButton, 2);
        host_.ExpectMessage(question, MsgAnswer::Yes);
        EXPECT_TRUE(app_->Files().mnuFilSave_Click());
        EXPECT_TRUE(IsKestrovaFile(car0));
        EXPECT_EQ(m.specs.SpecsChanged, 0);
        ExpectNoProblems();
    }
    // A Kestrova file there is written over without a question, as always.
    m.specs.SpecsChanged = 1;
    EXPECT_TRUE(app_->Files().mnuFilSave_Click());
    ExpectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(Units, ImportedSaveTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Metric" : "Inches"; });

}  // namespace
}  // namespace kv
