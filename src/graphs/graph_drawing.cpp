/*
 * Draws the graph window's plot through the shared `Chart`, reading and writing the window's
 * `GraphWindowVars` and the model's `GraphState`. `DrawGraph` first lets `ApplyLook` set the chart
 * type and the per-set patterns or thicknesses. It then takes its working limits from one of three
 * places: the data extents (auto-scale), the shown axes moved by one toolbar step, or the user
 * limits. Each axis is scaled, and what was drawn is recorded in `DrawnX`/`DrawnY`; then the chart
 * is drawn, titled and painted, with a fine grid added afterwards. `SetLineHidden` blinks, hides
 * or shows a set by flagging its points hidden, and `Wait` lets the screen repaint between phases.
 */
#include "graphs/graph_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphs/axis_scale.h"
#include "platform/clock_wait.h"
#include "platform/host.h"
#include "platform/run_fault.h"

namespace kv {
namespace {

// Runs one step of a drawing that traps its faults: a failing step is skipped.
template <class F>
void Step(F f) {
    // Only `RunFault` is caught, so any other exception still leaves `DrawGraph`.
    try {
        f();
    } catch (const RunFault&) {}
}

// Zero counts as both sides, so 0..10 and -5..0 both pass.
bool SameSideOfZero(double top, double bottom) { return (top >= 0 && bottom >= 0) || (top <= 0 && bottom <= 0); }

// Whether limits are those of the scale drawn, to the digits a limit is written with.
bool SameScale(double hi, double lo, const GraphWindowVars::DrawnScale& drawn) {
    // A scale never drawn never matches, so the first drawing always computes a nice scale.
    if (!drawn.drawn) return false;
    // The tolerance is relative to the drawn scale: for top 10 and bottom 0 it is 1e-8.
    const double tol =
        1e-9 * std::max({std::fabs(drawn.top - drawn.bottom), std::fabs(drawn.top), std::fabs(drawn.bottom)});
    return std::fabs(hi - drawn.top) <= tol && std::fabs(lo - drawn.bottom) <= tol;
}

}  // namespace

GraphDrawing::GraphDrawing(Model& model, Host& host, Chart& chart, GraphWindowVars& vars)
    : m_(model), host_(host), chart_(chart), v_(vars) {}

void GraphDrawing::PaintNow() {
    if (Paint) Paint();
}

void GraphDrawing::ApplyLook() {
    GraphState& g = m_.graph;
    chart_.background = g.GraphBackColor;
    // Text is colour 15 on background 0, and colour 0 on any other background.
    g.GraphTextColor = g.GraphBackColor == 0 ? 15 : 0;
    // Only sets both counted in `GraphLineCounts[1]` and present in the chart are styled.
    const int sets = std::min<int>(g.GraphLineCounts[1], chart_.NumSets());
    // Style 1 printed in black and white uses line patterns like style 0, not thickness.
    const bool lines = g.GraphStyle == 0 || (g.GraphStyle == 1 && g.PrintBlackWhite == 1);
    if (lines) {
        chart_.type = ChartType::Line;
        chart_.byThickness = false;
        chart_.printStyle = g.PrintBlackWhite == 1;
        // Also capped at `kGraphMaxSets`, since `LinePatterns` is indexed by set - 1.
        for (int s = 1; s <= sets && s <= kGraphMaxSets; ++s) chart_.SetPattern(s, v_.LinePatterns[s - 1]);
    } else if (g.GraphStyle == 1) {
        chart_.type = ChartType::Line;
        chart_.byThickness = true;
        chart_.printStyle = false;
        // Thick lines are at least 2 wide, and the raised width is kept in the settings.
        if (g.GraphLineWidth < 2) g.GraphLineWidth = 2;
        for (int s = 1; s <= sets; ++s) chart_.SetThickness(s, g.GraphLineWidth);
    } else {
        switch (g.GraphStyle) {
            case 2: chart_.type = ChartType::Area; break;
            case 3: chart_.type = ChartType::Bar; break;
            case 4: chart_.type = ChartType::Tape; break;
            // Any style above 4 (or below 0) draws as Area3D.
            default: chart_.type = ChartType::Area3D; break;
        }
        chart_.byThickness = false;
        chart_.printStyle = false;
        for (int s = 1; s <= sets; ++s) chart_.SetPattern(s, 0);
    }
}

void GraphDrawing::DrawGraph() {
    GraphState& g = m_.graph;
    Step([&] { ApplyLook(); });
    Step([&] {
        if (UpdateCursorMenuCaption) UpdateCursorMenuCaption();
    });
    if (v_.PlotEmpty) {
        // Bare axes: no title, and no scale or label of an earlier graph.
        chart_.xAxis = ChartAxis{};
        chart_.yAxis = ChartAxis{};
        chart_.xLabelTexts.clear();
        Step([&] { chart_.Draw(); });
        PaintNow();
        host_.DoEvents();
        return;
    }

    // Working limits.
    double xMax = v_.GraphExtentXMax, xMin = v_.GraphExtentXMin;
    double yMax = v_.GraphExtentYMax, yMin = v_.GraphExtentYMin;
    std::optional<AxisRanges> current;
    // A step counts only without auto-scale; with auto-scale any step left over is cleared and the
    // extents are used.
    const bool stepPending = g.GraphAutoScale != 1 && (g.GraphShiftStep != 0 || g.GraphStretchStep != 0);
    if (g.GraphAutoScale == 1) {
        g.GraphShiftStep = 0;
        g.GraphStretchStep = 0;
    } else if (stepPending) {
        current = ComputeAxisRanges(1);
        // Non-line styles get no ranges from `ComputeAxisRanges`, so the shown axes are read
        // directly, with their `step` as the division size.
        if (!current)
            current =
                AxisRanges{chart_.ShownX().max, chart_.ShownX().min, chart_.ShownX().Divisions(), chart_.ShownX().step,
                           chart_.ShownY().max, chart_.ShownY().min, chart_.ShownY().Divisions(), chart_.ShownY().step};
        xMax = current->xMax, xMin = current->xMin, yMax = current->yMax, yMin = current->yMin;
        double& hi = g.GraphStepAxis == 0 ? xMax : yMax;
        double& lo = g.GraphStepAxis == 0 ? xMin : yMin;
        const double d = g.GraphStepAxis == 0 ? current->xDivision : current->yDivision;
        if (g.GraphShiftStep != 0) {
            // For example, x 0..10 with division 2 and shift +1 becomes 2..12.
            hi += g.GraphShiftStep * d;
            lo += g.GraphShiftStep * d;
        } else {
            const double newHi = hi + g.GraphStretchStep * d;
            const double newLo = lo - g.GraphStretchStep * d;
            // A stretch that would leave less than a fifth of the span is halved: 0..10, division
            // 2, stretch -2 would give 4..6 (span 2, not above 2), so it gives 2..8 instead.
            if (newHi - newLo < 0.2 * (hi - lo)) {
                hi += 0.5 * g.GraphStretchStep * d;
                lo -= 0.5 * g.GraphStretchStep * d;
            } else {
                hi = newHi;
                lo = newLo;
            }
        }
    } else {
        // User limits that are unset, or whose x maximum is 0, are seeded with the extents on all
        // four limits.
        if (!g.GraphUserXMax || *g.GraphUserXMax == 0) {
            g.GraphUserXMax = v_.GraphExtentXMax;
            g.GraphUserXMin = v_.GraphExtentXMin;
            g.GraphUserYMax = v_.GraphExtentYMax;
            g.GraphUserYMin = v_.GraphExtentYMin;
        }
        xMax = *g.GraphUserXMax;
        xMin = g.GraphUserXMin.value_or(0);
        yMax = g.GraphUserYMax.value_or(0);
        yMin = g.GraphUserYMin.value_or(0);
    }
    const bool shifting = stepPending && g.GraphShiftStep != 0;
    const bool userLimits = g.GraphAutoScale != 1 && !stepPending;

    // One axis: returns false when the view is refused and the axis keeps its settings.
    auto axis = [&](bool isX, double hi, double lo, double extentSpan, ChartAxis& out, std::string& format) {
        // A graph whose points all share one x (or one y) has no span on that axis: the axis is
        // still scaled about them, so that they lie on it.
        const bool wide = AxisTakesSpan(hi - lo, extentSpan);
        // A refused view writes nothing, so the chart axis and its `drawn` record keep their
        // earlier values. For example, data of span 100 with a view of span 4 is refused, since 4
        // is not above 4.5.
        if (!wide) return;
        double top = 0, bottom = 0;
        int count = 0;
        std::vector<std::string> labels;
        GraphWindowVars::DrawnScale& drawn = isX ? v_.DrawnX : v_.DrawnY;
        bool keep = false;
        if (shifting) {
            top = hi;
            bottom = lo;
            const double d = isX ? current->xDivision : current->yDivision;
            const bool stepped = (g.GraphStepAxis == 0) == isX;
            if (SameSideOfZero(top, bottom)) {
                // Divisions of the step's size: 2..12 with division 2 gives 5.
                count = static_cast<int>(std::floor((top - bottom) / d + 0.5));
            } else {
                // On the stepped axis, a shift that leaves the larger part below zero is undone,
                // with a beep.
                if (stepped && std::fabs(bottom) > std::fabs(top)) {
                    top -= g.GraphShiftStep * d;
                    bottom -= g.GraphShiftStep * d;
                    host_.Beep();
                }
                // The divisions of the larger side, so that the division size stays.
                count = static_cast<int>(std::floor(std::max(std::fabs(top), std::fabs(bottom)) / d + 0.5));
            }
            // An axis always gets at least one division.
            if (count < 1) count = 1;
        } else if (userLimits && SameScale(hi, lo, drawn)) {
            // The limits asked for are those shown: the axis stays exactly as it is drawn (its
            // nice scale would round them once more).
            top = drawn.top;
            bottom = drawn.bottom;
            count = drawn.count;
            keep = true;
        } else {
            if (!(hi > lo)) {
                // One value only (a sweep of one point, a line that stays level): a span about it,
                // so that the scale has room and the value lies inside it.
                const double v = hi;
                // For example, 3 gives 2.5..3.5 (the 0.5 floor) and 100 gives 90..110.
                const double d = std::max(0.1 * std::fabs(v), 0.5);
                hi = v + d;
                lo = v - d;
            }
            try {
                const AxisScale s =
                    ComputeNiceAxisScale(hi, lo, isX && v_.CycleGraphData == 1, m_.prefs.AxisConvention == 1);
                top = s.top;
                bottom = s.bottom;
                count = s.count;
                labels = s.labels;
            } catch (const RunFault&) {}
        }
        // A kept axis reuses its drawn mask; otherwise the mask is chosen from the span asked for,
        // not from the rounded scale.
        format = keep ? drawn.format : isX ? XAxisLabelFormat(hi - lo) : YAxisLabelFormat(hi - lo);
        out.labelFormat = format;
        out.max = top;
        out.min = bottom;
        // Divisions are stored as a 16-bit count, clamped at 32767.
        out.divisions = static_cast<std::int16_t>(std::min(std::abs(count), 32767));
        out.userScale = true;
        // Recording the scale lets the next drawing with the same user limits match it in
        // `SameScale` and keep it exactly.
        drawn = GraphWindowVars::DrawnScale{true, top, bottom, count, format};
        // Label texts are 1-based. A kept x axis leaves the earlier label texts in place.
        if (isX && !keep) {
            chart_.xLabelTexts.clear();
            for (std::size_t i = 0; i < labels.size(); ++i) chart_.xLabelTexts[static_cast<int>(i) + 1] = labels[i];
        }
    };
    // Y is scaled before x, and each in its own step, so a fault on one axis still lets the other
    // be set.
    Step([&] { axis(false, yMax, yMin, v_.GraphExtentYMax - v_.GraphExtentYMin, chart_.yAxis, v_.GraphYFormat); });
    Step([&] { axis(true, xMax, xMin, v_.GraphExtentXMax - v_.GraphExtentXMin, chart_.xAxis, v_.GraphXFormat); });
    // The axes actually set, after nice rounding, become the user limits, so later redraws show
    // the same axes.
    if (stepPending) {
        // The step is done: its axes are the user limits from now on.
        g.GraphUserXMax = chart_.xAxis.max;
        g.GraphUserXMin = chart_.xAxis.min;
        g.GraphUserYMax = chart_.yAxis.max;
        g.GraphUserYMin = chart_.yAxis.min;
        g.GraphShiftStep = 0;
        g.GraphStretchStep = 0;
    }

    Step([&] {
        // Style 1 gives a solid main grid plus the fine grid below, -1 gives no grid, and any
        // other value gives style-2 grid lines.
        if (g.GraphGridStyle == 1) {
            chart_.grid = true;
            chart_.gridStyle = 0;
        } else if (g.GraphGridStyle == -1) {
            chart_.grid = false;
            chart_.gridStyle = 5;
        } else {
            chart_.grid = true;
            chart_.gridStyle = 2;
        }
    });
    Step([&] { chart_.Draw(); });
    Step([&] { DrawTitle(); });
    PaintNow();
    host_.DoEvents();
    // The fine grid is added after the draw, since it reads the axes as the chart shows them; the
    // plot is then painted a second time.
    if (g.GraphGridStyle == 1) {
        Step([&] { ComputeAxisRanges(0); });
        PaintNow();
        host_.DoEvents();
    }
}

void GraphDrawing::DrawTitle() {
    const GraphState& g = m_.graph;
    // A new title is used only when it is non-empty and new titles are switched on.
    const std::string title =
        !g.GraphNewTitle.empty() && g.UseNewGraphTitles != 0 ? g.GraphNewTitle : m_.sweep.GraphTitle;
    // Printing a page narrows the allowed width from 980 to 850. The size falls from 170 in steps
    // of 5 until the title fits, stopping at 5 even if it still does not fit.
    const double limit = 980 - 130 * g.GraphPagePrinting;
    double size = 170;
    while (size > 5 && Chart::TextWidth(size, title, surfaceHeight, *metrics) > limit) size -= 5;
    title_size_ = size;
    ChartAnnotation a;
    a.kind = ChartAnnotation::Kind::Text;
    a.x1 = 180;
    a.y1 = 940;
    a.fontSize = size;
    a.color = g.GraphTextColor;
    a.text = title;
    chart_.AddAnnotation(a);
}

std::optional<AxisRanges> GraphDrawing::ComputeAxisRanges(int mode) {
    // Only line styles 0 and 1 have ranges read back (and a fine grid).
    if (m_.graph.GraphStyle != 0 && m_.graph.GraphStyle != 1) return std::nullopt;
    const ShownAxis& x = chart_.ShownX();
    const ShownAxis& y = chart_.ShownY();
    AxisRanges r;
    r.xMax = x.max;
    r.xMin = x.min;
    r.xDivisions = x.Divisions();
    // The size of one division, or 0 when the axis has none.
    r.xDivision = r.xDivisions > 0 ? (r.xMax - r.xMin) / r.xDivisions : 0;
    r.yMax = y.max;
    r.yMin = y.min;
    r.yDivisions = y.Divisions();
    r.yDivision = r.yDivisions > 0 ? (r.yMax - r.yMin) / r.yDivisions : 0;
    if (mode != 0) return r;

    // Fine lines are colour 15 on background 7, else colour 8, dashed (pattern 2) and one unit
    // wide.
    const std::int16_t color = m_.graph.GraphBackColor == 7 ? 15 : 8;
    const ChartGeometry geo = chart_.Geometry(surfaceWidth, surfaceHeight, *metrics);
    auto fine = [&](bool isX, int divisions, double size) {
        if (divisions < 1) return;
        const int sub = FineGridSubdivisions(size, divisions);
        const int n = divisions * sub;
        const double extent = isX ? geo.plotWidth : geo.plotHeight;
        for (int i = 1; i < n; ++i) {
            // Every `sub`-th line lies on a main grid line and is skipped: 4 divisions with 5
            // subdivisions gives n = 20 and 16 fine lines.
            if (i % sub == 0) continue;
            const double at = extent * i / n;
            ChartAnnotation a;
            a.width = 1;
            a.pattern = 2;
            a.color = color;
            if (isX) {
                a.x1 = a.x2 = geo.plotLeft + at;
                a.y1 = geo.plotBottom;
                a.y2 = geo.plotBottom + geo.plotHeight;
            } else {
                a.y1 = a.y2 = geo.plotBottom + at;
                a.x1 = geo.plotLeft;
                a.x2 = geo.plotLeft + geo.plotWidth;
            }
            chart_.AddAnnotation(a);
        }
    };
    fine(true, r.xDivisions, r.xDivision);
    fine(false, r.yDivisions, r.yDivision);
    return r;
}

void GraphDrawing::Wait(double seconds) {
    // The screen must show each phase of a blink, so the wait lets the painting through.
    WaitOnClock(host_, seconds, WhileWaiting::RunEvents);
}

void GraphDrawing::SetLineHidden(int set, int mode) {
    // The first blink of set 1 in a window's life blinks set 2 once first. (Only a blink: showing
    // or hiding set 2 in its place would change a set the person did not mark.)
    if (mode == 0 && set <= 1 && v_.HiddenLinePass != 1 && chart_.NumSets() > 1) {
        // Pass 2 marks the nested blink of set 2: one cycle and no redraw. Setting 1 afterwards
        // stops this from running again while `HiddenLinePass` stays 1.
        v_.HiddenLinePass = 2;
        SetLineHidden(2, mode);
        v_.HiddenLinePass = 1;
    }
    if (set < 1 || set > chart_.NumSets()) return;
    // Only points up to the last one not already hidden are flagged, so trailing hidden points
    // stay hidden. For example, with 10 points and 9 and 10 hidden, p is 8; if every point is
    // hidden, all of them are flagged.
    int p = chart_.NumPoints();
    while (p >= 1 && chart_.Hidden(set, p)) --p;
    if (p < 1) p = chart_.NumPoints();
    auto flag = [&](bool hidden) {
        for (int j = 1; j <= p; ++j) chart_.SetHidden(set, j, hidden);
        chart_.Redraw();
        PaintNow();
    };
    if (mode == 0) {
        // A full blink is six hide/show cycles of 0.2 s each phase, 2.4 s in all, and ends with
        // the set shown.
        const int cycles = v_.HiddenLinePass == 2 ? 1 : 6;
        for (int c = 0; c < cycles; ++c) {
            flag(true);
            Wait(0.2);
            flag(false);
            Wait(0.2);
        }
        if (v_.HiddenLinePass != 2) DrawGraph();
        return;
    }
    // Mode 1 hides only a marked set within `kGraphMaxSets`; mode 3 hides; mode 2 shows.
    const bool hidden = mode == 1 ? (set <= kGraphMaxSets && v_.LineHiddenMark[set - 1] == 1) : mode == 3;
    flag(hidden);
    if (mode == 1) {
        DrawGraph();
        if (DrawGraphLegend) DrawGraphLegend();
    }
}

bool GraphDrawing::ApplyHiddenLines(int hide) {
    m_.graph.HideMarkedLines = static_cast<std::int16_t>(hide);
    bool any = false;
    for (int s = 1; s <= chart_.NumSets() && s <= kGraphMaxSets; ++s) {
        if (v_.LineHiddenMark[s - 1] == 1) {
            any = true;
            // Hide 0 gives mode 2 (show) and hide 1 gives mode 3 (hide). Neither mode draws the
            // graph again; each only redraws and paints the chart.
            SetLineHidden(s, hide + 2);
        }
    }
    return any;
}

}  // namespace kv
