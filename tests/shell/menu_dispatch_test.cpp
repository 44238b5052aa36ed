// The main window's menus: the table of items with captions, shortcuts and separators; their
// states for each suspension type and state in the whole program; what opening the File, Edit,
// Adjust and Help menus prepares; every command's target; the calculation tools' sequences and
// preconditions; the motion captions and the result label.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "files/example_library.h"
#include "files/suspension_file_reader.h"
#include "menu_rig.h"
#include "shell/application.h"
#include "shell/bulk_edits.h"
#include "shell/row_titles.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_menus::kShipped;
using testing_menus::MenuRig;
using testing_menus::TempFolder;

// ---------------------------------------------------------------------------------------------
// The table of items

// The live items of the main window's menu bar in menu order, with their captions and shortcuts,
// written out by hand from what the menus are meant to show, not from the form. A caption of
// nullptr is set elsewhere: the removable-media items' captions when the File menu opens, the
// feature submenu's by the program.
struct MenuItemRow {
    // This is the control name the form gives the item.
    const char* name;
    // When this is nullptr, the caption is not checked.
    const char* caption;
    // An empty string means the item has no shortcut.
    const char* shortcut;
};
// The order of this table must match the order in which the form lists its menu controls. The test
// compares the two sequences as a whole.
constexpr MenuItemRow kMenuItems[] = {
    {"mnuFile", "&File", ""},
    {"mnuNew", "&New (start new suspension)", "Ctrl+N"},
    {"mnuFilLoad", "&Open (from all saved suspensions)", "Ctrl+O"},
    {"mnuFilSave", "&Save", "Ctrl+S"},
    {"mnuSaveAs", "Save &As", "Ctrl+A"},
    {"mnuImport", "Import Suspension File", ""},
    {"mnuOpenFloppy", nullptr, ""},
    {"mnuSaveFloppy", nullptr, ""},
    {"mnuPrintLayout", "Print Main Screen with Suspension Layout", ""},
    {"mnuPrint", "Print Main Screen Data Only", ""},
    {"mnuPrintWorksheet", "Print Blank Worksheet", ""},
    {"mnuPrintSetup", "Windows Printer Setup", ""},
    {"mnuFilExit", "E&xit Program", "Ctrl+X"},
    {"mnuEdit", "&Edit", ""},
    {"mnuEditSwap", "Swap Left and Right Side Specs", ""},
    {"mnuCopyToRight", "Copy Left Side to Right Side", ""},
    {"mnuCopyToLeft", "Copy Right Side to Left Side", ""},
    {"mnuFlipZDirection", "Flip Z Direction (front to back) on All Points", ""},
    {"mnuMove", "Move Groups of Measurements", ""},
    {"mnuConvertMetric", "Convert Measurements to Metric", ""},
    {"mnuConvertEnglish", "Convert Measurements to English", ""},
    {"mnuGraph", "&Graphs", ""},
    {"mnuReports", "&Reports", ""},
    {"mnuVehicle", "&Vehicle Specs", ""},
    {"mnuAdjust", "&Adjust", ""},
    {"mnuAdjustLeftStrut", "Adjust Left Strut", ""},
    {"mnuAdjustRightStrut", "Adjust Right Strut", ""},
    {"mnuShimLeft", "Shim Left Upper Arm In/Out", ""},
    {"mnuShimRight", "Shim Right Upper Arm In/Out", ""},
    {"mnuShimLeftUp", "Shim Left Upper Arm Up/Down", ""},
    {"mnuShimRightUp", "Shim Right Upper Arm Up/Down", ""},
    {"mnuChangeLeftArm", "Change Left Upper Arm", ""},
    {"mnuChangeRightArm", "Change Right Upper Arm", ""},
    {"mnuRideHeight", "Ride Height", ""},
    {"mnuLeftOffset", "Left Wheel/Tire Offset", ""},
    {"mnuRightOffset", "Right Wheel/Tire Offset", ""},
    {"mnuSteering", "Steering System", ""},
    {"mnuOptimize", "Optimize", ""},
    {"mnuZoom", "Zoom", ""},
    {"mnuAnimate", "Anima&te", ""},
    {"mnuPreferences", "Preferences", ""},
    {"mnuHelp", "Help", ""},
    {"mnuHelpHelp", "Help on Main Screen", "F1"},
    {"mnuWindowsCommands", "Introduction to Basic Windows Commands", ""},
    {"mnuAbout", "About Kestrova", ""},
    {"mnuPrintDefinitions", "List Definitions for Main Screen Input/Output", ""},
    {"mnuReadme", "Display Readme.doc File", ""},
    {"mnuUsersManual", "Display User's Manual", ""},
    {"mnuCNLPro", nullptr, ""},
    {"mnuFVQuick", "Quick List", ""},
    {"mnuFVPDF", "User's Manual Supplement (more detail)", ""},
    {"mnuWeb", "Tolvanes on the Web", ""},
    {"mnuOtherProducts", "Other Tolvanes Products", ""},
    {"mnuReturnToTallowby", "Return to Tallowby", ""},
};
// The items a separator line follows in its menu ("after the feature submenu": after the submenu).
constexpr const char* kSeparatorsAfter[] = {
    "mnuNew",        "mnuSaveAs",         "mnuImport", "mnuSaveFloppy",  "mnuPrintSetup",
    "mnuCopyToLeft", "mnuFlipZDirection", "mnuMove",   "mnuShimRightUp", "mnuChangeRightArm",
    "mnuRideHeight", "mnuRightOffset",    "mnuAbout",  "mnuCNLPro",
};

// The test walks the form's controls in order. A "-" caption is a separator, and it is recorded
// under the last item seen in the same container. Every other menu item must appear in the table
// with its caption and shortcut.
TEST(MenuTableTest, CaptionsShortcutsAndSeparatorsInMenuOrder) {
    ScriptedHost host;
    FrmMain f(host);
    // The leftover items the window keeps hidden, and the way back to the data logger, hidden
    // from the start.
    const std::vector<std::string> leftovers = {"mnuOpenHistory", "mnuOtherSpecs"};
    // These three items are hidden when the form is built, before any menu opens.
    for (const Menu* hidden : {&f.mnuOpenHistory, &f.mnuOtherSpecs, &f.mnuReturnToTallowby}) {
        EXPECT_FALSE(hidden->Visible()) << hidden->Name();
    }
    std::vector<std::string> order;
    std::vector<std::string> separatorsAfter;
    // The key is the container, so separators in different menus never see each other's last
    // items.
    std::map<const Control*, std::string> lastInMenu;  // the last item met in each menu
    for (Control* c : f.Controls()) {
        if (c->Kind() != ControlKind::Menu) continue;
        const auto& item = static_cast<const Menu&>(*c);
        if (item.Caption() == "-") {
            // A separator that opened its menu would be recorded as an empty name, because the
            // map's lookup inserts an empty string.
            separatorsAfter.push_back(lastInMenu[item.Container()]);
            continue;
        }
        // This update comes before the leftover check, so a separator after a leftover item would
        // be recorded under the leftover's name.
        lastInMenu[item.Container()] = item.Name();
        if (std::find(leftovers.begin(), leftovers.end(), item.Name()) != leftovers.end()) continue;
        order.push_back(item.Name());
        const MenuItemRow* row = nullptr;
        // A linear scan of the table. A missing name leaves `row` null.
        for (const MenuItemRow& p : kMenuItems) {
            if (item.Name() == p.name) row = &p;
        }
        // Stops this test at the first unknown item, because the checks below dereference `row`.
        ASSERT_NE(row, nullptr) << item.Name() << " is not one of the live items";
        if (row->caption != nullptr) {
            EXPECT_EQ(item.Caption(), row->caption) << item.Name();
        }
        EXPECT_EQ(item.Shortcut(), row->shortcut) << item.Name();
    }
    std::vector<std::string> expectedOrder;
    for (const MenuItemRow& p : kMenuItems) expectedOrder.emplace_back(p.name);
    EXPECT_EQ(order, expectedOrder);
    // The separators are compared in form order, so one in the wrong place fails even if the count
    // is right.
    EXPECT_EQ(separatorsAfter, std::vector<std::string>(std::begin(kSeparatorsAfter), std::end(kSeparatorsAfter)));
    // The submenus hold their items.
    for (const Menu* m : {&f.mnuNew, &f.mnuPrint, &f.mnuFilExit}) EXPECT_EQ(m->Container(), &f.mnuFile);
    for (const Menu* m : {&f.mnuFVQuick, &f.mnuFVPDF}) EXPECT_EQ(m->Container(), &f.mnuCNLPro);
    // The feature submenu sits inside Help, and its two items sit inside the submenu.
    EXPECT_EQ(f.mnuCNLPro.Container(), &f.mnuHelp);
}

// ---------------------------------------------------------------------------------------------
// States in the whole program

std::string MenuStates(const FrmMain& f) {
    const auto on = [](const Menu& m) { return m.Enabled() ? "on" : "off"; };
    const auto shown = [](const Menu& m) { return m.Visible() ? "shown" : "hidden"; };
    // All the states are joined into one line, so a failed comparison shows every difference at
    // once. "Arms" pairs the left arm item with the divider12 separator's visibility.
    return std::string("New:") + on(f.mnuNew) + " Open:" + on(f.mnuFilLoad) + " Save:" + on(f.mnuFilSave) +
           " SaveAs:" + on(f.mnuSaveAs) + " OpenFloppy:" + on(f.mnuOpenFloppy) + " SaveFloppy:" + on(f.mnuSaveFloppy) +
           " PrintData:" + on(f.mnuPrint) + " PrintSetup:" + on(f.mnuPrintSetup) + " Edit:" + on(f.mnuEdit) +
           " Copy:" + on(f.mnuCopyToRight) + " FlipZ:" + shown(f.mnuFlipZDirection) + " Reports:" + on(f.mnuReports) +
           " Adjust:" + on(f.mnuAdjust) + " Struts:" + shown(f.mnuAdjustLeftStrut) + "/" +
           shown(f.mnuAdjustRightStrut) + " Shims:" + shown(f.mnuShimLeft) + "/" + shown(f.mnuShimRightUp) +
           " Arms:" + shown(f.mnuChangeLeftArm) + "/" + shown(f.divider12) + " Steering:" + on(f.mnuSteering) +
           " Optimize:" + on(f.mnuOptimize) + " Animate:" + on(f.mnuAnimate) +
           " Tallowby:" + shown(f.mnuReturnToTallowby);
}

// The program on a scripted host with one of the shipped examples loaded (none for ""): the
// activation and refresh with its analysis, then the File menu opened. The solid axle is the rear
// end of a rear-only example, shown through the end button.
struct ProgramCase {
    const char* name;
    const char* example;
    // Runs after the example is opened and before the window is initialised. It is empty when the
    // case needs nothing more.
    std::function<void(Application&)> after;  // after the open
    // This is the line that MenuStates must produce after the File menu opens.
    const char* states;
};

TEST(MenuStatesTest, ByTypeAndStateInTheProgram) {
    // With no suspension, the Save, SaveAs, Edit, Reports, Adjust, Optimize and Animate items are
    // off. A strut hides the shims and the left arm item. The solid axle hides the struts too.
    // Live logger samples hide both arm entries and show the way back to the data logger.
    const ProgramCase cases[] = {
        {"no suspension",
         "",
         {},
         "New:on Open:on Save:off SaveAs:off OpenFloppy:on SaveFloppy:off PrintData:on PrintSetup:on Edit:off "
         "Copy:on FlipZ:shown Reports:off Adjust:off Struts:hidden/hidden Shims:shown/shown Arms:shown/shown "
         "Steering:on Optimize:off Animate:off Tallowby:hidden"},
        {"double A-arm",
         "Double A-Arm Front",
         {},
         "New:on Open:on Save:on SaveAs:on OpenFloppy:on SaveFloppy:on PrintData:on PrintSetup:on Edit:on "
         "Copy:on FlipZ:shown Reports:on Adjust:on Struts:hidden/hidden Shims:shown/shown Arms:shown/shown "
         "Steering:on Optimize:on Animate:on Tallowby:hidden"},
        {"strut",
         "Strut Front",
         {},
         "New:on Open:on Save:on SaveAs:on OpenFloppy:on SaveFloppy:on PrintData:on PrintSetup:on Edit:on "
         "Copy:on FlipZ:shown Reports:on Adjust:on Struts:shown/shown Shims:hidden/hidden Arms:hidden/shown "
         "Steering:on Optimize:on Animate:on Tallowby:hidden"},
        {"solid axle", "Four-Link Rear", [](Application& app) { app.Window().Command1_Click(9); },
         "New:on Open:on Save:on SaveAs:on OpenFloppy:on SaveFloppy:on PrintData:on PrintSetup:on Edit:on "
         "Copy:on FlipZ:shown Reports:on Adjust:on Struts:hidden/hidden Shims:hidden/hidden Arms:hidden/shown "
         "Steering:on Optimize:on Animate:on Tallowby:hidden"},
        {"live data-logger samples", "Double A-Arm Front",
         [](Application& app) {
             // The logger link mode and an active advise request together make up the live-samples
             // case.
             app.TheModel().session.LoggerLinkMode = 1;
             app.TheModel().session.LoggerClient.DDEML_AdvReq_Active = 1;
         },
         "New:on Open:on Save:on SaveAs:on OpenFloppy:on SaveFloppy:on PrintData:on PrintSetup:on Edit:on "
         "Copy:on FlipZ:shown Reports:on Adjust:on Struts:hidden/hidden Shims:shown/shown Arms:hidden/hidden "
         "Steering:on Optimize:on Animate:on Tallowby:shown"},
    };
    for (const ProgramCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder data;
        // The seeding is checked on each case, because every case except the first opens an
        // example from the library.
        ASSERT_TRUE(SeedExampleLibrary(kShipped, data.path()).ok);
        ScriptedHost host;
        // The host's clock is fixed so that the program starts from the same time in every case.
        host.SetClock(12 * 3600.0, 0.05);
        {
            // The application lives in an inner block, so it is destroyed before the host and the
            // temporary folder that it uses.
            Application app(host, kShipped, data.path());
            Model& m = app.TheModel();
            FrmMain& f = app.Main();
            m.prefs.ProgramFolder = data.path().string();
            // An empty example name means that no suspension is opened.
            if (*c.example != '\0') {
                OpenRequest request;
                request.file = std::string("EXAMPLES\\") + c.example;
                std::int16_t mode = kOpenLibrary;
                FileContext ctx = app.Window().Files();
                ASSERT_EQ(OpenTestFile(ctx, mode, request), OpenOutcome::Opened);
                m.session.SuspensionLoaded = 1;
                // The axis labels and row titles are set after the open, before the window is
                // initialised.
                SetPointAxisLabels(m);
                LoadRowTitles(m, host, kShipped);
            }
            m.session.TipShown[23] = 2;
            if (c.after) c.after(app);
            // Start-up is marked done before the window is initialised.
            app.Window().StartUpDone = 1;
            f.Enabled = true;
            app.Window().InitMainWindow();
            // Opening the File menu is what sets the item states compared next.
            f.mnuFile.UserClick();
            EXPECT_EQ(MenuStates(f), c.states);
            EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems());
        }
    }
}

// A running animation (the main window without its analysis, which would play it): the refresh
// shows the animation's buttons and leaves the menus as for the type; opening a menu stops it.
TEST(MenuStatesTest, WhileAnAnimationRuns) {
    MenuRig rig;
    FrmMain& f = rig.frm;
    rig.Open("EXAMPLES", "Double A-Arm Front");
    // The strut geometry flag and a nonzero animation step stand for a running animation, without
    // running the analysis.
    rig.m.analysis.StrutGeometryFlag = 1;
    rig.m.animation.AnimationStep = 1;
    rig.win.StartUpDone = 1;
    rig.win.InitMainWindow();
    // Initialising the window shows the animation's first button.
    EXPECT_TRUE(f.Command1[0].Visible());
    f.mnuFile.UserClick();
    // Opening the menu resets the animation step to zero before the states are read.
    EXPECT_EQ(rig.m.animation.AnimationStep, 0);
    EXPECT_EQ(MenuStates(f),
              "New:on Open:on Save:on SaveAs:on OpenFloppy:on SaveFloppy:on PrintData:on PrintSetup:on Edit:on "
              "Copy:on FlipZ:shown Reports:on Adjust:on Struts:hidden/hidden Shims:shown/shown Arms:shown/shown "
              "Steering:on Optimize:on Animate:on Tallowby:hidden");
    // Neither the refresh nor the menu opening may record a problem with the host.
    rig.ExpectNoProblems();
}

TEST(MenuStatesTest, ZoomReachesTheDrawingsZoomMode) {
    TempFolder data;
    ScriptedHost host;
    {
        Application app(host, kShipped, data.path());
        // Zoom works without a suspension loaded. It sets ZoomOn to -1 and shows the drawing's
        // first zoom button.
        app.Main().mnuZoom.OnClick();
        EXPECT_EQ(app.TheModel().session.ZoomOn, -1);
        EXPECT_TRUE(app.Main().Command3[0].Visible());
    }
}

// ---------------------------------------------------------------------------------------------
// Opening the menus

TEST(MenuOpeningTest, FileMenuPreparesTheFloppyCaptionsAndTheSaveCommands) {
    // Both values of the drive preference give the same captions, because the captions name the
    // folder and not a drive.
    for (int drive : {0, 1}) {
        SCOPED_TRACE(drive);
        MenuRig rig;
        FrmMain& f = rig.frm;
        // Preference 12 takes the drive value under test.
        rig.m.prefs.Preferences[12] = static_cast<std::int16_t>(drive);
        rig.m.animation.AnimationStep = 3;
        f.Text2.Text = "typed comment";
        f.Text3.Visible = true;
        f.mnuFile.UserClick();
        // No drive letter: the captions name the folder the commands open.
        const std::string folder = rig.files.FloppyFolder();
        // A non-empty folder makes the caption checks meaningful, since an empty folder would
        // still produce a well-formed caption.
        ASSERT_FALSE(folder.empty());
        EXPECT_EQ(f.mnuOpenFloppy.Caption(), "Open from Removable Media   (" + folder + ")");
        EXPECT_EQ(f.mnuSaveFloppy.Caption(), "Save to Removable Media   (" + folder + ")");
        EXPECT_EQ(rig.m.animation.AnimationStep, 0);
        // Opening the File menu copies the comment box into the test comments and hides the cell
        // editor.
        EXPECT_EQ(rig.m.specs.TestComments, "typed comment");
        EXPECT_FALSE(f.Text3.Visible());
    }
}

TEST(MenuOpeningTest, WithoutASuspensionTheEditMenuStaysDisabledUntilOneIsLoaded) {
    MenuRig rig;
    FrmMain& f = rig.frm;
    f.mnuFile.UserClick();
    // With no suspension, the File menu turns off every save command and the Edit menu.
    for (const Menu* off : {&f.mnuFilSave, &f.mnuSaveAs, &f.mnuSaveFloppy, &f.mnuEdit}) {
        EXPECT_FALSE(off->Enabled()) << off->Name();
    }
    for (const Menu* on : {&f.mnuNew, &f.mnuFilLoad, &f.mnuOpenFloppy, &f.mnuPrint, &f.mnuPrintWorksheet,
                           &f.mnuPrintSetup, &f.mnuImport, &f.mnuFilExit}) {
        EXPECT_TRUE(on->Enabled()) << on->Name();
    }
    // The copy command cannot be reached.
    f.mnuCopyToRight.UserClick();
    rig.ExpectNoProblems();
    // Loading a suspension changes no menu by itself. The states change only when the File menu is
    // opened again.
    rig.m.session.SuspensionLoaded = 1;
    EXPECT_FALSE(f.mnuEdit.Enabled());
    f.mnuFile.UserClick();
    EXPECT_TRUE(f.mnuEdit.Enabled());
    EXPECT_TRUE(f.mnuFilSave.Enabled());
}

TEST(MenuOpeningTest, OpeningAMenuStopsTheAnimation) {
    MenuRig rig;
    FrmMain& f = rig.frm;
    rig.Open("EXAMPLES", "Double A-Arm Front");
    rig.m.analysis.StrutGeometryFlag = 1;
    rig.m.animation.AnimationStep = 4;
    // Drawing the tabs brings up the animation's buttons while the step is nonzero.
    rig.win.DrawTabs();
    EXPECT_TRUE(f.Command1[0].Visible());  // the animation's buttons are up
    for (Menu* menu : {&f.mnuFile, &f.mnuEdit, &f.mnuAdjust, &f.mnuHelp}) {
        SCOPED_TRACE(menu->Name());
        // The step and the editor are reset on each pass, so each menu is tested from a running
        // animation.
        rig.m.animation.AnimationStep = 4;
        f.Text3.Visible = true;
        menu->UserClick();
        EXPECT_EQ(rig.m.animation.AnimationStep, 0);
        // File and Help hide the cell editor, Edit and Adjust leave it.
        EXPECT_EQ(f.Text3.Visible(), menu == &f.mnuEdit || menu == &f.mnuAdjust);
    }
    rig.ExpectNoProblems();
}

// ---------------------------------------------------------------------------------------------
// Every command's target

TEST(MenuCommandTest, EachItemReachesItsTarget) {
    struct Case {
        // A pointer to a member lets one table name an item on each fresh rig's form.
        Menu FrmMain::*item;
        std::vector<std::string> calls;
    };
    // Each "calc" line gives a tool number, then the side, the direction and a final 1. Move keeps
    // the side 1 and direction 1 preset below. The left and right tools set side 0 or 1. The shims
    // use direction 0 for in/out and 1 for up/down. Other Products opens the same About window as
    // About.
    const Case cases[] = {
        {&FrmMain::mnuNew, {"new test"}},
        {&FrmMain::mnuPrintLayout, {"print layout"}},
        {&FrmMain::mnuPrint, {"print data"}},
        {&FrmMain::mnuPrintWorksheet, {"print worksheet"}},
        {&FrmMain::mnuEditSwap, {"swap"}},
        {&FrmMain::mnuFlipZDirection, {"flip z"}},
        {&FrmMain::mnuMove, {"unload calc", "calc 4 side 1 dir 1 child 1"}},
        {&FrmMain::mnuVehicle, {"vehicle specs"}},
        {&FrmMain::mnuAdjustLeftStrut, {"unload calc", "calc 19 side 0 dir 1 child 1"}},
        {&FrmMain::mnuAdjustRightStrut, {"unload calc", "calc 19 side 1 dir 1 child 1"}},
        {&FrmMain::mnuShimLeft, {"unload calc", "calc 3 side 0 dir 0 child 1"}},
        {&FrmMain::mnuShimRight, {"unload calc", "calc 3 side 1 dir 0 child 1"}},
        {&FrmMain::mnuShimLeftUp, {"unload calc", "calc 3 side 0 dir 1 child 1"}},
        {&FrmMain::mnuShimRightUp, {"unload calc", "calc 3 side 1 dir 1 child 1"}},
        {&FrmMain::mnuChangeLeftArm, {"unload calc", "calc 18 side 0 dir 0 child 1"}},
        {&FrmMain::mnuChangeRightArm, {"unload calc", "calc 18 side 1 dir 0 child 1"}},
        {&FrmMain::mnuZoom, {"zoom"}},
        {&FrmMain::mnuPreferences, {"prefs"}},
        {&FrmMain::mnuHelpHelp, {"help 1000/0"}},
        {&FrmMain::mnuWindowsCommands, {"windows commands"}},
        {&FrmMain::mnuAbout, {"about"}},
        {&FrmMain::mnuPrintDefinitions, {"definitions"}},
        {&FrmMain::mnuReadme, {"readme"}},
        {&FrmMain::mnuUsersManual, {"manual KvManl4"}},
        {&FrmMain::mnuFVQuick, {"viewer"}},
        {&FrmMain::mnuFVPDF, {"manual KVFV-Overview"}},
        {&FrmMain::mnuWeb, {"web www.tolvanes.com www.tolvanes.com"}},
        {&FrmMain::mnuOtherProducts, {"about"}},
    };
    for (const Case& c : cases) {
        MenuRig rig;
        Menu& item = rig.frm.*c.item;
        SCOPED_TRACE(item.Name());
        // The side and direction of an earlier tool, and a running animation.
        rig.m.session.CalcSide = 1;
        rig.m.session.ShimDirection = 1;
        rig.m.animation.AnimationStep = 2;
        rig.frm.Text3.Visible = true;
        // Every item in the table must have a click handler. Without one, the call below would
        // fail.
        ASSERT_TRUE(item.OnClick);
        item.OnClick();
        EXPECT_EQ(rig.calls, c.calls);
        rig.ExpectNoProblems();
        // Preferences also stops the animation and hides the cell editor, as the menu openings do.
        if (c.item == &FrmMain::mnuPreferences) {
            EXPECT_EQ(rig.m.animation.AnimationStep, 0);
            EXPECT_FALSE(rig.frm.Text3.Visible());
        }
    }
}

TEST(MenuCommandTest, EditCommandsAndPrinterSetupAskTheirQuestions) {
    MenuRig rig;
    FrmMain& f = rig.frm;
    rig.Open("EXAMPLES", "Double A-Arm Front");
    rig.m.session.CurrentEnd = 0;
    // Column 3 holds the left side and column 0 the right side. The left value is made different
    // so that a copy in either direction shows.
    rig.m.specs.PointSpecText(0, 0, 3) = "7.5";
    const std::string right = rig.m.specs.PointSpecText(0, 0, 0);
    // The answers are queued in the order the commands ask. Copy to Right is refused, and Copy to
    // Left is accepted. The first conversion is stopped when the units are not confirmed, which
    // leads to the Preferences notice and window. The second conversion is declined at its final
    // question.
    rig.host.ExpectMessage("copied to the Right side", MsgAnswer::No)
        .ExpectMessage("copied to the Left side", MsgAnswer::Yes)
        .ExpectMessage(kConvertUnitsIntro, MsgAnswer::Ok)
        .ExpectMessage(kUnitsCorrectQuestion, MsgAnswer::No)
        .ExpectMessage(kOpeningPreferences, MsgAnswer::Ok)
        .ExpectMessage(kConvertUnitsIntro, MsgAnswer::Ok)
        .ExpectMessage(kUnitsCorrectQuestion, MsgAnswer::Yes)
        .ExpectMessage("from Metric to English", MsgAnswer::No)
        .ExpectPrinterSetup(false);
    f.mnuCopyToRight.OnClick();
    // The refused copy leaves the right side's value as it was.
    EXPECT_EQ(rig.m.specs.PointSpecText(0, 0, 0), right);
    f.mnuCopyToLeft.OnClick();
    // The accepted copy puts the right side's value in the left column.
    EXPECT_EQ(rig.m.specs.PointSpecText(0, 0, 3), right);
    f.mnuConvertMetric.OnClick();
    // Declining "units correct" opens Preferences, and nothing else is recorded.
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"prefs"}));
    f.mnuConvertEnglish.OnClick();
    f.mnuPrintSetup.OnClick();
    rig.ExpectNoProblems();
    EXPECT_EQ(rig.host.Prompts().back().kind, PromptKind::PrinterSetup);
    // The printer setup is the last prompt, and it carries these flags.
    EXPECT_EQ(rig.host.Prompts().back().flags, 64);
}

// ---------------------------------------------------------------------------------------------
// The calculation tools

TEST(CalcToolTest, PreconditionsOfRideHeightAndTheOffsets) {
    struct Case {
        const char* name;
        Menu FrmMain::*item;
        std::int16_t end;
        std::function<void(Specs&)> set;
        // When a message is given, the tool must refuse with it and open nothing.
        const char* message;  // nullptr: the tool opens
        // This is the single call after "unload calc" when the tool opens.
        const char* call;
    };
    const auto rideHeight = [](const char* wheelbase, int a, const char* av, int b, const char* bv) {
        // Spec 32 is the wheelbase. The two other indices are the ride height specs of the end
        // being tested.
        return [=](Specs& sp) {
            sp.SpecText[32] = wheelbase;
            sp.SpecText[a] = av;
            sp.SpecText[b] = bv;
        };
    };
    const auto track = [](int col, const char* text) {
        return [=](Specs& sp) {
            // Both ends are cleared first, so only the value set below can satisfy the check.
            for (int e = 0; e <= 1; ++e) sp.PointSpecText(e, 33, col) = "";
            sp.PointSpecText(1, 33, col) = "5";  // the other end's track is never read
            sp.PointSpecText(0, 33, col) = text;
        };
    };
    // Where the measurements are entered, named as the Vehicle Specs window names it.
    const char* const rideFront =
        "Before you can use this feature, you should enter numbers for Wheelbase and where you measure Ride Height "
        "on this chassis.  Click on Vehicle Specs at the top of the Main Screen: Wheelbase is under General Specs on "
        "the 'Vehicle Specs' tab, and the Ride Height Measurements are on the 'Front Suspension' tab.";
    const char* const rideRear =
        "Before you can use this feature, you should enter numbers for Wheelbase and where you measure Ride Height "
        "on this chassis.  Click on Vehicle Specs at the top of the Main Screen: Wheelbase is under General Specs on "
        "the 'Vehicle Specs' tab, and the Ride Height Measurements are on the 'Rear Suspension' tab.";
    // The half track of the side, named as the grid's row and column headings name it.
    const char* const leftTrack =
        "Before you can use this feature, you should enter the left side's Half Track: the 'Half Track' row, 'Lt Out' "
        "column of the grid below the layout drawing.";
    const char* const rightTrack =
        "Before you can use this feature, you should enter the right side's Half Track: the 'Half Track' row, 'Rt Out' "
        "column of the grid below the layout drawing.";
    // A wheelbase that is missing, or a spec that is not a number, refuses the tool. The rear end
    // ignores the front's specs. A half track of 0, an empty one or one of blanks refuses the
    // offset tool, while a negative one such as -30 is accepted. The steering item always shows
    // its advice.
    const Case cases[] = {
        {"front ride height", &FrmMain::mnuRideHeight, 0, rideHeight("100", 42, "4", 44, "5"), nullptr,
         "calc 5 side 0 dir 0 child 1"},
        {"front without wheelbase", &FrmMain::mnuRideHeight, 0, rideHeight("", 42, "4", 44, "5"), rideFront, nullptr},
        {"front without spec 44", &FrmMain::mnuRideHeight, 0, rideHeight("100", 42, "4", 44, "abc"), rideFront,
         nullptr},
        // The rear end reads its own specs 72 and 74 but the one wheelbase.
        {"rear ride height", &FrmMain::mnuRideHeight, 1, rideHeight("100", 72, "4", 74, "5"), nullptr,
         "calc 5 side 0 dir 0 child 1"},
        {"rear with front specs only", &FrmMain::mnuRideHeight, 1, rideHeight("100", 42, "4", 44, "5"), rideRear,
         nullptr},
        {"left track", &FrmMain::mnuLeftOffset, 0, track(3, "30.5"), nullptr, "calc 7 side 0 dir 0 child 1"},
        {"left track 0", &FrmMain::mnuLeftOffset, 0, track(3, "0"), leftTrack, nullptr},
        {"left track empty", &FrmMain::mnuLeftOffset, 0, track(3, ""), leftTrack, nullptr},
        {"right track", &FrmMain::mnuRightOffset, 0, track(0, "-30"), nullptr, "calc 8 side 0 dir 0 child 1"},
        {"right track empty", &FrmMain::mnuRightOffset, 0, track(0, " "), rightTrack, nullptr},
        {"steering", &FrmMain::mnuSteering, 0, [](Specs&) {}, kSteeringAdvice, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuRig rig;
        // Specs 0 to 250 are blanked, so each case sees only the specs its own setter writes.
        for (int n = 0; n <= 250; ++n) rig.m.specs.SpecText[n] = "";
        c.set(rig.m.specs);
        rig.m.session.CurrentEnd = c.end;
        // The expected message is queued before the click, so the host can answer it.
        if (c.message != nullptr) rig.host.ExpectMessage(c.message, MsgAnswer::Ok);
        (rig.frm.*c.item).OnClick();
        rig.ExpectNoProblems();
        if (c.message != nullptr) {
            EXPECT_EQ(rig.host.Prompts().back().text, c.message);
            EXPECT_EQ(rig.host.Prompts().back().buttons, MsgButtons::OkOnly);
            // A refused tool records no calls at all, not even the unload of the calculation
            // window.
            EXPECT_TRUE(rig.calls.empty());
        } else {
            EXPECT_EQ(rig.calls, (std::vector<std::string>{"unload calc", c.call}));
        }
    }
}

TEST(CalcToolTest, GraphsWriteTheWorkingCopyAndPushTheCurrentSuspension) {
    // A loaded suspension is pushed to the history before the graphs open. Without one, there is
    // no push.
    for (int loaded : {1, 0}) {
        SCOPED_TRACE(loaded);
        MenuRig rig;
        rig.Open("EXAMPLES", "Strut Front");
        Session& s = rig.m.session;
        s.SuspensionLoaded = static_cast<std::int16_t>(loaded);
        s.CurrentEnd = 1;
        rig.m.specs.SpecsChanged = 1;
        rig.m.animation.AnimationStep = 3;
        rig.frm.Text3.Visible = true;
        rig.frm.mnuGraph.OnClick();
        std::vector<std::string> expected = {"unload calc", "calc 1 side 0 dir 0 child 1"};
        // The history push comes before the unload and the tool, and it records 1 for the last
        // suspension.
        if (loaded == 1) expected.insert(expected.begin(), "history 1 last 1");
        EXPECT_EQ(rig.calls, expected);
        // After the push, the last-suspension mark is 0 in both cases.
        EXPECT_EQ(rig.m.history.GraphLastSuspension, 0);
        // The working copy is written to the data folder whether or not a suspension is loaded.
        EXPECT_TRUE(fs::exists(rig.data.path() / "3dcURDAT.DOD"));
        // Writing the working copy does not clear the specs' changed mark.
        EXPECT_EQ(rig.m.specs.SpecsChanged, 1);
        // The graph caption takes the opened example's name.
        EXPECT_EQ(rig.m.graph.GraphCaptionName, "Strut Front");
        EXPECT_EQ(s.CurrentEnd, 1);  // the writer's own end does not stay
        EXPECT_EQ(rig.m.animation.AnimationStep, 0);
        EXPECT_FALSE(rig.frm.Text3.Visible());
        rig.ExpectNoProblems();
    }
}

TEST(CalcToolTest, ReportsAlwaysPushOptimizeDoesNotAndBothClearTheCommentsMark) {
    struct Case {
        Menu FrmMain::*item;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {&FrmMain::mnuReports, {"history 1 last 0", "unload calc", "calc 2 side 0 dir 0 child 1"}},
        {&FrmMain::mnuOptimize, {"unload calc", "calc 6 side 0 dir 0 child 1"}},
    };
    for (const Case& c : cases) {
        MenuRig rig;
        SCOPED_TRACE((rig.frm.*c.item).Name());
        rig.Open("EXAMPLES", "Double A-Arm Front");
        Session& s = rig.m.session;
        s.SuspensionLoaded = 0;  // Reports pushes all the same
        s.CurrentEnd = 1;
        s.CommentsSaved = 1;
        rig.m.history.GraphLastSuspension = 1;
        rig.m.specs.SpecsChanged = 1;
        (rig.frm.*c.item).OnClick();
        EXPECT_EQ(rig.calls, c.calls);
        // Both tools clear the saved-comments mark, and they leave the current end and the changed
        // mark as they were.
        EXPECT_EQ(s.CommentsSaved, 0);
        EXPECT_EQ(s.CurrentEnd, 1);
        EXPECT_EQ(rig.m.specs.SpecsChanged, 1);
        EXPECT_TRUE(fs::exists(rig.data.path() / "3dcURDAT.DOD"));
        rig.ExpectNoProblems();
    }
}

TEST(CalcToolTest, AnimateLetsEventsRunBetweenTheUnloadAndTheShow) {
    MenuRig rig;
    Session& s = rig.m.session;
    s.AutoRunCalcMenu = 1;
    rig.m.animation.AnimationStep = 5;
    // The queued action runs when the command lets events run. Its place in `calls` shows when
    // that happens.
    rig.host.QueueDoEvents([&] { rig.calls.push_back("events"); });
    rig.frm.mnuAnimate.OnClick();
    // The events run after the calculation window is unloaded and before the animation tool opens.
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"unload calc", "events", "calc 17 side 0 dir 0 child 1"}));
    // The command clears the auto-run flag and stops the animation.
    EXPECT_EQ(s.AutoRunCalcMenu, 0);
    EXPECT_EQ(rig.m.animation.AnimationStep, 0);
}

// A menu takes no focus: an entry still in a motion box is checked before the command, as
// leaving the box would; a refused one is not kept, and the command goes on.
TEST(MenuCommandTest, AnEntryStillInAMotionBoxIsCommittedBeforeTheCommand) {
    struct Case {
        const char* typed;
        double kept;
        const char* message;
    };
    const Case cases[] = {
        {"25", 0, "Dive = 25.  Value must be between -20 and  20 ."},
        {"1,5", 0, "Dive: \"1,5\" is not a number: the decimal point is \".\".  Enter a number between -20 and  20 ."},
        {"1 1/2", 1.5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        MenuRig rig;
        FrmMain& f = rig.frm;
        rig.Open("EXAMPLES", "Double A-Arm Front");
        // Ticking this box and enabling the motion inputs makes the motion boxes active for
        // typing.
        f.Check3D1.Value = 1;
        rig.win.EnableMotionInputs();
        f.SpecData[0].Text = "0";
        // The box takes the focus and is edited but never left. Only the menu command can commit
        // the entry.
        f.SpecData[0].UserFocus();
        f.SpecData[0].UserEdit(c.typed);
        if (c.message != nullptr) rig.host.ExpectMessage(c.message, MsgAnswer::Ok);
        f.mnuZoom.OnClick();
        // The Zoom command runs even after an entry is refused.
        EXPECT_EQ(rig.calls, std::vector<std::string>{"zoom"});
        EXPECT_EQ(rig.host.Prompts().size(), c.message != nullptr ? 1u : 0u);
        // A refused entry keeps the earlier value, 0. An accepted one is stored as a number.
        EXPECT_DOUBLE_EQ(rig.m.session.MotionInputs[0], c.kept);
        // A refused entry stays in the box as typed, its refusal beside it.
        EXPECT_EQ(f.SpecData[0].Text(), c.message != nullptr ? c.typed : NumText(c.kept));
        EXPECT_EQ(f.SpecData[0].Refusal(), c.message != nullptr ? c.message : "");
        rig.ExpectNoProblems();
    }
}

// ---------------------------------------------------------------------------------------------
// View tabs, motion captions, result label

TEST(MainWindowClickTest, ViewTabMotionCaptionsAndResultLabel) {
    MenuRig rig;
    FrmMain& f = rig.frm;
    rig.Open("EXAMPLES", "Double A-Arm Front");
    rig.win.DrawTabs();
    // A view tab: the view, the cell editor hidden, the default pointer.
    f.Text3.Visible = true;
    // The third view tab selects view 2.
    f.Label1[2].UserClick();
    EXPECT_EQ(rig.m.session.ViewMode, 2);
    EXPECT_FALSE(f.Text3.Visible());
    EXPECT_EQ(f.ScreenMousePointer(), kPointerDefault);

    // The captions give the focus to their boxes (while the boxes are active).
    f.Check3D1.Value = 1;
    rig.win.EnableMotionInputs();
    // The captions at indices 2 to 4 give the focus to motion boxes 0 to 2.
    for (int i = 2; i <= 4; ++i) {
        f.Label5[i].UserClick();
        EXPECT_TRUE(f.SpecData[i - 2].HasFocus()) << i;
    }

    // The result label: the toggle below the threshold only; other labels do nothing.
    const int refreshes = rig.win.RefreshCount;
    // Five input answers are queued for five double-clicks. The first "-1000" turns the animation
    // on, and the second turns it off. "-999", an empty answer and "abc" change nothing.
    rig.host.ExpectInput("", "-1000")
        .ExpectInput("", "-1000")
        .ExpectInput("", "-999")
        .ExpectInput("", "")
        .ExpectInput("", "abc");
    f.Label10[2].UserDblClick();
    EXPECT_EQ(rig.m.animation.AnimationStep, 1);
    f.Label10[2].UserDblClick();
    EXPECT_EQ(rig.m.animation.AnimationStep, 0);
    // Only the two toggles refresh the window, one refresh each.
    EXPECT_EQ(rig.win.RefreshCount, refreshes + 2);
    for (int i = 0; i < 3; ++i) f.Label10[2].UserDblClick();
    EXPECT_EQ(rig.m.animation.AnimationStep, 0);
    EXPECT_EQ(rig.win.RefreshCount, refreshes + 2);
    // Another result label asks nothing. So the last prompt is still the fifth input box, with an
    // empty text, an empty title and an empty default.
    f.Label10[3].UserDblClick();
    rig.ExpectNoProblems();
    const Prompt& box = rig.host.Prompts().back();
    EXPECT_EQ(box.kind, PromptKind::Input);
    EXPECT_EQ(box.text, "");
    EXPECT_EQ(box.title, std::optional<std::string>(""));
    EXPECT_EQ(box.defaultText, "");
}

}  // namespace
}  // namespace kv
