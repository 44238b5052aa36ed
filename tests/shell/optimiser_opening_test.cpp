// The optimiser in the whole program: the Optimize command's search runs the real analysis through
// the program's own wiring.

#include <gtest/gtest.h>

#include "files/example_library.h"
#include "files/suspension_file_reader.h"
#include "main_window_rig.h"
#include "platform/conv.h"
#include "shell/application.h"
#include "shell/row_titles.h"

namespace kv::testing_main {
namespace {

struct ProgramRig {
    explicit ProgramRig(const char* example) {
        SetDataFolder(data.path());
        EXPECT_TRUE(SeedExampleLibrary(kShipped, data.path()).ok);
        host.SetClock(12 * 3600.0, 0.05);
        app = std::make_unique<Application>(host, kShipped, data.path());
        Model& m = app->TheModel();
        m.prefs.ProgramFolder = data.path().string();
        m.session.TargetPath = std::string("EXAMPLES\\") + example;
        std::int16_t mode = kOpenLibrary;
        FileContext ctx = app->Window().Files();
        OpenTestFile(ctx, mode);
        EXPECT_EQ(m.session.FileOpenFailed, 0);
        m.session.SuspensionLoaded = 1;
        SetPointAxisLabels(m);
        LoadRowTitles(m, host, kShipped);
        for (int tip = 0; tip <= 40; ++tip) m.session.TipShown[tip] = 2;
        app->Window().StartUpDone = 1;
        app->Main().Enabled = true;
        app->Main().Show();
        app->Window().InitMainWindow();
    }
    ~ProgramRig() {
        app.reset();
        SetDataFolder({});
    }
    void ExpectNoProblems() { EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems()); }
    TempFolder data;
    ScriptedHost host;
    std::unique_ptr<Application> app;
};

TEST(OptimiserOpeningTest, TheOptimizeCommandSearchesWithTheRealAnalysis) {
    ProgramRig rig("Double A-Arm Front");
    Model& m = rig.app->TheModel();
    rig.app->Main().mnuOptimize.UserClick();
    FrmCalcData* w = rig.app->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "Optimize Suspension");
    EXPECT_TRUE(w->Command3.Enabled());
    const std::string height = m.specs.PointSpecText(m.session.CurrentEnd, 7, 1);
    w->Combo1[1].ListIndex = 1;  // the right tie-rod end
    w->CalcData[4].Text = ".1";
    w->CalcData[5].Text = ".1";
    w->Combo1[8].ListIndex = 0;   // .01
    w->Combo1[9].ListIndex = 0;   // no roll
    w->Combo1[10].ListIndex = 2;  // dive 2 to -2
    w->Combo1[11].ListIndex = 8;  // bump steer right
    rig.host.ExpectMessage("better than your current condition with:", MsgAnswer::No);
    w->Command3.UserClick();
    rig.ExpectNoProblems();
    EXPECT_TRUE(w->Loaded());
    EXPECT_EQ(m.specs.PointSpecText(m.session.CurrentEnd, 7, 1), height);
    EXPECT_TRUE(rig.app->Main().Enabled());
}

}  // namespace
}  // namespace kv::testing_main
