#include "platform/typed_number.h"

#include <algorithm>

#include "platform/conv.h"
#include "platform/quoted_text.h"
#include "platform/run_fault.h"

namespace kv {

namespace {

// The typed text for a message: trimmed, and cut (never inside a multi-byte character) when long.
std::string Quoted(std::string_view typed) { return QuotedPart(Trim(typed), kQuotedTextLength); }

bool WithinLimits(const NumberBox& box, double v) {
    if (!box.limited) return true;
    if (!box.single) return !(v < box.lower || v > box.upper);
    try {
        const float x = CSng(v);
        return !(x < CSng(box.lower) || x > CSng(box.upper));
    } catch (const RunFault&) {
        return false;  // beyond the Single range: outside any Single limits
    }
}

// A plain number, whole: what the strict conversion reads (one beyond the largest Double is a
// number too, read as the largest).
bool IsPlainNumber(std::string_view text) {
    if (IsBlankText(text)) return false;
    try {
        (void)CDbl(text);
        return true;
    } catch (const RunFault& fault) {
        return fault.code() == FaultCode::Overflow;
    }
}

// Digits with at most one decimal point, at least one digit: a numerator or a denominator.
bool IsUnsignedNumber(std::string_view text) {
    bool digit = false;
    bool point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

// One of the grid's fraction forms, the text trimmed: "1 3/8", "-1 3/8", "3/8", "-3/8", with "\"
// for "/" alike.
bool IsFraction(std::string_view text) {
    if (std::count(text.begin(), text.end(), '/') + std::count(text.begin(), text.end(), '\\') != 1) return false;
    const std::size_t slash = text.find_first_of("/\\");
    if (!IsUnsignedNumber(text.substr(slash + 1))) return false;
    const std::string_view head = text.substr(0, slash);
    const std::size_t blank = head.find(' ');
    if (blank == std::string_view::npos) {
        // The fraction alone: its numerator may carry the sign.
        const bool signed_ = !head.empty() && (head.front() == '-' || head.front() == '+');
        return IsUnsignedNumber(head.substr(signed_ ? 1 : 0));
    }
    const std::string numerator = LTrim(head.substr(blank));
    return IsPlainNumber(head.substr(0, blank)) && IsUnsignedNumber(numerator);
}

// A fraction form whose denominator reads as 0 ("3/0", "1 3/0.0"): it has no value.
bool HasZeroDenominator(std::string_view fraction) {
    return Val(fraction.substr(fraction.find_first_of("/\\") + 1)) == 0;
}

}  // namespace

double TypedValue(std::string_view typed) { return CellEntryValue(typed); }

TypedNumber CheckTypedNumber(const NumberBox& box, std::string_view typed) {
    const std::string lower = box.lowerText.empty() ? Str(box.lower) : box.lowerText;
    const std::string upper = box.upperText.empty() ? Str(box.upper) : box.upperText;
    TypedNumber out;
    const std::string trimmed = Trim(typed);
    const bool number = trimmed.empty() || IsPlainNumber(trimmed);
    const bool fraction = !number && IsFraction(trimmed);
    const bool zeroDenominator = fraction && HasZeroDenominator(trimmed);
    if (!number && (!fraction || zeroDenominator)) {
        out.refusal = box.caption + ": \"" + Quoted(typed) + "\" is not a number";
        if (zeroDenominator) {
            out.refusal += kZeroDenominatorReason;
        } else {
            out.refusal += trimmed.find(',') != std::string::npos ? ": the decimal point is \".\"." : ".";
        }
        if (box.limited) out.refusal += "  Enter a number between " + lower + " and " + upper + " .";
        return out;
    }
    // A fraction is used as typed: its exact value, written whole ("1/16" .0625), so that the box
    // reads back what was typed.
    out.value = CellEntryValue(trimmed);
    out.text = fraction ? NumText(out.value) : NormaliseCellEntry(trimmed);
    if (box.whole) {
        out.value = Int(out.value + 0.5);
        out.text = NumText(out.value);
    }
    if (!WithinLimits(box, out.value)) {
        out.refusal = box.caption + " = " + out.text + ".  Value must be between " + lower + " and " + upper + " .";
        return out;
    }
    out.accepted = true;
    return out;
}

}  // namespace kv
