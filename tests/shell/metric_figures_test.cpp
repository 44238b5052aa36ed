// The whole program on every shipped example, each end shown, in inches and in metric: every figure
// of the main screen in metric is the inch figure converted, whether the program was switched to
// metric with the suspension open (its front or its rear on show) or started in metric and the
// example opened after another type's rear was shown.
//
// What each figure is (a length, a rate, an angle, ...) comes from the table below, keyed by the
// row's title as the inch program shows it, not from the program's own row kinds: a figure left in
// the wrong unit fails. The metric figures come from the inputs converted to hundredths of a
// centimetre, which moves far instant centres, swing arms and roll centres by a few tenths of a per
// cent; beside that each figure may differ by the rounding of the digits shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "analysis/sweep_driver.h"
#include "example_program_rig.h"
#include "platform/conv.h"
#include "platform/recording_printer.h"
#include "program_rig.h"
#include "reports/ascii_export.h"

namespace kv {
namespace {

const char* const kExamples[] = {
    "Double A-Arm Front",    "Four-Link Rear",         "Independent Rear",  "Strut Front",
    "Three-Link Watts Rear", "Track Car With Sensors", "Trailing Arm Rear", "Triangulated Four-Link Rear"};

// How a figure converts from inches to metric.
enum class Kind {
    Same,             // angles, %, Hz, deg/g, ratios
    Length,           // x 2.54
    Rate,             // lb/in to kg/cm: / (2.205 x 2.54)
    RollRate,         // ft-lbs/deg to kg-m/deg: x 0.138255
    LengthThenAngle,  // a link row: the length in each side's first column, its angle beside it
};

// The result rows by the title the inch program gives them.
const std::map<std::string, Kind> kKinds = {
    {"Spring Length, in", Kind::Length},
    {"Shock Length, in", Kind::Length},
    {"Strut Length, in", Kind::Length},
    {"Sensor Length, in", Kind::Length},
    {"Spring Angle, Front View, deg", Kind::Same},
    {"Spring Angle, Side View, deg", Kind::Same},
    {"Spring Rate, lb/in or kg/cm", Kind::Rate},
    {"Motion Ratio: Spring, Shock, Bar", Kind::Same},
    {"Half Track, in", Kind::Length},
    {"Tire Circumference, in", Kind::Length},
    {"Tire Tread Width, in", Kind::Length},
    {"Camber, deg", Kind::Same},
    {"Caster, deg", Kind::Same},
    {"Trail, in", Kind::Length},
    {"Toe In, deg", Kind::Same},
    {"Toe In, in", Kind::Length},
    {"Steer Angle, deg", Kind::Same},
    {"Ackermann Error, deg", Kind::Same},
    {"Kingpin Inclination, deg", Kind::Same},
    {"Scrub Radius, in", Kind::Length},
    {"Included Angle, deg", Kind::Same},
    {"Axle Lead, in", Kind::Length},
    {"Pinion Angle, deg", Kind::Same},
    {"Axle U-Joint Angle, deg", Kind::Same},
    {"Transmission U-Joint Angle, deg", Kind::Same},
    {"Drive Shaft Length, in", Kind::Length},
    {"Front View Instant Center Height, in", Kind::Length},
    {"Front View Instant Center Lateral, in", Kind::Length},
    {"Side View Instant Center Height, in", Kind::Length},
    {"Side View Instant Center Length, in", Kind::Length},
    {"Roll Center Height, in", Kind::Length},
    {"Roll Center Right", Kind::Length},
    {"Roll Center Left", Kind::Length},
    {"Roll Rate of This End, ft-lbs/deg", Kind::RollRate},
    {"Anti Dive, %", Kind::Same},
    {"Anti Squat, %", Kind::Same},
    {"Upper Arm Length: Effective, Pivots, in", Kind::Length},
    {"Lower Arm Length: Effective, Pivots, in", Kind::Length},
    {"Half Shaft Length: Effective, Pivots, in", Kind::Length},
    {"Strut Rod Length: Effective, Pivots, in", Kind::Length},
    {"Upper Link Length/Angle", Kind::LengthThenAngle},
    {"Lower Link Length/Angle", Kind::LengthThenAngle},
    {"Lateral Link Length/Angle", Kind::LengthThenAngle},
    {"Kingpin Length, in", Kind::Length},
    {"Tie Rod Length, in", Kind::Length},
    {"Link Fit Error, in", Kind::Length},
    {"Front View Swing Arm, in", Kind::Length},
    {"Side View Swing Arm, in", Kind::Length},
    {"Total Roll Stiffness, ft-lbs/deg", Kind::RollRate},
    {"Roll Stiffness, Front Share, %", Kind::Same},
    {"Roll Stiffness, Rear Share, %", Kind::Same},
    {"Roll Moment Arm, in", Kind::Length},
    {"Roll Gradient, deg/g", Kind::Same},
    {"Ride Frequency, Front, Hz", Kind::Same},
    {"Ride Frequency, Rear, Hz", Kind::Same},
};

// The report's channels by the names they carry in an inch report's headings.
const std::map<std::string, Kind> kChannelKinds = {
    {"ToeIn deg", Kind::Same},  {"Caster", Kind::Same},     {"Camber", Kind::Same},    {"RC Lt/Rt", Kind::Length},
    {"RC Ht", Kind::Length},    {"ToeIn,in", Kind::Length}, {"Scrub", Kind::Length},   {"Ackr Er", Kind::Same},
    {"Trail", Kind::Length},    {"AntiDive", Kind::Same},   {"AntiSquat", Kind::Same}, {"F SpAng", Kind::Same},
    {"S SpAng", Kind::Same},    {"Sprng MR", Kind::Same},   {"Shock MR", Kind::Same},  {"R Bar MR", Kind::Same},
    {"Sensr MR", Kind::Same},   {"F SwArm", Kind::Length},  {"S SwArm", Kind::Length}, {"Axle Ang", Kind::Same},
    {"Axl Lead", Kind::Length}, {"Binding", Kind::Length}};
// Channels whose figures lie far from the points that make them (see kFarFigures).
const char* const kFarChannels[] = {"RC Lt/Rt", "RC Ht", "F SwArm", "S SwArm"};

// Figures far from the points that make them (instant centres, swing arms, roll centres): the
// inputs' rounding to hundredths of a centimetre moves them by up to one and a half per cent on the
// shipped examples (the trailing-arm rear of Strut Front, whose arm axis rises a tenth of an inch).
const char* const kFarFigures[] = {"Front View Instant Center Height, in",
                                   "Front View Instant Center Lateral, in",
                                   "Side View Instant Center Height, in",
                                   "Side View Instant Center Length, in",
                                   "Roll Center Height, in",
                                   "Roll Center Right",
                                   "Roll Center Left",
                                   "Front View Swing Arm, in",
                                   "Side View Swing Arm, in"};

bool IsFar(const std::string& title) {
    for (const char* far : kFarFigures) {
        if (title == far) return true;
    }
    for (const char* far : kFarChannels) {
        if (title == far) return true;
    }
    return false;
}

double RelativeTolerance(const std::string& title) {
    for (const char* far : kFarFigures) {
        if (title == far) return 0.015;
    }
    for (const char* far : kFarChannels) {
        if (title == far) return 0.015;
    }
    return 0.004;
}

// The factor from an inch figure to its metric figure.
double Factor(Kind kind, int col) {
    switch (kind) {
        case Kind::Same: return 1;
        case Kind::Length: return 2.54;
        case Kind::Rate: return 1 / (2.205 * 2.54);
        case Kind::RollRate: return 0.138255;
        case Kind::LengthThenAngle: return (col == 2 || col == 6) ? 2.54 : 1;
    }
    return 1;
}

// Half a unit of the last digit a figure shows.
double HalfDigit(const std::string& text) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return 0.5;
    return 0.5 * std::pow(10.0, -static_cast<double>(text.size() - point - 1));
}

// One figure on show: where, and its text.
struct Figure {
    std::string where;
    std::string title;  // the row's title (the inch one when compared)
    int col = 0;
    std::string text;
};

// The result rows of the main window's grid, and the roll centre's captions over the drawing.
std::vector<Figure> MainScreenFigures(FrmMain& f) {
    std::vector<Figure> out;
    for (int row = 28; row <= 68; ++row) {
        const std::string title = Trim(f.Grid1.TextMatrix(row, 0));
        if (title.empty()) continue;
        for (int col : {2, 3, 4, 6, 7, 8}) {
            out.push_back({"row " + std::to_string(row) + " (" + title + ") col " + std::to_string(col), title, col,
                           Trim(f.Grid1.TextMatrix(row, col))});
        }
    }
    for (int label : {4, 5}) {
        const std::string caption = f.Label10[label].Caption();
        const std::size_t colon = caption.find(": ");
        out.push_back({"caption " + caption.substr(0, colon),
                       label == 4 ? "Roll Center Height, in" : "Roll Center Right", 2,
                       colon == std::string::npos ? caption : caption.substr(colon + 2)});
    }
    return out;
}

// The channel a report heading names (the title the kind tables above know it by), or the heading.
std::string ChannelTitle(const std::string& heading) {
    std::string best;
    for (const auto& [name, kind] : kChannelKinds) {
        if (heading.find(name) != std::string::npos && name.size() > best.size()) best = name;
    }
    return best.empty() ? heading : best;
}

// A report's motions, in inches: the primary motion (0 Roll, 1 Dive, 2 Steer) from, to, by, and a
// secondary one (0 none, 1 Roll, 2 Dive, 3 Steer) from, to, by. In metric the Dive and Steer
// figures are the same lengths in centimetres.
struct ReportSweep {
    const char* what;
    int primary;
    double from, to, by;
    int secondary = 0;
    double from2 = 0, to2 = 0, by2 = 0;
};
// Roll -2 to 2 by 2 (an angle: the same points in both units).
const ReportSweep kRollSweep{"Roll -2 to 2 by 2", 0, -2, 2, 2};
// Small travel (a wheel moving less than the least travel a motion ratio is formed over) as large,
// each motion alone and two together.
const ReportSweep kSweeps[] = {
    kRollSweep,
    {"Dive -.25 to .25 by .25", 1, -0.25, 0.25, 0.25},
    {"Dive -2 to 2 by 2", 1, -2, 2, 2},
    {"Steer -.25 to .25 by .25", 2, -0.25, 0.25, 0.25},
    {"Steer -1 to 1 by 1", 2, -1, 1, 1},
    {"Dive -1 to 1 by 1, Roll -1 to 1 by 1", 1, -1, 1, 1, 1, -1, 1, 1},
    {"Steer -.25 to .25 by .25, Dive -.25 to .25 by .25", 2, -0.25, 0.25, 0.25, 2, -0.25, 0.25, 0.25},
};

// The names of a report's x column by the primary motion.
const char* const kMotionNames[] = {"Roll", "Dive", "Steer"};

// Where the rows of an ASCII export (comma separated, text included) of the results grid do not
// have the fields of the heading over them.
std::vector<std::string> ExportFieldProblems(const FrmDispGrid& results, const std::string& xName,
                                             const std::string& where) {
    std::vector<std::string> out;
    std::size_t fields = 0;
    for (const std::string& line : AsciiExportLines(results.GrdOut, results.GrdOutKinds, {true, true, false})) {
        if (line.empty()) continue;
        const std::size_t count = static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1;
        if (line.rfind(xName, 0) == 0) {
            fields = count;
        } else if (count != fields) {
            out.push_back(where + ": " + std::to_string(fields) + " heading fields over \"" + line + "\"");
        }
    }
    return out;
}

// A report of every channel, both sides, over the sweep's motions, as the results window shows it;
// five channels a report. Where an ASCII export of a report has a row without its heading's fields,
// that goes to `exportProblems`.
std::vector<Figure> ReportFigures(Application& app, ScriptedHost& host, const ReportSweep& sweep = kRollSweep,
                                  std::vector<std::string>* exportProblems = nullptr) {
    std::vector<Figure> out;
    Model& m = app.TheModel();
    const double lengthFactor = m.prefs.LengthFactor;
    const auto motionText = [&](int motion, double value) {  // motion: 0 Roll, 1 Dive, 2 Steer
        return NumText(motion == 0 ? value : value * lengthFactor);
    };
    const std::string xName = kMotionNames[sweep.primary];
    for (int first = 0; first <= 20; first += 5) {
        m.sweep.ReportSettings[0] = " 0";
        m.sweep.ReportSettings[1] = " 2";
        m.sweep.ReportSettings[2] = " " + std::to_string(sweep.primary);
        m.sweep.ReportSettings[3] = motionText(sweep.primary, sweep.from);
        m.sweep.ReportSettings[4] = motionText(sweep.primary, sweep.to);
        m.sweep.ReportSettings[5] = motionText(sweep.primary, sweep.by);
        m.sweep.ReportSettings[6] = " " + std::to_string(sweep.secondary);
        m.sweep.ReportSettings[7] = sweep.secondary > 0 ? motionText(sweep.secondary - 1, sweep.from2) : "0";
        m.sweep.ReportSettings[8] = sweep.secondary > 0 ? motionText(sweep.secondary - 1, sweep.to2) : "0";
        m.sweep.ReportSettings[9] = sweep.secondary > 0 ? motionText(sweep.secondary - 1, sweep.by2) : "0";
        m.sweep.ReportSettings[10] = "0";  // the motions swept by neither are held at 0
        m.sweep.ReportSettings[11] = "0";
        for (int k = 0; k < kOutputFlags; ++k) m.sweep.ReportOutputsSelected[k] = k >= first && k < first + 5 ? 1 : 0;
        std::int16_t points = 0, lines = 0;
        ComputeSweepData(app.Analyser(), m, host, kSweepReport, points, lines);
        app.Results().FillResultsDisplay();
        FrmDispGrid& results = app.Results().Form();
        Grid& g = results.GrdOut;
        const std::string where = std::string(sweep.what) + ", report from channel " + std::to_string(first);
        if (exportProblems != nullptr) {
            for (std::string& problem : ExportFieldProblems(results, xName, where)) exportProblems->push_back(problem);
        }
        std::string heading[64];
        for (int r = 0; r < g.Rows; ++r) {
            const std::string first0 = Trim(g.TextMatrix(r, 0));
            if (first0 == xName) {
                for (int c = 1; c < g.Cols && c < 64; ++c) heading[c] = Trim(g.TextMatrix(r, c));
                continue;
            }
            for (int c = 0; c < g.Cols; ++c) {
                const std::string text = Trim(g.TextMatrix(r, c));
                const std::string title = c == 0 ? xName : ChannelTitle(heading[c]);
                out.push_back(
                    {where + " row " + std::to_string(r) + " col " + std::to_string(c) + " (" + heading[c] + ")", title,
                     -1, text});
            }
        }
        // The conditions over the table: camber, caster and toe (angles), the half tracks and the
        // static roll centre (lengths).
        const std::map<std::string, std::string> labelTitles = {{"Camber:", "Camber, deg"},
                                                                {"Caster:", "Caster, deg"},
                                                                {"Toe In:", "Toe In, deg"},
                                                                {"Track:", "Half Track, in"},
                                                                {"Roll Center:", "Roll Center Height, in"}};
        for (int i = 1; i <= 5; ++i) {
            std::vector<std::string> parts;
            std::string caption = results.Label1[i].Caption();
            for (std::size_t at; (at = caption.find('\r')) != std::string::npos; caption.erase(0, at + 1))
                parts.push_back(caption.substr(0, at));
            parts.push_back(caption);
            const auto title = labelTitles.find(parts[0]);
            if (title == labelTitles.end()) {
                out.push_back({"conditions label " + parts[0], parts[0], -1, "?"});
                continue;
            }
            for (std::size_t k = 1; k < parts.size(); ++k) {
                std::string value = Trim(parts[k]);
                const std::size_t colon = value.find(": ");
                if (colon != std::string::npos) value = value.substr(colon + 2);
                out.push_back(
                    {"conditions label " + parts[0] + " line " + std::to_string(k), title->second, -1, value});
            }
        }
        results.Unload();
    }
    return out;
}

// The kind of a line of the printed specs report, whose titles are cut to fit their column (the
// name cut with "..", the unit after it kept: "Spring Angle, Front.., deg"): the kind of the result
// row whose title begins with that name and ends with that unit, or a point row's (lengths).
std::string PrintedTitle(const std::string& printed, bool pointRows) {
    if (pointRows) return "Half Track, in";  // a point's coordinates: lengths
    std::string stem = printed;
    std::string unit;
    if (const std::size_t cut = printed.rfind(".."); cut != std::string::npos) {
        stem = printed.substr(0, cut);
        unit = printed.substr(cut + 2);
    }
    for (const auto& [title, kind] : kKinds) {
        if (title.compare(0, stem.size(), stem) == 0 && title.ends_with(unit)) return title;
    }
    return printed;
}

// The specs report of the main screen's data as printed: each value of each line, in order.
std::vector<Figure> SpecsReportFigures(Application& app, ScriptedHost& host) {
    app.TheModel().session.PrintRequestMode = 1;
    app.PrintOptions().PrintSpecsReport();
    std::vector<Figure> out;
    const auto& documents = host.TestPrinter().Documents();
    if (documents.empty()) return out;
    std::map<std::pair<std::size_t, double>, std::vector<std::string>> lines;
    const auto& pages = documents.back();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        for (const DrawOp& op : pages[p].Ops()) {
            if (op.kind == DrawOpKind::Text) lines[{p, op.y1}].push_back(Trim(op.text));
        }
    }
    bool pointRows = false;
    for (const auto& [at, texts] : lines) {
        if (texts.size() < 3) continue;
        if (texts[0] == "Location") pointRows = true;
        if (texts[0] == "Location" || texts[0] == "Spec./Calculation") {
            if (texts[0] == "Spec./Calculation") pointRows = false;
            continue;
        }
        if (texts[1] != "Input" && texts[1] != "Output" && texts[1] != "Input (clc)") continue;
        const std::string title = PrintedTitle(texts[0], pointRows);
        for (std::size_t k = 2; k < texts.size(); ++k) {
            if (texts[k].empty()) continue;
            out.push_back(
                {"printed " + texts[0] + " value " + std::to_string(k - 2), title, (k - 2) % 2 == 0 ? 2 : 3, texts[k]});
        }
    }
    return out;
}

// Where the metric figures are not the inch figures converted. `exact`: to the digits shown, and
// lengths to a hundredth of a centimetre besides (the inputs' rounding), far figures too.
std::vector<std::string> Mismatches(const std::vector<Figure>& inches, const std::vector<Figure>& metric,
                                    bool exact = false) {
    std::vector<std::string> out;
    if (inches.size() != metric.size()) {
        out.push_back("figure counts differ: " + std::to_string(inches.size()) + " | " + std::to_string(metric.size()));
        return out;
    }
    for (std::size_t k = 0; k < inches.size(); ++k) {
        const Figure& in = inches[k];
        const Figure& cm = metric[k];
        auto kind = kKinds.find(in.title);
        if (kind == kKinds.end()) kind = kChannelKinds.find(in.title);
        if (kind == kChannelKinds.end() && in.title == "Roll") kind = kKinds.find("Camber, deg");
        if (kind == kChannelKinds.end() && (in.title == "Dive" || in.title == "Steer")) kind = kKinds.find("Trail, in");
        if (kind == kChannelKinds.end()) {
            out.push_back(in.where + ": no kind in the table");
            continue;
        }
        if (in.text.empty() || cm.text.empty()) {
            if (in.text != cm.text) out.push_back(in.where + ": " + in.text + " | " + cm.text);
            continue;
        }
        const bool inNumber = in.text.find_first_of("0123456789") != std::string::npos;
        const bool cmNumber = cm.text.find_first_of("0123456789") != std::string::npos;
        if (!inNumber || !cmNumber) {
            // A word says the same in both units.
            if (in.text != cm.text) out.push_back(in.where + ": " + in.text + " | " + cm.text);
            continue;
        }
        const double factor = Factor(kind->second, in.col);
        const double expected = Val(in.text) * factor;
        // Besides: angles to a few hundredths of a degree, and lengths to a hundredth of a
        // centimetre (a figure near 0 made from inputs rounded to hundredths).
        const double digits = HalfDigit(cm.text) + HalfDigit(in.text) * factor;
        const double tolerance = exact ? digits + (factor == 2.54 ? 0.01 : 0.0) + 1e-6 * std::fabs(expected)
                                       : digits + RelativeTolerance(in.title) * std::fabs(expected) +
                                             (factor == 1 ? 0.02 : 0.0) + (factor == 2.54 ? 0.01 : 0.0) +
                                             (IsFar(in.title) ? 0.02 : 0.0);
        if (std::fabs(Val(cm.text) - expected) > tolerance) {
            out.push_back(in.where + ": " + in.text + " -> " + cm.text + " (expected " + std::to_string(expected) +
                          ")");
        }
    }
    return out;
}

class MetricFiguresTest : public testing_program::ProgramTest {
  protected:
    Model& M() { return app_->TheModel(); }
    FrmMain& F() { return app_->Main(); }
    void Open(const std::string& name, bool converted) {
        if (converted) host_.ExpectMessage("This file:\r\r    " + name + "\r\rWas saved with Inches", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", name);
        ExpectNoProblems();
    }
    // Shows the end (0 front, 1 rear) with its button; false when the example has no such end.
    bool Show(int end) {
        CommandButton& button = F().Command1[8 + end];
        if (!button.Visible()) return false;
        button.UserClick();
        EXPECT_EQ(M().session.CurrentEnd, end);
        return true;
    }
    // The main screen's figures, then those of a report of every channel on the end shown.
    std::vector<Figure> Figures() {
        app_->Window().DrawTabs();
        std::vector<Figure> figures = MainScreenFigures(F());
        for (Figure& f : ReportFigures(*app_, host_)) figures.push_back(std::move(f));
        for (Figure& f : SpecsReportFigures(*app_, host_)) figures.push_back(std::move(f));
        app_->Window().DrawTabs();
        return figures;
    }
    void Switch(int metric) {
        testing_main::SwitchUnitsInPreferences(*app_, host_, metric);
        ExpectNoProblems();
    }
};

// The inch figures of each end, then the metric ones by each route.
TEST_F(MetricFiguresTest, EveryMainScreenFigureInMetricIsTheInchFigureConverted) {
    for (const char* name : kExamples) {
        SCOPED_TRACE(name);
        std::vector<Figure> inches[2];
        bool has[2] = {false, false};

        // Inches, each end; then the switch with the front on show, and the rear after it.
        Start(false);
        Open(name, false);
        for (int end : {0, 1}) {
            has[end] = Show(end);
            if (has[end]) {
                inches[end] = Figures();
                // The main screen's result rows and the report of 21 channels, both sides, 3 points.
                EXPECT_GT(inches[end].size(), 300u);
                const auto printed = std::count_if(inches[end].begin(), inches[end].end(),
                                                   [](const Figure& f) { return f.where.rfind("printed", 0) == 0; });
                EXPECT_GT(printed, 60);
            }
        }
        ASSERT_TRUE(has[0] || has[1]);
        const int first = has[0] ? 0 : 1;
        Show(first);
        Figures();
        Switch(1);
        for (int end : {first, 1 - first}) {
            if (!has[end]) continue;
            SCOPED_TRACE(std::string("switched with the ") + (first == 0 ? "front" : "rear") + " on show, end " +
                         std::to_string(end));
            if (end != first) Show(end);
            EXPECT_EQ(Mismatches(inches[end], Figures()), std::vector<std::string>{});
        }

        // Back in inches, the other end on show, and the switch again.
        Switch(0);
        if (has[0] && has[1]) {
            Show(1);
            Figures();
            Switch(1);
            SCOPED_TRACE("switched with the rear on show");
            EXPECT_EQ(Mismatches(inches[1], Figures()), std::vector<std::string>{});
            Show(0);
            EXPECT_EQ(Mismatches(inches[0], Figures()), std::vector<std::string>{});
        }
        app_.reset();

        // A metric start: another type's rear shown, then the example opened.
        Start(true);
        const char* before = std::string(name) == "Four-Link Rear" ? "Trailing Arm Rear" : "Four-Link Rear";
        Open(before, true);
        Show(1);
        Figures();
        Open(name, true);
        const int opened = M().session.CurrentEnd;
        for (int end : {opened, 1 - opened}) {
            if (!has[end]) continue;
            SCOPED_TRACE("opened in a metric start, end " + std::to_string(end));
            if (end != opened) Show(end);
            EXPECT_EQ(Mismatches(inches[end], Figures()), std::vector<std::string>{});
        }
        app_.reset();
    }
}

// Reports over Dive, Steer and two motions together, at small travel as at large: every figure of
// every channel, the motion ratios among them, in metric is the inch figure converted, on every
// shipped example and each end.
TEST_F(MetricFiguresTest, EveryReportOfEveryMotionInMetricIsTheInchReportConverted) {
    for (const char* name : kExamples) {
        SCOPED_TRACE(name);
        std::vector<Figure> inches[2][std::size(kSweeps)];
        bool has[2] = {false, false};
        Start(false);
        Open(name, false);
        for (int end : {0, 1}) {
            has[end] = Show(end);
            if (!has[end]) continue;
            for (std::size_t k = 0; k < std::size(kSweeps); ++k)
                inches[end][k] = ReportFigures(*app_, host_, kSweeps[k]);
        }
        Switch(1);
        for (int end : {0, 1}) {
            if (!has[end]) continue;
            Show(end);
            for (std::size_t k = 0; k < std::size(kSweeps); ++k) {
                SCOPED_TRACE(std::string(kSweeps[k].what) + ", end " + std::to_string(end));
                EXPECT_EQ(Mismatches(inches[end][k], ReportFigures(*app_, host_, kSweeps[k])),
                          std::vector<std::string>{});
            }
        }
        app_.reset();
    }
}

// Three-Link Watts Rear's rear over Dive -1 to 1 by 1 in lines of Roll -1 to 1 by 1: at Roll 1 and Dive
// -1 its solver steps the axle sideways, and every figure of the report there (the axle angle, the
// swing arms, the axle leads) is the inch figure converted to the digits shown, as at every other
// point: the same axle in both units.
TEST_F(MetricFiguresTest, ASteppedAxleOfATwoMotionReportIsTheSameInBothUnits) {
    const ReportSweep& sweep = kSweeps[5];
    ASSERT_EQ(std::string(sweep.what), "Dive -1 to 1 by 1, Roll -1 to 1 by 1");
    std::vector<Figure> inches;
    for (const bool metric : {false, true}) {
        Start(metric);
        Open("Three-Link Watts Rear", metric);
        ASSERT_TRUE(Show(1));
        std::vector<Figure> figures = ReportFigures(*app_, host_, sweep);
        if (!metric) {
            inches = std::move(figures);
        } else {
            EXPECT_EQ(Mismatches(inches, figures, true), std::vector<std::string>{});
        }
        app_.reset();
    }
    // The point is there: the axle angle of Roll 1, Dive -1 (1.414 degrees).
    const auto angle = std::find_if(inches.begin(), inches.end(),
                                    [](const Figure& f) { return f.title == "Axle Ang" && f.text == "1.414"; });
    EXPECT_NE(angle, inches.end());
}

// The same reports exported (comma separated, text included): every row has the fields of the
// heading over it, in inches and in metric, on every shipped example and each end.
TEST_F(MetricFiguresTest, EveryExportedRowOfEveryReportHasItsHeadingsFields) {
    for (const char* name : kExamples) {
        for (const bool metric : {false, true}) {
            SCOPED_TRACE(std::string(name) + (metric ? ", metric" : ", inches"));
            Start(metric);
            Open(name, metric);
            std::vector<std::string> problems;
            for (int end : {0, 1}) {
                if (!Show(end)) continue;
                for (const ReportSweep& sweep : kSweeps) ReportFigures(*app_, host_, sweep, &problems);
            }
            EXPECT_EQ(problems, std::vector<std::string>{});
            app_.reset();
        }
    }
}

// Independent Rear's rear: its arm pivot axes are parallel, so in side view the arm lines do not
// cross and there is no side-view swing arm. The cells say so in both units (before, the kernel's
// parallel-planes mark of 999.999 and the tire radius showed as 1000.1 in and 1000.6 cm).
TEST_F(MetricFiguresTest, ASwingArmOfLinesThatDoNotCrossSaysNoneInBothUnits) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "inches");
        Start(metric);
        Open("Independent Rear", metric);
        ASSERT_TRUE(Show(1));
        F().Check3D1.UserClick();  // "Dynamic"
        ASSERT_EQ(F().Check3D1.Value(), 1);
        Figures();
        for (int col : {2, 3, 6, 7}) EXPECT_EQ(Trim(F().Grid1.TextMatrix(60, col)), "None") << col;
        for (int col : {4, 8}) EXPECT_EQ(Trim(F().Grid1.TextMatrix(60, col)), "") << col;
        // The front-view swing arm of the same end is a length.
        EXPECT_GT(Val(F().Grid1.TextMatrix(59, 2)), 0);
        app_.reset();
    }
}

// Double A-Arm Front with both arms level: the arm planes are parallel, so the arm lines do not
// cross in front view or in side view, and there is no instant centre and no swing arm. The cells
// say so in both units.
TEST_F(MetricFiguresTest, ArmsThatDoNotCrossHaveNoInstantCentreInBothUnits) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "inches");
        Start(metric);
        Open("Double A-Arm Front", metric);
        const double f = metric ? 2.54 : 1;
        Specs& sp = M().specs;
        // Rows 0 to 2 the upper ball joint and pivots, 3 to 5 the lower ones (out, height, depth).
        const double rows[6][3] = {{27, 16, 0}, {16, 16, -6}, {16, 16, 6}, {28, 6, 0}, {12, 6, -8}, {12, 6, 8}};
        for (int row = 0; row < 6; ++row) {
            for (int c = 0; c <= 5; ++c) sp.PointSpecText(0, row, c) = NumText(rows[row][c % 3] * f);
        }
        F().Check3D1.UserClick();  // "Dynamic"
        ASSERT_EQ(F().Check3D1.Value(), 1);
        app_->Window().DrawTabs();
        for (int row : {48, 49, 59, 60}) {
            for (int col : {2, 3, 6, 7}) EXPECT_EQ(Trim(F().Grid1.TextMatrix(row, col)), "None") << row << "," << col;
            for (int col : {4, 8}) EXPECT_EQ(Trim(F().Grid1.TextMatrix(row, col)), "") << row << "," << col;
        }
        // The arms themselves are measured.
        EXPECT_NEAR(Val(F().Grid1.TextMatrix(57, 2)), std::sqrt(101.0) * f, 0.01);  // kingpin length
        app_.reset();
    }
}

}  // namespace
}  // namespace kv
