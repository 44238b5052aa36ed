// Every route that puts another suspension on the main window, driven on the whole program with an
// edited suspension: each asks first (in the words of its route), Cancel keeps the edit, No puts the
// other suspension on screen with its name in the title and in the working copy at once, and Yes
// saves the edit into its own file first (the save plan: car0 has its place) and then opens. The
// graph window's Add Suspension replaces nothing: the edit stays on screen and in the working copy,
// and the chosen file joins the graph. The graph's printed comments never reach the suspension's
// own.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "files/file_names.h"
#include "files/suspension_file_format.h"
#include "platform/keys.h"
#include "program_rig.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::ReadBytes;

const char* const kOpenTitle = "Update Current File before Opening New Suspension";
const char* const kChangedQuestion =
    "Save your changes to car0 ?\r\rChanges you have made to car0 since you Opened it will be lost unless you save "
    "them now by clicking on Yes.";

// The working copy as a restart would read it.
struct WorkingCopy {
    std::string path;               // the file it names
    std::string upperBallJointOut;  // its first point cell
};

// The whole program with "Street\car0" (Double A-Arm Front) on screen and Upper Ball Joint's Rt Out
// typed from 26.6 to 26.8 in the grid, as the person does.
class EditedProgramTest : public testing_program::ProgramTest {
  public:
    Application& App() { return *app_; }
    ScriptedHost& Host() { return host_; }
    Model& M() { return app_->TheModel(); }
    std::string Lib() const { return (data_ / "3D-Data").string(); }
    std::string Car0() const { return Lib() + "/Street/car0"; }
    std::string Strut() const { return Lib() + "/EXAMPLES/Strut Front"; }
    // Strut Front on removable media.
    std::string OnMedia() const { return (data_ / "media" / "Strut Front").string(); }

    // The graph window with one output line over a sweep from -3 to 3.
    FrmGraphx& ShowRollGraph() {
        Model& m = M();
        const char* settings[] = {" 0", " 2", " 1", "-3", "3", "1", " 0", "", "", ""};
        for (int i = 0; i < 10; ++i) m.sweep.GraphSettings[i] = settings[i];
        m.sweep.GraphOutputsSelected[2] = 1;
        app_->Menus().mnuGraph_Click();
        app_->Graphs().ShowGraphWindow();
        return app_->Graphs().Form();
    }
    Rtrvfile& ShowOpenDialog() {
        app_->Files().mnuFilLoad_Click();
        Rtrvfile& d = app_->Dialogs().OpenDialog();
        EXPECT_TRUE(d.Loaded());
        return d;
    }
    static void ChooseStrut(Rtrvfile& d) {
        Choose(d.List1, "EXAMPLES");
        Choose(d.List2, "Strut Front");
    }
    WorkingCopy Copy() const {
        SuspensionFileParse parse = ParseSuspensionFile(ReadBytes(data_ / std::string(kWorkingCopyName)));
        EXPECT_TRUE(parse.ok) << parse.problem;
        return {parse.content.paths[0], parse.content.cells(0, 0, 0)};
    }
    // The first point cell of a file of the library's "Street" category.
    std::string StreetCell(const std::string& name) const {
        return ParseSuspensionFile(ReadBytes(data_ / "3D-Data" / "Street" / name)).content.cells(0, 0, 0);
    }
    bool CaptionNames(const std::string& name) {
        return app_->Main().Caption().find("[ " + name + " ]") != std::string::npos;
    }

    // The edit is still on screen, under its name, and in the working copy.
    void ExpectEditKept() {
        Model& m = M();
        EXPECT_EQ(m.specs.PointSpecText(0, 0, 0), "26.8");
        EXPECT_EQ(m.specs.SpecsChanged, 1);
        EXPECT_EQ(m.specs.CurrentFilePath, Car0());
        EXPECT_TRUE(CaptionNames("car0")) << app_->Main().Caption();
        EXPECT_EQ(Copy().path, Car0());
        EXPECT_EQ(Copy().upperBallJointOut, "26.8");
    }
    // `path` is on screen, named in the title and in history slot 0, and the working copy holds it
    // already: a crash now brings it back.
    void ExpectOnScreen(const std::string& path, const std::string& name, const std::string& cell) {
        Model& m = M();
        EXPECT_EQ(m.specs.CurrentFilePath, path);
        EXPECT_EQ(m.specs.PointSpecText(0, 0, 0), cell);
        EXPECT_EQ(m.session.SuspensionLoaded, 1);
        EXPECT_TRUE(CaptionNames(name)) << app_->Main().Caption();
        EXPECT_EQ(m.history.HistoryFilePath[0], path);
        EXPECT_EQ(Copy().path, path);
        EXPECT_EQ(Copy().upperBallJointOut, cell);
    }

  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        fs::create_directories(data_ / "media");
        fs::copy_file(data_ / "3D-Data" / "EXAMPLES" / "Strut Front", OnMedia());
        Start();
        OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
        SaveAsThroughDialog("Street", "car0");
        app_->Window().DrawTabs();
        FrmMain& f = app_->Main();
        ASSERT_EQ(M().specs.PointSpecText(0, 0, 0), "26.6");
        f.Grid1.Row = 1;
        f.Grid1.Col = 2;
        M().session.GridClickMode = 0;
        f.Grid1.OnClick();
        ASSERT_TRUE(f.Text3.Visible());
        f.Text3.UserEdit("26.8");
        f.Text3.UserKeyDown(key::Return, 0);
        f.Text3.UserKeyPress(key::Return);
        f.Text3.Visible = false;
        ASSERT_EQ(M().specs.PointSpecText(0, 0, 0), "26.8");
        ASSERT_EQ(M().specs.SpecsChanged, 1);
        ASSERT_EQ(Copy().upperBallJointOut, "26.8");
        ExpectNoProblems();
    }
};

// One route: how the person starts it (the question comes up there), and what follows No or the
// save of a Yes: a file dialog's pick (scripted before it comes), then the person's last steps.
struct Route {
    const char* route;
    std::string title;
    std::string question;
    std::function<void(EditedProgramTest&)> start;
    std::function<void(EditedProgramTest&)> pick;
    std::function<void(EditedProgramTest&)> finish;
    // What is on screen afterwards: path, name, first point cell.
    std::function<std::string(EditedProgramTest&)> path;
    std::string shownName;
    std::string cell;
    // File, Import: its notice comes before the open dialog.
    bool importNotice = false;
    // The file is picked in the file dialog, which comes back after a refused file.
    bool fileDialog = false;
};

const auto kNothing = [](EditedProgramTest&) {};
const auto kStrut = [](EditedProgramTest& t) { return t.Strut(); };
const auto kPickStrut = [](EditedProgramTest& t) { t.Host().ExpectFileDialog(FileDialogKind::Open, t.Strut()); };

// The history window with `path` as its second entry, opened by a double click on it.
void OpenFromHistory(EditedProgramTest& t, const std::string& path) {
    History& h = t.M().history;
    h.HistoryFilePath[1] = path;
    h.HistoryGraphTitle[1] = "strut front";
    h.HistoryColumn2[1] = "2";
    t.App().HistoryLog().Open();
    FrmHistory& f = t.App().HistoryLog().Form();
    f.Grid1.Row = 2;
    f.Grid1.UserDblClick();
}

const std::vector<Route>& Routes() {
    static const std::vector<Route> routes = {
        {"FileOpen_Open", kOpenTitle, kChangedQuestion,
         [](EditedProgramTest& t) {
             Rtrvfile& d = t.ShowOpenDialog();
             EditedProgramTest::ChooseStrut(d);
             d.Command1.UserClick();
         },
         kNothing, kNothing, kStrut, "Strut Front", "22"},
        {"FileOpen_Advanced", kOpenTitle, kChangedQuestion,
         [](EditedProgramTest& t) { t.ShowOpenDialog().Command5.UserClick(); }, kPickStrut, kNothing, kStrut,
         "Strut Front", "22", false, true},
        {"FileImport_DoubleClick", kOpenTitle, kChangedQuestion,
         [](EditedProgramTest& t) {
             t.App().Files().mnuImport_Click();
             Rtrvfile& d = t.App().Dialogs().OpenDialog();
             EditedProgramTest::ChooseStrut(d);
             d.List2.UserDblClick();
         },
         kNothing, kNothing, kStrut, "Strut Front", "22", true},
        {"FileImport_Advanced", kOpenTitle, kChangedQuestion,
         [](EditedProgramTest& t) {
             t.App().Files().mnuImport_Click();
             t.App().Dialogs().OpenDialog().Command5.UserClick();
         },
         kPickStrut, kNothing, kStrut, "Strut Front", "22", true, true},
        {"FileOpenFromRemovableMedia", "Update Current File before Opening New ", kChangedQuestion,
         [](EditedProgramTest& t) { t.App().Files().mnuOpenFloppy_Click(); },
         [](EditedProgramTest& t) { t.Host().ExpectFileDialog(FileDialogKind::Open, t.OnMedia()); }, kNothing,
         [](EditedProgramTest& t) { return t.OnMedia(); }, "Strut Front", "22", false, true},
        {"HistoryLog_DoubleClick", "Save Current Suspension before Opening New Suspension", kChangedQuestion,
         [](EditedProgramTest& t) { OpenFromHistory(t, t.Strut()); }, kNothing, kNothing, kStrut, "Strut Front", "22"},
        // An entry outside the library opens through the common dialog; Yes saves first, and the
        // open follows it.
        {"HistoryLog_OutsideTheLibrary", "Save Current Suspension before Opening New Suspension", kChangedQuestion,
         [](EditedProgramTest& t) { OpenFromHistory(t, t.OnMedia()); },
         [](EditedProgramTest& t) { t.Host().ExpectFileDialog(FileDialogKind::Open, t.OnMedia()); }, kNothing,
         [](EditedProgramTest& t) { return t.OnMedia(); }, "Strut Front", "22", false, true},
        {"FileNew_StartNewSuspension", "Save Changes ?",
         "Do you want to save your changes to car0 before starting a New Suspension ?",
         [](EditedProgramTest& t) { t.App().Files().mnuNew_Click(); }, kNothing,
         [](EditedProgramTest& t) {
             NewSuspensionWindow& w = t.App().NewSuspension();
             ASSERT_TRUE(w.Form().Loaded());
             w.Form().SpecData[0].Text = "car1";
             w.Form().Check1[kKeepMeasurements].Value = 1;
             w.StartNewSuspension();
             EXPECT_FALSE(w.Form().Loaded());
         },
         [](EditedProgramTest& t) { return t.Lib() + "/Street/car1"; }, "car1", "26.8"},
    };
    return routes;
}

// A case's name: the route's name, then how the case starts.
std::string RouteCaseName(std::size_t route, const char* how) { return std::string(Routes()[route].route) + "_" + how; }

class SuspensionRoutesTest : public EditedProgramTest,
                             public ::testing::WithParamInterface<std::tuple<std::size_t, MsgAnswer>> {};

TEST_P(SuspensionRoutesTest, AsksFirstThenReplacesNamesAndKeepsTheWorkingCopy) {
    const Route& route = Routes()[std::get<0>(GetParam())];
    const MsgAnswer answer = std::get<1>(GetParam());
    if (route.importNotice) host_.ExpectMessage("can read suspension files from", MsgAnswer::Ok);
    host_.ExpectMessage(route.question, answer);
    if (answer == MsgAnswer::Cancel) {
        route.start(*this);
        ExpectNoProblems();
        const Prompt& question = host_.Prompts().back();
        EXPECT_EQ(question.text, route.question);
        EXPECT_EQ(question.title, std::optional<std::string>(route.title));
        EXPECT_EQ(question.buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(question.icon, MsgIcon::Question);
        ExpectEditKept();
        return;
    }
    // The cell editor left open on Upper Ball Joint's Rt Out, as the person had it before turning
    // to the route.
    FrmMain& f = app_->Main();
    f.Grid1.Row = 1;
    f.Grid1.Col = 2;
    f.Grid1.OnClick();
    ASSERT_TRUE(f.Text3.Visible());
    ASSERT_EQ(f.Text3.Text(), "26.8");
    route.pick(*this);
    route.start(*this);
    EXPECT_FALSE(app_->Dialogs().SaveDialog().Loaded());
    route.finish(*this);
    ExpectNoProblems();
    // Yes kept the edit in car0's own file; No gave it up, the file as it was saved before.
    EXPECT_EQ(StreetCell("car0"), answer == MsgAnswer::Yes ? "26.8" : "26.6");
    ExpectOnScreen(route.path(*this), route.shownName, route.cell);
    // No editor is left over the new grid holding the cell of the suspension replaced: Enter there
    // stores nothing into the one on screen.
    EXPECT_FALSE(f.Text3.Visible());
    f.Text3.UserKeyPress(key::Return);
    EXPECT_EQ(M().specs.PointSpecText(0, 0, 0), route.cell);
}

INSTANTIATE_TEST_SUITE_P(EveryRoute, SuspensionRoutesTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, Routes().size()),
                                            ::testing::Values(MsgAnswer::Cancel, MsgAnswer::No, MsgAnswer::Yes)),
                         [](const ::testing::TestParamInfo<SuspensionRoutesTest::ParamType>& info) {
                             const MsgAnswer answer = std::get<1>(info.param);
                             return RouteCaseName(std::get<0>(info.param), answer == MsgAnswer::Cancel ? "Cancel"
                                                                           : answer == MsgAnswer::No   ? "No"
                                                                                                       : "Yes");
                         });

// The routes whose file is picked in the file dialog.
std::vector<std::size_t> FileDialogRoutes() {
    std::vector<std::size_t> routes;
    for (std::size_t i = 0; i < Routes().size(); ++i) {
        if (Routes()[i].fileDialog) routes.push_back(i);
    }
    return routes;
}

// How the route starts: over the edited suspension, answering the question No or Yes, or with no
// suspension on screen (a fresh start), where nothing is asked.
enum class Opening { FreshStart, No, Yes };

// The edited program with a file it can not use among the person's files.
class FileDialogRig : public EditedProgramTest {
  protected:
    // A file the program can not use, where the person keeps other files.
    std::string TextFile() const { return (data_ / "media" / "notes.txt").string(); }
    void RefusePick() {
        testing_main::WriteBytes(data_ / "media" / "notes.txt", "shopping list\r\n");
        host_.ExpectFileDialog(FileDialogKind::Open, TextFile())
            .ExpectMessage("This file:\r\r     " + TextFile() +
                               "\r\rIs not a Kestrova file (or a file which can be imported to Kestrova)",
                           MsgAnswer::Ok);
    }
    void BeginRoute(const Route& route, Opening start) {
        if (route.importNotice) host_.ExpectMessage("can read suspension files from", MsgAnswer::Ok);
        if (start == Opening::FreshStart) {
            M().session.SuspensionLoaded = 0;
        } else {
            host_.ExpectMessage(route.question, start == Opening::No ? MsgAnswer::No : MsgAnswer::Yes);
        }
    }
};

class FileDialogRoutesTest : public FileDialogRig,
                             public ::testing::WithParamInterface<std::tuple<std::size_t, Opening>> {};
class CancelledPickTest : public FileDialogRig, public ::testing::WithParamInterface<std::size_t> {};

// A refused file, then a good one in the dialog that comes back: the good pick is an open like
// any other. It is on screen (the grid too), named in the title, in history slot 0 and in the
// working copy at once, the open dialog is gone, and nothing of the refusal is left for later.
TEST_P(FileDialogRoutesTest, ARefusedPickThenAGoodPickReplacesTheSuspensionWhole) {
    const Route& route = Routes()[std::get<0>(GetParam())];
    const Opening start = std::get<1>(GetParam());
    BeginRoute(route, start);
    RefusePick();
    route.pick(*this);
    route.start(*this);
    if (start == Opening::Yes) {
        EXPECT_EQ(StreetCell("car0"), "26.8");
    }
    route.finish(*this);
    ExpectNoProblems();
    ExpectOnScreen(route.path(*this), route.shownName, route.cell);
    EXPECT_EQ(M().specs.SpecsChanged, 0);
    EXPECT_EQ(app_->Main().Grid1.TextMatrix(1, 2), route.cell);
    EXPECT_FALSE(app_->Dialogs().OpenDialog().Loaded());
    EXPECT_FALSE(app_->HistoryLog().Form().Loaded());
}

// The dialog cancelled, after a refused file or at once: nothing was opened, and nothing of the
// route is left behind. The edited suspension stays under its own name; the next save of the
// working copy (Optimize makes one) keeps that name and the title, and Save writes the
// suspension's own file.
TEST_P(CancelledPickTest, ACancelledPickLeavesNothingBehind) {
    const Route& route = Routes()[GetParam()];
    for (const bool refusedFirst : {false, true}) {
        SCOPED_TRACE(refusedFirst ? "refused first" : "cancelled at once");
        BeginRoute(route, Opening::No);
        if (refusedFirst) RefusePick();
        host_.ExpectFileDialog(FileDialogKind::Open, std::nullopt);
        route.start(*this);
        ExpectNoProblems();
        ExpectEditKept();
        EXPECT_EQ(M().history.HistoryFilePath[0], Car0());
        app_->Menus().mnuOptimize_Click();
        ExpectEditKept();
        ASSERT_TRUE(app_->Files().mnuFilSave_Click());
        EXPECT_EQ(StreetCell("car0"), "26.8");
        // The edit again, for the next round.
        M().specs.SpecsChanged = 1;
    }
    ExpectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(EveryFileDialogRoute, FileDialogRoutesTest,
                         ::testing::Combine(::testing::ValuesIn(FileDialogRoutes()),
                                            ::testing::Values(Opening::FreshStart, Opening::No, Opening::Yes)),
                         [](const ::testing::TestParamInfo<FileDialogRoutesTest::ParamType>& info) {
                             const Opening start = std::get<1>(info.param);
                             return RouteCaseName(std::get<0>(info.param), start == Opening::FreshStart ? "FreshStart"
                                                                           : start == Opening::No       ? "No"
                                                                                                        : "Yes");
                         });
INSTANTIATE_TEST_SUITE_P(EveryFileDialogRoute, CancelledPickTest, ::testing::ValuesIn(FileDialogRoutes()),
                         [](const ::testing::TestParamInfo<CancelledPickTest::ParamType>& info) {
                             return std::string(Routes()[info.param].route);
                         });

// Selective Open copies one end of the chosen file onto the suspension on screen: it asks first
// like any open, and the copy is a change of that suspension, in the working copy at once.
// A value still being typed in the cell editor when the history window (a window of its own, no
// menu of the main window) opens another suspension: it is stored first, so the question covers it
// and Cancel keeps it.
TEST_F(EditedProgramTest, AnEntryStillInTheCellEditorIsAChangeTheQuestionCovers) {
    app_->Files().mnuFilSave_Click();
    ASSERT_EQ(M().specs.SpecsChanged, 0);
    FrmMain& f = app_->Main();
    f.Grid1.Row = 1;
    f.Grid1.Col = 2;
    f.Grid1.OnClick();
    ASSERT_TRUE(f.Text3.Visible());
    f.Text3.UserEdit("27");
    host_.ExpectMessage(kChangedQuestion, MsgAnswer::Cancel);
    OpenFromHistory(*this, Strut());
    ExpectNoProblems();
    EXPECT_EQ(M().specs.PointSpecText(0, 0, 0), "27");
    EXPECT_EQ(M().specs.SpecsChanged, 1);
    EXPECT_EQ(M().specs.CurrentFilePath, Car0());
    EXPECT_EQ(Copy().upperBallJointOut, "27");
}

TEST_F(EditedProgramTest, SelectiveOpenAsksFirstAndItsCopyIsAChangeInTheWorkingCopy) {
    host_.ExpectMessage(kChangedQuestion, MsgAnswer::Cancel)
        .ExpectMessage(kChangedQuestion, MsgAnswer::No)
        .ExpectMessage("Copy the Front suspension from EXAMPLES/Strut Front to the Front suspension", MsgAnswer::Yes);
    Rtrvfile& d = ShowOpenDialog();
    d.SSCheck1.UserClick();
    ChooseStrut(d);
    d.Command1.UserClick();
    EXPECT_EQ(host_.Prompts().at(0).title, std::optional<std::string>(kOpenTitle));
    EXPECT_TRUE(d.Loaded());
    ExpectEditKept();

    d.Command1.UserClick();
    ExpectNoProblems();
    // Strut Front's front end under car0's name, marked changed, and so in the working copy.
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(M().specs.SpecsChanged, 1);
    ExpectOnScreen(Car0(), "car0", "22");

    // Saved, then another end copied over it: the copy is a change again, which the next open asks
    // about, and the working copy holds it.
    ASSERT_TRUE(app_->Files().mnuFilSave_Click());
    ASSERT_EQ(M().specs.SpecsChanged, 0);
    host_.ExpectMessage("Copy the Front suspension from EXAMPLES/Double A-Arm Front", MsgAnswer::Yes);
    ShowOpenDialog();
    d.SSCheck1.UserClick();
    Choose(d.List1, "EXAMPLES");
    Choose(d.List2, "Double A-Arm Front");
    d.Command1.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(M().specs.SpecsChanged, 1);
    ExpectOnScreen(Car0(), "car0", "26.6");
}

// The graph window's Add Suspension reads the chosen file for the graph only: nothing is asked,
// and the suspension on screen keeps its edit, its name and its working copy; the graph sweeps it,
// as it is in memory, beside the added one. The printed comments dialog then changes nothing of it.
TEST_F(EditedProgramTest, TheGraphsAddSuspensionKeepsTheEditAndItsCommentsStayTheSuspensions) {
    Model& m = M();
    const std::string comments = m.specs.TestComments;
    ASSERT_NE(comments.find("double A-arm"), std::string::npos);
    FrmGraphx& g = ShowRollGraph();
    ASSERT_TRUE(g.Visible());

    for (const bool advanced : {false, true}) {
        SCOPED_TRACE(advanced ? "Advanced" : "Open");
        g.mnuAddTest.OnClick();
        Rtrvfile& d = app_->Dialogs().OpenDialog();
        ASSERT_TRUE(d.Loaded());
        if (advanced) {
            host_.ExpectFileDialog(FileDialogKind::Open, Strut());
            d.Command5.UserClick();
        } else {
            ChooseStrut(d);
            d.Command1.UserClick();
        }
        ExpectNoProblems();
        EXPECT_FALSE(d.Loaded());
        ExpectEditKept();
        EXPECT_EQ(m.history.HistoryFilePath[0], Car0());
        EXPECT_EQ(m.history.HistoryFilePath[1], Strut());
        EXPECT_EQ(m.history.HistoryGraphPick[1], 1);
    }

    // Both are graphed: the edited car0 as it is in memory, and Strut Front.
    g.UserActivate();
    EXPECT_EQ(m.graph.GraphGroupCount, 2);
    EXPECT_EQ(m.graph.GraphSetComments[0], comments);
    EXPECT_NE(m.graph.GraphSetComments[1], comments);

    // The person rewrites the suspension's comments on the main window; then Format, Edit Printed
    // Comments and Data Output, OK: the graph's older comment does not come back over them.
    const std::string rewritten = "Rewritten while the graph was up.";
    app_->Main().Text2.UserEdit(rewritten);
    app_->Window().StoreTestComments();
    g.mnuPrintComments.OnClick();
    FrmGrCom& c = app_->Graphs().CommentsForm();
    ASSERT_TRUE(c.Loaded());
    c.Option3D1[1].UserClick();
    c.Command1[0].UserClick();
    EXPECT_FALSE(c.Loaded());
    EXPECT_EQ(m.specs.TestComments, rewritten);
    EXPECT_EQ(app_->Main().Text2.Text(), rewritten);
    ExpectEditKept();
    ExpectNoProblems();
}

// The change mark is the suspension's own: the edited car0 is marked while the graph is up; the
// graph's History Log then opens Strut Front (No to the question), which no one has edited, and
// closing the graph window leaves it unmarked, so Exit asks nothing about it.
TEST_F(EditedProgramTest, ClosingTheGraphLeavesASuspensionOpenedMeanwhileUnmarked) {
    FrmGraphx& g = ShowRollGraph();
    ASSERT_TRUE(g.Visible());
    ASSERT_EQ(M().specs.SpecsChanged, 1);
    host_.ExpectMessage(kChangedQuestion, MsgAnswer::No);
    g.mnuFormatHistory.OnClick();
    OpenFromHistory(*this, Strut());
    ExpectOnScreen(Strut(), "Strut Front", "22");
    ASSERT_EQ(M().specs.SpecsChanged, 0);
    g.mnuBack.OnClick();
    EXPECT_FALSE(g.Loaded());
    EXPECT_EQ(M().specs.SpecsChanged, 0);
    ExpectNoProblems();
    // Exit: the one question is whether to quit.
    host_.ExpectMessage("Quit Kestrova ?", MsgAnswer::Yes);
    app_->Main().mnuFilExit.UserClick();
    ExpectNoProblems();
    for (const Prompt& p : host_.Prompts()) EXPECT_EQ(p.text.find("Do you want to save"), std::string::npos) << p.text;
}

// The graph's Add Suspension through the file dialog: a refused file, then a good one. The good
// pick joins the graph as the suspension added, and the open dialog closes.
TEST_F(EditedProgramTest, TheGraphsAddSuspensionTakesTheGoodPickAfterARefusedOne) {
    Model& m = M();
    FrmGraphx& g = ShowRollGraph();
    ASSERT_TRUE(g.Visible());
    g.mnuAddTest.OnClick();
    Rtrvfile& d = app_->Dialogs().OpenDialog();
    ASSERT_TRUE(d.Loaded());
    const fs::path notes = data_ / "media" / "notes.txt";
    testing_main::WriteBytes(notes, "shopping list\r\n");
    host_.ExpectFileDialog(FileDialogKind::Open, notes.string())
        .ExpectMessage("Is not a Kestrova file", MsgAnswer::Ok)
        .ExpectFileDialog(FileDialogKind::Open, Strut());
    d.Command5.UserClick();
    ExpectNoProblems();
    EXPECT_FALSE(d.Loaded());
    ExpectEditKept();
    EXPECT_EQ(m.history.HistoryFilePath[1], Strut());
    EXPECT_EQ(m.history.HistoryGraphPick[1], 1);
    g.UserActivate();
    EXPECT_EQ(m.graph.GraphGroupCount, 2);
}

}  // namespace
}  // namespace kv
