// The whole program as it wires itself: every item of the main window's menus and of the graph
// window's menus and toolbar, chosen in the real application on a scripted host, does what the
// command is for (opens its window, runs its procedure). A link the program leaves unset stops the
// start with its name.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "example_program_rig.h"
#include "files/suspension_file_writer.h"
#include "menu_rig.h"
#include "platform/links.h"
#include "shell/bulk_edits.h"
#include "shell/menu_dispatch.h"

namespace kv {
namespace {

using testing_main::ExampleProgramRig;

// Every item of `form`'s menus that a person can choose: no separator, no menu that holds items.
std::vector<Menu*> LeafItems(Form& form) {
    // Menus are gathered in the order Controls() yields them; the static_cast is sound only
    // because the Kind check above it guards it, and a menu that holds items is left out because
    // choosing it only opens it.
    std::vector<Menu*> items;
    for (Control* c : form.Controls()) {
        if (c->Kind() != ControlKind::Menu) continue;
        auto* item = static_cast<Menu*>(c);
        if (item->IsSeparator() || !item->Items().empty()) continue;
        items.push_back(item);
    }
    return items;
}

// Finds a menu of the form by name. The first match wins, and nullptr comes back when no menu has
// that name, which is why each caller asserts the result before using it.
Menu* GraphMenu(Form& form, const std::string& name) {
    for (Control* c : form.Controls()) {
        if (c->Kind() == ControlKind::Menu && c->Name() == name) return static_cast<Menu*>(c);
    }
    return nullptr;
}

// The person opens the menus that hold `item`, from the bar down (each one's Click sets up its items).
void OpenMenusAbove(Menu& item, Form& form) {
    // Walks Container() up from the item until the form is reached and inserts each menu at the
    // front, so the bar menu comes first. For an item two levels down, the chain becomes [bar
    // menu, submenu] and the clicks go top down.
    std::vector<Menu*> above;
    for (Control* c = item.Container(); c != &form; c = c->Container())
        above.insert(above.begin(), static_cast<Menu*>(c));
    // Clicking in this order lets each parent set up its children before they are clicked and
    // later tested with Offered.
    for (Menu* menu : above) menu->UserClick();
}

// Shown and enabled, along with every menu above it.
bool Offered(const Menu& item) { return item.VisibleOnForm() && item.EnabledOnForm(); }

// The person opens the menus above `item` and chooses it; then `check` runs. A prompt the script
// did not expect fails this item only.
void Choose(Menu& item, Form& form, const std::function<void()>& check) {
    // The catch covers the menu opening, the click and the check alike, so a prompt the script did
    // not expect becomes one recorded failure and the caller's loop goes on to the next case.
    try {
        OpenMenusAbove(item, form);
        // An ASSERT inside a void helper returns from Choose only, so the click and the check are
        // skipped for this item while the test goes on.
        ASSERT_TRUE(Offered(item)) << "not offered";
        item.UserClick();
        check();
    } catch (const UnexpectedPrompt& prompt) {
        // ADD_FAILURE is non-fatal, so the remaining cases still run after an unexpected prompt.
        ADD_FAILURE() << prompt.what();
    }
}

// The calculation tool counts as shown only when its window exists, is loaded and visible, and the
// session's CalcMenuMode equals `mode`. The cases use 1 for Graph and 2 for Reports, so the same
// window opened in the wrong mode fails.
bool CalcToolShown(Application& app, int mode) {
    const FrmCalcData* calc = app.CalcMenuWindow();
    return calc != nullptr && calc->Loaded() && calc->Visible() && app.TheModel().session.CalcMenuMode == mode;
}

// ---------------------------------------------------------------------------------------------
// The main window

struct MainCase {
    // A pointer to a member of FrmMain lets the table name each item before any application
    // exists. It is resolved against each new rig's main window.
    Menu FrmMain::*item;
    // The person's answers, scripted, and anything the command needs set up first.
    std::function<void(Application&, ScriptedHost&)> before;
    // What the command did.
    std::function<void(Application&, ScriptedHost&)> check;
    // Most cases use this example; the strut adjustments name "Strut Front" instead.
    const char* example = "Double A-Arm Front";
};

using Step = std::function<void(Application&, ScriptedHost&)>;

// The notices before the first help document: how to come back, and where the document is.
void helpNotice(Application&, ScriptedHost& host) {
    // The expectations are chained in the order the prompts must come: the return notice first,
    // then the path.
    host.ExpectMessage("When you are finished viewing the Help document", MsgAnswer::Ok)
        .ExpectMessage("Path:", MsgAnswer::Ok);
}

// Each case gets its own rig, so a command's effects (a swap, a flip, an opened window) cannot
// leak into the next case.
TEST(ProgramCommandsTest, EveryMainMenuItemDoesItsCommand) {
    // Used wherever a case needs no setup or has nothing of its own to check.
    const Step nothing = [](Application&, ScriptedHost&) {};
    // Builds a check that the calculation tool is up in the given mode.
    const auto calcTool = [](int mode) -> Step {
        return [mode](Application& app, ScriptedHost&) { EXPECT_TRUE(CalcToolShown(app, mode)); };
    };
    // Takes a plain function pointer; the captureless lambdas in the table convert to Form&
    // (*)(Application&) implicitly.
    const auto shown = [](Form& (*form)(Application&)) -> Step {
        return [form](Application& app, ScriptedHost&) { EXPECT_TRUE(form(app).Visible()); };
    };
    // Builds a `before` step that scripts one message, answered Ok unless another answer is given.
    const auto message = [](const std::string& text, MsgAnswer answer = MsgAnswer::Ok) -> Step {
        return [text, answer](Application&, ScriptedHost& host) { host.ExpectMessage(text, answer); };
    };
    // A document handed to the desktop, after the notice of how to come back.
    const auto openedAfterNotice = [](const std::string& ending) -> Step {
        // Checks that exactly one document was handed to the desktop and that its path ends with
        // `ending`.
        return [ending](Application&, ScriptedHost& host) {
            ASSERT_EQ(host.OpenedDocuments().size(), 1u);
            const std::string& doc = host.OpenedDocuments()[0];
            // The size test comes first so that a path shorter than `ending` never reaches compare
            // with an out-of-range start; && stops before it.
            EXPECT_TRUE(doc.size() >= ending.size() &&
                        doc.compare(doc.size() - ending.size(), ending.size(), ending) == 0)
                << doc;
        };
    };
    // A manual handed to the PDF reader of the preferences.
    const Step reader = [](Application& app, ScriptedHost& host) {
        // The reader is pointed at a program that does nothing, so the started call can be
        // inspected without a real PDF viewer.
        app.TheModel().session.PdfReaderPath = "/bin/true";
        host.ExpectMessage("When finished viewing the manual in the PDF reader", MsgAnswer::Ok);
    };
    const auto manual = [](const std::string& file) -> Step {
        return [file](Application&, ScriptedHost& host) {
            // Exactly one program must be started, with two arguments: the reader and the manual's
            // path.
            ASSERT_EQ(host.StartedPrograms().size(), 1u);
            const std::vector<std::string>& call = host.StartedPrograms()[0];
            ASSERT_EQ(call.size(), 2u);
            EXPECT_EQ(call[0], "/bin/true");
            // Only the file name is compared, so the folder the manuals live in does not matter.
            EXPECT_EQ(std::filesystem::path(call[1]).filename().string(), file);
        };
    };
    const Step viewerWithText = [](Application& app, ScriptedHost&) {
        // The viewer must be shown and must hold some text; an empty viewer would mean the file
        // was not read into it.
        EXPECT_TRUE(app.TextViewer().Visible());
        EXPECT_FALSE(app.TextViewer().Text1.Text().empty());
    };
    // Answering No to the question of whether the units are correct is what leads to the
    // preferences opening, which both conversion cases then expect to see shown.
    const Step prefsAfterUnitsQuestion = [](Application&, ScriptedHost& host) {
        host.ExpectMessage(kConvertUnitsIntro, MsgAnswer::Ok)
            .ExpectMessage(kUnitsCorrectQuestion, MsgAnswer::No)
            .ExpectMessage(kOpeningPreferences, MsgAnswer::Ok);
    };
    // The upper ball joint's right X and Z before a swap or flip.
    std::string rightX, rightZ;
    const Step rememberUpperBallJoint = [&rightX, &rightZ](Application& app, ScriptedHost&) {
        // The indices (0, 0, 0) and (0, 0, 2) are the right X and Z named above; the swap's check
        // then expects the old X at index (0, 0, 3).
        rightX = app.TheModel().specs.PointSpecText(0, 0, 0);
        rightZ = app.TheModel().specs.PointSpecText(0, 0, 2);
    };
    // Each entry gives the item, the scripted answers or setup, the check, and optionally the
    // example to open.
    const std::vector<MainCase> cases = {
        // File
        {&FrmMain::mnuNew, nothing, shown([](Application& a) -> Form& { return a.NewSuspension().Form(); })},
        {&FrmMain::mnuFilLoad, nothing, shown([](Application& a) -> Form& { return a.Dialogs().OpenDialog(); })},
        // An example is never written over: Save says so.
        {&FrmMain::mnuFilSave, message("You can not save changes to the Example Customer."), nothing},
        {&FrmMain::mnuSaveAs, nothing, shown([](Application& a) -> Form& { return a.Dialogs().SaveDialog(); })},
        {&FrmMain::mnuImport, message("can read suspension files from"),
         shown([](Application& a) -> Form& { return a.Dialogs().OpenDialog(); })},
        {&FrmMain::mnuOpenFloppy,
         [](Application&, ScriptedHost& host) { host.ExpectFileDialog(FileDialogKind::Open, std::nullopt); },
         [](Application&, ScriptedHost& host) { EXPECT_EQ(host.Prompts().back().text, "Open a File"); }},
        {&FrmMain::mnuSaveFloppy,
         [](Application&, ScriptedHost& host) { host.ExpectFileDialog(FileDialogKind::Folder, std::nullopt); },
         [](Application&, ScriptedHost& host) { EXPECT_EQ(host.Prompts().back().text, "Save to Removable Media"); }},
        {&FrmMain::mnuPrintLayout, nothing,
         [](Application&, ScriptedHost& host) { EXPECT_EQ(host.TestPrinter().Documents().size(), 1u); }},
        {&FrmMain::mnuPrint, nothing,
         [](Application& app, ScriptedHost&) {
             // Print opens the print options window with request mode 1, which this check reads
             // from the session.
             EXPECT_TRUE(app.PrintOptions().Form().Visible());
             EXPECT_EQ(app.TheModel().session.PrintRequestMode, 1);
         }},
        // The blank worksheet prints as its dialog loads.
        {&FrmMain::mnuPrintWorksheet, nothing,
         [](Application&, ScriptedHost& host) { EXPECT_EQ(host.TestPrinter().Documents().size(), 1u); }},
        {&FrmMain::mnuPrintSetup, [](Application&, ScriptedHost& host) { host.ExpectPrinterSetup(false); },
         [](Application&, ScriptedHost& host) { EXPECT_EQ(host.Prompts().back().flags, 64); }},
        {&FrmMain::mnuFilExit, message("Quit", MsgAnswer::No),
         [](Application& app, ScriptedHost&) { EXPECT_TRUE(app.Main().Loaded()); }},
        // Edit
        {&FrmMain::mnuEditSwap,
         [&](Application& app, ScriptedHost& host) {
             // The value is captured before the prompt is scripted, so the check compares against
             // the example's own figure and not one already changed.
             rememberUpperBallJoint(app, host);
             host.ExpectMessage("and vice versa", MsgAnswer::Yes);
         },
         [&](Application& app, ScriptedHost&) { EXPECT_EQ(app.TheModel().specs.PointSpecText(0, 0, 3), rightX); }},
        {&FrmMain::mnuCopyToRight, message("copied to the Right side", MsgAnswer::No), nothing},
        {&FrmMain::mnuCopyToLeft, message("copied to the Left side", MsgAnswer::No), nothing},
        {&FrmMain::mnuFlipZDirection,
         [&](Application& app, ScriptedHost& host) {
             // The flip case records the same point first, for the same reason.
             rememberUpperBallJoint(app, host);
             host.ExpectMessage("sign of all the Z measurements", MsgAnswer::Yes);
         },
         [&](Application& app, ScriptedHost&) {
             // The new Z must be the exact negation of the old one.
             EXPECT_DOUBLE_EQ(Val(app.TheModel().specs.PointSpecText(0, 0, 2)), -Val(rightZ));
             // A Z of zero would pass the negation check unchanged, so this check proves the flip
             // was actually seen.
             EXPECT_NE(Val(rightZ), 0);
         }},
        {&FrmMain::mnuMove, nothing, calcTool(4)},
        {&FrmMain::mnuConvertMetric, prefsAfterUnitsQuestion,
         shown([](Application& a) -> Form& { return a.PreferencesForm(); })},
        {&FrmMain::mnuConvertEnglish, prefsAfterUnitsQuestion,
         shown([](Application& a) -> Form& { return a.PreferencesForm(); })},
        {&FrmMain::mnuGraph, nothing, calcTool(1)},
        {&FrmMain::mnuReports, nothing, calcTool(2)},
        {&FrmMain::mnuVehicle, nothing, shown([](Application& a) -> Form& { return a.VehicleSpecsForm(); })},
        // Adjust
        {&FrmMain::mnuAdjustLeftStrut, nothing, calcTool(19), "Strut Front"},
        {&FrmMain::mnuAdjustRightStrut, nothing, calcTool(19), "Strut Front"},
        {&FrmMain::mnuShimLeft, nothing, calcTool(3)},
        {&FrmMain::mnuShimRight, nothing, calcTool(3)},
        {&FrmMain::mnuShimLeftUp, nothing, calcTool(3)},
        {&FrmMain::mnuShimRightUp, nothing, calcTool(3)},
        {&FrmMain::mnuChangeLeftArm, nothing, calcTool(18)},
        {&FrmMain::mnuChangeRightArm, nothing, calcTool(18)},
        // With the wheelbase and the front ride-height measurements entered.
        {&FrmMain::mnuRideHeight,
         [](Application& app, ScriptedHost&) {
             // Each of the three spec slots is given the text "100" before the command runs, as
             // the comment above says the ride-height tool needs.
             for (int spec : {32, 42, 44}) app.TheModel().specs.SpecText[spec] = "100";
         },
         calcTool(5)},
        {&FrmMain::mnuLeftOffset, nothing, calcTool(7)},
        {&FrmMain::mnuRightOffset, nothing, calcTool(8)},
        {&FrmMain::mnuSteering, message("Move Groups of Measurements"), nothing},
        {&FrmMain::mnuOptimize, nothing, calcTool(6)},
        {&FrmMain::mnuZoom, nothing,
         [](Application& app, ScriptedHost&) { EXPECT_TRUE(app.Main().Command3[0].Visible()); }},
        {&FrmMain::mnuAnimate, nothing, calcTool(17)},
        {&FrmMain::mnuPreferences, nothing, shown([](Application& a) -> Form& { return a.PreferencesForm(); })},
        // Help
        {&FrmMain::mnuHelpHelp, nothing,
         [](Application& app, ScriptedHost&) {
             EXPECT_TRUE(app.HelpWindowForm().Visible());
             EXPECT_EQ(app.TheModel().session.HelpTopic, 1000);
         }},
        {&FrmMain::mnuWindowsCommands,
         [](Application&, ScriptedHost& host) { host.ExpectModal("frmCmmdIntro", [](Form& form) { form.Unload(); }); },
         nothing},
        {&FrmMain::mnuAbout, nothing, shown([](Application& a) -> Form& { return a.AboutForm(); })},
        {&FrmMain::mnuPrintDefinitions, helpNotice, openedAfterNotice("HelpDef.txt")},
        {&FrmMain::mnuReadme, nothing, viewerWithText},
        {&FrmMain::mnuUsersManual, reader, manual("KvManl4.pdf")},
        {&FrmMain::mnuFVQuick, nothing, viewerWithText},
        {&FrmMain::mnuFVPDF, reader, manual("KVFV-Overview.pdf")},
        {&FrmMain::mnuWeb, message("When you are finished viewing the 'www.tolvanes.com' web site"),
         openedAfterNotice("www.tolvanes.com")},
        {&FrmMain::mnuOtherProducts, nothing, shown([](Application& a) -> Form& { return a.AboutForm(); })},
    };

    // Collects every item name that was tried, for the completeness check below.
    std::set<std::string> covered;
    for (const MainCase& c : cases) {
        // A fresh program opens `c.example` for every case.
        ExampleProgramRig rig(c.example, true);
        Application& app = *rig.app;
        // `.*` binds the member pointer to this rig's main window.
        Menu& item = app.Main().*c.item;
        // Failures inside the case report the item's name.
        SCOPED_TRACE(item.Name());
        covered.insert(item.Name());
        // Scripted answers are queued before the click, so they are in place when the command
        // raises its prompts.
        c.before(app, rig.host);
        // The check runs inside Choose, so an unexpected prompt raised during the check is caught
        // there as well.
        Choose(item, app.Main(), [&] { c.check(app, rig.host); });
        // After each case the rig confirms the host recorded no problems.
        rig.ExpectNoProblems();
    }

    // Every item a person can choose is above, but for the two that are never shown and the data
    // logger's return (shown only on its start).
    ScriptedHost host;
    // A bare main window on its own host is built only to list its items; no application or
    // example is needed.
    FrmMain f(host);
    // These three are left out of the completeness check, as the comment above explains.
    const std::set<std::string> apart = {"mnuOpenHistory", "mnuOtherSpecs", "mnuReturnToTallowby"};
    for (Menu* item : LeafItems(f)) {
        if (apart.count(item->Name()) == 0) {
            // Every other leaf item must have been tried exactly once by name.
            EXPECT_EQ(covered.count(item->Name()), 1u) << item->Name() << " untried";
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The graph window

// The example's camber of both sides against dive from -3 to 3 by .5, graphed.
void ShowCamberGraph(ExampleProgramRig& rig) {
    // Sets up the model the way the graph window expects, then shows it.
    Application& app = *rig.app;
    Model& m = app.TheModel();
    // The suspension type is read from the spec text at section 2's start plus 16, passed through
    // Val and then CInt.
    m.session.SuspensionType = CInt(Val(m.specs.SpecText[m.specs.SpecSectionStart[2] + 16]));
    FileContext ctx = app.Window().Files();
    // A working copy is saved before graphing. A failed save returns from this helper only,
    // through the ASSERT.
    ASSERT_TRUE(SaveTestFile(ctx, SaveRequest(kSaveWorkingCopy)));
    // Entries 3 to 5 are the range: from -3 to 3 by .5 gives (3 - (-3)) / .5 + 1 = 13 points on
    // the dive axis.
    const char* settings[] = {" 0", " 2", " 1", "-3", "3", ".5", " 0", "", "", ""};
    // All ten slots are written, so nothing is left over from the example.
    for (int i = 0; i < 10; ++i) m.sweep.GraphSettings[i] = settings[i];
    // Exactly one output is selected, which gives the plot its line.
    m.sweep.GraphOutputsSelected[2] = 1;
    m.history.HistoryGraphTitle[0] = "Double A-Arm Front";
    m.graph.GraphCaptionName = "Double A-Arm Front";
    // ShowGraphWindow reads all the settings above, so they must be in place before this call.
    app.Graphs().ShowGraphWindow();
    ASSERT_TRUE(app.Graphs().Form().Visible());
}

// A graph case: `setup` runs before the graph is shown, `before` runs after it, then the command,
// then `check`.
struct GraphCase {
    // For a button name, the text after "Command3D1(" (11 characters) is parsed as the index:
    // "Command3D1(14)" gives "14)", which stoi reads as 14.
    std::string name;  // a menu item's name, or "Command3D1(i)" for a toolbar button
    // The person's answers, scripted, and anything the command needs set up, once the graph is shown.
    Step before;
    Step check;
    // What is set up before the graph window is shown.
    Step setup = [](Application&, ScriptedHost&) {};
};

// As with the main window, each case opens its own rig and graph.
TEST(ProgramCommandsTest, EveryGraphMenuItemAndToolbarButtonDoesItsCommand) {
    const Step none = [](Application&, ScriptedHost&) {};
    // A shorthand for the model's graph state, shared by the step builders below.
    const auto graph = [](Application& app) -> GraphState& { return app.TheModel().graph; };
    const Step calcGraphTool = [](Application& app, ScriptedHost&) { EXPECT_TRUE(CalcToolShown(app, 1)); };
    const Step unloaded = [](Application& app, ScriptedHost&) { EXPECT_FALSE(app.Graphs().Form().Loaded()); };
    // Adding a test goes through the open dialog, with GraphLastSuspension set to 1.
    const Step openDialog = [](Application& app, ScriptedHost&) {
        EXPECT_TRUE(app.Dialogs().OpenDialog().Visible());
        EXPECT_EQ(app.TheModel().history.GraphLastSuspension, 1);
    };
    // The printout asks for its comment first.
    const Step comment = [](Application&, ScriptedHost& host) {
        // The comment prompt is answered with text, and the question about including the
        // suspension comments and summary is answered No.
        host.ExpectInput("Enter a comment to be printed on the graph", "Camber check")
            .ExpectMessage("include the Suspension Comments and Suspension Summary", MsgAnswer::No);
    };
    const Step printed = [](Application&, ScriptedHost& host) { EXPECT_EQ(host.TestPrinter().Documents().size(), 1u); };
    const Step history = [](Application& app, ScriptedHost&) {
        EXPECT_TRUE(app.HistoryLog().Form().Visible());
        EXPECT_EQ(app.TheModel().history.HistoryFromGraph, 1);
    };
    const Step scales = [](Application& app, ScriptedHost&) { EXPECT_TRUE(app.Graphs().ScalesForm().Visible()); };
    // Builds a check of the style and width a line command leaves.
    const auto lines = [graph](int style, int width) -> Step {
        return [graph, style, width](Application& app, ScriptedHost&) {
            EXPECT_EQ(graph(app).GraphStyle, style);
            EXPECT_EQ(graph(app).GraphLineWidth, width);
        };
    };
    const auto backColor = [graph](int color) -> Step {
        return [graph, color](Application& app, ScriptedHost&) { EXPECT_EQ(graph(app).GraphBackColor, color); };
    };
    // Starting with the cursor off lets the check prove that the command turned it on.
    const Step cursorOff = [graph](Application& app, ScriptedHost&) { graph(app).GraphCursorOn = 0; };
    const Step cursorShown = [graph](Application& app, ScriptedHost&) { EXPECT_EQ(graph(app).GraphCursorOn, 1); };
    // Starting with a fixed scale lets the check prove that Full View restored the automatic
    // scale.
    const Step fixedScale = [graph](Application& app, ScriptedHost&) { graph(app).GraphAutoScale = 0; };
    const Step fullView = [graph](Application& app, ScriptedHost&) { EXPECT_EQ(graph(app).GraphAutoScale, 1); };
    // The cursor on the plot, at its first place (the first point, at the left end of the axis), or
    // for a step to the left one point further; a step moves it along the dive axis.
    double cursorX = 0;
    // Button 2 turns the cursor on at its first place. For a left step, button 5 first moves it
    // one point right, so there is room to step left; the starting X is then recorded.
    const auto cursorAt = [&cursorX](int direction) -> Step {
        return [&cursorX, direction](Application& app, ScriptedHost&) {
            app.Graphs().Form().Command3D1[2].UserClick();
            if (direction < 0) app.Graphs().Form().Command3D1[5].UserClick();
            cursorX = app.Graphs().Window().Vars().GraphCursorX;
        };
    };
    // The product with `direction` is positive only for a move the right way. For a left step from
    // 1.0 to 0.5: (0.5 - 1.0) * -1 = 0.5 > 0.
    const auto cursorStepped = [&cursorX](int direction) -> Step {
        return [&cursorX, direction](Application& app, ScriptedHost&) {
            EXPECT_EQ(app.TheModel().graph.GraphCursorOn, 1);
            EXPECT_GT((app.Graphs().Window().Vars().GraphCursorX - cursorX) * direction, 0);
        };
    };
    // A shift or stretch of the plot: the automatic scale is off.
    const Step moved = [graph](Application& app, ScriptedHost&) { EXPECT_EQ(graph(app).GraphAutoScale, 0); };
    // Another example before this one in the history: the graph can take it in.
    const Step lastSuspension = [](Application& app, ScriptedHost&) {
        // History slot 1 is pointed at the Strut Front example. This is passed as `setup`, so it
        // is in place before the graph window is shown.
        app.TheModel().history.HistoryFilePath[1] =
            (app.DataFolderPath() / "3D-Data" / "EXAMPLES" / "Strut Front").string();
    };
    // The items that graphing a suspension hides (Which Cylinders, Test Pressure, the plot styles but
    // the lines, Grid, Axes, Specify Axes, Show All, Hide Lines, Single and Multiple) are not offered.
    const std::vector<GraphCase> cases = {
        {"mnuBack", none, unloaded},
        {"mnuPlotFileExit", none, unloaded},
        {"mnuAddTest", none, openDialog},
        {"mnuAddNewTest", none, openDialog},
        {"mnuFilePrint", comment, printed},
        {"mnuPrintBW", comment, printed},
        {"mnuPrintOptions", [](Application&, ScriptedHost& host) { host.ExpectPrinterSetup(false); },
         [](Application&, ScriptedHost& host) { EXPECT_EQ(host.Prompts().back().kind, PromptKind::PrinterSetup); }},
        {"mnuFormatDataToGraph", none, calcGraphTool},
        {"mnuDataToGraph", none, calcGraphTool},
        {"mnuFormatHistory", none, history},
        {"mnuQuickCommonList", none, history},
        {"mnuThinLines", none, lines(0, 2)},
        {"mnuThick", none, lines(1, 2)},
        {"mnuThicker", none, lines(1, 4)},
        {"mnuThickest", none, lines(1, 6)},
        {"mnuFormatEditTitles", [](Application&, ScriptedHost& host) { host.ExpectMessage("", MsgAnswer::Ok); },
         [](Application& app, ScriptedHost&) { EXPECT_TRUE(app.Graphs().TitlesForm().Visible()); }},
        {"mnuPrintComments", none,
         [](Application& app, ScriptedHost&) { EXPECT_TRUE(app.Graphs().CommentsForm().Visible()); }},
        {"mnuColorBlack", none, backColor(0)},
        {"mnuColorGrey", none, backColor(7)},
        {"mnuColorWhite", none, backColor(15)},
        {"mnuViewZoom",
         [graph](Application& app, ScriptedHost& host) {
             // The automatic scale is turned on first, so the zoom's switch to a fixed scale shows
             // in the check.
             graph(app).GraphAutoScale = 1;
             host.ExpectMessage("drawn to the last 'Zoomed' scale", MsgAnswer::Ok);
         },
         moved},
        {"mnuViewFull", fixedScale, fullView},
        {"mnuCursor", cursorOff, cursorShown},
        {"mnuCoefficients", helpNotice,
         [](Application&, ScriptedHost& host) {
             ASSERT_EQ(host.OpenedDocuments().size(), 1u);
             EXPECT_EQ(std::filesystem::path(host.OpenedDocuments()[0]).filename(), "CurveFit.txt");
         }},
        {"mnuAddLastTest", none,
         [](Application& app, ScriptedHost&) {
             // Adding the last suspension marks history slot 1 as picked and makes the Remove item
             // visible.
             EXPECT_EQ(app.TheModel().history.HistoryGraphPick[1], 1);
             EXPECT_TRUE(app.Graphs().Form().mnuRemoveTest.Visible());
         },
         lastSuspension},
        // The person adds the last suspension first.
        {"mnuRemoveTest",
         [](Application& app, ScriptedHost&) {
             // The add goes through the menus, like the person's own action, so the removal has a
             // test to take away.
             Menu& add = app.Graphs().Form().mnuAddLastTest;
             OpenMenusAbove(add, app.Graphs().Form());
             add.UserClick();
         },
         [](Application& app, ScriptedHost&) {
             // Removing clears the pick and offers Quick Add again.
             EXPECT_EQ(app.TheModel().history.HistoryGraphPick[1], 0);
             EXPECT_TRUE(app.Graphs().Form().mnuQuickAddTest.Visible());
         },
         lastSuspension},
        {"mnuHelp", none,
         [](Application& app, ScriptedHost&) {
             EXPECT_TRUE(app.HelpWindowForm().Visible());
             // Help from the graph window opens topic 800, while the main window's help uses 1000.
             EXPECT_EQ(app.TheModel().session.HelpTopic, 800);
         }},
        {"Command3D1(2)", cursorOff, cursorShown},
        {"Command3D1(3)", [graph](Application& app, ScriptedHost&) { graph(app).GraphCursorOn = 1; },
         [graph](Application& app, ScriptedHost&) { EXPECT_EQ(graph(app).GraphCursorOn, 0); }},
        {"Command3D1(4)", cursorAt(-1), cursorStepped(-1)},
        {"Command3D1(5)", cursorAt(1), cursorStepped(1)},
        {"Command3D1(6)", none, moved},
        {"Command3D1(7)", none, moved},
        {"Command3D1(8)", none, moved},
        {"Command3D1(9)", none, moved},
        {"Command3D1(10)", none, moved},
        {"Command3D1(11)", none, moved},
        {"Command3D1(12)", none, moved},
        {"Command3D1(13)", none, moved},
        {"Command3D1(14)", fixedScale, fullView},
        {"Command3D1(15)", none, scales},
        {"Command3D1(16)", comment, printed},
        {"Command3D1(17)", none, history},
    };

    // Names tried here, compared later against what the graph window offers.
    std::set<std::string> covered;
    for (const GraphCase& c : cases) {
        SCOPED_TRACE(c.name);
        covered.insert(c.name);
        // Each case gets a fresh program and graph, so zoom, cursor and history changes cannot
        // carry over.
        ExampleProgramRig rig("Double A-Arm Front", true);
        // `setup` runs before the graph is shown, `before` after it.
        c.setup(*rig.app, rig.host);
        ShowCamberGraph(rig);
        Application& app = *rig.app;
        FrmGraphx& f = app.Graphs().Form();
        c.before(app, rig.host);
        // rfind with position 0 tests whether the name starts with "Command3D1(".
        if (c.name.rfind("Command3D1(", 0) == 0) {
            CommandButton& button = f.Command3D1[std::stoi(c.name.substr(11))];
            // This ASSERT is in the test body, so a button that is not offered ends the whole
            // test.
            ASSERT_TRUE(button.Visible() && button.Enabled()) << "not offered";
            button.UserClick();
            // Buttons are clicked directly, with no menu to open and without Choose's catch.
            c.check(app, rig.host);
        } else {
            // Menu items go through Choose, so their parent menus are opened first and unexpected
            // prompts are caught per item.
            Menu* item = GraphMenu(f, c.name);
            ASSERT_NE(item, nullptr);
            Choose(*item, f, [&] { c.check(app, rig.host); });
        }
        rig.ExpectNoProblems();
    }

    // Every item and button the window offers is above.
    ExampleProgramRig rig("Double A-Arm Front", true);
    ShowCamberGraph(rig);
    FrmGraphx& f = rig.app->Graphs().Form();
    for (Menu* item : LeafItems(f)) {
        // Menus are opened before the Offered test, as Choose does, so visibility reflects what
        // the person would see.
        OpenMenusAbove(*item, f);
        if (Offered(*item)) {
            EXPECT_EQ(covered.count(item->Name()), 1u) << item->Name() << " untried";
        }
    }
    // Buttons 0 to 19 are inspected; only visible ones must have a case.
    for (int i = 0; i <= 19; ++i) {
        const std::string name = "Command3D1(" + std::to_string(i) + ")";
        if (f.Command3D1[i].Visible()) {
            EXPECT_EQ(covered.count(name), 1u) << name << " untried";
        }
    }
}

// "2nd Order Coefficients" where CurveFit.txt cannot be written (a folder stands in its place): the
// failure is said, and the coefficients are shown all the same, in the program's own viewer.
TEST(ProgramCommandsTest, CoefficientsWhoseFileCannotBeWrittenAreShownAndTheFailureSaid) {
    ExampleProgramRig rig("Double A-Arm Front", true);
    ShowCamberGraph(rig);
    Application& app = *rig.app;
    // A folder named CurveFit.txt in the data folder takes the file's place, so writing the file
    // fails.
    std::filesystem::create_directories(app.DataFolderPath() / "CurveFit.txt");
    // The failure message is scripted before the click.
    rig.host.ExpectMessage("CurveFit.txt could not be written", MsgAnswer::Ok);
    Menu* item = GraphMenu(app.Graphs().Form(), "mnuCoefficients");
    ASSERT_NE(item, nullptr);
    Choose(*item, app.Graphs().Form(), [&] {
        AnlsRprt& viewer = app.TextViewer();
        ASSERT_TRUE(viewer.Visible());
        // The caption marks that the file was not saved.
        EXPECT_EQ(viewer.Caption(), "2nd Order Coefficients (not saved)");
        const std::string text = viewer.Text1.Text();
        // rfind at 0 checks that the text begins with the heading.
        EXPECT_EQ(text.rfind("2nd Order Curve Fit Coefficients\r\n", 0), 0u);
        EXPECT_NE(text.find("    A0, A1, A2: "), std::string::npos);
        // With no file written, nothing is handed to the desktop; the program's own viewer is used
        // instead.
        EXPECT_TRUE(rig.host.OpenedDocuments().empty());
    });
    rig.ExpectNoProblems();
}

// ---------------------------------------------------------------------------------------------
// A link left unset

TEST(ProgramWiringTest, ALinkLeftUnsetStopsTheStartWithItsName) {
    // The rig supplies a complete set of targets, which the cases below then empty in part.
    testing_menus::MenuRig rig;
    MenuTargets targets = rig.Targets();
    // Two targets are cleared, and the fault text names both, in this order, separated by commas.
    targets.ShowAbout = nullptr;
    targets.ZoomDrawing = nullptr;
    // Returns the WiringFault's text, or "made" when construction finishes without one.
    const auto refusal = [](const std::function<void()>& make) -> std::string {
        try {
            make();
        } catch (const WiringFault& fault) {
            return fault.what();
        }
        return "made";
    };
    EXPECT_EQ(refusal([&] { MenuDispatch menus(rig.m, rig.host, rig.win, rig.files, targets); }),
              "Main window menus: no target for ShowAbout, ZoomDrawing");
    // Default FileCommandTargets are refused, and the text names ShowNewTest.
    EXPECT_EQ(refusal([&] { FileCommands files(rig.m, rig.host, rig.win, FileCommandTargets{}); }),
              "File commands: no target for ShowNewTest");
    // Only ShowHelp is set; every other graph window link appears in the expected text.
    GraphWindowLinks graphLinks;
    graphLinks.ShowHelp = [] {};
    EXPECT_EQ(refusal([&] { RequireGraphWindowLinks(graphLinks); }),
              "Graph window: no target for PrintGraphPage, WriteCurveFitFile, ShowScalesDialog, ShowTitleEditor, "
              "ShowCommentsDialog, ReloadCalcMenu, OpenTestFile, ShowHistoryWindow, UnloadHistoryWindow, ShowTip, "
              "StopMainTimer, PrinterSetup, ScreenSize");
    // The untouched targets construct without a fault, which shows that the refusals above come
    // from the cleared links.
    EXPECT_EQ(refusal([&] { MenuDispatch menus(rig.m, rig.host, rig.win, rig.files, rig.Targets()); }), "made");
}

}  // namespace
}  // namespace kv
