#include "files/save_plan.h"

#include <filesystem>

#include "files/file_names.h"
#include "files/library_dialog_support.h"
#include "files/suspension_file_writer.h"
#include "model/model.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/host.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

std::string CategoryOf(const std::string& path) {
    std::string folder, name, category;
    SplitFilePath(folder, path, name, category);
    return category;
}

}  // namespace

bool IsExamplesCategory(std::string_view category) { return UCase(std::string(category)) == kExamplesCategory; }

bool InExamplesCategory(const std::string& path) { return IsExamplesCategory(CategoryOf(path)); }

SaveWay PlanSave(const Model& model) {
    const Specs& sp = model.specs;
    if (InExamplesCategory(sp.CurrentFilePath)) return SaveWay::Refused;
    if (sp.FileRole != CurrentFileRole::Own || !LibraryCategoryOf(model, sp.CurrentFilePath)) {
        return SaveWay::AskWhere;
    }
    return SaveWay::InPlace;
}

ExamplesRefusal ExamplesSaveRefusal(const Model& model) {
    const std::string word = CategoryWord(model);
    std::string folder, name, category;
    SplitFilePath(folder, model.specs.CurrentFilePath, name, category);
    return {"Can't Save Changes to " + word + " Examples",
            "You can not save changes to the Example " + word + "." + "\r\r" +
                "To save changes to the Suspension file " + name +
                ", you must click on File, then Save As at the Main Screen, then choose a different " + word +
                " or Add a new " + word + " to save this Suspension file to."};
}

void ShowExamplesRefusal(FileContext& ctx) {
    const ExamplesRefusal refusal = ExamplesSaveRefusal(ctx.model);
    ctx.host.MsgBox(refusal.text, MsgButtons::OkOnly, MsgIcon::None, refusal.title);
}

std::string OfferedSavePath(const Specs& specs) {
    if (specs.FileRole == CurrentFileRole::SaveAsUnfinished && !specs.SaveAsChosenPath.empty()) {
        return specs.SaveAsChosenPath;
    }
    return specs.CurrentFilePath;
}

OfferedSave OfferedSavePlace(const Model& model) {
    const Specs& sp = model.specs;
    std::string folder, name, category;
    SplitFilePath(folder, OfferedSavePath(sp), name, category);
    if (IsExamplesCategory(category)) category = std::string(kDefaultSaveCategory);
    if (sp.FileRole == CurrentFileRole::Imported) {
        const std::string stem = fs::path(name).stem().string();
        name = stem == name ? std::string() : stem;
    }
    return {category, name};
}

std::string SaveDialogFolder(const Model& model) {
    const OfferedSave offered = OfferedSavePlace(model);
    fs::path categoryFolder;
    if (CategoryFolderPath(model, offered.category, categoryFolder) && FolderExists(categoryFolder)) {
        return JoinPath(LibraryFolderText(model), offered.category);
    }
    std::string folder, name, category;
    SplitFilePath(folder, OfferedSavePath(model.specs), name, category);
    if (!folder.empty() && !IsExamplesCategory(category) && FolderExists(FsPath(folder))) return folder;
    return LibraryFolderText(model);
}

ChangesSave SaveChanges(FileContext& ctx) {
    Specs& sp = ctx.model.specs;
    std::string folder;
    SplitFilePath(folder, sp.CurrentFilePath, sp.CurrentFileName, sp.CurrentCategory);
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
    ctx.links.SetMainCaption();
    return saved ? ChangesSave::Saved : ChangesSave::NotSaved;
}

}  // namespace kv
