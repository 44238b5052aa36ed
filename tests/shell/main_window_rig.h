/*
 * Builds the main window for tests from a model, a scripted host, the form and a MainWindow over a
 * temporary data folder, with the shipped data as the installation. The window's links are lambdas
 * over the rig's own `this`: they record each call, and some run optional hooks or return outcomes
 * the test chooses. The members are constructed in declaration order, and the window comes last
 * because it takes every member above it. `LoadExample` seeds the library in the temporary folder
 * before opening an example from it.
 */
#pragma once
// The main window on a scripted host, over a temporary data folder and the shipped installation
// data. The windows it opens are recorded instead of shown: every call of a link adds a line to
// `calls` ("calc 1", "tip 23", "notice 4", "close notice", "calc menu 17", ...).

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "files/example_library.h"
#include "files/file_links.h"
#include "files/suspension_file_reader.h"
#include "forms/frm_main.h"
#include "model/model.h"
#include "platform/folders.h"
#include "platform/scripted_host.h"
#include "shell/main_window.h"
#include "shell/row_titles.h"
#include "temporary_folder.h"

namespace kv::testing_main {

namespace fs = std::filesystem;

struct TempFolder : test_support::TempFolder {
    // Each folder made through this rig is created under the "kv-main" prefix.
    TempFolder() : test_support::TempFolder("kv-main") {}
};

inline std::string ReadBytes(const fs::path& p) {
    // Binary mode keeps "\r\n" pairs as they are, and the whole file is read into one string.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const fs::path& p, const std::string& bytes) {
    // The file is truncated and then written in binary, so the bytes land exactly as given.
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// The main window's side of the file routines: its comments box and caption.
class WindowFileLinks : public NoScreenLinks {
  public:
    // Only a reference to the form is kept, so the form must outlive these links. MainRig declares
    // `frm` before `files`.
    explicit WindowFileLinks(FrmMain& frm) : frm_(frm) {}
    std::optional<std::string> MainCommentsText() override { return frm_.Text2.Text(); }
    void SetMainCommentsText(const std::string& text) override { frm_.Text2.Text = text; }
    // Row kinds always come from the shipped data folder, whatever data folder the session uses.
    RowKindsRead RowKindsOf(std::int16_t type, std::int16_t subType) override {
        return ReadRowKinds(fs::path(KV_DATA_DIR), type, subType);
    }

  private:
    FrmMain& frm_;
};

inline const fs::path kShipped = fs::path(KV_DATA_DIR);

struct MainRig {
    // Files that the window writes land in the rig's temporary folder rather than in the shipped
    // data.
    MainRig() { m.session.DataFolder = data.path().string(); }

    MainWindowLinks Links() {
        MainWindowLinks l;
        // The reference is recorded first. Then the test's hook runs, if one is set, so a test can
        // change state in the middle of a command.
        l.CalculateSuspension = [this](std::int16_t reference) {
            calls.push_back("calc " + std::to_string(reference));
            if (onCalculate) onCalculate();
        };
        l.OpenCalcMenu = [this] {
            // The call records the session's calc menu mode at the moment the menu is asked for.
            calls.push_back("calc menu " + std::to_string(m.session.CalcMenuMode));
            if (onCalcMenu) onCalcMenu();
        };
        l.ShowTip = [this](const std::function<void()>&) {
            calls.push_back("tip " + std::to_string(m.session.TipNumber));
            // The tip counts as shown at once, and `true` is returned as though it was displayed.
            m.session.TipShown[m.session.TipNumber] = 1;
            return true;
        };
        l.ShowNotice = [this](std::int16_t mode) { calls.push_back("notice " + std::to_string(mode)); };
        l.CloseNotice = [this] { calls.push_back("close notice"); };
        l.ShowTextViewer = [this](const std::string& text) {
            calls.push_back("viewer");
            // Only the latest text is kept. Tests check it after a single viewer call.
            viewerText = text;
        };
        l.ShowTextDocument = [this](const std::string& path, const std::string& title) {
            // Only the file name of the path is recorded, so the line does not depend on the
            // temporary folder.
            calls.push_back("document " + fs::path(path).filename().string() + " " + title);
        };
        l.StopAdvReq = [this] { calls.push_back("stop advise"); };
        l.UnloadClientForm = [this] { calls.push_back("unload client"); };
        // The line records which logged-data panel part was drawn.
        l.DrawLoggedDataPanel = [this] { calls.push_back("panel " + std::to_string(m.animation.LoggedPanelPart)); };
        l.UnloadDialogsOnMinimise = [this] {
            calls.push_back("unload dialogs");
            return true;
        };
        l.SaveChanges = [this] {
            calls.push_back("save");
            // The outcome comes from `saveEnds`, so a test picks how the save ends before the
            // command runs.
            return saveEnds;
        };
        l.EndProgram = [this] { calls.push_back("end"); };
        return l;
    }

    // Seeds the library with the shipped examples and opens one of them as the current suspension.
    void LoadExample(const std::string& name) {
        // The examples must be seeded before the open, because the request names a file under the
        // library's EXAMPLES folder. Setting `ProgramFolder` to the temporary folder makes the
        // library path resolve there.
        ASSERT_TRUE(SeedExampleLibrary(kShipped, data.path()).ok);
        m.prefs.ProgramFolder = data.path().string();
        OpenRequest request;
        request.file = "EXAMPLES\\" + name;
        std::int16_t mode = kOpenLibrary;
        FileContext ctx = win.Files();
        ASSERT_EQ(OpenTestFile(ctx, mode, request), OpenOutcome::Opened);
        // The rig marks the suspension as loaded itself after a successful open.
        m.session.SuspensionLoaded = 1;
    }

    int Count(const std::string& call) const {
        int n = 0;
        // This counts exact matches only, so "calc 1" does not match "calc 10".
        for (const std::string& c : calls) n += c == call ? 1 : 0;
        return n;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        // The text of each prompt is returned in the order the host received it.
        for (const Prompt& p : host.Prompts()) texts.push_back(p.text);
        return texts;
    }

    TempFolder data;
    ScriptedHost host;
    // The model lives on the heap. `m` refers to it for the rig's whole life.
    std::unique_ptr<Model> model = std::make_unique<Model>();
    Model& m = *model;
    FrmMain frm{host};
    WindowFileLinks files{frm};
    std::vector<std::string> calls;
    std::function<void()> onCalculate;
    std::function<void()> onCalcMenu;
    std::string viewerText;
    // How the save of the changes ends.
    ChangesSave saveEnds = ChangesSave::Saved;
    // The window is declared last so that every member it takes is already constructed. `Links()`
    // runs during this initialisation and captures `this`.
    MainWindow win{m, host, frm, files, Links(), kShipped, data.path()};
};

}  // namespace kv::testing_main
