#include "platform/typed_number.h"

#include "platform/conv.h"
#include "platform/run_fault.h"

namespace kv {

namespace {

// The typed text for a message: trimmed, and cut (never inside a multi-byte character) when long.
std::string Quoted(std::string_view typed) {
    std::string text = Trim(typed);
    if (text.size() <= kQuotedTextLength) return text;
    std::size_t cut = kQuotedTextLength;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "...";
}

bool WithinLimits(const NumberBox& box, double v) {
    if (!box.single) return !(v < box.lower || v > box.upper);
    try {
        const float x = CSng(v);
        return !(x < CSng(box.lower) || x > CSng(box.upper));
    } catch (const RunFault&) {
        return false;  // beyond the Single range: outside any Single limits
    }
}

}  // namespace

double TypedValue(std::string_view typed) { return Val(NormaliseCellEntry(typed)); }

TypedNumber CheckTypedNumber(const NumberBox& box, std::string_view typed) {
    const std::string lower = box.lowerText.empty() ? Str(box.lower) : box.lowerText;
    const std::string upper = box.upperText.empty() ? Str(box.upper) : box.upperText;
    TypedNumber out;
    if (!IsBlankText(typed) && !HasLeadingNumber(Trim(typed))) {
        out.refusal = box.caption + ": \"" + Quoted(typed) + "\" is not a number.  Enter a number between " + lower +
                      " and " + upper + " .";
        return out;
    }
    out.text = NormaliseCellEntry(typed);
    out.value = Val(out.text);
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
