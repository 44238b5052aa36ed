// Nice axis scales, the degree scale, label masks and fine-grid sub-divisions.
#include "graphs/axis_scale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv::test {
namespace {

struct NiceCase {
    double max, min;
    double bottom, top;
    int count;
    double step;
    double minAfter, maxAfter;  // the caller's limits after the call
};

// Worked by hand (unit u from the span's power of ten; mantissas tried 5, 10, 2.5, 2, 4, 8, 3, 6):
//   (10, 0):   u = 1, 2.5 gives 4 exact divisions, doubled to 8 of 1.25
//   (7.3, 0):  u = .1, best fraction .3 with 10: 8 divisions of 1
//   (25.4, 0): u = 1, best fraction .54 with 10: 3 divisions, doubled to 6 of 5
//   (2.9, 2.2): u = .01, 10 gives exactly 7 of .1
//   (.034, .012): u = .001, 2 gives exactly 11 of .002
//   (12, -3): first pass -5..12.5 by 2.5; positive side larger: 0..12 by 2 (6), bottom down to -6
//   (3, -12): the mirror: -12..0 by 2 (6), top 5 rounds to 6
//   (100, -100): -100..0 by 12.5 reaching 100 is 16 steps: doubled to 25, 4 below zero
//   flat 5: no power of ten, u = .1: 4 divisions doubled to 8 of .25 from 5
TEST(NiceAxisScale, WorkedCases) {
    const NiceCase cases[] = {
        {10, 0, 0, 10, 8, 1.25, 0, 10},
        {7.3, 0, 0, 8, 8, 1, 0, 7.3},
        {25.4, 0, 0, 30, 6, 5, 0, 25.4},
        {2.9, 2.2, 2.2, 2.9, 7, 0.1, 2.2, 2.9},
        {0.034, 0.012, 0.012, 0.034, 11, 0.002, 0.012, 0.034},
        {12, -3, -6, 12, 6, 2, 0, 12},
        {3, -12, -12, 6, 6, 2, -12, 0},
        {100, -100, -100, 100, 4, 25, -100, 0},
        {5, 5, 5, 7, 8, 0.25, 5, 5},
    };
    for (const NiceCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.max) + ", " + std::to_string(c.min));
        double max = c.max, min = c.min;
        const AxisScale s = ComputeNiceAxisScale(max, min);
        EXPECT_NEAR(s.bottom, c.bottom, 1e-9);
        EXPECT_NEAR(s.top, c.top, 1e-9);
        EXPECT_EQ(s.count, c.count);
        EXPECT_NEAR(s.step, c.step, 1e-12);
        EXPECT_DOUBLE_EQ(min, c.minAfter);
        EXPECT_DOUBLE_EQ(max, c.maxAfter);
    }
}

// The axis always covers the data: a larger negative side no longer rounds its top down below the
// data (-56.96..23.56 would get -60..20), and a span above a million no longer outgrows its
// divisions (0..1.2e6 would get 0..225000).
TEST(NiceAxisScale, AlwaysCoversTheData) {
    const std::pair<double, double> ranges[] = {
        {23.56, -56.96}, {1.2e6, 0}, {3.4e7, -1e5}, {0.7, -9.1}, {49.9, -50}, {0.0004, 0}, {-3, -17.2},
    };
    for (const auto& [hi, lo] : ranges) {
        SCOPED_TRACE(std::to_string(hi) + ", " + std::to_string(lo));
        double max = hi, min = lo;
        const AxisScale s = ComputeNiceAxisScale(max, min);
        EXPECT_GE(s.top, hi - 1e-9 * std::abs(hi));
        EXPECT_LE(s.bottom, lo + 1e-9 * std::abs(lo));
        EXPECT_GE(s.count, 1);
    }
    double max = 23.56, min = -56.96;
    const AxisScale s = ComputeNiceAxisScale(max, min);
    EXPECT_DOUBLE_EQ(s.bottom, -60);
    EXPECT_DOUBLE_EQ(s.top, 30);
    EXPECT_EQ(s.count, 6);  // the divisions below zero
    double max2 = 1.2e6, min2 = 0;
    const AxisScale big = ComputeNiceAxisScale(max2, min2);
    EXPECT_DOUBLE_EQ(big.top, 1.2e6);
    EXPECT_EQ(big.count, 6);
}

TEST(DegreeAxisScale, CycleMarksAndSteps) {
    double max = 720, min = 0;
    const AxisScale s = ComputeNiceAxisScale(max, min, true, true);
    EXPECT_DOUBLE_EQ(s.bottom, 0);
    EXPECT_DOUBLE_EQ(s.top, 810);
    EXPECT_EQ(s.count, 9);
    EXPECT_DOUBLE_EQ(s.step, 90);
    const std::vector<std::string> labels = {"0", "90", "BDC", "270", "TDC", "450", "BDC", "630", "TDC", "810"};
    EXPECT_EQ(s.labels, labels);
    EXPECT_TRUE(ComputeNiceAxisScale(max, min, true, false).labels.empty());
    EXPECT_DOUBLE_EQ(max, 720);

    // Spans and steps: 400 by 60; 150 by 30; 60 by 10; 20 by 5, halved to 2.5 below five divisions.
    EXPECT_DOUBLE_EQ(DegreeAxisScale(400, 0, false).step, 60);
    EXPECT_DOUBLE_EQ(DegreeAxisScale(150, 0, false).step, 30);
    EXPECT_DOUBLE_EQ(DegreeAxisScale(60, 0, false).step, 10);
    const AxisScale narrow = DegreeAxisScale(12, 0, false);
    EXPECT_DOUBLE_EQ(narrow.top, 15);
    EXPECT_EQ(narrow.count, 6);
    EXPECT_DOUBLE_EQ(narrow.step, 2.5);
}

TEST(AxisLabelFormat, BySpan) {
    EXPECT_EQ(YAxisLabelFormat(0.005), ".00000");
    EXPECT_EQ(YAxisLabelFormat(15), ".000");
    EXPECT_EQ(YAxisLabelFormat(150), ".00");
    EXPECT_EQ(YAxisLabelFormat(500), "#####.0");
    EXPECT_EQ(YAxisLabelFormat(1000), "#####.0");
    EXPECT_EQ(YAxisLabelFormat(1500), "####0");
    EXPECT_EQ(YAxisLabelFormat(-15), ".000");
    EXPECT_EQ(XAxisLabelFormat(0.005), ".00000");
    EXPECT_EQ(XAxisLabelFormat(0.5), ".000");
    EXPECT_EQ(XAxisLabelFormat(50), "#####.0");
    EXPECT_EQ(XAxisLabelFormat(100), "#####.0");
    EXPECT_EQ(XAxisLabelFormat(150), "####0");
}

// The mask of the gridline labels: widened to the decimals of the step and of the first line.
TEST(AxisLabelFormat, GridlinesGetTheDecimalsTheyNeed) {
    struct Case {
        const char* mask;
        double step, origin;
        const char* widened;
    };
    const Case cases[] = {
        {"#####.0", 0.25, -2.5, "#####.00"}, {".000", 0.0125, 0, ".0000"},    {".000", 0.0025, 0.04, ".0000"},
        {".000", 0.1, 0.05, ".000"},         {".000", 1.25, 0, ".000"},       {"####0", 250, 0, "####0"},
        {"####0", 250, 12.5, "####0.0"},     {".00000", 1e-7, 0, ".0000000"}, {"", 0.0125, 0, ""},
        {".000", 1.0 / 3, 0, ".000000"},    // never exact: to a millionth
        {".000", 1e-12, 0, ".0000000000"},  // at most ten decimals
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GridlineLabelFormat(c.mask, c.step, c.origin), c.widened) << c.mask << " " << c.step;
    }
}

TEST(FineGrid, SubdivisionsOfTheNiceSizes) {
    const double sizes[] = {1, 1.25, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10};
    const int withSix[] = {2, 2, 2, 2, 2, 3, 4, 5, 3, 4, 5};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(FineGridSubdivisions(sizes[i], 6), withSix[i]) << sizes[i];
        // The same sizes in other decades (1 and 10 meet at the decade's edge).
        if (sizes[i] == 1 || sizes[i] == 10) continue;
        EXPECT_EQ(FineGridSubdivisions(sizes[i] * 0.01, 8), withSix[i]) << sizes[i];
        EXPECT_EQ(FineGridSubdivisions(sizes[i] * 100, 8), withSix[i]) << sizes[i];
    }
    // Fewer than six divisions take 4 in place of 2.
    EXPECT_EQ(FineGridSubdivisions(1.25, 5), 4);
    EXPECT_EQ(FineGridSubdivisions(5, 5), 5);
}

}  // namespace
}  // namespace kv::test
