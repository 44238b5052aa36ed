// The figures of a sweep are those of the step each point shows, followed from the points a person
// types through Reports and Graphs, in inches and in metric:
// - the anti-roll bar's motion ratio is its link's travel over the wheel's, in rebound as in bump
//   and in roll as in dive, the figure the main screen shows for the same motion;
// - a ratio at a step that moves the wheel too little to divide by is the central difference over
//   the nearest steps either side of it that have travel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/conv.h"
#include "program_rig.h"

namespace kv::testing_program {
namespace {

constexpr int kRoll = 0;
constexpr int kDive = 1;
constexpr int kLeftOnly = 0;
constexpr int kBothSides = 2;
constexpr int kMotionRatioRow = 32;  // the main screen's spring, shock and bar ratios of each side

class SweepStepFiguresTest : public ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    Model& M() { return app_->TheModel(); }
    bool Metric() const { return GetParam(); }
    // A length as typed: inches, or the same length in centimetres.
    std::string Length(double inches) const { return Trim(Str(Metric() ? inches * 2.54 : inches)); }
    void StartAndOpen(const std::string& example, int end) {
        Start(Metric());
        if (Metric()) host_.ExpectMessage("Was saved with Inches", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", example);
        app_->Main().UserActivate();
        app_->Main().Command1[end == 1 ? 9 : 8].UserClick();
        ASSERT_EQ(M().session.CurrentEnd, end);
    }
    int RightColumn() { return M().prefs.ViewFromFront == 1 ? 2 : 6; }
    int LeftColumn() { return M().prefs.ViewFromFront == 1 ? 6 : 2; }
    std::string MainCell(int row, int col) { return Trim(app_->Main().Grid1.TextMatrix(row, col)); }
    // The report's rows under its heading: the motion, then each column's text.
    std::vector<std::vector<std::string>> ReportRows() {
        const Grid& g = app_->Results().Form().GrdOut;
        std::vector<std::vector<std::string>> rows;
        for (int r = 1; r <= M().sweep.SweepResultCount; ++r) {
            std::vector<std::string> row;
            for (int c = 0; c < g.Cols; ++c) row.push_back(Trim(g.TextMatrix(r, c)));
            rows.push_back(row);
        }
        return rows;
    }
};

INSTANTIATE_TEST_SUITE_P(Units, SweepStepFiguresTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "Inches"; });

// Double A-Arm Front over Dive -2 to 2 in by 1 (the same lengths in cm) and Independent Rear over
// Roll -3 to 3 degrees by 1: the bar's ratio at each step is its link's travel over the wheel's, a
// figure near the main screen's (worked from 1 in of dive, 2.5 cm in metric) in rebound and in roll
// as in bump, never 1.000 where the link drops or 1 plus the ratio where the chassis rolls; the
// figure at rest is the central difference of its neighbours. The report's figure at Dive 1 in
// (the main screen's motion, in inches) is the main screen's.
TEST_P(SweepStepFiguresTest, TheBarsRatioIsItsLinksTravelInEveryMotion) {
    struct Case {
        const char* example;
        int end;
        int motion;
        std::string from, to, by;
    };
    const Case cases[] = {
        {"Double A-Arm Front", 0, kDive, Length(-2), Length(2), Length(1)},
        {"Independent Rear", 1, kRoll, "-3", "3", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        StartAndOpen(c.example, c.end);
        const std::string mainRight = MainCell(kMotionRatioRow, RightColumn() + 2);
        const std::string mainLeft = MainCell(kMotionRatioRow, LeftColumn() + 2);
        ASSERT_NE(mainRight, "");
        ASSERT_NE(mainLeft, "");
        MakeSweep(false, c.motion, c.from, c.to, c.by, {"Anti-Roll Bar Motion Ratio"}, kBothSides);
        ExpectNoProblems();
        const std::vector<std::vector<std::string>> rows = ReportRows();
        ASSERT_EQ(rows.size(), 5u + (c.motion == kRoll ? 2u : 0u));
        const std::size_t rest = rows.size() / 2;
        ASSERT_EQ(Val(rows[rest][0]), 0);
        // The report's columns are left then right.
        for (int col = 1; col <= 2; ++col) {
            const std::string& main = col == 1 ? mainLeft : mainRight;
            for (const std::vector<std::string>& row : rows) {
                SCOPED_TRACE(row[0] + ", column " + std::to_string(col));
                ASSERT_NE(row[static_cast<std::size_t>(col)], "");
                EXPECT_NEAR(Val(row[static_cast<std::size_t>(col)]), Val(main), 0.06) << main;
            }
            // Rest: the neighbours' travels are equal and opposite, so the central difference is
            // their mean (each shown to thousandths).
            const double before = Val(rows[rest - 1][static_cast<std::size_t>(col)]);
            const double after = Val(rows[rest + 1][static_cast<std::size_t>(col)]);
            EXPECT_NEAR(Val(rows[rest][static_cast<std::size_t>(col)]), (before + after) / 2, 0.0011);
            if (c.motion == kDive && !Metric()) {
                EXPECT_EQ(rows[rest + 1][static_cast<std::size_t>(col)], main);
            }
        }
        app_->Results().Form().Unload();

        // The graph draws the report's figures.
        MakeSweep(true, c.motion, c.from, c.to, c.by, {"Anti-Roll Bar Motion Ratio"}, kBothSides);
        Chart& plot = app_->Graphs().Window().Plot();
        ASSERT_EQ(plot.NumSets(), 2);
        for (int set = 1; set <= 2; ++set) {
            for (std::size_t p = 0; p < rows.size(); ++p) {
                const int j = static_cast<int>(p) + 1;
                ASSERT_TRUE(plot.HasFigure(set, j)) << set << ", " << j;
                EXPECT_NEAR(plot.Y(set, j), Val(rows[p][static_cast<std::size_t>(set)]), 0.0005) << set << ", " << j;
            }
        }
        app_->Graphs().Form().Unload();
        ExpectNoProblems();
        app_.reset();
    }
}

// Independent Rear's rear over Roll -3 to 3 degrees by .5: at -.5, 0 and .5 the wheels move .3 in
// (.762 cm) or less, too little to divide by. Each of those points takes the central difference
// over -1 and 1, the nearest points either side with travel: with equal and opposite travels there,
// the mean of their two ratios, the same figure at all three. Double A-Arm Front over Dive -.35 to
// 1.65 in by .5: the step at .15 moves the wheel too little; the nearest with travel are -.35 and
// .65, so its ratio is (.65 r(.65) + .35 r(-.35)) / (.65 + .35), the change of the spring's length
// between them over the wheel's travel between them.
TEST_P(SweepStepFiguresTest, ARatioAtASmallStepIsTheCentralDifferenceOverTheNearestStepsWithTravel) {
    StartAndOpen("Independent Rear", 1);
    MakeSweep(false, kRoll, "-3", "3", ".5", {"Spring Motion Ratio"}, kLeftOnly);
    ExpectNoProblems();
    std::vector<std::vector<std::string>> rows = ReportRows();
    ASSERT_EQ(rows.size(), 13u);
    for (const std::vector<std::string>& row : rows) EXPECT_NE(row[1], "") << row[0];
    const double mean = (Val(rows[4][1]) + Val(rows[8][1])) / 2;  // roll -1 and 1
    for (std::size_t p = 5; p <= 7; ++p) EXPECT_NEAR(Val(rows[p][1]), mean, 0.0011) << rows[p][0];
    app_->Results().Form().Unload();
    app_.reset();

    StartAndOpen("Double A-Arm Front", 0);
    MakeSweep(false, kDive, Length(-0.35), Length(1.65), Length(0.5), {"Spring Motion Ratio"}, kLeftOnly);
    ExpectNoProblems();
    rows = ReportRows();
    ASSERT_EQ(rows.size(), 5u);
    for (const std::vector<std::string>& row : rows) EXPECT_NE(row[1], "") << row[0];
    const double before = Val(rows[0][1]);
    const double after = Val(rows[2][1]);
    EXPECT_NEAR(Val(rows[1][1]), (0.65 * after + 0.35 * before) / 1.0, 0.0011) << before << " " << after;
    app_->Results().Form().Unload();
    ExpectNoProblems();
}

}  // namespace
}  // namespace kv::testing_program
