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

// What a box reads from a text that passed: a fraction as typed (a shim of 1/16 is .0625, not the
// .063 a grid cell stores).
TEST(TypedNumber, AFractionIsReadAsTyped) {
    const std::pair<const char*, double> cases[] = {
        {"1/16", 0.0625}, {"-1 1/2", -1.5}, {"3\\64", 3.0 / 64}, {"2.50", 2.5}, {"abc", 0}};
    for (const auto& [typed, value] : cases) EXPECT_EQ(TypedValue(typed), value) << typed;
}

TEST(TypedNumber, EveryTextGetsAValueOrItsRefusal) {
    const std::string range = ".  Value must be between  5 and  3000 .";
    const std::string notNumber = "\" is not a number.  Enter a number between  5 and  3000 .";
    const std::string comma = "\" is not a number: the decimal point is \".\".  Enter a number between  5 and  3000 .";
    const std::string overZero =
        "\" is not a number: the fraction's denominator is 0.  Enter a number between  5 and  3000 .";
    const std::string longText(500, 'x');
    const std::string longDigits(400, '9');
    const TypedCase cases[] = {
        {"18", true, 18, "18", ""},
        {" 25.50 ", true, 25.5, "25.5", ""},
        {"18 1/2", true, 18.5, "18.5", ""},  // the grid's fractions: 18 + 1/2
        {"-18 1/2", false, -18.5, "-18.5", "Half Track = -18.5" + range},
        {"3000", true, 3000, "3000", ""},         // a limit itself passes
        {"18 3\\8", true, 18.375, "18.375", ""},  // a backslash reads as a slash
        {"37/2", true, 18.5, "18.5", ""},         // a fraction alone
        {"+37/2", true, 18.5, "18.5", ""},
        {"1E3", true, 1000, "1000", ""},
        {"&H1F", true, 31, "31", ""},
        // A fraction is used as typed, not to three decimals; its text is that value written whole.
        {"18 1/3", true, 18 + 1.0 / 3, "18.3333333333333", ""},
        {"5 1/16", true, 5.0625, "5.0625", ""},
        // A fraction over 0 has no value: refused, whatever the limits, never read as 0 or as its
        // whole part.
        {"40/0", false, 0, "", "Half Track: \"40/0" + overZero},
        {"3000 0/0", false, 0, "", "Half Track: \"3000 0/0" + overZero},
        {"18 1/0", false, 0, "", "Half Track: \"18 1/0" + overZero},
        {"-18 1\\0.0", false, 0, "", "Half Track: \"-18 1\\0.0" + overZero},
        {"37/.0", false, 0, "", "Half Track: \"37/.0" + overZero},
        {"18 0/2", true, 18, "18", ""},  // a numerator of 0 is only a zero fraction
        // A blank reads as 0: outside these limits.
        {"", false, 0, "0", "Half Track = 0" + range},
        {"   ", false, 0, "0", "Half Track = 0" + range},
        {"-0", false, 0, "0", "Half Track = 0" + range},
        {"abc", false, 0, "", "Half Track: \"abc" + notNumber},
        {" - ", false, 0, "", "Half Track: \"-" + notNumber},
        {"inf", false, 0, "", "Half Track: \"inf" + notNumber},
        {"nan", false, 0, "", "Half Track: \"nan" + notNumber},
        {"/8", false, 0, "", "Half Track: \"/8" + notNumber},
        // Only part of the text is a number: refused, not read by its leading number.
        {"12abc", false, 0, "", "Half Track: \"12abc" + notNumber},
        {"2.5x", false, 0, "", "Half Track: \"2.5x" + notNumber},
        {"30/8 100", false, 0, "", "Half Track: \"30/8 100" + notNumber},  // the slash before the blank
        {"18 1/", false, 0, "", "Half Track: \"18 1/" + notNumber},        // no denominator
        {"18 1/2x", false, 0, "", "Half Track: \"18 1/2x" + notNumber},
        {"18 -1/2", false, 0, "", "Half Track: \"18 -1/2" + notNumber},
        {"18 1 /2", false, 0, "", "Half Track: \"18 1 /2" + notNumber},
        {"1/2/3", false, 0, "", "Half Track: \"1/2/3" + notNumber},
        {"1 2", false, 0, "", "Half Track: \"1 2" + notNumber},  // a blank inside a number
        {"- 5", false, 0, "", "Half Track: \"- 5" + notNumber},
        {"10e", false, 0, "", "Half Track: \"10e" + notNumber},  // an exponent letter without digits
        {"1.2.3", false, 0, "", "Half Track: \"1.2.3" + notNumber},
        // A comma: the message says which mark is the decimal point.
        {"112,5", false, 0, "", "Half Track: \"112,5" + comma},
        {" 1,000 ", false, 0, "", "Half Track: \"1,000" + comma},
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

// A box without limits takes any number and refuses only a text that is not one, naming no limits.
TEST(TypedNumber, ABoxWithoutLimitsRefusesOnlyWhatIsNoNumber) {
    NumberBox amount{"Sideways Amount", 0, 3};
    amount.limited = false;
    EXPECT_TRUE(CheckTypedNumber(amount, "25").accepted);
    EXPECT_EQ(CheckTypedNumber(amount, "1 1/2").text, "1.5");
    EXPECT_EQ(CheckTypedNumber(amount, "1.5in").refusal, "Sideways Amount: \"1.5in\" is not a number.");
    EXPECT_EQ(CheckTypedNumber(amount, "1,5").refusal,
              "Sideways Amount: \"1,5\" is not a number: the decimal point is \".\".");
    EXPECT_EQ(CheckTypedNumber(amount, "3/0").refusal,
              "Sideways Amount: \"3/0\" is not a number: the fraction's denominator is 0.");
}

}  // namespace
}  // namespace kv
