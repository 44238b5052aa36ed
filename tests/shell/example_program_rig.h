#pragma once
// The whole program on a scripted host over a temporary data folder seeded with the shipped
// examples, with one of them open as the suspension of the last run and the main window up.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "files/example_library.h"
#include "files/suspension_file_reader.h"
#include "main_window_rig.h"
#include "shell/application.h"
#include "shell/row_titles.h"
#include "specs/preferences_window.h"

namespace kv::testing_main {

// Preferences -> "Metric Inputs" (list 26) at `metric` -> OK, confirmed, as the person does it: the
// open suspension is converted with the preferences, and nothing else is asked or said.
inline void SwitchUnitsInPreferences(Application& app, ScriptedHost& host, int metric) {
    FrmPref& pref = app.PreferencesForm();
    app.Preferences().Open();
    pref.SSTab1.UserSelectTab(kPrefTabMainScreen);
    pref.Combo1[kPrefMetric].UserSelect(metric);
    host.ExpectMessage(metric == 1 ? "to Metric Inputs?" : "to English Inputs?", MsgAnswer::Yes)
        .ExpectMessage("Was saved with", MsgAnswer::Ok);
    pref.Command1[kPrefOk].UserClick();
    EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems());
}

struct ExampleProgramRig {
    // The library's example `example` open; with `everyTipSeen` no tip comes up, else only the first-use
    // tip of the grid is taken as seen.
    ExampleProgramRig(const char* example, bool everyTipSeen) {
        EXPECT_TRUE(SeedExampleLibrary(kShipped, data.path()).ok);
        host.SetClock(12 * 3600.0, 0.05);
        app = std::make_unique<Application>(host, kShipped, data.path());
        Model& m = app->TheModel();
        m.prefs.ProgramFolder = data.path().string();
        OpenRequest request;
        request.file = std::string("EXAMPLES\\") + example;
        std::int16_t mode = kOpenLibrary;
        FileContext ctx = app->Window().Files();
        EXPECT_EQ(OpenTestFile(ctx, mode, request), OpenOutcome::Opened);
        m.session.SuspensionLoaded = 1;
        SetPointAxisLabels(m);
        LoadRowTitles(m, host, kShipped);
        if (everyTipSeen) {
            for (int tip = 0; tip <= 40; ++tip) m.session.TipShown[tip] = 2;
        } else {
            m.session.TipShown[23] = 2;
        }
        app->Window().StartUpDone = 1;
        app->Main().Enabled = true;
        app->Main().Show();
        app->Window().InitMainWindow();
    }
    ~ExampleProgramRig() { app.reset(); }
    ExampleProgramRig(const ExampleProgramRig&) = delete;
    ExampleProgramRig& operator=(const ExampleProgramRig&) = delete;

    void ExpectNoProblems() { EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems()); }

    // Preferences -> "Metric Inputs" (list 26) at `metric` -> OK, confirmed; the suspension is
    // converted and the main window redrawn.
    void SwitchUnits(int metric) {
        SwitchUnitsInPreferences(*app, host, metric);
        app->Window().DrawTabs();
    }

    TempFolder data;
    ScriptedHost host;
    std::unique_ptr<Application> app;
};

}  // namespace kv::testing_main
