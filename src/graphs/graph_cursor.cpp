/*
 * Runs the graph window's vertical cursor, its legend, the blinking of one line and the drag zoom,
 * all through the shared GraphWindowVars (v_) and the graph flags in the model. Turning the cursor
 * on finds a point in view; stepping or a click on a point moves GraphCursorX; ShowCursorValues
 * reads each set's value at that x into CursorValueTexts; and DrawGraphLegend writes those
 * read-outs beside the line labels. It also records each row's height in LegendRowY, which
 * LegendSetAt later matches legend clicks against, so the legend has to be drawn after the values
 * are read and before clicks can find a row. The plot's mouse events become cursor placing or
 * zooming, and zooming is ignored while the cursor is on.
 */
#include "graphs/graph_cursor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/graph_colors.h"
#include "platform/conv.h"
#include "platform/host.h"
#include "platform/readable_color.h"
#include "platform/run_fault.h"

namespace kv {
namespace {

// Design height in legend units that the font lambda scales font sizes by.
constexpr double kLegendDesignHeight = 6615;
// Legend heights above this, in the 0–1000 scale where y grows upward, are the cursor controls'
// zone; its "<", ">" and "Off" are written at y 962.
constexpr double kCursorZone = 950;
// Click tolerance in pixels; Graph1_MouseDown multiplies it by 15 and scales it by 1000 over the
// plot's height to get view units.
constexpr double kHitRadiusPixels = 5;

std::string Lower(std::string s) { return LCase(s); }

// Whole legend units, halves to the even number.
int Whole(double v) { return CInt(v); }

std::string FormatValue(double v, const std::string& mask) { return mask.empty() ? Str(v) : Format(v, mask); }

// A point's own value in the axis' mask, with the decimals the mask leaves out (up to three, as the
// results show them) where the value has them: a Dive point at -2.54 reads -2.54 on an axis
// labelled -2.5, 1 reads 1.0 and 0 reads .0 as the axis does.
std::string PointValueText(double v, const std::string& axisMask) {
    if (axisMask.empty()) return FormatValue(v, axisMask);
    constexpr std::size_t kPointDecimals = 3;
    // With mask "####0" there is no point, so decimals is 0 and the mask becomes "####0.###"; 12
    // formats with a bare trailing point, and that point is dropped below.
    const std::size_t point = axisMask.find('.');
    const std::size_t decimals = point == std::string::npos ? 0 : axisMask.size() - point - 1;
    if (decimals >= kPointDecimals) return Format(v, axisMask);
    const std::string mask =
        axisMask + (point == std::string::npos ? "." : "") + std::string(kPointDecimals - decimals, '#');
    std::string text = Format(v, mask);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

LegendSizes LegendSizesFor(int groups, int sets, bool blackWhite) {
    // Each group counts three rows, for its frame, its name and the gap; 4 groups with 20 sets
    // give 32, which takes the 85/25 sizes, while 36 or fewer below 29 keep LegendSizes' own
    // defaults.
    const int g = 3 * groups + sets;
    LegendSizes s;
    if (g > 36) {
        s = {70, 20};
    } else if (g >= 29) {
        s = {85, 25};
    }
    // The 0.75 factor is rounded by CInt, so 85 becomes 63.75 and then 64.
    if (blackWhite) s.fontSize = CInt(s.fontSize * 0.75);
    return s;
}

int LegendValueColumn(double windowWidth, double windowHeight) {
    // Larger windows give a smaller x for the read-out column in legend units, because the
    // legend's own scale is fixed while the window grows.
    if (windowHeight > 14000 || windowWidth > 18500) return 85;
    if (windowHeight > 11000 || windowWidth > 14000) return 125;
    return 170;
}

std::string CursorValueText(double v, const std::string& lineName, const std::string& yFormat,
                            const std::string& previous) {
    // Lines named with " x " show scaled values, and the scale factor is read from the text after
    // it: for "Load x 100 lb", tail is "100 lb" and factor is 100, so the read-out is v/100.
    const std::size_t at = lineName.find(" x ");
    if (at == std::string::npos) return FormatValue(v, yFormat) + "   ";
    const int pos = static_cast<int>(at) + 1;
    const int n = static_cast<int>(lineName.size()) - (pos + 2);
    // With nothing after " x ", the read-out already shown for this set is kept unchanged.
    if (n < 1) return previous;
    const std::string tail = lineName.substr(lineName.size() - static_cast<std::size_t>(n));
    const double factor = Val(tail.substr(0, tail.find(' ')));
    if (factor == 0) return FormatValue(v, yFormat) + "   ";
    // Columns: the y axis' mask ".00000", ".000", "####0", any other.
    static const char* const kMasks[4][4] = {
        {".000000000", ".0000000", "#####.000", ".00000"},
        {".0000000", ".00000", "#####.0", ".000"},
        {".000", "#####.0", "#####.0", "####0"},
        {"#####.0", "####0", "####00000", "####000"},
    };
    // Row 1 is chosen for factor 100 (it must be over 100 for row 0), and with y mask ".000"
    // column 1 gives ".00000"; larger factors get more decimals because the divided value is
    // smaller.
    const int row = factor > 100 ? 0 : factor > 1 ? 1 : factor > 0.001 ? 2 : 3;
    const int column = yFormat == ".00000" ? 0 : yFormat == ".000" ? 1 : yFormat == "####0" ? 2 : 3;
    return Format(v / factor, kMasks[row][column]) + "   ";
}

GraphCursor::GraphCursor(Model& model, Host& host, FrmGraphx& form, Chart& chart, GraphWindowVars& vars,
                         GraphDrawing& drawing)
    : m_(model), host_(host), f_(form), chart_(chart), v_(vars), drawing_(drawing) {
    // The blink ticks every 200 ms and runs only between StartBlink and the twelfth tick.
    f_.BlinkTimer.Enabled = false;
    f_.BlinkTimer.Interval = 200;
    f_.BlinkTimer.OnTimer = [this] { BlinkTimer_Timer(); };
    chart_.cursorWidth = 5;
    chart_.cursorColor = 13;
    chart_.zoomBandColor = 15;
}

int GraphCursor::SetCount() const {
    // Sets are counted from 1, and the count is the smallest of the graph's line count, the
    // chart's sets and kGraphMaxSets, so every loop below stays within all three.
    return std::min({static_cast<int>(m_.graph.GraphLineCounts[1]), chart_.NumSets(), kGraphMaxSets});
}

template <class F>
void GraphCursor::ForEachSet(F f) const {
    const GraphState& g = m_.graph;
    const int perGroup = g.GraphLineCounts[0];
    const int sets = SetCount();
    for (int group = 0; group < g.GraphGroupCount; ++group) {
        for (int k = 1; k <= perGroup; ++k) {
            // Set numbers run group by group: with 3 lines per group, group 1's second line is set
            // 5. The walk stops at the first number past SetCount, and a per-group count of 0
            // gives no sets at all.
            const int set = k + group * perGroup;
            if (set > sets) return;
            f(set);
        }
    }
}

// ---- The cursor line

void GraphCursor::DrawGraphCursor() {
    GraphState& g = m_.graph;
    // When the cursor is already on, the old line is removed first unless CursorNoErase asks to
    // keep it; CursorEraseOnly then ends the call with the plot repainted and no line drawn.
    if (g.GraphCursorOn == 1) {
        // The line on the screen goes with the overlay.
        if (v_.CursorNoErase != 1) chart_.cursorX.reset();
        if (v_.CursorEraseOnly == 1) {
            v_.CursorEraseOnly = 0;
            if (PaintPlot) PaintPlot();
            return;
        }
    } else {
        // Drawing while the cursor is off turns it on, so the menu caption is brought up to date
        // here and only here.
        g.GraphCursorOn = 1;
        if (UpdateCursorMenuCaption) UpdateCursorMenuCaption();
    }
    v_.CursorNoErase = 0;
    chart_.cursorX = v_.GraphCursorX;
    if (PaintPlot) PaintPlot();
}

void GraphCursor::TurnCursorOff() {
    if (m_.graph.GraphCursorOn != 1) return;
    v_.CursorEraseOnly = 1;
    DrawGraphCursor();
    // The flag is cleared only after the erase, because DrawGraphCursor takes its erase branch
    // only while GraphCursorOn is 1; cleared first, the call would turn the cursor back on.
    m_.graph.GraphCursorOn = 0;
}

void GraphCursor::ToggleGraphCursor() {
    GraphState& g = m_.graph;
    if (g.GraphCursorOn == 1) {
        TurnCursorOff();
        DrawGraphLegend();
        if (UpdateCursorMenuCaption) UpdateCursorMenuCaption();
        return;
    }
    // -9999 stands until a point is found. The inner loop's found == 0 test ends every later set's
    // scan, so the cursor goes to the first in-view point of the first set that has one.
    v_.GraphCursorX = -9999;
    int found = 0;
    // Every point drawn can take the cursor, also one on an axis end (a sweep's first and last
    // points on a full view).
    ForEachSet([&](int set) {
        for (int p = 1; p <= chart_.NumPoints() && found == 0; ++p) {
            if (!chart_.HasFigure(set, p)) continue;
            const double x = chart_.X(set, p), y = chart_.Y(set, p);
            if (chart_.InView(x, y)) {
                found = p;
                v_.GraphCursorX = x;
            }
        }
    });
    if (found == 0) {
        host_.MsgBox(kNoCursorPoints);
        return;
    }
    // GraphCursorOn is set before drawing so DrawGraphCursor takes its on branch, and
    // CursorNoErase skips removing a line that is not there; the values are read before the legend
    // because the legend writes them.
    g.GraphCursorOn = 1;
    v_.CursorNoErase = 1;
    v_.CursorEraseOnly = 0;
    DrawGraphCursor();
    ShowCursorValues(found);
    DrawGraphLegend();
    if (UpdateCursorMenuCaption) UpdateCursorMenuCaption();
}

void GraphCursor::ToolbarStep(bool right, bool jump) {
    if (m_.graph.GraphCursorOn != 1) ToggleGraphCursor();
    // No point in view leaves the cursor off after the toggle's message, so there is nothing to
    // step.
    if (m_.graph.GraphCursorOn != 1) return;
    StepGraphCursor(right, jump);
}

void GraphCursor::StepGraphCursor(bool right, bool jump) {
    const ShownAxis& xs = chart_.ShownX();
    const double xMax = xs.max, xMin = xs.min;
    double bestDistance = 10000, bestX = 0;
    int bestPoint = 0;
    int offset = 2;
    const double remembered = v_.GraphCursorX;
    if (jump) {
        double& cx = v_.GraphCursorX;
        // A jump moves the cursor a fifth of the shown x range, clamped to the shown ends and then
        // to the extent: from 90 on a 0–100 view it goes to 110 and is clamped to 100. A jump then
        // starts each set's scan 19 points behind its cursor point instead of 1.
        cx += (right ? 0.2 : -0.2) * (xMax - xMin);
        if (!right && cx < xMin) {
            cx = xMin;
            if (cx < v_.GraphExtentXMin) cx = v_.GraphExtentXMin;
        }
        if (right && cx > xMax) {
            cx = xMax;
            if (cx > v_.GraphExtentXMax) cx = v_.GraphExtentXMax;
        }
        offset = 20;
    }
    const double cx = v_.GraphCursorX;
    const int count = chart_.NumPoints();
    ForEachSet([&](int set) {
        const int c = CInt(v_.CursorPoints[set]);
        auto examine = [&](int p) {
            if (chart_.Hidden(set, p)) return;
            const double x = chart_.X(set, p);
            if (x < xMin || x > xMax) return;
            // Only points strictly beyond the cursor in the step's direction, inside the shown
            // range and not hidden are candidates; the nearest one over all sets wins, and a
            // distance of 10000 or more is never taken.
            if (right ? !(x > cx) : !(x < cx)) return;
            const double d = std::fabs(x - cx);
            if (d < bestDistance) {
                bestDistance = d;
                bestX = x;
                bestPoint = p;
            }
        };
        if (right) {
            // Each set's scan starts near its last cursor point (CursorPoints) instead of at point
            // 1, and it is bounded to 1..count.
            for (int p = std::max(1, c - offset + 1); p <= count; ++p) examine(p);
        } else {
            for (int p = std::min(count, c + offset - 1); p >= 1; --p) examine(p);
        }
    });
    if (bestPoint != 0) {
        v_.GraphCursorX = bestX;
        v_.CursorEraseOnly = 0;
        DrawGraphCursor();
        ShowCursorValues(bestPoint);
        DrawGraphLegend();
        return;
    }
    // When no point qualifies, a jump's moved x is put back, so a failed jump leaves the cursor
    // where it was, and the call beeps.
    if (jump) v_.GraphCursorX = remembered;
    host_.Beep();
}

void GraphCursor::PointHit(int set, int point) {
    // Out-of-range hits are ignored, so set and point are both 1-based and within the chart.
    if (set < 1 || set > chart_.NumSets() || point < 1 || point > chart_.NumPoints()) return;
    v_.GraphCursorX = chart_.X(set, point);
    v_.CursorEraseOnly = 0;
    DrawGraphCursor();
    ShowCursorValues(point);
    DrawGraphLegend();
}

void GraphCursor::ShowCursorValues(double point) {
    const double cx = v_.GraphCursorX;
    const int count = chart_.NumPoints();
    // The requested point is clamped to 1..count and rounded. p is declared outside the per-set
    // lambda, so backing up over hidden points in one set carries over to the sets after it.
    int p = CInt(std::clamp<double>(point, 1, count));
    ForEachSet([&](int set) {
        auto x = [&](int k) { return static_cast<double>(chart_.X(set, k)); };
        auto y = [&](int k) { return static_cast<double>(chart_.Y(set, k)); };
        while (chart_.Hidden(set, p)) {
            if (--p < 1) {
                p = 1;
                break;
            }
        }
        std::optional<double> value;
        // A line without a figure anywhere has no value to show, nor one read across a point
        // without a figure.
        if (!chart_.HasFigure(set, p)) {
            v_.CursorValueTexts[set] = "@";
            return;
        }
        // Linear reading between points a and a+1: with x 2 and 4, y 10 and 20, and the cursor at
        // 3, the value is 10 + (1/2)·10 = 15.
        auto between = [&](int a) { return y(a) + (cx - x(a)) / (x(a + 1) - x(a)) * (y(a + 1) - y(a)); };
        if (x(p) == cx) {
            v_.CursorPoints[set] = p;
            value = y(p);
        } else if (x(p) > cx) {
            for (int k = p - 1;; --k) {
                if (k < 1 || !chart_.HasFigure(set, k)) break;
                if (x(k) == cx) {
                    v_.CursorPoints[set] = k;
                    value = y(k);
                    break;
                }
                if (x(k) < cx) {
                    // The set's cursor point becomes whichever of the two neighbours lies nearer
                    // the cursor. The left walk ends at point 1 or at a point without a figure,
                    // and "@" then marks no value.
                    v_.CursorPoints[set] = std::fabs(x(k) - cx) < std::fabs(x(k + 1) - cx) ? k : k + 1;
                    value = between(k);
                    break;
                }
            }
        } else {
            for (int k = p + 1;; ++k) {
                if (k > count || chart_.Hidden(set, k)) break;
                if (x(k) == cx) {
                    v_.CursorPoints[set] = k;
                    value = y(k);
                    break;
                }
                if (x(k) > cx) {
                    v_.CursorPoints[set] = std::fabs(x(k) - cx) < std::fabs(x(k - 1) - cx) ? k : k - 1;
                    value = between(k - 1);
                    break;
                }
            }
        }
        // "@" tells the legend to write no read-out for this set.
        if (!value) {
            v_.CursorValueTexts[set] = "@";
            return;
        }
        const std::string& name = m_.graph.GraphLineNames[set - 1];
        // The previous text is passed so that a scaled name with nothing after " x " keeps the
        // read-out it had.
        v_.CursorValueTexts[set] = CursorValueText(*value, name, v_.GraphYFormat, v_.CursorValueTexts[set]);
    });
}

// ---- The legend

void GraphCursor::DrawGraphLegend() {
    GraphState& g = m_.graph;
    // The text is white (15) on a black (0) background and black on any other.
    g.GraphTextColor = g.GraphBackColor == 0 ? 15 : 0;
    host_.DoEvents();
    PictureBox& p = f_.Graph2;
    p.BackColor = QBColor(std::clamp<int>(g.GraphBackColor, 0, 15));
    p.Cls();
    legend_ = LegendGeometry{};
    if (v_.PlotEmpty) return;
    const int total = std::min<int>(g.GraphLineCounts[1], kGraphMaxSets);
    const int groups = std::max<int>(g.GraphGroupCount, 0);
    // The per-group count is recomputed as the rounded average: 10 lines in 3 groups give 3.33, so
    // 3 per group.
    if (groups >= 1) g.GraphLineCounts[0] = CInt(static_cast<double>(g.GraphLineCounts[1]) / groups);
    const int perGroup = g.GraphLineCounts[0];
    const LegendSizes sizes = LegendSizesFor(groups, g.GraphLineCounts[1], g.PrintBlackWhite == 1);
    v_.LegendFontSize = static_cast<std::int16_t>(sizes.fontSize);
    v_.LegendRowHeight = static_cast<std::int16_t>(sizes.rowHeight);
    const double h = v_.LegendRowHeight;
    // A zero-sized box is only cleared; otherwise the scale puts y 0 at the bottom and 1000 at the
    // top, across kLegendViewWidth.
    if (p.Height() <= 0 || p.Width() <= 0) return;
    p.Scale(0, 1000, kLegendViewWidth, 0);
    const Color text = QBColor(g.GraphTextColor);
    auto font = [&](double size) {
        FontSpec fs = p.Font();
        fs.name = "MS Sans Serif";
        // A legend size of 100 becomes 100/4·6615/1000/20, about 8.27 points.
        fs.size = size / 4 * kLegendDesignHeight / 1000 / 20;
        fs.bold = true;
        p.SetFont(fs);
    };
    // Text with its bottom left corner at (x, y).
    auto write = [&](double x, double y, const std::string& s, Color c) {
        p.ForeColor = c;
        p.CurrentX = Whole(x);
        p.CurrentY = Whole(y) + p.TextHeight("X");
        p.Print(s, PrintEnd::Stay);
    };
    const bool cursorOn = g.GraphCursorOn == 1;
    // The label of row v as the legend shows it: while the cursor is on, a standard name only up to
    // its scale factor.
    const auto labelOf = [&](int v) {
        // The user's title is used only when it is set and alternative titles are chosen. While
        // the cursor is on, a scaled line shows its standard name cut before the factor, because
        // the read-out already shows the divided value.
        const bool own = !g.GraphNewLineNames[v - 1].empty() && g.UseNewGraphTitles == 1;
        std::string label = own ? g.GraphNewLineNames[v - 1] : g.GraphLineNames[v - 1];
        if (cursorOn) {
            const std::size_t at = g.GraphLineNames[v - 1].find(" x ");
            if (at != std::string::npos) label = g.GraphLineNames[v - 1].substr(0, at + 1);
        }
        return label;
    };
    font(v_.LegendFontSize);
    int u = LegendValueColumn(f_.Width, f_.Height);
    if (cursorOn) {
        // The read-outs stand clear of the labels and end inside the frame: their column is moved
        // right of the widest label, or left of where the widest read-out would run past the
        // frame's edge. Where both cannot be, the read-outs keep inside the frame and a label too
        // wide for the room left of them is written smaller (below).
        double widestLabel = 0;
        double widestValue = 0;
        for (int v = 1; v <= total; ++v) {
            widestLabel = std::max(widestLabel, p.TextWidth(labelOf(v)));
            if (v_.CursorValueTexts[v] != "@")
                widestValue = std::max(widestValue, p.TextWidth("   " + RTrim(v_.CursorValueTexts[v])));
        }
        const int labelsEnd = static_cast<int>(std::ceil(5 + widestLabel));
        const int valuesRoom = static_cast<int>(std::floor(270 - widestValue));
        // From column 170, labels up to 180 wide (labelsEnd 185) and read-outs 60 wide (room 210)
        // give 185; with labelsEnd 230 and room 210, the read-outs win and u is 210.
        u = labelsEnd <= valuesRoom ? std::clamp(u, labelsEnd, valuesRoom) : valuesRoom;
    }
    legend_.valueColumn = u;
    // a adds the extra drop of each group heading (0.4h before the frame, 0.4h before the name and
    // h after it), starting at -h.
    double a = -h;
    int group = 0;
    for (int v = 1; v <= total && perGroup > 0; ++v) {
        if (v == group * perGroup + 1 && group <= 30) {
            a += 0.4 * h;
            const double top = 935 - h * v - a;
            // A frame holds its group's rows plus 0.8 of a row, drawn down from its top edge.
            const double c = (perGroup + 0.8) * h;
            LegendGeometry::Group frame;
            frame.frameTop = Whole(top);
            frame.frameBottom = Whole(top - c);
            p.Line(At{1, static_cast<double>(Whole(top - c))}, At{274, static_cast<double>(Whole(top))}, text,
                   LineForm::Box);
            const bool own = !g.GraphNewGroupNames[group].empty() && g.UseNewGraphTitles == 1;
            const std::string name = own ? g.GraphNewGroupNames[group] : g.GraphGroupNames[group];
            const std::int16_t kept = v_.LegendFontSize;
            double w = p.TextWidth(name);
            // A group name wider than 250 is shrunk by tenths, but not below size 60, and the size
            // is restored once the name is written.
            while (w > 250 && v_.LegendFontSize > 60) {
                v_.LegendFontSize = static_cast<std::int16_t>(CInt(v_.LegendFontSize * 0.9));
                font(v_.LegendFontSize);
                w = p.TextWidth(name);
            }
            // The frame's upper edge is cut behind the name.
            p.Line(At{7, static_cast<double>(Whole(top))}, At{w >= 261 ? 267 : w + 7, static_cast<double>(Whole(top))},
                   p.BackColor());
            a += 0.4 * h;
            frame.nameY = Whole(935 - h * v - a);
            // Standard names are written in lower case and a user's title as typed; the spaces
            // keep the name clear of the frame's cut edge.
            frame.name = " " + (own ? name : Lower(name)) + " ";
            write(10, frame.nameY, frame.name, text);
            legend_.groups.push_back(frame);
            a += h;
            if (v_.LegendFontSize != kept) {
                v_.LegendFontSize = kept;
                font(kept);
            }
            ++group;
        }
        const double rowY = 935 - h * v - a;
        legend_.rowY.push_back(Whole(rowY));
        // The chart's own colour number is used; a set missing from the chart, or colour 0, takes
        // the background's default line colour in its reduced form.
        std::int16_t color = chart_.NumSets() >= v ? chart_.SetColor(v) : 0;
        if (color == 0) color = ReduceGraphColor(DefaultGraphLineColor(g.GraphBackColor, static_cast<std::int16_t>(v)));
        const std::string label = labelOf(v);
        // The set's colour, lightened or darkened where it would not read on the background.
        const Color shown = ReadableOn(QBColor(color), p.BackColor());
        // A hidden row keeps its place and its LegendRowY, so it can still be clicked to unhide
        // it, but its label and read-out are not written.
        const bool hidden = v_.LineHiddenMark[v - 1] != 0 && g.HideMarkedLines != 0;
        if (!hidden) {
            // A label wider than the room left of the read-outs is written smaller, as a group name
            // too wide for its frame is, never cut by them.
            const std::int16_t kept = v_.LegendFontSize;
            int size = kept;
            while (cursorOn && size > 30 && 5 + p.TextWidth(label) > u) {
                size = CInt(size * 0.9);
                font(size);
            }
            write(5, rowY, label, shown);
            if (size != kept) font(kept);
        }
        // The recorded row height is half a row above the text's bottom edge, and LegendSetAt
        // matches clicks within half a row of it.
        v_.LegendRowY[v] = static_cast<std::int16_t>(Whole(rowY + 0.5 * h));
        // On black-and-white pages each row also gets a sample of its set's dash pattern, clamped
        // to styles 0–4, and the solid style is restored afterwards.
        if (g.PrintBlackWhite == 1 && chart_.NumSets() >= v) {
            p.DrawStyle = std::clamp<int>(chart_.Pattern(v), 0, 4);
            p.Line(At{5, static_cast<double>(Whole(rowY))}, At{268, static_cast<double>(Whole(rowY))}, QBColor(color));
            p.DrawStyle = kDrawSolid;
        }
        if (cursorOn) {
            // The value place is cleared (the end of a long name goes under it).
            p.Line(At{static_cast<double>(u), Whole(rowY) - 2.0}, At{270, Whole(rowY) + p.TextHeight("X") - 2.0},
                   p.BackColor(), LineForm::FilledBox);
        }
        if (cursorOn && v_.CursorValueTexts[v] != "@" && !hidden) {
            write(u, rowY, "   " + v_.CursorValueTexts[v], shown);
        }
        // The right edge sits at 273 on the printed page and at 271 on screen; each row's piece
        // runs h+10 up so the pieces join.
        const double edge = g.GraphPagePrinting == 1 ? 273 : 271;
        p.Line(At{edge, static_cast<double>(Whole(rowY))}, At{edge, static_cast<double>(Whole(rowY + h + 10))}, text);
    }
    v_.LegendFontSize = 100;
    font(100);
    // The x axis row is drawn at size 100, the size the font is reset to here; with the cursor on,
    // it carries the cursor's x in the axis' mask with extra decimals.
    write(20, 45, m_.sweep.GraphXAxisName, text);
    if (cursorOn) {
        write(u, 45, "   " + PointValueText(v_.GraphCursorX, v_.GraphXFormat), text);
        // The cursor controls of the top zone, marked for the person (not on the printed page).
        if (g.GraphPagePrinting != 1) {
            font(85);
            // The marks sit in the zones LegendButton tests: "<" at x up to 50, ">" below 100 and
            // "Off" below 150.
            write(14, 962, "<", text);
            write(64, 962, ">", text);
            write(108, 962, "Off", text);
            font(100);
        }
    }
}

int GraphCursor::LegendSetAt(double y) const {
    // Half a row is rounded by CInt: a row height of 25 gives 12.5, which becomes 12. A height
    // matching no row gives 0.
    const int half = CInt(v_.LegendRowHeight * 0.5);
    for (int v = 1; v <= std::min<int>(m_.graph.GraphLineCounts[1], kGraphMaxSets); ++v) {
        if (std::fabs(v_.LegendRowY[v] - y) < half) return v;
    }
    return 0;
}

void GraphCursor::LegendButton(int button, double x, double y) {
    GraphState& g = m_.graph;
    auto cursorOffAndRedraw = [&] {
        if (g.GraphCursorOn != 1) return;
        TurnCursorOff();
        drawing_.DrawGraph();
        DrawGraphLegend();
        if (UpdateCursorMenuCaption) UpdateCursorMenuCaption();
    };
    if (button == 1) {
        // Left clicks in the top zone work the cursor only while it is on; with it off they fall
        // through to the row test below.
        if (y > kCursorZone && g.GraphCursorOn == 1) {
            if (x <= 50) {
                StepGraphCursor(false, false);
            } else if (x < 100) {
                StepGraphCursor(true, false);
            } else if (x < 150) {
                TurnCursorOff();
                DrawGraphLegend();
                if (UpdateCursorMenuCaption) UpdateCursorMenuCaption();
            }
            return;
        }
        const int v = LegendSetAt(y);
        if (v == 0) return;
        // The cursor is turned off and the graph redrawn before blinking, so the blink works on a
        // plot with no cursor line.
        cursorOffAndRedraw();
        StartBlink(v);
        return;
    }
    if (button != 4) return;
    // The first right click switches on hiding of marked lines and clears every mark, so stale
    // marks from before do not hide lines.
    if (g.HideMarkedLines == 0) {
        g.HideMarkedLines = 1;
        for (int i = 0; i < kGraphMaxSets; ++i) v_.LineHiddenMark[i] = 0;
    }
    const int v = LegendSetAt(y);
    if (v == 0) return;
    cursorOffAndRedraw();
    // The mark toggles, so a second right click on the same row clears it.
    v_.LineHiddenMark[v - 1] = v_.LineHiddenMark[v - 1] == 0 ? 1 : 0;
    drawing_.SetLineHidden(v, 1);
}

void GraphCursor::StartBlink(int set) {
    if (set < 1 || set > chart_.NumSets()) return;
    // Phase 11 makes the next tick the twelfth, which shows the old set again, stops the timer and
    // redraws the graph before the new blink starts.
    if (blinkSet_ != 0) {
        // The blink under way ends with its set shown.
        blinkPhase_ = 11;
        BlinkTimer_Timer();
    }
    int p = chart_.NumPoints();
    while (p >= 1 && chart_.Hidden(set, p)) --p;
    // The blink covers points up to the last visible one; points already hidden past it stay
    // hidden when the blink shows the set again. A set with every point hidden uses all points.
    if (p < 1) p = chart_.NumPoints();
    blinkSet_ = set;
    blinkPoints_ = p;
    blinkPhase_ = 0;
    for (int j = 1; j <= p; ++j) chart_.SetHidden(set, j, true);
    chart_.Redraw();
    if (PaintPlot) PaintPlot();
    f_.BlinkTimer.Enabled = true;
}

void GraphCursor::StopBlink() {
    f_.BlinkTimer.Enabled = false;
    if (blinkSet_ != 0 && blinkSet_ <= chart_.NumSets()) {
        for (int j = 1; j <= blinkPoints_ && j <= chart_.NumPoints(); ++j) chart_.SetHidden(blinkSet_, j, false);
    }
    blinkSet_ = 0;
}

void GraphCursor::BlinkTimer_Timer() {
    if (blinkSet_ == 0 || blinkSet_ > chart_.NumSets()) {
        f_.BlinkTimer.Enabled = false;
        blinkSet_ = 0;
        return;
    }
    ++blinkPhase_;
    // Phases 2, 4, … 10 hide the set and the odd ones show it, so the set (hidden at start) blinks
    // for 12 ticks of 200 ms and ends shown at phase 12.
    const bool hidden = blinkPhase_ % 2 == 0 && blinkPhase_ < 12;
    for (int j = 1; j <= blinkPoints_ && j <= chart_.NumPoints(); ++j) chart_.SetHidden(blinkSet_, j, hidden);
    chart_.Redraw();
    if (blinkPhase_ >= 12) {
        f_.BlinkTimer.Enabled = false;
        blinkSet_ = 0;
        drawing_.DrawGraph();
        return;
    }
    if (PaintPlot) PaintPlot();
}

// ---- The zoom

void GraphCursor::mnuViewZoom_Click() {
    GraphState& g = m_.graph;
    // Zooming needs the cursor off, since PlotButton and PlotMouseMove do nothing while it is on.
    TurnCursorOff();
    if (g.ZoomInstructionsShown == 0) {
        g.ZoomInstructionsShown = 1;
        host_.MsgBox(
            "After you click off this message, the graph will be drawn to the last 'Zoomed' scale used.\r\r"
            "Move the mouse to upper left corner of an area you want to zoom in on.  Hold down the left mouse button "
            "while dragging the mouse to the lower right corner of the area to be zoomed.  Then release the mouse "
            "button to zoom in on this area.\r\r"
            "If the zoomed area is too small, click on View and then on Full View.  Then click and drag the mouse to "
            "define the new area to zoom in on.  Zooming is possible most any time the vertical Cursor line is not on "
            "the graph.\r\r"
            "This message is displayed only once for each new program session.",
            MsgButtons::OkOnly, MsgIcon::None,
            std::string(31, ' ') + "Instructions for Zooming" + std::string(46, ' '));
    }
    // Turning auto scale off draws the graph at the user limits last set by a drag.
    g.GraphAutoScale = 0;
    drawing_.DrawGraph();
    DrawGraphLegend();
    if (UpdateCursorMenuCaption) UpdateCursorMenuCaption();
}

void GraphCursor::PlotButton(int state, double viewX, double viewY, double dataX, double dataY) {
    GraphState& g = m_.graph;
    if (g.GraphCursorOn == 1) return;
    g.GraphShiftStep = 0;
    g.GraphStretchStep = 0;
    g.GraphStepAxis = 0;
    // A press records the drag's top-left corner as the user's x minimum and y maximum; the step
    // modes are reset on both press and release.
    if (state == 1) {
        v_.ZoomDragging = true;
        v_.ZoomFirstMove = true;
        v_.ZoomStartViewX = viewX;
        v_.ZoomStartViewY = viewY;
        g.GraphUserXMin = dataX;
        g.GraphUserYMax = dataY;
        return;
    }
    // A release without a press under way is ignored.
    if (state != 0 || !v_.ZoomDragging) return;
    v_.ZoomDragging = false;
    chart_.zoomBand.reset();
    g.GraphUserXMax = dataX;
    g.GraphUserYMin = dataY;
    // A drag made up or to the left gives reversed ends, and the swaps put each minimum below its
    // maximum.
    if (*g.GraphUserYMax < *g.GraphUserYMin) std::swap(g.GraphUserYMax, g.GraphUserYMin);
    if (*g.GraphUserXMax < *g.GraphUserXMin) std::swap(g.GraphUserXMax, g.GraphUserXMin);
    g.GraphAutoScale = 0;
    drawing_.DrawGraph();
    host_.DoEvents();
}

void GraphCursor::PlotMouseMove(double viewX, double viewY) {
    if (m_.graph.GraphCursorOn == 1 || !v_.ZoomDragging) return;
    v_.ZoomFirstMove = false;
    v_.ZoomEndViewX = viewX;
    v_.ZoomEndViewY = viewY;
    // The band's corners are rounded to whole view units.
    chart_.zoomBand =
        Chart::Band{static_cast<double>(CInt(v_.ZoomStartViewX)), static_cast<double>(CInt(v_.ZoomStartViewY)),
                    static_cast<double>(CInt(viewX)), static_cast<double>(CInt(viewY))};
    if (PaintPlot) PaintPlot();
}

// ---- The controls' mouse events

bool GraphCursor::PlotPosition(double xTwips, double yTwips, double& viewX, double& viewY, double& dataX,
                               double& dataY) const {
    const PictureBox& g = f_.Graph1;
    const double h = g.Height, w = g.Width;
    if (!(h > 0) || !(w > 0)) return false;
    // Both coordinates are divided by the height, so 1000 view units span the plot's height in x
    // too, and y is flipped so that 0 is the bottom: with a height of 3000, x 1500 gives viewX
    // 500.
    viewX = xTwips * 1000 / h;
    viewY = 1000 - yTwips * 1000 / h;
    const ChartGeometry geo = chart_.Geometry(w, h, g.Metrics());
    dataX = chart_.DataX(viewX, geo);
    dataY = chart_.DataY(viewY, geo);
    return true;
}

void GraphCursor::Graph1_MouseDown(int button, double x, double y) {
    double vx = 0, vy = 0, dx = 0, dy = 0;
    if (button != 1 || !PlotPosition(x, y, vx, vy, dx, dy)) return;
    const PictureBox& g = f_.Graph1;
    const ChartGeometry geo = chart_.Geometry(g.Width, g.Height, g.Metrics());
    // A press on a plotted point places the cursor there; anywhere else it starts a zoom drag.
    if (const auto hit = chart_.HitPoint(vx, vy, kHitRadiusPixels * 15 * 1000 / g.Height, geo)) {
        PointHit(hit->set, hit->point);
        return;
    }
    PlotButton(1, vx, vy, dx, dy);
}

void GraphCursor::Graph1_MouseMove(int button, double x, double y) {
    double vx = 0, vy = 0, dx = 0, dy = 0;
    // The button argument is a bit mask here, and only the left button's bit 1 drags.
    if ((button & 1) == 0 || !PlotPosition(x, y, vx, vy, dx, dy)) return;
    PlotMouseMove(vx, vy);
}

void GraphCursor::Graph1_MouseUp(int button, double x, double y) {
    double vx = 0, vy = 0, dx = 0, dy = 0;
    if (button != 1 || !PlotPosition(x, y, vx, vy, dx, dy)) return;
    PlotButton(0, vx, vy, dx, dy);
}

void GraphCursor::Graph2_MouseDown(int button, double x, double y) {
    // The legend's buttons: 1 left, 4 right.
    LegendButton(button == 2 ? 4 : button == 1 ? 1 : 0, x, y);
}

}  // namespace kv
