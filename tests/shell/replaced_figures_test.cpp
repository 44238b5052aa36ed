// The whole program on a scripted host, in inches and in metric: the figures of both ends together
// (the total roll stiffness, its shares, the roll gradient and the ride frequencies) belong to the
// suspension on screen, whatever was shown before it and across a switch of units and back; and a
// suspension put on the screen by any route shows no figure of the one before it, where its own run
// has none.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "example_program_rig.h"
#include "program_rig.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::SwitchUnitsInPreferences;

// Grid rows of the figures that take both ends: the end's own roll rate, the total roll stiffness
// and its shares, the roll moment arm, the roll gradient, and the front and rear ride frequencies.
constexpr int kRollRateRow = 52;
constexpr int kTotalRollRow = 62;

class ReplacedFiguresTest : public testing_program::ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        fs::create_directories(data_ / "3D-Data" / "Imports");
        fs::copy_file(fs::path(KV_FIXTURES_DIR) / "files" / "wishbone.200", data_ / "3D-Data" / "Imports" / "CAR.200");
        Start(GetParam());
    }
    // Rows 52 and 62 to 68, every column that holds a figure.
    std::vector<std::string> Figures() {
        FrmMain& f = app_->Main();
        std::vector<std::string> out;
        for (int row : {kRollRateRow, 62, 63, 64, 65, 66, 67, 68}) {
            for (int col = 2; col <= 4; ++col) out.push_back(Trim(f.Grid1.TextMatrix(row, col)));
        }
        return out;
    }
    // An example opened through the open dialog; in metric it is converted as it opens.
    void OpenExample(const std::string& name) {
        if (GetParam()) host_.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", name);
    }
    void ShowRear() {
        FrmMain& f = app_->Main();
        ASSERT_TRUE(f.Command1[9].Visible());
        f.Command1[9].UserClick();
        ASSERT_EQ(app_->TheModel().session.CurrentEnd, 1);
    }
    // File -> Import Suspension File, the ".200" file of the Imports category opened.
    void ImportWishbone() {
        std::vector<std::string> thenSaid;
        if (GetParam()) thenSaid.push_back("Was saved with Inches");
        thenSaid.push_back("'Binding' conditions");
        ImportThroughDialog("Imports", "CAR.200", thenSaid);
        app_->Window().DrawTabs();
        ASSERT_EQ(app_->TheModel().specs.CurrentFileName, "CAR.200");
    }
};

INSTANTIATE_TEST_SUITE_P(Units, ReplacedFiguresTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

// The imported end has no springs and the other end is emptied: no end has a roll rate, so there is
// no total, share, gradient or frequency (not a total of 0), over whichever suspension was shown.
TEST_P(ReplacedFiguresTest, AnImportShowsNoFigureOfTheSuspensionBefore) {
    for (const char* before : {"Triangulated Four-Link Rear", "Double A-Arm Front"}) {
        SCOPED_TRACE(before);
        OpenExample(before);
        if (std::string(before) != "Double A-Arm Front") ShowRear();
        ASSERT_NE(Trim(app_->Main().Grid1.TextMatrix(kTotalRollRow, 2)), "0.0");
        ImportWishbone();
        const std::vector<std::string> expected(24, "");
        EXPECT_EQ(Figures(), expected);
        // A switch of units and back finds nothing to bring back either.
        SwitchUnitsInPreferences(*app_, host_, GetParam() ? 0 : 1);
        app_->Window().DrawTabs();
        EXPECT_EQ(Figures(), expected);
        SwitchUnitsInPreferences(*app_, host_, GetParam() ? 1 : 0);
        app_->Window().DrawTabs();
        EXPECT_EQ(Figures(), expected);
        ExpectNoProblems();
    }
}

// A switch of units and back shows the figures of both ends again, each end's as before.
TEST_P(ReplacedFiguresTest, ASwitchOfUnitsAndBackKeepsBothEndsFigures) {
    OpenExample("Triangulated Four-Link Rear");
    ShowRear();
    const std::vector<std::string> before = Figures();
    ASSERT_NE(before[3], "0.0");
    SwitchUnitsInPreferences(*app_, host_, GetParam() ? 0 : 1);
    app_->Window().DrawTabs();
    const double factor = GetParam() ? 1 / 0.138255 : 0.138255;
    EXPECT_NEAR(Val(Figures()[3]), Val(before[3]) * factor, 0.2 + 0.003 * Val(before[3]));
    SwitchUnitsInPreferences(*app_, host_, GetParam() ? 1 : 0);
    app_->Window().DrawTabs();
    EXPECT_EQ(Figures(), before);
    ExpectNoProblems();
}

// Strut Front on screen with "Dynamic" ticked (figures in every column, the vehicle rows among them),
// then a suspension whose front end has no measurements put in its place by one of the routes a
// person takes. Its front cannot be worked out: no result cell, change column or caption shows a
// figure, not even after the screen is redrawn (the "No View" tab), and not the car before's.
class EmptyFrontRoutesTest : public testing_program::ProgramTest,
                             public ::testing::WithParamInterface<std::tuple<int, bool>> {
  protected:
    bool Metric() const { return std::get<1>(GetParam()); }
    FrmMain& F() { return app_->Main(); }
    void SetUp() override {
        ProgramTest::SetUp();
        Start(Metric());
    }
    void OpenExample(const std::string& name) {
        if (Metric()) host_.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", name);
        app_->Window().DrawTabs();
    }
    // File -> New over the suspension on screen: a new customer MINE added, the name typed, no
    // measurements kept (the window's default), Start New Suspension.
    void StartNewSuspension(const std::string& name) {
        app_->Files().mnuNew_Click();
        FrmNewTest& w = app_->NewSuspension().Form();
        ASSERT_TRUE(w.Loaded());
        if (!chosenMine_) {
            host_.ExpectInput("Enter a new", "MINE");
            w.Command2[1].UserClick();
            chosenMine_ = true;
        } else {
            Choose(w.cmbSpecData[0], "MINE");
        }
        ASSERT_EQ(w.cmbSpecData[0].Text(), "MINE");
        w.SpecData[0].UserFocus();
        w.SpecData[0].UserEdit(name);
        w.mnuStartNewTest.UserClick();
        ASSERT_FALSE(w.Loaded());
        app_->Window().DrawTabs();
    }
    // Every figure on the main window: the text of each result cell (an output row's, or a vehicle
    // row's below the point table), by row and column, and each caption over the drawing.
    std::vector<std::string> ShownFigures() {
        const Session& s = app_->TheModel().session;
        std::vector<std::string> out;
        for (int row = 28; row <= 68; ++row) {
            if (row <= 52 && s.RowIsOutput[row] == 0) continue;
            for (int col = 2; col <= 8; ++col) {
                const std::string text = Trim(F().Grid1.TextMatrix(row, col));
                if (!text.empty()) out.push_back(std::to_string(row) + "," + std::to_string(col) + ": " + text);
            }
        }
        for (int i = 0; i <= 9; ++i) {
            const std::string caption = F().Label10[i].Caption();
            if (!caption.empty()) out.push_back("Label10(" + std::to_string(i) + "): " + caption);
        }
        return out;
    }
    std::string Cell(int row, int col) { return Trim(F().Grid1.TextMatrix(row, col)); }
    bool chosenMine_ = false;
};

constexpr int kTrailRow = 39;

TEST_P(EmptyFrontRoutesTest, TheNewSuspensionShowsNoFigureOfTheCarBefore) {
    const int route = std::get<0>(GetParam());
    // The suspension with an empty front, made as a person makes one, unless the route makes it.
    if (route != 0) {
        OpenExample("Strut Front");
        StartNewSuspension("EMPTY");
    }
    OpenExample("Strut Front");
    F().Check3D1.UserClick();  // "Dynamic"
    app_->Window().DrawTabs();
    ASSERT_EQ(Cell(kTotalRollRow, 2), Metric() ? "155.5" : "1124.5");
    ASSERT_NE(Cell(kTrailRow, 2), "");
    ASSERT_NE(Cell(kTrailRow, 4), "");  // the change column
    ASSERT_NE(F().Label10[4].Caption(), "");
    ExpectNoProblems();

    const std::string library = (data_ / "3D-Data").string();
    switch (route) {
        case 0: StartNewSuspension("EMPTY"); break;
        case 1: OpenThroughDialog("MINE", "EMPTY"); break;
        case 2: ImportThroughDialog("MINE", "EMPTY"); break;
        case 3: {
            host_.ExpectMessage("Copy the Front suspension from MINE/EMPTY to the Front suspension", MsgAnswer::Yes);
            app_->Files().mnuFilLoad_Click();
            Rtrvfile& d = app_->Dialogs().OpenDialog();
            d.SSCheck1.UserClick();
            Choose(d.List1, "MINE");
            Choose(d.List2, "EMPTY");
            d.Command1.UserClick();
            ASSERT_FALSE(d.Loaded());
            break;
        }
        case 4: {
            History& h = app_->TheModel().history;
            h.HistoryFilePath[1] = library + "/MINE/EMPTY";
            h.HistoryGraphTitle[1] = "empty";
            h.HistoryColumn2[1] = "2";
            app_->HistoryLog().Open();
            FrmHistory& hf = app_->HistoryLog().Form();
            hf.Grid1.Row = 2;
            hf.Grid1.UserDblClick();
            break;
        }
        default: FAIL();
    }
    ExpectNoProblems();
    ASSERT_EQ(app_->TheModel().session.CurrentEnd, 0);
    ASSERT_EQ(Trim(app_->TheModel().specs.PointSpecText(0, 0, 0)), "");
    app_->Window().DrawTabs();
    EXPECT_EQ(ShownFigures(), std::vector<std::string>{});
    // Redrawn as the "No View" tab redraws it: nothing comes back.
    F().Label1[kViewNone].UserClick();
    EXPECT_EQ(ShownFigures(), std::vector<std::string>{});
    EXPECT_EQ(Cell(kTrailRow, 2), "");
    EXPECT_EQ(Cell(kTrailRow, 6), "");
    ExpectNoProblems();
}

const char* const kEmptyFrontRoutes[] = {"New", "Open", "Import", "SelectiveOpen", "History"};

INSTANTIATE_TEST_SUITE_P(EveryRoute, EmptyFrontRoutesTest,
                         ::testing::Combine(::testing::Range(0, 5), ::testing::Values(false, true)),
                         [](const auto& info) {
                             return std::string(kEmptyFrontRoutes[std::get<0>(info.param)]) +
                                    (std::get<1>(info.param) ? "_Metric" : "_Inches");
                         });

}  // namespace
}  // namespace kv
