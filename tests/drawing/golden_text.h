#pragma once
// Golden text files: a test renders its result as text and compares it with a file kept under
// tests/fixtures. Numbers are compared with a tolerance, everything else exactly.
//
// With the environment variable KV_UPDATE_GOLDENS=1 the golden files are (re)written from the
// actual output and the comparison passes. On a mismatch the actual output and a line diff are
// written beside the test executable, in golden_actual/<name>.txt and <name>.diff.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace kv::test {

namespace golden_detail {

// The text split into runs of number characters and runs of anything else.
inline std::vector<std::string_view> Tokens(std::string_view s) {
    auto numberChar = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == '+'; };
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t start = i;
        // A number starts with a digit, or a sign or point followed by a digit.
        auto startsNumber = [&](std::size_t k) {
            if (k >= s.size()) return false;
            if (s[k] >= '0' && s[k] <= '9') return true;
            if (s[k] != '-' && s[k] != '.') return false;
            return k + 1 < s.size() && ((s[k + 1] >= '0' && s[k + 1] <= '9') || s[k + 1] == '.');
        };
        if (startsNumber(i)) {
            ++i;
            while (i < s.size() && numberChar(s[i])) ++i;
        } else {
            while (i < s.size() && !startsNumber(i)) ++i;
        }
        tokens.push_back(s.substr(start, i - start));
    }
    return tokens;
}

inline bool AsNumber(std::string_view t, double& v) {
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return ec == std::errc() && end == t.data() + t.size();
}

// Two lines agree when their tokens do: numbers within `tolerance` (absolute, or relative to the
// larger magnitude), other text exactly.
inline bool LinesAgree(std::string_view a, std::string_view b, double tolerance) {
    const auto ta = Tokens(a);
    const auto tb = Tokens(b);
    if (ta.size() != tb.size()) return false;
    for (std::size_t i = 0; i < ta.size(); ++i) {
        double x = 0, y = 0;
        if (AsNumber(ta[i], x) && AsNumber(tb[i], y)) {
            const double scale = std::max({1.0, std::fabs(x), std::fabs(y)});
            if (std::fabs(x - y) > tolerance * scale) return false;
        } else if (ta[i] != tb[i]) {
            return false;
        }
    }
    return true;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

inline std::filesystem::path ActualFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::temp_directory_path() : exe.parent_path()) / "golden_actual";
}

}  // namespace golden_detail

inline bool UpdatingGoldens() {
    const char* v = std::getenv("KV_UPDATE_GOLDENS");
    return v != nullptr && std::string_view(v) == "1";
}

// Compares `actual` with the golden file at `path`; `name` names the output files of a mismatch.
inline ::testing::AssertionResult MatchesGolden(const std::string& actual, const std::filesystem::path& path,
                                                const std::string& name, double tolerance = 1e-9) {
    namespace fs = std::filesystem;
    if (UpdatingGoldens()) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << actual;
        return ::testing::AssertionSuccess();
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return ::testing::AssertionFailure()
               << "no golden file " << path.string() << " (run with KV_UPDATE_GOLDENS=1 to write it)";
    }
    std::ostringstream expectedText;
    expectedText << in.rdbuf();
    const auto expected = golden_detail::Lines(expectedText.str());
    const auto got = golden_detail::Lines(actual);

    std::string diff;
    int differences = 0;
    const std::size_t n = std::max(expected.size(), got.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string* e = i < expected.size() ? &expected[i] : nullptr;
        const std::string* g = i < got.size() ? &got[i] : nullptr;
        if (e != nullptr && g != nullptr && golden_detail::LinesAgree(*e, *g, tolerance)) continue;
        ++differences;
        diff += "@@ line " + std::to_string(i + 1) + "\n";
        if (e != nullptr) diff += "- " + *e + "\n";
        if (g != nullptr) diff += "+ " + *g + "\n";
    }
    if (differences == 0) return ::testing::AssertionSuccess();

    const fs::path folder = golden_detail::ActualFolder();
    fs::create_directories(folder);
    std::ofstream(folder / (name + ".txt"), std::ios::binary) << actual;
    std::ofstream(folder / (name + ".diff"), std::ios::binary) << diff;
    constexpr std::size_t kShown = 4000;
    return ::testing::AssertionFailure() << differences << " line(s) differ from " << path.string()
                                         << "; actual output in " << (folder / (name + ".txt")).string() << "\n"
                                         << (diff.size() > kShown ? diff.substr(0, kShown) + "...\n" : diff);
}

}  // namespace kv::test
