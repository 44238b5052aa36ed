#pragma once
// Shared pieces of the file tests: a temporary data folder, links that record what the file
// routines asked of the windows, and a model filled with a recognisable suspension.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "files/file_links.h"
#include "model/model.h"
#include "platform/folders.h"
#include "platform/scripted_host.h"
#include "temporary_folder.h"

namespace kv::suspension_test {

// A fresh folder under the system's temporary folder, removed at the end.
class TempFolder : public test_support::TempFolder {
  public:
    TempFolder() : test_support::TempFolder("kv-files") {}
};

inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Records what the file routines asked of the windows around them.
class RecordingLinks : public FileRoutineLinks {
  public:
    std::vector<std::string> calls;
    std::optional<std::string> comments;  // the main window's comments box, when there is one
    std::int16_t importResult = -2;
    std::function<void()> onLoadRowTitles;
    // The row kinds of a suspension type and variant; empty: none. `rowKindsProblem`, when not
    // empty, is what every call answers instead (a damaged row-title file).
    std::function<RowKindTable(std::int16_t, std::int16_t)> onRowKinds;
    std::string rowKindsProblem;

    void ShowOpenDialog() override { calls.push_back("ShowOpenDialog"); }
    void ShowSaveDialog() override { calls.push_back("ShowSaveDialog"); }
    void CloseSaveDialog() override { calls.push_back("CloseSaveDialog"); }
    void CloseHistoryWindow() override { calls.push_back("CloseHistoryWindow"); }
    std::optional<std::string> MainCommentsText() override { return comments; }
    void SetMainCommentsText(const std::string& text) override {
        calls.push_back("SetMainCommentsText");
        comments = text;
    }
    void SetMainCaption() override { calls.push_back("SetMainCaption"); }
    // No cell editor, entry or tip here.
    void StorePendingEntry() override {}
    void CloseCellEditor() override {}
    void WithdrawOpeningTip() override {}
    void LoadRowTitles() override {
        calls.push_back("LoadRowTitles");
        if (onLoadRowTitles) onLoadRowTitles();
    }
    RowKindsRead RowKindsOf(std::int16_t type, std::int16_t subType) override {
        calls.push_back("RowKindsOf(" + std::to_string(type) + "," + std::to_string(subType) + ")");
        if (!rowKindsProblem.empty()) return {{}, rowKindsProblem};
        return {onRowKinds ? onRowKinds(type, subType) : RowKindTable{}, {}};
    }
    void PushCurrentToHistory(std::int16_t mode) override {
        calls.push_back("PushCurrentToHistory(" + std::to_string(mode) + ")");
    }
    std::int16_t ImportForeignFile(const ForeignFileRequest& request) override {
        calls.push_back("ImportForeignFile(" + request.firstLine.substr(0, 20) + ")");
        return importResult;
    }
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call;
        return n;
    }
};

// A model, a scripted host and recording links on a temporary data folder, which is also
// `ProgramFolder`.
class FilesTest : public ::testing::Test {
  protected:
    FilesTest() : model_(std::make_unique<Model>()), ctx_{*model_, host_, links_} {
        model_->session.DataFolder = data_.path().string();
        model_->prefs.ProgramFolder = data_.path().string();
    }

    Model& m() { return *model_; }
    std::filesystem::path Library() const { return data_.path() / "3D-Data"; }
    std::string Lib() const { return data_.path().string() + "/3D-Data"; }

    TempFolder data_;
    std::unique_ptr<Model> model_;
    ScriptedHost host_;
    RecordingLinks links_;
    FileContext ctx_;
};

// Fills every filed spec and point cell with a text that names it, and gives the comments and
// paths recognisable texts.
inline void FillRecognisable(Model& m, const std::string& tag) {
    for (int n = 0; n <= 250; ++n) m.specs.SpecText[n] = tag + "s" + std::to_string(n);
    m.specs.SpecText[46] = "1";
    m.specs.SpecText[76] = "5";
    for (int e = 0; e <= 1; ++e) {
        for (int r = 0; r <= 50; ++r) {
            for (int c = 0; c <= 5; ++c) {
                m.specs.PointSpecText(e, r, c) =
                    tag + std::to_string(e) + "." + std::to_string(r) + "." + std::to_string(c);
            }
        }
    }
    for (int c = 0; c <= 5; ++c) {
        m.specs.PointSpecText(0, 39, c) = "." + std::to_string(c + 1);
        m.specs.PointSpecText(1, 39, c) = "-" + std::to_string(c) + ".25";
    }
    m.specs.TestComments = tag + " first line\r\n" + tag + " second line\r\n";
    m.specs.SecondComments = "";
    m.specs.ThirdComments = tag + " third\r\n";
    m.specs.CurrentFilePath = "C:\\data\\3D-Data\\Street\\" + tag;
    m.specs.HeadFilePath = "C:\\data\\HEAD\\" + tag + "-head";
    m.specs.EngineFilePath = "C:\\data\\ENGINE\\" + tag + "-engine";
}

}  // namespace kv::suspension_test
