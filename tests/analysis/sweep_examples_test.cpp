// Sweeps and the main-screen display over suspensions of the shipped example library, solved by
// the run's own steps.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/sweep_driver.h"
#include "drawing/drawing_services.h"
#include "example_model_rig.h"
#include "files/file_links.h"
#include "files/suspension_file_reader.h"
#include "files/unit_conversion.h"
#include "forms/calc_menu_link.h"
#include "forms/frm_main.h"
#include "kernel/kernel.h"
#include "model/model.h"
#include "platform/conv.h"
#include "platform/scripted_host.h"

namespace kv::test {
namespace {

struct LibraryRig : ExampleModelRig {
    // Opens an example and shows one of its ends.
    LibraryRig(const std::string& name, std::int16_t end) {
        Open(name);
        ShowEnd(end);
    }
    // A batch run of its own (specs loaded afresh) at this dive.
    void BatchAtDive(double dive) {
        model.sweep.HoldValues[0] = -999;
        model.sweep.HoldValues[1] = -999;
        model.sweep.SweepValues[0] = static_cast<float>(dive);
        std::int16_t mode = 1, first = 1, second = -1, job = 0, reference = 0;
        analysis.CalculateSuspension(mode, first, second, job, reference);
    }
    // A graph of one channel on both sides against dive from -2 to 2.
    void DiveSweep(int channel) {
        for (std::size_t i = 0; i < 12; ++i) model.sweep.GraphSettings[i] = "";
        const char* items[] = {" 0", " 2", " 1", "-2", "2", "1", " 0"};
        for (int i = 0; i < 7; ++i) model.sweep.GraphSettings[i] = items[i];
        model.sweep.GraphOutputsSelected.Clear();
        model.sweep.GraphOutputsSelected[channel] = 1;
        model.sweep.HoldValues[0] = -999;
        model.sweep.HoldValues[1] = -999;
        std::int16_t points = 0, lines = 0;
        ComputeSweepData(analysis, model, host, kSweepGraph, points, lines);
        EXPECT_EQ(points, 5);
        EXPECT_EQ(lines, 2);
    }
    double Table(int point, int row) const { return model.sweep.GraphResultTable(point, row).Value(); }
    // The suspension in metric, as the preferences' switch converts it.
    void ToMetric() {
        model.prefs.Preferences[kPrefMetric] = 1;
        model.prefs.LengthFactor = kMetricLengthFactor;
        FileContext ctx{model, host, links};
        ConvertSuspensionUnits(ctx, 1, RowKindsOfEnds(links, model.specs.SpecText));
    }
};

// A sweep reloads the specs only at the first point of a line; every later point must give what a
// run of its own gives at the same motion. A run at rest forms no motion ratio; the sweep gives its
// point the mean of the ratios either side of it.
TEST(LibrarySweeps, SweepPointsMatchRunsOfTheirOwn) {
    for (const auto& [name, end, channel] : {std::tuple{"Double A-Arm Front", 0, 2},
                                             {"Strut Front", 0, 2},
                                             {"Four-Link Rear", 1, 18},
                                             {"Double A-Arm Front", 0, 13}}) {
        SCOPED_TRACE(std::string(name) + " channel " + std::to_string(channel));
        LibraryRig rig(name, static_cast<std::int16_t>(end));
        rig.DiveSweep(channel);
        for (int p = 0; p < 5; ++p) {
            const double dive = -2 + p;
            EXPECT_EQ(rig.Table(p, 0), dive);
            LibraryRig own(name, static_cast<std::int16_t>(end));
            own.BatchAtDive(dive);
            for (const auto& [row, side] : {std::pair{1, 1}, {3, 0}}) {
                const ResultCell& swept = rig.model.sweep.GraphResultTable(p, row);
                const ResultCell& alone = own.model.sweep.SolverResults(side, channel);
                if (alone.kind() == ResultCell::Kind::NoTravel) {
                    EXPECT_EQ(dive, 0);
                    EXPECT_EQ(swept,
                              ResultCell(static_cast<float>((rig.Table(p - 1, row) + rig.Table(p + 1, row)) * 0.5)));
                    continue;
                }
                EXPECT_EQ(swept, alone) << "side " << side << " at dive " << dive;
            }
            EXPECT_TRUE(rig.model.sweep.GraphResultTable(p, 1).HasFigure()) << dive;
        }
        EXPECT_TRUE(rig.host.Prompts().empty());
    }
}

// A report over two motions, Dive -1 to 1 by 1 (-2.54 to 2.54 cm) in lines of Roll -1 to 1 by 1, of
// Three-Link Watts Rear's axle: at Roll 1 and Dive -1 the solver steps its axle sideways, and there
// the second trial of a pass measures its check link one step of single precision longer in one
// unit than in the other. Every point shows the same axle in both units: the side-view swing arms,
// the axle angle and the axle leads, lengths converted.
TEST(LibrarySweeps, AnAxleSweptOverTwoMotionsIsTheSameInBothUnits) {
    constexpr int kChannels[] = {18, 19, 20};  // side-view swing arm, axle angle, axle lead
    auto sweep = [&](bool metric) {
        LibraryRig rig("Three-Link Watts Rear", 1);
        if (metric) rig.ToMetric();
        const char* dive = metric ? "2.54" : "1";
        const std::string items[] = {" 0", " 2", " 1", std::string("-") + dive, dive, dive, " 1", "-1", "1",
                                     "1",  "0",  "0"};
        for (int i = 0; i < 12; ++i) rig.model.sweep.ReportSettings[i] = items[i];
        rig.model.sweep.ReportOutputsSelected.Clear();
        for (int c : kChannels) rig.model.sweep.ReportOutputsSelected[c] = 1;
        std::int16_t points = 0, lines = 0;
        ComputeSweepData(rig.analysis, rig.model, rig.host, kSweepReport, points, lines);
        EXPECT_EQ(points, 3);
        EXPECT_EQ(lines, 18);  // 3 roll values x 3 channels x 2 sides
        std::vector<double> values;
        for (int line = 0; line < lines; ++line) {
            for (int p = 0; p < points; ++p) values.push_back(rig.Table(p, 2 * line + 1));
        }
        return values;
    };
    const std::vector<double> inches = sweep(false);
    const std::vector<double> metric = sweep(true);
    ASSERT_EQ(inches.size(), metric.size());
    for (std::size_t k = 0; k < inches.size(); ++k) {
        // Rows by line: roll value, then channel, then side (6 lines a roll value); 3 points a line.
        const int line = static_cast<int>(k / 3);
        const int channel = kChannels[(line % 6) / 2];
        const double factor = channel == 19 ? 1 : kMetricLengthFactor;
        const double expected = inches[k] * factor;
        SCOPED_TRACE(testing::Message() << "roll " << line / 6 - 1 << " channel " << channel << " side " << line % 2
                                        << " dive " << static_cast<int>(k % 3) - 1);
        EXPECT_NEAR(metric[k], expected, 1e-5 + 1e-6 * std::fabs(expected)) << inches[k];
    }
}

// The axle-angle channel of a rear axle follows the axle as it moves (the drive line's angle
// changes with dive), and agrees with the moved value of the display's axle row.
TEST(LibrarySweeps, AxleAngleFollowsTheMotion) {
    LibraryRig rig("Four-Link Rear", 1);
    rig.DiveSweep(19);
    std::set<double> angles;
    for (int p = 0; p < 5; ++p) angles.insert(rig.Table(p, 1));
    EXPECT_EQ(angles.size(), 5u);
    rig.BatchAtDive(1);
    EXPECT_FLOAT_EQ(rig.model.sweep.SolverResults(0, 19).Value(), static_cast<float>(rig.model.points.SolverValueB));
}

// The main screen's dynamic cells agree with the sweep channels of the same motion.
TEST(LibraryDisplay, DynamicCellsAgreeWithTheChannels) {
    for (const auto& [name, end] : {std::pair{"Double A-Arm Front", 0}, {"Strut Front", 0}, {"Four-Link Rear", 1}}) {
        SCOPED_TRACE(name);
        LibraryRig rig(name, static_cast<std::int16_t>(end));
        rig.frmMain.Check3D1.Value = 1;
        rig.model.session.MotionInputs[0] = 1;
        rig.model.session.MotionInputs[1] = 0;
        rig.model.session.MotionInputs[2] = 0;
        std::int16_t mode = 0, first = 0, second = 0, job = 0, reference = 1;
        rig.analysis.CalculateSuspension(mode, first, second, job, reference);
        ASSERT_EQ(rig.model.points.SolveStatus, kSolveOk);
        const Grid& grid = rig.frmMain.Grid1;
        const std::string camberRight = grid.TextMatrix(37, 3);
        const std::string camberLeft = grid.TextMatrix(37, 7);
        const std::string rcHeight = grid.TextMatrix(50, 3);
        EXPECT_EQ(rig.frmMain.Label10[4].Caption(), "Roll Center Ht: " + rcHeight);

        LibraryRig batch(name, static_cast<std::int16_t>(end));
        batch.BatchAtDive(1);
        const auto r = [&](int side, int channel) { return batch.model.sweep.SolverResults(side, channel).Value(); };
        EXPECT_EQ(camberRight, Format(r(0, 2), "####.00"));
        EXPECT_EQ(camberLeft, Format(r(1, 2), "####.00"));
        EXPECT_EQ(rcHeight, Format(r(0, 4), AnalysisRun::MagnitudeFormatFor(r(0, 4))));
    }
}

}  // namespace
}  // namespace kv::test
