// Arms whose lines do not cross: Double A-Arm Front with arm planes that are parallel in front view,
// in side view or in both. Their crossing lies at infinity along the arms, so the roll-centre line
// of a side runs from its tire contact parallel to its arms, anti-dive comes from the arms'
// side-view slope, and only what has no finite value (the instant centre's place, the swing arm)
// says "None". Every figure is the one arms a hair from parallel give, in inches and in metric.
// Where the two sides' roll-centre lines are parallel in turn there is no roll centre: it says
// "None" on the main screen, in a report and in the graph's note, and the roll moment arm and
// gradient built on it are blank, and a file of it has no roll-centre figure at its top; a roll
// centre far out is a figure everywhere, the graph included.
//
// The expected figures are worked by hand from the points (half track 31, so a track of 62; CG
// height 21, wheelbase 112, 53.6 % on the front): arms rising 1 in r put the roll centre at
// -62 / (2 r) below the ground, and pivot axes rising 1 in 12 give an anti-dive of
// 53.6 x 112 / (21 x 12) = 23.8 %.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/sweep_driver.h"
#include "example_program_rig.h"
#include "files/suspension_file_format.h"
#include "graphs/graph_launcher.h"
#include "platform/conv.h"
#include "program_rig.h"
#include "sweep_route.h"

namespace kv {
namespace {

// Rows 0 to 5 of a side: the upper ball joint, the upper pivots, the lower ball joint, the lower
// pivots; each (out, height, depth) in inches.
using ArmRows = std::vector<std::vector<double>>;

// Main-screen rows: instant centre height and lateral place, roll centre height, anti-dive, swing
// arms, roll moment arm and roll gradient.
constexpr int kCentreHeightRow = 48;
constexpr int kCentrePlaceRow = 49;
constexpr int kRollCentreRow = 50;
constexpr int kAntiDiveRow = 53;
constexpr int kFrontSwingArmRow = 59;
constexpr int kSideSwingArmRow = 60;
constexpr int kMomentArmRow = 65;
constexpr int kGradientRow = 66;

// Both arms rising 1 in 10 (the lower ball joint at `lowerJointHeight`; 7.6 is parallel), pivot
// axes level.
ArmRows OneInTen(double lowerJointHeight) {
    return {{27, 17.1, 0}, {16, 16, -6}, {16, 16, 6}, {28, lowerJointHeight, 0}, {12, 6, -8}, {12, 6, 8}};
}
// Both arms rising 1 in 11, both pivot axes rising 1 in 12 towards the rear: the arm planes are
// parallel. `upperRearRise` raises the upper rear pivot.
ArmRows OneInElevenOneInTwelve(double upperRearRise) {
    return {{27, 17, 0}, {16, 15.5, -6}, {16, 16.5 + upperRearRise, 6}, {28, 7, 0}, {17, 5.5, -6}, {17, 6.5, 6}};
}
// Level arms, level pivot axes.
ArmRows Level() { return {{27, 16, 0}, {16, 16, -6}, {16, 16, 6}, {28, 6, 0}, {12, 6, -8}, {12, 6, 8}}; }

class ParallelArmsTest : public testing_program::ProgramTest {
  protected:
    Model& M() { return app_->TheModel(); }
    FrmMain& F() { return app_->Main(); }
    // Double A-Arm Front in inches with `rows` on both sides, "Dynamic" ticked; then metric when
    // asked, through Preferences as the person switches.
    void OpenWith(const ArmRows& rows, bool metric) { OpenWithSides(rows, rows, metric); }
    // The same with the right side's rows `right` and the left side's `left`.
    void OpenWithSides(const ArmRows& right, const ArmRows& left, bool metric) {
        Start(false);
        OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
        ExpectNoProblems();
        Specs& sp = M().specs;
        for (int row = 0; row < 6; ++row) {
            for (int c = 0; c <= 5; ++c) sp.PointSpecText(0, row, c) = NumText((c < 3 ? right : left)[row][c % 3]);
        }
        F().Check3D1.UserClick();
        ASSERT_EQ(F().Check3D1.Value(), 1);
        if (metric) testing_main::SwitchUnitsInPreferences(*app_, host_, 1);
        Show();
    }
    // Dive (inches, converted in metric) and roll (degrees), then the main screen drawn.
    void Move(double dive, double roll) {
        M().session.MotionInputs[0] = dive * M().prefs.LengthFactor;
        M().session.MotionInputs[1] = roll;
        Show();
    }
    void Show() {
        app_->Window().DrawTabs();
        ExpectNoProblems();
    }
    std::string Cell(int row, int col) { return Trim(F().Grid1.TextMatrix(row, col)); }
    // The result rows' figures (static, moved and change of both sides), by row and column.
    std::vector<std::string> MainScreen() {
        std::vector<std::string> out;
        for (int row = 28; row <= 68; ++row) {
            for (int col : {2, 3, 4, 6, 7, 8}) out.push_back(Cell(row, col));
        }
        return out;
    }
    void Sweep(bool graph, const std::string& motion, const char* start, const char* end, const char* step,
               const std::string& output) {
        testing_program::MakeSweep(*app_, graph, motion, start, end, step, output);
    }
    std::vector<std::string> ReportColumn(int points) { return testing_program::ReportColumn(*app_, points); }
    // A report of every channel over `motion` (" 0" roll, " 1" dive) from -`to` to `to` by `to`, as
    // the results window shows it: every cell, five channels a report.
    std::vector<std::string> Report(const char* motion, double to) {
        std::vector<std::string> out;
        Model& m = M();
        const std::string end = NumText(to), start = NumText(-to);
        const std::string items[] = {" 0", " 2", motion, start, end, end, " 0"};
        for (int first = 0; first <= 20; first += 5) {
            for (int i = 0; i < 7; ++i) m.sweep.ReportSettings[i] = items[i];
            for (int k = 0; k < kOutputFlags; ++k) m.sweep.ReportOutputsSelected[k] = k >= first && k < first + 5;
            std::int16_t points = 0, lines = 0;
            ComputeSweepData(app_->Analyser(), m, host_, kSweepReport, points, lines);
            app_->Results().FillResultsDisplay();
            Grid& g = app_->Results().Form().GrdOut;
            for (int r = 0; r < g.Rows; ++r) {
                for (int c = 0; c < g.Cols; ++c) out.push_back(Trim(g.TextMatrix(r, c)));
            }
            app_->Results().Form().Unload();
        }
        Show();
        return out;
    }
};

// Whether two figures agree within the shift a thousandth of an inch at a pivot gives.
bool Near(const std::string& a, const std::string& b) {
    const bool aNumber = a.find_first_of("0123456789") != std::string::npos;
    const bool bNumber = b.find_first_of("0123456789") != std::string::npos;
    if (!aNumber || !bNumber) return a == b;
    return std::fabs(Val(a) - Val(b)) <= 0.03 + 0.003 * std::fabs(Val(b));
}

// Where two sets of figures differ, beyond the places `skip` names.
std::vector<std::string> Differences(const std::vector<std::string>& exact, const std::vector<std::string>& near,
                                     const std::vector<std::string>& skipWhen = {}) {
    std::vector<std::string> out;
    if (exact.size() != near.size()) return {"counts differ"};
    for (std::size_t k = 0; k < exact.size(); ++k) {
        if (exact[k] == "None") continue;  // a finite far figure beside one that does not exist
        bool skip = false;
        for (const std::string& s : skipWhen) skip = skip || exact[k] == s;
        if (!skip && !Near(exact[k], near[k])) out.push_back(std::to_string(k) + ": " + exact[k] + " | " + near[k]);
    }
    return out;
}

// Arms parallel in front view: the roll centre lies where the lines from the two tire contacts,
// parallel to their arms, cross, as with arms a hundredth of an inch from parallel on either side;
// the adjust, optimise and animate menus stay on.
TEST_F(ParallelArmsTest, ArmsParallelInFrontViewPutTheRollCentreOnTheLinesParallelToThem) {
    // By hand from the points, and in metric from the points as the switch leaves them (to
    // hundredths of a centimetre: 17.1 in becomes 43.43 cm, and the arms are a hair from parallel).
    const struct {
        double lowerJointHeight;
        double inches;
        double metric;
    } cases[] = {{7.6, -3.1, -7.8691}, {7.59, -3.0647, -7.7986}, {7.61, -3.1354, -7.9753}};
    for (const auto& c : cases) {
        for (bool metric : {false, true}) {
            SCOPED_TRACE(std::to_string(c.lowerJointHeight) + (metric ? " metric" : " inches"));
            OpenWith(OneInTen(c.lowerJointHeight), metric);
            EXPECT_NEAR(Val(Cell(kRollCentreRow, 2)), metric ? c.metric : c.inches, 0.0051);
            EXPECT_EQ(F().Label10[4].Caption(), "Roll Center Ht: " + Cell(kRollCentreRow, 3));
            EXPECT_EQ(Cell(kRollCentreRow, 2), Cell(kRollCentreRow, 3));
            EXPECT_EQ(M().analysis.StrutGeometryFlag, 1);
            // Level pivot axes: level arm lines in side view, no anti-dive and no side swing arm.
            EXPECT_EQ(Cell(kAntiDiveRow, 2), ".0");
            EXPECT_EQ(Cell(kSideSwingArmRow, 2), "None");
            if (c.lowerJointHeight == 7.6 && !metric) {
                for (int row : {kCentreHeightRow, kCentrePlaceRow, kFrontSwingArmRow}) {
                    EXPECT_EQ(Cell(row, 2), "None") << row;
                    EXPECT_EQ(Cell(row, 6), "None") << row;
                }
            }
            app_.reset();
        }
    }
}

// Arm planes parallel in both views, inclined, against the same arms with the upper rear pivot
// raised a thousandth: the same figures everywhere, at rest, in dive and in roll, on the main screen
// and in a report of every channel, in both units; only the instant centres and the swing arms of
// the parallel arms, which are at infinity, say "None", in a report as on the main screen.
TEST_F(ParallelArmsTest, InclinedParallelArmsGiveTheFiguresOfArmsAHairFromParallel) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "inches");
        const double f = metric ? 2.54 : 1;
        std::vector<std::string> figures[2];
        for (int raised = 0; raised <= 1; ++raised) {
            SCOPED_TRACE(raised ? "raised" : "parallel");
            OpenWith(OneInElevenOneInTwelve(raised ? 0.001 : 0), metric);
            EXPECT_NEAR(Val(Cell(kRollCentreRow, 2)), -62.0 / 22 * f, 0.006 * f);
            EXPECT_EQ(Cell(kAntiDiveRow, 2), "23.8");
            EXPECT_EQ(Cell(kAntiDiveRow, 6), "23.8");
            EXPECT_NEAR(Val(Cell(kMomentArmRow, 2)), 16.97 * f, 0.006 * f);
            EXPECT_EQ(Cell(kGradientRow, 2), "3.97");
            if (!raised) {
                for (int row : {kCentreHeightRow, kCentrePlaceRow, kFrontSwingArmRow, kSideSwingArmRow}) {
                    EXPECT_EQ(Cell(row, 2), "None") << row;
                }
            }
            std::vector<std::string>& all = figures[raised];
            all = MainScreen();
            for (const auto& [dive, roll] : {std::pair{1.0, 0.0}, std::pair{-1.0, 0.0}, std::pair{0.0, 1.5}}) {
                Move(dive, roll);
                for (std::string& s : MainScreen()) all.push_back(std::move(s));
            }
            Move(0, 0);
            for (std::string& s : Report(" 1", f)) all.push_back(std::move(s));
            for (std::string& s : Report(" 0", 1.5)) all.push_back(std::move(s));
            app_.reset();
        }
        // A report's swing-arm columns are blank for the parallel arms.
        EXPECT_EQ(Differences(figures[0], figures[1], {""}), std::vector<std::string>{});
    }
}

// Level arms in dive stay level in side view: no anti-dive, in inches and in metric alike.
TEST_F(ParallelArmsTest, LevelArmsInDiveHaveNoAntiDiveInEitherUnit) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "inches");
        OpenWith(Level(), metric);
        Move(1, 0);
        EXPECT_EQ(Cell(kAntiDiveRow, 3), ".0");
        EXPECT_EQ(Cell(kAntiDiveRow, 7), ".0");
        EXPECT_EQ(Cell(kSideSwingArmRow, 3), "None");
        app_.reset();
    }
}

// Each side's arms parallel, the right rising 1 in 8 outboard and the left falling 1 in 8, as a
// parallelogram under roll: the two roll-centre lines, each parallel to its side's arms, are
// parallel too. No roll centre: "None" in its cells and captions, no change, and no moment arm or
// gradient, in inches and in metric (where the converted points are as parallel). A report and a
// graph in dive have no figure at the static point only; the graph says so and leaves that point
// out of the line (not drawn, nor read by the cursor).
TEST_F(ParallelArmsTest, ParallelRollCentreLinesGiveNoRollCentre) {
    const ArmRows right = {{24, 17, 0}, {16, 16, -6}, {16, 16, 6}, {28, 8.5, 0}, {12, 6.5, -8}, {12, 6.5, 8}};
    const ArmRows left = {{24, 15, 0}, {16, 16, -6}, {16, 16, 6}, {28, 4.5, 0}, {12, 6.5, -8}, {12, 6.5, 8}};
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "inches");
        OpenWithSides(right, left, metric);
        for (int row : {kRollCentreRow, kRollCentreRow + 1}) {
            EXPECT_EQ(Cell(row, 2), "None") << row;
            EXPECT_EQ(Cell(row, 3), "None") << row;
            EXPECT_EQ(Cell(row, 4), "") << row;
        }
        EXPECT_EQ(F().Label10[4].Caption(), "Roll Center Ht: None");
        EXPECT_EQ(F().Label10[5].Caption(), Cell(kRollCentreRow + 1, 0) + ": None");
        EXPECT_FALSE(M().points.FrontRollCenterHeight.has_value());
        EXPECT_EQ(Cell(kMomentArmRow, 2), "");
        EXPECT_EQ(Cell(kGradientRow, 2), "");
        EXPECT_EQ(M().analysis.StrutGeometryFlag, 1);
        // A file of it says so at its top: a height of none, and no side.
        const std::string category = metric ? "Metric" : "Inches";
        SaveAsThroughDialog(category, "car");
        ExpectNoProblems();
        const SuspensionFileParse filed =
            ParseSuspensionFile(testing_main::ReadBytes(data_ / "3D-Data" / category / "car"));
        ASSERT_TRUE(filed.ok);
        EXPECT_EQ(filed.content.specs[0], "Roll Center Ht: None");
        EXPECT_EQ(filed.content.specs[1], "");

        const char* step = metric ? "2.54" : "1";
        const char* low = metric ? "-2.54" : "-1";
        Sweep(false, "Dive", low, step, step, "Roll Center, Height");
        // Its conditions say so too.
        EXPECT_EQ(app_->Results().Form().Label1[5].Caption(), "Roll Center:\rHt: None\r");
        const std::vector<std::string> report = ReportColumn(3);
        ASSERT_EQ(report.size(), 3u);
        EXPECT_EQ(report[1], "None");
        for (int p : {0, 2}) EXPECT_NE(report[p].find_first_of("0123456789"), std::string::npos) << report[p];
        ExpectNoProblems();

        host_.ExpectMessage("None at 1 of 3 points, the lines do not cross there.", MsgAnswer::Ok);
        Sweep(true, "Dive", low, step, step, "Roll Center, Height");
        ExpectNoProblems();
        const Chart& chart = app_->Graphs().Window().Plot();
        ASSERT_EQ(chart.NumPoints(), 3);
        EXPECT_NEAR(chart.Y(1, 1), Val(report[0]), 0.001);
        EXPECT_FALSE(chart.HasFigure(1, 2));
        EXPECT_TRUE(chart.Hidden(1, 2));
        EXPECT_FLOAT_EQ(chart.X(1, 2), 0.0f);  // at its own motion value
        EXPECT_NEAR(chart.Y(1, 3), Val(report[2]), 0.001);
        app_.reset();
    }
}

// Level arms at rest: each side's roll-centre line runs along the ground from its tire contact, so
// the two are one line, which has no single crossing: no roll centre, "None" where it is shown (not
// .00 at the ground on the centre line), in inches and in metric; rolled, the lines cross again.
TEST_F(ParallelArmsTest, LevelArmsAtRestHaveRollCentreLinesThatAreOneLine) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "inches");
        OpenWith(Level(), metric);
        for (int row : {kRollCentreRow, kRollCentreRow + 1}) {
            EXPECT_EQ(Cell(row, 2), "None") << row;
            EXPECT_EQ(Cell(row, 3), "None") << row;
        }
        EXPECT_EQ(F().Label10[4].Caption(), "Roll Center Ht: None");
        EXPECT_EQ(Cell(kMomentArmRow, 2), "");
        Sweep(false, "Roll", "-1", "1", "1", "Roll Center, Height");
        EXPECT_EQ(app_->Results().Form().Label1[5].Caption(), "Roll Center:\rHt: None\r");
        const std::vector<std::string> report = ReportColumn(3);
        ASSERT_EQ(report.size(), 3u);
        EXPECT_EQ(report[1], "None");
        for (int p : {0, 2}) EXPECT_NE(report[p].find_first_of("0123456789"), std::string::npos) << report[p];
        ExpectNoProblems();
        app_.reset();
    }
}

// Equal-length level arms, a parallelogram in front view, rolled: the roll-centre lines cross far
// out to the side (over 1000 in at the smaller rolls). A far figure is a figure: the graph draws
// every point the report lists, in inches and in metric alike; at no roll the lines are one line,
// the ground, and there is none.
TEST_F(ParallelArmsTest, AFarRollCentreIsGraphedWhereTheReportListsIt) {
    const ArmRows rows = {{27, 16, 0}, {16, 16, -6}, {16, 16, 6}, {27, 6, 0}, {16, 6, -8}, {16, 6, 8}};
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "inches");
        OpenWith(rows, metric);
        Sweep(false, "Roll", "-3", "3", "1", "Roll Center, Lateral");
        const std::vector<std::string> report = ReportColumn(7);
        ExpectNoProblems();
        ASSERT_EQ(report.size(), 7u);
        EXPECT_EQ(report[3], "None");
        host_.ExpectMessage("None at 1 of 7 points, the lines do not cross there.", MsgAnswer::Ok);
        Sweep(true, "Roll", "-3", "3", "1", "Roll Center, Lateral");
        ExpectNoProblems();
        const Chart& chart = app_->Graphs().Window().Plot();
        ASSERT_EQ(chart.NumPoints(), 7);
        int far = 0;
        double lowest = 0;
        for (int j = 1; j <= 7; ++j) {
            SCOPED_TRACE(report[j - 1]);
            if (j == 4) continue;
            ASSERT_TRUE(chart.HasFigure(1, j));
            const double listed = Val(report[j - 1]);
            EXPECT_NEAR(chart.Y(1, j), listed, 0.001 + 1e-6 * std::fabs(listed));
            if (std::fabs(listed) > 1000 * M().prefs.LengthFactor) ++far;
            lowest = std::min(lowest, listed);
        }
        EXPECT_GE(far, 2);
        EXPECT_LE(chart.ShownY().min, lowest);  // the axis reaches the farthest point
        app_.reset();
    }
}

}  // namespace
}  // namespace kv
