/*
 * Decides whether the suspension on screen still equals its file. The file is reopened into a
 * private copy of the model, with a silent host and importing links, and the two are then compared
 * on their filed specs, point cells, comments and head and engine paths. A fault while reading or
 * opening the file counts as no match.
 */
#include "files/file_match.h"

#include <memory>
#include <string>

#include "files/file_names.h"
#include "files/importing_links.h"
#include "files/suspension_file_format.h"
#include "files/suspension_file_reader.h"
#include "model/model.h"
#include "platform/null_host.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"

namespace kv {

namespace {

// Specs 0 to 3 hold the analysis' summary texts (roll centre, caster): every run rewrites them from
// the rest, so they tell nothing of an edit.
constexpr int kLastSummarySpec = 3;

// Skips specs 0 to 3, then compares the rest of the filed spec range and the filed point grid of
// both ends.
bool SameSuspension(const Specs& a, const Specs& b) {
    for (int n = kLastSummarySpec + 1; n < kFiledSpecCount; ++n) {
        if (a.SpecText[n] != b.SpecText[n]) return false;
    }
    for (int end = 0; end <= 1; ++end) {
        for (int row = 0; row < kFiledPointRows; ++row) {
            for (int col = 0; col < kFiledPointColumns; ++col) {
                if (a.PointSpecText(end, row, col) != b.PointSpecText(end, row, col)) return false;
            }
        }
    }
    return a.TestComments == b.TestComments && a.SecondComments == b.SecondComments &&
           a.ThirdComments == b.ThirdComments && a.HeadFilePath == b.HeadFilePath &&
           a.EngineFilePath == b.EngineFilePath;
}

}  // namespace

bool SuspensionMatchesItsFile(const Model& model) {
    const std::string path = model.specs.CurrentFilePath;
    if (path.empty()) return false;
    std::string bytes;
    if (!SkipOnFault([&] { bytes = ReadFileBytes(FsPath(path), kLargestFileRead); })) return false;
    auto copy = std::make_unique<Model>(model);
    // Sets end 0 on the copy before the open, whatever end the screen shows; the model passed in
    // is never changed.
    copy->session.CurrentEnd = 0;
    NullHost quiet;
    ImportingLinks links(*copy, quiet);
    FileContext ctx{*copy, quiet, links};
    bool opened = false;
    SkipOnFault([&] { opened = OpenSuspensionContent(ctx, kOpenLibrary, path, std::move(bytes)); });
    return opened && SameSuspension(copy->specs, model.specs);
}

}  // namespace kv
