#pragma once
// Where a save of the current suspension goes, decided once for every route that saves it: the
// File menu's Save and Save As, the save a Yes to "save your changes" starts (at Exit, before New,
// before another suspension replaces this one: an open, the history's open, the open from removable
// media, the data logger's vehicle), and the save dialogs' starting place and name.
//
// The examples' category of the library holds the shipped examples and nothing is saved into it: a
// save in place there is refused, no save dialog starts in it, and a place chosen in it is refused,
// each with the refusal below in the words of the place it is shown in. A save the person did not
// aim elsewhere never lands where the library's Open cannot list it: the common save dialog starts
// in a folder a save may land in, and a place it gives in the data folder itself or in the
// library's own folder, outside every category, is refused as one in the examples is.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_links.h"
#include "platform/host.h"

namespace kv {

struct Model;
struct Specs;

// The category a save dialog offers when the suspension's own is the examples'.
inline constexpr std::string_view kDefaultSaveCategory = "my-tests";

// Whether `category`, a category of the library, is the examples' one (any letter case).
bool IsExamplesCategory(std::string_view category);
// The folder of examples a file at `path` would lie in, in it or below it, however the path
// reaches it (through "..", symbolic links): the library's examples' category, or the install
// folder's shipped examples, which every new data folder's library is seeded from. A folder of
// that name anywhere else is a person's own: none.
std::optional<std::string> ExamplesFolderOf(const Model& model, const std::string& path);
// Whether a file at `path` would lie in a folder of examples (ExamplesFolderOf): nothing is saved,
// exported or printed there.
bool InExamplesCategory(const Model& model, const std::string& path);

enum class SaveWay {
    InPlace,   // back into its own Kestrova file in the library
    AskWhere,  // it has no Kestrova file of its own in the library: the person names one
    Refused,   // a suspension of the examples' category, which is never saved into
};

// The way for the current suspension: Refused when `CurrentFilePath` is in the library's examples'
// category (InExamplesCategory); AskWhere when its file lies in no category folder of the library
// that is there (one moved or renamed since is none), is named "Untitled" (any letter case), or is
// not its own (`FileRole`: an import, a Save As to another file that did not finish); InPlace
// otherwise.
SaveWay PlanSave(const Model& model);

// Where a refusal of a place is shown: it says what to do from there.
enum class RefusedIn {
    MainScreen,           // Save, Exit, and the save a Yes to saving the changes starts
    LibrarySaveDialog,    // the library save dialog's category list
    NewSuspensionDialog,  // the new suspension dialog's category list
    CommonSaveDialog,     // a place given in the common save dialog
};

// The refusal of a save into a place nothing is saved into: its title, text and icon.
struct SaveRefusal {
    std::string title;
    std::string text;
    MsgIcon icon = MsgIcon::None;
};

// The refusal of a save into the examples' category, whatever the route (Save in place, a Yes to
// saving the changes, a category chosen in a library dialog, a place given in the common save
// dialog), in the user's word for a category (CategoryWord) and in the words of where it is shown:
// on the main screen it names the current suspension and sends the person to Save As; in a library
// dialog it asks for another category, and, when `onlyExamplesListed` (the list offers no other),
// says how to add one; in the common save dialog it asks for another folder there, naming the
// folder of examples refused (`examplesFolder`; the library's when empty).
SaveRefusal ExamplesSaveRefusal(const Model& model, RefusedIn where, bool onlyExamplesListed = false,
                                const std::string& examplesFolder = {});
// Shows a refusal in an OK box.
void ShowSaveRefusal(FileContext& ctx, const SaveRefusal& refusal);
// Shows ExamplesSaveRefusal in an OK box.
void ShowExamplesRefusal(FileContext& ctx, RefusedIn where = RefusedIn::MainScreen, bool onlyExamplesListed = false);

// The refusal of `path`, given in the common save dialog, when a save may not land there: in the
// library's examples' category (ExamplesSaveRefusal), or outside every category in the data folder
// itself or in the library's own folder (the folder that holds the categories), where Open never
// lists it. Nothing for any other place: a folder a person chooses elsewhere is theirs.
std::optional<SaveRefusal> RefusedSavePlace(const Model& model, const std::string& path);

// The file the save dialogs offer for the current suspension: the one its unfinished Save As was
// writing (`SaveAsChosenPath`, with the role SaveAsUnfinished), so that a Save after a stopped
// Save As goes to the name the person chose, never over the file it was being saved away from;
// else its current file.
std::string OfferedSavePath(const Specs& specs);

// What the save dialogs offer: the category they start in and the name.
struct OfferedSave {
    // The category of OfferedSavePath (the folder's name), kDefaultSaveCategory in place of the
    // examples'; the library save dialog chooses it when it is listed.
    std::string category;
    // The name of OfferedSavePath; for an import, whose file is another program's, that name
    // without its extension (none when it has none), so that the other program's file itself is
    // never offered.
    std::string name;
};
OfferedSave OfferedSavePlace(const Model& model);

// The folder the common save dialog starts in, the first of: the folder last used in a common file
// dialog (`FileDialogFolder`); the offered category's folder in the library; the folder of the
// offered file (a file from outside the library); each only when it is there and a save may land
// in it (RefusedSavePlace). Else the library folder, where a place given outside every category is
// refused. Never the examples' folder.
std::string SaveDialogFolder(const Model& model);

// The question every save that asks where (Save As, File, Save of a suspension without a place of
// its own, the save a Yes to saving the changes starts) asks first, before its dialog offers a
// place, when the suspension's own category folder (the category of OfferedSavePath, a folder of
// the library, never the examples') is missing from the library, moved or renamed while the
// program ran: whether to make that folder again, as a first start makes the library. Its title is
// the category word followed by kMissingCategoryTitleEnd; Yes, No, Yes by default (nothing is
// replaced).
std::string MissingCategoryQuestion(const Model& model, const std::string& folder);
inline constexpr const char* kMissingCategoryTitleEnd = " Folder Not Found";

// How the question above ended.
enum class MissingCategory {
    NotMissing,  // the suspension's own category folder is there (or it has none): nothing was asked
    Made,        // Yes: the folder was made again
    NotMade,     // No, or the folder could not be made (said)
};
// Asks the question above when it applies; Yes makes the folder (CreateCategoryFolder; a failure is
// said).
MissingCategory OfferMissingCategory(FileContext& ctx);

// Where the common save dialog that is about to be shown starts.
struct SaveDialogStart {
    std::string folder;
    // A category folder made for the dialog to start in (empty: none); the route removes it again
    // when it is left empty (RemoveUnusedStart).
    std::filesystem::path madeForDialog;
};
// The start of the common save dialog: OfferMissingCategory first, unless `categoryAsked` (the
// route asked it already: the library save dialog's Advanced); after Yes the dialog starts in the
// folder made again, after No where SaveDialogFolder says (the library folder when nothing else is
// there). An example's save with no folder a save may start in starts in its offered category
// (kDefaultSaveCategory), made for the dialog.
SaveDialogStart PrepareSaveDialogFolder(FileContext& ctx, bool categoryAsked = false);
// Removes a folder made for a dialog (none when empty) when the dialog left it empty.
void RemoveUnusedStart(const std::filesystem::path& madeForDialog);

// The category the new suspension dialog preselects, one a suspension may be saved in: the
// category OfferedSavePlace offers when its folder is in the library and a save may land there;
// else kDefaultSaveCategory, made for the dialog when nothing stands at its place (as the common
// save dialog's start is made for an example's save), which the dialog removes again when it
// leaves it empty (RemoveUnusedStart).
struct StartCategory {
    std::string category;
    std::filesystem::path madeForDialog;
};
StartCategory NewSuspensionCategory(const Model& model);

// How a save that a Yes to saving the changes started ended.
enum class ChangesSave {
    Saved,     // the changes are in a file
    NotSaved,  // the write failed (the writer has said why), or no place was chosen
    Refused,   // a suspension of the examples' category: the refusal was shown
};

// The save a Yes to saving the changes starts, by the plan (PlanSave): into its place; where it
// has no place of its own, in the common save dialog (PrepareSaveDialogFolder, OfferedSavePlace's
// name), a place RefusedSavePlace refuses refused there; refused for the examples' category with
// ShowExamplesRefusal. Takes the main window's comments first, and renews its caption after a
// save through the dialog. Every route that asks "save your changes?" saves through here.
ChangesSave SaveChanges(FileContext& ctx);

}  // namespace kv
