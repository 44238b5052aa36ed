#include "platform/typed_number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

namespace kv {
namespace {

struct TypedCase {
    std::string typed;
    bool accepted;
    double value;
    std::string text;
    std::string refusal;
};

// A box held to 5 .. 3000, as the grid's Half Track row is.
const NumberBox kHalfTrack{"Half Track", 5, 3000};

TEST(TypedNumber, EveryTextGetsAValueOrItsRefusal) {
    const std::string range = ".  Value must be between  5 and  3000 .";
    const std::string notNumber = "\" is not a number.  Enter a number between  5 and  3000 .";
    const std::string longText(500, 'x');
    const std::string longDigits(400, '9');
    const TypedCase cases[] = {
        {"18", true, 18, "18", ""},
        {" 25.50 ", true, 25.5, "25.5", ""},
        {"18 1/2", true, 18.5, "18.5", ""},  // the grid's fractions: 18 + 1/2
        {"-18 1/2", false, -18.5, "-18.5", "Half Track = -18.5" + range},
        {"3000", true, 3000, "3000", ""},        // a limit itself passes
        {"12abc", true, 12, "12", ""},           // the leading number counts
        {"30/8 100", true, 30, "30/8 100", ""},  // a slash before the first blank stays as typed, read as 30
        // A blank reads as 0: outside these limits.
        {"", false, 0, "0", "Half Track = 0" + range},
        {"   ", false, 0, "0", "Half Track = 0" + range},
        {"-0", false, 0, "0", "Half Track = 0" + range},
        {"abc", false, 0, "", "Half Track: \"abc" + notNumber},
        {" - ", false, 0, "", "Half Track: \"-" + notNumber},
        {"inf", false, 0, "", "Half Track: \"inf" + notNumber},
        {"nan", false, 0, "", "Half Track: \"nan" + notNumber},
        {"/8", false, 0, "", "Half Track: \"/8" + notNumber},
        {"1e308", false, 1e308, "1E+308", "Half Track = 1E+308" + range},
        {"-1e308", false, -1e308, "-1E+308", "Half Track = -1E+308" + range},
        {"99999999", false, 99999999, "99999999", "Half Track = 99999999" + range},
        // 400 nines are beyond the largest Double, which they read as.
        {longDigits, false, DBL_MAX, "1.79769313486232E+308", "Half Track = 1.79769313486232E+308" + range},
        {longText, false, 0, "", "Half Track: \"" + std::string(40, 'x') + "..." + notNumber},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE("typed \"" + c.typed.substr(0, 50) + "\"");
        const TypedNumber got = CheckTypedNumber(kHalfTrack, c.typed);
        EXPECT_EQ(got.accepted, c.accepted);
        EXPECT_EQ(got.value, c.value);
        EXPECT_EQ(got.text, c.text);
        EXPECT_EQ(got.refusal, c.accepted ? "" : c.refusal);
    }
}

// The box's own ways: limits written its own way, a whole-number box, a Single-precision box.
TEST(TypedNumber, BoxesWriteTheirLimitsAndRoundAsTheyDo) {
    NumberBox gain{"Front gain", -3, 3};
    gain.lowerText = "-3";
    gain.upperText = "3";
    EXPECT_EQ(CheckTypedNumber(gain, "3.5").refusal, "Front gain = 3.5.  Value must be between -3 and 3 .");
    EXPECT_EQ(CheckTypedNumber(gain, "-3").refusal, "");

    NumberBox count{"Count", 0, 10};
    count.whole = true;
    EXPECT_EQ(CheckTypedNumber(count, "2.5").text, "3");  // halves up
    EXPECT_EQ(CheckTypedNumber(count, "-0.5").text, "0");
    EXPECT_EQ(CheckTypedNumber(count, "10.4").text, "10");
    EXPECT_EQ(CheckTypedNumber(count, "10.5").refusal, "Count = 11.  Value must be between  0 and  10 .");

    // 100.000001 is 100 as a Single: it passes a Single limit of 100 and fails a Double one.
    NumberBox single{"Rate", 0, 100};
    single.single = true;
    EXPECT_TRUE(CheckTypedNumber(single, "100.000001").accepted);
    EXPECT_EQ(CheckTypedNumber(single, "1e300").refusal, "Rate = 1E+300.  Value must be between  0 and  100 .");
    single.single = false;
    EXPECT_FALSE(CheckTypedNumber(single, "100.000001").accepted);
}

}  // namespace
}  // namespace kv
