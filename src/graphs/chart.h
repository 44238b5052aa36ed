#pragma once
// The charting layer of the graph window: a headless plot that holds data sets, axes and look, and
// lays itself out into a display list for any rectangle, so that the screen and the printed page
// share one renderer.
//
// Data: sets 1 to NumSets, points 1 to NumPoints (one count for all sets), each point an x and a y
// (32-bit floats), a hidden flag and a no-figure mark (a point whose cell holds no figure: never
// drawn, measured or read, whatever the hidden flag says; its x still counts on the x axis); per
// set a colour number (0 = none given: the default colour of its line number on the background),
// a line pattern (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot; shown in the black-and-white
// print style) and a thickness (pixels; used when the sets differ by thickness). Segments join consecutive points
// that are both shown; a set whose points are all hidden is not drawn.
//
// Axes: each has a maximum, a minimum, a division count, a binding (user) mode and a label mask.
// An axis that spans zero is divided from zero outwards: its step is the larger side divided by the
// division count, and it reports the divisions above and below zero apart. Without the user mode
// the axis takes the data extents of the shown points, rounded to whole steps.
//
// View units: the coordinates in which the program draws on the plot (title, fine grid) and reads
// its geometry: y from 0 at the bottom to 1000 at the top, x in the same unit from 0 at the left
// (so the width is 1000 x width / height). Library fonts are given in sizes of which 4 make one
// view unit of height. Annotations drawn by the program are kept in view units and cleared by Draw;
// the overlay (a cursor line and a zoom band) is painted last and never changes the plot.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/display_list.h"
#include "platform/text_metrics.h"

namespace kv {

enum class ChartType : std::int16_t { Line = 0, Area = 1, Bar = 2, Tape = 3, Area3D = 4 };

struct ChartAxis {
    double max = 1;
    double min = 0;
    std::int16_t divisions = 5;
    bool userScale = false;   // the limits above bind
    std::string labelFormat;  // Format mask of the tick labels; empty: general number text
};

// An axis as shown: limits, the divisions above and below zero (for an axis that does not span
// zero all are "above"), and the tick step.
struct ShownAxis {
    double max = 1;
    double min = 0;
    int above = 1;
    int below = 0;
    double step = 1;
    int Divisions() const { return above + below; }
};

// The plot area in view units, and where the axes cross.
struct ChartGeometry {
    double viewWidth = 1000;
    double plotLeft = 0;
    double plotBottom = 0;
    double plotWidth = 0;
    double plotHeight = 0;
    double crossX = 0;
    double crossY = 0;
};

// A figure the program drew on the plot in view units (line, box outline or text).
struct ChartAnnotation {
    enum class Kind { Line, Box, Text } kind = Kind::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends; box corner (x1, y1) and size (x2, y2); text at its bottom left
    int width = 1;
    int pattern = 0;
    std::int16_t color = 0;
    double fontSize = 100;
    std::string text;
};

struct ChartHit {
    int set = 0;
    int point = 0;
};

class Chart {
  public:
    // ---- Data
    void SetNumSets(int sets);
    int NumSets() const { return sets_; }
    void SetNumPoints(int points);
    int NumPoints() const { return points_; }
    // Points and sets counted from 1; out-of-range numbers are a subscript fault.
    void SetPoint(int set, int point, float x, float y);
    float X(int set, int point) const;
    float Y(int set, int point) const;
    void SetHidden(int set, int point, bool hidden);
    // Whether the point is not shown: hidden, or without a figure.
    bool Hidden(int set, int point) const;
    // Marks the point as without a figure until SetPoint gives it one.
    void SetNoFigure(int set, int point);
    bool HasFigure(int set, int point) const;
    void SetSetColor(int set, std::int16_t color);
    std::int16_t SetColor(int set) const;
    void SetPattern(int set, std::int16_t pattern);
    std::int16_t Pattern(int set) const;
    void SetThickness(int set, std::int16_t thickness);
    std::int16_t Thickness(int set) const;

    // ---- Look
    std::int16_t background = 0;  // colour number
    ChartType type = ChartType::Line;
    bool byThickness = false;  // sets differ by thickness, else by pattern
    bool printStyle = false;   // black-and-white print: black lines in their patterns
    ChartAxis xAxis;
    ChartAxis yAxis;
    // Text of x-axis label n (1 for the first tick), replacing its number.
    std::map<int, std::string> xLabelTexts;
    bool grid = true;
    int gridStyle = 2;  // 2 dotted, 0 solid, 5 none
    // The background is painted under the plot; a drawing placed on paper leaves the page showing.
    bool fillBackground = true;

    // ---- Commands
    // Works out the shown axes from the axis settings and the data, and clears the annotations.
    void Draw();
    // After hidden flags changed: the same as Draw for the axes, keeping the annotations.
    void Redraw();
    // Bumped by every change that needs painting again.
    std::uint64_t Revision() const { return revision_; }

    // ---- Read-back (of the last Draw)
    const ShownAxis& ShownX() const { return shownX_; }
    const ShownAxis& ShownY() const { return shownY_; }
    // The layout on a surface of this size, in twips.
    ChartGeometry Geometry(double widthTwips, double heightTwips, const TextMetrics& metrics) const;

    // ---- Drawing of the program in view units
    void AddAnnotation(ChartAnnotation a);
    const std::vector<ChartAnnotation>& Annotations() const { return annotations_; }
    // The width of a text in view units at a library font size.
    static double TextWidth(double fontSize, const std::string& text, double heightTwips, const TextMetrics& metrics);

    // ---- Overlay
    std::optional<double> cursorX;  // data x of the cursor line
    int cursorWidth = 2;
    std::int16_t cursorColor = 13;
    // The zoom band: two opposite corners in view units.
    struct Band {
        double x1, y1, x2, y2;
    };
    std::optional<Band> zoomBand;
    std::int16_t zoomBandColor = 15;

    // ---- Rendering and hit tests
    // The whole plot on a surface of the given size: the display list's scale is the view.
    DisplayList Render(double widthTwips, double heightTwips, const TextMetrics& metrics) const;
    // View units from twips on the surface and back to data.
    double DataX(double viewX, const ChartGeometry& g) const;
    double DataY(double viewY, const ChartGeometry& g) const;
    double ViewX(double dataX, const ChartGeometry& g) const;
    double ViewY(double dataY, const ChartGeometry& g) const;
    // Whether a data point lies on the plot as shown: within both axes, their ends included (a
    // point on an axis end is drawn there), allowing for the rounding of the axis limits.
    bool InView(double dataX, double dataY) const;
    // The shown point nearest to a view position within `radius` view units; ties keep the lower
    // set and point.
    std::optional<ChartHit> HitPoint(double viewX, double viewY, double radius, const ChartGeometry& g) const;

  private:
    struct SetData {
        std::vector<float> x, y;
        std::vector<std::uint8_t> hidden;  // kHiddenBit and kNoFigureBit; any bit: not shown
        std::int16_t color = 0;
        std::int16_t pattern = 0;
        std::int16_t thickness = 1;
    };
    std::size_t Index(int set, int point) const;
    ShownAxis ShowAxis(const ChartAxis& axis, bool isX) const;
    void Touch() { ++revision_; }

    int sets_ = 0;
    int points_ = 0;
    std::vector<SetData> data_;
    std::vector<ChartAnnotation> annotations_;
    ShownAxis shownX_;
    ShownAxis shownY_;
    std::uint64_t revision_ = 0;
};

// Tick values of a shown axis, from its minimum to its maximum.
std::vector<double> AxisTicks(const ShownAxis& axis);

}  // namespace kv
