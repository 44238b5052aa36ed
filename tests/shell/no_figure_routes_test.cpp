// Figures that are not there, followed from the points a person types to every window that shows
// them, in inches and in metric: the motion ratio at the rest point of a sweep (where the wheel has
// not moved, so no length change over a travel is formed there) is one figure, the mean of the
// ratios either side of it, in the report, its export, the graph and the graph's cursor alike; and
// an output the end does not have is blank in the report and its export and left out of the graph,
// never a figure 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "program_rig.h"
#include "reports/ascii_export.h"

namespace kv::testing_program {
namespace {

constexpr int kRoll = 0;
constexpr int kDive = 1;
constexpr int kBothSides = 2;

class NoFigureRoutesTest : public ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    Model& M() { return app_->TheModel(); }
    bool Metric() const { return GetParam(); }
    // A dive as typed: inches, or the same length in centimetres.
    std::string Dive(const std::string& inches) const { return Metric() ? Trim(Str(Val(inches) * 2.54)) : inches; }
    void StartAndOpen(const std::string& example, int end) { ShowExample(example, end, Metric()); }
    const Grid& Report() { return app_->Results().Form().GrdOut; }
    // The report's row whose motion is 0 (the rest point).
    int RestRow() {
        for (int r = 1; r < Report().Rows; ++r) {
            const std::string x = Trim(Report().TextMatrix(r, 0));
            if (!x.empty() && Val(x) == 0) return r;
        }
        return -1;
    }
    // The export's fields of one line, comma separated without text.
    static std::vector<std::string> Fields(const std::string& line) {
        std::vector<std::string> out(1);
        for (const char c : line) {
            if (c == ',') {
                out.emplace_back();
            } else {
                out.back() += c;
            }
        }
        return out;
    }
    // The graph's cursor stepped along the x axis from its first point to the motion 0.
    void CursorToRest() {
        FrmGraphx& graph = app_->Graphs().Form();
        graph.Command3D1[2].UserClick();  // cursor on
        GraphWindowVars& v = app_->Graphs().Window().Vars();
        for (int i = 0; i < 20 && v.GraphCursorX < 0; ++i) graph.Command3D1[5].UserClick();  // step right
        ASSERT_EQ(v.GraphCursorX, 0);
    }
};

INSTANTIATE_TEST_SUITE_P(Units, NoFigureRoutesTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

// The independent rear's spring ratio over roll -3 to 3 degrees, and the double A-arm front's spring
// and shock ratios over dive -1 to 1 in: at the rest point the report shows the mean of the ratios
// either side of it (the change of the length between them over the wheel's travel between them,
// as the step is even), never .000; its export has the same field; the graph draws that figure at
// the rest point and its cursor reads it there.
TEST_P(NoFigureRoutesTest, TheRatioAtRestIsTheMeanOfItsNeighboursEverywhere) {
    struct Case {
        const char* example;
        int end;
        int motion;
        std::string from, to, by;
        std::vector<std::string> outputs;
    };
    const Case cases[] = {
        {"Independent Rear", 1, kRoll, "-3", "3", "1", {"Spring Motion Ratio"}},
        {"Double A-Arm Front",
         0,
         kDive,
         Dive("-1"),
         Dive("1"),
         Dive("1"),
         {"Spring Motion Ratio", "Shock Motion Ratio"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        StartAndOpen(c.example, c.end);
        MakeSweep(false, c.motion, c.from, c.to, c.by, c.outputs, kBothSides);
        const int rest = RestRow();
        ASSERT_GT(rest, 1);
        const int lines = M().sweep.SweepColumnCount;
        ASSERT_EQ(lines, 2 * static_cast<int>(c.outputs.size()));
        std::vector<std::string> atRest;
        for (int col = 1; col <= lines; ++col) {
            SCOPED_TRACE(Report().TextMatrix(0, col));
            const std::string before = Trim(Report().TextMatrix(rest - 1, col));
            const std::string here = Trim(Report().TextMatrix(rest, col));
            const std::string after = Trim(Report().TextMatrix(rest + 1, col));
            ASSERT_NE(before, "");
            ASSERT_NE(after, "");
            EXPECT_NE(here, "");
            EXPECT_NE(here, ".000");
            // Each shown rounded to thousandths: the mean of the two shown is within one of it.
            EXPECT_NEAR(Val(here), (Val(before) + Val(after)) / 2, 0.0011) << before << " " << here << " " << after;
            atRest.push_back(here);
        }
        // The export's line of the rest point has the same fields.
        const std::vector<std::string> exported =
            AsciiExportLines(Report(), app_->Results().Form().GrdOutKinds, {true, false, false});
        ASSERT_GE(static_cast<int>(exported.size()), rest);
        const std::vector<std::string> fields = Fields(exported[static_cast<std::size_t>(rest - 1)]);
        ASSERT_EQ(static_cast<int>(fields.size()), lines + 1);
        for (int col = 1; col <= lines; ++col) EXPECT_EQ(fields[static_cast<std::size_t>(col)], atRest[col - 1]);
        app_->Results().Form().Unload();

        // The graph of each output, both sides: the figure at rest is drawn and the cursor reads it.
        for (std::size_t k = 0; k < c.outputs.size(); ++k) {
            SCOPED_TRACE(c.outputs[k]);
            MakeSweep(true, c.motion, c.from, c.to, c.by, {c.outputs[k]}, kBothSides);
            Chart& plot = app_->Graphs().Window().Plot();
            ASSERT_EQ(plot.NumSets(), 2);
            CursorToRest();
            for (int set = 1; set <= 2; ++set) {
                // The graph's lines are left then right, as the report's columns.
                const std::string report = atRest[2 * k + static_cast<std::size_t>(set) - 1];
                const int point = rest;
                ASSERT_TRUE(plot.HasFigure(set, point));
                EXPECT_FLOAT_EQ(plot.X(set, point), 0.0f);
                EXPECT_NEAR(plot.Y(set, point), Val(report), 0.0005) << report;
                const std::string cursor = Trim(app_->Graphs().Window().Vars().CursorValueTexts[set]);
                EXPECT_NEAR(Val(cursor), Val(report), 0.0006) << cursor << " " << report;
            }
            app_->Graphs().Form().Unload();
        }
        ExpectNoProblems();
        app_.reset();
    }
}

// A sweep that starts at rest has a ratio on one side of its first point only: no ratio is formed
// there, so the report and its export leave it blank and the graph leaves it out, while the points
// after it keep their figures.
TEST_P(NoFigureRoutesTest, ARatioAtRestWithANeighbourOnOneSideOnlyHasNoFigure) {
    StartAndOpen("Double A-Arm Front", 0);
    MakeSweep(false, kDive, "0", Dive("2"), Dive("1"), {"Spring Motion Ratio"}, kBothSides);
    ASSERT_EQ(M().sweep.SweepResultCount, 3);
    ASSERT_EQ(RestRow(), 1);
    for (int col = 1; col <= 2; ++col) {
        EXPECT_EQ(Report().TextMatrix(1, col), "") << col;
        for (int r = 2; r <= 3; ++r) EXPECT_NE(Trim(Report().TextMatrix(r, col)), "") << r << ", " << col;
    }
    const std::vector<std::string> exported =
        AsciiExportLines(Report(), app_->Results().Form().GrdOutKinds, {true, false, false});
    ASSERT_EQ(exported.size(), 3u);
    EXPECT_EQ(Fields(exported[0]), (std::vector<std::string>{".000", "", ""}));
    app_->Results().Form().Unload();

    MakeSweep(true, kDive, "0", Dive("2"), Dive("1"), {"Spring Motion Ratio"}, kBothSides);
    Chart& plot = app_->Graphs().Window().Plot();
    for (int set = 1; set <= 2; ++set) {
        EXPECT_FALSE(plot.HasFigure(set, 1)) << set;
        EXPECT_TRUE(plot.HasFigure(set, 2)) << set;
    }
    app_->Graphs().Form().Unload();
    ExpectNoProblems();
}

// Outputs the end does not have: the anti-squat and the axle angle of an independent front end, the
// front-view swing arm of a solid axle, the anti-dive of an independent rear end. The report shows
// each blank at every point, its export writes an empty field under its heading, and Make Graph,
// with nothing to draw, says that the end has no such figure and opens no graph window.
TEST_P(NoFigureRoutesTest, AnOutputTheEndDoesNotHaveIsBlankAndLeftOutOfTheGraph) {
    struct Case {
        const char* example;
        int end;
        std::vector<std::string> outputs;
    };
    const Case cases[] = {
        {"Double A-Arm Front", 0, {"Anti-Squat, %", "Axle Angle, deg"}},
        {"Four-Link Rear", 1, {"Front View Swing Arm"}},
        {"Independent Rear", 1, {"Anti-Dive, %"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        StartAndOpen(c.example, c.end);
        MakeSweep(false, kDive, Dive("-1"), Dive("1"), Dive("1"), c.outputs, kBothSides);
        const int lines = M().sweep.SweepColumnCount;
        ASSERT_EQ(lines, 2 * static_cast<int>(c.outputs.size()));
        ASSERT_EQ(M().sweep.SweepResultCount, 3);
        for (int r = 1; r <= 3; ++r) {
            ASSERT_NE(Trim(Report().TextMatrix(r, 0)), "") << r;
            for (int col = 1; col <= lines; ++col) EXPECT_EQ(Report().TextMatrix(r, col), "") << r << ", " << col;
        }
        const std::vector<std::string> exported =
            AsciiExportLines(Report(), app_->Results().Form().GrdOutKinds, {true, false, false});
        ASSERT_EQ(exported.size(), 3u);
        for (const std::string& line : exported) {
            const std::vector<std::string> fields = Fields(line);
            ASSERT_EQ(static_cast<int>(fields.size()), lines + 1) << line;
            EXPECT_NE(fields[0], "") << line;
            for (int col = 1; col <= lines; ++col) EXPECT_EQ(fields[static_cast<std::size_t>(col)], "") << line;
        }
        app_->Results().Form().Unload();

        // Make Graph: nothing to draw, so no graph window opens; the tool stays, with the reason.
        const std::string end = c.end == 1 ? "rear" : "front";
        host_.ExpectMessage("There is nothing to graph: " + c.outputs.front() + " has no figure, as the " + end +
                                " end has no such figure.  Pick another output and try again.",
                            MsgAnswer::Ok);
        MakeSweep(true, kDive, Dive("-1"), Dive("1"), Dive("1"), {c.outputs.front()}, kBothSides);
        ExpectNoProblems();
        EXPECT_FALSE(app_->Graphs().Form().Loaded());
        ASSERT_NE(app_->CalcMenuWindow(), nullptr);
        EXPECT_TRUE(app_->CalcMenuWindow()->Loaded());
        app_->CalcMenuWindow()->Unload();
        app_.reset();
    }
}

}  // namespace
}  // namespace kv::testing_program
