/*
 * Keeps a chart's data sets and axes and turns them into a display list. Each set holds x, y and a
 * flag byte per point, plus a color, pattern and thickness, with 1-based indices checked by Index.
 * Draw and Redraw fix the shown axes; Geometry, the view/data conversions, InView, HitPoint and
 * Render all read them, so changed data shows on the axes only after the next Draw or Redraw.
 * Render works in view units 1000 high and emits the background, grid, axes, ticks, sets,
 * annotations, cursor and zoom band in that order.
 */
#include "graphs/chart.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "graphs/axis_scale.h"
#include "model/graph_colors.h"
#include "platform/canvas.h"
#include "platform/conv.h"
#include "platform/run_fault.h"

namespace kv {
namespace {

// Layout of the plot in view units.
constexpr double kLeftBlank = 80;    // the window keeps this strip off its left edge
constexpr double kRightBlank = 125;  // and this one under the legend strip
constexpr double kPlotTop = 900;     // the title stands above
constexpr double kPlotBottom = 82;
constexpr double kLabelEm = 24;  // tick label height
constexpr double kLabelGap = 10;
constexpr double kTickLength = 8;
constexpr double kLibraryFontPerUnit = 4;  // library font sizes per view unit of height
constexpr double kEps = 1e-9;
// The bits of a point's hidden flags.
constexpr std::uint8_t kHiddenBit = 1;
constexpr std::uint8_t kNoFigureBit = 2;
constexpr double kPointMark = 6;  // half the side of the square that marks a lone point

// The em is a thousandth of the height in twips, and twenty twips make a point: 24 units on a
// chart 3000 twips high are 72 twips, a 3.6-point font.
FontSpec FontOfEm(double emUnits, double heightTwips) {
    FontSpec f;
    f.name = "MS Sans Serif";
    f.size = emUnits * heightTwips / 1000.0 / 20.0;
    return f;
}

// Converts twips back to view units; a height of zero or less gives 0 instead of dividing by it.
double UnitsOfTwips(double twips, double heightTwips) { return heightTwips <= 0 ? 0 : twips * 1000.0 / heightTwips; }

// Indices outside 0..15 are clamped into that range before the lookup.
Color Palette(int n) { return QBColor(std::clamp(n, 0, 15)); }

std::int16_t TextColorOn(std::int16_t background) { return background == 0 ? 15 : 0; }

std::int16_t GridColorOn(std::int16_t background) {
    if (background == 15) return 7;
    return 8;
}

// A rough step of 1, 2, 2.5 or 5 times a power of ten giving about five divisions.
double RoughStep(double span) {
    // Examples: a span of 12 gives a raw 2.4 and a step of 2.5; a span of 37 gives a raw 7.4 and,
    // past 5, a step of 10; a span not above zero, or NaN, gives 1.
    if (!(span > 0)) return 1;
    const double raw = span / 5;
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (m * p >= raw - kEps * raw) return m * p;
    }
    return 10 * p;
}

// Liang-Barsky in view units.
bool Clip(double& x1, double& y1, double& x2, double& y2, double left, double bottom, double right, double top) {
    // Shrinks the segment in place to the part of it inside the rectangle, kept as t0..t1 along
    // it; false when none of it is inside.
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - bottom, top - y1};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this edge is rejected only when it lies wholly outside that edge;
        // otherwise the edge cannot cut it.
        if (p[i] == 0) {
            if (q[i] < -kEps) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    const double ax = x1, ay = y1;
    x1 = ax + t0 * dx;
    y1 = ay + t0 * dy;
    x2 = ax + t1 * dx;
    y2 = ay + t1 * dy;
    return true;
}

}  // namespace

// ---- Data

void Chart::SetNumSets(int sets) {
    // Resizing keeps the existing sets, and the call below gives any new set vectors of the
    // current point count, all zeros.
    if (sets < 1) throw RunFault(FaultCode::InvalidCall);
    sets_ = sets;
    data_.resize(static_cast<std::size_t>(sets));
    SetNumPoints(std::max(points_, 1));
}

// Fewer points drops the last ones of each set; more points adds new ones at 0, 0 with clear
// flags.
void Chart::SetNumPoints(int points) {
    if (points < 1) throw RunFault(FaultCode::InvalidCall);
    points_ = points;
    for (SetData& d : data_) {
        d.x.resize(static_cast<std::size_t>(points), 0.0f);
        d.y.resize(static_cast<std::size_t>(points), 0.0f);
        d.hidden.resize(static_cast<std::size_t>(points), 0);
    }
    Touch();
}

// Checks both 1-based indices and throws SubscriptOutOfRange, but returns only the point's 0-based
// index: callers pick the set themselves with data_[set - 1].
std::size_t Chart::Index(int set, int point) const {
    if (set < 1 || set > sets_ || point < 1 || point > points_) throw RunFault(FaultCode::SubscriptOutOfRange);
    return static_cast<std::size_t>(point - 1);
}

void Chart::SetPoint(int set, int point, float x, float y) {
    const std::size_t i = Index(set, point);
    data_[set - 1].x[i] = x;
    data_[set - 1].y[i] = y;
    // Setting a point's values gives it its figure back; its hidden flag stays as it was.
    data_[set - 1].hidden[i] &= static_cast<std::uint8_t>(~kNoFigureBit);
    Touch();
}
float Chart::X(int set, int point) const { return data_[set - 1].x[Index(set, point)]; }
float Chart::Y(int set, int point) const { return data_[set - 1].y[Index(set, point)]; }
void Chart::SetHidden(int set, int point, bool hidden) {
    std::uint8_t& flags = data_[set - 1].hidden[Index(set, point)];
    flags = static_cast<std::uint8_t>(hidden ? flags | kHiddenBit : flags & ~kHiddenBit);
    Touch();
}
// True for either bit, so a point without a figure counts as hidden wherever the flags are tested,
// except in the x extents of ShowAxis.
bool Chart::Hidden(int set, int point) const { return data_[set - 1].hidden[Index(set, point)] != 0; }
void Chart::SetNoFigure(int set, int point) {
    data_[set - 1].hidden[Index(set, point)] |= kNoFigureBit;
    Touch();
}
bool Chart::HasFigure(int set, int point) const {
    return (data_[set - 1].hidden[Index(set, point)] & kNoFigureBit) == 0;
}

void Chart::SetSetColor(int set, std::int16_t color) {
    (void)Index(set, 1);
    // Color 0 is accepted and, in Render, stands for the set's default line color.
    if (color < 0 || color > 15) throw RunFault(FaultCode::InvalidCall);
    data_[set - 1].color = color;
    Touch();
}
std::int16_t Chart::SetColor(int set) const {
    (void)Index(set, 1);
    return data_[set - 1].color;
}
void Chart::SetPattern(int set, std::int16_t pattern) {
    (void)Index(set, 1);
    // Pattern and thickness are stored unchecked; Render clamps the pattern to 0..4 and the width
    // to at least 1.
    data_[set - 1].pattern = pattern;
    Touch();
}
std::int16_t Chart::Pattern(int set) const {
    (void)Index(set, 1);
    return data_[set - 1].pattern;
}
void Chart::SetThickness(int set, std::int16_t thickness) {
    (void)Index(set, 1);
    data_[set - 1].thickness = thickness;
    Touch();
}
std::int16_t Chart::Thickness(int set) const {
    (void)Index(set, 1);
    return data_[set - 1].thickness;
}

// ---- Axes

ShownAxis Chart::ShowAxis(const ChartAxis& axis, bool isX) const {
    double max = axis.max, min = axis.min;
    // The sign of the divisions is dropped, and at least one division is kept.
    int divisions = std::max<int>(1, std::abs(axis.divisions));
    if (!axis.userScale) {
        // The extents of the shown points, rounded out to whole steps.
        double lo = std::numeric_limits<double>::infinity(), hi = -lo;
        for (const SetData& d : data_) {
            for (int j = 0; j < points_; ++j) {
                // A point without a figure still has its motion value: it counts on the x axis.
                const std::uint8_t hidden = isX ? d.hidden[j] & ~kNoFigureBit : d.hidden[j];
                if (hidden) continue;
                const double v = isX ? d.x[j] : d.y[j];
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        }
        // When no point is shown, lo stays above hi and the axis becomes 0..1; when all shown
        // values are one value v, it becomes v-1..v+1.
        if (!(lo <= hi)) lo = 0, hi = 1;
        if (hi == lo) lo -= 1, hi += 1;
        const double step = RoughStep(hi - lo);
        min = step * std::floor(lo / step + kEps);
        max = step * std::ceil(hi / step - kEps);
        divisions = std::max(1, static_cast<int>(std::lround((max - min) / step)));
        // Across zero, only the larger side's steps are counted. Example: y from -3 to 12 gives a
        // step of 5, limits -5..15 and 3 divisions.
        if (min < 0 && max > 0) divisions = static_cast<int>(std::lround(std::max(max, -min) / step));
    }
    // A user scale whose max is not above its min is shown as min..min+1, which keeps every later
    // division by the span defined.
    if (!(max > min)) max = min + 1;
    ShownAxis s;
    s.max = max;
    s.min = min;
    // The step is the larger side over the divisions, and above and below are the steps needed to
    // reach each limit, rounded up: a user scale of -5..10 in 5 divisions has step 2, above 5 and
    // below 3.
    if (min < 0 && max > 0) {
        s.step = std::max(max, -min) / divisions;
        s.above = std::max(0, static_cast<int>(std::ceil(max / s.step - 1e-6)));
        s.below = std::max(0, static_cast<int>(std::ceil(-min / s.step - 1e-6)));
    } else {
        s.step = (max - min) / divisions;
        s.above = divisions;
        s.below = 0;
    }
    return s;
}

std::vector<double> AxisTicks(const ShownAxis& axis) {
    std::vector<double> ticks;
    const double tol = 1e-6 * std::max(std::fabs(axis.step), 1e-300);
    // Across zero, ticks are multiples of the step counted from zero and kept within min..max:
    // -5..10 with step 2 gives -4 through 10, with -6 dropped. Otherwise they run from min, above
    // + 1 of them.
    if (axis.below > 0 || (axis.min < 0 && axis.max > 0)) {
        for (int k = -axis.below; k <= axis.above; ++k) {
            const double v = k * axis.step;
            if (v >= axis.min - tol && v <= axis.max + tol) ticks.push_back(v);
        }
    } else {
        for (int k = 0; k <= axis.above; ++k) ticks.push_back(axis.min + k * axis.step);
    }
    return ticks;
}

// Draw and Redraw both recompute the shown axes; only Draw also drops the annotations the program
// added.
void Chart::Draw() {
    shownX_ = ShowAxis(xAxis, true);
    shownY_ = ShowAxis(yAxis, false);
    annotations_.clear();
    Touch();
}

void Chart::Redraw() {
    shownX_ = ShowAxis(xAxis, true);
    shownY_ = ShowAxis(yAxis, false);
    Touch();
}

void Chart::AddAnnotation(ChartAnnotation a) {
    annotations_.push_back(std::move(a));
    Touch();
}

// The library font size over kLibraryFontPerUnit gives the em in view units, and the measured
// width is returned in view units.
double Chart::TextWidth(double fontSize, const std::string& text, double heightTwips, const TextMetrics& metrics) {
    const FontSpec font = FontOfEm(fontSize / kLibraryFontPerUnit, heightTwips);
    return UnitsOfTwips(metrics.WidthTwips(font, text), heightTwips);
}

// ---- Layout

namespace {

// The label of the gridline at `v`: its value exactly, in the axis' mask widened to the decimals
// the gridlines need.
std::string TickLabel(const Chart& chart, const ChartAxis& axis, const ShownAxis& shown, double v, int n, bool isX) {
    // A text set for the n-th x tick, counted from 1, replaces that tick's number.
    if (isX) {
        const auto it = chart.xLabelTexts.find(n);
        if (it != chart.xLabelTexts.end()) return it->second;
    }
    // A value that is zero up to the rounding of k x step is written as 0, not as a tiny or
    // negative residue.
    if (std::fabs(v) < 1e-12 * std::max(1.0, std::fabs(shown.step))) v = 0;
    if (axis.labelFormat.empty()) return Trim(NumText(v));
    // The origin is the one AxisTicks counts from, so the widened mask covers every tick's value.
    const double origin = shown.below > 0 || (shown.min < 0 && shown.max > 0) ? 0 : shown.min;
    return Trim(Format(v, GridlineLabelFormat(axis.labelFormat, shown.step, origin)));
}

// How the x axis' labels are set: in `font`, or a smaller one where the labels would otherwise run
// into each other (long labels on a narrow plot, as on a printed page), so that each ends a label
// gap short of the next; where even the smallest (seven tenths of the size) is too wide, only every
// `every`-th line is labelled, counted from zero where the axis shows it, else from the first.
struct XLabelLayout {
    FontSpec font;
    std::size_t every = 1;
    std::size_t from = 0;
    // A label shows when its index equals from modulo every; every is added before from % every is
    // subtracted, so the unsigned sum cannot wrap. Example: every 3 and from 4 show labels 1, 4
    // and 7.
    bool Shown(std::size_t i) const { return (i + every - from % every) % every == 0; }
};

XLabelLayout FitXLabels(const FontSpec& font, const std::vector<std::string>& labels, const std::vector<double>& ticks,
                        const std::vector<double>& at, double heightTwips, const TextMetrics& metrics) {
    constexpr double kSmallestShare = 0.7;
    XLabelLayout layout;
    layout.font = font;
    const double reach = ticks.empty() ? 0 : std::max(std::fabs(ticks.front()), std::fabs(ticks.back()));
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        // from becomes the zero tick, judged against the largest tick; with no zero tick it stays
        // 0, the first.
        if (std::fabs(ticks[i]) <= 1e-9 * reach) layout.from = i;
    }
    const auto fits = [&](const XLabelLayout& l) {
        // Starting at labels.size() means that no label has been shown yet.
        std::size_t before = labels.size();
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (!l.Shown(i)) continue;
            if (before < labels.size()) {
                const double half = (UnitsOfTwips(metrics.WidthTwips(l.font, labels[before]), heightTwips) +
                                     UnitsOfTwips(metrics.WidthTwips(l.font, labels[i]), heightTwips)) /
                                    2;
                // Two neighbouring shown labels fit when their centres are at least half their
                // widths' sum, plus the label gap, apart.
                if (std::fabs(at[i] - at[before]) < half + kLabelGap) return false;
            }
            before = i;
        }
        return true;
    };
    // Each try tests the current font before shrinking it, so the font ends at 0.9, 0.8 or 0.7 of
    // the size, and at 0.7 even if that still does not fit.
    for (double share = 0.9; !fits(layout) && share >= kSmallestShare - 1e-9; share -= 0.1) {
        layout.font.size = font.size * share;
    }
    while (!fits(layout) && layout.every < labels.size()) ++layout.every;
    // Thinning ends at the latest when every reaches the label count, since then only one label
    // shows and nothing can collide.
    return layout;
}

}  // namespace

ChartGeometry Chart::Geometry(double widthTwips, double heightTwips, const TextMetrics& metrics) const {
    ChartGeometry g;
    // The view is 1000 units high and as wide as the aspect gives: a chart 6000 by 3000 twips is
    // 2000 units wide, and a zero height falls back to 1000.
    g.viewWidth = heightTwips > 0 ? 1000.0 * widthTwips / heightTwips : 1000;
    const FontSpec font = FontOfEm(kLabelEm, heightTwips);
    double labelWidth = 0;
    const std::vector<double> ticks = AxisTicks(shownY_);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const std::string t = TickLabel(*this, yAxis, shownY_, ticks[i], static_cast<int>(i) + 1, false);
        labelWidth = std::max(labelWidth, UnitsOfTwips(metrics.WidthTwips(font, t), heightTwips));
    }
    // The plot starts right of the widest y label, its gap and the tick, so Geometry depends on
    // the shown y axis set by Draw or Redraw.
    g.plotLeft = kLeftBlank + labelWidth + kLabelGap + kTickLength;
    g.plotBottom = kPlotBottom;
    g.plotWidth = std::max(10.0, g.viewWidth - kRightBlank - g.plotLeft);
    g.plotHeight = kPlotTop - kPlotBottom;
    // Where an axis spans zero, its cross point is where zero falls; otherwise it is the plot's
    // left or bottom edge.
    g.crossX = shownX_.min < 0 && shownX_.max > 0 ? ViewX(0, g) : g.plotLeft;
    g.crossY = shownY_.min < 0 && shownY_.max > 0 ? ViewY(0, g) : g.plotBottom;
    return g;
}

double Chart::ViewX(double dataX, const ChartGeometry& g) const {
    // Linear in the shown axis, which relies on ShowAxis keeping max above min; DataX and DataY
    // below invert these.
    return g.plotLeft + (dataX - shownX_.min) * g.plotWidth / (shownX_.max - shownX_.min);
}
double Chart::ViewY(double dataY, const ChartGeometry& g) const {
    return g.plotBottom + (dataY - shownY_.min) * g.plotHeight / (shownY_.max - shownY_.min);
}
double Chart::DataX(double viewX, const ChartGeometry& g) const {
    return shownX_.min + (viewX - g.plotLeft) * (shownX_.max - shownX_.min) / g.plotWidth;
}
double Chart::DataY(double viewY, const ChartGeometry& g) const {
    return shownY_.min + (viewY - g.plotBottom) * (shownY_.max - shownY_.min) / g.plotHeight;
}

bool Chart::InView(double dataX, double dataY) const {
    const auto within = [](double v, const ShownAxis& a) {
        // The tolerance scales with the axis' span or size, so a point lying on a limit still
        // counts as in view despite rounding.
        const double tol = 1e-9 * std::max(std::fabs(a.max - a.min), std::max(std::fabs(a.max), std::fabs(a.min)));
        return v >= a.min - tol && v <= a.max + tol;
    };
    return within(dataX, shownX_) && within(dataY, shownY_);
}

std::optional<ChartHit> Chart::HitPoint(double viewX, double viewY, double radius, const ChartGeometry& g) const {
    std::optional<ChartHit> best;
    double bestDistance = radius;
    for (int s = 1; s <= sets_; ++s) {
        for (int p = 1; p <= points_; ++p) {
            if (Hidden(s, p)) continue;
            const double d = std::hypot(ViewX(X(s, p), g) - viewX, ViewY(Y(s, p), g) - viewY);
            // The first point within the radius is taken even at the radius itself; later points
            // must be strictly nearer, so ties go to the lower set, then the lower point.
            if (d <= bestDistance && (!best || d < bestDistance)) {
                bestDistance = d;
                best = ChartHit{s, p};
            }
        }
    }
    return best;
}

DisplayList Chart::Render(double widthTwips, double heightTwips, const TextMetrics& metrics) const {
    DisplayList list;
    const ChartGeometry g = Geometry(widthTwips, heightTwips, metrics);
    list.Clear(Palette(background));
    list.SetSmooth(true);
    ScaleMapping view;
    view.left = 0;
    view.top = 1000;
    view.width = g.viewWidth;
    // The negative height puts view y = 1000 at the device's top, so view y grows upward like the
    // data; each op carries this mapping.
    view.height = -1000;
    view.deviceWidth = widthTwips;
    view.deviceHeight = heightTwips;
    const std::int16_t textColor = TextColorOn(background);

    auto op = [&](DrawOpKind kind, double x1, double y1, double x2, double y2, std::int16_t color, int width = 1,
                  int style = 0) {
        DrawOp o;
        o.kind = kind;
        o.x1 = x1;
        o.y1 = y1;
        o.x2 = x2;
        o.y2 = y2;
        o.color = Palette(color);
        o.width = width;
        o.style = style;
        o.mapping = view;
        return o;
    };
    auto line = [&](double x1, double y1, double x2, double y2, std::int16_t color, int width = 1, int style = 0) {
        list.Add(op(DrawOpKind::Line, x1, y1, x2, y2, color, width, style));
    };
    auto filledBox = [&](double x1, double y1, double x2, double y2, std::int16_t color) {
        DrawOp o = op(DrawOpKind::Box, x1, y1, x2, y2, color);
        o.fillStyle = kFillSolid;
        o.fillColor = Palette(color);
        list.Add(o);
    };
    auto text = [&](double left, double top, const std::string& t, std::int16_t color, const FontSpec& font) {
        DrawOp o = op(DrawOpKind::Text, left, top, 0, 0, color);
        o.text = t;
        o.font = font;
        list.Add(o);
    };

    // Background, grid, frame, zero axes, ticks and their labels.
    if (fillBackground) filledBox(0, 0, g.viewWidth, 1000, background);
    const double right = g.plotLeft + g.plotWidth;
    const double top = g.plotBottom + g.plotHeight;
    const std::vector<double> xTicks = AxisTicks(shownX_);
    const std::vector<double> yTicks = AxisTicks(shownY_);
    // A gridStyle of 5 draws no grid lines, 0 draws them solid, and any other value draws them
    // dotted.
    if (grid && gridStyle != 5) {
        const int style = gridStyle == 0 ? kDrawSolid : kDrawDot;
        const std::int16_t color = GridColorOn(background);
        for (double v : xTicks) {
            const double x = ViewX(v, g);
            // Gridlines within half a unit of the frame are skipped, since the frame is drawn
            // there.
            if (x > g.plotLeft + 0.5 && x < right - 0.5) line(x, g.plotBottom, x, top, color, 1, style);
        }
        for (double v : yTicks) {
            const double y = ViewY(v, g);
            if (y > g.plotBottom + 0.5 && y < top - 0.5) line(g.plotLeft, y, right, y, color, 1, style);
        }
    }
    // A zero axis is drawn only when Geometry put its cross point past the plot's left or bottom
    // edge, that is, when zero lies inside the plot.
    if (g.crossX > g.plotLeft) line(g.crossX, g.plotBottom, g.crossX, top, textColor);
    if (g.crossY > g.plotBottom) line(g.plotLeft, g.crossY, right, g.crossY, textColor);
    DrawOp frame = op(DrawOpKind::Box, g.plotLeft, g.plotBottom, right, top, textColor);
    list.Add(frame);

    const FontSpec labelFont = FontOfEm(kLabelEm, heightTwips);
    const double lineUnits = UnitsOfTwips(metrics.LineHeightTwips(labelFont), heightTwips);
    std::vector<std::string> xLabels;
    std::vector<double> xAt;
    for (std::size_t i = 0; i < xTicks.size(); ++i) {
        xLabels.push_back(TickLabel(*this, xAxis, shownX_, xTicks[i], static_cast<int>(i) + 1, true));
        xAt.push_back(ViewX(xTicks[i], g));
    }
    const XLabelLayout xLayout = FitXLabels(labelFont, xLabels, xTicks, xAt, heightTwips, metrics);
    for (std::size_t i = 0; i < xTicks.size(); ++i) {
        line(xAt[i], g.plotBottom, xAt[i], g.plotBottom - kTickLength, textColor);
        // Each x tick gets its mark, but only the labels FitXLabels keeps are written, centred
        // under the tick.
        if (!xLayout.Shown(i)) continue;
        const double w = UnitsOfTwips(metrics.WidthTwips(xLayout.font, xLabels[i]), heightTwips);
        text(xAt[i] - w / 2, g.plotBottom - kTickLength - 4, xLabels[i], textColor, xLayout.font);
    }
    for (std::size_t i = 0; i < yTicks.size(); ++i) {
        const double y = ViewY(yTicks[i], g);
        line(g.plotLeft, y, g.plotLeft - kTickLength, y, textColor);
        const std::string t = TickLabel(*this, yAxis, shownY_, yTicks[i], static_cast<int>(i) + 1, false);
        // Each y label is right-aligned to end a gap short of its tick, and raised half a line so
        // that the text, placed by its top, centres on the tick.
        const double w = UnitsOfTwips(metrics.WidthTwips(labelFont, t), heightTwips);
        // The whole gap kept for it: a printer's font may set the text a little wider than measured.
        text(g.plotLeft - kTickLength - kLabelGap - w, y + lineUnits / 2, t, textColor, labelFont);
    }

    // The data sets.
    for (int s = 1; s <= sets_; ++s) {
        const SetData& d = data_[s - 1];
        // A set whose points are all hidden, or all without a figure, draws nothing.
        if (std::all_of(d.hidden.begin(), d.hidden.end(), [](std::uint8_t h) { return h != 0; })) continue;
        std::int16_t color =
            d.color != 0 ? d.color : ReduceGraphColor(DefaultGraphLineColor(background, static_cast<std::int16_t>(s)));
        // Print style draws each set in color 0; line patterns apply only in print style, and only
        // when widths do not follow thickness.
        if (printStyle) color = 0;
        const int width = byThickness ? std::max<int>(1, d.thickness) : 1;
        const int style = printStyle && !byThickness ? std::clamp<int>(d.pattern, 0, 4) : 0;
        // Bars and areas stand on zero when the y axis spans it, else on the axis' bottom.
        const double baseline = shownY_.min < 0 && shownY_.max > 0 ? 0.0 : shownY_.min;
        const double baseY = ViewY(baseline, g);
        if (type == ChartType::Bar) {
            const double slot = g.plotWidth / points_;
            // Each slot is split into sets + 1 bar widths, and set s starts half a width in, s - 1
            // widths along: with 2 sets and a 60-unit slot, bars are 20 wide, set 1 from cx - 20
            // to cx and set 2 from cx to cx + 20.
            const double barWidth = slot / (sets_ + 1);
            for (int j = 0; j < points_; ++j) {
                if (d.hidden[j]) continue;
                const double cx = ViewX(d.x[j], g);
                const double x1 = cx - slot / 2 + barWidth * (s - 0.5);
                // A bar that would stick out of the plot sideways is left out; a bar's height is
                // clamped to the plot.
                if (x1 < g.plotLeft - kEps || x1 + barWidth > right + kEps) continue;
                const double y = std::clamp(ViewY(d.y[j], g), g.plotBottom, top);
                filledBox(x1, std::min(baseY, y), x1 + barWidth, std::max(baseY, y), color);
            }
            continue;
        }
        for (int j = 0; j + 1 < points_; ++j) {
            // A segment joins two neighbouring shown points only, so a hidden point breaks the
            // line.
            if (d.hidden[j] || d.hidden[j + 1]) continue;
            double x1 = ViewX(d.x[j], g), y1 = ViewY(d.y[j], g);
            double x2 = ViewX(d.x[j + 1], g), y2 = ViewY(d.y[j + 1], g);
            if (type != ChartType::Line) {
                // Areas: the band between the line and the base, in slices across the plot.
                const double a = std::min(x1, x2), b = std::max(x1, x2);
                // Area slices are about 3 view units wide; each is a box from the base up to the
                // line's height at its middle, kept within the plot both ways.
                const int slices = std::max(1, static_cast<int>((b - a) / 3));
                for (int k = 0; k < slices; ++k) {
                    const double sa = std::max(a + (b - a) * k / slices, g.plotLeft);
                    const double sb = std::min(a + (b - a) * (k + 1) / slices, right);
                    if (sb <= sa) continue;
                    const double mid = (sa + sb) / 2;
                    const double t = x2 == x1 ? 0 : (mid - x1) / (x2 - x1);
                    const double y = std::clamp(y1 + t * (y2 - y1), g.plotBottom, top);
                    filledBox(sa, std::min(baseY, y), sb, std::max(baseY, y), color);
                }
            }
            // The area is filled from the unclipped ends; only the line itself is clipped to the
            // plot.
            if (!Clip(x1, y1, x2, y2, g.plotLeft, g.plotBottom, right, top)) continue;
            line(x1, y1, x2, y2, color, width, style);
        }
        // A shown point that no line leaves (a set of one point, or one whose neighbours are hidden
        // or lie on it) would not be seen: it is marked with a small square.
        const auto at = [&](int j) { return std::pair{ViewX(d.x[j], g), ViewY(d.y[j], g)}; };
        for (int j = 0; j < points_; ++j) {
            if (d.hidden[j]) continue;
            const auto [px, py] = at(j);
            const double x = px;
            const double y = py;
            const auto joined = [&](int k) {
                if (k < 0 || k >= points_ || d.hidden[k]) return false;
                const auto [xk, yk] = at(k);
                return std::fabs(xk - x) > kEps || std::fabs(yk - y) > kEps;
            };
            // joined(k) is true for a shown neighbour at a different view position. With no such
            // neighbour on either side, the point gets a 12-unit square if it lies inside the
            // plot; bar charts have already moved on and never get here.
            if (joined(j - 1) || joined(j + 1)) continue;
            if (x < g.plotLeft - kEps || x > right + kEps || y < g.plotBottom - kEps || y > top + kEps) continue;
            filledBox(x - kPointMark, y - kPointMark, x + kPointMark, y + kPointMark, color);
        }
    }

    // What the program drew, then the overlay.
    for (const ChartAnnotation& a : annotations_) {
        switch (a.kind) {
            case ChartAnnotation::Kind::Line:
                if (a.width <= 0) break;  // a zero-width pen draws nothing
                // A pen wider than 1 is always solid; a pen of width 1 takes the pattern, clamped
                // to 0..4.
                line(a.x1, a.y1, a.x2, a.y2, a.color, std::max(1, a.width),
                     a.width > 1 ? 0 : std::clamp(a.pattern, 0, 4));
                break;
            case ChartAnnotation::Kind::Box:
                // Annotations are placed in view units, not data units; for a box, x2 and y2 are
                // its width and height.
                list.Add(op(DrawOpKind::Box, a.x1, a.y1, a.x1 + a.x2, a.y1 + a.y2, a.color));
                break;
            case ChartAnnotation::Kind::Text: {
                const FontSpec font = FontOfEm(a.fontSize / kLibraryFontPerUnit, heightTwips);
                const double h = UnitsOfTwips(metrics.LineHeightTwips(font), heightTwips);
                // The text's top is set one line height above y1, so y1 marks the bottom of the
                // text.
                text(a.x1, a.y1 + h, a.text, a.color, font);
                break;
            }
        }
    }
    if (cursorX) {
        const double x = ViewX(*cursorX, g);
        // The cursor is a data x; it is converted and drawn only when it falls within the plot.
        if (x >= g.plotLeft - kEps && x <= right + kEps) line(x, g.plotBottom, x, top, cursorColor, cursorWidth);
    }
    if (zoomBand) {
        // The zoom band's corners are in view units and may come in any order; they are sorted
        // into a box.
        list.Add(op(DrawOpKind::Box, std::min(zoomBand->x1, zoomBand->x2), std::min(zoomBand->y1, zoomBand->y2),
                    std::max(zoomBand->x1, zoomBand->x2), std::max(zoomBand->y1, zoomBand->y2), zoomBandColor));
    }
    return list;
}

}  // namespace kv
