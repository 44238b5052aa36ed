// The whole program on a scripted host: a far front-view instant centre, made from points a person
// types (the upper arms all but parallel to the lower ones), printed in every table that shows it:
// the main screen's data, a report of the results window with the suspension's measurements and
// vehicle specs, and the graph's page with its summary. Every printed figure stands apart from its
// neighbours on its line, however wide, and is printed whole. In inches and in metric.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "forms/prnt_optns.h"
#include "program_rig.h"

namespace kv::testing_program {
namespace {

constexpr int kRoll = 0;
constexpr int kBothSides = 2;
constexpr int kUpperBallJointRow = 1;
constexpr int kRightHeightCol = 3;
constexpr int kLeftHeightCol = 7;

// The recording printer's metrics: 10 twips a character for each point of size.
double Width(const DrawOp& op) { return 10 * op.font.size * static_cast<double>(op.text.size()); }
bool HoldsAFigure(const std::string& text) { return text.find_first_of("0123456789") != std::string::npos; }

// The neighbours on a printed line (texts at one height of a page), one of them holding a figure,
// that stand closer than a blank's width: "left|right" each.
std::vector<std::string> RunTogether(const std::vector<DisplayList>& pages) {
    std::vector<std::string> found;
    for (const DisplayList& page : pages) {
        std::vector<const DrawOp*> texts;
        for (const DrawOp& op : page.Ops()) {
            if (op.kind == DrawOpKind::Text && !Trim(op.text).empty()) texts.push_back(&op);
        }
        for (const DrawOp* a : texts) {
            // The text that follows `a` on its line.
            const DrawOp* next = nullptr;
            for (const DrawOp* b : texts) {
                if (b == a || b->y1 != a->y1 || b->x1 < a->x1) continue;
                if (b->x1 == a->x1 && b < a) continue;
                if (next == nullptr || b->x1 < next->x1) next = b;
            }
            if (next == nullptr || (!HoldsAFigure(a->text) && !HoldsAFigure(next->text))) continue;
            const double blank = 10 * a->font.size;
            if (next->x1 < a->x1 + Width(*a) + blank - 1e-6) found.push_back(a->text + "|" + next->text);
        }
    }
    return found;
}

// Whether `text` is printed whole on one of `pages`.
bool Printed(const std::vector<DisplayList>& pages, const std::string& text) {
    for (const DisplayList& page : pages) {
        for (const DrawOp& op : page.Ops()) {
            if (op.kind == DrawOpKind::Text && Trim(op.text) == text) return true;
        }
    }
    return false;
}

class PrintedFiguresApartTest : public ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool Metric() const { return GetParam(); }
    Model& M() { return app_->TheModel(); }
    FrmMain& F() { return app_->Main(); }
    int RowTitled(const std::string& title) {
        const Grid& g = F().Grid1;
        for (int r = 0; r < g.Rows; ++r) {
            if (Trim(g.TextMatrix(r, 0)).rfind(title, 0) == 0) return r;
        }
        return -1;
    }
    const std::vector<DisplayList>& LastPrint() {
        static const std::vector<DisplayList> none;
        const auto& documents = host_.TestPrinter().Documents();
        return documents.empty() ? none : documents.back();
    }
};

INSTANTIATE_TEST_SUITE_P(Units, PrintedFiguresApartTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

TEST_P(PrintedFiguresApartTest, AFarInstantCentreStandsApartInEveryPrint) {
    Start(Metric());
    if (Metric()) host_.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    // The upper ball joints lowered from 16.8 to 15.765 in: the upper arms all but parallel to the
    // lower ones seen from the front. Then Dynamic, rolled 2 degrees.
    const std::string height = Metric() ? "40.0431" : "15.765";
    TypeInGridCell(kUpperBallJointRow, kRightHeightCol, height);
    TypeInGridCell(kUpperBallJointRow, kLeftHeightCol, height);
    F().Check3D1.UserClick();
    ASSERT_EQ(F().Check3D1.Value(), 1);
    F().SpecData[1].UserFocus();
    F().SpecData[1].UserEdit("2");
    F().SpecData[1].UserKeyDown(key::Return, 0);
    F().SpecData[1].UserKeyPress(key::Return);
    ExpectNoProblems();
    const int lateral = RowTitled("Front View Instant Center Lateral");
    ASSERT_GT(lateral, 0);
    std::vector<std::string> far;
    for (int col : {2, 3, 4, 6, 7, 8}) far.push_back(Trim(F().Grid1.TextMatrix(lateral, col)));
    // The static centre is far (over 100000 in, or over 250000 cm), and so is its change.
    ASSERT_GT(std::fabs(Val(far[0])), 1e5);
    ASSERT_GT(std::fabs(Val(far[2])), 1e5);

    // File, Print Main Screen Data Only.
    F().mnuFile.UserClick();
    F().mnuPrint.UserClick();
    app_->PrintOptions().Form().Command1[kButtonReport].UserClick();
    ExpectNoProblems();
    ASSERT_FALSE(LastPrint().empty());
    for (const std::string& figure : far) EXPECT_TRUE(Printed(LastPrint(), figure)) << figure;
    EXPECT_EQ(RunTogether(LastPrint()), std::vector<std::string>{}) << "main screen data";

    // Reports, roll -3 to 3 degrees of the front-view swing arm of both sides; printed with the
    // suspension's measurements and vehicle specs.
    MakeSweep(false, kRoll, "-3", "3", "1", {"Front View Swing Arm"}, kBothSides);
    ExpectNoProblems();
    const Grid& report = app_->Results().Form().GrdOut;
    ASSERT_GT(std::fabs(Val(report.TextMatrix(4, 1))), 1e5);
    app_->Results().Form().mnuPrintPrint.UserClick();
    PrntOptns& options = app_->PrintOptions().Form();
    ASSERT_TRUE(options.Visible());
    options.Check3D1[kOptMeasurements].Value = 1;
    options.Check3D1[kOptOtherSpecs].Value = 1;
    options.Command1[kButtonReport].UserClick();
    ExpectNoProblems();
    ASSERT_FALSE(LastPrint().empty());
    EXPECT_TRUE(Printed(LastPrint(), Trim(report.TextMatrix(4, 1))));
    EXPECT_TRUE(Printed(LastPrint(), far[2]));
    EXPECT_EQ(RunTogether(LastPrint()), std::vector<std::string>{}) << "report";
    app_->Results().Form().Unload();

    // The graph of the same, printed with its summary.
    MakeSweep(true, kRoll, "-3", "3", "1", {"Front View Swing Arm"}, kBothSides);
    ASSERT_TRUE(app_->Graphs().Form().Visible());
    host_.ExpectInput("Enter a comment to be printed on the graph.", "Far");
    host_.ExpectMessage("Do you want to include the Suspension Comments", MsgAnswer::Yes);
    app_->Graphs().Form().mnuFilePrint.UserClick();
    ExpectNoProblems();
    ASSERT_FALSE(LastPrint().empty());
    EXPECT_EQ(RunTogether(LastPrint()), std::vector<std::string>{}) << "graph page";
}

}  // namespace
}  // namespace kv::testing_program
