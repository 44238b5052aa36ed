// The quadratic curve fit and CurveFit.txt.
#include "graphs/curve_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../drawing/golden_text.h"
#include "graph_rig.h"
#include "temporary_folder.h"

namespace kv {
namespace {

using test::GraphRig;
using test::ScriptedLine;

std::vector<float> F(std::initializer_list<double> v) {
    std::vector<float> out;
    for (double d : v) out.push_back(static_cast<float>(d));
    return out;
}

// The textbook elimination over the raw power sums, with 0.00001 standing in for a zero sum of x
// or of x^3: the way the fit is usually written down. Kept here to show the inputs on which it
// goes wrong.
struct PowerSumFit {
    double A0 = 0, A1 = 0, A2 = 0, T1 = 0;
};
PowerSumFit PowerSums(const std::vector<float>& x, const std::vector<float>& y) {
    double Sx = 0, Sx2 = 0, Sx3 = 0, Sx4 = 0, Sy = 0, Sxy = 0, Sx2y = 0;
    const double n = static_cast<double>(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double a = x[i], b = y[i];
        Sx += a, Sx2 += a * a, Sx3 += a * a * a, Sx4 += a * a * a * a;
        Sy += b, Sxy += a * b, Sx2y += a * a * b;
    }
    if (Sx3 == 0) Sx3 = 0.00001;
    if (Sx == 0) Sx = 0.00001;
    PowerSumFit f;
    const double d = (Sx3 - Sx * Sx2 / n) * (n * Sx3 - Sx * Sx2);
    f.T1 = 1 + (n * Sx2 - Sx * Sx) * (Sx2 * Sx2 / n - Sx4) / d;
    const double T2 = (n * Sxy - Sx * Sy) / (n * Sx3 - Sx * Sx2);
    const double T3 = (Sx2y - Sx2 * Sy / n) * (n * Sx2 - Sx * Sx) / d;
    f.A2 = (T2 - T3) / f.T1;
    f.A1 = (f.A2 * (Sx2 * Sx2 / n - Sx4) + Sx2y - Sx2 * Sy / n) / (Sx3 - Sx * Sx2 / n);
    f.A0 = (Sy - f.A1 * Sx - f.A2 * Sx2) / n;
    return f;
}

std::vector<float> Quadratic(const std::vector<float>& x, double a0, double a1, double a2) {
    std::vector<float> y;
    for (float v : x) y.push_back(static_cast<float>(a0 + a1 * v + a2 * v * v));
    return y;
}

TEST(FitQuadratic, WorkedFigures) {
    struct Case {
        const char* what;
        std::vector<float> x, y;
        double A0, A1, A2, se, tolerance;
    };
    const Case cases[] = {
        // Three points: the parabola through them, no residual.
        {"through three points", F({1, 2, 3}), F({2, 4, 7}), 1, .5, .5, 0, 1e-12},
        // Six points, solved exactly on the normal equations (y as 32-bit floats): A0 1.1750002,
        // A1 .8189281, A2 1.0339287, standard error .1483845; the figures agree to seven digits.
        {"six noisy points", F({0, 1, 2, 3, 4, 5}), F({1.2, 2.9, 7.1, 13.0, 20.8, 31.2}), 1.175, .8189286, 1.0339286,
         .1483845, 1e-6},
        // x symmetric about 0 on y = 1 + 2x + 3x^2: exactly 1, 2, 3 (no stand-in for the zero sums).
        {"symmetric exact quadratic", F({-2, -1, 0, 1, 2}), F({9, 2, 1, 6, 17}), 1, 2, 3, 0, 1e-12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QuadraticFit fit = FitQuadratic(c.x, c.y);
        ASSERT_EQ(fit.failedStage, 0);
        EXPECT_NEAR(*fit.A0, c.A0, c.tolerance);
        EXPECT_NEAR(*fit.A1, c.A1, c.tolerance);
        EXPECT_NEAR(*fit.A2, c.A2, c.tolerance);
        EXPECT_NEAR(*fit.StdError, c.se, 1e-6);
    }
}

// The elimination over raw power sums loses the quadratic on a short symmetric sweep and takes a
// rounding residue for a pivot on two points; the centred, orthogonal fit does neither.
TEST(FitQuadratic, ShortSweepsAndNearlySingularSetsThatDefeatThePowerSums) {
    const std::vector<float> x = F({-0.125, -0.0625, 0, 0.0625, 0.125});
    const std::vector<float> y = Quadratic(x, 1, 2, 3);
    EXPECT_GT(std::fabs(PowerSums(x, y).A2 - 3), 0.05);  // 2.907
    QuadraticFit fit = FitQuadratic(x, y);
    ASSERT_EQ(fit.failedStage, 0);
    EXPECT_NEAR(*fit.A0, 1, 1e-12);
    EXPECT_NEAR(*fit.A1, 2, 1e-12);
    EXPECT_NEAR(*fit.A2, 3, 1e-10);

    // The same curve far from the origin: x = 1000 to 1004 (y near 3e6 as 32-bit floats).
    const std::vector<float> far = F({1000, 1001, 1002, 1003, 1004});
    fit = FitQuadratic(far, Quadratic(far, 1, 2, 3));
    ASSERT_EQ(fit.failedStage, 0);
    EXPECT_NEAR(*fit.A2, 3, 1e-3);

    // Two points: a parabola is not determined. The power sums leave a pivot of 2.2e-16 instead
    // of 0 here and give a meaningless A2; the fit reports the set as singular.
    const std::vector<float> two = F({0.3, 1.7}), twoY = F({1, 2});
    const PowerSumFit raw = PowerSums(two, twoY);
    EXPECT_NE(raw.T1, 0.0);
    fit = FitQuadratic(two, twoY);
    EXPECT_EQ(fit.failedStage, 13112);
    EXPECT_FALSE(fit.A2 || fit.A1 || fit.A0 || fit.StdError);
    EXPECT_EQ(CurveFitFaultMessage(2, fit, "Camber Rt"),
              "Camber Rt: a 2nd order curve fit needs three points; this line has 2 points.");
}

TEST(FitQuadratic, SetsThatCannotCarryAParabola) {
    struct Case {
        const char* what;
        std::vector<float> x, y;
        int stage;
        bool coefficients;
        std::optional<int> distinct;  // the distinct x values a set too short for a fit has
    };
    const Case cases[] = {
        {"no points", {}, {}, 13111, false, 0},
        {"one point", F({2}), F({3}), 13111, false, 1},
        {"all at one x", F({2, 2, 2}), F({1, 2, 3}), 13111, false, 1},
        {"two distinct x among three points", F({0.1, 0.7, 0.7}), F({1, 2, 3}), 13112, false, 2},
        // A parabola through three points, but no degree of freedom is left for the error.
        {"three points, no error estimate", F({0, 1, 2}), F({0, 1, 4}), 0, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QuadraticFit fit = FitQuadratic(c.x, c.y);
        EXPECT_EQ(fit.failedStage, c.stage);
        EXPECT_EQ(fit.A2.has_value(), c.coefficients);
        EXPECT_EQ(fit.tooFewPoints, c.distinct);
    }
    // n - 2 = 1 is fine for three points: the error is 0.
    EXPECT_NEAR(*FitQuadratic(F({0, 1, 2}), F({0, 1, 4})).StdError, 0, 1e-12);
}

// Two groups (the current and the last suspension) of three sets each.
struct CurveFitRig : GraphRig {
    test_support::TempFolder folder{"kv-curvefit"};
    CurveFitRig() {
        model.history.HistoryGraphPick[1] = 1;
        for (int slot = 0; slot < 2; ++slot) {
            std::vector<ScriptedLine> lines;
            const char* names[] = {"Camber Rt", "Toe Rt x 10", "Shock MR Rt"};
            for (int k = 0; k < 3; ++k) {
                ScriptedLine l{names[k], {}, {}};
                for (int j = 0; j < 5; ++j) {
                    const double x = -2 + j;
                    l.x.push_back(x);
                    l.y.push_back((slot + 1) * (k + 1 + 0.5 * x) + (k == 1 ? 0.25 * x * x : 0) +
                                  (k == 2 ? (j % 2 ? 0.1 : -0.1) : 0));
                }
                lines.push_back(l);
            }
            sweeps.slots[slot].lines = lines;
        }
        window.BuildGraph();
    }
};

TEST(WriteCurveFitFile, TwoGroupsOfThreeSetsMatchTheGoldenFile) {
    CurveFitRig rig;
    ASSERT_EQ(rig.model.graph.GraphGroupCount, 2);
    ASSERT_EQ(rig.chart().NumSets(), 6);
    const auto path = WriteCurveFitFile(rig.chart(), rig.model, rig.host, rig.folder.path()).file;
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, rig.folder.path() / "CurveFit.txt");
    std::ifstream in(*path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string written = text.str();
    EXPECT_EQ(written.substr(0, 34), "2nd Order Curve Fit Coefficients\r\n");
    EXPECT_TRUE(
        test::MatchesGolden(written, std::filesystem::path(KV_FIXTURES_DIR) / "graphs" / "CurveFit.txt", "CurveFit"));

    // Written again, the file is replaced, never appended to.
    ASSERT_TRUE(WriteCurveFitFile(rig.chart(), rig.model, rig.host, rig.folder.path()).file);
    std::ifstream again(*path, std::ios::binary);
    std::stringstream second;
    second << again.rdbuf();
    EXPECT_EQ(second.str(), written);
    EXPECT_TRUE(rig.host.Problems().empty());
}

// A file that cannot be written is said, and the coefficients are not lost: their text comes back
// to be shown.
TEST(WriteCurveFitFile, AFolderThatCannotBeWrittenIsReportedAndTheCoefficientsKept) {
    CurveFitRig rig;
    rig.host.ExpectMessage("CurveFit.txt could not be written: Path not found", MsgAnswer::Ok);
    const CurveFitOutcome fit = WriteCurveFitFile(rig.chart(), rig.model, rig.host, rig.folder.path() / "missing");
    EXPECT_TRUE(rig.host.Problems().empty());
    EXPECT_NE(rig.host.Prompts().back().text.find("The coefficients are shown next; they are not saved."),
              std::string::npos);
    EXPECT_FALSE(fit.file);
    std::vector<std::string> faults;
    EXPECT_EQ(fit.text, CurveFitFileText(rig.chart(), rig.model.graph, rig.model.sweep.GraphXAxisName, faults));
    EXPECT_NE(fit.text.find("    A0, A1, A2: "), std::string::npos);
}

TEST(WriteCurveFitFile, ASetOfTwoPointsSaysAFitNeedsThreePoints) {
    GraphRig rig;
    rig.model.sweep.GraphSettings[3] = "0";
    rig.model.sweep.GraphSettings[4] = "1";
    rig.sweeps.slots[0].lines = {ScriptedLine{"Camber Rt", {0.3, 1.7}, {1, 2}}};
    rig.window.BuildGraph();
    ASSERT_EQ(rig.chart().NumPoints(), 2);
    std::vector<std::string> faults;
    const std::string text = CurveFitFileText(rig.chart(), rig.model.graph, "Dive", faults);
    EXPECT_EQ(faults,
              std::vector<std::string>{"Camber Rt: a 2nd order curve fit needs three points; this line has 2 points."});
    EXPECT_NE(text.find("  Camber Rt vs Dive\r\n    A0, A1, A2: none (a 2nd order curve fit needs three points)\r\n    "
                        "Std Error:  none\r\n"),
              std::string::npos)
        << text;
}

}  // namespace
}  // namespace kv
