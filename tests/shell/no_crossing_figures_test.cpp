// Figures that do not exist because their lines do not cross (the side-view swing arm of an
// independent rear whose arms are level in side view): the main screen says "None", and so do the
// report and its export, in inches and in metric; a point without a figure keeps its place in every
// exported row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/sweep_driver.h"
#include "example_program_rig.h"
#include "platform/conv.h"
#include "reports/ascii_export.h"

namespace kv {
namespace {

constexpr int kSideSwingArmOutput = 18;
constexpr int kAxleAngleOutput = 19;

int Fields(const std::string& line) { return static_cast<int>(std::count(line.begin(), line.end(), ',')) + 1; }

TEST(NoCrossingFiguresTest, TheReportAndItsExportSayNoneWhereTheSwingArmLinesDoNotCross) {
    for (int metric : {0, 1}) {
        SCOPED_TRACE(metric == 1 ? "metric" : "inches");
        testing_main::ExampleProgramRig rig("Independent Rear", true);
        if (metric == 1) rig.SwitchUnits(1);
        Application& app = *rig.app;
        app.Main().Command1[9].UserClick();  // the rear end
        Model& m = app.TheModel();
        ASSERT_EQ(m.points.SolveRearFlag, 1);
        // The main screen's side-view swing arm row.
        bool mainNone = false;
        for (int row = 28; row <= 68; ++row) {
            if (Trim(app.Main().Grid1.TextMatrix(row, 0)).rfind("Side View Swing Arm", 0) == 0) {
                mainNone = Trim(app.Main().Grid1.TextMatrix(row, 2)) == "None";
            }
        }
        EXPECT_TRUE(mainNone);

        // Reports: Dive -1 to 1 in by .5 (the same points in centimetres), the side-view swing arm
        // and the axle angle, left side.
        const std::string unit = metric == 1 ? "2.54" : "1";
        const std::string items[] = {" 0", " 0", " 1", "-" + unit, unit, metric == 1 ? "1.27" : ".5", " 0"};
        for (int i = 0; i < 7; ++i) m.sweep.ReportSettings[i] = items[i];
        m.sweep.ReportOutputsSelected.Clear();
        m.sweep.ReportOutputsSelected[kSideSwingArmOutput] = 1;
        m.sweep.ReportOutputsSelected[kAxleAngleOutput] = 1;
        std::int16_t points = 0, lines = 0;
        ComputeSweepData(app.Analyser(), m, rig.host, kSweepReport, points, lines);
        ASSERT_EQ(points, 5);
        app.Results().FillResultsDisplay();
        const Grid& g = app.Results().Form().GrdOut;
        ASSERT_EQ(Trim(g.TextMatrix(0, 0)), "Dive");
        ASSERT_NE(g.TextMatrix(0, 1).find("S SwArm"), std::string::npos);
        for (int p = 1; p <= 5; ++p) {
            EXPECT_EQ(Trim(g.TextMatrix(p, 1)), "None") << p;
            EXPECT_EQ(Trim(g.TextMatrix(p, 2)), "") << p;  // an independent end has no axle angle
        }
        // Every exported row has its heading's three fields; the swing arm's is empty without the
        // text, "None" with it, never 0.
        const std::vector<std::string> bare =
            AsciiExportLines(g, app.Results().Form().GrdOutKinds, {true, false, false});
        ASSERT_EQ(bare.size(), 5u);
        for (const std::string& line : bare) {
            EXPECT_EQ(Fields(line), 3) << line;
            EXPECT_NE(line.find(",,"), std::string::npos) << line;
        }
        const std::vector<std::string> text =
            AsciiExportLines(g, app.Results().Form().GrdOutKinds, {true, true, false});
        ASSERT_EQ(text.size(), 6u);
        EXPECT_EQ(Fields(text[0]), 3) << text[0];
        for (std::size_t k = 1; k < text.size(); ++k) {
            EXPECT_EQ(Fields(text[k]), 3) << text[k];
            EXPECT_NE(text[k].find(",None,"), std::string::npos) << text[k];
            EXPECT_EQ(text[k].back(), ',') << text[k];  // no axle angle: an empty field, even with text
        }
        // Convert to Columns keeps the swing arm's line, a field for each point.
        const std::vector<std::string> columns =
            AsciiExportLines(g, app.Results().Form().GrdOutKinds, {true, false, true});
        ASSERT_EQ(columns.size(), 3u);
        EXPECT_EQ(columns[1], ",,,,");
        EXPECT_EQ(columns[2], ",,,,");
        app.Results().Form().Unload();
        rig.ExpectNoProblems();
    }
}

}  // namespace
}  // namespace kv
