#pragma once
// The File menu's suspension commands: New, Open, Import, Save, Save As, and the open from and the
// save to removable media. Each settles what must be settled first (unsaved changes, the examples'
// category, a suspension without a place in the library), sets the modes of the file routines and
// calls the reader, the writer or the new-suspension window; the dialogs do the rest.
//
// Removable media: the commands work on a folder the person picks (there are no floppy drive
// letters here): the save asks for the folder, the open shows the file dialog in it (removable
// media are mounted under /media). The folder last used is offered again, and the File menu's
// captions name it.
//
// Save writes the suspension back to its place in the library only when it has one (PlanSave): a
// suspension named "Untitled", one opened from outside the library, an import (its file is another
// program's) and one whose Save As to another file did not finish go to Save As, so that a save
// never lands on a library file the person did not choose.
//
// New and the open from removable media replace the suspension on screen through
// ReplaceSuspension (files/suspension_replace.h), which asks first about unsaved changes and saves
// them by the save plan (SaveChanges).

#include <cstdint>
#include <functional>
#include <string>

#include "files/save_plan.h"
#include "model/model.h"
#include "platform/host.h"

namespace kv {

class MainWindow;

inline constexpr const char* kImportNotice =
    "The Kestrova can read suspension files from:"
    "\r\r"
    "  -  Tolvanes' Pivotane"
    "\r"
    "  -  Tolvanes' Ovalder"
    "\r"
    "  -  BTS Software's Double Wishbone Analysis (tm)"
    "\r\r"
    "At the upcoming Open screen, simply click on any file.  If the file is one of these file types, it will be "
    "displayed in the 'Preview' section and you can click on 'Open' to open it.  Using the Advanced feature, you "
    "can click on most any file on your computer.  If the file is one of these recognized types, Kestrova will "
    "simply open it automatically.";
// The title of the folder dialog of the removable-media save.
inline constexpr const char* kFloppyFolderTitle = "Save to Removable Media";

// What the commands open of windows outside the main window. Every member must be set: the
// commands refuse to be made with one missing (WiringFault).
struct FileCommandTargets {
    // Loads and shows the new-suspension window `frmNewTest` without waiting.
    std::function<void()> ShowNewTest;
};

class FileCommands {
  public:
    // Everything given outlives the commands. The file routines work through the main window's
    // file links (the library dialogs). Throws WiringFault when a target is not set.
    FileCommands(Model& model, Host& host, MainWindow& window, FileCommandTargets targets);
    FileCommands(const FileCommands&) = delete;
    FileCommands& operator=(const FileCommands&) = delete;

    // ---- The menu items' Click
    void mnuNew_Click();
    void mnuFilLoad_Click();
    void mnuImport_Click();
    // True when the suspension was written back to its place.
    bool mnuFilSave_Click();
    void mnuSaveAs_Click();
    void mnuOpenFloppy_Click();
    void mnuSaveFloppy_Click();

    // The save a Yes to saving the changes starts (Exit, the data logger's hand-off): the one
    // save plan's (kv::SaveChanges), with the main window's comments.
    ChangesSave SaveChanges();

    // Whether the current suspension's file lies in a category folder of the library and is not
    // named "Untitled" (any letter case).
    bool HasLibraryPlace() const;
    const FileCommandTargets& Targets() const { return targets_; }

    // The folder of the removable-media commands: the one last used, else the first of
    // /media/<user>, /run/media/<user>, /media that exists, else the home folder.
    std::string FloppyFolder() const;

  private:
    void ShowNewTest();
    void CloseCellEditor();

    Model& m_;
    Host& host_;
    MainWindow& window_;
    FileCommandTargets targets_;
    std::string floppyFolder_;
};

}  // namespace kv
