#pragma once
// A number typed into a box, read and held to the box's limits. Every box that takes a number
// checks it here, so that each reads a text alike ("18 1/2" is 18.5, "abc" and "1,5" are no
// number) and each refusal comes with its message. Only what a person types comes here: files
// keep being read with Val. What an empty box means is the box's own affair: a box whose blank
// text has a meaning of its own settles that before it asks.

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
    // False: the box has no limits (any number passes), and its refusal names none.
    bool limited = true;
};

struct TypedNumber {
    bool accepted = false;
    // The value read: a fraction's value ("18 1/2" 18.5), otherwise the number, 0 for a blank
    // text; never NaN or an infinity.
    double value = 0;
    // The entry as the box shows it once read: the value in number form ("2.50" "2.5", "-0" "0",
    // "1e308" "1E+308", "1 3/8" "1.375", "1/16" ".0625"), which reads back as `value`. Empty for a
    // text that is not a number.
    std::string text;
    // Empty when accepted. Out of range: "<caption> = <text>.  Value must be between <lower> and
    // <upper> ."; a text that is not wholly a number ("abc", "-", "inf", "2.5x", "3/8 1", "1 2"):
    // "<caption>: "<typed>" is not a number.  Enter a number between <lower> and <upper> ." with
    // the typed text trimmed and cut to its first kQuotedTextLength characters, "..." marking the
    // cut; for a text with a comma ("1,5") the first sentence is "... is not a number: the decimal
    // point is ".".", for a fraction over 0 ("3/0", "1 3/0") "... is not a number: the fraction's
    // denominator is 0." A box without limits ends its refusal after that sentence.
    std::string refusal;
};

inline constexpr std::size_t kQuotedTextLength = 40;
inline constexpr const char* kZeroDenominatorReason = ": the fraction's denominator is 0.";

// A typed text is a number when the whole of it, blanks around it aside, is one: a plain number
// as the strict conversion reads it ("-1.5", ".5", "1E3", "&H1F"), or one of the spec grid's
// fraction forms: a number, blanks and a fraction ("1 3/8", "-1 3/8") or a fraction alone ("3/8",
// "-3/8"), whose numerator and denominator are unsigned numbers, with "\" in place of "/" read
// alike ("1 3\8"). A fraction whose denominator is 0 ("3/0", "1 3/0") has no value and is refused
// as no number, its first sentence ending kZeroDenominatorReason.
TypedNumber CheckTypedNumber(const NumberBox& box, std::string_view typed);

// The value a box reads from a text that passed the check, limits aside: a fraction's value,
// otherwise the number, 0 when there is none.
double TypedValue(std::string_view typed);

}  // namespace kv
