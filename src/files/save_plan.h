#pragma once
// Where a save of the current suspension goes, decided once for every route that saves it: the
// File menu's Save, the save a Yes to "save your changes" starts at Exit, before another
// suspension replaces this one (an open, the data logger's vehicle) and before New.

#include <string>

namespace kv {

struct Model;

enum class SaveWay {
    InPlace,   // back into its own Kestrova file in the library
    AskWhere,  // it has no Kestrova file of its own in the library: the person names one
    Refused,   // a suspension of the examples' category, which is never saved into
};

// The way for the current suspension: Refused when the category of `CurrentFilePath` is the
// examples' one (any letter case); AskWhere when its file lies in no category folder of the
// library, is named "Untitled" (any letter case), or is not its own (`FileRole`: an import, a Save
// As to another file that did not finish); InPlace otherwise.
SaveWay PlanSave(const Model& model);

// How a save that a Yes to saving the changes started ended.
enum class ChangesSave {
    Saved,     // the changes are in a file
    NotSaved,  // the write failed (the writer has said why), or no place was chosen
    Refused,   // a suspension of the examples' category: the refusal was shown
};

// The refusal of a save into the examples' category where the person answered Yes to saving the
// changes: its title and text, with the user's word for a category (CategoryWord).
struct ExamplesRefusal {
    std::string title;
    std::string text;
};
ExamplesRefusal ExamplesChangesRefusal(const Model& model);

}  // namespace kv
