#pragma once
// The main window with its menu commands on a scripted host, over a temporary data folder seeded
// with the shipped examples. The library dialogs are the file links (as in the program); the
// windows the menus open are recorded in `calls` instead of shown ("calc 5 side 0 dir 0",
// "new test", "prefs", ...), and so are the history pushes ("history 1 last 0").

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "files/example_library.h"
#include "files/file_names.h"
#include "files/library_dialogs.h"
#include "files/suspension_file_reader.h"
#include "forms/frm_main.h"
#include "main_window_rig.h"
#include "model/model.h"
#include "platform/folders.h"
#include "platform/scripted_host.h"
#include "shell/file_commands.h"
#include "shell/main_texts.h"
#include "shell/main_window.h"
#include "shell/menu_dispatch.h"
#include "shell/row_titles.h"

namespace kv::testing_menus {

namespace fs = std::filesystem;
using testing_main::kShipped;
using testing_main::ReadBytes;
using testing_main::TempFolder;
using testing_main::WriteBytes;

// The main window's side of the file routines, recording the history pushes with the value of
// `GraphLastSuspension` at the time ("history 1 last 0").
class RecordingLinks : public NoScreenLinks {
  public:
    RecordingLinks(FrmMain& frm, Model& m, std::vector<std::string>& calls) : frm_(frm), m_(m), calls_(calls) {}
    std::optional<std::string> MainCommentsText() override { return frm_.Text2.Text(); }
    void SetMainCommentsText(const std::string& text) override { frm_.Text2.Text = text; }
    void SetMainCaption() override { frm_.Caption = MainCaptionText(m_.session, m_.specs); }
    RowKindsRead RowKindsOf(std::int16_t type, std::int16_t subType) override {
        return ReadRowKinds(kShipped, type, subType);
    }
    void PushCurrentToHistory(std::int16_t mode) override {
        calls_.push_back("history " + std::to_string(mode) + " last " + std::to_string(m_.history.GraphLastSuspension));
    }

  private:
    FrmMain& frm_;
    Model& m_;
    std::vector<std::string>& calls_;
};

struct MenuRig {
    // Every window the menus open is there (recorded).
    MenuRig() : files(m, host, win, FileTargets()), menus(m, host, win, files, Targets()) {
        m.session.DataFolder = data.path().string();
        host.SetClock(12 * 3600.0, 0.05);  // the working copy's notice wait ends
        EXPECT_TRUE(SeedExampleLibrary(kShipped, data.path()).ok);
        m.prefs.ProgramFolder = data.path().string();
        frm.Show();
        frm.Enabled = true;
    }

    MainWindowLinks Links() {
        MainWindowLinks l;
        l.ShowTextViewer = [this](const std::string&) { calls.push_back("viewer"); };
        l.SaveChanges = [this] { return files.SaveChanges(); };
        l.EndProgram = [this] { calls.push_back("end"); };
        return l;
    }
    FileCommandTargets FileTargets() {
        FileCommandTargets t;
        t.ShowNewTest = [this] { calls.push_back("new test"); };
        return t;
    }
    MenuTargets Targets() {
        MenuTargets t;
        const auto record = [this](std::string call) { return [this, call] { calls.push_back(call); }; };
        t.UnloadCalcMenu = record("unload calc");
        t.ShowCalcMenu = [this] {
            const Session& s = m.session;
            calls.push_back("calc " + std::to_string(s.CalcMenuMode) + " side " + std::to_string(s.CalcSide) + " dir " +
                            std::to_string(s.ShimDirection) + " child " + std::to_string(s.ChildFormOpen));
        };
        t.ShowVehicleSpecs = record("vehicle specs");
        t.ShowPreferences = record("prefs");
        t.ShowHelpWindow = [this] {
            calls.push_back("help " + std::to_string(m.session.HelpTopic) + "/" + std::to_string(m.session.HelpPage));
        };
        t.ShowWindowsCommands = record("windows commands");
        t.ShowAbout = record("about");
        t.ShowUserManual = [this](const std::string& name) { calls.push_back("manual " + name); };
        t.ShowWebSite = [this](const std::string& address, const std::string& name) {
            calls.push_back("web " + address + " " + name);
        };
        t.SwapSides = record("swap");
        t.FlipZDirection = record("flip z");
        t.PrintScreenLayout = record("print layout");
        t.PrintScreenData = record("print data");
        t.PrintWorksheet = record("print worksheet");
        t.PrintDefinitions = record("definitions");
        t.ShowReadme = record("readme");
        t.ZoomDrawing = record("zoom");
        return t;
    }

    fs::path Library() const { return data.path() / "3D-Data"; }
    std::string Lib() const { return LibraryFolderText(m); }

    // Opens "category\name" of the library as the current suspension.
    void Open(const std::string& category, const std::string& name) {
        OpenRequest request;
        request.file = category + "\\" + name;
        std::int16_t mode = kOpenLibrary;
        FileContext ctx = win.Files();
        ASSERT_EQ(OpenTestFile(ctx, mode, request), OpenOutcome::Opened);
        m.session.SuspensionLoaded = 1;
        SetPointAxisLabels(m);
        LoadRowTitles(m, host, kShipped);
    }
    // A copy of an example in the category "Street" (created when missing).
    void CopyExample(const std::string& example, const std::string& category = "Street", const std::string& name = "") {
        fs::create_directories(Library() / category);
        fs::copy_file(Library() / "EXAMPLES" / example, Library() / category / (name.empty() ? example : name),
                      fs::copy_options::overwrite_existing);
    }

    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call ? 1 : 0;
        return n;
    }
    void ExpectNoProblems() const { EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems()); }

    TempFolder data;
    ScriptedHost host;
    std::unique_ptr<Model> model = std::make_unique<Model>();
    Model& m = *model;
    FrmMain frm{host};
    std::vector<std::string> calls;
    RecordingLinks links{frm, m, calls};
    LibraryDialogs dialogs{
        m, host, links, LibraryDialogHooks{[this] { calls.push_back("help window"); }, [this] { frm.Enabled = true; }},
        kShipped};
    MainWindow win{m, host, frm, dialogs, Links(), kShipped, data.path()};
    FileCommands files;
    MenuDispatch menus;
};

}  // namespace kv::testing_menus
