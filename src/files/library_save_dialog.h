#pragma once
// The behaviour of the save dialog `frmSaveFile` (its controls are in forms/frm_save_file.h): a file name and a
// category of the suspension library (an existing one, or a new one that the dialog creates), the refusal of the
// examples' category, the question before an existing file is replaced, and the save through the writer; "Advanced"
// saves through the common dialog instead. It starts with the save plan's offer (OfferedSavePlace), and refuses the
// examples' category with the plan's refusal. A failed save leaves the dialog open and the current suspension's
// identity as it was. OK is the default button: Enter in the name box, the category list or the
// new category's box (which makes the category first, as it loses the focus) saves.
//
// It closes when it loses the activation, unless the help window opened from it took it
// (`ChildFormOpen`).

#include "forms/frm_save_file.h"

namespace kv {

class LibraryDialogs;

class LibrarySaveDialog {
  public:
    // The owner and the form outlive the dialog; the form's events are bound to this object.
    LibrarySaveDialog(LibraryDialogs& owner, FrmSaveFile& form);
    LibrarySaveDialog(const LibrarySaveDialog&) = delete;
    LibrarySaveDialog& operator=(const LibrarySaveDialog&) = delete;

    FrmSaveFile& Form() { return form_; }

    // Lists the categories after "Add New " & word and chooses `DialogCategory` when it is one.
    void FillSaveCategoryList();
    // The OK button: checks the name and category and saves; with `pick` ("Advanced") the common
    // save dialog names the file instead.
    void SaveChosenName(bool pick = false);

  private:
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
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
    FrmSaveFile& form_;
    bool unloading_ = false;
};

}  // namespace kv
