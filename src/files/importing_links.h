#pragma once
// The file routines' links for a model that is not the one on screen (a copy that reads a file for
// the graph, a test's model): a foreign file is imported into that model, and no window is asked
// for anything.

#include <cstdint>

#include "files/file_links.h"
#include "files/foreign_import.h"

namespace kv {

class ImportingLinks final : public FileRoutineLinks {
  public:
    // Both outlive the links.
    ImportingLinks(Model& model, Host& host) : model_(model), host_(host) {}
    std::int16_t ImportForeignFile(const ForeignFileRequest& request) override {
        return kv::ImportForeignFile(model_, host_, request);
    }

  private:
    Model& model_;
    Host& host_;
};

}  // namespace kv
