// The calculation menu in the whole program: its menu commands open it, a new opening replaces the
// window before, and a tool's preview runs through the real analysis of the shown suspension.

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
        m.session.TipShown[23] = 2;
        app->Window().StartUpDone = 1;
        app->Main().Enabled = true;
        app->Main().Show();
        app->Window().InitMainWindow();
    }
    ~ProgramRig() {
        app.reset();
        SetDataFolder({});
    }
    TempFolder data;
    ScriptedHost host;
    std::unique_ptr<Application> app;
};

TEST(CalcMenuOpeningTest, TheMenuCommandsOpenTheWindowAsTheirTool) {
    ProgramRig rig("Double A-Arm Front");
    FrmMain& f = rig.app->Main();
    f.mnuReports.UserClick();
    FrmCalcData* first = rig.app->CalcMenuWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Loaded());
    EXPECT_EQ(rig.host.ActiveForm(), first);
    EXPECT_EQ(first->Command3.Caption(), "Make Report");
    EXPECT_EQ(first->Left(), 800);
    // Another tool replaces it; the first window is closed.
    f.mnuAdjust.UserClick();
    f.mnuShimRight.UserClick();
    EXPECT_FALSE(first->Loaded());
    FrmCalcData* shims = rig.app->CalcMenuWindow();
    ASSERT_NE(shims, nullptr);
    EXPECT_NE(shims, first);
    EXPECT_TRUE(shims->Loaded());
    EXPECT_EQ(rig.app->TheModel().session.CalcMenuMode, kCalcShims);
    EXPECT_EQ(rig.app->TheModel().session.CalcSide, 1);
    // Clicking the main window closes it without action.
    rig.host.ActivateForm(f);
    EXPECT_FALSE(shims->Loaded());
    EXPECT_TRUE(rig.host.Problems().empty()) << ::testing::PrintToString(rig.host.Problems());
}

TEST(CalcMenuOpeningTest, TheStrutPreviewRunsTheRealAnalysis) {
    ProgramRig rig("Strut Front");
    FrmMain& f = rig.app->Main();
    Model& m = rig.app->TheModel();
    f.mnuAdjust.UserClick();
    f.mnuAdjustRightStrut.UserClick();
    FrmCalcData* w = rig.app->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    // No move yet: the preview shows the right side's camber and caster as they stand.
    EXPECT_EQ(w->SolverPass, 1);
    EXPECT_EQ(m.points.SolveStatus, kSolveOk);
    EXPECT_EQ(w->CalcOutData[0].Caption(), Format(m.analysis.CamberAngles[1], "###.00"));
    EXPECT_EQ(w->CalcOutData[1].Caption(), Format(m.analysis.WheelAngles[1], "###.00"));
    EXPECT_FALSE(w->CalcOutData[0].Caption().empty());
    EXPECT_TRUE(rig.host.Problems().empty()) << ::testing::PrintToString(rig.host.Problems());
}

}  // namespace
}  // namespace kv::testing_main
