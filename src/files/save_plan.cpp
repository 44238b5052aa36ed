#include "files/save_plan.h"

#include "files/file_names.h"
#include "files/library_dialog_support.h"
#include "model/model.h"
#include "platform/conv.h"

namespace kv {

SaveWay PlanSave(const Model& model) {
    const Specs& sp = model.specs;
    std::string folder, name, category;
    SplitFilePath(folder, sp.CurrentFilePath, name, category);
    if (UCase(category) == kExamplesCategory) return SaveWay::Refused;
    if (sp.FileRole != CurrentFileRole::Own || !LibraryCategoryOf(model, sp.CurrentFilePath)) {
        return SaveWay::AskWhere;
    }
    return SaveWay::InPlace;
}

ExamplesRefusal ExamplesChangesRefusal(const Model& model) {
    const std::string word = CategoryWord(model);
    std::string folder, name, category;
    SplitFilePath(folder, model.specs.CurrentFilePath, name, category);
    return {"Can't Save Changes to " + word + " Examples",
            "You can not save changes to the Example " + word + "." + "\r\r" +
                "To save changes to the Suspension file " + name +
                ", you must click on File, then Save As at the Main Screen, then choose a different " + word +
                " or Add a new " + word + " to save this Suspension file to."};
}

}  // namespace kv
