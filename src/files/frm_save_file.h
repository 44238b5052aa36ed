#pragma once
// The save dialog `frmSaveFile`: a file name and a category of the suspension library (an existing
// one, or a new one that the dialog creates), the refusal of the examples' category, the question
// before an existing file is replaced, and the save through the writer; "Advanced" saves through
// the common dialog instead.
//
// When it was shown to save the changes before another open, closing it (whatever closes it)
// makes that open, unless the save went through "Advanced" or failed. A failed save leaves the
// dialog open and the current suspension's identity as it was.
//
// It closes when it loses the activation, unless the help window opened from it took it
// (`ChildFormOpen`).

#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/file_controls.h"
#include "platform/form.h"
#include "platform/list_controls.h"

namespace kv {

class LibraryDialogs;

class FrmSaveFile : public Form {
  public:
    FrmSaveFile(Host& host, LibraryDialogs& owner);

    Label Panel3D2{*this, "Panel3D2"};  // "New Suspension Name"
    // 0 the file name, 1 the name of a new category.
    ControlArray<TextBox> SpecData{*this, "SpecData", 0, 1};
    Label Panel3D3{*this, "Panel3D3"};          // word & " Name"
    ComboBox Combo1{*this, "Combo1"};           // "Add New " & word, then the categories
    Label Panel3D4{*this, "Panel3D4"};          // "New " & word & " Name"
    CommandButton Command1{*this, "Command1"};  // "OK"
    CommandButton Command2{*this, "Command2"};  // "Cancel" (Esc)
    CommandButton Command3{*this, "Command3"};  // "Help"
    CommandButton Command4{*this, "Command4"};  // "Advanced"
    Frame Panel3D1{*this, "Panel3D1"};
    Label Label1{Panel3D1, "Label1"};  // instructions
    DirListBox Dir1{*this, "Dir1"};    // hidden: the category folders

    // Lists the categories after "Add New " & word and chooses `DialogCategory` when it is one.
    void FillSaveCategoryList();
    // The OK button: checks the name and category and saves.
    void SaveChosenName();

  private:
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    void Form_KeyPress(int& keyAscii);
    void Form_Unload(int& cancel);
    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void SpecData_GotFocus(int index);
    void SpecData_KeyDown(int index, int& keyCode, int shift);
    void SpecData_LostFocus(int index);

    // Creates the category typed into `SpecData`(1).
    void AddNewCategory();

    LibraryDialogs& owner_;
    bool unloading_ = false;
};

}  // namespace kv
