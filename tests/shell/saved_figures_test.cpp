// What a saved suspension file says of itself: the summary figures (roll centre and static caster,
// lines 2 to 5) of the suspension it holds, worked out before it is written or blank where there
// are none, and its own path. The whole program, in inches and in metric.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "files/suspension_file_format.h"
#include "platform/keys.h"
#include "program_rig.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::ReadBytes;

using Figures = std::array<std::string, 4>;

class SavedFiguresTest : public testing_program::ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool Metric() const { return GetParam(); }
    fs::path Library(const std::string& category, const std::string& name) const {
        return data_ / "3D-Data" / category / name;
    }
    void OpenExample(const std::string& name) {
        if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", name);
    }
    // The upper ball joint moved out and back, typed in the grid as the person edits it.
    void EditUpperBallJoint() {
        EditCell(2, Metric() ? "68.58" : "27");
        EditCell(4, Metric() ? "3.81" : "1.5");
    }
    void EditCell(int col, const std::string& typed) {
        FrmMain& f = app_->Main();
        TypeInGridCell(1, col, typed);
        f.Text3.Visible = false;
        ASSERT_EQ(app_->TheModel().specs.SpecsChanged, 1);
    }
    void Save() {
        app_->Main().mnuFile.UserClick();
        app_->Main().mnuFilSave.UserClick();
    }
    Figures Summary() const {
        const Specs& sp = app_->TheModel().specs;
        return {sp.SpecText[0], sp.SpecText[1], sp.SpecText[2], sp.SpecText[3]};
    }
    static SuspensionFileContent Filed(const fs::path& file) {
        const SuspensionFileParse parse = ParseSuspensionFile(ReadBytes(file));
        EXPECT_TRUE(parse.ok);
        return parse.content;
    }
    static Figures FiledFigures(const fs::path& file) {
        const SuspensionFileContent c = Filed(file);
        return {c.specs[0], c.specs[1], c.specs[2], c.specs[3]};
    }
};

// The same edit made with a refresh after each change, and made without one and then refreshed,
// is saved with the same figures; saved before its refresh, it carries none.
TEST_P(SavedFiguresTest, AnEditIsSavedWithItsOwnFiguresOrNone) {
    Start(Metric());
    OpenExample("Double A-Arm Front");
    const Figures example = Summary();
    ASSERT_NE(example[0].find("Roll Center Ht: "), std::string::npos);
    ASSERT_FALSE(example[2].empty());
    EditUpperBallJoint();
    const Figures refreshed = Summary();
    ASSERT_NE(refreshed[0], example[0]);
    ASSERT_NE(refreshed[2], example[2]);
    SaveAsThroughDialog("Street", "car0");
    ExpectNoProblems();
    EXPECT_EQ(FiledFigures(Library("Street", "car0")), refreshed);
    // Saved again without a change, it holds the same.
    app_->TheModel().specs.MarkChanged();
    Save();
    EXPECT_EQ(FiledFigures(Library("Street", "car0")), refreshed);

    // "Refresh Calcs after each change" No.
    app_.reset();
    UseDataFolder(temp_.path() / "no refresh");
    Start(Metric());
    app_->TheModel().prefs.Preferences[kPrefRefreshAfterChange] = 1;
    OpenExample("Double A-Arm Front");
    SaveAsThroughDialog("Street", "car1");
    const fs::path car1 = Library("Street", "car1");
    EXPECT_EQ(FiledFigures(car1), example);
    EditUpperBallJoint();
    EXPECT_TRUE(app_->Main().Label14.Visible());
    Save();
    ExpectNoProblems();
    EXPECT_EQ(app_->TheModel().specs.SpecsChanged, 0);
    EXPECT_EQ(FiledFigures(car1), Figures{});
    app_->Main().Command1[10].UserClick();
    EXPECT_EQ(Summary(), refreshed);
    app_->TheModel().specs.MarkChanged();
    Save();
    ExpectNoProblems();
    EXPECT_EQ(FiledFigures(car1), refreshed);
}

// An import over another suspension and saved: no figure of the suspension before it, and the
// path of the file written.
TEST_P(SavedFiguresTest, AnImportIsSavedWithoutTheFiguresOfTheSuspensionBefore) {
    Start(Metric());
    OpenExample("Double A-Arm Front");
    const Figures example = Summary();
    fs::create_directories(Library("Imports", ""));
    fs::copy_file(fs::path(KV_FIXTURES_DIR) / "files" / "wishbone.200", Library("Imports", "wishbone.200"));
    std::vector<std::string> thenSaid;
    if (Metric()) thenSaid.push_back("Was saved with Inches dimensions");
    thenSaid.push_back("'Binding' conditions");
    ImportThroughDialog("Imports", "wishbone.200", thenSaid);
    ExpectNoProblems();
    SaveAsThroughDialog("Street", "car");
    ExpectNoProblems();
    const fs::path car = Library("Street", "car");
    const Figures filed = FiledFigures(car);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(filed[i].empty() || filed[i] != example[i]) << filed[i];
    EXPECT_EQ(filed, Summary());
    EXPECT_EQ(Filed(car).paths[0], car.string());
}

// Save As names the new file in it, not the file the suspension was saved away from; so does a
// save in place and the copy on removable media, each its own.
TEST_P(SavedFiguresTest, AFileCarriesItsOwnPath) {
    Start(Metric());
    OpenExample("Double A-Arm Front");
    SaveAsThroughDialog("Street", "car0");
    EXPECT_EQ(Filed(Library("Street", "car0")).paths[0], Library("Street", "car0").string());
    SaveAsThroughDialog("Oval", "car1");
    EXPECT_EQ(Filed(Library("Oval", "car1")).paths[0], Library("Oval", "car1").string());
    app_->TheModel().specs.MarkChanged();
    Save();
    EXPECT_EQ(Filed(Library("Oval", "car1")).paths[0], Library("Oval", "car1").string());
    fs::create_directories(data_ / "stick");
    host_.ExpectFileDialog(FileDialogKind::Folder, (data_ / "stick").string());
    app_->Main().mnuFile.UserClick();
    app_->Main().mnuSaveFloppy.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(Filed(data_ / "stick" / "car1").paths[0], (data_ / "stick" / "car1").string());
    EXPECT_EQ(app_->TheModel().specs.CurrentFilePath, Library("Oval", "car1").string());
}

INSTANTIATE_TEST_SUITE_P(Units, SavedFiguresTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Metric" : "Inches"; });

}  // namespace
}  // namespace kv
