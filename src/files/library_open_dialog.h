#pragma once
// The behaviour of the open dialog `Rtrvfile` (its controls are in forms/rtrvfile.h), the browser of the suspension
// library: the categories (the sub-folders of ProgramFolder & "\3D-Data") and the files of the chosen one, a preview of
// the clicked file, the open (with the question whether to save the changes first and the Selective Open of one end),
// the delete, and "Advanced" for a file anywhere through the common dialog.
//
// It closes when it loses the activation, except to a window of its own (the help window, the
// save dialog). Open and Delete are enabled only while a category folder
// is listed, and the category list always chooses the category whose files are listed (a click
// beside its names chooses none, and leaves the listed one chosen).

#include <string>

#include "files/file_requests.h"
#include "forms/rtrvfile.h"

namespace kv {

class LibraryDialogs;

class LibraryOpenDialog {
  public:
    // The owner and the form outlive the dialog; the form's events are bound to this object.
    LibraryOpenDialog(LibraryDialogs& owner, Rtrvfile& form);
    LibraryOpenDialog(const LibraryOpenDialog&) = delete;
    LibraryOpenDialog& operator=(const LibraryOpenDialog&) = delete;

    Rtrvfile& Form() { return form_; }

    // The folder whose files `List2` shows, relative to `ProgramFolder`: "3D-Data\" & category.
    std::string ListedFolder;

    // Fills the category list and chooses the current suspension's category (else the first).
    void InitLibraryLists();
    // Fills the file list from `ListedFolder`.
    void RefreshLibraryFileList();
    // The file chosen in the lists, as category & "\" & name; empty while none is chosen (or the
    // one clicked could not be read).
    const std::string& ChosenFile() const { return chosen_; }
    // Opens the chosen file (or, with `pick` ("Advanced"), the common dialog's pick) over the
    // current suspension through ReplaceSuspension, which first offers unsaved changes for saving.
    // The graph window's Add Suspension (`GraphLastSuspension`) replaces nothing: see
    // AddChosenFileToGraph.
    void OpenChosenFile(bool pick);
    // Reads the chosen file (or the common dialog's pick) on a copy of the program's data and
    // enters it in the history as the graph's last suspension, picked for graphing; the suspension
    // on screen, its changes and the working copy stay as they are, so nothing is asked.
    void AddChosenFileToGraph(bool pick);
    void DeleteChosenFile();

  private:
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    void List1_Click();
    void List2_Click();
    void List2_DblClick();
    void List2_KeyPress(int& keyAscii);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void SSCheck1_Click();

    // The file list of no category: empty, with its count caption and an empty preview.
    void ShowNoCategory();
    // No file chosen: the preview area shows the tip and nothing of a file.
    void ShowNoChosenFile();
    // Open and Delete follow whether a category folder is listed.
    void SetCategoryListed(bool listed);
    // The request of an open from this dialog: the chosen file, the pick, and the ends of the
    // Selective Open frame when it is ticked.
    OpenRequest MakeOpenRequest(bool pick) const;
    // Chooses in `List1` the category whose files `List2` lists, without listing them again.
    void SelectListedCategory();
    void ServeEvents(int times);
    // Points `Dir1` at the library folder; false (with the reason) when it cannot be listed.
    bool ListLibraryFolders(std::string& error);

    LibraryDialogs& owner_;
    Rtrvfile& form_;
    bool category_listed_ = false;
    std::string chosen_;
    // A window of its own (help, or the save dialog) has taken the activation.
    bool child_window_ = false;
    // The lists are being filled (a message box of the listing gives the activation back), and the
    // library's read failure has been reported since the dialog was loaded: each activation lists
    // again, but says so only once, so that Cancel, Esc and the close box can always be reached.
    bool listing_ = false;
    bool library_error_shown_ = false;
    // The listed category is being chosen again in `List1` (its files stay listed).
    bool reselecting_ = false;
};

}  // namespace kv
