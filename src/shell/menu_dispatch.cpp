/*
 * Binds each menu item of FrmMain, and the Label5 and Label10 arrays, to their commands. File
 * commands go to FileCommands, bulk edits to CopySpecs and ManuallyConvertMetricEnglish, and
 * windows and printing to the MenuTargets functions. The calculation tools all open through
 * OpenCalcTool, which sets CalcMenuMode and reloads the calculation menu. Before binding anything,
 * the constructor checks that all 17 targets are set. Each bound click first commits an entry
 * still in the cell editor or a motion box, except the Edit and Adjust headers. Opening a menu or
 * tool sets AnimationStep to 0, and most of them also hide the cell editor Text3.
 */
#include "shell/menu_dispatch.h"

#include <algorithm>
#include <utility>

#include "files/suspension_file_writer.h"
#include "forms/frm_main.h"
#include "platform/conv.h"
#include "platform/links.h"
#include "platform/run_fault.h"
#include "shell/bulk_edits.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"

namespace kv {

namespace {

// Every command of the menus has its window or procedure: a target left unset stops the start.
void RequireTargets(const MenuTargets& t) {
    // One line below for each member: a member added without its line changes the size.
    static_assert(sizeof(MenuTargets) == 17 * sizeof(std::function<void()>), "name every target below");
    // Each pair is a member's name and whether it holds a function, so the list must keep pace
    // with the static_assert's count of 17.
    RequireLinks("Main window menus", {{"UnloadCalcMenu", bool(t.UnloadCalcMenu)},
                                       {"ShowCalcMenu", bool(t.ShowCalcMenu)},
                                       {"ShowVehicleSpecs", bool(t.ShowVehicleSpecs)},
                                       {"ShowPreferences", bool(t.ShowPreferences)},
                                       {"ShowHelpWindow", bool(t.ShowHelpWindow)},
                                       {"ShowWindowsCommands", bool(t.ShowWindowsCommands)},
                                       {"ShowAbout", bool(t.ShowAbout)},
                                       {"ShowUserManual", bool(t.ShowUserManual)},
                                       {"ShowWebSite", bool(t.ShowWebSite)},
                                       {"SwapSides", bool(t.SwapSides)},
                                       {"FlipZDirection", bool(t.FlipZDirection)},
                                       {"PrintScreenLayout", bool(t.PrintScreenLayout)},
                                       {"PrintScreenData", bool(t.PrintScreenData)},
                                       {"PrintWorksheet", bool(t.PrintWorksheet)},
                                       {"PrintDefinitions", bool(t.PrintDefinitions)},
                                       {"ShowReadme", bool(t.ShowReadme)},
                                       {"ZoomDrawing", bool(t.ZoomDrawing)}});
}

}  // namespace

// targets_ is moved in first and then checked, so the check reads the member every handler will
// call, not the moved-from parameter.
MenuDispatch::MenuDispatch(Model& model, Host& host, MainWindow& window, FileCommands& files, MenuTargets targets)
    : m_(model), host_(host), window_(window), frm_(window.Window()), files_(files), targets_(std::move(targets)) {
    RequireTargets(targets_);
    FrmMain& f = frm_;
    // Returns a closure that remembers `mode`, so each menu item gets its own call to OpenCalcTool
    // when clicked.
    const auto calcTool = [this](std::int16_t mode) { return [this, mode] { OpenCalcTool(mode); }; };
    // Sets the side and direction the calculation menu reads, then opens the tool; for example,
    // mnuShimRightUp stores CalcSide 1 and ShimDirection 1 before opening kCalcShims.
    const auto sideTool = [this](std::int16_t mode, std::int16_t side, std::int16_t direction) {
        return [this, mode, side, direction] {
            m_.session.ShimDirection = direction;
            m_.session.CalcSide = side;
            OpenCalcTool(mode);
        };
    };

    // File (Exit is the main window's own).
    Bind(f.mnuFile, [this] { mnuFile_Click(); });
    Bind(f.mnuNew, [this] { files_.mnuNew_Click(); });
    Bind(f.mnuFilLoad, [this] { files_.mnuFilLoad_Click(); });
    Bind(f.mnuFilSave, [this] { files_.mnuFilSave_Click(); });
    Bind(f.mnuSaveAs, [this] { files_.mnuSaveAs_Click(); });
    Bind(f.mnuImport, [this] { files_.mnuImport_Click(); });
    Bind(f.mnuOpenFloppy, [this] { files_.mnuOpenFloppy_Click(); });
    Bind(f.mnuSaveFloppy, [this] { files_.mnuSaveFloppy_Click(); });
    // The print and window commands call their targets without a test, because RequireTargets has
    // already ensured each one is set.
    Bind(f.mnuPrintLayout, [this] { targets_.PrintScreenLayout(); });
    Bind(f.mnuPrint, [this] { targets_.PrintScreenData(); });
    Bind(f.mnuPrintWorksheet, [this] { targets_.PrintWorksheet(); });
    Bind(f.mnuPrintSetup, [this] { mnuPrintSetup_Click(); });

    // Edit.
    Bind(f.mnuEdit, [this] { mnuEdit_Click(); });
    Bind(f.mnuEditSwap, [this] { targets_.SwapSides(); });
    // The last argument is 0 for Copy To Right and 1 for Copy To Left; the hooks come from
    // EditHooks, so a bulk edit that opens the preferences goes through this dispatcher.
    Bind(f.mnuCopyToRight, [this] { CopySpecs(m_, host_, EditHooks(), 0); });
    Bind(f.mnuCopyToLeft, [this] { CopySpecs(m_, host_, EditHooks(), 1); });
    Bind(f.mnuFlipZDirection, [this] { targets_.FlipZDirection(); });
    Bind(f.mnuMove, calcTool(kCalcMovePoints));
    // The last argument is 1 for the Metric item and 0 for the English one; the file links come
    // from a fresh FileContext of the main window.
    Bind(f.mnuConvertMetric, [this] {
        FileContext ctx = window_.Files();
        ManuallyConvertMetricEnglish(m_, host_, ctx.links, EditHooks(), 1);
    });
    Bind(f.mnuConvertEnglish, [this] {
        FileContext ctx = window_.Files();
        ManuallyConvertMetricEnglish(m_, host_, ctx.links, EditHooks(), 0);
    });

    Bind(f.mnuGraph, [this] { mnuGraph_Click(); });
    Bind(f.mnuReports, [this] { mnuReports_Click(); });
    Bind(f.mnuVehicle, [this] { targets_.ShowVehicleSpecs(); });

    // Adjust.
    Bind(f.mnuAdjust, [this] { mnuAdjust_Click(); });
    // The strut items set only CalcSide (0 left, 1 right), so ShimDirection keeps whatever value
    // the last shim or arm item left in it.
    Bind(f.mnuAdjustLeftStrut, [this] {
        m_.session.CalcSide = 0;
        OpenCalcTool(kCalcStrut);
    });
    Bind(f.mnuAdjustRightStrut, [this] {
        m_.session.CalcSide = 1;
        OpenCalcTool(kCalcStrut);
    });
    Bind(f.mnuShimLeft, sideTool(kCalcShims, 0, 0));
    Bind(f.mnuShimRight, sideTool(kCalcShims, 1, 0));
    Bind(f.mnuShimLeftUp, sideTool(kCalcShims, 0, 1));
    Bind(f.mnuShimRightUp, sideTool(kCalcShims, 1, 1));
    Bind(f.mnuChangeLeftArm, sideTool(kCalcUpperArm, 0, 0));
    Bind(f.mnuChangeRightArm, sideTool(kCalcUpperArm, 1, 0));
    Bind(f.mnuRideHeight, [this] { mnuRideHeight_Click(); });
    Bind(f.mnuLeftOffset, [this] { mnuLeftOffset_Click(); });
    Bind(f.mnuRightOffset, [this] { mnuRightOffset_Click(); });
    Bind(f.mnuSteering, [this] { mnuSteering_Click(); });

    Bind(f.mnuOptimize, [this] { mnuOptimize_Click(); });
    Bind(f.mnuZoom, [this] { targets_.ZoomDrawing(); });
    Bind(f.mnuAnimate, [this] { mnuAnimate_Click(); });
    Bind(f.mnuPreferences, [this] { mnuPreferences_Click(); });

    // Help.
    Bind(f.mnuHelp, [this] { mnuHelp_Click(); });
    Bind(f.mnuHelpHelp, [this] { mnuHelpHelp_Click(); });
    Bind(f.mnuWindowsCommands, [this] { targets_.ShowWindowsCommands(); });
    Bind(f.mnuAbout, [this] { targets_.ShowAbout(); });
    Bind(f.mnuPrintDefinitions, [this] { targets_.PrintDefinitions(); });
    Bind(f.mnuReadme, [this] { targets_.ShowReadme(); });
    // Both manual items use the same target and differ only in the file name passed.
    Bind(f.mnuUsersManual, [this] { targets_.ShowUserManual(kUsersManualName); });
    Bind(f.mnuFVQuick, [this] { window_.ShowFeatureList(); });
    Bind(f.mnuFVPDF, [this] { targets_.ShowUserManual(kFeatureManualName); });
    Bind(f.mnuWeb, [this] { targets_.ShowWebSite(kMakerWebAddress, kMakerWebAddress); });
    Bind(f.mnuOtherProducts, [this] { targets_.ShowAbout(); });

    // Wire runs once per label in the array; each handler captures its own label and reads the
    // index when clicked, so one handler serves every element.
    f.Label5.Wire([this](Label& l) { l.OnClick = [this, &l] { Label5_Click(l.Index()); }; });
    f.Label10.Wire([this](Label& l) { l.OnDblClick = [this, &l] { Label10_DblClick(l.Index()); }; });
}

// Binds a command so that the pending entry is committed before it runs.
void MenuDispatch::Bind(Menu& item, std::function<void()> command) {
    // A menu takes no focus: what was typed into the cell editor is stored before the command.
    // Opening Edit or Adjust leaves the editor as it is; each of their items stores it.
    const bool keepsEditor = &item == &frm_.mnuEdit || &item == &frm_.mnuAdjust;
    // The result of CommitPendingEntry is not used here, so the command runs whether or not the
    // entry was accepted.
    item.OnClick = [this, keepsEditor, command = std::move(command)] {
        if (!keepsEditor) window_.CommitPendingEntry();
        command();
    };
}

// The main window's hooks, with ShowPreferences routed to mnuPreferences_Click, which also zeroes
// AnimationStep and hides the cell editor before the preferences open.
ShellHooks MenuDispatch::EditHooks() {
    ShellHooks hooks = window_.Hooks();
    hooks.ShowPreferences = [this] { mnuPreferences_Click(); };
    return hooks;
}

// The spec's text read through Val; the ride-height check treats a result of 0 as a spec not yet
// given.
double MenuDispatch::SpecNumber(int spec) const { return Val(m_.specs.SpecText[spec]); }

// ---------------------------------------------------------------------------------------------
// Opening a menu

void MenuDispatch::mnuFile_Click() {
    FrmMain& f = frm_;
    m_.animation.AnimationStep = 0;
    // The comments box is copied into TestComments each time File opens, so a save started from
    // this menu writes what is typed there.
    m_.specs.TestComments = f.Text2.Text;
    f.Text3.Visible = false;
    // The removable-media commands name the folder they open (the one last used, else where
    // removable media are mounted).
    const std::string folder = files_.FloppyFolder();
    f.mnuOpenFloppy.Caption = "Open from Removable Media   (" + folder + ")";
    f.mnuSaveFloppy.Caption = "Save to Removable Media   (" + folder + ")";
    // EnableSuspensionItems sets the items that need a suspension; the six listed next are then
    // enabled in every case.
    window_.EnableSuspensionItems();
    for (Menu* item :
         {&f.mnuOpenFloppy, &f.mnuPrint, &f.mnuPrintWorksheet, &f.mnuPrintSetup, &f.mnuFilLoad, &f.mnuNew}) {
        item->Enabled = true;
    }
}

void MenuDispatch::mnuEdit_Click() { m_.animation.AnimationStep = 0; }

void MenuDispatch::mnuAdjust_Click() { m_.animation.AnimationStep = 0; }

void MenuDispatch::mnuHelp_Click() {
    frm_.Text3.Visible = false;
    m_.animation.AnimationStep = 0;
}

// ---------------------------------------------------------------------------------------------
// The calculation tools

void MenuDispatch::OpenCalcTool(std::int16_t mode) {
    Session& s = m_.session;
    // ChildFormOpen is raised and the calculation menu is unloaded before it is shown, so it opens
    // fresh for the new CalcMenuMode.
    s.ChildFormOpen = 1;
    s.CalcMenuMode = mode;
    targets_.UnloadCalcMenu();
    targets_.ShowCalcMenu();
}

void MenuDispatch::mnuGraph_Click() {
    Session& s = m_.session;
    Specs& sp = m_.specs;
    m_.animation.AnimationStep = 0;
    frm_.Text3.Visible = false;
    FileContext ctx = window_.Files();
    if (s.SuspensionLoaded == 1) {
        // GraphLastSuspension is 1 only while the current suspension is pushed to the history, and
        // it is back at 0 before the save.
        m_.history.GraphLastSuspension = 1;
        ctx.links.PushCurrentToHistory(1);
        m_.history.GraphLastSuspension = 0;
    }
    // The graph sweeps the suspension in memory, not the working copy: one that could not be
    // written (the save has said so) stops nothing here.
    const std::int16_t end = s.CurrentEnd;
    // CurrentEnd is saved before this call and put back after it, so the tool opens on the end
    // that was shown before the save.
    SaveTestFile(ctx, SaveRequest(kSaveWorkingCopy));
    m_.graph.GraphCaptionName = sp.CurrentFileName;
    s.CurrentEnd = end;
    OpenCalcTool(kCalcGraph);
}

void MenuDispatch::mnuReports_Click() {
    Session& s = m_.session;
    m_.animation.AnimationStep = 0;
    frm_.Text3.Visible = false;
    m_.history.GraphLastSuspension = 0;
    const std::int16_t end = s.CurrentEnd;
    FileContext ctx = window_.Files();
    ctx.links.PushCurrentToHistory(1);
    // The results window's Back reads the suspension back from the working copy: the tool does not
    // open on one that could not be written (the save has said so).
    const bool written = SaveTestFile(ctx, SaveRequest(kSaveWorkingCopy));
    s.CommentsSaved = 0;
    s.CurrentEnd = end;
    if (written) OpenCalcTool(kCalcReport);
}

void MenuDispatch::mnuOptimize_Click() {
    Session& s = m_.session;
    const std::int16_t end = s.CurrentEnd;
    m_.animation.AnimationStep = 0;
    frm_.Text3.Visible = false;
    FileContext ctx = window_.Files();
    // The optimiser works on the suspension in memory: a working copy that could not be written
    // (the save has said so) stops nothing here.
    SaveTestFile(ctx, SaveRequest(kSaveWorkingCopy));
    s.CurrentEnd = end;
    s.CommentsSaved = 0;
    OpenCalcTool(kCalcOptimise);
}

void MenuDispatch::mnuAnimate_Click() {
    Session& s = m_.session;
    // Each step runs under its own SkipOnFault, so a fault in one step still lets the later steps
    // run; DoEvents handles pending events between the unload and the show.
    SkipOnFault([&] { s.AutoRunCalcMenu = 0; });
    SkipOnFault([&] { m_.animation.AnimationStep = 0; });
    SkipOnFault([&] { s.ChildFormOpen = 1; });
    SkipOnFault([&] { s.CalcMenuMode = kCalcAnimate; });
    SkipOnFault([&] { targets_.UnloadCalcMenu(); });
    SkipOnFault([&] { host_.DoEvents(); });
    SkipOnFault([&] { targets_.ShowCalcMenu(); });
}

void MenuDispatch::mnuRideHeight_Click() {
    // Offset of the shown end's specs: CurrentEnd 0 reads kRideHeightSpecA itself, and CurrentEnd
    // 1 reads kRideHeightSpecA + kEndBlockSize. The wheelbase is not offset.
    const int block = kEndBlockSize * m_.session.CurrentEnd;
    if (SpecNumber(kWheelbaseSpec) == 0 || SpecNumber(kRideHeightSpecA + block) == 0 ||
        SpecNumber(kRideHeightSpecB + block) == 0) {
        host_.MsgBox(m_.session.CurrentEnd == 0 ? kRideHeightNeedsSpecsFront : kRideHeightNeedsSpecsRear);
        return;
    }
    OpenCalcTool(kCalcRideHeight);
}

void MenuDispatch::mnuLeftOffset_Click() {
    // The left-offset tool needs a track in column 3 of kTrackRow for the shown end; the
    // right-offset tool needs column 0.
    if (Val(m_.specs.PointSpecText(m_.session.CurrentEnd, kTrackRow, 3)) == 0) {
        host_.MsgBox(kLeftTrackNeeded);
        return;
    }
    OpenCalcTool(kCalcWheelOffsets);
}

void MenuDispatch::mnuRightOffset_Click() {
    if (Val(m_.specs.PointSpecText(m_.session.CurrentEnd, kTrackRow, 0)) == 0) {
        host_.MsgBox(kRightTrackNeeded);
        return;
    }
    OpenCalcTool(kCalcWheelOffsets2);
}

void MenuDispatch::mnuSteering_Click() { host_.MsgBox(kSteeringAdvice); }

// ---------------------------------------------------------------------------------------------
// Windows, help, printer

void MenuDispatch::mnuPreferences_Click() {
    m_.animation.AnimationStep = 0;
    frm_.Text3.Visible = false;
    targets_.ShowPreferences();
}

void MenuDispatch::mnuHelpHelp_Click() {
    m_.session.HelpTopic = kHelpTopicMainScreen;
    m_.session.HelpPage = 0;
    targets_.ShowHelpWindow();
}

void MenuDispatch::mnuPrintSetup_Click() {
    // Cancel, or a failure of the dialog, ends the command without a message.
    SkipOnFault([&] { host_.PrinterSetup(kPrinterSetupFlags); });
}

// ---------------------------------------------------------------------------------------------
// The motion captions and the result label

void MenuDispatch::Label5_Click(int index) {
    // Labels 2 to 4 caption the motion boxes SpecData 0 to 2, so clicking label 3 focuses
    // SpecData[1] when it can take the focus.
    if (index < 2 || index > 4) return;
    TextBox& box = frm_.SpecData[index - 2];
    if (box.CanFocusNow()) box.SetFocus();
}

void MenuDispatch::Label10_DblClick(int index) {
    if (index != 2) return;
    // A label takes no focus: an entry still in a box is committed before the screen is redrawn.
    if (!window_.CommitPendingEntry()) return;
    const std::string typed = host_.InputBox("", std::string(), "");
    // Only a typed value below kAnimationToggleThreshold goes on; any other value leaves the
    // animation as it is.
    if (!(Val(typed) < kAnimationToggleThreshold)) return;
    Animation& a = m_.animation;
    // Toggles the step: a value of 0 or below becomes 1, and a positive value becomes 0. DrawTabs
    // then redraws with the new state.
    a.AnimationStep = a.AnimationStep <= 0 ? 1 : 0;
    window_.DrawTabs();
}

}  // namespace kv
