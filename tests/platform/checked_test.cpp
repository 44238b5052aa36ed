/*
 * Tests that Div, Sqr, Log and Checked throw a RunFault carrying a number instead of returning
 * infinity or NaN, and that PointTable takes whole point numbers up to 120 and axes up to 3,
 * faulting on anything else.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/point_table.h"
#include "platform/checked.h"

namespace kv {
namespace {

// Returns the fault number f throws, or 0 when f finishes; other exceptions pass through.
int FaultOf(auto&& f) {
    try {
        f();
    } catch (const RunFault& e) {
        return e.number();
    }
    return 0;
}

TEST(Checked, FaultsInsteadOfInfinityOrNaN) {
    EXPECT_EQ(FaultOf([] { Div(1, 0); }), 11);
    EXPECT_EQ(FaultOf([] { Div(0, 0); }), 6);
    // The quotient overflows to infinity, so it gets the same number as Checked(infinity) below,
    // not the division-by-zero number.
    EXPECT_EQ(FaultOf([] { Div(1e308, 1e-308); }), 6);
    EXPECT_EQ(FaultOf([] { Sqr(-1e-12); }), 5);
    EXPECT_EQ(FaultOf([] { Sqr(std::numeric_limits<double>::quiet_NaN()); }), 5);
    EXPECT_EQ(FaultOf([] { Log(0); }), 5);
    EXPECT_EQ(FaultOf([] { Checked(std::numeric_limits<double>::infinity()); }), 6);
    EXPECT_DOUBLE_EQ(Div(1, 4), 0.25);
    EXPECT_DOUBLE_EQ(Sqr(0), 0);
    EXPECT_DOUBLE_EQ(Sqr(2.25), 1.5);
}

TEST(PointTableTest, IndexesByPointNumberAndRefusesOthers) {
    PointTable t;
    t(120, kZ) = 3.5;
    t(7.0, kX) = -1;
    EXPECT_EQ(t(120, 3), 3.5);
    EXPECT_EQ(t(7, 1), -1);
    EXPECT_EQ(FaultOf([&] { t(121, 1); }), 9);
    EXPECT_EQ(FaultOf([&] { t(-1, 1); }), 9);
    EXPECT_EQ(FaultOf([&] { t(5, 4); }), 9);
    EXPECT_EQ(FaultOf([&] { t(std::nan(""), 1); }), 9);
}

}  // namespace
}  // namespace kv
