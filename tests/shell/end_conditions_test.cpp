// The whole program on the shipped examples, in inches and in metric: the steering axis's angles on
// the main screen, the conditions a report or a graph states (those of the end it shows: its own
// caster and roll centre, none where that end has none), and a channel whose part the suspension
// does not have, which is blank in a report and its export rather than 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "program_rig.h"
#include "reports/ascii_export.h"

namespace kv::testing_program {
namespace {

constexpr int kCasterRow = 38;
constexpr int kKingpinRow = 44;
constexpr int kRollCentreHeightRow = 50;
constexpr int kRollCentreLateralRow = 51;

class EndConditionsTest : public ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    Model& M() { return app_->TheModel(); }
    bool Metric() const { return GetParam(); }
    void StartAndOpen(const std::string& example) {
        Start(Metric());
        if (Metric()) host_.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", example);
    }
    // The end buttons under the drawing.
    void ShowEnd(int end) {
        app_->Main().UserActivate();
        app_->Main().Command1[end == 1 ? 9 : 8].UserClick();
        ASSERT_EQ(M().session.CurrentEnd, end);
    }
    // The Static cell of a result row for side 1 (right) or 2 (left), as the main grid shows it.
    std::string StaticCell(int row, int side) {
        const bool fromFront = M().prefs.ViewFromFront == 1;
        const int column = fromFront ? 4 * (side - 1) + 2 : 6 - 4 * (side - 1);
        return app_->Main().Grid1.TextMatrix(row, column);
    }
    // The main grid's static caster cells, right over left; empty lines for an end without one (a
    // solid axle, whose results have no caster row of their own).
    std::string ShownCaster() {
        if (IsSolidAxle(M().session.SuspensionType)) return "\r";
        return StaticCell(kCasterRow, 1) + "\r" + StaticCell(kCasterRow, 2);
    }
    // The roll centre as the main grid shows it at no motion: its height, then its side and size.
    std::string ShownRollCentre() {
        const Grid& g = app_->Main().Grid1;
        const std::string title = g.TextMatrix(kRollCentreLateralRow, 0);
        return "Ht: " + Trim(g.TextMatrix(kRollCentreHeightRow, 2)) + "\r" + title.substr(title.rfind(' ') + 1) + ": " +
               Trim(g.TextMatrix(kRollCentreLateralRow, 2));
    }
    // Graphs or Reports -> Roll -2 to 2 by 1 with the outputs named -> Make Graph or Make Report.
    void Make(bool graph, const std::vector<std::string>& outputs) { MakeSweep(graph, 0, "-2", "2", "1", outputs); }
};

INSTANTIATE_TEST_SUITE_P(Units, EndConditionsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

// The steering axis runs from the lower ball joint (point row 3) to the upper ball joint, or to a
// strut's top (row 0): kingpin inclination atan(inboard lean / height), caster atan(aft lean /
// height), worked out here from the cells as the program holds them. In inches the double A-arm's
// joints (upper 26.6, 16.8, .7, lower 28.4, 5.8, -.5) give atan(1.8 / 11) = 9.29 and atan(1.2 / 11)
// = 6.23 degrees and the strut's axis atan(4.6 / 22) = 11.81 and atan(1.8 / 22) = 4.68; in metric the
// same, from the cells in centimetres (rounded to hundredths, 9.31 for the double A-arm's
// inclination).
TEST_P(EndConditionsTest, KingpinInclinationAndCasterAreTheAxissAngles) {
    struct Case {
        const char* example;
        double kingpin, caster;  // in inches
    };
    const Case cases[] = {{"Double A-Arm Front", 9.29, 6.23}, {"Strut Front", 11.81, 4.68}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        StartAndOpen(c.example);
        for (int side : {1, 2}) {
            const int col = side == 1 ? 0 : 3;
            auto cell = [&](int row, int k) { return Val(M().specs.PointSpecText(0, row, col + k)); };
            const double height = cell(0, 1) - cell(3, 1);
            const double kingpin = std::atan((cell(3, 0) - cell(0, 0)) / height) * 180 / M_PI;
            const double caster = std::atan((cell(0, 2) - cell(3, 2)) / height) * 180 / M_PI;
            EXPECT_EQ(StaticCell(kKingpinRow, side), Format(kingpin, "####.00")) << side;
            EXPECT_EQ(StaticCell(kCasterRow, side), Format(caster, "####.00")) << side;
            if (!Metric()) {
                EXPECT_NEAR(kingpin, c.kingpin, 0.005) << side;
                EXPECT_NEAR(caster, c.caster, 0.005) << side;
            }
        }
        ExpectNoProblems();
    }
}

// Each end shown in turn, a report of it: its conditions name the caster the main screen shows for
// that end (none for a solid axle), and its roll centre.
TEST_P(EndConditionsTest, AReportStatesTheConditionsOfTheEndItShows) {
    for (const char* example : {"Double A-Arm Front", "Four-Link Rear", "Strut Front", "Independent Rear"}) {
        SCOPED_TRACE(example);
        StartAndOpen(example);
        for (int end : {0, 1, 0}) {
            SCOPED_TRACE(end == 1 ? "rear" : "front");
            ShowEnd(end);
            const std::string caster = ShownCaster();
            const std::string rollCentre = ShownRollCentre();
            Make(false, {"Toe In, deg"});
            FrmDispGrid& report = app_->Results().Form();
            EXPECT_EQ(report.Label1[2].Caption(), "Caster:\r" + caster);
            EXPECT_EQ(report.Label1[5].Caption(), "Roll Center:\r" + rollCentre);
            report.Unload();
        }
        ExpectNoProblems();
    }
}

// A rear graph of one suspension, and another added to it from the library: each group's summary
// states the conditions of its own rear end, as the main screen shows them when that suspension is
// open on its rear.
TEST_P(EndConditionsTest, EachGroupOfARearGraphStatesItsOwnRearConditions) {
    struct Pair {
        const char* shown;
        const char* added;
    };
    for (const Pair& p :
         {Pair{"Four-Link Rear", "Triangulated Four-Link Rear"}, Pair{"Independent Rear", "Track Car With Sensors"}}) {
        SCOPED_TRACE(p.added);
        std::string caster[2], rollCentre[2];
        StartAndOpen(p.added);
        ShowEnd(1);
        caster[1] = ShownCaster();
        rollCentre[1] = ShownRollCentre();
        app_.reset();

        StartAndOpen(p.shown);
        ShowEnd(1);
        caster[0] = ShownCaster();
        rollCentre[0] = ShownRollCentre();
        Make(true, {"Toe In, deg"});
        FrmGraphx& graph = app_->Graphs().Form();
        ASSERT_TRUE(graph.Visible());
        if (Metric()) host_.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
        graph.mnuAddNewTest.OnClick();
        Rtrvfile& d = app_->Dialogs().OpenDialog();
        ASSERT_TRUE(d.Loaded());
        Choose(d.List1, "EXAMPLES");
        Choose(d.List2, p.added);
        d.Command1.UserClick();
        graph.UserActivate();
        const GraphState& g = M().graph;
        ASSERT_EQ(g.GraphGroupCount, 2);
        for (int group : {0, 1}) {
            SCOPED_TRACE(group);
            EXPECT_EQ(g.GraphSummaryTable(group, 2), "Caster:\r" + caster[group]);
            EXPECT_EQ(g.GraphSummaryTable(group, 5), "Roll Center:\r" + rollCentre[group]);
        }
        ExpectNoProblems();
        app_.reset();
    }
}

// The independent rear has no shock: its rear's shock ratio is blank at every point of a report
// and of its export, as on the main screen, while the spring's ratio beside it has its figures.
TEST_P(EndConditionsTest, ARatioWithoutItsPartIsBlankInTheReportAndItsExport) {
    StartAndOpen("Independent Rear");
    ShowEnd(1);
    Make(false, {"Spring Motion Ratio", "Shock Motion Ratio"});
    const Grid& g = app_->Results().Form().GrdOut;
    ASSERT_EQ(M().sweep.SweepResultCount, 5);
    ASSERT_EQ(g.TextMatrix(0, 1).find("Sprng MR"), 0u) << g.TextMatrix(0, 1);
    ASSERT_EQ(g.TextMatrix(0, 2).find("Shock MR"), 0u) << g.TextMatrix(0, 2);
    for (int r = 1; r <= 5; ++r) {
        EXPECT_NE(Trim(g.TextMatrix(r, 1)), "") << r;
        EXPECT_EQ(g.TextMatrix(r, 2), "") << r;
    }
    // Comma separated, without text: each point's line ends in an empty shock field.
    const std::vector<std::string> lines =
        AsciiExportLines(g, app_->Results().Form().GrdOutKinds, {true, false, false});
    ASSERT_EQ(lines.size(), 5u);
    for (const std::string& line : lines) {
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.back(), ',') << line;
    }
    ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_program
