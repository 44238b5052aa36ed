/*
 * Helpers shared by the library's open and save dialogs: the user's category word, the category of
 * a file, the customer named on printouts, and the creation of category folders. A category name
 * must pass IsLibraryName and is then resolved to a folder through ResolveLibraryName.
 * LibraryCategoryOf compares a file's folder with that resolved folder, so PrintedCustomer names a
 * category only for a file that lies in it. The alternate data folder fall-back rewrites the
 * preferences file.
 */
#include "files/library_dialog_support.h"

#include "files/file_names.h"
#include "files/settings_file.h"
#include "forms/frm_head.h"
#include "model/model.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/host.h"
#include "platform/run_fault.h"

namespace kv {

namespace fs = std::filesystem;

std::string CategoryWord(const Model& model) {
    const std::string& word = model.prefs.SuspensionFolderName;
    // A name of only blanks counts as blank, but a name that is not blank is returned untrimmed.
    return Trim(word).empty() ? std::string("Customer") : word;
}

std::optional<std::string> LibraryCategoryOf(const Model& model, const std::string& path) {
    std::string folder, name, category;
    SplitFilePath(folder, path, name, category);
    // No category when the path has no folder part, when the split name fails IsLibraryName, or
    // when that name is "UNTITLED" in any letter case.
    if (folder.empty() || !IsLibraryName(name) || UCase(name) == "UNTITLED") return std::nullopt;
    fs::path categoryFolder;
    if (!CategoryFolderPath(model, category, categoryFolder)) return std::nullopt;
    const fs::path actual = FsPath(folder).lexically_normal();
    std::error_code ec;
    // The folders match when they are equal after normalising or are the same folder on disk; an
    // error from equivalent, such as a missing folder, counts as no match.
    if (actual != categoryFolder.lexically_normal() && !fs::equivalent(actual, categoryFolder, ec)) {
        return std::nullopt;
    }
    // Returns the last part of the resolved folder, the name the dialogs list, rather than the
    // category text split from the path.
    return categoryFolder.filename().string();
}

std::string PrintedCustomer(const Model& model) {
    const Specs& sp = model.specs;
    if (std::optional<std::string> category = LibraryCategoryOf(model, sp.CurrentFilePath)) return *category;
    // The vehicle specs' "Customer" field (Identification).
    constexpr int kCustomerField = 9;
    // The Customer field sits nine cells after kHeadFirstCell in SpecText.
    return Trim(sp.SpecText[kHeadFirstCell + kCustomerField]);
}

std::string CategoryPlural(std::string_view word) {
    // "Body" gives "Bodies" and "Customer" gives "Customers"; an empty word gives "s".
    if (!word.empty() && (word.back() == 'y' || word.back() == 'Y')) {
        return std::string(word.substr(0, word.size() - 1)) + "ies";
    }
    return std::string(word) + "s";
}

bool OfferDefaultFileLocation(FileContext& ctx) {
    UserPreferences& prefs = ctx.model.prefs;
    // Acts only when the alternate-folder preference is exactly 1; any other value declines
    // without asking.
    if (prefs.Preferences[kPrefAlternateFolder] != 1) return false;
    const MsgAnswer answer = ctx.host.MsgBox(
        "Errors are being encountered, possibly because you have selected to NOT use the Default File "
        "Location.\r\rDo you want to return to using the Default File Location?",
        MsgButtons::YesNo, MsgIcon::None, std::string("Errors Encountered"));
    if (answer != MsgAnswer::Yes) return false;
    const std::string& dataFolder = ctx.model.session.DataFolder;
    prefs.ProgramFolder = dataFolder;
    prefs.Preferences[kPrefAlternateFolder] = 0;
    // The preference is already switched off when the file is written; a failed write is reported
    // with its number and text, but the switch stands and true is still returned.
    SkipOnFault([&] { SavePreferences(prefs, dataFolder, prefs.ProgramFolder); },
                [&](const RunFault& fault) {
                    ctx.host.MsgBox("Err = " + std::to_string(fault.number()) + "\r" + fault.what());
                });
    return true;
}

bool CategoryFolderPath(const Model& model, const std::string& category, fs::path& folder) {
    if (!IsLibraryName(category)) return false;
    return ResolveLibraryName(model, category, folder);
}

CategoryFolderResult CreateCategoryFolder(const Model& model, const std::string& category) {
    if (!IsLibraryName(category)) return {false, "the name can not be used for a folder"};
    // The data folder must exist before any name is resolved, so a missing data folder is never
    // created here.
    if (!FolderExists(FsPath(ProgramFolderText(model)))) return {false, "the data folder was not found"};
    fs::path folder;
    std::string error;
    if (!ResolveLibraryName(model, category, folder, &error)) return {false, error};
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(folder, ec);
    // symlink_status looks at the entry itself, so any existing entry stops creation; it counts as
    // success only when FolderExists reports a folder there.
    if (fs::exists(st)) {
        if (FolderExists(folder)) return {true, {}};
        return {false, "a file of that name exists"};
    }
    const FsResult made = CreateFolder(folder);
    // A failure from CreateFolder passes its own message on as the reason.
    if (!made) return {false, made.message};
    return {true, {}};
}

std::string CategoryNotCreatedText(const Model& model, const std::string& category, const std::string& reason) {
    return "The " + CategoryWord(model) + " folder could not be created:\r\r      " +
           JoinPath(LibraryFolderText(model), category) + "\r\r(" + reason + ")";
}

std::string CategoryOtherNamesText(const std::string& word) {
    return word + " Names can also be other categories, like Race Classes (Late Model, Modified, etc.).";
}

}  // namespace kv
