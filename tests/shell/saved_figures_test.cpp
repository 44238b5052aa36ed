// What a saved suspension file says of itself: the summary figures (roll centre and static caster,
// lines 2 to 5) of the suspension it holds, worked out before it is written or blank where there
// are none, and its own path. The whole program, in inches and in metric.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "files/file_names.h"
#include "files/suspension_file_format.h"
#include "forms/frm_head.h"
#include "forms/frm_pref.h"
#include "platform/conv.h"
#include "platform/keys.h"
#include "program_rig.h"
#include "specs/preferences_window.h"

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
    static constexpr int kRightHeight = 3;  // "Rt Height (Y)"
    void Save() {
        app_->Main().mnuFile.UserClick();
        app_->Main().mnuFilSave.UserClick();
    }
    void EditCell(int row, int col, const std::string& typed) {
        FrmMain& f = app_->Main();
        TypeInGridCell(row, col, typed);
        f.Text3.Visible = false;
        ASSERT_EQ(app_->TheModel().specs.SpecsChanged, 1);
    }
    void ShowRear() {
        app_->Main().Command1[9].UserClick();
        ASSERT_EQ(app_->TheModel().session.CurrentEnd, kRearEnd);
    }
    // The grid row whose title starts with `title`; 0 when there is none.
    int GridRow(const std::string& title) const {
        const Grid& g = app_->Main().Grid1;
        for (int r = 1; r < g.Rows(); ++r) {
            if (g.TextMatrix(r, 0).rfind(title, 0) == 0) return r;
        }
        return 0;
    }
    // The static roll centre and caster of the end shown, as the main screen's grid shows them (the
    // car seen from the front: the right side's static column 2, the left side's 6), in the words
    // of a file's lines 2 to 5.
    Figures ShownFigures() const {
        const Grid& g = app_->Main().Grid1;
        EXPECT_EQ(app_->TheModel().prefs.ViewFromFront, 1);
        return {"Roll Center Ht: " + g.TextMatrix(50, 2), g.TextMatrix(51, 0) + ": " + g.TextMatrix(51, 2),
                g.TextMatrix(38, 2), g.TextMatrix(38, 6)};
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

// Preferences -> "Refresh Calcs after each change" No; Track Car With Sensors; Lower Ball Joint Rt
// Height 5.49 -> 7 in; the rear shown; Save As, or Exit without saving. Lines 2 to 5 of the file
// and of the working copy are the edited front's static roll centre and caster, as the main screen
// shows them once refreshed, not the front's figures from before the edit nor the rear's caster;
// the open dialog's preview shows them for the file.
TEST_P(SavedFiguresTest, TheFiguresAtTheTopAreTheEditedEndsOwn) {
    Figures edited;
    for (const bool exit : {false, true}) {
        SCOPED_TRACE(exit ? "Exit" : "Save As");
        app_.reset();
        UseDataFolder(temp_.path() / (exit ? "exit" : "save as"));
        Start(Metric());
        FrmPref& pref = app_->PreferencesForm();
        app_->Preferences().Open();
        pref.SSTab1.UserSelectTab(kPrefTabMainScreen);
        pref.Combo1[kPrefRefreshAfterChange].UserSelect(1);
        pref.Command1[kPrefOk].UserClick();
        ASSERT_EQ(app_->TheModel().prefs.Preferences[kPrefRefreshAfterChange], 1);
        OpenExample("Track Car With Sensors");
        const Figures before = ShownFigures();
        const int row = GridRow("Lower Ball Joint");
        ASSERT_GT(row, 0);
        ASSERT_EQ(Trim(app_->Main().Grid1.TextMatrix(row, kRightHeight)), Metric() ? "13.94" : "5.49");
        EditCell(row, kRightHeight, Metric() ? "17.78" : "7");
        EXPECT_TRUE(app_->Main().Label14.Visible());  // "Needs Refresh"
        ShowRear();
        if (exit) {
            host_.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes).ExpectMessage("Do you want to save", MsgAnswer::No);
            app_->Main().mnuFilExit.UserClick();
            ExpectNoProblems();
            EXPECT_EQ(FiledFigures(WorkingCopyPath(app_->TheModel())), edited);
            continue;
        }
        SaveAsThroughDialog("Street", "car");
        ExpectNoProblems();
        const Figures filed = FiledFigures(Library("Street", "car"));

        // The main screen, refreshed with the front shown, is the oracle.
        app_->Main().Command1[8].UserClick();
        app_->Main().Command1[10].UserClick();
        edited = ShownFigures();
        ASSERT_NE(edited, before);
        EXPECT_EQ(filed, edited);
        if (!Metric()) {
            EXPECT_EQ(filed, (Figures{"Roll Center Ht: 8.98", "Roll Center Right: 132.2", "7.68", "6.58"}));
        }

        // The open dialog's preview of the file.
        app_->Files().mnuFilLoad_Click();
        Rtrvfile& d = app_->Dialogs().OpenDialog();
        ASSERT_TRUE(d.Loaded());
        Choose(d.List1, "Street");
        Choose(d.List2, "car");
        const std::string right = d.Label3.Caption(), left = d.Label1.Caption();
        EXPECT_NE(right.find("Caster: " + edited[2] + " deg\r"), std::string::npos) << right;
        EXPECT_NE(left.find("Caster: " + edited[3] + " deg\r"), std::string::npos) << left;
        EXPECT_NE(right.find("RcHt: " + edited[0].substr(16)), std::string::npos) << right;
        EXPECT_NE(left.find("Rc" + edited[1].substr(12)), std::string::npos) << left;
        d.Command4.UserClick();
        ASSERT_FALSE(d.Loaded());
        ExpectNoProblems();
    }
}

// "Dynamic" ticked and Roll 3: the main screen shows the moved roll centre, the file the static
// one, under the static side's word. The static centre shows on the centre line (.00), so it names
// no side of its own: the main screen's row names the moved centre's side, as its caption does.
TEST_P(SavedFiguresTest, AMovedRollCentreIsNotTheFilesFigure) {
    Start(Metric());
    OpenExample("Track Car With Sensors");
    const Figures atRest = ShownFigures();
    FrmMain& f = app_->Main();
    f.Check3D1.UserClick();
    ASSERT_EQ(f.Check3D1.Value(), 1);
    f.SpecData[1].UserFocus();
    f.SpecData[1].UserEdit("3");
    f.SpecData[1].UserKeyPress(key::Return);
    ASSERT_EQ(app_->TheModel().session.MotionInputs[1], 3);
    ASSERT_EQ(f.Label10[5].Caption().rfind("Roll Center Left: ", 0), 0u) << f.Label10[5].Caption();
    // At rest the centre shows on the centre line, named "Right" in both units.
    ASSERT_EQ(atRest[1], "Roll Center Right: .00");
    Figures shown = atRest;  // the static cells stay
    shown[1] = "Roll Center Left: .00";
    EXPECT_EQ(ShownFigures(), shown);
    SaveAsThroughDialog("Street", "car");
    ExpectNoProblems();
    EXPECT_EQ(FiledFigures(Library("Street", "car")), atRest);
}

// "Suspension to Analyze" the rear: the rear's figures, whatever end is shown; a solid axle has no
// caster lines.
TEST_P(SavedFiguresTest, TheEndAnalysedGivesTheFigures) {
    struct Case {
        const char* example;
        bool solid;
    } const cases[] = {{"Track Car With Sensors", false}, {"Four-Link Rear", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        app_.reset();
        UseDataFolder(temp_.path() / c.example);
        Start(Metric());
        OpenExample(c.example);
        FrmMain& f = app_->Main();
        {
            // Vehicle specs -> "Suspension to Analyze:" Rear Only -> Back.
            app_->VehicleSpecs().Open();
            FrmHead& head = app_->VehicleSpecsForm();
            ComboBox& ends = head.cmbSpecData[27];
            Control* tab = &ends;
            while (tab->Container() != &head.SSTab1) tab = tab->Container();
            head.SSTab1.UserSelectTab(head.SSTab1.PageOf(*tab));
            ends.UserSelect(1);
            head.mnuBack.UserClick();
            ExpectNoProblems();
            ASSERT_FALSE(head.Loaded());
            ASSERT_EQ(app_->TheModel().specs.SpecText[kEndsToAnalyzeSpec], "1");
            app_->Window().DrawTabs();
            f.Command1[10].UserClick();
        }
        ASSERT_EQ(app_->TheModel().session.CurrentEnd, kRearEnd);
        Figures rear = ShownFigures();
        ASSERT_NE(Val(rear[0].substr(16)), 0);
        // A solid axle has no steering axis, and so no caster.
        if (c.solid) rear[2] = rear[3] = "";
        ASSERT_FALSE(rear[2].empty() && !c.solid);
        SaveAsThroughDialog("Street", "car");
        ExpectNoProblems();
        EXPECT_EQ(FiledFigures(Library("Street", "car")), rear);
    }
}

// An import over another suspension and saved: no figure of the suspension before it, and the
// path of the file written.
TEST_P(SavedFiguresTest, AnImportIsSavedWithoutTheFiguresOfTheSuspensionBefore) {
    Start(Metric());
    OpenExample("Double A-Arm Front");
    const Figures example = ShownFigures();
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
    EXPECT_EQ(filed, ShownFigures());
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
