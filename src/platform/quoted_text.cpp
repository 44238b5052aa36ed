/*
 * Quotes a bounded, printable part of a text: cut to a byte limit on a character boundary, with
 * control bytes shown as '?' and "..." after a cut.
 */
#include "platform/quoted_text.h"

namespace kv {

namespace {

bool IsControlByte(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string QuotedPart(std::string_view text, std::size_t longest) {
    const bool cut = text.size() > longest;
    std::size_t end = text.size();
    if (cut) {
        // Stepping back over continuation bytes leaves the cut on a character's first byte, so a
        // character split by the limit is dropped whole.
        end = longest;
        while (end > 0 && IsContinuationByte(text[end])) --end;
    }
    std::string part(text.substr(0, end));
    for (char& c : part) {
        if (IsControlByte(c)) c = '?';
    }
    if (cut) part += "...";
    return part;
}

}  // namespace kv
