// Fuzz target for the text and number conversions: any text through Val, CDbl, Trim; the number it
// gives (and raw bytes read as a Double) through Str, NumText, Format with a mask taken from the
// input, and the whole-number and Single conversions. Nothing may crash, and no conversion may
// let a NaN or an infinity out as a value or as text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/conv.h"
#include "platform/run_fault.h"

namespace {

using kv_fuzz::Check;

bool HasNanOrInf(const std::string& s) {
    std::string lower(s);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

// Whether the mask's own characters could spell "nan" or "inf" once its digits are left out.
bool MaskSpellsNanOrInf(std::string_view mask) {
    for (char c : mask)
        if (std::strchr("nNaAiIfF", c) != nullptr && c != '\0') return true;
    return false;
}

void Number(double v, std::string_view mask) {
    const std::string s = kv::Str(v);
    const std::string t = kv::NumText(v);
    if (std::isfinite(v)) {
        Check(!HasNanOrInf(s));
        Check(!t.empty() && t.front() != ' ');
        Check(s == (v < 0 ? t : " " + t));
        // Str round trip: the text read back gives the same text.
        Check(kv::Str(kv::Val(s)) == s);
        Check(kv::Val(t) == kv::Val(s));
    }
    const std::string f = kv::Format(v, mask);
    if (!MaskSpellsNanOrInf(mask)) Check(!HasNanOrInf(f));
    const double back = kv::Val(f);
    Check(std::isfinite(back));
    try {
        kv::CInt(v);
    } catch (const kv::RunFault& e) {
        Check(e.number() == 6);
    }
    try {
        kv::CLng(v);
    } catch (const kv::RunFault& e) {
        Check(e.number() == 6);
    }
    try {
        const float g = kv::CSng(v);
        Check(std::isfinite(g));
        Check(!HasNanOrInf(kv::StrSingle(g)));
    } catch (const kv::RunFault& e) {
        Check(e.number() == 6);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    // The first line (up to 64 bytes) is the mask, the rest the text.
    std::size_t cut = all.find('\n');
    if (cut == std::string_view::npos || cut > 64) cut = size < 8 ? 0 : 8;
    const std::string_view mask = all.substr(0, cut);
    const std::string_view text = all.substr(cut < size ? cut + 1 : size);

    const double v = kv::Val(text);
    Check(std::isfinite(v));
    try {
        const double c = kv::CDbl(text);
        Check(std::isfinite(c));
        Check(c == kv::Val(text));
    } catch (const kv::RunFault& e) {
        Check(e.number() == 13 || e.number() == 6);
    }
    const std::string trimmed = kv::Trim(text);
    Check(trimmed.empty() || (trimmed.front() != ' ' && trimmed.back() != ' '));
    Check(kv::LTrim(kv::RTrim(text)) == trimmed);

    Number(v, mask);
    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data + size - sizeof raw, sizeof raw);
        Number(raw, mask);
    }
    return 0;
}
