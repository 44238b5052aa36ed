// The cost of leaving the program once the person has answered: with an example open, changed and
// not saved, everything File -> Exit does after "Quit Kestrova ?" (Yes) and the save prompt (No):
// the working copy, the settings file and the clean-exit marker, each written to a temporary file,
// flushed to the disk and renamed over the old one. Whatever the program then takes to end is Qt's
// and the window system's.
//
//   build/bench/kestrova_bench --benchmark_filter=Exit
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "files/example_library.h"
#include "files/file_links.h"
#include "files/file_names.h"
#include "files/settings_file.h"
#include "files/suspension_file_reader.h"
#include "forms/frm_main.h"
#include "model/model.h"
#include "platform/scripted_host.h"
#include "shell/main_window.h"
#include "shell/row_titles.h"

namespace {

namespace fs = std::filesystem;

const fs::path kInstall = fs::path(KV_DATA_DIR);

class CommentsLinks : public kv::NoScreenLinks {
  public:
    explicit CommentsLinks(kv::FrmMain& frm) : frm_(frm) {}
    std::optional<std::string> MainCommentsText() override { return frm_.Text2.Text(); }
    void SetMainCommentsText(const std::string& text) override { frm_.Text2.Text = text; }
    kv::RowKindsRead RowKindsOf(std::int16_t type, std::int16_t subType) override {
        return kv::ReadRowKinds(kInstall, type, subType);
    }

  private:
    kv::FrmMain& frm_;
};

// A data folder of its own under the system's temporary folder, removed afterwards.
struct ScratchFolder {
    fs::path path = fs::temp_directory_path() / ("kv-exit-bench-" + std::to_string(::getpid()));
    ScratchFolder() { fs::create_directories(path); }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

struct ExitRig {
    ScratchFolder data;
    kv::ScriptedHost host;
    std::unique_ptr<kv::Model> model = std::make_unique<kv::Model>();
    kv::FrmMain frm{host};
    CommentsLinks files{frm};
    int ends = 0;
    kv::MainWindow win{*model, host, frm, files, Links(), kInstall, data.path};

    kv::MainWindowLinks Links() {
        kv::MainWindowLinks links;
        links.EndProgram = [this] { ++ends; };
        return links;
    }

    // Opens the shipped double A-arm example from the library seeded into the data folder.
    bool Open() {
        kv::Model& m = *model;
        m.session.DataFolder = data.path.string();
        if (!kv::SeedExampleLibrary(kInstall, data.path).ok) return false;
        m.prefs.ProgramFolder = data.path.string();
        kv::OpenRequest request;
        request.file = "EXAMPLES\\Double A-Arm Front";
        std::int16_t mode = kv::kOpenLibrary;
        kv::FileContext ctx = win.Files();
        const bool opened = kv::OpenTestFile(ctx, mode, request) == kv::OpenOutcome::Opened;
        m.session.SuspensionLoaded = 1;
        return opened;
    }
};

void BM_ExitAfterAnswers(benchmark::State& state) {
    ExitRig rig;
    if (!rig.Open()) {
        state.SkipWithError("the example did not open");
        return;
    }
    for (auto _ : state) {
        rig.model->specs.SpecsChanged = 1;
        rig.host.ExpectMessage("Quit Kestrova ?", kv::MsgAnswer::Yes)
            .ExpectMessage("Do you want to save your changes", kv::MsgAnswer::No);
        rig.win.ExitProgram();
    }
    if (!rig.host.Problems().empty()) state.SkipWithError(rig.host.Problems().front().c_str());
    if (rig.ends != static_cast<int>(state.iterations())) state.SkipWithError("the program did not end");
    if (!kv::CleanExitMarkerExists(rig.data.path)) state.SkipWithError("no clean-exit marker");
}

BENCHMARK(BM_ExitAfterAnswers)->Unit(benchmark::kMillisecond);

}  // namespace
