/*
 * Decides whether and where the current suspension may be saved, and builds the texts that refuse
 * a save or ask about it. PlanSave chooses between refusing (a file of an Examples category),
 * saving in place (an own file whose category folder still exists) and asking where; SaveChanges
 * carries that choice out through SaveTestFile. For the common save dialog,
 * PrepareSaveDialogFolder picks a start folder through SaveDialogFolder, may make a missing
 * category first, and returns any folder it made only for the dialog, which RemoveUnusedStart
 * deletes again if it stays empty. RefusedSavePlace is the test a chosen path must pass: it must
 * not lie in an examples folder, nor outside every category.
 */
#include "files/save_plan.h"

#include <filesystem>

#include "files/example_library.h"
#include "files/file_names.h"
#include "files/library_dialog_support.h"
#include "files/suspension_file_writer.h"
#include "files/write_targets.h"
#include "model/model.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/host.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

// The folder of `path` (the text before its last separator).
std::string FolderOf(const std::string& path) {
    // Only the folder is returned; the name and category are thrown away.
    std::string folder, name, category;
    SplitFilePath(folder, path, name, category);
    return folder;
}

// Whether a file in `folder` would lie outside every category: in the data folder itself, in the
// folder that holds the library, or in the library's own folder.
bool OutsideEveryCategory(const Model& model, const std::string& folder) {
    const fs::path reached = FsPath(folder);
    return SamePlace(reached, FsPath(model.session.DataFolder)) ||
           SamePlace(reached, FsPath(ProgramFolderText(model))) || SamePlace(reached, FsPath(LibraryFolderText(model)));
}

// Whether the common save dialog may start in `folder`: it is there and a save may land in it.
bool UsableStart(const Model& model, const std::string& folder) {
    return !Trim(folder).empty() && FolderExists(FsPath(folder)) &&
           !RefusedSavePlace(model, JoinPath(folder, "x")).has_value();
}

// The offered category's folder in the library, when the category is a library name.
std::optional<fs::path> OfferedCategoryFolder(const Model& model) {
    fs::path folder;
    if (!CategoryFolderPath(model, OfferedSavePlace(model).category, folder)) return std::nullopt;
    return folder;
}

// The folder of the suspension's own category, when it is missing from the library or cannot be
// reached there (its links go round in a loop or lead out of the library): the category of the
// offered file (not the one offered in place of the examples'), when that file lay in a category
// folder of the library.
std::optional<fs::path> MissingOwnCategoryFolder(const Model& model) {
    std::string folder, name, category;
    SplitFilePath(folder, OfferedSavePath(model.specs), name, category);
    // The examples category, and names that cannot be library names, are never offered for making.
    if (IsExamplesCategory(category) || !IsLibraryName(category)) return std::nullopt;
    fs::path own;
    if (!CategoryFolderPath(model, category, own)) {
        // Unreachable: the file lay in it when its folder is the category's place in the library.
        own = FsPath(LibraryFolderText(model)) / category;
        // The comparison is lexical: "Lib/./RACE" and "Lib/RACE" count as the same folder.
        if (FsPath(folder).lexically_normal() != own.lexically_normal()) return std::nullopt;
        return own;
    }
    // A folder that exists is not missing.
    if (FolderExists(own)) return std::nullopt;
    // The file's folder must reach the same place as the category's folder. A file from some other
    // folder that merely shares the category's name is not offered.
    if (ReachedPath(FsPath(folder)) != ReachedPath(own)) return std::nullopt;
    return own;
}

// A category folder made for a dialog to start in: `category` made in the library when nothing
// stands at its place. The folder made; empty when none was.
fs::path MakeStartCategory(const Model& model, const std::string& category) {
    fs::path folder;
    // Nothing is made when the category has no library place, or when anything stands there.
    // symlink_status makes even a broken link count as standing there.
    if (!CategoryFolderPath(model, category, folder)) return {};
    std::error_code ec;
    if (fs::exists(fs::symlink_status(folder, ec)) || !CreateCategoryFolder(model, category).ok) return {};
    return folder;
}

}  // namespace

// Compared after upper-casing, so a match is possible only while kExamplesCategory itself is upper
// case.
bool IsExamplesCategory(std::string_view category) { return UCase(std::string(category)) == kExamplesCategory; }

std::optional<std::string> ExamplesFolderOf(const Model& model, const std::string& path) {
    const std::string folder = FolderOf(path);
    if (Trim(folder).empty()) return std::nullopt;
    // Both sides go through ReachedPath, so a folder reached through a link to the library
    // compares as the library.
    const fs::path reached = ReachedPath(FsPath(folder));
    const fs::path inLibrary = reached.lexically_relative(ReachedPath(FsPath(LibraryFolderText(model))));
    // An empty result means no relative path could be formed, "." means the library itself, and
    // ".." means outside it. With library L and folder L/examples/sub, the first part names the
    // category, and L joined with kExamplesCategory is returned whatever case the folder had.
    if (!inLibrary.empty()) {
        const std::string first = inLibrary.begin()->string();
        if (first != "." && first != ".." && IsExamplesCategory(first)) {
            return JoinPath(LibraryFolderText(model), kExamplesCategory);
        }
    }
    const fs::path shipped = ShippedExamplesFolder(FsPath(model.session.InstallFolder));
    if (shipped.empty()) return std::nullopt;
    const fs::path inShipped = reached.lexically_relative(ReachedPath(shipped));
    // The shipped folder itself gives ".", which passes, and so does any folder under it.
    if (inShipped.empty() || inShipped.begin()->string() == "..") return std::nullopt;
    return shipped.string();
}

bool InExamplesCategory(const Model& model, const std::string& path) {
    return ExamplesFolderOf(model, path).has_value();
}

SaveWay PlanSave(const Model& model) {
    const Specs& sp = model.specs;
    // The examples test comes before the role test, so even an own file in Examples is refused.
    if (InExamplesCategory(model, sp.CurrentFilePath)) return SaveWay::Refused;
    if (sp.FileRole != CurrentFileRole::Own) return SaveWay::AskWhere;
    // No category means the file is not in a category folder of the library, so the person is
    // asked where to save it.
    const std::optional<std::string> category = LibraryCategoryOf(model, sp.CurrentFilePath);
    fs::path folder;
    // A category folder moved or renamed since: its place is gone.
    if (!category || !CategoryFolderPath(model, *category, folder) || !FolderExists(folder)) return SaveWay::AskWhere;
    return SaveWay::InPlace;
}

SaveRefusal ExamplesSaveRefusal(const Model& model, RefusedIn where, bool onlyExamplesListed,
                                const std::string& examplesFolder) {
    const std::string word = CategoryWord(model);
    const std::string title = "Can't Save Changes to " + word + " Examples";
    switch (where) {
        case RefusedIn::MainScreen: {
            std::string folder, name, category;
            SplitFilePath(folder, model.specs.CurrentFilePath, name, category);
            return {title,
                    "You can not save changes to the Example " + word + "." + "\r\r" +
                        "To save changes to the Suspension file " + name +
                        ", you must click on File, then Save As at the Main Screen, then choose a different " + word +
                        " or Add a new " + word + " to save this Suspension file to.",
                    MsgIcon::None};
        }
        case RefusedIn::LibrarySaveDialog:
        case RefusedIn::NewSuspensionDialog: {
            std::string text = "The program requires that you choose a different " + word +
                               " Name than 'EXAMPLES'.  Mixing in your New Tests with the Examples provided with "
                               "the program may cause confusion in the future.";
            // How to add a category is explained only when the examples are the only category
            // listed.
            if (onlyExamplesListed) {
                text += where == RefusedIn::LibrarySaveDialog
                            ? "\r\rSelect 'Add New " + word + "' from the top of the list of " + CategoryPlural(word) +
                                  " and enter a New " + word + " Name.  "
                            : "\r\rClick on the Add button and enter a New " + word + " Name.  ";
                text += CategoryOtherNamesText(word);
            }
            return {title, text, MsgIcon::Critical};
        }
        // Falls through to the common save dialog's text after the switch.
        case RefusedIn::CommonSaveDialog: break;
    }
    return {title,
            "You can not save a Suspension file in the Example " + word + ":\r\r      " +
                (examplesFolder.empty() ? JoinPath(LibraryFolderText(model), kExamplesCategory) : examplesFolder) +
                "\r\rChoose another folder in this dialog: a " + word +
                " folder of the library, or a folder of your own.",
            MsgIcon::Exclamation};
}

void ShowSaveRefusal(FileContext& ctx, const SaveRefusal& refusal) {
    ctx.host.MsgBox(refusal.text, MsgButtons::OkOnly, refusal.icon, refusal.title);
}

void ShowExamplesRefusal(FileContext& ctx, RefusedIn where, bool onlyExamplesListed) {
    ShowSaveRefusal(ctx, ExamplesSaveRefusal(ctx.model, where, onlyExamplesListed));
}

std::optional<SaveRefusal> RefusedSavePlace(const Model& model, const std::string& path) {
    if (const std::optional<std::string> examples = ExamplesFolderOf(model, path)) {
        return ExamplesSaveRefusal(model, RefusedIn::CommonSaveDialog, false, *examples);
    }
    const std::string folder = FolderOf(path);
    // nullopt means the place is accepted.
    if (!OutsideEveryCategory(model, folder)) return std::nullopt;
    const std::string word = CategoryWord(model);
    return SaveRefusal{"Choose a " + word + " Folder",
                       "A Suspension file saved in this folder:\r\r      " + folder + "\r\rwould lie outside every " +
                           word +
                           " of the library, where Open does not list it.  Choose another folder in this dialog: a " +
                           word + " folder in\r\r      " + LibraryFolderText(model) + "\r\ror a folder of your own.",
                       MsgIcon::Exclamation};
}

std::string OfferedSavePath(const Specs& specs) {
    // An unfinished Save As offers the path chosen then, when one was chosen.
    if (specs.FileRole == CurrentFileRole::SaveAsUnfinished && !specs.SaveAsChosenPath.empty()) {
        return specs.SaveAsChosenPath;
    }
    return specs.CurrentFilePath;
}

OfferedSave OfferedSavePlace(const Model& model) {
    const Specs& sp = model.specs;
    std::string folder, name, category;
    SplitFilePath(folder, OfferedSavePath(sp), name, category);
    // The examples category is never offered; kDefaultSaveCategory stands in its place.
    if (IsExamplesCategory(category)) category = std::string(kDefaultSaveCategory);
    if (sp.FileRole == CurrentFileRole::Imported) {
        // An imported file is offered without its extension: "run.txt" offers "run", and a name
        // without an extension offers no name at all.
        const std::string stem = fs::path(name).stem().string();
        name = stem == name ? std::string() : stem;
    }
    return {category, name};
}

// Candidates are tried in order: the dialog's last folder, the offered category in the library,
// the offered file's own folder, and finally the library. Each of the first three must pass
// UsableStart.
std::string SaveDialogFolder(const Model& model) {
    const std::string& lastUsed = model.session.FileDialogFolder;
    if (UsableStart(model, lastUsed)) return lastUsed;
    const OfferedSave offered = OfferedSavePlace(model);
    if (const std::optional<fs::path> folder = OfferedCategoryFolder(model); folder && FolderExists(*folder)) {
        const std::string category = JoinPath(LibraryFolderText(model), offered.category);
        if (UsableStart(model, category)) return category;
    }
    const std::string own = FolderOf(OfferedSavePath(model.specs));
    if (UsableStart(model, own)) return own;
    return LibraryFolderText(model);
}

std::string MissingCategoryQuestion(const Model& model, const std::string& folder) {
    const std::string word = CategoryWord(model);
    return "The " + word + " folder\r\r      " + folder +
           "\r\ris not there (it may have been moved or renamed).  Do you want it made, so that the Suspension is "
           "saved where Open lists it?\r\rNo starts the Save dialog in the library, where you choose "
           "another " +
           word + " folder or a folder of your own.";
}

MissingCategory OfferMissingCategory(FileContext& ctx) {
    const Model& m = ctx.model;
    if (!MissingOwnCategoryFolder(m)) return MissingCategory::NotMissing;
    const std::string category = OfferedSavePlace(m).category;
    const std::string folder = JoinPath(LibraryFolderText(m), category);
    const MsgAnswer answer = ctx.host.MsgBox(MissingCategoryQuestion(m, folder), MsgButtons::YesNo, MsgIcon::Question,
                                             CategoryWord(m) + kMissingCategoryTitleEnd);
    if (answer != MsgAnswer::Yes) return MissingCategory::NotMade;
    const CategoryFolderResult made = CreateCategoryFolder(m, category);
    if (!made.ok) {
        ctx.host.MsgBox(CategoryNotCreatedText(m, category, made.reason));
        return MissingCategory::NotMade;
    }
    return MissingCategory::Made;
}

SaveDialogStart PrepareSaveDialogFolder(FileContext& ctx, bool categoryAsked) {
    const Model& m = ctx.model;
    // categoryAsked means the caller already asked, so the person is not asked twice.
    if (!categoryAsked && OfferMissingCategory(ctx) == MissingCategory::Made) {
        // The dialog starts in the category just made. No folder is returned for removal, since
        // the person asked for it.
        return {JoinPath(LibraryFolderText(m), OfferedSavePlace(m).category), {}};
    }
    const std::string start = SaveDialogFolder(m);
    // Only an example's save, whose place is never its own category, is started in a category made
    // for it; a category the person chose not to make again stays unmade.
    if (start != LibraryFolderText(m) || !InExamplesCategory(m, OfferedSavePath(m.specs))) return {start, {}};
    const fs::path made = MakeStartCategory(m, OfferedSavePlace(m).category);
    if (made.empty()) return {start, {}};
    // The start is chosen again so that it can land in the category just made, and that folder is
    // returned for RemoveUnusedStart.
    return {SaveDialogFolder(m), made};
}

void RemoveUnusedStart(const fs::path& madeForDialog) {
    if (madeForDialog.empty()) return;
    std::error_code ec;
    // Only an empty folder is removed, and any error leaves it in place, so a folder that a save
    // went into stays.
    if (fs::is_empty(madeForDialog, ec) && !ec) fs::remove(madeForDialog, ec);
}

StartCategory NewSuspensionCategory(const Model& model) {
    const std::string offered = OfferedSavePlace(model).category;
    fs::path folder;
    if (CategoryFolderPath(model, offered, folder) && FolderExists(folder) &&
        !RefusedSavePlace(model, JoinPath(folder.string(), "x")).has_value()) {
        return {offered, {}};
    }
    const std::string category(kDefaultSaveCategory);
    return {category, MakeStartCategory(model, category)};
}

ChangesSave SaveChanges(FileContext& ctx) {
    Specs& sp = ctx.model.specs;
    std::string folder;
    // Refreshes the current name and category from the path before the plan reads them.
    SplitFilePath(folder, sp.CurrentFilePath, sp.CurrentFileName, sp.CurrentCategory);
    // The main screen's comments are copied in only when the link returns text.
    if (const std::optional<std::string> text = ctx.links.MainCommentsText()) sp.TestComments = *text;
    switch (PlanSave(ctx.model)) {
        case SaveWay::Refused: ShowExamplesRefusal(ctx); return ChangesSave::Refused;
        case SaveWay::InPlace:
            return SaveTestFile(ctx, SaveRequest(kSaveInPlace)) ? ChangesSave::Saved : ChangesSave::NotSaved;
        case SaveWay::AskWhere: break;
    }
    SaveRequest save(kSaveAs);
    save.pick = true;
    const bool saved = SaveTestFile(ctx, save);
    // The caption is refreshed after the Save As path only, where the file's name may have
    // changed.
    ctx.links.SetMainCaption();
    return saved ? ChangesSave::Saved : ChangesSave::NotSaved;
}

}  // namespace kv
