/*
 * Tests ParsePointFixture, which reads lines of the form "name number: values" into point tables
 * and named values. Blank lines, text after '#' and Windows line endings are skipped. The first
 * test checks the values read back, and the second checks that each malformed line throws a
 * runtime_error naming its line.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "point_fixture.h"

namespace kv::test {
namespace {

TEST(PointFixture, ReadsTablesAndNamedValues) {
    // The right line writes 1e1, +2 and .5, so exponent, sign and leading-dot numbers must parse
    // as 10, 2 and 0.5.
    const PointFixture f = ParsePointFixture(
        "# a knuckle\n"
        "point 21: 0 10.5 -30   # lower ball joint\r\n"
        "\n"
        "right 1: 1e1 +2 .5\n"
        "left 120: -1 -2 -3\n"
        "static 17: 7 8 9\n"
        "HalfTrack 1: 30\n"
        "HalfTrack 2: 29.5\n"
        "Dive: 1.25\n"
        "WheelCentres 2: 0 12 30\n");
    EXPECT_EQ(f.PointXYZ(21, kY), 10.5);
    EXPECT_EQ(f.PointXYZ(21, kZ), -30);
    EXPECT_EQ(f.RightPointXYZ(1, kX), 10);
    EXPECT_EQ(f.RightPointXYZ(1, kY), 2);
    EXPECT_EQ(f.RightPointXYZ(1, kZ), 0.5);
    EXPECT_EQ(f.LeftPointXYZ(120, kZ), -3);
    EXPECT_EQ(f.StaticPointXYZ(17, kX), 7);
    EXPECT_EQ(f.Value("HalfTrack", 1), 30);
    EXPECT_EQ(f.Value("HalfTrack", 2), 29.5);
    EXPECT_EQ(f.Value("Dive"), 1.25);
    EXPECT_EQ(f.Values("WheelCentres", 2), (std::vector<double>{0, 12, 30}));
    // An absent entry is false for Has but throws from Value.
    EXPECT_FALSE(f.Has("Camber", 1));
    EXPECT_THROW(f.Value("Camber", 1), std::runtime_error);
}

TEST(PointFixture, MalformedLinesNameTheirLine) {
    const char* bad[] = {
        "point 21 0 1 2",    // no colon
        "point 21: 0 1",     // two coordinates
        "point 121: 0 1 2",  // beyond the table
        "point: 0 1 2",      // no number
        "HalfTrack 1: 3,5",  // a comma is not a decimal point
        "HalfTrack x: 3",   "Dive:",
    };
    for (const char* line : bad) {
        try {
            ParsePointFixture(std::string("# ok\n") + line + "\n");
            ADD_FAILURE() << "accepted: " << line;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace kv::test
