#include "files/write_targets.h"

#include <optional>
#include <string_view>
#include <system_error>

#include "files/file_names.h"
#include "files/library_dialog_support.h"
#include "files/own_files.h"
#include "files/save_plan.h"
#include "files/settings_file.h"
#include "files/settings_schema.h"
#include "files/suspension_file_format.h"
#include "model/model.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/run_fault.h"
#include "platform/text_file.h"

namespace kv {

namespace fs = std::filesystem;

fs::path ReachedPath(const fs::path& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    if (ec) return path.lexically_normal();
    const fs::path reached = fs::weakly_canonical(absolute, ec);
    return ec ? absolute.lexically_normal() : reached;
}

bool SamePlace(const fs::path& a, const fs::path& b) {
    if (a.empty() || b.empty()) return false;
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    return ReachedPath(a) == ReachedPath(b);
}

namespace {

enum class Held { Nothing, Kestrova, Other, Unread };

// What is at `target`: nothing (or no file: a folder, a pipe), a Kestrova suspension file, another
// file (an empty one, one too large to be ours, one whose first line is no signature of ours), or a
// file that could not be read.
Held HeldAt(const fs::path& target) {
    std::error_code ec;
    if (!fs::is_regular_file(target, ec)) return Held::Nothing;
    try {
        const std::string bytes = ReadFileBytes(target, kLargestFileRead);
        if (bytes.empty()) return Held::Other;
        const SignatureKind kind = ClassifySignature(bytes.substr(0, bytes.find_first_of("\r\n"))).kind;
        return kind == SignatureKind::Foreign || kind == SignatureKind::Refused ? Held::Other : Held::Kestrova;
    } catch (const RunFault&) {
        return fs::file_size(target, ec) > kLargestFileRead ? Held::Other : Held::Unread;
    }
}

std::string ProgramFileRefusal(const fs::path& target, const OwnFileMatch& own) {
    return target.string() + "\r\ris a file Kestrova keeps for itself (" + own.What() +
           "): nothing was written over it.  Choose another name.";
}

std::string KestrovaFileRefusal(const fs::path& target) {
    return target.string() +
           "\r\rholds a Kestrova Suspension, which only a save of a Suspension replaces: nothing was written over "
           "it.  Choose another name.";
}

// Which of the program's own files of `dataFolder` `target` is, as the system reaches it: by its
// name in that folder (one a person's write may take counts as none), or as another name of one
// of them (a hard link).
OwnFileMatch ProgramFileAt(const fs::path& dataFolder, const fs::path& target) {
    if (dataFolder.empty() || target.empty()) return {};
    const fs::path reached = ReachedPath(target);
    if (reached.parent_path() == ReachedPath(dataFolder)) {
        const OwnFileMatch own = MatchOwnFile(reached.filename().string());
        if (own && !own.PersonMayTake()) return own;
    }
    std::error_code ec;
    if (!fs::exists(target, ec)) return {};
    for (const OwnFileEntry& entry : OwnFiles()) {
        if (entry.personMayTake) continue;
        const ResolvedPath file = ResolveRelative(dataFolder, entry.name);
        if (file && fs::equivalent(file.path, target, ec)) {
            OwnFileMatch own;
            own.entry = &entry;
            return own;
        }
    }
    return {};
}

}  // namespace

bool IsProgramFile(const fs::path& dataFolder, const fs::path& target) {
    return static_cast<bool>(ProgramFileAt(dataFolder, target));
}

bool HoldsKestrovaFile(const fs::path& target) { return HeldAt(target) == Held::Kestrova; }

WriteTarget CheckWriteTarget(const fs::path& dataFolder, const fs::path& target, WriteKind kind,
                             const fs::path& openedFile) {
    WriteTarget decision;
    if (const OwnFileMatch own = ProgramFileAt(dataFolder, target)) {
        decision.state = WriteTarget::State::Refused;
        decision.refusal = ProgramFileRefusal(target, own);
        return decision;
    }
    const Held held = HeldAt(target);
    if (held == Held::Nothing) return decision;
    if (kind == WriteKind::Export) {
        if (held == Held::Kestrova) {
            decision.state = WriteTarget::State::Refused;
            decision.refusal = KestrovaFileRefusal(target);
            return decision;
        }
        decision.state = WriteTarget::State::Other;
        return decision;
    }
    // A save: a file it cannot read is taken for one of ours, and gets the route's own question.
    decision.state = held == Held::Other ? WriteTarget::State::Other : WriteTarget::State::Kestrova;
    if (decision.state == WriteTarget::State::Kestrova && SamePlace(target, openedFile)) decision.replaceDefault = 1;
    return decision;
}

namespace {

// The decision of CheckWriteTarget for the program of `model`, with the library's examples refused
// (the program's own files keep their own refusal, which comes first).
WriteTarget CheckProgramWrite(const Model& model, const fs::path& target, WriteKind kind) {
    const std::string& opened = model.specs.CurrentFilePath;
    const fs::path openedFile =
        kind == WriteKind::SuspensionSave && !Trim(opened).empty() ? FsPath(opened) : fs::path();
    WriteTarget decision = CheckWriteTarget(model.session.DataFolder, target, kind, openedFile);
    if (decision.state == WriteTarget::State::Refused) return decision;
    const std::optional<std::string> examples = ExamplesFolderOf(model, target.string());
    if (!examples) return decision;
    decision = WriteTarget{};
    decision.state = WriteTarget::State::Refused;
    if (kind == WriteKind::SuspensionSave) {
        const SaveRefusal refusal = ExamplesSaveRefusal(model, RefusedIn::CommonSaveDialog, false, *examples);
        decision.refusal = refusal.text;
        decision.refusalTitle = refusal.title;
        return decision;
    }
    const std::string word = CategoryWord(model);
    decision.refusal = target.string() + "\r\rlies in the folder of the Example " + word + ":\r\r      " + *examples +
                       "\r\rwhich holds only the examples shipped with Kestrova (Open lists every file there among "
                       "them): nothing was written.  Choose another folder.";
    return decision;
}

}  // namespace

WriteTarget CheckSaveTarget(const Model& model, const fs::path& target) {
    return CheckProgramWrite(model, target, WriteKind::SuspensionSave);
}

WriteTarget CheckExportTarget(const Model& model, const fs::path& target) {
    return CheckProgramWrite(model, target, WriteKind::Export);
}

std::string RefusedExportTarget(const Model& model, const fs::path& target) {
    return CheckExportTarget(model, target).refusal;
}

}  // namespace kv
