// The figures the calculators show and write back, in inches and in metric: a metric figure
// carries at least the precision of the same figure in inches, and once written back and converted
// to inches it reads the inch figure.

#include "calcmenu/tool_figures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calculator_rig.h"
#include "files/file_links.h"
#include "files/unit_conversion.h"
#include "model/spec_tables.h"
#include "platform/conv.h"

namespace kv::testing_calc {
namespace {

// The file links of a conversion with no screen: the spring-rate row (point row 30) holds rates in
// columns 0 and 3, as every type's row titles say.
struct RateRowLinks : NoScreenLinks {
    RowKindsRead RowKindsOf(std::int16_t, std::int16_t) override {
        RowKindsRead read;
        read.kinds[30 + 1] = 3;
        return read;
    }
};

// What a figure is written into: a point cell (end 0, row 30, column) or a spec.
struct Written {
    int column = -1;  // the spring-rate row's column, else -1
    int spec = -1;
    std::string& In(Model& m) const {
        return column >= 0 ? m.specs.PointSpecText(0, 30, column) : m.specs.SpecText[spec];
    }
};

struct FigureCase {
    const char* name;
    std::int16_t mode;
    std::function<void(CalculatorRig&, bool metric)> enter;
    const char* inchMask;
    // The result labels read, and what each shows in inches and in metric.
    std::vector<int> results;
    std::vector<std::string> inches;
    std::vector<std::string> metric;
    // Where "Use Calc Value" writes each result.
    std::vector<Written> written;
};

void Coil(CalculatorRig& t, bool metric) {
    t.Pick(1, 2);  // both sides
    t.Pick(2, 0);
    t.Type(3, metric ? "1.27" : ".5");
    t.Type(4, metric ? "10.16" : "4");
    t.Type(5, "8");
}

void SolidBar(CalculatorRig& t, bool metric) {
    t.Pick(1, 1);
    t.Type(3, metric ? "2.54" : "1");
    t.Type(5, metric ? "127" : "50");
    t.Type(6, metric ? "25.4" : "10");
}

void Corners(CalculatorRig& t, bool metric) {
    // 3000 lb is 1360.54 kg as the conversion to metric writes it.
    t.Type(1, metric ? "1360.54" : "3000");
    t.Type(2, "45");
    t.Type(3, "52");
    t.Type(4, "50");
}

const FigureCase kFigureCases[] = {
    // Coil: G d^4 / (8 D^3 n), D = d + inside = 4.5 in, G = 11,000,000 psi:
    // 11e6 * 0.0625 / (8 * 91.125 * 8) = 687,500 / 5,832 = 117.884 lb/in, shown 117.9; in metric
    // 117.9 / 2.54 / 2.205 = 21.0512 kg/cm, shown 21.05 (21.05 * 5.6007 = 117.895 lb/in).
    {"coil spring", kCalcSpring, Coil, "####0.#", {0}, {"117.9"}, {"21.05"}, {{0, -1}, {3, -1}}},
    // Bar: 0.098 * 11e6 * D^4 / (a^2 * Lb) = 1,078,000 / 5,000 = 215.6 lb/in, shown 216; in metric
    // 216 / 5.6007 = 38.566 kg/cm, shown 38.6 (38.6 * 5.6007 = 216.187 lb/in).
    {"solid anti-roll bar", kCalcAntiRollBar, SolidBar, "####0", {0}, {"216"}, {"38.6"}, {{-1, 36}}},
    // Corners: T / 2 * (1 - x - r + l) and so on: 855, 795, 705 and 645 lb; 1360.54 kg gives
    // 387.754, 360.543, 319.727 and 292.516 kg (387.75 * 2.205 = 854.989 lb).
    {"corner weights",
     kCalcCornerWeights,
     Corners,
     "#####0.#",
     {0, 1, 2, 3},
     {"855.", "795.", "705.", "645."},
     {"387.75", "360.54", "319.73", "292.52"},
     {{-1, 58}, {-1, 59}, {-1, 60}, {-1, 61}}},
};

TEST(ToolFiguresTest, AMetricFigureWrittenBackReadsTheInchFigureInInches) {
    for (const FigureCase& c : kFigureCases) {
        for (const bool metric : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (metric ? " metric" : " inches"));
            CalculatorRig t(metric);
            t.Open(c.mode);
            c.enter(t, metric);
            const std::vector<std::string>& shown = metric ? c.metric : c.inches;
            for (std::size_t i = 0; i < c.results.size(); ++i) EXPECT_EQ(t.Result(c.results[i]), shown[i]);
            ASSERT_TRUE(t.Apply());
            const std::size_t each = c.written.size() / c.results.size();
            for (std::size_t w = 0; w < c.written.size(); ++w) EXPECT_EQ(c.written[w].In(t.m()), shown[w / each]);
            if (!metric) continue;
            // The suspension converted to inches, as the preferences' switch converts it: each figure
            // written reads, to the inch figure's own precision, the inch figure.
            RateRowLinks links;
            FileContext ctx{t.m(), t.rig.host, links};
            ConvertSuspensionUnits(ctx, 0, RowKindsOfEnds(links, t.m().specs.SpecText));
            for (std::size_t w = 0; w < c.written.size(); ++w)
                EXPECT_EQ(Format(Val(c.written[w].In(t.m())), c.inchMask), c.inches[w / each])
                    << c.written[w].In(t.m());
            t.rig.ExpectNoProblems();
        }
    }
}

TEST(ToolFiguresTest, AMetricUnitCoarserThanItsInchUnitTakesMoreDecimals) {
    UserPreferences inches;
    UserPreferences metric;
    metric.LengthFactor = kMetricLengthFactor;
    metric.WeightFactor = kMetricWeightFactor;
    struct Case {
        const char* inchMask;
        std::int16_t kind;
        const char* metricMask;
    };
    const Case cases[] = {
        {"####0.#", kUnitRate, "####0.##"},      // 1 kg/cm = 5.6007 lb/in
        {"####0", kUnitRate, "####0.#"},         //
        {"#####0.#", kUnitWeight, "#####0.##"},  // 1 kg = 2.205 lb
        {"##.0000", kUnitWeight, "##.00000"},    //
        {"##0.###", kUnitLength, "##0.###"},     // 1 cm = 0.3937 in: finer
        {"###.00", kUnitNone, "###.00"},         // an angle
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToolFigureMask(c.inchMask, c.kind, inches), c.inchMask);
        EXPECT_EQ(ToolFigureMask(c.inchMask, c.kind, metric), c.metricMask) << c.inchMask << " " << c.kind;
    }
}

}  // namespace
}  // namespace kv::testing_calc
