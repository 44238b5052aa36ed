// The whole program on a scripted host, in inches and in metric: Reports with the side "Both"
// report every output chosen for both sides, as many columns as the set-up counts, each column
// named with its side, whichever output comes first in the list: a roll-centre output chosen with
// another takes no side away from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/conv.h"
#include "program_rig.h"

namespace kv::testing_program {
namespace {

constexpr int kRoll = 0;
constexpr int kBothSides = 2;

class ReportSidesTest : public ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool Metric() const { return GetParam(); }
    const Grid& Report() { return app_->Results().Form().GrdOut; }
    // Graphs or Reports set up as MakeSweep does, but the report's set-up text read before Make
    // Report is clicked.
    std::string ColumnsSaid(const std::vector<std::string>& outputs) {
        FrmMain& f = app_->Main();
        f.UserActivate();
        f.mnuReports.UserClick();
        FrmCalcData* tool = app_->CalcMenuWindow();
        EXPECT_NE(tool, nullptr);
        if (tool == nullptr) return "";
        FrmCalcData& w = *tool;
        w.Combo1[2].UserSelect(kBothSides);
        w.Combo1[3].UserSelect(kRoll);
        const std::string range[] = {"-2", "2", "1"};
        for (int i = 0; i < 3; ++i) {
            w.CalcData[4 + i].UserFocus();
            w.CalcData[4 + i].UserEdit(range[i]);
        }
        w.Command3.UserFocus();
        for (int k = 0; k < w.List1.ListCount(); ++k) {
            bool on = false;
            for (const std::string& name : outputs) on = on || w.List1.List(k) == name;
            w.List1.SetSelected(k, on);
        }
        w.Command3.UserFocus();
        const std::string said = w.Label1.Caption();
        w.Command3.UserClick();
        ExpectNoProblems();
        return said;
    }
    // The report's columns by their heads (the heading row's cells after the motion's), each with
    // its figures down the rows.
    std::vector<std::pair<std::string, std::vector<std::string>>> Columns() {
        std::vector<std::pair<std::string, std::vector<std::string>>> columns;
        const Grid& g = Report();
        for (int c = 1; c < g.Cols; ++c) {
            const std::string head = Trim(g.TextMatrix(0, c));
            if (head.empty()) continue;
            std::vector<std::string> figures;
            for (int r = 1; r < g.Rows && !Trim(g.TextMatrix(r, 0)).empty(); ++r) {
                figures.push_back(Trim(g.TextMatrix(r, c)));
            }
            columns.emplace_back(head, figures);
        }
        return columns;
    }
};

INSTANTIATE_TEST_SUITE_P(Units, ReportSidesTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

// Four-Link Rear, rear, Roll -2 to 2 by 1: the roll-centre height and the toe as a length on both
// sides is four columns in the set-up and in the report, each named with its side; the toe columns
// are the same figures as a report of the toe alone on both sides gives, the right side's its own.
TEST_P(ReportSidesTest, EveryOutputChosenIsReportedForBothSidesNamedWithItsSide) {
    Start(Metric());
    if (Metric()) host_.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", "Four-Link Rear");
    app_->Main().UserActivate();
    app_->Main().Command1[9].UserClick();  // the rear end
    ASSERT_EQ(app_->TheModel().session.CurrentEnd, 1);
    const std::string toe = Metric() ? "ToeIn,cm " : "ToeIn,in ";

    const std::string alone = ColumnsSaid({"Toe In, as a Length"});
    EXPECT_NE(alone.find("\r2 Columns of Data"), std::string::npos) << alone;
    const auto toeAlone = Columns();
    ASSERT_EQ(toeAlone.size(), 2u);
    EXPECT_EQ(toeAlone[0].first, toe + "Lt");
    EXPECT_EQ(toeAlone[1].first, toe + "Rt");
    // The two sides' toe differ, so a column taken from the other side shows.
    ASSERT_NE(toeAlone[0].second, toeAlone[1].second);
    app_->Results().Form().Unload();

    const std::string both = ColumnsSaid({"Roll Center, Height", "Toe In, as a Length"});
    EXPECT_NE(both.find("\r4 Columns of Data"), std::string::npos) << both;
    const auto columns = Columns();
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_EQ(columns[0].first, "RC Ht Lt");
    EXPECT_EQ(columns[1].first, "RC Ht Rt");
    EXPECT_EQ(columns[2].first, toe + "Lt");
    EXPECT_EQ(columns[3].first, toe + "Rt");
    // One roll centre for the axle: both sides read it alike.
    EXPECT_EQ(columns[0].second, columns[1].second);
    EXPECT_EQ(columns[2].second, toeAlone[0].second);
    EXPECT_EQ(columns[3].second, toeAlone[1].second);
    EXPECT_EQ(app_->TheModel().sweep.GraphTitle, "Rear Lt & Rt RC Ht, " + Trim(toe) + ", vs Roll degrees");
}

}  // namespace
}  // namespace kv::testing_program
