// The whole program on a scripted host: a window that prints what another window worked goes with
// that window, and one that works its print from the suspension prints the suspension as it is
// shown when the print is pressed. Reached from the menus as a person reaches them, the suspension
// edited through the main grid's editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "forms/prnt_optns.h"
#include "program_rig.h"

namespace kv::testing_program {
namespace {

constexpr int kRoll = 0;
constexpr int kHalfTrackRow = 34;
constexpr int kRollCentreHeightRow = 50;
constexpr int kRightCol = 2;
constexpr int kIncludeTestComments = 1;

class PrintWindowsTest : public ProgramTest {
  public:
    using ProgramTest::app_;
    using ProgramTest::ExpectNoProblems;
    using ProgramTest::host_;
    FrmMain& F() { return app_->Main(); }
    PrntOptns& Options() { return app_->PrintOptions().Form(); }
    FrmDispGrid& Results() { return app_->Results().Form(); }
    FrmGraphx& Graph() { return app_->Graphs().Form(); }
    // Reports (or Graphs), roll -3 to 3 degrees, the front-view swing arm: the results window (or
    // the graph window) up.
    void Sweep(bool graph) {
        MakeSweep(graph, kRoll, "-3", "3", "1", {"Front View Swing Arm"});
        ExpectNoProblems();
        ASSERT_TRUE(graph ? Graph().Visible() : Results().Visible());
    }
    // The results window's Print: the print options dialog up for its report.
    void PrintReport() {
        Results().mnuPrintPrint.UserClick();
        ASSERT_TRUE(Options().Visible());
    }
    // The right half track widened to 80 in (203.2 cm) in the main grid, as a person types it.
    void WidenTrack(bool metric) {
        F().UserActivate();
        TypeInGridCell(kHalfTrackRow, kRightCol, metric ? "203.2" : "80");
        ExpectNoProblems();
    }
    std::string Shown(int row) { return Trim(F().Grid1.TextMatrix(row, kRightCol)); }
    // The texts of the last document printed.
    std::vector<std::string> LastPrinted() {
        std::vector<std::string> texts;
        const auto& documents = host_.TestPrinter().Documents();
        if (documents.empty()) return texts;
        for (const DisplayList& page : documents.back()) {
            for (const DrawOp& op : page.Ops()) {
                if (op.kind == DrawOpKind::Text) texts.push_back(Trim(op.text));
            }
        }
        return texts;
    }
    bool Printed(const std::string& text) {
        const std::vector<std::string> texts = LastPrinted();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Whether a printed text holds `text`.
    bool PrintedWithin(const std::string& text) {
        for (const std::string& t : LastPrinted()) {
            if (t.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

class ReportPrintTest : public PrintWindowsTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Units, ReportPrintTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

// Reports, Make Report, Print, then Back and a wider track typed: the report's print options went
// with the report, and the main window's print holds the suspension as it now stands.
TEST_P(ReportPrintTest, BackTakesTheReportsPrintOptionsWithIt) {
    const bool metric = GetParam();
    ShowExample("Double A-Arm Front", 0, metric);
    const std::string heightBefore = Shown(kRollCentreHeightRow);
    Sweep(false);
    PrintReport();
    Results().mnuClose.UserClick();
    ExpectNoProblems();
    ASSERT_FALSE(Results().Loaded());
    EXPECT_FALSE(Options().Loaded());

    WidenTrack(metric);
    const std::string track = Shown(kHalfTrackRow);
    const std::string height = Shown(kRollCentreHeightRow);
    ASSERT_EQ(Val(track), metric ? 203.2 : 80);
    ASSERT_NE(height, heightBefore);
    const std::vector<DrawOp> printed = PrintMainScreenDataOnly();
    ASSERT_FALSE(printed.empty());
    EXPECT_TRUE(Printed(track)) << track;
    EXPECT_TRUE(Printed(height)) << height;
    EXPECT_FALSE(Options().Loaded());
}

// Every window that prints what another window worked, each reached as a person reaches it, then
// left as a person leaves it, and the suspension edited on the main window: the window is gone
// with the one whose work it prints, or its print holds the suspension as it is shown.
struct PrintWindowCase {
    const char* name;
    std::function<void(PrintWindowsTest&)> steps;
};

const PrintWindowCase kCases[] = {
    {"ReportOptionsClosedWithTheResultsWindowsBox",
     [](PrintWindowsTest& t) {
         t.Sweep(false);
         t.PrintReport();
         t.Options().Check3D1[kIncludeTestComments].UserClick();
         ASSERT_EQ(t.Options().Check3D1[kIncludeTestComments].Value(), 1);
         EXPECT_TRUE(t.Results().UserClose());
         EXPECT_FALSE(t.Options().Loaded());
         // The choices are kept as when the dialog is closed by itself.
         EXPECT_EQ(t.app_->TheModel().session.PrintOptions[kIncludeTestComments], 1);
     }},
    {"MainScreenOptionsStayWhenTheResultsGoAndPrintTheSuspensionAsShown",
     [](PrintWindowsTest& t) {
         t.Sweep(false);
         t.F().mnuFile.UserClick();
         t.F().mnuPrint.UserClick();
         ASSERT_TRUE(t.Options().Visible());
         t.Results().mnuClose.UserClick();
         t.ExpectNoProblems();
         ASSERT_TRUE(t.Options().Loaded());
         t.WidenTrack(false);
         t.Options().UserActivate();
         t.Options().Command1[kButtonReport].UserClick();
         t.ExpectNoProblems();
         EXPECT_TRUE(t.Printed(t.Shown(kHalfTrackRow)));
         EXPECT_TRUE(t.Printed(t.Shown(kRollCentreHeightRow)));
     }},
    {"HistoryLogClosedWithTheGraph",
     [](PrintWindowsTest& t) {
         t.Sweep(true);
         t.Graph().mnuFormatHistory.UserClick();
         ASSERT_TRUE(t.app_->HistoryLog().Form().Visible());
         t.Graph().mnuBack.UserClick();
         t.ExpectNoProblems();
         EXPECT_FALSE(t.Graph().Loaded());
         EXPECT_FALSE(t.app_->HistoryLog().Form().Loaded());
     }},
    {"GraphPagePrintsTheSuspensionAsShown",
     [](PrintWindowsTest& t) {
         t.Sweep(true);
         t.WidenTrack(false);
         const std::string height = t.Shown(kRollCentreHeightRow);
         t.Graph().UserActivate();
         t.host_.ExpectInput("Enter a comment to be printed on the graph.", "Wider");
         t.host_.ExpectMessage("Do you want to include the Suspension Comments", MsgAnswer::Yes);
         t.Graph().mnuFilePrint.UserClick();
         t.ExpectNoProblems();
         EXPECT_TRUE(t.PrintedWithin("Ht: " + height)) << height;
     }},
    {"VehicleSpecsSheetGoesWhenLeftAndPrintsTheSuspensionAsShown",
     [](PrintWindowsTest& t) {
         FrmHead& head = t.app_->VehicleSpecsForm();
         t.F().UserActivate();
         t.F().mnuVehicle.UserClick();
         ASSERT_TRUE(head.Visible());
         t.F().UserActivate();
         EXPECT_FALSE(head.Loaded());
         t.F().Text2.UserFocus();
         t.F().Text2.UserEdit("Widened");
         t.F().mnuVehicle.UserClick();
         ASSERT_TRUE(head.Visible());
         t.host_.ExpectInput("Enter a comment which will be printed at the bottom", "Wider");
         head.mnuPrint.UserClick();
         t.ExpectNoProblems();
         EXPECT_EQ(head.Text1.Text(), "Widened");
     }},
};

class PrintWindowCaseTest : public PrintWindowsTest, public ::testing::WithParamInterface<PrintWindowCase> {};

INSTANTIATE_TEST_SUITE_P(Windows, PrintWindowCaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(PrintWindowCaseTest, GoesWithItsWindowOrPrintsTheSuspensionAsShown) {
    ShowExample("Double A-Arm Front", 0, false);
    GetParam().steps(*this);
    ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_program
