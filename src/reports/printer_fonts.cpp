#include "reports/printer_fonts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <vector>

#include "platform/conv.h"
#include "platform/run_fault.h"

namespace kv {
namespace {

// The faces that stand in here for the faces the printouts were laid out for, by family. A face
// stands in when its name equals one of these, letter case aside.
constexpr std::array<const char*, 4> kCourierStandIns = {"Nimbus Mono PS", "Liberation Mono", "Cousine", "FreeMono"};
constexpr std::array<const char*, 3> kSystemFixedStandIns = {"DejaVu Sans Mono", "Noto Sans Mono", "Monospace"};
constexpr std::array<const char*, 5> kArialStandIns = {"Liberation Sans", "Arimo", "Nimbus Sans", "FreeSans",
                                                       "Helvetica"};
constexpr std::array<const char*, 3> kMsSansStandIns = {"DejaVu Sans", "Noto Sans", "Bitstream Vera Sans"};
constexpr std::array<const char*, 1> kUniversStandIns = {"Nimbus Sans Narrow"};
constexpr std::array<const char*, 5> kTimesStandIns = {"Liberation Serif", "Tinos", "Nimbus Roman", "FreeSerif",
                                                       "DejaVu Serif"};

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A face stands in when its family name, less the foundry the font system may add in brackets
// ("Nimbus Sans [urw]"), is one of `names`.
template <std::size_t N>
bool StandsIn(const std::string& face, const std::array<const char*, N>& names) {
    // The bracketed suffix is cut only when the name ends in "]", so "NIMBUS SANS [URW]" compares
    // as "NIMBUS SANS"; a bracket anywhere else stays part of the name.
    std::string f = Upper(face);
    const std::size_t foundry = f.find(" [");
    if (foundry != std::string::npos && f.back() == ']') f.resize(foundry);
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return f == Upper(n); });
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }
bool Holds(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// Carriage return and line feed both fall in this range, so they are dropped along with the other
// low bytes.
bool IsControl(char c) { return static_cast<unsigned char>(c) <= 28; }

void DropLeadingControls(std::string& s) {
    while (!s.empty() && IsControl(s.front())) s.erase(0, 1);
}

// The step shows which stage of `PrintWrappedText` faulted: 1 sizing, 2 breaking, 3 measuring, 4
// printing.
std::string FaultLine(const RunFault& fault, int step) {
    return "Err = " + std::to_string(fault.number()) + "    Erl = " + std::to_string(step);
}

}  // namespace

bool FaceInFamily(const std::string& face, PrinterFamily family) {
    const std::string u = Upper(face);
    switch (family) {
        case PrinterFamily::Arial: return StartsWith(u, "ARIAL") || StandsIn(face, kArialStandIns);
        case PrinterFamily::MsSansSerif:
            return StartsWith(u, "MS SANS") || StartsWith(u, "MSSANS") || StandsIn(face, kMsSansStandIns);
        case PrinterFamily::Univers: return StartsWith(u, "UNIVE") || StandsIn(face, kUniversStandIns);
        case PrinterFamily::TimesNewRoman: return Holds(u, "TIMES NEW ROMAN") || StandsIn(face, kTimesStandIns);
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

void SelectFixedPitchFont(Printer& printer, Host& host, std::string& faceName) {
    using Test = bool (*)(const std::string&);
    const std::array<Test, 4> tests = {
        [](const std::string& f) { return StartsWith(f, "Courier") || StandsIn(f, kCourierStandIns); },
        [](const std::string& f) { return Holds(f, "Fixedsys"); },
        [](const std::string& f) { return Holds(f, "Terminal"); },
        [](const std::string& f) { return Holds(f, "System") || StandsIn(f, kSystemFixedStandIns); },
    };
    try {
        for (Test test : tests) {
            for (int i = 0; i < printer.FontCount(); ++i) {
                if (test(printer.Fonts(i))) {
                    faceName = printer.Fonts(i);
                    printer.FontName = faceName;
                    return;
                }
            }
        }
    } catch (const RunFault& fault) {
        host.MsgBox("Courier error ERR " + Str(fault.number()));
    }
}

void SelectPrinterFont(Printer& printer, const UserPreferences& prefs) {
    using F = PrinterFamily;
    // Preference value 1, and any value other than 0, 2 and 3, keeps this default order.
    std::array<F, 4> order{F::MsSansSerif, F::Arial, F::Univers, F::TimesNewRoman};
    switch (prefs.Preferences[kPrefPrinterFont]) {
        case 0: order = {F::Arial, F::MsSansSerif, F::Univers, F::TimesNewRoman}; break;
        case 2: order = {F::Univers, F::Arial, F::MsSansSerif, F::TimesNewRoman}; break;
        case 3: order = {F::TimesNewRoman, F::Arial, F::MsSansSerif, F::Univers}; break;
        default: break;
    }
    for (F family : order) {
        for (int i = 0; i < printer.FontCount(); ++i) {
            if (FaceInFamily(printer.Fonts(i), family)) {
                printer.FontName = printer.Fonts(i);
                return;
            }
        }
    }
}

int WrapLineLength(const Printer& printer, const UserPreferences& prefs, double width) {
    const double w = printer.TextWidth("Xx");
    // Example: width 10000 with "Xx" 200 wide gives 10000 × 0.92 / 200 × 2 = 92 characters. With
    // the graph-width preference at 2 this becomes 92 × 0.75 = 69. A zero-width measure gives 0,
    // which the clamp raises to 2.
    double n = w > 0 ? std::nearbyint(width * 0.92 / w * 2) : 0;
    const int graphWidth = prefs.Preferences[kPrefGraphPrintWidth];
    if (graphWidth != 0) n = std::nearbyint(n * (0.65 + 0.05 * graphWidth));
    return static_cast<int>(std::clamp(n, 2.0, 1.0e6));
}

std::vector<std::string> BreakIntoLines(std::string& text, int lineLength, int& lineCounter) {
    std::vector<std::string> lines;
    // At least 2, so the hard cut at n - 1 always takes at least one character.
    const std::size_t n = static_cast<std::size_t>(std::max(lineLength, 2));
    auto store = [&](const std::string& line) {
        // Lines past slot 52 go neither into the vector nor into the counter, so the count stops
        // at the slot limit.
        if (lineCounter > kWrapLastSlot) return;
        lines.push_back(line);
        ++lineCounter;
    };
    bool tail = false;
    for (int pass = 0; pass < kWrapPasses; ++pass) {
        DropLeadingControls(text);
        text = Trim(text);
        if (text.empty()) return lines;
        // A remainder that fits on one line leaves the breaking passes for the tail loop, which
        // still splits it at carriage returns.
        if (text.size() <= n) {
            tail = true;
            break;
        }
        std::string line;
        std::string rest;
        const std::size_t cr = text.find('\r');
        // When a carriage return comes within the line length, the line ends there. The first
        // character after it is also dropped, and so are any control characters that follow.
        if (cr != std::string::npos && cr < n) {
            line = Trim(text.substr(0, cr));
            rest = Trim(text.substr(cr + 1));
            if (!rest.empty()) {
                rest = Trim(rest.substr(1));
                while (!rest.empty() && IsControl(rest.front())) rest = Trim(rest.substr(1));
            }
        } else {
            // Otherwise the cut is at the last blank in the first n characters. With n 10, "alpha
            // beta gamma" gives the line "alpha", and "beta gamma" then fits and goes to the tail.
            const std::size_t blank = text.substr(0, n).rfind(' ');
            if (blank != std::string::npos) {
                line = Trim(text.substr(0, blank));
                rest = Trim(text.substr(blank + 1));
            } else {
                // A word with no blank in reach is cut after n - 1 characters.
                line = text.substr(0, n - 1);
                rest = text.substr(n - 1);
            }
        }
        if (!line.empty() && line != "\r") store(line);
        text = rest;
    }
    if (!tail) {
        // The passes are used up: what is left is dropped.
        text.clear();
        return lines;
    }
    for (;;) {
        DropLeadingControls(text);
        if (text.empty()) break;
        const std::size_t cr = text.find('\r');
        if (cr != std::string::npos) {
            store(text.substr(0, cr));
            text = text.substr(cr + 1);
            continue;
        }
        // A remainder made only of blanks is not stored.
        if (text.find_first_not_of(' ') != std::string::npos) store(text);
        text.clear();
        break;
    }
    return lines;
}

void PrintWrappedText(Printer& printer, Host& host, const UserPreferences& prefs, std::string& text, double width,
                      int& lineCounter, int& measureFlag) {
    if (Trim(text).empty()) return;
    int step = 1;
    try {
        const int n = WrapLineLength(printer, prefs, width);
        step = 2;
        const std::vector<std::string> lines = BreakIntoLines(text, n, lineCounter);
        // The caller passes 1 and the counter ends one past the last slot, so the decrement leaves
        // the line count: three lines take it from 1 to 4, then to 3.
        if (lineCounter > 0) --lineCounter;
        const int count = static_cast<int>(lines.size());
        // The left column takes the first `half` lines, rounded up: 5 lines give floor(3.4) = 3,
        // and 4 lines give floor(2.9) = 2.
        const int half = static_cast<int>(std::floor(count / 2.0 + 0.9));
        double left = 0;
        double right = 0;
        step = 3;
        for (int k = 0; k < count; ++k) {
            const double w = printer.TextWidth(lines[static_cast<std::size_t>(k)]);
            if (k < half) {
                left = std::max(left, w);
            } else {
                right = std::max(right, w);
            }
        }
        // The right column starts at 52 % of the width and the left at 7 %, so two columns are
        // used only when each column's widest line is under 45 %.
        const bool twoColumns = left < 0.45 * width && right < 0.45 * width;
        if (measureFlag == 1) {
            // In counting mode nothing is printed; the flag returns the rows, which is `half` in
            // two columns and every line otherwise.
            measureFlag = twoColumns ? half : count;
            return;
        }
        step = 4;
        if (!twoColumns) {
            for (const std::string& line : lines) {
                printer.CurrentX = 0.07 * width;
                printer.Print(line);
            }
            return;
        }
        for (int k = 0; k < half; ++k) {
            printer.CurrentX = 0.07 * width;
            // `Stay` keeps the row so the right column's line prints beside it. The second print
            // ends the row, with an empty text when the count is odd.
            printer.Print(lines[static_cast<std::size_t>(k)], PrintEnd::Stay);
            printer.CurrentX = 0.52 * width;
            const std::size_t other = static_cast<std::size_t>(k + half);
            printer.Print(other < lines.size() ? lines[other] : std::string());
        }
    } catch (const RunFault& fault) {
        host.MsgBox(FaultLine(fault, step));
    }
}

}  // namespace kv
