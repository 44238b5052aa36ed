#pragma once
// A fresh model, a scripted host and a temporary installation folder for the specs grid's tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/model.h"
#include "platform/scripted_host.h"
#include "shell/spec_tables.h"
#include "temporary_folder.h"

namespace kv::testing {

namespace fs = std::filesystem;

class SpecGridTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scratch_.emplace("kv-specgrid", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        install_ = scratch_->path();
        fs::create_directories(install_ / "text");
        fs::create_directories(install_ / "COMBO");
        InitSpecTables(m);
    }
    void TearDown() override { scratch_.reset(); }

    // Writes a file of the installation folder, one CR LF line per entry.
    void WriteLines(const std::string& relative, const std::vector<std::string>& lines) {
        std::ofstream out(install_ / relative, std::ios::binary);
        for (const std::string& line : lines) out << line << "\r\n";
    }

    // A spec of the current end's block of section 2.
    std::string& EndSpec(int offset) { return m.specs.SpecText[30 + 30 * m.session.CurrentEnd + offset]; }

    fs::path install_;
    std::optional<test_support::TempFolder> scratch_;
    std::unique_ptr<Model> model_ = std::make_unique<Model>();
    Model& m = *model_;
    ScriptedHost host;
};

// The shipped installation data of the repository.
inline fs::path ShippedData() { return fs::path(KV_DATA_DIR); }

}  // namespace kv::testing
