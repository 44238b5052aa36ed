// The sweep driver over a run whose batch results are a code of the side, channel and motion
// values of each point, so that every table cell shows where it came from; the output list and the
// series label.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "analysis/sweep_driver.h"
#include "analysis_rig.h"
#include "platform/run_fault.h"

namespace kv::test {
namespace {

// The code a point leaves in SolverResults(side, channel): element 0 (right) in the 1000s, element
// 1 (left) in the 2000s, ten per channel, plus the x value and a quarter of the line value.
float Code(int element, int channel, float x, float v = 0) {
    return static_cast<float>((element + 1) * 1000 + channel * 10) + x + v / 4;
}

struct PointCall {
    int runMode;
    int firstKind, secondKind;
    float x, v;
};

struct SweepRig : AnalysisRig {
    std::vector<PointCall> calls;
    // A hook on the point's side results: the run fails at this x (no failure when NaN).
    float failAt = std::numeric_limits<float>::quiet_NaN();
    std::int16_t points = -1, lines = -1;

    SweepRig() {
        steps.hook = [this](const std::string& step, AnalysisRun& run) {
            const float x = run.sweep.SweepValues[0];
            const float v = run.sweep.SweepValues[1];
            if (step == "SideResults 2 1" && x == failAt) throw RunFault(FaultCode::DivisionByZero);
            if (step != "FillSolverResults") return;
            calls.push_back({run.runMode, run.firstSweepKind, run.secondSweepKind, x, v});
            for (int e = 0; e <= 1; ++e) {
                for (int c = 0; c < kResultChannels; ++c) run.sweep.SolverResults(e, c) = Code(e, c, x, v);
            }
        };
    }
    // Items 0 to 9 of the graph or report set-up.
    void SetUp(bool graph, std::vector<std::string> items) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            (graph ? model->sweep.GraphSettings[i] : model->sweep.ReportSettings[i]) = items[i];
        }
    }
    void Choose(bool graph, std::initializer_list<int> channels) {
        for (int c : channels)
            (graph ? model->sweep.GraphOutputsSelected[c] : model->sweep.ReportOutputsSelected[c]) = 1;
    }
    void Sweep(std::int16_t kind) { ComputeSweepData(analysis, *model, host, kind, points, lines); }

    const ResultCell& At(int point, int row) const { return model->sweep.GraphResultTable(point, row); }
    const std::string& Name(int row) const { return model->sweep.GraphResultNames[row]; }
    // The filled cells of a row.
    std::vector<float> RowValues(int row) const {
        std::vector<float> out;
        for (int p = 0; p < kSweepPoints && !At(p, row).IsEmpty(); ++p)
            out.push_back(static_cast<float>(At(p, row).Value()));
        return out;
    }
};

// ---------------------------------------------------------------------------------------------
// The x range

// A graph of left camber (channel 2) against dive over each range: the step is turned to point
// from the start to the end (and written back), point i is start + i x step with the end typed as
// the last point, and a line holds at most 23 points.
TEST(SweepRange, PointsOfTheXMotion) {
    struct Case {
        const char *start, *end, *step;
        const char* stepAfter;  // item 5 after the sweep
        int points;
        float first, last;
    };
    const Case cases[] = {
        {"5", "0", "1", "-1", 6, 5, 0},      {"0", "-2", "-.5", "-.5", 5, 0, -2}, {"3", "1", "-1", "-1", 3, 3, 1},
        {"0", "-2", ".5", "-.5", 5, 0, -2},  {"0", "30", "1", "1", 23, 0, 22},  // cut after 23 points
        {"0", "1", ".1", ".1", 11, 0, 1},     // walked by index: the end typed is the last point
        {"0", ".9", ".3", ".3", 4, 0, 0.9f},  // (a Single adding .1 or .3 passes it)
        {"0", "1", ".3", ".3", 4, 0, 0.9f},   // an end between two steps is not reached
        {"1", "1", "0", "0", 1, 1, 1},        // a step of 0 from the start to itself: one point
        {"2", "1", "0", "0", 0, 0, 0},        // ... and to another value never ends: no point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " to " + c.end + " by " + c.step);
        SweepRig rig;
        rig.SetUp(true, {" 0", " 0", " 1", c.start, c.end, c.step, " 0", "", "", ""});
        rig.Choose(true, {2});
        rig.Sweep(kSweepGraph);
        EXPECT_EQ(rig.model->sweep.GraphSettings[5], c.stepAfter);
        EXPECT_EQ(rig.points, c.points);
        EXPECT_EQ(rig.model->sweep.SweepResultCount, c.points);
        EXPECT_EQ(rig.lines, 1);
        const std::vector<float> xs = rig.RowValues(0);
        const std::vector<float> ys = rig.RowValues(1);
        ASSERT_EQ(xs.size(), static_cast<std::size_t>(c.points));
        ASSERT_EQ(ys.size(), xs.size());
        if (c.points == 0) continue;
        EXPECT_EQ(xs.front(), c.first);
        EXPECT_EQ(xs.back(), c.last);
        for (std::size_t p = 0; p < xs.size(); ++p) EXPECT_EQ(ys[p], Code(1, 2, xs[p])) << p;
        EXPECT_EQ(rig.At(0, 0).kind(), ResultCell::Kind::Single);
        EXPECT_TRUE(rig.At(0, 2).IsEmpty());
    }
}

// Each point is one batch run with the x motion as its first sweep kind; only the first point of
// each line loads the specs (run mode 1), the later ones reuse them (2).
TEST(SweepRange, RunModesAndKinds) {
    SweepRig rig;
    rig.SetUp(true, {" 0", " 0", " 2", "0", "2", "1", " 1", "-1", "1", "2"});  // steer; lines: roll -1 and 1
    rig.Sweep(kSweepGraph);
    ASSERT_EQ(rig.calls.size(), 6u);
    const int modes[] = {1, 2, 2, 1, 2, 2};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(rig.calls[i].runMode, modes[i]) << i;
        EXPECT_EQ(rig.calls[i].firstKind, 2) << i;
        EXPECT_EQ(rig.calls[i].secondKind, 0) << i;
        EXPECT_EQ(rig.calls[i].v, i < 3 ? -1.0f : 1.0f) << i;
    }
    // Without a line motion the second kind is -1 and the line value 0.
    SweepRig single;
    single.SetUp(true, {" 0", " 0", " 0", "0", "1", "1", " 0", "", "", ""});
    single.Sweep(kSweepGraph);
    ASSERT_EQ(single.calls.size(), 2u);
    EXPECT_EQ(single.calls[0].secondKind, -1);
    EXPECT_EQ(single.calls[0].v, 0.0f);
}

// A point at which the run takes its error exit has no figure in its column; the others are whole.
TEST(SweepRange, FailedPointHasNoFigure) {
    SweepRig rig;
    rig.failAt = 1;
    rig.SetUp(true, {" 0", " 1", " 1", "0", "2", "1", " 0", "", "", ""});
    rig.Choose(true, {2});
    rig.Sweep(kSweepGraph);
    EXPECT_EQ(rig.RowValues(0), (std::vector<float>{0, 1, 2}));
    EXPECT_EQ(rig.At(0, 1), ResultCell(Code(0, 2, 0)));
    EXPECT_EQ(rig.At(1, 1), ResultCell::Failed());
    EXPECT_EQ(rig.At(2, 1), ResultCell(Code(0, 2, 2)));
}

// ---------------------------------------------------------------------------------------------
// Channels, sides, names and titles

TEST(SweepChannelsChosen, GraphTakesTheLowestReportTheFiveLowest) {
    SweepRig graph;
    graph.SetUp(true, {" 0", " 0", " 1", "0", "0", "1", " 0", "", "", ""});
    graph.Choose(true, {12, 5, 9});
    graph.Sweep(kSweepGraph);
    EXPECT_EQ(graph.model->sweep.SweepCounter, 1);
    EXPECT_EQ(graph.RowValues(1), (std::vector<float>{Code(1, 5, 0)}));
    EXPECT_TRUE(graph.At(0, 2).IsEmpty());

    SweepRig report;
    report.SetUp(false, {" 0", " 0", " 1", "0", "0", "1", " 0", "", "", ""});
    report.Choose(false, {20, 1, 15, 3, 6, 8, 10});
    report.Sweep(kSweepReport);
    EXPECT_EQ(report.model->sweep.SweepCounter, 5);
    EXPECT_EQ(report.lines, 5);
    const int expected[] = {1, 3, 6, 8, 10};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(report.At(0, 2 * i + 1).Value(), Code(1, expected[i], 0)) << i;
    EXPECT_TRUE(report.At(0, 10).IsEmpty());

    // Nothing chosen: the toe channel.
    SweepRig none;
    none.SetUp(false, {" 0", " 0", " 1", "0", "0", "1", " 0", "", "", ""});
    none.Sweep(kSweepReport);
    EXPECT_EQ(none.model->sweep.SweepCounter, 1);
    EXPECT_EQ(none.At(0, 1).Value(), Code(1, 0, 0));
    EXPECT_EQ(none.Name(0), "ToeIn deg Lt");
}

// Titles, axis names and line names of sweeps without a line motion. With metric units the
// lengths are centimetres, and the names say so: the toe as a length, and a dive or steer motion;
// roll stays in degrees.
TEST(SweepNames, TitlesAndLineNames) {
    struct Case {
        const char* what;
        bool graph;
        std::vector<std::string> items;
        std::initializer_list<int> channels;
        int end;
        bool toeOut;
        const char* title;
        const char* axis;
        std::vector<std::pair<int, std::string>> names;
        bool metric = false;
    };
    const Case cases[] = {
        {"graph, left camber against dive",
         true,
         {" 0", " 0", " 1", "0", "1", "1", " 0"},
         {2},
         0,
         false,
         "Front Lt Camber , vs Dive inches",
         "Dive",
         {{0, "Camber Lt"}}},
        {"graph, right toe out against roll, rear end",
         true,
         {" 0", " 1", " 0", "0", "1", "1", " 0"},
         {0},
         1,
         true,
         "Rear Rt ToeOut deg , vs Roll degrees",
         "Roll",
         {{0, "ToeOut deg Rt"}}},
        {"graph against steer",
         true,
         {" 0", " 2", " 2", "0", "1", "1", " 0"},
         {5},
         0,
         true,
         "Front Lt & Rt ToeOut,in , vs Steer inches",
         "Steer",
         {{0, "ToeOut,in Lt"}, {2, "ToeOut,in Rt"}}},
        {"graph against no motion",
         true,
         {" 0", " 0", " 7", "0", "1", "1", " 0"},
         {1},
         0,
         false,
         "Front Lt Caster , vs ",
         "",
         {{0, "Caster Lt"}}},
        {"report of two channels on both sides",
         false,
         {" 0", " 2", " 1", "0", "1", "1", " 0"},
         {1, 2},
         0,
         false,
         "Front Lt & Rt Caster, Camber, vs Dive inches",
         "Dive",
         {{0, "Caster Lt"}, {2, "Caster Rt"}, {4, "Camber Lt"}, {6, "Camber Rt"}}},
        {"report led by a roll-centre channel: every channel keeps the side chosen",
         false,
         {" 0", " 1", " 1", "0", "1", "1", " 0"},
         {8, 4},
         0,
         false,
         "Front Rt RC Ht, Trail, vs Dive inches",
         "Dive",
         {{0, "RC Ht Rt"}, {2, "Trail Rt"}}},
        {"graph of the roll-centre height: one line without a side",
         true,
         {" 0", " 2", " 1", "0", "1", "1", " 0"},
         {4},
         0,
         false,
         "Front  RC Ht , vs Dive inches",
         "Dive",
         {{0, "RC Ht "}}},
        {"metric graph of the toe length against steer",
         true,
         {" 0", " 2", " 2", "0", "1", "1", " 0"},
         {5},
         0,
         true,
         "Front Lt & Rt ToeOut,cm , vs Steer centimeters",
         "Steer",
         {{0, "ToeOut,cm Lt"}, {2, "ToeOut,cm Rt"}},
         true},
        {"metric report of camber and the toe length against dive",
         false,
         {" 0", " 0", " 1", "0", "1", "1", " 0"},
         {5, 2},
         0,
         false,
         "Front Lt Camber, ToeIn,cm, vs Dive centimeters",
         "Dive",
         {{0, "Camber Lt"}, {2, "ToeIn,cm Lt"}},
         true},
        {"metric graph against roll",
         true,
         {" 0", " 0", " 0", "0", "1", "1", " 0"},
         {5},
         0,
         false,
         "Front Lt ToeIn,cm , vs Roll degrees",
         "Roll",
         {{0, "ToeIn,cm Lt"}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SweepRig rig;
        rig.SetType(c.end, 0);
        rig.model->session.CurrentEnd = static_cast<std::int16_t>(c.end);
        rig.model->prefs.Preferences[kPrefToeSign] = c.toeOut ? 1 : 0;
        rig.model->prefs.Preferences[kPrefMetric] = c.metric ? 1 : 0;
        std::vector<std::string> items = c.items;
        items.insert(items.end(), {"", "", ""});
        rig.SetUp(c.graph, items);
        rig.Choose(c.graph, c.channels);
        rig.Sweep(c.graph ? kSweepGraph : kSweepReport);
        EXPECT_EQ(rig.model->sweep.GraphTitle, c.title);
        EXPECT_EQ(rig.model->sweep.GraphXAxisName, c.axis);
        for (const auto& [row, name] : c.names) EXPECT_EQ(rig.Name(row), name) << row;
        for (int row = 1; row < kSweepRows; row += 2) EXPECT_EQ(rig.Name(row), "") << row;
    }
}

// The side decides which element a line's y values come from; both sides give two lines per
// channel, left first.
TEST(SweepNames, SidesTakeTheirElements) {
    SweepRig right;
    right.SetUp(true, {" 0", " 1", " 1", "0", "1", "1", " 0", "", "", ""});
    right.Choose(true, {2});
    right.Sweep(kSweepGraph);
    EXPECT_EQ(right.RowValues(1), (std::vector<float>{Code(0, 2, 0), Code(0, 2, 1)}));

    SweepRig both;
    both.SetUp(false, {" 0", " 2", " 1", "0", "1", "1", " 0", "", "", ""});
    both.Choose(false, {2, 8});
    both.Sweep(kSweepReport);
    EXPECT_EQ(both.lines, 4);
    EXPECT_EQ(both.RowValues(0), (std::vector<float>{0, 1}));
    EXPECT_EQ(both.RowValues(1), (std::vector<float>{Code(1, 2, 0), Code(1, 2, 1)}));
    EXPECT_EQ(both.RowValues(2), (std::vector<float>{0, 1}));
    EXPECT_EQ(both.RowValues(3), (std::vector<float>{Code(0, 2, 0), Code(0, 2, 1)}));
    EXPECT_EQ(both.RowValues(5), (std::vector<float>{Code(1, 8, 0), Code(1, 8, 1)}));
    EXPECT_EQ(both.RowValues(7), (std::vector<float>{Code(0, 8, 0), Code(0, 8, 1)}));
}

// The roll-centre movement graph plots the left element's roll-centre height against its lateral
// place, whatever the output list and the side say.
TEST(SweepNames, RollCentreMovementGraph) {
    SweepRig rig;
    rig.SetUp(true, {" 1", " 1", " 0", "-2", "2", "2", " 0", "", "", ""});
    rig.Choose(true, {7});
    rig.Sweep(kSweepGraph);
    EXPECT_EQ(rig.model->sweep.GraphTitle, "Front Roll Center Movement");
    EXPECT_EQ(rig.model->sweep.GraphXAxisName, "RC Movement Right");
    EXPECT_EQ(rig.Name(0), "RC Lt/Rt ");
    EXPECT_EQ(rig.RowValues(0), (std::vector<float>{Code(1, 3, -2), Code(1, 3, 0), Code(1, 3, 2)}));
    EXPECT_EQ(rig.RowValues(1), (std::vector<float>{Code(1, 4, -2), Code(1, 4, 0), Code(1, 4, 2)}));
    EXPECT_EQ(rig.calls.front().firstKind, 0);  // the motion is still the x motion, roll
}

// ---------------------------------------------------------------------------------------------
// Line motions

TEST(SweepLines, LineValuesNameTheirLines) {
    // A graph with one roll line at 2 degrees: the line is named by its side and value only.
    SweepRig one;
    one.SetUp(true, {" 0", " 0", " 1", "0", "1", "1", " 1", "2", "2", "1"});
    one.Choose(true, {2});
    one.Sweep(kSweepGraph);
    EXPECT_EQ(one.Name(0), "Lt, Roll= 2");
    EXPECT_EQ(one.model->sweep.SecondaryMotionName, "Roll");
    EXPECT_EQ(one.model->sweep.GraphTitle, "Front Lt Camber , vs Dive inches");
    EXPECT_EQ(one.model->sweep.GraphSettings[9], "1");
    EXPECT_EQ(one.RowValues(1), (std::vector<float>{Code(1, 2, 0, 2), Code(1, 2, 1, 2)}));

    // Both sides and three dive values, the step turned round: six lines, left before right.
    SweepRig both;
    both.SetUp(true, {" 0", " 2", " 0", "0", "1", "1", " 2", "2", "0", "1"});
    both.Choose(true, {1});
    both.Sweep(kSweepGraph);
    EXPECT_EQ(both.model->sweep.GraphSettings[9], "-1");
    EXPECT_EQ(both.lines, 6);
    EXPECT_EQ(both.model->sweep.SweepColumnCount, 6);
    const char* names[] = {"Lt, Dive= 2", "Rt, Dive= 2", "Lt, Dive= 1", "Rt, Dive= 1", "Lt, Dive= 0", "Rt, Dive= 0"};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(both.Name(2 * k), names[k]) << k;
    EXPECT_EQ(both.RowValues(9), (std::vector<float>{Code(1, 1, 0, 0), Code(1, 1, 1, 0)}));
    EXPECT_EQ(both.RowValues(11), (std::vector<float>{Code(0, 1, 0, 0), Code(0, 1, 1, 0)}));

    // A report heads each column with its channel, then side and line value; its title lists the
    // channels.
    SweepRig report;
    report.SetUp(false, {" 0", " 0", " 0", "0", "1", "1", " 3", "-.5", ".5", "1"});
    report.Choose(false, {2, 11});
    report.Sweep(kSweepReport);
    EXPECT_EQ(report.model->sweep.SecondaryMotionName, "Steer");
    EXPECT_EQ(report.lines, 4);
    EXPECT_EQ(report.Name(0), "Camber \rLt, Steer =-.5");
    EXPECT_EQ(report.Name(2), "F SpAng \rLt, Steer =-.5");
    EXPECT_EQ(report.Name(4), "Camber \rLt, Steer = .5");
    EXPECT_EQ(report.model->sweep.GraphTitle, "Front Lt Camber, F SpAng, vs Roll degrees");
}

// A line step of 0 gives one line at the line start (it would otherwise never reach the end).
TEST(SweepLines, ZeroLineStepGivesOneLine) {
    SweepRig rig;
    rig.SetUp(true, {" 0", " 0", " 1", "0", "1", "1", " 1", "1", "3", "0"});
    rig.Choose(true, {2});
    rig.Sweep(kSweepGraph);
    EXPECT_EQ(rig.lines, 1);
    EXPECT_EQ(rig.Name(0), "Lt, Roll= 1");
    EXPECT_EQ(rig.model->sweep.GraphSettings[9], "0");
    EXPECT_TRUE(rig.host.Prompts().empty());
}

// Both sides, five channels and six line values would need 60 lines of the table's 51: the sweep
// stops after the fifth line value (50 lines) and says so; nothing is written past the table.
TEST(SweepLines, StopsBeforeTheTableIsFull) {
    SweepRig rig;
    rig.host.ExpectMessage("only the first 5 values", MsgAnswer::Ok);
    rig.SetUp(false, {" 0", " 2", " 1", "0", "1", "1", " 1", "0", "5", "1"});
    rig.Choose(false, {0, 1, 2, 3, 4});
    rig.Sweep(kSweepReport);
    EXPECT_TRUE(rig.host.Problems().empty()) << rig.host.Problems().front();
    EXPECT_EQ(rig.lines, 50);
    EXPECT_EQ(rig.model->sweep.SweepColumnCount, 50);
    EXPECT_EQ(rig.points, 2);
    EXPECT_EQ(rig.calls.size(), 10u);
    EXPECT_EQ(rig.Name(98), "RC Ht \rRt, Roll = 4");
    EXPECT_EQ(rig.RowValues(97), (std::vector<float>{Code(1, 4, 0, 4), Code(1, 4, 1, 4)}));
    EXPECT_EQ(rig.RowValues(99), (std::vector<float>{Code(0, 4, 0, 4), Code(0, 4, 1, 4)}));
    EXPECT_TRUE(rig.At(0, 100).IsEmpty());
    EXPECT_TRUE(rig.At(0, 101).IsEmpty());
}

// ---------------------------------------------------------------------------------------------
// The output list

struct InstallFolder {
    std::filesystem::path path;
    InstallFolder() {
        static std::atomic<int> counter{0};
        path = std::filesystem::temp_directory_path() /
               ("kv-datalist-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~InstallFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    void Write(const std::string& relative, const std::string& bytes) {
        std::filesystem::create_directories((path / relative).parent_path());
        std::ofstream(path / relative, std::ios::binary) << bytes;
    }
};

// The shipped list names the 22 channels in channel order with the built-in wording, lines 0 and
// 5 the toe channels; it has no end mark and no line the calculation menu would leave out.
TEST(OutputList, ShippedFileNamesTheChannels) {
    UserPreferences prefs;
    BoundedArray<std::string, 0, 30> lines;
    for (std::string& line : lines) line = "unread";
    LoadDataList(KV_DATA_DIR, prefs, lines);
    for (int k = 0; k < kResultChannels; ++k) {
        EXPECT_EQ(lines[k], BuiltInDataList()[k]) << k;
        EXPECT_EQ(lines[k].find("End"), std::string::npos) << lines[k];
        EXPECT_FALSE(Trim(lines[k]).empty()) << k;
    }
    EXPECT_EQ(lines[0].substr(0, 6), "Toe In");
    EXPECT_EQ(lines[5].substr(0, 6), "Toe In");
    for (int k = kResultChannels; k < 31; ++k) EXPECT_EQ(lines[k], "unread") << k;

    prefs.Preferences[kPrefToeSign] = 1;
    LoadDataList(KV_DATA_DIR, prefs, lines);
    EXPECT_EQ(lines[0], "Toe Out, deg");
    EXPECT_EQ(lines[5], "Toe Out, as a Length");
    EXPECT_EQ(lines[1], "Caster, deg");
}

// Only a line that begins with exactly "Toe In" is turned into toe out; the folder and file names
// are found whatever their letter case.
TEST(OutputList, ToeWordingAndLetterCase) {
    InstallFolder install;
    install.Write("CALC/DataList.TXT", "Toe Ins\r\ntoe in\r\nA Toe In\nToe In\r\n");
    UserPreferences prefs;
    prefs.Preferences[kPrefToeSign] = 1;
    std::vector<std::string> lines(6);
    LoadDataList(install.path, prefs, lines);
    EXPECT_EQ(lines, (std::vector<std::string>{"Toe Outs", "toe in", "A Toe In", "Toe Out", "", ""}));
}

// A missing list gives the built-in names; a list longer than the caller's table fills the table
// and the rest is not read (neither raises an error).
TEST(OutputList, MissingOrLongFile) {
    InstallFolder install;
    UserPreferences prefs;
    std::vector<std::string> lines(31);
    LoadDataList(install.path, prefs, lines);
    for (int k = 0; k < kResultChannels; ++k) EXPECT_EQ(lines[k], BuiltInDataList()[k]) << k;
    EXPECT_EQ(lines[22], "");

    std::string text;
    for (int i = 0; i < 40; ++i) text += "line " + std::to_string(i) + "\r\n";
    install.Write("calc/datalist.txt", text);
    LoadDataList(install.path, prefs, lines);
    EXPECT_EQ(lines[0], "line 0");
    EXPECT_EQ(lines[30], "line 30");
}

// ---------------------------------------------------------------------------------------------
// The series label

TEST(SeriesLabelText, WorkedCases) {
    struct Case {
        double start, end, step;
        int multiline;
        const char* text;
    };
    const Case cases[] = {
        {0, 1, 0.5, 0, " 0   .5   1"},
        {1, 7, 1, 0, " 1   2   3   4  ...   7"},
        {1, 7, 1, 1, " 1\r 2\r 3\r...\r 7"},
        {1, 5, 1, 0, " 1   2   3   4   5"},
        {1, 6, 1, 0, " 1   2   3   4  ...   6"},
        {1, 4, 1, 1, " 1\r 2\r 3\r 4"},
        {1, 5, 1, 1, " 1\r 2\r 3\r...\r 5"},
        {2.5, 2.5, 1, 0, " 2.5"},
        {-1, -1.5, -0.25, 0, "-1  -1.25  -1.5"},
        // Each value is shown as a Single: no digits of the Double sum.
        {0, .2, 0.1, 0, " 0   .1   .2"},
        {-3, -2.4, 0.3, 0, "-3  -2.7  -2.4"},
        {-3, -1.2, 0.3, 0, "-3  -2.7  -2.4  -2.1  ...  -1.2"},
        {1234.5678, 1234.5688, 0.001, 0, " 1234.568   1234.569"},
        {1e300, 1e300, 1, 0, " 1E+300"},
        // The end as typed, however the step rounds in binary; a value at zero is 0.
        {-1, 1, 0.1, 0, "-1  -.9  -.8  -.7  ...   1"},
        {-2.54, 2.54, 1.27, 0, "-2.54  -1.27   0   1.27   2.54"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SeriesLabel(StepRange(c.start, c.end, c.step), static_cast<std::int16_t>(c.multiline)), c.text)
            << c.start << " to " << c.end << " by " << c.step;
    }
}

}  // namespace
}  // namespace kv::test
