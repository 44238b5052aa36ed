// The one walk over a typed range: its count, its points, its end and its zero.

#include "platform/stepped_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace kv {
namespace {

TEST(SteppedRange, CountsReachTheEndTypedAndShowZeroAsZero) {
    struct Case {
        const char* name;
        double start, end, step;
        std::int64_t count;
        bool reachesEnd;
        std::int64_t moves;
        std::vector<double> points;  // the first points, then the last one
    };
    const Case cases[] = {
        // 2 / .1 is 19.999... in binary: the end is still reached, 21 points, the last one 1.
        {"-1 to 1 by .1", -1, 1, .1, 21, true, 20, {-1, -.9, -.8, 1}},
        // Adding a Single .1 twenty times passes 1; by index the end is the end typed.
        {"Single .1", -1, 1, static_cast<double>(.1f), 21, true, 20, {-1, 1}},
        // The middle point is 0, not -3.8E-08.
        {"-2.54 to 2.54 by 1.27", -2.54, 2.54, 1.27, 5, true, 4, {-2.54, -1.27, 0, 1.27, 2.54}},
        {"-.3 to .3 by .1", -.3, .3, .1, 7, true, 6, {-.3, -.2, -.1, 0, .1, .2, .3}},
        // The step's sign does not matter: it points from the start to the end.
        {"10 to 0 by 2.5", 10, 0, 2.5, 5, true, 4, {10, 7.5, 5, 2.5, 0}},
        {"0 to 1 by -.25", 0, 1, -.25, 5, true, 4, {0, .25, .5, .75, 1}},
        // An end between two steps is not reached: the walk stops before it, a move takes a part
        // step of its own.
        {"0 to 1 by .3", 0, 1, .3, 4, false, 4, {0, .3, .6, .9}},
        {"0 to 2.3 by 1", 0, 2.3, 1, 3, false, 3, {0, 1, 2}},
        {"0 to .25 by .2", 0, .25, .2, 2, false, 2, {0, .2}},
        // One point: the start is the end, whatever the step.
        {"200 to 200 by 1", 200, 200, 1, 1, true, 0, {200}},
        {"5 to 5 by 0", 5, 5, 0, 1, true, 0, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SteppedRange r = StepRange(c.start, c.end, c.step);
        EXPECT_FALSE(r.endless);
        EXPECT_EQ(r.count, c.count);
        EXPECT_EQ(r.reachesEnd, c.reachesEnd);
        EXPECT_EQ(r.Moves(), c.moves);
        const std::size_t n = c.points.size();
        const bool whole = static_cast<std::int64_t>(n) == c.count;
        for (std::size_t i = 0; i < n; ++i) {
            const std::int64_t at = whole || i + 1 < n ? static_cast<std::int64_t>(i) : c.count - 1;
            if (c.points[i] == 0) {
                EXPECT_EQ(r.At(at), 0.0) << at;  // exactly 0, and not -0 shown as "-0"
                EXPECT_FALSE(std::signbit(r.At(at))) << at;
            } else {
                EXPECT_NEAR(r.At(at), c.points[i], 1e-12) << at;
            }
        }
        if (c.reachesEnd) {
            EXPECT_EQ(r.At(c.count - 1), c.end);  // the end exactly as typed
        }
        EXPECT_EQ(r.Along(c.moves), c.end);  // a move lands on its end
    }
}

TEST(SteppedRange, AStepOfZeroBetweenDifferentEndsNeverEnds) {
    for (const SteppedRange& r : {StepRange(0, 10, 0), StepRange(0, 1e300, 1e-300), StepRange(0, 1, 1e-12)}) {
        EXPECT_GE(r.count, kSteppedRangeCap);
        EXPECT_FALSE(r.reachesEnd);
    }
    EXPECT_TRUE(StepRange(0, 10, 0).endless);
    EXPECT_TRUE(StepRange(0, std::numeric_limits<double>::infinity(), 1).endless);
}

}  // namespace
}  // namespace kv
