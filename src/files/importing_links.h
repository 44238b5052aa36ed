#pragma once
// The file routines' links for a model that is not the one on screen (a copy that reads a file for
// the graph, a test's model): a foreign file is imported into that model, the row kinds come from
// the links given (those of the program's row titles), and no window is asked for anything.

#include <cstdint>

#include "files/file_links.h"
#include "files/foreign_import.h"

namespace kv {

class ImportingLinks final : public NoScreenLinks {
  public:
    // All three outlive the links.
    ImportingLinks(Model& model, Host& host, FileRoutineLinks& rowKinds)
        : model_(model), host_(host), rowKinds_(rowKinds) {}
    std::int16_t ImportForeignFile(const ForeignFileRequest& request) override {
        return kv::ImportForeignFile(model_, host_, request);
    }
    RowKindsRead RowKindsOf(std::int16_t type, std::int16_t subType) override {
        return rowKinds_.RowKindsOf(type, subType);
    }

  private:
    Model& model_;
    Host& host_;
    FileRoutineLinks& rowKinds_;
};

}  // namespace kv
