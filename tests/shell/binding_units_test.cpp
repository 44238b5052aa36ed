// A suspension that binds, in inches and in metric through the whole program: the imported
// double-wishbone file of the fixtures, whose lower arm cannot reach at an inch of dive. What the
// windows show of a step that binds does not depend on the units: the main screen shows no moved
// figure for it and a report of the same motion leaves that step blank; a gain motion that binds
// gives no gain, ratio or rate. (The gain motion itself is 1 in, or 2.5 cm in metric.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/sweep_driver.h"
#include "platform/conv.h"
#include "program_rig.h"

namespace kv {
namespace {

// The import's binding message: links of the gain motion cannot reach.
const char* const kGainBinding = "'Binding' conditions were encountered at the following conditions/locations:\r";

class BindingUnitsTest : public testing_program::ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool Metric() const { return GetParam(); }
    double F() const { return Metric() ? 2.54 : 1; }
    FrmMain& Main() { return app_->Main(); }
    // File, Import of the fixture, as the person does.
    void ImportWishbone() {
        ImportDemonstrationCar(Metric());
        ExpectNoProblems();
    }
    // "Dynamic" ticked and the dive typed in its box, then Enter.
    void TypeDive(const std::string& text) {
        FrmMain& f = Main();
        if (f.Check3D1.Value() != 1) f.Check3D1.UserClick();
        ASSERT_EQ(f.Check3D1.Value(), 1);
        f.SpecData[0].UserFocus();
        f.SpecData[0].UserEdit(text);
        f.SpecData[0].UserKeyDown(key::Return, 0);
        f.SpecData[0].UserKeyPress(key::Return);
        ExpectNoProblems();
    }
    std::string Cell(int row, int col) { return Trim(Main().Grid1.TextMatrix(row, col)); }
    // A report of Dive from `from` to `to` by `by` (inches; the same lengths in centimetres in
    // metric) of the first five channels, as the results window shows it: the rows of the table
    // under its heading that name a dive, each the dive and the channels' cells.
    std::vector<std::vector<std::string>> DiveReport(double from, double to, double by) {
        Model& m = app_->TheModel();
        m.sweep.ReportSettings[0] = " 0";
        m.sweep.ReportSettings[1] = " 2";
        m.sweep.ReportSettings[2] = " 1";  // Dive
        m.sweep.ReportSettings[3] = NumText(from * F());
        m.sweep.ReportSettings[4] = NumText(to * F());
        m.sweep.ReportSettings[5] = NumText(by * F());
        m.sweep.ReportSettings[6] = " 0";
        for (int k = 7; k <= 11; ++k) m.sweep.ReportSettings[k] = "0";
        for (int k = 0; k < kOutputFlags; ++k) m.sweep.ReportOutputsSelected[k] = k < 5 ? 1 : 0;
        std::int16_t points = 0, lines = 0;
        ComputeSweepData(app_->Analyser(), m, host_, kSweepReport, points, lines);
        app_->Results().FillResultsDisplay();
        const Grid& g = app_->Results().Form().GrdOut;
        std::vector<std::vector<std::string>> rows;
        bool under = false;
        for (int r = 0; r < g.Rows; ++r) {
            if (Trim(g.TextMatrix(r, 0)) == "Dive") {
                under = true;
                continue;
            }
            if (!under) continue;
            std::vector<std::string> row;
            for (int c = 0; c < g.Cols; ++c) row.push_back(Trim(g.TextMatrix(r, c)));
            if (!row[0].empty()) rows.push_back(row);
        }
        return rows;
    }
};

// Dive -.25 in (-.635 cm) binds: the lower arms cannot reach. The main screen keeps the static
// figures (converted in metric) and shows no moved figure, as the report of Dive -.25 to .25 leaves
// its first row blank; the step at no dive has its figures in both windows.
TEST_P(BindingUnitsTest, AStepThatBindsHasNoMovedFigureOnTheMainScreenOrInTheReport) {
    Start(Metric());
    ImportWishbone();
    const auto& prompts = host_.Prompts();
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(prompts.back().text.rfind(kGainBinding, 0), 0u) << prompts.back().text;

    TypeDive(Metric() ? "-.635" : "-.25");
    EXPECT_TRUE(Main().Label11.Visible());
    EXPECT_EQ(Main().Label11.Caption(), "Binding Occured\rResults Not Accurate");
    // Static half track 30.5 and 30 in, camber -1.25 and -1.5, as imported; caster as measured.
    const struct {
        int row;
        double right, left;  // the static figures, inches or degrees
        bool length;
    } rows[] = {{34, 30.5, 30, true}, {37, -1.25, -1.5, false}, {38, 67.38, 67.38, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        const double f = r.length ? F() : 1;
        EXPECT_NEAR(Val(Cell(r.row, 2)), r.right * f, 0.031);
        EXPECT_NEAR(Val(Cell(r.row, 6)), r.left * f, 0.031);
        for (int col : {3, 4, 7, 8}) EXPECT_EQ(Cell(r.row, col), "") << col;
    }
    EXPECT_EQ(Main().Label10[4].Caption(), "Roll Center Ht: ");
    EXPECT_EQ(Main().Label10[8].Caption(), "Turn Radius: ");
    for (int col : {3, 4}) EXPECT_EQ(Cell(50, col), "") << col;

    const std::vector<std::vector<std::string>> report = DiveReport(-0.25, 0.25, 0.25);
    ASSERT_EQ(report.size(), 3u);
    EXPECT_NEAR(Val(report[0][0]), -0.25 * F(), 1e-9);
    for (std::size_t c = 1; c < report[0].size(); ++c) EXPECT_EQ(report[0][c], "") << c;

    // No dive: figures on the main screen (the gain motion still binds, and the box says so) and in
    // the report's middle row.
    TypeDive("0");
    EXPECT_NEAR(Val(Cell(34, 3)), 30.5 * F(), 0.011);
    EXPECT_NE(Cell(38, 3), "");
    EXPECT_NE(report[1][1], "");
}

// The gain motion (1 in, 2.5 cm) binds too: the gains, motion ratios and the rates made from them
// come from points the solve left where it stopped, so none of them is a figure, in either unit,
// whatever step is shown.
TEST_P(BindingUnitsTest, AGainMotionThatBindsGivesNoGainRatioOrRate) {
    Start(Metric());
    ImportWishbone();
    for (const char* dive : {"0", "-.1"}) {
        SCOPED_TRACE(dive);
        TypeDive(dive);
        for (int row : {31, 32}) {
            for (int col : {2, 3, 4, 6, 7, 8}) EXPECT_EQ(Cell(row, col), "") << row << " " << col;
        }
        EXPECT_EQ(Cell(52, 2), "");
        int gains = 0;
        for (int label = 0; label <= 7; ++label) {
            const std::string caption = Main().Label10[label].Caption();
            if (caption.find("Gain: ") == std::string::npos) continue;
            ++gains;
            EXPECT_EQ(caption.substr(caption.size() - 2), ": ") << caption;
        }
        EXPECT_EQ(gains, 6);  // camber, toe and caster on each side
    }
}

INSTANTIATE_TEST_SUITE_P(Units, BindingUnitsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Metric" : "Inches"; });

}  // namespace
}  // namespace kv
