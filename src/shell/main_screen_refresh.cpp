// The main-screen refresh `DrawTabs`: menus and buttons by suspension type, end and animation state,
// the row titles, the working-copy save, the screen with no suspension, the layout, the specs grid,
// the point values and the interactive analysis, in that order.
#include "analysis/motion_boxes.h"
#include "files/file_names.h"
#include "files/suspension_file_format.h"
#include "files/suspension_file_writer.h"
#include "model/suspension_type.h"
#include "platform/clock_wait.h"
#include "platform/conv.h"
#include "platform/run_fault.h"
#include "platform/scoped_flag.h"
#include "platform/text_file.h"
#include "shell/grid_fill.h"
#include "shell/main_window.h"
#include "shell/row_titles.h"
#include "shell/spec_grid_layout.h"

namespace kv {

namespace {

// The auto-save: every ten minutes, and the notice's least showing time.
constexpr float kAutoSaveSeconds = 600;
constexpr double kNoticeSeconds = 0.6;

double SpecValue(const Model& m, int end, int item) { return Val(m.specs.Spec(2, kEndBlockSize * end + item)); }

}  // namespace

void MainWindow::FollowShownEnd() {
    Session& s = m_.session;
    const int block = kEndBlockSize * s.CurrentEnd;
    const auto wholeNumber = [&](int item, std::int16_t& target) {
        try {
            target = CInt(Val(m_.specs.Spec(2, block + item)));
        } catch (const RunFault&) {}
    };
    wholeNumber(kSpecSuspType, s.SuspensionType);
    wholeNumber(kSpecLateralLink, s.SuspensionSubType);
    m_.points.SolveRearFlag = s.CurrentEnd;
}

void MainWindow::Recalculate(std::int16_t referenceFirst) {
    if (refreshing_) {
        // The refresh ends with an analysis of its own; one with the reference step wins.
        if (!analysisPending_ || referenceFirst == 1) analysisPending_ = referenceFirst;
        return;
    }
    AnalyseShownEnd(referenceFirst);
}

void MainWindow::RecalculateWarningsBeside(std::int16_t referenceFirst, bool beside) {
    const bool before = warningsBesideOnly_;
    warningsBesideOnly_ = beside;
    Recalculate(referenceFirst);
    warningsBesideOnly_ = before;
}

void MainWindow::AnalyseShownEnd(std::int16_t referenceFirst) {
    if (!links_.CalculateSuspension) return;
    ShowMotionInputs();
    links_.CalculateSuspension(referenceFirst);
}

void MainWindow::RunDeferred() {
    if (refreshPending_) {
        refreshPending_ = false;
        analysisPending_.reset();
        DrawTabs();
    } else if (analysisPending_) {
        const std::int16_t referenceFirst = *analysisPending_;
        analysisPending_.reset();
        Recalculate(referenceFirst);
    }
}

void MainWindow::EnableMotionInputs() {
    Session& s = m_.session;
    const bool on = frm_.Check3D1.Value == 1;
    s.DynamicMode = on ? 1 : 0;
    const Color text = QBColor(on ? 0 : 8);
    for (int i = 0; i <= 2; ++i) {
        frm_.SpecData[i].Enabled = on;
        frm_.Label5[i + 2].Enabled = on;
        frm_.Spin1[i].Enabled = on;
        frm_.Label5[i + 2].ForeColor = text;
    }
}

void MainWindow::DrawTabs() {
    if (refreshing_) {
        refreshPending_ = true;
        return;
    }
    try {
        const ScopedFlag refreshing(refreshing_);
        Session& s = m_.session;
        FrmMain& f = frm_;

        // 1. The shown end and the end buttons, from "Suspension to Analyze:".
        const double analyze = Val(m_.specs.Spec(2, kSpecEndsToAnalyze));
        if (analyze == 1) {
            s.CurrentEnd = 1;
            f.Command1[8].Visible = false;
            f.Command1[9].Visible = true;
            f.Command1[9].FontBold = true;
        } else if (analyze == 2) {
            f.Command1[8].Visible = true;
            f.Command1[9].Visible = true;
            f.Command1[8 + s.CurrentEnd].FontBold = true;
            f.Command1[9 - s.CurrentEnd].FontBold = false;
        } else {
            s.CurrentEnd = 0;
            f.Command1[9].Visible = false;
            f.Command1[8].Visible = true;
            f.Command1[8].FontBold = true;
        }
        // Whatever set the shown end (a file command, the end buttons, "Suspension to Analyze:"),
        // the type, the titles and the values below are those of that end.
        FollowShownEnd();
        const std::int16_t type = s.SuspensionType;
        // 2 and 3.
        EnableSuspensionItems();
        f.mnuFlipZDirection.Visible = true;
        for (int i = 0; i <= 2; ++i) f.Label15[i].Visible = false;
        // 4. Adjust items by suspension type.
        const bool strut = type == kTypeStrut;
        const bool shims = type == kTypeDoubleArm || type == kTypeTrailingArm || type == kTypeIndependentRear;
        f.mnuAdjustLeftStrut.Visible = strut;
        f.mnuAdjustRightStrut.Visible = strut;
        for (Menu* item : {&f.mnuShimLeft, &f.mnuShimLeftUp, &f.mnuShimRight, &f.mnuShimRightUp}) {
            item->Visible = shims;
        }
        // 5. Row titles, when the type, the Springs, the +19 or the Steering spec changed, or the
        // ends were switched.
        const int end = s.CurrentEnd;
        const double keys[] = {static_cast<double>(type), SpecValue(m_, end, kSpecSprings),
                               SpecValue(m_, end, kSpecAxleJoints), SpecValue(m_, end, kSpecSteering)};
        bool reload = EndSwitched == 1 || RowTitleEnd != end;
        for (int k = 0; k <= 3; ++k) reload = reload || keys[k] != RowTitleKey[k];
        if (reload) LoadRowTitles(m_, host_, installFolder_);
        f.mnuOptimize.Enabled = type == kTypeDoubleArm || type == kTypeStrut;
        for (int k = 0; k <= 3; ++k) RowTitleKey[k] = CInt(keys[k]);
        RowTitleEnd = static_cast<std::int16_t>(end);
        // 6. Refresh button while edits do not refresh by themselves.
        f.Command1[10].Visible = m_.prefs.Preferences[kPrefRefreshAfterChange] == 1;
        // 7 and 8.
        if (type >= kTypeThreeLinkUpperRight && type <= kTypeLeafSpringsPanhard) ApplyRow7SideLetter(m_, f.Grid1);
        ViewTabCount = 4;
        // 9. Animation controls.
        const Animation& a = m_.animation;
        const bool running = a.AnimationStep != 0;
        if (!running) f.Label12[2].Visible = false;
        const DdeClientFields& dde = s.LoggerClient;
        if (dde.DDEML_AdvReq_Active != 0) {
            f.Command1[0].Visible = true;
            for (int i = 1; i <= 6; ++i) f.Command1[i].Visible = false;
            f.Label12[0].Visible = false;
            f.SpecData[4].Visible = false;
            f.Label12[1].Visible = dde.DDEML_Time_Valid != 0;
            f.SpecData[5].Visible = dde.DDEML_Time_Valid != 0;
            f.Label12[3].Visible = dde.DDEML_EngRPM_Valid != 0;
            f.Label12[4].Visible = dde.DDEML_Dist_Valid != 0;
            f.mnuChangeLeftArm.Visible = false;
            f.mnuChangeRightArm.Visible = false;
            f.divider12.Visible = false;
        } else {
            for (int i = 0; i <= 6; ++i) f.Command1[i].Visible = running;
            f.SpecData[4].Visible = running;
            f.SpecData[5].Visible = running;
            f.Label12[0].Visible = running;
            f.Label12[1].Visible = running;
            f.Label12[3].Visible = running && a.AnimationSource > 1;
            f.Label12[4].Visible = running && a.AnimationSource > 1;
            // An upper arm to change only where there is one to shim: not on a strut or a solid axle.
            f.mnuChangeLeftArm.Visible = shims;
            f.mnuChangeRightArm.Visible = shims;
            f.divider12.Visible = true;
        }
        // 10. The previous analysis found no usable geometry.
        if (m_.analysis.StrutGeometryFlag == 0) {
            f.mnuAdjust.Enabled = false;
            f.mnuOptimize.Enabled = false;
            f.mnuAnimate.Enabled = false;
        }
        // 11.
        EnableMotionInputs();
        int reported = 0;
        RefreshBody(reported);
    } catch (...) {
        // A refresh that failed drops what waited for it.
        refreshPending_ = false;
        analysisPending_.reset();
        throw;
    }
    RunDeferred();
    // What waited for the screen to be up to date is said now that the refresh is done.
    std::vector<std::string> said;
    said.swap(saidAfterRefresh_);
    for (const std::string& message : said) host_.MsgBox(message);
}

void MainWindow::RefreshTrapped(int& reported, const std::function<void()>& statement) {
    SkipOnFault(statement, [&](const RunFault& fault) {
        if (reported == 0) host_.MsgBox("DrawTabsEr Err = " + Str(fault.number()));
        reported = 1;
    });
}

bool MainWindow::AutoSaveDue() {
    const Specs& sp = m_.specs;
    const float now = static_cast<float>(host_.SecondsSinceMidnight());
    return (sp.SpecsChanged == 1 && sp.ChangedForSave == 1) || now > LastAutoSaveTime + kAutoSaveSeconds ||
           now < LastAutoSaveTime - 1;
}

void MainWindow::SaveWorkingCopy() {
    Session& s = m_.session;
    NoticeMode = kNoticeAutoSave;
    host_.DoEvents();
    if (links_.ShowNotice) links_.ShowNotice(NoticeMode);
    // The notice stays up at least 0.6 s; the wait does not let events through.
    WaitOnClock(host_, kNoticeSeconds, WhileWaiting::HoldEvents);
    host_.DoEvents();
    const std::int16_t end = s.CurrentEnd;
    FileContext ctx = Files();
    SaveTestFile(ctx, SaveRequest(kSaveWorkingCopy));
    if (links_.CloseNotice) links_.CloseNotice();
    s.CurrentEnd = end;
    LastAutoSaveTime = static_cast<float>(host_.SecondsSinceMidnight());
}

void MainWindow::KeepWorkingCopyCurrent() {
    if (m_.session.SuspensionLoaded != 1) return;
    // Without the notice, and without touching the shown end or the analysis results; a working copy
    // that cannot be written is said at once, not left for a tool to read back as it was.
    FileContext ctx = Files();
    StoreWorkingCopy(ctx);
}

void MainWindow::RefreshBody(int& reported) {
    Session& s = m_.session;
    Specs& sp = m_.specs;
    FrmMain& f = frm_;
    const auto trap = [&](const std::function<void()>& statement) { RefreshTrapped(reported, statement); };

    trap([&] { f.SetScreenMousePointer(kPointerHourglass); });
    ++RefreshCount;
    // 13.
    trap([&] { s.GridNumberFormat = Val(sp.SpecText[sp.SpecSectionStart[1]]) != 0 ? "#####.0" : "#####.00"; });
    // 14. The working copy, only while a suspension is loaded: with none, the tables are empty and
    // the working copy may be the only copy of the last suspension.
    trap([&] {
        if (s.SuspensionLoaded == 1 && AutoSaveDue()) SaveWorkingCopy();
    });
    sp.ChangedForSave = 0;
    // 15. No suspension: only the two instruction lines.
    if (s.SuspensionLoaded == 0) {
        trap([&] { f.Frame3D3.Visible = false; });
        trap([&] { f.Frame3D2.Visible = false; });
        trap([&] { f.Picture1.Visible = false; });
        trap([&] { f.mnuEdit.Enabled = false; });
        trap([&] {
            f.Label8.Visible = true;
            f.Label9.Visible = true;
            f.Label8.Caption = kNoSuspensionText;
            f.Label9.Caption = "Note:  If" + s.MsgNewSuspension;
        });
        trap([&] {
            f.Line3.Visible = false;
            f.Line4.Visible = false;
            f.Line5.Visible = false;
        });
        return;
    }
    // 16.
    trap([&] {
        f.Picture1.Visible = true;
        f.Frame3D3.Visible = true;
        f.Frame3D2.Visible = false;
        f.Label8.Visible = false;
        f.Label9.Visible = false;
        f.mnuEdit.Enabled = true;
    });
    // 17. Motion inputs by end: the rear end squats and does not steer.
    trap([&] {
        const bool rear = m_.points.SolveRearFlag == 1;
        const bool steers = EndHasSteerBox(m_.points.SolveRearFlag);
        f.Label5[2].Caption = rear ? "Squat" : "Dive";
        f.Label5[4].Visible = steers;
        f.Spin1[2].Visible = steers;
        f.SpecData[2].Visible = steers;
    });
    // 18 and 19.
    trap([&] { LayOutViewTabs(); });
    trap([&] { LayOutSpecGrid(m_, f.Grid1); });
    trap([&] { PlaceSideRules(); });
    // 20 and 21.
    trap([&] { CopyPointTableToGrid(m_, f.Grid1); });
    trap([&] { AnalyseShownEnd(1); });
    // 22.
    trap([&] {
        f.Text2.Text = sp.TestComments;
        host_.DoEvents();
    });
    // 23. The first point cell is current, in view.
    trap([&] {
        f.Grid1.Row = 1;
        f.Grid1.Col = 2;
        f.Grid1.RowSel = 1;
        f.Grid1.ColSel = 2;
        f.Grid1.TopRow = 1;
        f.Grid1.LeftCol = 2;
    });
    // 24. Tip 23, from the eighth refresh on.
    trap([&] {
        if (s.TipShown[kTipCalculatedInputs] == 0 && RefreshCount > 7 && f.Picture3.Visible) {
            f.SetScreenMousePointer(kPointerDefault);
            host_.DoEvents();
            s.TipNumber = kTipCalculatedInputs;
            if (links_.ShowTip) links_.ShowTip({});
            host_.DoEvents();
        }
    });
}

}  // namespace kv
