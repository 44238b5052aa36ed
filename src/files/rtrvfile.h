#pragma once
// The open dialog `Rtrvfile`, the browser of the suspension library: the categories (the
// sub-folders of ProgramFolder & "\3D-Data") and the files of the chosen one, a preview of the
// clicked file, the open (with the question whether to save the changes first and the Selective
// Open of one end), the delete, and "Advanced" for a file anywhere through the common dialog.
//
// It closes when it loses the activation, except to a window of its own (the help window, the
// save dialog asked for before an open). Open and Delete are enabled only while a category folder
// is listed.

#include <string>

#include "platform/basic_controls.h"
#include "platform/control_array.h"
#include "platform/file_controls.h"
#include "platform/form.h"
#include "platform/list_controls.h"

namespace kv {

class LibraryDialogs;

class Rtrvfile : public Form {
  public:
    Rtrvfile(Host& host, LibraryDialogs& owner);

    Label Panel3D3{*this, "Panel3D3"};  // count of files
    ListBox List2{*this, "List2"};      // files of the chosen category, sorted
    Frame Frame1{*this, "Frame1"};      // "Selective Open"
    CheckBox SSCheck1{Frame1, "SSCheck1"};
    ControlArray<Label> Label7{Frame1, "Label7", 0, 1};     // "Suspension to Open", "Use Suspension on"
    ControlArray<ComboBox> Combo1{Frame1, "Combo1", 0, 1};  // "Front", "Rear"
    CommandButton Command1{*this, "Command1"};              // "Open"
    CommandButton Command5{*this, "Command5"};              // "Advanced"
    CommandButton Command4{*this, "Command4"};              // "Cancel" (Esc)
    CommandButton Command3{*this, "Command3"};              // "Help"
    CommandButton Command2{*this, "Command2"};              // "Delete"
    Label Panel3D2{*this, "Panel3D2"};                      // "Chosen File:" and the previewed file's name
    Frame Panel3D1{*this, "Panel3D1"};                      // preview area
    Label Label6{Panel3D1, "Label6"};                       // heading of the preview
    Label Label1{Panel3D1, "Label1"};                       // left column
    Label Label3{Panel3D1, "Label3"};                       // right column
    TextBox Text1{Panel3D1, "Text1"};                       // tip, or the previewed file's comments
    Frame Frame3D1{*this, "Frame3D1"};                      // the categories, captioned with the plural of the word
    ListBox List1{Frame3D1, "List1"};
    Label Label4{Frame3D1, "Label4"};   // tip
    DirListBox Dir1{*this, "Dir1"};     // hidden: the category folders
    FileListBox File1{*this, "File1"};  // hidden: the files of a category folder

    // The folder whose files `List2` shows, relative to `ProgramFolder`: "3D-Data\" & category.
    std::string ListedFolder;

    // Fills the category list and chooses the current suspension's category (else the first).
    void InitLibraryLists();
    // Fills the file list from `ListedFolder`.
    void RefreshLibraryFileList();
    // `TargetPath` := the chosen entry of `List2`.
    void GetChosenFileName();
    void OpenChosenFile();
    void DeleteChosenFile();

  private:
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    void List1_Click();
    void List2_Click();
    void List2_DblClick();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void SSCheck1_Click();

    // The file list of no category: empty, with its count caption and an empty preview.
    void ShowNoCategory();
    // Open and Delete follow whether a category folder is listed.
    void SetCategoryListed(bool listed);
    // The selective-open request of the Selective Open frame.
    void MakeSelectiveRequest();
    // Opens the chosen file (or the common dialog's pick) over the current suspension; true when
    // a file was opened.
    bool OpenIntoCurrent();
    void ServeEvents(int times);
    // Points `Dir1` at the library folder; false (with the reason) when it cannot be listed.
    bool ListLibraryFolders(std::string& error);

    LibraryDialogs& owner_;
    bool category_listed_ = false;
    // A window of its own (help, or the save dialog) has taken the activation.
    bool child_window_ = false;
    // The lists are being filled (a message box of the listing gives the activation back), and the
    // library's read failure has been reported since the dialog was loaded: each activation lists
    // again, but says so only once, so that Cancel, Esc and the close box can always be reached.
    bool listing_ = false;
    bool library_error_shown_ = false;
};

}  // namespace kv
