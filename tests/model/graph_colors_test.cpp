#include "model/graph_colors.h"

#include <gtest/gtest.h>

#include <vector>

namespace kv {
namespace {

// The default colours as the palette shows them, by runs of lines: {first line, last line, first
// colour}, each run counting up by one.
struct Run {
    int first, last, colour;
};

std::vector<int> Expand(const std::vector<Run>& runs) {
    std::vector<int> colours(51, -1);
    for (const Run& r : runs)
        for (int line = r.first; line <= r.last; ++line) colours[line] = r.colour + (line - r.first);
    return colours;
}

TEST(GraphColorsTest, DefaultTableFollowsTheRunsOfEachBackground) {
    const std::vector<int> black =
        Expand({{1, 7, 9}, {8, 14, 1}, {15, 21, 9}, {22, 28, 1}, {29, 35, 9}, {36, 42, 1}, {43, 49, 9}, {50, 50, 0}});
    const std::vector<int> light =
        Expand({{1, 6, 9}, {7, 12, 1}, {13, 19, 8}, {20, 25, 1}, {26, 32, 8}, {33, 38, 1}, {39, 45, 8}, {46, 50, 1}});
    UserPreferences p;
    InitDefaultGraphColors(p);
    for (int line = 1; line <= 50; ++line) {
        EXPECT_EQ(p.GraphColorTable(1, line), black[line]) << "black, line " << line;
        EXPECT_EQ(p.GraphColorTable(2, line), light[line]) << "white, line " << line;
        EXPECT_EQ(p.GraphColorTable(3, line), light[line]) << "light grey, line " << line;
    }
    // Spot values: black line 1 is 9, 7 is 15, 8 is 1, 48 is 14, 49 is 15 and 50 the background.
    EXPECT_EQ(p.GraphColorTable(1, 48), 14);
    EXPECT_EQ(p.GraphColorTable(1, 49), 15);
    EXPECT_EQ(p.GraphColorTable(1, 50), 0);
}

TEST(GraphColorsTest, UnreducedDefaultsRunFrom9To69) {
    EXPECT_EQ(DefaultGraphLineColor(0, 1), 9);
    EXPECT_EQ(DefaultGraphLineColor(0, 50), 64);
    EXPECT_EQ(DefaultGraphLineColor(15, 50), 69);
    EXPECT_EQ(DefaultGraphLineColor(7, 13), 24);
    for (int line = 1; line <= 50; ++line) {
        // Any background but black takes the light rule.
        EXPECT_EQ(DefaultGraphLineColor(7, line), DefaultGraphLineColor(15, line));
        EXPECT_EQ(DefaultGraphLineColor(3, line), DefaultGraphLineColor(15, line));
        const int black = ReduceGraphColor(DefaultGraphLineColor(0, line));
        const int light = ReduceGraphColor(DefaultGraphLineColor(15, line));
        if (line <= 49) {
            EXPECT_TRUE(black != 0 && black != 8) << line;
        }
        EXPECT_TRUE(light != 0 && light != 7 && light != 15) << line;
    }
    EXPECT_EQ(ReduceGraphColor(69), 5);
    EXPECT_EQ(ReduceGraphColor(15), 15);
}

}  // namespace
}  // namespace kv
