// Arbitrary bytes as a suspension file: parsed directly, and opened as the graph window's
// full-path open opens it (which replaces the current suspension), all in memory. Nothing may
// crash; a file that is refused leaves the current suspension exactly as it was; a file that opens
// can be written back and reads again as the same suspension.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "files/file_links.h"
#include "files/suspension_file_format.h"
#include "files/suspension_file_reader.h"
#include "fuzz_check.h"
#include "model/model.h"
#include "platform/null_host.h"
#include "platform/text_file.h"

namespace {

using kv_fuzz::Check;

constexpr const char* kShownPath = "/fuzz/Cat/file";

// A current suspension that no input can produce by accident.
void Prepare(kv::Model& m) {
    for (int n = 0; n <= 250; ++n) m.specs.SpecText[n] = "before" + std::to_string(n);
    for (int e = 0; e <= 1; ++e)
        for (int r = 0; r <= 51; ++r)
            for (int c = 0; c <= 6; ++c) m.specs.PointSpecText(e, r, c) = "b" + std::to_string(r * 7 + c);
    m.specs.TestComments = "before\r\n";
    m.specs.SecondComments = "second before\r\n";
    m.specs.ThirdComments = "third before\r\n";
    m.specs.CurrentFilePath = "C:\\before\\Cat\\file";
    m.specs.CurrentCategory = kShownPath;
    m.specs.HeadFilePath = "head before";
    m.specs.SpecsChanged = 1;
}

bool SameSuspension(const kv::Model& a, const kv::Model& b) {
    return a.specs.SpecText == b.specs.SpecText && a.specs.PointSpecText == b.specs.PointSpecText &&
           a.specs.TestComments == b.specs.TestComments && a.specs.SecondComments == b.specs.SecondComments &&
           a.specs.ThirdComments == b.specs.ThirdComments && a.specs.CurrentFilePath == b.specs.CurrentFilePath &&
           a.specs.CurrentCategory == b.specs.CurrentCategory && a.specs.HeadFilePath == b.specs.HeadFilePath &&
           a.specs.SpecsChanged == b.specs.SpecsChanged;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // The parser alone: an own file is either complete or refused with a reason.
    const kv::SuspensionFileParse parse = kv::ParseSuspensionFile(bytes);
    const bool own =
        parse.signature.kind != kv::SignatureKind::Foreign && parse.signature.kind != kv::SignatureKind::Refused;
    Check(parse.ok || !own || !parse.problem.empty());
    Check(!parse.ok || own);

    // Opened over a current suspension. Everything is made once; the suspension is prepared
    // afresh only after an open changed it, since a refused one leaves it as it was (checked).
    static const std::unique_ptr<kv::Model> before = [] {
        auto m = std::make_unique<kv::Model>();
        Prepare(*m);
        return m;
    }();
    static const std::unique_ptr<kv::Model> model = [] {
        auto m = std::make_unique<kv::Model>();
        m->specs = before->specs;
        return m;
    }();
    static kv::NullHost host;
    // No row titles here: an open that would convert is refused, and leaves the model as it was.
    struct NoRowTitles : kv::NoScreenLinks {
        kv::RowKindsRead RowKindsOf(std::int16_t, std::int16_t) override { return {{}, "no row titles"}; }
    };
    static NoRowTitles links;
    static bool changed = false;
    if (changed) model->specs = before->specs;
    changed = false;
    kv::FileContext ctx{*model, host, links};
    if (!kv::OpenSuspensionContent(ctx, 6, kShownPath, bytes)) {
        Check(SameSuspension(*model, *before));
        return 0;
    }
    changed = true;
    Check(parse.ok);
    Check(model->session.OpenFileKind == 0 || model->session.OpenFileKind == 10);

    // Written back, the suspension reads again as itself.
    kv::TextFileWriter writer("unused");
    kv::WriteSuspensionLines(writer, model->specs, false, false);
    const kv::SuspensionFileParse again = kv::ParseSuspensionFile(writer.Contents());
    Check(again.ok);
    Check(again.content.specs == model->specs.SpecText);
    for (int e = 0; e <= 1; ++e)
        for (int r = 0; r <= 50; ++r)
            for (int c = 0; c <= 5; ++c) Check(again.content.cells(e, r, c) == model->specs.PointSpecText(e, r, c));
    return 0;
}
