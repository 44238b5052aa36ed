#pragma once
// The whole program over a data folder seeded with the shipped examples, with the steps of the save
// routes as a person takes them: an example opened, another program's file imported, a grid cell
// typed, the library save dialog, File, Save and Save As. In inches and in metric (the parameter).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/suspension_file_format.h"
#include "program_rig.h"

namespace kv::testing_program {

class SaveRoutesRig : public ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool Metric() const { return GetParam(); }
    fs::path Library(const std::string& category, const std::string& name) const {
        return data_ / "3D-Data" / category / name;
    }
    std::string Foreign() const {
        return testing_main::ReadBytes(fs::path(KV_FIXTURES_DIR) / "files" / "wishbone.200");
    }
    void OpenExample(const std::string& name) {
        if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", name);
    }
    // The foreign file "wishbone.200" put in the category "Imports", then File, Import of it;
    // `changesQuestion`: the question about unsaved changes, answered No.
    void ImportWishbone(const std::string& changesQuestion = "") {
        fs::create_directories(Library("Imports", ""));
        testing_main::WriteBytes(Library("Imports", "wishbone.200"), Foreign());
        std::vector<std::string> thenSaid;
        if (Metric()) thenSaid.push_back("Was saved with Inches dimensions");
        thenSaid.push_back("'Binding' conditions");
        ImportThroughDialog("Imports", "wishbone.200", thenSaid, changesQuestion);
        ASSERT_EQ(app_->TheModel().specs.FileRole, CurrentFileRole::Imported);
    }
    // The foreign file "wishbone.200" put in `category` as `name`, then File, Import of it.
    void ImportForeign(const std::string& category, const std::string& name) {
        fs::create_directories(Library(category, ""));
        testing_main::WriteBytes(Library(category, name), Foreign());
        std::vector<std::string> thenSaid;
        if (Metric()) thenSaid.push_back("Was saved with Inches dimensions");
        thenSaid.push_back("'Binding' conditions");
        ImportThroughDialog(category, name, thenSaid);
    }
    // A category folder as the program names it.
    std::string LibraryText(const std::string& category) const { return (data_ / "3D-Data").string() + "/" + category; }
    std::string Typed() const { return Metric() ? "68.58" : "27"; }
    static std::string UpperBallJointOut(const fs::path& file) {
        return ParseSuspensionFile(testing_main::ReadBytes(file)).content.cells(0, 0, 0);
    }
    // The upper ball joint's first cell typed in the grid, as the person edits it.
    void EditFirstCell() {
        FrmMain& f = app_->Main();
        TypeInGridCell(1, 2, Typed());
        f.Text3.Visible = false;
        ASSERT_EQ(app_->TheModel().specs.SpecsChanged, 1);
    }
    // The library save dialog of File, Save (Ctrl+S) or Save As, the name typed into an existing
    // category, and OK.
    void NameInSaveDialog(const std::string& category, const std::string& name) {
        FrmSaveFile& d = app_->Dialogs().SaveDialog();
        ASSERT_TRUE(d.Loaded());
        Choose(d.Combo1, category);
        d.SpecData[0].UserFocus();
        d.SpecData[0].UserEdit(name);
        d.Command1.UserClick();
    }
    void SaveAs() {
        app_->Main().mnuFile.UserClick();
        app_->Main().mnuSaveAs.UserClick();
    }
    void Save() {
        app_->Main().mnuFile.UserClick();
        app_->Main().mnuFilSave.UserClick();
    }
};

}  // namespace kv::testing_program
