#pragma once
// What the library's open and save dialogs share: the user's word for a category, the fall-back
// from an unusable alternate data folder, and the creation of a category folder inside the library.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_links.h"

namespace kv {

struct Model;

// The dialogs' own name for what they open and save.
inline constexpr std::string_view kSuspensionWord = "Suspension";

// The user's word for a category: `SuspensionFolderName`, or "Customer" when it is blank.
std::string CategoryWord(const Model& model);

// The library category of the suspension file at `path` (the name of its category folder, as the
// open and save dialogs list it), or nothing when the file does not lie in a category folder of the
// library: a file opened from removable media or through the advanced dialog, and a suspension not
// yet saved ("untitled").
std::optional<std::string> LibraryCategoryOf(const Model& model, const std::string& path);

// The customer a printout names beside the category word at the head of its pages: for a file of
// the library its category, the name the open and save dialogs give it; for any other file the
// vehicle specs' "Customer" field (blank when the field is), never the name of a folder outside the
// library. One source for every page and printout.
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
