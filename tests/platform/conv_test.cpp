/*
 * Checks the number-text conversions against fixed tables. Format renders a value through a digit
 * mask. Str and NumText give general number text, and MessageNumber shortens a number for
 * messages. Val, CDbl and the integer and single casts read values back or narrow them. Range and
 * parse failures are seen through FaultOf, which turns a thrown RunFault into its number. The last
 * tests tie the pieces together: random bit patterns written with Str must read back through Val
 * to the same text, and ValMemo must agree with a fresh Val of its current text.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "platform/conv.h"
#include "platform/run_fault.h"

namespace kv {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Runs f and returns the number carried by a RunFault it throws, or 0 when f returns normally, so
// a test expecting a fault sees 0 as a plain mismatch. Other exception types are not caught here
// and fail the test.
int FaultOf(auto&& f) {
    try {
        f();
    } catch (const RunFault& e) {
        return e.number();
    }
    return 0;
}

// One mask case: the value, the mask text and the exact string Format must return.
struct FormatCase {
    double value;
    const char* mask;
    const char* expected;
};

// The program's own mask examples, then the cases around them that a mask implementation gets
// wrong: rounding that adds a digit, halves, negatives, the missing-value mark, optional decimals.
TEST(Format, MaskTable) {
    // In a mask, '#' is an optional digit and '0' a required one. A point in the mask is always
    // printed, so 10 through "####.###" gives "10." and zero with no required digits gives "."
    // alone. Integer digits are never cut: 12345 through "##" keeps all five. A minus goes before
    // any literal text, so -5 through " 0" gives "- 5". NaN formats like zero, and a negative
    // value keeps its minus even when it rounds to zero.
    const FormatCase cases[] = {
        {0.62, "####.000", ".620"},
        {0, "#####.00", ".00"},
        {0.5, "#####.00", ".50"},
        {855, "#####0.#", "855."},
        {855.24, "#####0.#", "855.2"},
        {0.25, "##.0000", ".2500"},
        {-0.25, "##.0000", "-.2500"},
        {0.08, "##.0000", ".0800"},
        {-0.4375, "##.0000", "-.4375"},
        {0.9, "####.000", ".900"},
        {0.5, "#####.000", ".500"},
        {0, "#####.000", ".000"},
        {0.25, "#####.000", ".250"},
        {-0.125, "#####.000", "-.125"},
        {-999, "#####.000", "-999.000"},
        {-999, "####.000", "-999.000"},
        {-999, "###.00", "-999.00"},
        {-999, "#####.0#", "-999.0"},
        {0.5, "##.000", ".500"},
        {2, "##.000", "2.000"},
        {7.0 / 3.0, "##.000", "2.333"},
        {1.5, "###.0##", "1.5"},
        {0.125, "###.0##", ".125"},
        {0, "###.0##", ".0"},
        {1.25, "###.0##", "1.25"},
        {-0.1, "###.0##", "-.1"},
        {0.5, "##.00", ".50"},
        {1.1, "##.00", "1.10"},
        {-0.5, "##.00", "-.50"},
        {15, "##.00", "15.00"},
        {0.25, "#####.0#", ".25"},
        {1.5, "#####.0#", "1.5"},
        {1.25, "#####.0#", "1.25"},
        {1, "#####.0#", "1.0"},
        {-1.23456, "######.00#", "-1.235"},
        {1.235, "######.00#", "1.235"},
        {1.5, "######.00#", "1.50"},
        {7, "###.000", "7.000"},
        {30, "##0.###", "30."},
        {0.25, "##0.###", "0.25"},
        {10.25, "####.###", "10.25"},
        {10, "####.###", "10."},
        {0, "####.###", "."},
        {0.25, "###.###", ".25"},
        {-0.25, "###.###", "-.25"},
        {10.5 - 0.25, "####.###", "10.25"},
        {180.194, "####0.#", "180.2"},
        {32.1745, "####0.#", "32.2"},
        {0, "####0.#", "0."},
        {0.5, "###0.0", "0.5"},
        {100.0 * 45 / 100, "###0.0", "45.0"},
        {1500, "###0.#", "1500."},
        {12.4, "####0", "12"},
        {0.3, "####0", "0"},
        {2.54, "####.##", "2.54"},
        {1, "####.##", "1."},
        {0.1, "##0.00", "0.10"},
        {0.1 * 3, "##0.00", "0.30"},
        {5, "##0.00", "5.00"},
        {0.25, "######0.00", "0.25"},
        {1234.5678, "######.0", "1234.6"},
        {-0.05, "#####.0", "-.1"},
        {1.25, ".00000", "1.25000"},
        {12.5, ".00000", "12.50000"},
        {0.5, ".000", ".500"},
        {3.14159, "###.0", "3.1"},
        {0.0005, ".000", ".001"},
        // Rounding: at 15 significant digits first, then half away from zero at the last place.
        {1.005, "0.00", "1.01"},
        {0.125, "#.00", ".13"},
        {-0.125, "#.00", "-.13"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.95, "#.0", "1.0"},
        {9.996, "#.00", "10.00"},
        {0.9999, "####.000", "1.000"},
        {99.5, "##", "100"},
        {99.96, "#####.0", "100.0"},
        {-0.62, "####.000", "-.620"},
        {0.004, "#.00", ".00"},
        {0.005, "#.00", ".01"},
        {1e-20, "#.00", ".00"},
        {-0.001, "#.00", "-.00"},
        // Required and optional integer digits, literal characters.
        {0, "#", ""},
        {0, "0", "0"},
        {0.4, "#", ""},
        {0.6, "#", "1"},
        {5, " 0", " 5"},
        {5, " 0 ", " 5 "},
        {-5, " 0", "- 5"},
        {5, "####00000", "00005"},
        {123456789, "####00000", "123456789"},
        {5, "0#", "05"},
        {1e20, "####.00", "100000000000000000000.00"},
        {1.2345678901234567e20, "0", "123456789012346000000"},
        {12345, "##", "12345"},
        {kNaN, "##.00", ".00"},
    };
    // SCOPED_TRACE labels each failure with the mask and the value's Str text, since the table has
    // no case index.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + Str(c.value));
        EXPECT_EQ(Format(c.value, c.mask), c.expected);
    }
}

// Format never switches to exponent form, however large or small the value.
TEST(Format, ExtremesStayDigits) {
    const std::string big = Format(1e300, "0");
    EXPECT_EQ(big, "1" + std::string(300, '0'));
    const std::string inf = Format(kInf, "####.00");
    // Infinity is printed as the largest finite Double at 15 significant digits: 179769313486232
    // followed by 294 zeros, 309 integer digits in all.
    EXPECT_EQ(inf, "179769313486232" + std::string(294, '0') + ".00");
    EXPECT_EQ(Format(-kInf, "0").substr(0, 4), "-179");
    EXPECT_EQ(Format(4.9e-324, "0.0"), "0.0");
    // An empty mask still writes the value, here as .25 with no leading zero.
    EXPECT_EQ(Format(0.25, ""), ".25");
}

struct StrCase {
    double value;
    const char* expected;
};

// Str writes at most 15 significant digits, a leading blank for non-negative values and a minus
// for negative ones, and no zero before the point. Values below 0.0001 or from 1E+15 up switch to
// E notation with a signed exponent of at least two digits. 999999999999999.9 rounds at 15 digits
// to 1000000000000000 and so prints as 1E+15. Negative zero prints as " 0".
TEST(Str, GeneralNumberText) {
    const StrCase cases[] = {
        {0.5, " .5"},
        {-3.25, "-3.25"},
        {0, " 0"},
        {-0.0, " 0"},
        {12.5, " 12.5"},
        {28, " 28"},
        {2, " 2"},
        {0.8189286, " .8189286"},
        {-0.25, "-.25"},
        {0.375, " .375"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {-1e-5, "-1E-05"},
        {-2.5e-7, "-2.5E-07"},
        {1e15, " 1E+15"},
        {999999999999999, " 999999999999999"},
        {999999999999999.9, " 1E+15"},
        {1234567890123456, " 1.23456789012346E+15"},
        {1e100, " 1E+100"},
        {DBL_MAX, " 1.79769313486232E+308"},
        {4.9406564584124654e-324, " 4.94065645841247E-324"},
        {1.0 / 3.0, " .333333333333333"},
        {2.0 / 3.0, " .666666666666667"},
        {0.1 + 0.2, " .3"},
        {123456.789, " 123456.789"},
        {-100, "-100"},
        {kInf, " 1.#INF"},
        {-kInf, "-1.#INF"},
        {kNaN, "-1.#IND"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Str(c.value), c.expected);
    }
    // Trim removes the blank that Str puts before a non-negative number.
    EXPECT_EQ(Trim(Str(7)), "7");
}

// StrSingle keeps Str's layout but rounds to 7 significant digits, so 12345678 becomes
// 1.234568E+07 while 9999999 stays plain.
TEST(Str, SingleHasSevenDigits) {
    const std::pair<float, const char*> cases[] = {
        {0.1f, " .1"},           {1e7f, " 1E+07"},
        {9999999.f, " 9999999"}, {12345678.f, " 1.234568E+07"},
        {3.14159f, " 3.14159"},  {1.0f / 3.0f, " .3333333"},
        {-0.25f, "-.25"},        {100.001f, " 100.001"},
        {1e-5f, " 1E-05"},       {0.f, " 0"},
    };
    for (const auto& [v, expected] : cases) EXPECT_EQ(StrSingle(v), expected);
    // The same Single widened to a Double shows its binary value.
    EXPECT_EQ(Str(static_cast<double>(100.001f)), " 100.000999450684");
    // NumTextSingle is the same seven-digit text without the leading blank.
    EXPECT_EQ(NumTextSingle(0.1f), ".1");
}

// NumText is Str without the leading blank; a negative value keeps its minus, and the E and
// infinity forms are unchanged.
TEST(NumText, CanonicalWithoutBlank) {
    EXPECT_EQ(NumText(0.5), ".5");
    EXPECT_EQ(NumText(-5), "-5");
    EXPECT_EQ(NumText(0), "0");
    EXPECT_EQ(NumText(0.375), ".375");
    EXPECT_EQ(NumText(-0.25), "-.25");
    EXPECT_EQ(NumText(1e-5), "1E-05");
    EXPECT_EQ(NumText(kInf), "1.#INF");
}

// A worked-out number in a message: four significant digits, a larger one whole.
TEST(NumText, MessageNumberKeepsTheDigitsThatMatter) {
    // Four significant digits, but the integer part is never cut. -5.999 / 2.54 = -2.36181...
    // gives -2.362, 123456.7 keeps six digits as 123457, and 9999.6 at four digits rounds up to
    // 10000. Tiny values use E notation.
    const std::pair<double, const char*> cases[] = {
        {0.000318927224725485, ".0003189"},  // the narrowest gap of a toe graph
        {254 / 2.54, "100"},                 // a metric limit over the length factor
        {0.1 + 0.2, ".3"},
        {-5.999 / 2.54, "-2.362"},
        {0.0625, ".0625"},
        {123456.7, "123457"},
        {9999.6, "10000"},
        {0, "0"},
        {0.00001234567, "1.235E-05"},
    };
    for (const auto& [v, expected] : cases) EXPECT_EQ(MessageNumber(v), expected) << v;
}

struct ValCase {
    std::string text;
    double expected;
};

// Val reads the number at the start of the text and ignores the rest. Blanks, tabs and newlines
// are skipped even inside the number, so "1 3/8" reads 13. Only one sign is allowed, and a D or E
// exponent with no digits after it is dropped. &H and &O read hex and octal up to the first bad
// digit. A NUL ends the text. Overflow clamps to plus or minus DBL_MAX and underflow to 0. Nothing
// unreadable raises a fault; it gives 0.
TEST(Val, LeadingNumber) {
    const ValCase cases[] = {
        {"12abc", 12},
        {"1,5", 1},
        {" -.5", -0.5},
        {".5", 0.5},
        {"abc", 0},
        {"", 0},
        {".", 0},
        {"-", 0},
        {"--5", 0},
        {"+7", 7},
        {"- 5", -5},
        {"1 2", 12},
        {"1 3/8", 13},
        {"3/8", 3},
        {" \t\n 42", 42},
        {"12 abc", 12},
        {"1.2.3", 1.2},
        {"0.1", 0.1},
        {"-3.25", -3.25},
        {"1e3", 1000},
        {"1d3", 1000},
        {"1D3", 1000},
        {"1E-2", 0.01},
        {"1 e 2", 100},
        {"1e", 1},
        {"1e+", 1},
        {"1e3x", 1000},
        {"e5", 0},
        {"&H1F", 31},
        {"&h1f", 31},
        {"&HFFFF", 65535},
        {"&O17", 15},
        {"&O19", 1},
        {"&H", 0},
        {"&X1", 0},
        {"0x1F", 0},
        {"nan", 0},
        {"inf", 0},
        {"-inf", 0},
        {"1.#INF", 1},
        {std::string("5\0"
                     "7",
                     3),
         5},
        {std::string("\0"
                     "5",
                     2),
         0},
        {"1e999", DBL_MAX},
        {"-1e999", -DBL_MAX},
        {"1.7976931348623157e308", DBL_MAX},
        {"1.7976931348623159e308", DBL_MAX},
        {"1e-999", 0},
        {"4.9406564584124654e-324", 4.9406564584124654e-324},
        {"1e99999999999999999999", DBL_MAX},
        {"1e-99999999999999999999", 0},
        {"0e99999", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Val(c.text), c.expected);
    }
    // "-0" reads as positive zero, so the sign of a zero is not kept.
    EXPECT_FALSE(std::signbit(Val("-0")));
}

// True when Val would find at least one digit at the start. Trailing junk after a digit is
// allowed. A sign or point alone, a bare &H, a leading exponent letter or a word does not count.
TEST(Val, WhetherATextStartsWithANumber) {
    for (const char* text : {"0", "12abc", " -.5", "- 5", "3/8", ".5e", "&H1F", "0abc"}) {
        EXPECT_TRUE(HasLeadingNumber(text)) << '"' << text << '"';
    }
    for (const char* text : {"", "   ", "abc", "-", ".", "-.", "/8", "e5", "&H", "nan", "a1"}) {
        EXPECT_FALSE(HasLeadingNumber(text)) << '"' << text << '"';
    }
}

// Val rounds correctly from the full digit string, however long. Ten thousand nines clamp to
// DBL_MAX. A 1 after ten thousand fraction zeros underflows to 0. Digits and exponent of equal
// size cancel to exactly 1.
TEST(Val, LongDigitStringsAreExact) {
    EXPECT_EQ(Val(std::string(10000, '9')), DBL_MAX);
    EXPECT_EQ(Val("0." + std::string(10000, '0') + "1"), 0);
    EXPECT_EQ(Val("1" + std::string(10000, '0') + "e-10000"), 1);
    EXPECT_EQ(Val("." + std::string(10000, '0') + "1e10001"), 1);
    EXPECT_EQ(Val("0.1" + std::string(10000, '0') + "1"), 0.1);
    // Exactly halfway between 1 and the next Double rounds to even; any non-zero digit after it,
    // however far out, rounds up.
    const std::string half = "1.00000000000000011102230246251565404236316680908203125";
    EXPECT_EQ(Val(half), 1.0);
    EXPECT_EQ(Val(half + std::string(2000, '0') + "1"), std::nextafter(1.0, 2.0));
    // Leading blanks and leading zeros of any length are skipped before the 7.
    EXPECT_EQ(Val(std::string(5000, ' ') + "-" + std::string(5000, '0') + "7"), -7);
}

// CDbl accepts only text that is wholly one number, with spaces or tabs around it; D exponents and
// &H are allowed. A partial number that Val would accept, such as "12abc", faults with 13. A
// magnitude too large for a Double faults with 6, while one too small becomes 0.
TEST(CDbl, StrictConversion) {
    EXPECT_EQ(CDbl(" 1.5 "), 1.5);
    EXPECT_EQ(CDbl("-2"), -2);
    EXPECT_EQ(CDbl("1e3"), 1000);
    EXPECT_EQ(CDbl("2.5D-1"), 0.25);
    EXPECT_EQ(CDbl("&H1F"), 31);
    EXPECT_EQ(CDbl(".5"), 0.5);
    EXPECT_EQ(CDbl("5."), 5);
    EXPECT_EQ(CDbl("\t7\t"), 7);
    for (const char* bad : {"", "  ", "abc", "1,5", "12abc", "1e", "1e+", "1 2", "- 5", ".", "nan", "inf", "&H"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(FaultOf([&] { CDbl(bad); }), 13);
    }
    EXPECT_EQ(FaultOf([] { CDbl("1e999"); }), 6);
    EXPECT_EQ(FaultOf([] { CDbl("-1e400"); }), 6);
    EXPECT_EQ(CDbl("1e-400"), 0);
}

// CInt and CLng round halves to the even neighbour (2.5 to 2, 3.5 to 4, -0.5 to 0). They fault
// with 6 when the rounded value leaves the 16- or 32-bit signed range, and for infinity or NaN.
// 32767.5 rounds to 32768 and faults, while -32768.5 rounds to -32768 and fits. Int floors and Fix
// truncates toward zero.
TEST(Integer, HalvesToEvenAndOverflow) {
    const std::pair<double, int> ints[] = {
        {2.5, 2},  {3.5, 4},    {-2.5, -2}, {-3.5, -4},       {0.5, 0},           {1.5, 2},
        {-0.5, 0}, {1.4999, 1}, {-1.6, -2}, {32767.4, 32767}, {-32768.5, -32768}, {-32768, -32768},
    };
    for (const auto& [v, expected] : ints) {
        SCOPED_TRACE(v);
        EXPECT_EQ(CInt(v), expected);
    }
    for (double v : {32767.5, 32768.0, -32768.6, 1e10, -1e300, kInf, kNaN}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(FaultOf([v] { CInt(v); }), 6);
    }
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    // -2147483647 - 1 writes the smallest int without an out-of-range literal.
    EXPECT_EQ(CLng(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(CLng(-2.5), -2);
    EXPECT_EQ(CLng(100000.5), 100000);
    EXPECT_EQ(FaultOf([] { CLng(2147483647.5); }), 6);
    EXPECT_EQ(FaultOf([] { CLng(kNaN); }), 6);
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Int(2.7), 2);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Fix(2.7), 2);
}

// CSng rounds to the nearest float. -3.40282356e38 still rounds to -FLT_MAX, but 3.4028236e38 lies
// beyond the halfway point above FLT_MAX and faults with 6. Values too small for a float become
// zero.
TEST(CSng, NearestFloatOrOverflow) {
    EXPECT_EQ(CSng(0.1), 0.1f);
    EXPECT_EQ(CSng(3.4028235e38), FLT_MAX);
    EXPECT_EQ(CSng(-3.40282356e38), -FLT_MAX);
    EXPECT_EQ(CSng(1e-50), 0.0f);
    EXPECT_EQ(FaultOf([] { CSng(3.4028236e38); }), 6);
    EXPECT_EQ(FaultOf([] { CSng(-1e39); }), 6);
    EXPECT_EQ(FaultOf([] { CSng(kNaN); }), 6);
}

// QBColor returns one entry of a fixed 16-entry table for 0 to 15 and faults with 5 outside that
// range.
TEST(QBColor, SixteenColours) {
    const std::uint32_t expected[16] = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    for (int n = 0; n < 16; ++n) EXPECT_EQ(QBColor(n), expected[n]) << n;
    EXPECT_EQ(FaultOf([] { QBColor(-1); }), 5);
    EXPECT_EQ(FaultOf([] { QBColor(16); }), 5);
}

// Trim and its one-sided forms remove only the space character; tabs stay.
TEST(Trim, SpacesOnly) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(LTrim("  a b  "), "a b  ");
    EXPECT_EQ(RTrim("  a b  "), "  a b");
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim(""), "");
}

// Numbers written with Str or a mask come back through Val as the value written.
TEST(Conversions, TextRoundTrips) {
    // The fixed seed gives the same 20000 bit patterns, spread over every exponent, on each run.
    // Infinities and NaNs are skipped because Str writes them as 1.#INF-style text, which Val
    // reads as 1.
    std::mt19937_64 rng(12345);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t bits = rng();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        if (!std::isfinite(x)) continue;
        const std::string s = Str(x);
        // Str's 15 digits need not give back x exactly, so the check is that the text is stable:
        // reading it and writing it again yields the same text.
        ASSERT_EQ(Str(Val(s)), s) << s;
        // NumText must carry the same digits as Str and differ only in the blank.
        ASSERT_EQ(Val(NumText(x)), Val(s)) << s;
    }
    for (double x : {0.1, 1.0 / 3.0, 123.456, -0.001, 6.02214076e23, 1e-300}) EXPECT_EQ(Val(Str(x)), Val(NumText(x)));
    EXPECT_EQ(Val(Str(0.1)), 0.1);
    // Format rounds -12.3456 to three places, and Val reads "-12.346" back as the same Double as
    // the literal.
    EXPECT_EQ(Val(Format(-12.3456, "####.000")), -12.346);
}

// A kept value follows its text: a change of any length (or none, back to an earlier text) is read
// afresh, and the value is Val's.
TEST(Conversions, ValMemoFollowsItsText) {
    // One memo is reused across repeats, changes and a return to an earlier text, so a stale kept
    // value would show as a mismatch with Val.
    ValMemo memo;
    for (const char* text : {"12.5", "12.5", "13.5", "1", "", "abc", "  -2e1", "12.5", "0", "0"}) {
        EXPECT_EQ(memo(text), Val(text)) << text;
    }
    std::string spec = "7";
    EXPECT_EQ(memo(spec), 7);
    // The string changes in place without changing its length, and the memo must still notice the
    // new text.
    spec[0] = '8';
    EXPECT_EQ(memo(spec), 8);
}

// IsBlankText must agree with Trim: only spaces count as blank, so a tab or newline makes a text
// not blank.
TEST(Conversions, BlankTextIsWhatTrimEmpties) {
    for (const char* text : {"", " ", "   ", "\t", " \t ", " a ", "0", "  .", "\n"}) {
        EXPECT_EQ(IsBlankText(text), Trim(text).empty()) << '[' << text << ']';
    }
}

}  // namespace
}  // namespace kv
