#pragma once
// The whole program on the Qt host, offscreen, over a fresh seeded data folder, with an example
// suspension of the library open: the start without its questions, for the window tests and shots.
#include <gtest/gtest.h>

#include <QFont>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "demo_form.h"
#include "files/example_library.h"
#include "files/suspension_file_reader.h"
#include "files/suspension_file_writer.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/qt/qt_host.h"
#include "shell/application.h"
#include "shell/row_titles.h"
#include "temporary_folder.h"

namespace kv::qt {

class ExampleApp {
  public:
    // A data folder named after `prefix`, seeded with the example library, and the program on it
    // (with `loggerLink` as its live link to the data logger, when one is given).
    explicit ExampleApp(const std::string& prefix, LoggerConversation* loggerLink = nullptr) : scratch_(prefix) {
        QFont::insertSubstitutions("MS Sans Serif", {"Arial", "Liberation Sans", "Nimbus Sans", "Helvetica"});
        seeded = SeedExampleLibrary(install, data).ok;
        app = std::make_unique<Application>(host, install, data, loggerLink);
        app->TheModel().prefs.ProgramFolder = data.string();
    }
    ~ExampleApp() { app.reset(); }
    ExampleApp(const ExampleApp&) = delete;
    ExampleApp& operator=(const ExampleApp&) = delete;

    Model& TheModel() { return app->TheModel(); }
    FrmMain& Main() { return app->Main(); }

    // Opens the library's example `name` as the suspension of the last run; false when it failed.
    bool Open(const std::string& name = "Double A-Arm Front") {
        Model& m = TheModel();
        OpenRequest request;
        request.file = "EXAMPLES\\" + name;
        std::int16_t mode = kOpenLibrary;
        FileContext ctx = app->Window().Files();
        if (OpenTestFile(ctx, mode, request) != OpenOutcome::Opened) return false;
        m.session.SuspensionLoaded = 1;
        return true;
    }

    // Seeded, the example open and the main window shown; false when the seeding or the opening failed.
    bool OpenAndShowMain(const std::string& name = "Double A-Arm Front") {
        if (!seeded || !Open(name)) return false;
        ShowMain();
        return true;
    }

    // Saves the open example as the working copy, with its suspension type, as a sweep wants it;
    // false when it failed.
    bool SaveWorkingCopy() {
        Model& m = TheModel();
        m.session.SuspensionType = CInt(Val(m.specs.SpecText[m.specs.SpecSectionStart[2] + 16]));
        FileContext ctx = app->Window().Files();
        return SaveTestFile(ctx, SaveRequest(kSaveWorkingCopy));
    }

    // Every tip seen, and the graph of the camber of both sides against dive from -3 to 3 by .5,
    // titled after the example.
    void ChooseCamberAgainstDive() {
        Model& m = TheModel();
        for (int i = 0; i <= 40; ++i) m.session.TipShown[i] = 1;
        const char* items[] = {" 0", " 2", " 1", "-3", "3", ".5", " 0", "", "", ""};
        for (int i = 0; i < 10; ++i) m.sweep.GraphSettings[i] = items[i];
        m.sweep.GraphOutputsSelected[2] = 1;
        m.history.HistoryGraphTitle[0] = "Double A-Arm Front";
        m.graph.GraphCaptionName = "Double A-Arm Front";
    }

    // What the start-up's settings stage does once the preferences are known, then the main window
    // shown normal at 15360 x 10800 twips, its start done and the first-use tip of the grid seen.
    void ShowMain() {
        Model& m = TheModel();
        FrmMain& f = Main();
        m.session.TipShown[23] = 2;
        SetPointAxisLabels(m);
        LoadRowTitles(m, host, install);
        app->Window().StartUpDone = 1;
        f.WindowState = kWindowNormal;
        f.Move(0, 0, 15360, 10800);
        host.Run([&] { f.Show(); });
        host.SyncAll();
    }

  private:
    test_support::TempFolder scratch_;
    QApplication& qapp_ = test::App();  // before the host

  public:
    const std::filesystem::path data = scratch_.path();
    const std::filesystem::path install{KV_DATA_DIR};
    bool seeded = false;
    QtHost host;
    // Destroyed before the host it shows its windows on.
    std::unique_ptr<Application> app;
};

}  // namespace kv::qt
