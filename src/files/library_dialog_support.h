#pragma once
// What the library's open and save dialogs share: the user's word for a category, the fall-back
// from an unusable alternate data folder, and the creation of a category folder inside the library.

#include <filesystem>
#include <string>
#include <string_view>

#include "files/file_links.h"

namespace kv {

struct Model;

// The dialogs' own name for what they open and save.
inline constexpr std::string_view kSuspensionWord = "Suspension";

// The user's word for a category: `SuspensionFolderName`, or "Customer" when it is blank.
std::string CategoryWord(const Model& model);

// The customer a printout names beside the category word at the head of its pages: the vehicle
// specs' "Customer" field, the name the printed specs give too, else (a blank field) the category
// of the suspension's file. One source for every page and printout: a file opened from a folder
// outside the library (removable media) is not named after that folder.
std::string PrintedCustomer(const Model& model);

// The plural of a category word: a last letter "y" or "Y" becomes "ies", else "s" is appended
// ("Customer" -> "Customers", "Category" -> "Categories").
std::string CategoryPlural(std::string_view word);

// When the alternate data folder is in use (preference 14 is 1), asks whether to return to the
// default file location ("Errors Encountered"); Yes makes the data folder `ProgramFolder` again,
// sets preference 14 to 0 and writes the preferences file (a write failure is reported). True when
// the default location was taken up.
bool OfferDefaultFileLocation(FileContext& ctx);

// The category folder ProgramFolder & "\3D-Data\" & category, when `category` is a library name
// and the folder it names stays inside the library; false otherwise.
bool CategoryFolderPath(const Model& model, const std::string& category, std::filesystem::path& folder);

// The outcome of creating a category folder: ok, or why not (in words for a message).
struct CategoryFolderResult {
    bool ok = false;
    std::string reason;
};

// Creates the category folder (and the library folder when it is missing) after the name was
// checked. Never creates anything outside the library: the data folder must exist already, the
// name must be a library name and its folder must stay inside the library.
CategoryFolderResult CreateCategoryFolder(const Model& model, const std::string& category);

// The message for a category folder that could not be created.
// The closing sentence of the refusal of the EXAMPLES category, with the word for a category: what
// else a category may be named for.
std::string CategoryOtherNamesText(const std::string& word);

std::string CategoryNotCreatedText(const Model& model, const std::string& category, const std::string& reason);

}  // namespace kv
