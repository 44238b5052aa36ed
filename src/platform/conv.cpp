#include "platform/conv.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "platform/run_fault.h"

namespace kv {
namespace {

constexpr double kMaxDouble = std::numeric_limits<double>::max();

// ---------------------------------------------------------------------------------------------
// Decimal digits of a finite, non-negative value, rounded to `sig` significant digits:
// value = d[0].d[1]d[2]... x 10^exp. std::to_chars is exact and locale-independent.
struct Digits {
    std::array<char, 20> d{};
    int count = 0;
    int exp = 0;
};

template <typename T>
Digits DecimalDigits(T v, int sig) {
    Digits out;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, sig - 1);
    const char* p = buf;
    const char* end = res.ptr;
    while (p < end && *p != 'e') {
        if (*p >= '0' && *p <= '9' && out.count < static_cast<int>(out.d.size())) out.d[out.count++] = *p;
        ++p;
    }
    if (p < end && *p == 'e') {
        ++p;
        if (p < end && *p == '+') ++p;  // from_chars takes '-' but not '+'
        std::from_chars(p, end, out.exp);
    }
    return out;
}

// The general number text shared by Str and NumText, without the leading blank.
template <typename T>
std::string GeneralText(T v, int sig, bool leadingBlank) {
    if (std::isnan(v)) return "-1.#IND";
    if (std::isinf(v)) return v < 0 ? "-1.#INF" : (leadingBlank ? " 1.#INF" : "1.#INF");
    std::string s;
    s.reserve(28);
    if (v < 0) {
        s += '-';
    } else if (leadingBlank) {
        s += ' ';
    }
    if (v == 0) {
        s += '0';
        return s;
    }
    Digits g = DecimalDigits(std::fabs(v), sig);
    int nd = g.count;
    while (nd > 1 && g.d[nd - 1] == '0') --nd;
    const int e = g.exp;
    if (e >= sig || e < -4) {
        s += g.d[0];
        if (nd > 1) {
            s += '.';
            s.append(g.d.data() + 1, nd - 1);
        }
        s += 'E';
        s += e < 0 ? '-' : '+';
        const int ae = e < 0 ? -e : e;
        if (ae < 10) s += '0';
        char eb[8];
        auto r = std::to_chars(eb, eb + sizeof eb, ae);
        s.append(eb, r.ptr);
    } else if (e >= 0) {
        for (int i = 0; i <= e; ++i) s += i < nd ? g.d[i] : '0';
        if (nd > e + 1) {
            s += '.';
            s.append(g.d.data() + e + 1, nd - e - 1);
        }
    } else {
        s += '.';
        s.append(static_cast<std::size_t>(-e - 1), '0');
        s.append(g.d.data(), nd);
    }
    return s;
}

bool IsValBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int RadixDigit(char c, int base) {
    int d = -1;
    if (c >= '0' && c <= '9')
        d = c - '0';
    else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
    return d >= 0 && d < base ? d : -1;
}

// The outcome of reading a number from the start of a text.
struct Parsed {
    double value = 0;
    std::size_t end = 0;    // one past the last character that belongs to the number
    bool found = false;     // a digit was read
    bool overflow = false;  // the magnitude was beyond the largest Double (value saturated)
};

// Reads the number at text[pos...]. With `blanks`, blanks, tabs and line feeds are skipped
// anywhere (Val); without, none are (the strict conversion). An exponent letter without digits
// belongs to the number only with `blanks` ("1e" reads 1), as the strict form refuses it.
Parsed ParseNumber(std::string_view t, std::size_t i, bool blanks) {
    Parsed r;
    const std::size_t n = t.size();
    auto skip = [&] {
        if (blanks)
            while (i < n && IsValBlank(t[i])) ++i;
    };
    skip();

    // Radix forms &H (hexadecimal) and &O (octal), read as plain unsigned values.
    if (i < n && t[i] == '&') {
        ++i;
        skip();
        if (i >= n) return r;
        int base = 0;
        if (t[i] == 'H' || t[i] == 'h')
            base = 16;
        else if (t[i] == 'O' || t[i] == 'o')
            base = 8;
        else
            return r;
        ++i;
        double v = 0;
        for (;;) {
            skip();
            if (i >= n) break;
            int d = RadixDigit(t[i], base);
            if (d < 0) break;
            v = v * base + d;
            if (v > kMaxDouble) {
                v = kMaxDouble;
                r.overflow = true;
            }
            r.found = true;
            ++i;
            r.end = i;
        }
        r.value = v;
        return r;
    }

    bool neg = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        neg = t[i] == '-';
        ++i;
    }

    // Significant digits (leading zeros dropped) and the decimal exponent of the first of them:
    // value = 0.D x 10^dexp. At most kKeep digits are kept; any further non-zero digit leaves a
    // sticky 1 behind them, which keeps the rounding correct (no double needs more than 768).
    constexpr int kKeep = 800;
    char digits[kKeep + 1];
    int nd = 0;
    bool sticky = false;
    long long dexp = 0;
    bool point = false;
    for (;;) {
        skip();
        if (i >= n) break;
        const char c = t[i];
        if (IsDigit(c)) {
            r.found = true;
            if (nd == 0 && c == '0') {
                if (point) --dexp;
            } else {
                if (nd < kKeep)
                    digits[nd++] = c;
                else if (c != '0')
                    sticky = true;
                if (!point) ++dexp;
            }
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        ++i;
        r.end = i;
    }
    if (!r.found) {
        r.end = 0;
        return r;
    }

    // Exponent: E or D, an optional sign, digits.
    long long ex = 0;
    {
        std::size_t j = i;
        auto skipj = [&] {
            if (blanks)
                while (j < n && IsValBlank(t[j])) ++j;
        };
        skipj();
        if (j < n && (t[j] == 'e' || t[j] == 'E' || t[j] == 'd' || t[j] == 'D')) {
            ++j;
            if (blanks) r.end = j;
            skipj();
            bool eneg = false;
            if (j < n && (t[j] == '+' || t[j] == '-')) {
                eneg = t[j] == '-';
                ++j;
                if (blanks) r.end = j;
            }
            bool edigit = false;
            for (;;) {
                skipj();
                if (j >= n || !IsDigit(t[j])) break;
                edigit = true;
                if (ex < 100000000) ex = ex * 10 + (t[j] - '0');
                ++j;
                r.end = j;
            }
            if (eneg) ex = -ex;
            if (!edigit && !blanks) ex = 0;  // r.end stays before the exponent letter
        }
    }

    if (nd == 0) {
        r.value = 0;
        return r;
    }
    const long long total = dexp + ex;  // value = 0.D x 10^total
    double v;
    if (total > 310) {
        v = kMaxDouble;
        r.overflow = true;
    } else if (total < -330) {
        v = 0;
    } else {
        char buf[kKeep + 40];
        std::size_t k = 0;
        buf[k++] = '0';
        buf[k++] = '.';
        std::memcpy(buf + k, digits, static_cast<std::size_t>(nd));
        k += static_cast<std::size_t>(nd);
        if (sticky) buf[k++] = '1';
        buf[k++] = 'e';
        auto er = std::to_chars(buf + k, buf + sizeof buf, total);
        k = static_cast<std::size_t>(er.ptr - buf);
        v = 0;
        auto fr = std::from_chars(buf, buf + k, v);
        if (fr.ec == std::errc::result_out_of_range || !std::isfinite(v)) {
            if (total > 0) {
                v = kMaxDouble;
                r.overflow = true;
            } else {
                v = 0;
            }
        }
    }
    r.value = neg && v != 0 ? -v : v;
    return r;
}

bool IsTrimBlank(char c) { return c == ' ' || c == '\t'; }

// Half to even, for the Integer and Long conversions.
double RoundHalfEven(double v) {
    const double f = std::floor(v);
    const double d = v - f;
    if (d > 0.5) return f + 1;
    if (d < 0.5) return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

}  // namespace

double Val(std::string_view text) { return ParseNumber(text, 0, true).value; }

bool HasLeadingNumber(std::string_view text) { return ParseNumber(text, 0, true).found; }

double ValMemo::operator()(std::string_view text) {
    if (!valid_ || text != text_) {
        valid_ = false;
        value_ = Val(text);
        text_.assign(text);
        valid_ = true;
    }
    return value_;
}

double CDbl(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && IsTrimBlank(text[b])) ++b;
    while (e > b && IsTrimBlank(text[e - 1])) --e;
    std::string_view body = text.substr(b, e - b);
    Parsed p = ParseNumber(body, 0, false);
    if (!p.found || p.end != body.size()) throw RunFault(FaultCode::TypeMismatch);
    if (p.overflow) throw RunFault(FaultCode::Overflow);
    return p.value;
}

std::string Str(double v) { return GeneralText(v, 15, true); }
std::string StrSingle(float v) { return GeneralText(v, 7, true); }
std::string NumText(double v) { return GeneralText(v, 15, false); }
std::string NumTextSingle(float v) { return GeneralText(v, 7, false); }
std::string MessageNumber(double v) {
    if (!std::isfinite(v) || v == 0) return NumText(v);
    // Four significant digits; a number of more whole digits than that is written whole.
    constexpr int kDigits = 4;
    if (std::fabs(v) >= 1e4) return NumText(std::round(v));
    // Rounded to those digits without the C library's locale (a decimal comma would not read back).
    char text[32];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text, v, std::chars_format::general, kDigits);
    double rounded = v;
    std::from_chars(text, written.ptr, rounded, std::chars_format::general);
    return NumText(rounded);
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

bool IsBlankText(std::string_view s) {
    for (char c : s) {
        if (c != ' ') return false;
    }
    return true;
}

std::string LCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string UCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string LTrim(std::string_view s) {
    std::size_t b = 0;
    while (b < s.size() && s[b] == ' ') ++b;
    return std::string(s.substr(b));
}

std::string RTrim(std::string_view s) {
    std::size_t e = s.size();
    while (e > 0 && s[e - 1] == ' ') --e;
    return std::string(s.substr(0, e));
}

std::string Format(double v, std::string_view mask) {
    if (std::isnan(v)) v = 0;
    if (std::isinf(v)) v = std::copysign(kMaxDouble, v);
    if (mask.empty()) return NumText(v);
    const bool neg = v < 0;

    // The mask: integer part before the first '.', fraction part after it.
    const std::size_t pointPos = mask.find('.');
    const bool hasPoint = pointPos != std::string_view::npos;
    const std::string_view ip = mask.substr(0, hasPoint ? pointPos : mask.size());
    const std::string_view fp = hasPoint ? mask.substr(pointPos + 1) : std::string_view{};
    auto isPlace = [](char c) { return c == '#' || c == '0'; };
    long long nInt = 0, minInt = 0;
    for (char c : ip) {
        if (!isPlace(c)) continue;
        ++nInt;
        if (c == '0' || minInt > 0) ++minInt;
    }
    long long nFrac = 0, minFrac = 0;
    for (char c : fp) {
        if (!isPlace(c)) continue;
        ++nFrac;
        if (c == '0') minFrac = nFrac;
    }

    // The value at 15 significant digits, rounded half away from zero at the mask's last place.
    const Digits g = DecimalDigits(std::fabs(v), 15);
    char kept[20];
    long long nk;
    long long top = g.exp;  // the decimal place of kept[0]
    const long long keep = g.exp + nFrac + 1;
    if (keep >= g.count) {
        nk = g.count;
        std::memcpy(kept, g.d.data(), static_cast<std::size_t>(nk));
    } else if (keep < 0) {
        nk = 0;
    } else {
        nk = keep;
        std::memcpy(kept, g.d.data(), static_cast<std::size_t>(nk));
        if (g.d[keep] >= '5') {
            long long k = nk - 1;
            while (k >= 0 && kept[k] == '9') kept[k--] = '0';
            if (k >= 0) {
                ++kept[k];
            } else {
                std::memmove(kept + 1, kept, static_cast<std::size_t>(nk));
                kept[0] = '1';
                ++nk;
                ++top;
            }
        }
    }
    auto digitAt = [&](long long place) -> char {
        const long long idx = top - place;
        return idx >= 0 && idx < nk ? kept[idx] : '0';
    };

    // Integer digits without leading zeros, then padded to the mask's required ones.
    std::string intDigits;
    if (top >= 0) {
        long long p = top;
        while (p >= 0 && digitAt(p) == '0') --p;
        for (; p >= 0; --p) intDigits += digitAt(p);
    }
    if (static_cast<long long>(intDigits.size()) < minInt)
        intDigits.insert(0, static_cast<std::size_t>(minInt - static_cast<long long>(intDigits.size())), '0');
    // Fraction digits shown: the required ones, then optional ones up to the last non-zero.
    long long fracShown = nFrac;
    while (fracShown > minFrac && digitAt(-fracShown) == '0') --fracShown;

    std::string out;
    out.reserve(mask.size() + intDigits.size() + 2);
    if (neg) out += '-';
    const long long nd = static_cast<long long>(intDigits.size());
    const long long extra = nd > nInt ? nd - nInt : 0;
    long long j = 0;  // integer placeholder index from the left
    for (char c : ip) {
        if (!isPlace(c)) {
            out += c;
            continue;
        }
        if (j == 0) out.append(intDigits, 0, static_cast<std::size_t>(extra));
        const long long fromRight = nInt - 1 - j;
        if (fromRight < nd) out += intDigits[static_cast<std::size_t>(nd - 1 - fromRight)];
        ++j;
    }
    if (nInt == 0) out += intDigits;
    if (hasPoint) {
        out += '.';
        long long k = 0;
        for (char c : fp) {
            if (!isPlace(c)) {
                out += c;
                continue;
            }
            ++k;
            if (k <= fracShown) out += digitAt(-k);
        }
    }
    return out;
}

std::int16_t CInt(double v) {
    if (std::isnan(v)) throw RunFault(FaultCode::Overflow);
    const double r = RoundHalfEven(v);
    if (r < -32768.0 || r > 32767.0) throw RunFault(FaultCode::Overflow);
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double v) {
    if (std::isnan(v)) throw RunFault(FaultCode::Overflow);
    const double r = RoundHalfEven(v);
    if (r < -2147483648.0 || r > 2147483647.0) throw RunFault(FaultCode::Overflow);
    return static_cast<std::int32_t>(r);
}

double Int(double v) { return std::floor(v); }
double Fix(double v) { return std::trunc(v); }

float CSngBeyondRange(double v) {
    if (std::isnan(v)) throw RunFault(FaultCode::Overflow);
    // Values up to half a float step above the largest float still round to it.
    constexpr double kFloatMax = FLT_MAX;
    const double limit = 0x1.ffffffp+127;  // FLT_MAX + half a step: rounds to infinity (tie to even)
    const double a = std::fabs(v);
    if (a >= limit) throw RunFault(FaultCode::Overflow);
    if (a > kFloatMax) return static_cast<float>(std::copysign(kFloatMax, v));
    return static_cast<float>(v);
}

std::uint32_t QBColor(int n) {
    static constexpr std::uint32_t kColors[16] = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    if (n < 0 || n > 15) throw RunFault(FaultCode::InvalidCall);
    return kColors[n];
}

namespace {

// The value of an entry in a fraction form: a slash ("/", or "\\" when there is no "/") after the
// first blank, or no blank at all; none for any other text.
std::optional<double> FractionEntryValue(const std::string& text) {
    std::size_t slashAt = text.find('/');
    if (slashAt == std::string::npos) slashAt = text.find('\\');
    if (slashAt == std::string::npos) return std::nullopt;
    const std::size_t blankAt = text.find(' ');
    // Positions counted from 1, 0 for no blank, as the rule is stated.
    const std::size_t slash = slashAt + 1;
    const std::size_t blank = blankAt == std::string::npos ? 0 : blankAt + 1;
    if (slash <= blank) return std::nullopt;
    const double whole = blank == 0 ? 0.0 : Val(text.substr(0, blank - 1));
    const double numerator = Val(Trim(text.substr(blank, slash - 1 - blank)));
    const double denominator = Val(text.substr(slash));
    const double fraction = denominator != 0 ? numerator / denominator : 0.0;
    if (blank == 0) return fraction;  // the numerator carries the sign: "-3/8"
    return Val(text) < 0 ? whole - fraction : whole + fraction;
}

}  // namespace

std::string NormaliseCellEntry(std::string_view typed) {
    std::string text = Trim(typed);
    if (const std::optional<double> value = FractionEntryValue(text)) text = Format(*value, "######.###");
    const std::size_t backslash = text.find('\\');
    if (backslash != std::string::npos) text[backslash] = '/';
    if (text.find('/') == std::string::npos) text = NumText(Val(text));
    return text;
}

double CellEntryValue(std::string_view typed) {
    if (const std::optional<double> value = FractionEntryValue(Trim(typed))) return *value;
    return Val(NormaliseCellEntry(typed));
}

}  // namespace kv
