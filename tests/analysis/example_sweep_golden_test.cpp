// Every result a caller can read after runs of the shipped examples, kept byte for byte in a golden
// file: the main screen's grid after an interactive run, and every channel of both sides through a
// 21 x 13 sweep of dive against roll and a sweep of steer, with the grid and the result channels
// that the last batch run leaves. Work that makes a run cheaper must leave every byte as it is.
//
// With KV_UPDATE_GOLDENS=1 the golden file is written from the actual output. On a mismatch the
// actual output is written beside the test executable, in golden_actual/example_sweeps.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/sweep_driver.h"
#include "drawing/drawing_services.h"
#include "example_model_rig.h"
#include "files/file_links.h"
#include "files/suspension_file_reader.h"
#include "forms/calc_menu_link.h"
#include "forms/frm_main.h"
#include "kernel/kernel.h"
#include "model/model.h"
#include "model/no_crossing.h"
#include "platform/conv.h"
#include "platform/scripted_host.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

// Open must come before ShowEnd, because ShowEnd reads the end's type and variant from the items
// the open file filled in; a failed open is only an expectation failure, so construction carries
// on and the output shows the damage.
struct Rig : ExampleModelRig {
    Rig(const std::string& name, std::int16_t end) {
        Open(name);
        ShowEnd(end);
    }
};

// 64-bit FNV-1a over bytes.
struct Digest {
    std::uint64_t h = 14695981039346656037ull;
    void Bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    // The length goes in ahead of the bytes so that texts split differently cannot hash alike:
    // "ab" then "c" gives a different stream from "a" then "bc".
    void Text(const std::string& s) {
        const std::uint64_t n = s.size();
        Bytes(&n, sizeof n);
        Bytes(s.data(), s.size());
    }
    std::string Hex() const {
        char buf[17];
        // Sixteen hex digits and the terminator fill the 17 bytes exactly, with leading zeros kept
        // so every digest has the same width.
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
        return buf;
    }
};

// Escaping quote and backslash keeps each cell's text one unambiguous field on its line, so a"b is
// written as "a\"b".
std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Empty cells are skipped, so only the cells with text show up, each with its row and column, in
// row-major order.
void DumpGrid(const Grid& grid, const std::string& tag, std::ostringstream& out) {
    for (int r = 0; r < grid.Rows; ++r) {
        for (int c = 0; c < grid.Cols; ++c) {
            const std::string& text = grid.TextMatrix(r, c);
            if (!text.empty()) out << tag << ' ' << r << ' ' << c << ' ' << Quoted(text) << '\n';
        }
    }
}

std::string SingleHex(float f) {
    char buf[12];
    // The bit pattern is written rather than a decimal, so two lines match only when the
    // single-precision values are identical, sign of zero included.
    std::snprintf(buf, sizeof buf, "%08x", std::bit_cast<std::uint32_t>(f));
    return buf;
}

// One graph sweep of `channel` on both sides; the digest of everything the sweep leaves.
std::string Sweep(Rig& rig, const std::vector<std::string>& settings, int channel) {
    SweepResults& sweep = rig.model.sweep;
    // All 12 settings are rewritten on every sweep, with empty strings past the given ones, so a
    // shorter list leaves nothing behind from the sweep before it on the same rig.
    for (std::size_t i = 0; i < 12; ++i) sweep.GraphSettings[i] = i < settings.size() ? settings[i] : "";
    sweep.GraphOutputsSelected.Clear();
    // Exactly one output is selected per sweep, so each digest belongs to one channel.
    sweep.GraphOutputsSelected[channel] = 1;
    // Both hold values are set again before every sweep, so a sweep does not start from what the
    // previous one left there.
    sweep.HoldValues[0] = -999;
    sweep.HoldValues[1] = -999;
    std::int16_t points = 0, lines = 0;
    ComputeSweepData(rig.analysis, rig.model, rig.host, kSweepGraph, points, lines);
    Digest d;
    // Every cell of the full table is hashed, its kind byte as well as its value bytes, so a cell
    // that changes only its kind still changes the digest.
    for (int p = 0; p < kSweepPoints; ++p) {
        for (int r = 0; r < kSweepRows; ++r) {
            const ResultCell& cell = sweep.GraphResultTable(p, r);
            const auto kind = static_cast<std::uint8_t>(cell.kind());
            const double value = cell.Value();
            d.Bytes(&kind, 1);
            d.Bytes(&value, sizeof value);
        }
    }
    for (int r = 0; r < kSweepRows; ++r) d.Text(sweep.GraphResultNames[r]);
    d.Text(sweep.GraphTitle);
    d.Text(sweep.GraphXAxisName);
    d.Text(sweep.SecondaryMotionName);
    std::ostringstream out;
    // A sweep's line holds the two counts handed back, the sweep's own counters, then the digest.
    out << points << ' ' << lines << ' ' << sweep.SweepCounter << ' ' << sweep.SweepResultCount << ' '
        << sweep.SweepColumnCount << ' ' << d.Hex();
    return out.str();
}

std::string ExampleOutput() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(fs::path(KV_DATA_DIR) / "3D-Data" / "EXAMPLES")) {
        if (e.is_regular_file()) names.push_back(e.path().filename().string());
    }
    // Sorting fixes the order of the examples, since directory iteration promises none.
    std::sort(names.begin(), names.end());
    const std::vector<std::string> diveByRoll = {" 0", " 2", " 1", "-2", "2.05", ".2", " 1", "-3", "3", ".5"};
    const std::vector<std::string> steer = {" 0", " 2", " 2", "-1", "1", ".1", " 0"};

    std::ostringstream out;
    for (const std::string& name : names) {
        for (std::int16_t end = 0; end <= 1; ++end) {
            const std::string tag = name + (end == 0 ? " front" : " rear");
            out << "# " << tag << '\n';
            // A fresh rig for each example and end keeps state from crossing between them; within
            // one rig the sweeps run in turn, so each sees what the one before left.
            Rig rig(name, end);
            std::int16_t mode = 0, first = 0, second = 0, job = 0, reference = 1;
            // The interactive run comes first, and its grid is dumped before any sweep can change
            // it.
            rig.analysis.CalculateSuspension(mode, first, second, job, reference);
            out << "interactive status " << rig.model.points.SolveStatus << '\n';
            DumpGrid(rig.frmMain.Grid1, "interactive", out);
            for (int channel = 0; channel < kResultChannels; ++channel) {
                out << "dive-roll " << channel << ' ' << Sweep(rig, diveByRoll, channel) << '\n';
                out << "steer " << channel << ' ' << Sweep(rig, steer, channel) << '\n';
            }
            // This status, the channels and the grid below are those of the last batch run, the
            // steer sweep of the last channel.
            out << "batch status " << rig.model.points.SolveStatus << '\n';
            for (int side = 0; side <= 1; ++side) {
                out << "channels " << side;
                for (int channel = 0; channel < kResultChannels; ++channel) {
                    const ResultCell& cell = rig.model.sweep.SolverResults(side, channel);
                    // The checks run in this order and the first that matches names the cell; only
                    // a cell with a figure is written as a number, narrowed to single precision.
                    if (IsNoCrossing(cell)) {
                        out << " none";
                    } else if (cell.kind() == ResultCell::Kind::NoPart) {
                        out << " nopart";
                    } else if (cell.kind() == ResultCell::Kind::NoTravel) {
                        out << " notravel";
                    } else if (!cell.HasFigure()) {
                        out << " failed";
                    } else {
                        out << ' ' << SingleHex(static_cast<float>(cell.Value()));
                    }
                }
                out << '\n';
            }
            DumpGrid(rig.frmMain.Grid1, "batch", out);
            // The prompts are every message the host collected over the rig's whole life,
            // interactive run and sweeps alike.
            for (const auto& prompt : rig.host.Prompts()) out << "prompt " << Quoted(prompt.text) << '\n';
        }
    }
    return out.str();
}

TEST(ExampleSweepGolden, EveryChannelAndGridCellAsKept) {
    const fs::path golden = fs::path(KV_FIXTURES_DIR) / "analysis" / "example_sweeps.txt";
    const std::string actual = ExampleOutput();
    const char* update = std::getenv("KV_UPDATE_GOLDENS");
    // In update mode the golden file is written and the test returns without comparing, so it
    // passes.
    if (update != nullptr && std::string(update) == "1") {
        fs::create_directories(golden.parent_path());
        std::ofstream(golden, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << "no golden file " << golden << " (run with KV_UPDATE_GOLDENS=1 to write it)";
    std::ostringstream expected;
    expected << in.rdbuf();
    if (expected.str() == actual) return;

    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Where the executable's path cannot be read, the actual output goes to the temporary folder.
    const fs::path folder = (ec ? fs::temp_directory_path() : exe.parent_path()) / "golden_actual";
    fs::create_directories(folder);
    std::ofstream(folder / "example_sweeps.txt", std::ios::binary) << actual;
    std::istringstream e(expected.str()), a(actual);
    std::string le, la, section;
    int line = 0, shown = 0;
    std::ostringstream diff;
    // Lines are compared by position, so one extra or missing line makes every later line differ;
    // only the first 40 differing lines are shown.
    while (shown < 40) {
        const bool moreE = static_cast<bool>(std::getline(e, le));
        const bool moreA = static_cast<bool>(std::getline(a, la));
        if (!moreE && !moreA) break;
        ++line;
        // The section is the last "# " header seen in the actual output, which labels each
        // difference with its example and end.
        if (moreA && la.rfind("# ", 0) == 0) section = la;
        if (moreE && moreA && le == la) continue;
        ++shown;
        diff << "@@ line " << line << " (" << section << ")\n- " << (moreE ? le : "") << "\n+ " << (moreA ? la : "")
             << '\n';
    }
    FAIL() << "the results differ from " << golden << "; actual output in " << (folder / "example_sweeps.txt") << "\n"
           << diff.str();
}

}  // namespace
}  // namespace kv::test
