#pragma once
// The whole program on a scripted host over a temporary data folder seeded with the shipped
// examples, with the commands a person gives through the library dialogs.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "files/example_library.h"
#include "files/settings_file.h"
#include "forms/prnt_optns.h"
#include "graphs/chart.h"
#include "main_window_rig.h"
#include "platform/keys.h"
#include "shell/application.h"
#include "shell/row_titles.h"
#include "shell/start_up_settings.h"

namespace kv::testing_program {

namespace fs = std::filesystem;
using testing_main::kShipped;

class ProgramTest : public ::testing::Test {
  protected:
    // `dataFolder`: where the data folder is made (a fresh temporary one when empty).
    void UseDataFolder(const fs::path& dataFolder) {
        data_ = dataFolder;
        fs::create_directories(data_);
        host_.SetClock(12 * 3600.0, 0.05);
        ASSERT_TRUE(SeedExampleLibrary(kShipped, data_).ok);
    }
    void SetUp() override { UseDataFolder(temp_.path()); }
    void TearDown() override { app_.reset(); }
    // The program with the main window up and no suspension, tips off.
    void Start(bool metric = false) {
        app_ = std::make_unique<Application>(host_, install_, data_);
        Model& m = app_->TheModel();
        m.prefs.ProgramFolder = data_.string();
        m.prefs.Preferences[kPrefMetric] = metric ? 1 : 0;
        SetUnitsFromPreferences(m.prefs);
        // The lengths the settings file keeps are in those units, as the start leaves them.
        m.session.KeptLengthUnits = metric ? 1 : 0;
        for (int tip = 0; tip < 40; ++tip) m.session.TipShown[tip] = 2;
        app_->Window().StartUpDone = 1;
        app_->Main().Show();
        SetPointAxisLabels(m);
        LoadRowTitles(m, host_, install_);
    }
    // The program in metric or in inches, an example opened through the open dialog (taking the
    // conversion's notice in metric) and its end `end` shown (0 front, 1 rear), as the person does.
    void ShowExample(const std::string& example, int end, bool metric) {
        Start(metric);
        if (metric) host_.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", example);
        app_->Main().UserActivate();
        app_->Main().Command1[end == 1 ? 9 : 8].UserClick();
        ASSERT_EQ(app_->TheModel().session.CurrentEnd, end);
        ExpectNoProblems();
    }
    // How many points of line `set` of a graph's plot have a figure.
    static int FiguresOfLine(const Chart& plot, int set) {
        int figures = 0;
        for (int point = 1; point <= plot.NumPoints(); ++point) figures += plot.HasFigure(set, point) ? 1 : 0;
        return figures;
    }
    // Opens a library file through the open dialog, as the person does.
    void OpenThroughDialog(const std::string& category, const std::string& name) {
        app_->Files().mnuFilLoad_Click();
        Rtrvfile& d = app_->Dialogs().OpenDialog();
        ASSERT_TRUE(d.Loaded());
        Choose(d.List1, category);
        Choose(d.List2, name);
        d.Command1.UserClick();
        ASSERT_FALSE(d.Loaded());
    }
    // File, Import, as the person does: the notice, then the open dialog; `changesQuestion`, when
    // given, is asked about unsaved changes and answered No; the messages `thenSaid` come with the
    // import.
    void ImportThroughDialog(const std::string& category, const std::string& name,
                             const std::vector<std::string>& thenSaid = {}, const std::string& changesQuestion = "") {
        host_.ExpectMessage("can read suspension files from", MsgAnswer::Ok);
        if (!changesQuestion.empty()) host_.ExpectMessage(changesQuestion, MsgAnswer::No);
        for (const std::string& said : thenSaid) host_.ExpectMessage(said, MsgAnswer::Ok);
        app_->Main().mnuFile.UserClick();
        app_->Main().mnuImport.UserClick();
        Rtrvfile& d = app_->Dialogs().OpenDialog();
        ASSERT_TRUE(d.Loaded());
        Choose(d.List1, category);
        Choose(d.List2, name);
        d.Command1.UserClick();
        ASSERT_FALSE(d.Loaded());
    }
    // The demonstration car of another program, put in the library's "Imports" as "CAR.200" and
    // imported through File, Import (it binds at its first analysis); returns the file's bytes.
    std::string ImportDemonstrationCar(bool metric) {
        const fs::path file = data_ / "3D-Data" / "Imports" / "CAR.200";
        fs::create_directories(file.parent_path());
        fs::copy_file(fs::path(KV_FIXTURES_DIR) / "files" / "wishbone.200", file);
        std::vector<std::string> said{"'Binding' conditions"};
        if (metric) said.insert(said.begin(), "Was saved with Inches dimensions");
        ImportThroughDialog("Imports", "CAR.200", said);
        return testing_main::ReadBytes(file);
    }
    // Graphs or Reports from the main window, as the person asks for one: the x motion (list
    // position 0 roll, 1 dive, 2 steer) from `from` to `to` by `by` as typed, the side (list
    // position 0 left, 1 right, 2 both; -1 leaves it as it is), the outputs named in the list
    // chosen and no other, then Make Graph or Make Report.
    void MakeSweep(bool graph, int motion, const std::string& from, const std::string& to, const std::string& by,
                   const std::vector<std::string>& outputs, int side = -1) {
        FrmMain& f = app_->Main();
        f.UserActivate();
        (graph ? f.mnuGraph : f.mnuReports).UserClick();
        FrmCalcData* tool = app_->CalcMenuWindow();
        ASSERT_NE(tool, nullptr);
        FrmCalcData& w = *tool;
        if (side >= 0) w.Combo1[2].UserSelect(side);
        w.Combo1[3].UserSelect(motion);
        const std::string range[] = {from, to, by};
        for (int i = 0; i < 3; ++i) {
            w.CalcData[4 + i].UserFocus();
            w.CalcData[4 + i].UserEdit(range[i]);
        }
        w.Command3.UserFocus();
        int chosen = 0;
        for (int k = 0; k < w.List1.ListCount(); ++k) {
            bool on = false;
            for (const std::string& name : outputs) on = on || w.List1.List(k) == name;
            w.List1.SetSelected(k, on);
            chosen += on ? 1 : 0;
        }
        ASSERT_EQ(chosen, static_cast<int>(outputs.size()));
        w.Command3.UserClick();
    }
    // Types `text` into motion box `box` (0 Dive, 1 Roll, 2 Steer) and presses Enter, as the person
    // does; nothing is said.
    void TypeMotion(int box, const std::string& text) {
        TextBox& b = app_->Main().SpecData[box];
        ASSERT_TRUE(b.Visible());
        b.UserFocus();
        b.UserEdit(text);
        b.UserKeyDown(key::Return, 0);
        b.UserKeyPress(key::Return);
        ExpectNoProblems();
    }
    // Types `text` into the grid's cell (row, col) and presses Enter, as the person does.
    void TypeInGridCell(int row, int col, const std::string& text) {
        FrmMain& f = app_->Main();
        f.Grid1.Row = row;
        f.Grid1.Col = col;
        app_->TheModel().session.GridClickMode = 0;
        f.Grid1.OnClick();
        ASSERT_TRUE(f.Text3.Visible());
        f.Text3.UserEdit(text);
        f.Text3.UserKeyDown(key::Return, 0);
        f.Text3.UserKeyPress(key::Return);
    }
    // A list of the Vehicle Specs window (field `field`) set to item `item` as a person does it: its
    // tab, a click into the list, the pick.
    static void ChooseInSpecList(FrmHead& head, int field, int item) {
        ComboBox& list = head.cmbSpecData[field];
        Control* tab = &list;
        while (tab->Container() != &head.SSTab1) tab = tab->Container();
        head.SSTab1.UserSelectTab(head.SSTab1.PageOf(*tab));
        list.UserFocus();
        list.UserSelect(item);
    }
    // The rear's suspension type picked from its list in the Vehicle Specs window (field 46, on its
    // tab), then Back, answering Yes to the question a change of type asks (`question`).
    void PickRearTypeInVehicleSpecs(int item, const std::string& question) {
        constexpr int kRearTypeField = 46;
        FrmHead& head = app_->VehicleSpecsForm();
        app_->VehicleSpecs().Open();
        ASSERT_TRUE(head.Visible());
        ChooseInSpecList(head, kRearTypeField, item);
        host_.ExpectMessage(question, MsgAnswer::Yes);
        head.mnuBack.UserClick();
        ExpectNoProblems();
        ASSERT_FALSE(head.Loaded());
    }
    // Save As into a new category through the save dialog.
    void SaveAsThroughDialog(const std::string& newCategory, const std::string& name) {
        app_->Files().mnuSaveAs_Click();
        FrmSaveFile& d = app_->Dialogs().SaveDialog();
        ASSERT_TRUE(d.Loaded());
        d.Combo1.UserSelect(0);
        d.SpecData[1].UserFocus();
        d.SpecData[1].UserEdit(newCategory);
        d.SpecData[0].UserFocus();
        d.SpecData[0].UserEdit(name);
        d.Command1.UserClick();
        ASSERT_FALSE(d.Loaded());
    }
    // The program runs from a copy of the shipped installation that a test may write into, as a
    // build's own copy beside the executable may be written.
    void UseInstallCopy() {
        install_ = installCopy_.path() / "data";
        fs::copy(kShipped, install_, fs::copy_options::recursive);
    }
    // The preferences and the settings files as an earlier run left them: what the program holds.
    void KeepSettingsFiles() {
        SavePreferences(app_->TheModel().prefs, data_, "");
        WriteSettingsFile(app_->TheModel(), data_);
    }
    // File, Exit, confirmed.
    void Exit() {
        host_.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes);
        app_->Main().mnuFilExit.UserClick();
    }
    // The program started again on the data folder, as the person starts it, after an exit or a
    // stop that stored nothing more (a kill): the start's question (reload or recovery) answered
    // `answer`, the messages `thenSaid` taken, the start-up notice closed.
    void StartAgain(const std::string& question, MsgAnswer answer, const std::vector<std::string>& thenSaid = {}) {
        app_ = std::make_unique<Application>(host_, install_, data_);
        app_->Run({});
        host_.ExpectMessage(question, answer);
        for (const std::string& said : thenSaid) host_.ExpectMessage(said, MsgAnswer::Ok);
        host_.ExpectModal("PrintScreen", [](Form& form) { form.Unload(); });
        app_->Splash().Timer1.Tick();
    }
    static void Choose(ListControl& list, const std::string& text) {
        for (int i = 0; i < list.ListCount(); ++i) {
            if (list.List(i) == text) {
                list.UserSelect(i);
                return;
            }
        }
        FAIL() << "no item " << text;
    }
    void ExpectNoProblems() const {
        EXPECT_TRUE(host_.Problems().empty()) << ::testing::PrintToString(host_.Problems());
    }
    // File -> Print Main Screen Data Only -> "Print Report Using These Specs": the texts printed, page
    // after page.
    std::vector<DrawOp> PrintMainScreenDataOnly() {
        app_->Main().mnuFile.UserClick();
        app_->Main().mnuPrint.UserClick();
        app_->PrintOptions().Form().Command1[kButtonReport].UserClick();
        ExpectNoProblems();
        std::vector<DrawOp> texts;
        const auto& documents = host_.TestPrinter().Documents();
        EXPECT_FALSE(documents.empty());
        if (documents.empty()) return texts;
        for (const DisplayList& page : documents.back()) {
            for (const DrawOp& op : page.Ops()) {
                if (op.kind == DrawOpKind::Text) texts.push_back(op);
            }
        }
        return texts;
    }

    testing_main::TempFolder temp_;
    fs::path data_;
    // The installation the program runs from: the shipped one unless a test gives one of its own.
    fs::path install_ = kShipped;
    testing_main::TempFolder installCopy_;
    ScriptedHost host_;
    std::unique_ptr<Application> app_;
};

}  // namespace kv::testing_program
