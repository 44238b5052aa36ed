#pragma once
// Where a save of the current suspension goes, decided once for every route that saves it: the
// File menu's Save and Save As, the save a Yes to "save your changes" starts (at Exit, before New,
// before another suspension replaces this one: an open, the history's open, the open from removable
// media, the data logger's vehicle), and the save dialogs' starting place and name.
//
// The examples' category holds the shipped examples and nothing is saved into it: a save in place
// there is refused, no save dialog starts in it, and a place chosen in it is refused, each with the
// one refusal below.

#include <string>
#include <string_view>

#include "files/file_links.h"

namespace kv {

struct Model;
struct Specs;

// The category a save dialog offers when the suspension's own is the examples'.
inline constexpr std::string_view kDefaultSaveCategory = "my-tests";

// Whether `category` is the examples' one (any letter case).
bool IsExamplesCategory(std::string_view category);
// Whether a file at `path` would lie in the examples' category: its folder is named as that category
// (the category SplitFilePath gives), wherever the folder is.
bool InExamplesCategory(const std::string& path);

enum class SaveWay {
    InPlace,   // back into its own Kestrova file in the library
    AskWhere,  // it has no Kestrova file of its own in the library: the person names one
    Refused,   // a suspension of the examples' category, which is never saved into
};

// The way for the current suspension: Refused when `CurrentFilePath` is in the examples' category
// (InExamplesCategory); AskWhere when its file lies in no category folder of the library, is named
// "Untitled" (any letter case), or is not its own (`FileRole`: an import, a Save As to another file
// that did not finish); InPlace otherwise.
SaveWay PlanSave(const Model& model);

// The one refusal of a save into the examples' category, whatever the route (Save in place, a Yes
// to saving the changes, a category or a file chosen in a save dialog): its title and text, in the
// user's word for a category (CategoryWord), naming the current suspension.
struct ExamplesRefusal {
    std::string title;
    std::string text;
};
ExamplesRefusal ExamplesSaveRefusal(const Model& model);
// Shows ExamplesSaveRefusal in an OK box.
void ShowExamplesRefusal(FileContext& ctx);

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

// The folder the common save dialog starts in: the offered category's folder in the library when it
// is there; else the folder of the offered file, when it is there and not in the examples' category
// (a file from outside the library); else the library folder. Never the examples' folder.
std::string SaveDialogFolder(const Model& model);

// How a save that a Yes to saving the changes started ended.
enum class ChangesSave {
    Saved,     // the changes are in a file
    NotSaved,  // the write failed (the writer has said why), or no place was chosen
    Refused,   // a suspension of the examples' category: the refusal was shown
};

// The save a Yes to saving the changes starts, by the plan (PlanSave): into its place; where it
// has no place of its own, in the common save dialog (SaveDialogFolder, OfferedSavePlace's name),
// a place in the examples' category refused there; refused for the examples' category with
// ShowExamplesRefusal. Takes the main window's comments first, and renews its caption after a
// save through the dialog. Every route that asks "save your changes?" saves through here.
ChangesSave SaveChanges(FileContext& ctx);

}  // namespace kv
