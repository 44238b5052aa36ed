// The main-screen refresh on snapshots of the program's state: menus by suspension type, end buttons,
// animation and live-link controls, the screen with no suspension, Squat and Dive, the working-copy
// save with a scripted clock, the layout, and refreshes asked for while one runs.
#include <gtest/gtest.h>

#include <array>

#include "example_program_rig.h"
#include "files/file_names.h"
#include "main_window_rig.h"
#include "platform/conv.h"
#include "platform/run_fault.h"

namespace kv {

namespace {

namespace fs = std::filesystem;

using testing_main::MainRig;

std::string& FrontSpec(Model& m, int item) { return m.specs.Spec(2, item); }

TEST(MainScreenRefreshTest, AdjustItemsAndOptimizeFollowTheSuspensionType) {
    struct Case {
        std::int16_t type;
        bool strut, shims, optimize;
    };
    const Case cases[] = {{0, false, true, true},   {1, true, false, true},   {2, false, false, false},
                          {3, false, false, false}, {7, false, false, false}, {8, false, true, false},
                          {9, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        MainRig rig;
        FrontSpec(rig.m, 16) = std::to_string(c.type);  // the shown end's type
        rig.m.analysis.StrutGeometryFlag = 1;
        rig.win.DrawTabs();
        FrmMain& f = rig.frm;
        EXPECT_EQ(f.mnuAdjustLeftStrut.Visible(), c.strut);
        EXPECT_EQ(f.mnuAdjustRightStrut.Visible(), c.strut);
        for (Menu* shim : {&f.mnuShimLeft, &f.mnuShimLeftUp, &f.mnuShimRight, &f.mnuShimRightUp}) {
            EXPECT_EQ(shim->Visible(), c.shims) << shim->Name();
        }
        // An upper arm is changed where one can be shimmed; a strut or a solid axle has none.
        EXPECT_EQ(f.mnuChangeLeftArm.Visible(), c.shims);
        EXPECT_EQ(f.mnuChangeRightArm.Visible(), c.shims);
        EXPECT_EQ(f.mnuOptimize.Enabled(), c.optimize);
        EXPECT_TRUE(f.mnuAdjust.Enabled());
        EXPECT_TRUE(f.mnuFlipZDirection.Visible());
        EXPECT_TRUE(rig.host.Problems().empty());
    }
}

TEST(MainScreenRefreshTest, NoUsableGeometryLastTimeDisablesAdjustOptimizeAndAnimate) {
    MainRig rig;
    rig.m.analysis.StrutGeometryFlag = 0;
    rig.win.DrawTabs();
    EXPECT_FALSE(rig.frm.mnuAdjust.Enabled());
    EXPECT_FALSE(rig.frm.mnuOptimize.Enabled());
    EXPECT_FALSE(rig.frm.mnuAnimate.Enabled());
}

TEST(MainScreenRefreshTest, SuspensionToAnalyzeChoosesTheEndAndItsButtons) {
    struct Case {
        const char* analyze;
        std::int16_t endBefore, endAfter;
        bool frontShown, rearShown, frontBold, rearBold;
    };
    const Case cases[] = {
        {"0", 1, 0, true, false, true, false},  // front only forces the front end
        {"1", 0, 1, false, true, false, true},  // rear only forces the rear end
        {"2", 0, 0, true, true, true, false},  {"2", 1, 1, true, true, false, true},
        {"", 1, 0, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.analyze) + " from end " + std::to_string(c.endBefore));
        MainRig rig;
        FrontSpec(rig.m, 27) = c.analyze;
        rig.m.session.CurrentEnd = c.endBefore;
        rig.win.DrawTabs();
        EXPECT_EQ(rig.m.session.CurrentEnd, c.endAfter);
        EXPECT_EQ(rig.frm.Command1[8].Visible(), c.frontShown);
        EXPECT_EQ(rig.frm.Command1[9].Visible(), c.rearShown);
        if (c.frontShown) {
            EXPECT_EQ(rig.frm.Command1[8].FontBold(), c.frontBold);
        }
        if (c.rearShown) {
            EXPECT_EQ(rig.frm.Command1[9].FontBold(), c.rearBold);
        }
    }
}

TEST(MainScreenRefreshTest, AnimationAndLiveLinkControls) {
    struct Case {
        const char* what;
        std::int16_t step, source, advise, time, rpm, dist;
        bool off, others, stepBox, timeBox, rpmLabel, distLabel, armMenus;
    };
    const Case cases[] = {
        {"still", 0, 3, 0, 1, 1, 1, false, false, false, false, false, false, true},
        {"script", 5, 0, 0, 0, 0, 0, true, true, true, true, false, false, true},
        {"four-field file", 5, 1, 0, 0, 0, 0, true, true, true, true, false, false, true},
        {"wide file", 5, 3, 0, 0, 0, 0, true, true, true, true, true, true, true},
        // The live link shows only Animate-Off of the seven buttons, whatever the step.
        {"live, time only", 0, 3, 1, 1, 0, 0, true, false, false, true, false, false, false},
        {"live, all channels", 4, 3, 1, 1, 1, 1, true, false, false, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainRig rig;
        Animation& a = rig.m.animation;
        a.AnimationStep = c.step;
        a.AnimationSource = c.source;
        DdeClientFields& dde = rig.m.session.LoggerClient;
        dde.DDEML_AdvReq_Active = c.advise;
        dde.DDEML_Time_Valid = c.time;
        dde.DDEML_EngRPM_Valid = c.rpm;
        dde.DDEML_Dist_Valid = c.dist;
        FrmMain& f = rig.frm;
        f.Label12[2].Visible = true;
        rig.win.DrawTabs();
        EXPECT_EQ(f.Command1[0].Visible(), c.off);
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(f.Command1[i].Visible(), c.others) << i;
        EXPECT_EQ(f.SpecData[4].Visible(), c.stepBox);
        EXPECT_EQ(f.Label12[0].Visible(), c.stepBox);
        EXPECT_EQ(f.SpecData[5].Visible(), c.timeBox);
        EXPECT_EQ(f.Label12[1].Visible(), c.timeBox);
        EXPECT_EQ(f.Label12[3].Visible(), c.rpmLabel);
        EXPECT_EQ(f.Label12[4].Visible(), c.distLabel);
        EXPECT_EQ(f.mnuChangeLeftArm.Visible(), c.armMenus);
        EXPECT_EQ(f.mnuChangeRightArm.Visible(), c.armMenus);
        EXPECT_EQ(f.divider12.Visible(), c.armMenus);
        // "Binding / Error" is hidden whenever no animation runs.
        EXPECT_EQ(f.Label12[2].Visible(), c.step != 0);
    }
}

TEST(MainScreenRefreshTest, NoSuspensionScreenShowsTheInstructionsAndSavesNothing) {
    MainRig rig;
    Model& m = rig.m;
    m.session.SuspensionLoaded = 0;
    m.session.MsgNewSuspension = " starting a New Suspension, it is usually best";
    // An edit is pending and the clock is past ten minutes: with a suspension loaded this saves.
    m.specs.SpecsChanged = 1;
    m.specs.ChangedForSave = 1;
    rig.host.SetClock(12 * 3600.0, 0.1);
    testing_main::WriteBytes(WorkingCopyPath(rig.m), "the only copy\r\n");
    rig.win.DrawTabs();

    FrmMain& f = rig.frm;
    EXPECT_FALSE(f.Frame3D3.Visible());
    EXPECT_FALSE(f.Frame3D2.Visible());
    EXPECT_FALSE(f.Picture1.Visible());
    EXPECT_FALSE(f.mnuEdit.Enabled());
    EXPECT_TRUE(f.Label8.Visible());
    EXPECT_TRUE(f.Label9.Visible());
    EXPECT_EQ(f.Label8.Caption(),
              "Click on 'File' in the upper left corner, then select 'New' to start a new Suspension, or 'Open' to "
              "open a previously saved or example Suspension.");
    EXPECT_EQ(f.Label9.Caption(), "Note:  If starting a New Suspension, it is usually best");
    EXPECT_FALSE(f.Line3.Visible());
    EXPECT_FALSE(f.Line4.Visible());
    EXPECT_FALSE(f.Line5.Visible());
    // Nothing analysed, nothing saved over the working copy, and the edit mark consumed.
    EXPECT_TRUE(rig.calls.empty());
    EXPECT_EQ(testing_main::ReadBytes(WorkingCopyPath(rig.m)), "the only copy\r\n");
    EXPECT_EQ(m.specs.ChangedForSave, 0);
    EXPECT_EQ(rig.win.RefreshCount, 1);
}

TEST(MainScreenRefreshTest, LoadedSuspensionFillsTheGridAndRunsOneAnalysis) {
    MainRig rig;
    rig.LoadExample("Double A-Arm Front");
    Model& m = rig.m;
    m.specs.TestComments = "comments of the example";
    m.session.GridNumberFormat.clear();
    rig.host.SetClock(300, 0.1);  // 00:05, no edit: no save
    rig.win.DrawTabs();

    FrmMain& f = rig.frm;
    EXPECT_TRUE(f.Picture1.Visible());
    EXPECT_TRUE(f.Frame3D3.Visible());
    EXPECT_FALSE(f.Frame3D2.Visible());
    EXPECT_FALSE(f.Label8.Visible());
    EXPECT_TRUE(f.mnuEdit.Enabled());
    EXPECT_EQ(rig.calls, std::vector<std::string>{"calc 1"});
    EXPECT_EQ(f.Grid1.Rows(), 69);
    EXPECT_EQ(f.Grid1.Cols(), 9);
    // Right side in columns 2 to 4, left side in 6 to 8 (seen from the front).
    EXPECT_EQ(f.Grid1.TextMatrix(1, 2), m.specs.PointSpecText(0, 0, 0));
    EXPECT_EQ(f.Grid1.TextMatrix(1, 6), m.specs.PointSpecText(0, 0, 3));
    EXPECT_EQ(f.Grid1.TextMatrix(1, 0), m.session.RowTitles[1]);
    EXPECT_EQ(f.Text2.Text(), "comments of the example");
    EXPECT_EQ(f.Grid1.Row(), 1);
    EXPECT_EQ(f.Grid1.Col(), 2);
    EXPECT_EQ(f.Grid1.TopRow(), 1);
    EXPECT_EQ(f.Grid1.LeftCol(), 2);
    EXPECT_EQ(m.session.GridNumberFormat, Val(m.specs.SpecText[0]) != 0 ? "#####.0" : "#####.00");
    EXPECT_FALSE(fs::exists(WorkingCopyPath(rig.m)));
    EXPECT_EQ(f.ScreenMousePointer(), kPointerHourglass);  // the analysis run sets it back
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST(MainScreenRefreshTest, TheRearEndSquatsAndHasNoSteerInput) {
    for (std::int16_t rear : {1, 0}) {
        MainRig rig;
        rig.LoadExample("Double A-Arm Front");
        rig.host.SetClock(300, 0.1);
        FrontSpec(rig.m, 27) = "2";  // both ends, the one asked for shown
        rig.m.session.CurrentEnd = rear;
        rig.win.DrawTabs();
        EXPECT_EQ(rig.m.points.SolveRearFlag, rear);
        EXPECT_EQ(rig.frm.Label5[2].Caption(), rear ? "Squat" : "Dive");
        EXPECT_EQ(rig.frm.Label5[4].Visible(), rear == 0);
        EXPECT_EQ(rig.frm.Spin1[2].Visible(), rear == 0);
        EXPECT_EQ(rig.frm.SpecData[2].Visible(), rear == 0);
    }
}

TEST(MainScreenRefreshTest, WorkingCopySaveDecision) {
    struct Case {
        const char* what;
        float lastSave;
        double clock;
        std::int16_t changed, changedForSave;
        bool saves;
    };
    const Case cases[] = {
        {"first refresh after 00:10", 0, 601, 0, 0, true},
        {"first refresh before 00:10", 0, 599, 0, 0, false},
        {"an edit since the last refresh", 1000, 1100, 1, 1, true},
        {"changed, but saved since", 1000, 1100, 1, 0, false},
        {"ten minutes after the last save", 1000, 1601, 0, 0, true},
        {"just under ten minutes", 1000, 1599, 0, 0, false},
        {"past midnight", 86000, 30, 0, 0, true},
        {"the same second", 86000, 86000, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainRig rig;
        rig.LoadExample("Double A-Arm Front");
        Model& m = rig.m;
        m.specs.SpecsChanged = c.changed;
        m.specs.ChangedForSave = c.changedForSave;
        m.session.CurrentEnd = 0;
        rig.win.LastAutoSaveTime = c.lastSave;
        rig.host.SetClock(c.clock, 0.05);
        rig.win.DrawTabs();
        EXPECT_EQ(fs::exists(WorkingCopyPath(rig.m)), c.saves);
        EXPECT_EQ(rig.Count("notice 4"), c.saves ? 1 : 0);
        EXPECT_EQ(rig.Count("close notice"), c.saves ? 1 : 0);
        EXPECT_EQ(m.specs.ChangedForSave, 0);
        if (c.saves) {
            EXPECT_EQ(rig.win.NoticeMode, kNoticeAutoSave);
            // The notice stayed up at least 0.6 s of the clock before the save.
            EXPECT_GT(rig.win.LastAutoSaveTime, static_cast<float>(c.clock) + 0.6f - (c.clock > 86000 ? 86400 : 0));
            // The working copy holds the specs as they were when the refresh started.
            EXPECT_NE(testing_main::ReadBytes(WorkingCopyPath(rig.m)).find(m.specs.PointSpecText(0, 0, 0)),
                      std::string::npos);
        } else {
            EXPECT_EQ(rig.win.LastAutoSaveTime, c.lastSave);
        }
        EXPECT_TRUE(rig.host.Problems().empty());
    }
}

TEST(MainScreenRefreshTest, GridFrameAndRulesFollowTheStripWidthAndViewingSide) {
    struct Case {
        double stripWidth;
        std::int16_t fromFront;
        double frameWidth;
    };
    for (const Case& c : {Case{11900, 1, 9135}, Case{11901, 1, 11550}, Case{15000, 0, 11550}}) {
        SCOPED_TRACE(c.stripWidth);
        MainRig rig;
        rig.LoadExample("Double A-Arm Front");
        rig.host.SetClock(300, 0.1);
        rig.m.prefs.ViewFromFront = c.fromFront;
        rig.frm.Picture3.Width = c.stripWidth;
        rig.win.DrawTabs();
        FrmMain& f = rig.frm;
        EXPECT_EQ(f.Frame3D3.Width(), c.frameWidth);
        EXPECT_EQ(f.Grid1.Width(), c.frameWidth - 200);
        const double scale = c.frameWidth / 9135;
        // The blue rule always lies over the right side's columns.
        LineControl& blue = f.Line11[0];
        LineControl& red = f.Line11[1];
        EXPECT_DOUBLE_EQ(blue.X1(), (c.fromFront == 1 ? 2620 : 5760) * scale);
        EXPECT_DOUBLE_EQ(blue.X2(), (c.fromFront == 1 ? 5660 : 8800) * scale);
        EXPECT_DOUBLE_EQ(red.X1(), (c.fromFront == 1 ? 5760 : 2620) * scale);
        EXPECT_EQ(blue.Y1(), f.Grid1.Top() - 60);
        EXPECT_EQ(f.Label6.Caption(), c.fromFront == 1 ? "This is a view from the front of car (right side of screen "
                                                         "is actually left side of car)."
                                                       : "This is a view from the rear of car (right side of screen "
                                                         "is actually right side of car).");
    }
}

// A row title longer than the title column's share widens that column (Four-Link Rear: its front's
// longest title less, its rear's "Panhard Bar Ends (Frame End=Lt Side), in" more); the rules over
// each side's columns move with the columns: each end of each rule stands the same way against the
// grid's columns as drawn, whatever the titles take.
TEST(MainScreenRefreshTest, TheSideRulesStandOverTheirColumnsWhateverTheTitlesTake) {
    // Each rule end less the drawn edge it stands nearest: the start of column 2, the end of
    // column 4, the start of column 6 and the grid's last column's end.
    const auto offsets = [](FrmMain& f) {
        std::array<double, 10> edge{};
        for (int c = 0; c < 9; ++c) {
            edge[static_cast<std::size_t>(c + 1)] = edge[static_cast<std::size_t>(c)] + f.Grid1.ColWidth(c);
        }
        const bool fromFront = f.Line11[0].X1() < f.Line11[1].X1();
        const LineControl& nearRule = fromFront ? f.Line11[0] : f.Line11[1];
        const LineControl& farRule = fromFront ? f.Line11[1] : f.Line11[0];
        return std::array<double, 4>{nearRule.X1() - edge[2], nearRule.X2() - edge[5], farRule.X1() - edge[6],
                                     farRule.X2() - edge[9]};
    };
    testing_main::ExampleProgramRig rig("Four-Link Rear", true);
    FrmMain& f = rig.app->Main();
    f.Command1[8].UserClick();
    const double frontTitles = f.Grid1.ColWidth(0);
    const std::array<double, 4> front = offsets(f);
    f.Command1[9].UserClick();
    ASSERT_GT(f.Grid1.ColWidth(0), frontTitles + 50);  // the rear's titles take more
    const std::array<double, 4> rear = offsets(f);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(rear[k], front[k], 3) << k;
    rig.ExpectNoProblems();
}

TEST(MainScreenRefreshTest, ViewTabsAndLayoutOfEachView) {
    MainRig rig;
    rig.LoadExample("Double A-Arm Front");
    rig.host.SetClock(300, 0.1);
    FrmMain& f = rig.frm;
    f.Height = 9000;
    const char* captions[] = {"Front View", "Side View", "Top View", "No View"};
    for (std::int16_t view = 0; view <= 3; ++view) {
        SCOPED_TRACE(view);
        rig.m.session.ViewMode = view;
        rig.win.DrawTabs();
        for (int i = 0; i <= 3; ++i) {
            EXPECT_EQ(f.Label1[i].Caption(), captions[i]);
            EXPECT_EQ(f.Label1[i].ForeColor(), i == view ? QBColor(0) : QBColor(8));
            EXPECT_EQ(f.Label1[i].Left(), 100 + 1100 * i + 140);
            EXPECT_EQ(f.Label1[i].Top(), 110);
            EXPECT_TRUE(f.Label1[i].Visible());
        }
        for (int i = 4; i <= 15; ++i) EXPECT_FALSE(f.Label1[i].Visible());
        // The base line is open under the selected tab: it ends at the tab's left and starts again at its right.
        const std::vector<DrawOp>& ops = f.Picture3.Drawing().Ops();
        ASSERT_GE(ops.size(), 28u);
        EXPECT_EQ(ops[24].x1, 100 + 1100 * view);
        EXPECT_EQ(ops[27].x2, 100 + 1100 * (view + 1));
        EXPECT_EQ(ops[27].color, QBColor(15));
        if (view == kViewNone) {
            EXPECT_FALSE(f.Picture1.Visible());
            EXPECT_EQ(f.Frame3D3.Top(), 10);
            EXPECT_EQ(f.Frame3D3.Height(), 9000 - 495 - 900);
            EXPECT_EQ(f.Grid1.Height(), 9000 - 495 - 900 - 300);
            EXPECT_EQ(f.Picture2.Height(), 9000 - 495 - 700);
        } else {
            EXPECT_TRUE(f.Picture1.Visible());
            EXPECT_EQ(f.Frame3D3.Top(), 4100);
            EXPECT_EQ(f.Frame3D3.Height(), 9000 - 495 - 4095 - 600);
            EXPECT_EQ(f.Grid1.Top(), 240);
            EXPECT_EQ(f.Picture2.Height(), 9000 - 495 - 400);
        }
        EXPECT_EQ(f.Line4.Y1(), f.Picture2.Height() - 100);
    }
    EXPECT_EQ(f.Label6.Caption(), "This is a top view (bottom of screen is front of car).");
}

TEST(MainScreenRefreshTest, PlaybackPanelLaysOutItsGaugesAndDrawsThreeParts) {
    MainRig rig;
    rig.LoadExample("Double A-Arm Front");
    rig.host.SetClock(300, 0.1);
    FrmMain& f = rig.frm;
    f.Picture11.Visible = true;
    rig.win.ArrangeMainWindow();
    EXPECT_DOUBLE_EQ(f.Picture11.Width(), f.Frame3D3.Width() * 0.975);
    EXPECT_DOUBLE_EQ(f.Picture11.Height(), f.Picture11.Width() * 0.2);
    EXPECT_DOUBLE_EQ(f.Picture7.Left(), f.Picture6.Left() + f.Picture6.Width() + 50);
    EXPECT_DOUBLE_EQ(f.Picture10.Width(), f.Picture6.Width());
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"panel 0", "panel 1", "panel -1"}));
    // The grid is placed by the panel's height of the previous layout.
    EXPECT_EQ(f.Grid1.Top(), 240 + 2175 + 240);
}

TEST(MainScreenRefreshTest, RowTitlesReloadWhenTheirKeysChangeOrTheEndsWereSwitched) {
    MainRig rig;
    rig.LoadExample("Double A-Arm Front");
    rig.host.SetClock(300, 0.1);
    Model& m = rig.m;
    rig.win.DrawTabs();
    m.session.RowTitles[1] = "stale";
    rig.win.DrawTabs();
    EXPECT_EQ(m.session.RowTitles[1], "stale");  // nothing changed: the titles stay
    rig.win.EndSwitched = 1;
    rig.win.DrawTabs();
    EXPECT_NE(m.session.RowTitles[1], "stale");
    EXPECT_EQ(rig.win.RowTitleKey[0], m.session.SuspensionType);
    EXPECT_EQ(rig.win.RowTitleKey[1], CInt(Val(m.specs.Spec(2, 4))));
}

TEST(MainScreenRefreshTest, AFaultIsReportedOnceAndTheRefreshGoesOn) {
    MainRig rig;
    rig.LoadExample("Double A-Arm Front");
    rig.host.SetClock(300, 0.1);
    rig.m.specs.TestComments = "after the fault";
    rig.onCalculate = [] { throw RunFault(FaultCode::Overflow); };
    rig.host.ExpectMessage("DrawTabsEr Err =  6", MsgAnswer::Ok);
    rig.win.DrawTabs();
    EXPECT_TRUE(rig.host.Problems().empty());
    EXPECT_EQ(rig.Texts(), std::vector<std::string>{"DrawTabsEr Err =  6"});
    EXPECT_EQ(rig.frm.Text2.Text(), "after the fault");
    EXPECT_FALSE(rig.win.Refreshing());
}

TEST(MainScreenRefreshTest, TipTwentyThreeComesOnTheEighthRefresh) {
    MainRig rig;
    rig.LoadExample("Double A-Arm Front");
    rig.host.SetClock(300, 0.1);
    for (int i = 1; i <= 7; ++i) rig.win.DrawTabs();
    EXPECT_EQ(rig.Count("tip 23"), 0);
    rig.win.DrawTabs();
    EXPECT_EQ(rig.Count("tip 23"), 1);
    EXPECT_EQ(rig.m.session.TipNumber, 23);
    rig.win.DrawTabs();  // shown now: not again
    EXPECT_EQ(rig.Count("tip 23"), 1);
}

TEST(MainScreenRefreshTest, RequestsMadeDuringARefreshWaitForItsEnd) {
    MainRig rig;
    rig.LoadExample("Double A-Arm Front");
    rig.host.SetClock(300, 0.1);
    std::vector<bool> refreshingAtAnalysis;
    rig.onCalculate = [&] { refreshingAtAnalysis.push_back(rig.win.Refreshing()); };
    // A view-tab click and the Refresh button arrive while the layout lets events through.
    rig.host.QueueDoEvents([&] { rig.frm.Label1[1].UserClick(); });
    rig.host.QueueDoEvents([&] { rig.win.Command1_Click(10); });
    rig.win.DrawTabs();
    EXPECT_FALSE(rig.win.Refreshing());
    EXPECT_EQ(rig.win.RefreshCount, 2);
    EXPECT_EQ(rig.m.session.ViewMode, kViewSide);
    // One analysis per refresh, the second after the first refresh had ended; the Refresh button's
    // analysis is covered by the second refresh.
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"calc 1", "calc 1"}));
    EXPECT_EQ(refreshingAtAnalysis, (std::vector<bool>{true, true}));
    EXPECT_EQ(rig.frm.Label6.Caption(), "This is a view from the right side (right side of screen is front of car).");

    // An analysis alone waits for the refresh and then runs once.
    rig.calls.clear();
    rig.host.QueueDoEvents([&] { rig.frm.Check3D1.Value = 1; });
    rig.win.DrawTabs();
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"calc 1", "calc 1"}));
    EXPECT_EQ(rig.m.session.DynamicMode, 1);
}

TEST(MainScreenRefreshTest, MotionInputsFollowTheDynamicBox) {
    MainRig rig;
    FrmMain& f = rig.frm;
    f.Check3D1.Value = 1;
    EXPECT_EQ(rig.m.session.DynamicMode, 1);
    for (int i = 0; i <= 2; ++i) {
        EXPECT_TRUE(f.SpecData[i].Enabled());
        EXPECT_TRUE(f.Spin1[i].Enabled());
        EXPECT_TRUE(f.Label5[i + 2].Enabled());
        EXPECT_EQ(f.Label5[i + 2].ForeColor(), QBColor(0));
    }
    EXPECT_EQ(rig.calls, std::vector<std::string>{"calc 1"});
    f.Check3D1.Value = 0;
    EXPECT_EQ(rig.m.session.DynamicMode, 0);
    for (int i = 0; i <= 2; ++i) {
        EXPECT_FALSE(f.SpecData[i].Enabled());
        EXPECT_FALSE(f.Spin1[i].Enabled());
        EXPECT_EQ(f.Label5[i + 2].ForeColor(), QBColor(8));
    }
}

}  // namespace
}  // namespace kv
