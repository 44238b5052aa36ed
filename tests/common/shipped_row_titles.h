#pragma once
// File-routine links with nothing but the row titles of the shipped installation, by which a
// conversion of units knows which rows hold lengths: for a model of a test's own, opened without
// the windows.

#include <cstdint>
#include <filesystem>

#include "files/file_links.h"
#include "shell/row_titles.h"

namespace kv::test_support {

class ShippedRowTitleLinks : public NoScreenLinks {
  public:
    RowKindsRead RowKindsOf(std::int16_t type, std::int16_t subType) override {
        return ReadRowKinds(std::filesystem::path(KV_DATA_DIR), type, subType);
    }
};

}  // namespace kv::test_support
