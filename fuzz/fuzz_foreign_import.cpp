// Arbitrary bytes as a foreign vehicle file: read as a 2-D sibling file, an oval-track sibling
// file and a ".200" file, each for a preview and for an import, and once through the reader with
// the importers in place. Nothing may crash; a preview changes neither the point table nor the
// specs; an import changes only the current end's point rows (the other end is left empty), the
// specs 30 to 50, the comments, and the type of the end it fills (a double A-arm end); a file cut
// short, one whose values are not the format's, or one the importers do not take, changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "files/file_links.h"
#include "files/foreign_import.h"
#include "files/suspension_file_reader.h"
#include "fuzz_check.h"
#include "model/model.h"
#include "platform/null_host.h"

namespace {

using kv_fuzz::Check;

void Prepare(kv::Model& m) {
    for (int n = 0; n <= 250; ++n) m.specs.SpecText[n] = "before" + std::to_string(n);
    for (int e = 0; e <= 1; ++e)
        for (int r = 0; r <= 51; ++r)
            for (int c = 0; c <= 6; ++c) m.specs.PointSpecText(e, r, c) = "b" + std::to_string(r * 7 + c);
    m.specs.TestComments = "before\r\n";
    m.specs.CurrentFilePath = "/before/Cat/file";
}

std::string FirstLine(const std::string& bytes) {
    const std::size_t end = bytes.find_first_of("\r\n");
    return bytes.substr(0, end == std::string::npos ? bytes.size() : end);
}

class ImportingLinks : public kv::NoScreenLinks {
  public:
    ImportingLinks(kv::Model& m, kv::Host& host) : m_(m), host_(host) {}
    std::int16_t ImportForeignFile(const kv::ForeignFileRequest& request) override {
        return kv::ImportForeignFile(m_, host_, request);
    }
    // No row titles here: an open that would convert is refused, and leaves the model as it was.
    kv::RowKindsRead RowKindsOf(std::int16_t, std::int16_t) override { return {{}, "no row titles"}; }

  private:
    kv::Model& m_;
    kv::Host& host_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string raw(reinterpret_cast<const char*>(data), size);
    static const std::unique_ptr<kv::Model> before = [] {
        auto m = std::make_unique<kv::Model>();
        Prepare(*m);
        return m;
    }();
    static const std::unique_ptr<kv::Model> model = std::make_unique<kv::Model>();
    kv::NullHost host;

    const std::string variants[] = {std::string(kv::kTwoDSignature) + "\r\n" + raw,
                                    std::string(kv::kOvalTrackSignature) + "\r\n" + raw, raw};
    const std::string paths[] = {"/fuzz/a", "/fuzz/b", "/fuzz/c.200"};
    const std::int16_t kinds[] = {kv::kForeignSibling, kv::kForeignSibling, kv::kForeignDot200};
    // The first byte picks the current end.
    const std::int16_t end = size > 0 && (data[0] & 1) ? 1 : 0;
    for (int v = 0; v < 3; ++v) {
        const std::string first = FirstLine(variants[v]);
        for (std::int16_t mode : {std::int16_t{2}, std::int16_t{3}}) {
            model->specs = before->specs;
            model->session.CurrentEnd = end;
            const std::int16_t kind =
                kv::ImportForeignFile(*model, host, kv::ForeignFileRequest{first, variants[v], mode, paths[v]});
            // A file that ends before the last value the import reads, or a ".200" file holding a
            // value the format does not, is refused whole.
            if (kind == kv::kForeignCutShort || kind == kv::kForeignUnfit) {
                if (kind == kv::kForeignUnfit) Check(v == 2);
                Check(model->specs.PointSpecText == before->specs.PointSpecText);
                Check(model->specs.SpecText == before->specs.SpecText);
                Check(model->specs.TestComments == before->specs.TestComments);
                continue;
            }
            // The raw bytes may carry a signature of their own.
            if (v < 2) Check(kind == kinds[v]);
            Check(kind == kv::kForeignSibling || kind == kv::kForeignDot200);
            if (mode == 2) {
                Check(model->specs.PointSpecText == before->specs.PointSpecText);
                Check(model->specs.SpecText == before->specs.SpecText);
                continue;
            }
            for (int r = 0; r <= 51; ++r)
                for (int c = 0; c <= 6; ++c) Check(model->specs.PointSpecText(1 - end, r, c).empty());
            // The end filled is made a double A-arm end: its type and lateral-link item (front 46
            // and 48, inside the specs the import fills; rear 76 and 78).
            const int type = 46 + 30 * end;
            const int lateralLink = 48 + 30 * end;
            Check(model->specs.SpecText[type] == "0" && model->specs.SpecText[lateralLink] == "0");
            for (int n = 0; n <= 250; ++n) {
                if (n == type || n == lateralLink) continue;
                if (n < 30 || n > 50) Check(model->specs.SpecText[n] == before->specs.SpecText[n]);
            }
        }
    }

    // Through the reader: a file it refuses leaves the current suspension as it was.
    model->specs = before->specs;
    ImportingLinks links(*model, host);
    kv::FileContext ctx{*model, host, links};
    if (!kv::OpenSuspensionContent(ctx, 3, "/fuzz/Cat/file", raw)) {
        Check(model->specs.SpecText == before->specs.SpecText);
        Check(model->specs.PointSpecText == before->specs.PointSpecText);
        Check(model->specs.TestComments == before->specs.TestComments);
    }
    return 0;
}
