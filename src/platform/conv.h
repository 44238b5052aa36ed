#pragma once
// The text and number conversions that every part of the program relies on. They behave the same
// whatever the process locale: "." is always the decimal point.

#include <cfloat>
#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// The number at the start of a text: blanks, tabs and line feeds are skipped wherever they stand
// before or inside the number ("- 5" -> -5, "1 2" -> 12); reading stops at the first character that
// cannot continue it (a NUL byte included); 0 when there is no number. "12abc" -> 12, "1,5" -> 1,
// " -.5" -> -0.5, ".5" -> 0.5, "abc" -> 0. An exponent is E or D with an optional sign ("1e3",
// "1D3" -> 1000; an exponent letter without digits is ignored: "1e" -> 1). "&H1F" -> 31 and
// "&O17" -> 15, read as plain non-negative values. The decimal conversion is correctly rounded
// for any number of digits. A magnitude beyond the largest Double gives the largest Double
// (1.7976931348623157E+308) with the number's sign; one below the smallest gives 0. "nan" and
// "inf" give 0 (they begin with no number). Never NaN or an infinity.
double Val(std::string_view text);
// Whether Val finds a number at the start of the text (a digit read): "12abc", " -.5" and "3/8"
// have one; "abc", "", "-", "." and "/8" have none.
bool HasLeadingNumber(std::string_view text);

// Val of one text, kept while the text stays the same: a text that is read again and again without
// changing (a spec a run reads on every call) is parsed once for each change.
class ValMemo {
  public:
    double operator()(std::string_view text);

  private:
    std::string text_;
    double value_ = 0;
    bool valid_ = false;
};

// Strict conversion of a whole text to a number: blanks and tabs around it allowed, none inside;
// an optional sign, digits with an optional point, an optional exponent with digits ("1.5E-3"), or
// a radix form ("&H1F"). TypeMismatch (13) when the text is not such a number, Overflow (6) when
// it is beyond the largest Double.
double CDbl(std::string_view text);

// A Double as text: rounded to 15 significant digits, no trailing zeros, no 0 before the point, a
// leading blank when not negative; exponent form (shortest mantissa, "E", sign, at least two
// digits) when the rounded magnitude is 1E15 or above or below 1E-4 (Str(0.5) = " .5",
// Str(-3.25) = "-3.25", Str(0) = " 0", Str(0.00001) = " 1E-05", Str(1E15) = " 1E+15",
// Str(1234567890123456) = " 1.23456789012346E+15"). An infinity is " 1.#INF" or "-1.#INF" and a
// NaN "-1.#IND" (checked arithmetic keeps them out of the program's values).
std::string Str(double v);
// A Single as text: as Str, with up to 7 significant digits (exponent form from 1E7).
std::string StrSingle(float v);
// The shortest form without the leading blank ("canonical number text"): NumText(0.5) = ".5".
std::string NumText(double v);
std::string NumTextSingle(float v);
// A number the program worked out, as a message writes it: four significant digits (all the whole
// digits of a larger number) in the shortest number form (MessageNumber(.000318927224725485)
// ".0003189", MessageNumber(254 / 2.54) "100", MessageNumber(123456.7) "123457").
std::string MessageNumber(double v);

// Blanks (spaces only) removed from both ends, the start, the end.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
// Whether Trim leaves nothing of the text.
bool IsBlankText(std::string_view s);
// The text with its letters A to Z made lower case (LCase) or a to z upper case (UCase); every other
// byte stays as it is.
std::string LCase(std::string_view s);
std::string UCase(std::string_view s);

// A number through a digit mask of '#' (a digit left out when it would be a leading zero, or a
// trailing zero after the point), '0' (a digit always written; in the integer part every place
// right of the first '0' is written too) and '.' (the first '.' is the point, always written when
// the mask has one); other characters, later points included, are copied as they stand. The value
// is taken at 15 significant digits, then rounded half away from zero at the mask's last place
// (Format(1.005, "0.00") = "1.01", Format(9.996, "#.00") = "10.00"). A negative value gets a
// leading '-', which it keeps when it rounds to zero (Format(-0.001, "#.00") = "-.00"). Integer
// digits beyond the mask's places are all written, at its first integer place (a mask with no
// integer place takes them before its point, or at its end). Format(0.62, "####.000") = ".620", Format(0, "#####.00") =
// ".00", Format(855, "#####0.#") = "855.", Format(0.25, "##.0000") = ".2500", Format(0, "#") = "", Format(1.5,
// "#####.0#") = "1.5", Format(12.5, ".00000") = "12.50000". An empty mask gives NumText(v). A NaN is formatted as 0 and
// an infinity as the largest Double, so the result never spells "nan" or "inf".
std::string Format(double v, std::string_view mask);

// Integer (16-bit) and Long (32-bit) conversion: halves to even (CInt(2.5) = 2, CInt(3.5) = 4);
// Overflow (6) when the rounded value is outside the range (CInt(32767.5)) or for a NaN.
std::int16_t CInt(double v);
std::int32_t CLng(double v);
// Int rounds down, Fix toward zero (as Doubles).
double Int(double v);
double Fix(double v);
// Single precision: the value rounded to the nearest float; Overflow (6) when that is beyond the
// float range, and for a NaN. A value within the float range converts as it stands.
float CSngBeyondRange(double v);
inline float CSng(double v) {
    if (v >= -static_cast<double>(FLT_MAX) && v <= static_cast<double>(FLT_MAX)) return static_cast<float>(v);
    return CSngBeyondRange(v);
}

// The RGB value (0xRRGGBB) of a QB colour number 0 to 15; InvalidCall (5) for any other number.
std::uint32_t QBColor(int n);

// A typed number as the spec grid and the vehicle specs store it: blanks trimmed; a fraction
// whose slash ("/", or "\" when there is no "/") comes after the first blank, or that has no
// blank, becomes its value with at most three decimals ("1 3/8" 1.375, "-1 3/8" -1.375, "-3/8"
// -.375, "1 1/3" 1.333, "4/2" 2); a "\" left is turned into "/"; a text without a slash is
// rewritten as its value in the shortest number form ("2.50" 2.5, letters or blanks 0). A slash
// before the first blank ("3/8 1") keeps the text as typed; it counts as its leading number. A
// zero or missing denominator drops the fraction part ("3/0" 0, "1 3/" 1).
std::string NormaliseCellEntry(std::string_view typed);
// The value of a typed number as typed: a fraction's exact value ("1/16" .0625, where the stored
// text is ".063"), otherwise the value of NormaliseCellEntry's text.
double CellEntryValue(std::string_view typed);

}  // namespace kv
