#pragma once
// Point fixtures: a suspension's point tables and per-side values written as readable text.
//
//   # a comment runs to the end of the line; blank lines are ignored
//   point 21: 0 10.5 30      PointXYZ point 21 as X Y Z
//   right 1: 12 8 15         RightPointXYZ
//   left 1: 12 8 15          LeftPointXYZ
//   static 17: 3 4 5         StaticPointXYZ
//   HalfTrack 1: 30          a named value by index (here side 1, the right)
//   Dive: 1                  a named value without an index (index 0)
//   WheelCentres 2: 0 12 30  a named value may hold several numbers
//
// Numbers are read with '.' as the decimal point whatever the locale. Any name other than the four
// tables is kept as a value; what it means is up to the test that reads it. A malformed line throws
// std::runtime_error naming the line.

#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/point_table.h"

namespace kv::test {

struct PointFixture {
    PointTable PointXYZ;
    PointTable RightPointXYZ;
    PointTable LeftPointXYZ;
    PointTable StaticPointXYZ;
    std::map<std::string, std::map<int, std::vector<double>>> values;

    bool Has(const std::string& name, int index = 0) const {
        const auto it = values.find(name);
        return it != values.end() && it->second.count(index) != 0;
    }
    const std::vector<double>& Values(const std::string& name, int index = 0) const {
        if (!Has(name, index)) throw std::runtime_error("fixture has no value " + name + " " + std::to_string(index));
        return values.at(name).at(index);
    }
    double Value(const std::string& name, int index = 0) const { return Values(name, index).front(); }
};

namespace fixture_detail {

inline std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

inline std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

template <class T>
bool ParseNumber(std::string_view word, T& out) {
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

}  // namespace fixture_detail

inline PointFixture ParsePointFixture(std::string_view text) {
    using namespace fixture_detail;
    PointFixture fixture;
    std::istringstream in{std::string(text)};
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        std::string_view line = raw;
        if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = TrimBlanks(line);
        if (line.empty()) continue;
        auto fail = [&](const std::string& why) {
            throw std::runtime_error("fixture line " + std::to_string(lineNumber) + ": " + why + ": " + raw);
        };

        const auto colon = line.find(':');
        if (colon == std::string_view::npos) fail("no ':'");
        const auto head = Words(line.substr(0, colon));
        if (head.empty() || head.size() > 2) fail("expected a name and an optional index before ':'");
        const std::string name(head[0]);
        int index = 0;
        if (head.size() == 2 && !ParseNumber(head[1], index)) fail("bad index");
        std::vector<double> numbers;
        for (const std::string_view word : Words(line.substr(colon + 1))) {
            double v = 0;
            if (!ParseNumber(word, v)) fail("bad number '" + std::string(word) + "'");
            numbers.push_back(v);
        }
        if (numbers.empty()) fail("no numbers");

        PointTable* table = name == "point"    ? &fixture.PointXYZ
                            : name == "right"  ? &fixture.RightPointXYZ
                            : name == "left"   ? &fixture.LeftPointXYZ
                            : name == "static" ? &fixture.StaticPointXYZ
                                               : nullptr;
        if (table != nullptr) {
            if (head.size() != 2) fail("a point needs its number");
            if (index < 0 || index >= kPointCount) fail("point number out of range");
            if (numbers.size() != 3) fail("a point needs X Y Z");
            (*table)(index, kX) = numbers[0];
            (*table)(index, kY) = numbers[1];
            (*table)(index, kZ) = numbers[2];
        } else {
            fixture.values[name][index] = std::move(numbers);
        }
    }
    return fixture;
}

#ifdef KV_FIXTURES_DIR
// The path of a file under tests/fixtures.
inline std::string FixturePath(std::string_view relative) {
    return std::string(KV_FIXTURES_DIR) + "/" + std::string(relative);
}
#endif

// Reads a fixture file; a path without a leading '/' is taken under tests/fixtures.
inline PointFixture LoadPointFixture(const std::string& path) {
    std::string full = path;
#ifdef KV_FIXTURES_DIR
    if (!path.empty() && path.front() != '/') full = FixturePath(path);
#endif
    std::ifstream file(full, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open fixture " + full);
    std::ostringstream text;
    text << file.rdbuf();
    return ParsePointFixture(text.str());
}

}  // namespace kv::test
