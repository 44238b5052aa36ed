#pragma once
// A number typed into a box, read and held to the box's limits. Every box that takes a number
// checks it here, so that each reads a text alike ("18 1/2" is 18.5, "abc" is no number) and each
// refusal comes with its message. What an empty box means is the box's own affair: a box whose
// blank text has a meaning of its own settles that before it asks.

#include <string>
#include <string_view>
#include <utility>

namespace kv {

// A box as its messages name it, with its limits (a value equal to a limit passes).
struct NumberBox {
    NumberBox() = default;
    NumberBox(std::string name, double low, double high) : caption(std::move(name)), lower(low), upper(high) {}

    std::string caption;
    double lower = 0;
    double upper = 0;
    // The limits as the messages write them; empty: Str of the limit (a leading blank when the
    // limit is not negative, so "between  0 and  100 .").
    std::string lowerText;
    std::string upperText;
    // Held to the limits in Single precision: the value as the nearest Single (one beyond the
    // Single range is refused).
    bool single = false;
    // The value is first rounded to a whole number, halves up (2.5 is 3, -2.5 is -2).
    bool whole = false;
};

struct TypedNumber {
    bool accepted = false;
    // The value read: a fraction's value ("18 1/2" 18.5), otherwise the leading number, 0 for a
    // blank text; never NaN or an infinity.
    double value = 0;
    // The entry as the box shows it once read: the value in number form ("2.50" "2.5", "-0" "0",
    // "1e308" "1E+308"); a text whose slash comes before its first blank ("3/8 1") as typed.
    // Empty for a text that is not a number.
    std::string text;
    // Empty when accepted. Out of range: "<caption> = <text>.  Value must be between <lower> and
    // <upper> ."; no number at the start of the text ("abc", "-", "inf"): "<caption>: "<typed>" is
    // not a number.  Enter a number between <lower> and <upper> ." with the typed text trimmed and
    // cut to its first kQuotedTextLength characters, "..." marking the cut.
    std::string refusal;
};

inline constexpr std::size_t kQuotedTextLength = 40;

TypedNumber CheckTypedNumber(const NumberBox& box, std::string_view typed);

// The value a box reads from a text, limits aside: a fraction's value, otherwise the leading
// number, 0 when there is none.
double TypedValue(std::string_view typed);

}  // namespace kv
