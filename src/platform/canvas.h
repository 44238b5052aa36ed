#pragma once
// A drawing surface in a user scale, shared by the picture box and the printer: the drawing state
// (current position, colours, width and style, fill, font) persists between calls, and every
// figure is recorded into a display list in user coordinates.
//
// The scale: ScaleMode 1 (twips) by default, or points, pixels, characters, inches, millimetres or
// centimetres, each with its origin at the top-left corner; Scale(x1, y1)-(x2, y2) or setting
// ScaleLeft/Top/Width/Height gives a user scale (ScaleMode 0), in which either extent may be
// negative to mirror that axis. An extent of 0 is an invalid procedure call.
//
// Positions: a line ends at its end point, a box at its second corner, a circle at its centre and
// a point at itself; that is the current position (CurrentX, CurrentY) for the next figure. Text
// is printed with its top-left corner at the current position; printing moves the position right
// across the text, and ending the line moves it to x = 0 one line lower (lower on the surface,
// whatever the sign of the scale). Line breaks (CR, LF or CR LF) inside a text print as several
// lines, each starting at x = 0. Cls empties the list and puts the position at (0, 0).
//
// A figure whose coordinates are not finite numbers is dropped: nothing is recorded and the
// position stays where it was.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/display_list.h"
#include "platform/property.h"
#include "platform/text_metrics.h"

namespace kv {

// ScaleMode values (kScaleHiMetric only for ScaleX and ScaleY).
inline constexpr int kScaleUser = 0;
inline constexpr int kScaleTwips = 1;
inline constexpr int kScalePoints = 2;
inline constexpr int kScalePixels = 3;
inline constexpr int kScaleCharacters = 4;
inline constexpr int kScaleInches = 5;
inline constexpr int kScaleMillimeters = 6;
inline constexpr int kScaleCentimeters = 7;
inline constexpr int kScaleHiMetric = 8;

// DrawStyle values.
inline constexpr int kDrawSolid = 0;
inline constexpr int kDrawDash = 1;
inline constexpr int kDrawDot = 2;
// FillStyle values.
inline constexpr int kFillSolid = 0;
inline constexpr int kFillTransparent = 1;

// A point of a figure: absolute, or relative (Step) to the current position, or for the second
// point of a line, relative to its first point.
struct At {
    double x = 0;
    double y = 0;
    bool step = false;
};
inline At Step(double x, double y) { return At{x, y, true}; }

enum class LineForm { Line, Box, FilledBox };
// Whether printed text ends the line or stays on it (";").
enum class PrintEnd { NewLine, Stay };

class Canvas {
  public:
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Property<double> CurrentX;
    Property<double> CurrentY;
    Property<Color> ForeColor;
    Property<Color> BackColor;
    Property<Color> FillColor;
    Property<int> DrawWidth;  // pixels, 1 or more
    Property<int> DrawStyle;  // 0 to 6
    Property<int> DrawMode;   // 1 to 16, 13 copy pen
    Property<int> FillStyle;  // 0 to 7, 1 transparent
    Property<std::string> FontName;
    Property<double> FontSize;
    Property<bool> FontBold;
    Property<bool> FontItalic;
    Property<bool> FontUnderline;
    Property<int> ScaleMode;
    Property<double> ScaleLeft;
    Property<double> ScaleTop;
    Property<double> ScaleWidth;
    Property<double> ScaleHeight;

    // Back to twips.
    void Scale();
    // A user scale with (x1, y1) at the top-left corner and (x2, y2) at the bottom-right.
    void Scale(double x1, double y1, double x2, double y2);
    // A horizontal (vertical) length converted between scale modes (kScaleUser: this surface's user
    // scale); `to` defaults to the surface's own ScaleMode.
    double ScaleX(double value, int from = kScaleHiMetric, std::optional<int> to = {}) const;
    double ScaleY(double value, int from = kScaleHiMetric, std::optional<int> to = {}) const;
    ScaleMapping Mapping() const;

    void Cls();
    // Line (from)-(to), colour, B or BF. Without a colour: ForeColor. A box is filled with
    // FillColor when FillStyle is not transparent; BF fills it with the line colour.
    void Line(At from, At to, std::optional<Color> color = {}, LineForm form = LineForm::Line);
    // Line -(to): from the current position.
    void Line(At to, std::optional<Color> color = {}, LineForm form = LineForm::Line);
    // A circle of `radius` horizontal units; filled with FillColor when FillStyle is not
    // transparent.
    void Circle(At centre, double radius, std::optional<Color> color = {});
    void PSet(At point, std::optional<Color> color = {});
    void Print(std::string_view text, PrintEnd end = PrintEnd::NewLine);
    // Draws a picture with its top-left corner at (x, y); without a size, at its own size.
    void PaintPicture(std::shared_ptr<const PictureObject> picture, double x, double y,
                      std::optional<double> width = {}, std::optional<double> height = {});

    // The size of a text in the current font, in user units (as lengths, never negative): the
    // widest line, and the height of all its lines.
    double TextWidth(std::string_view text) const;
    double TextHeight(std::string_view text) const;

    FontSpec Font() const;
    void SetFont(const FontSpec& font);
    const TextMetrics& Metrics() const { return *metrics_; }
    // The GUI measures with the real fonts of its device.
    void SetTextMetrics(const TextMetrics& metrics) { metrics_ = &metrics; }

  protected:
    Canvas(PropertyOwner* owner, Color back, const FontSpec& font);
    ~Canvas() = default;

    // The drawing area in twips.
    virtual double DeviceWidth() const = 0;
    virtual double DeviceHeight() const = 0;
    virtual double TwipsPerPixelX() const { return 15; }
    virtual double TwipsPerPixelY() const { return 15; }
    // Where figures go.
    virtual DisplayList& Target() = 0;
    // Before a line of text is printed (its height in twips): the printer starts a new page here
    // when the line would pass the bottom.
    virtual void BeforeTextLine(double) {}
    // The drawing area changed size: a standard scale follows it; a user scale stays.
    void DeviceResized();

  private:
    double UnitX(int mode) const;
    double UnitY(int mode) const;
    void Emit(DrawOp op);
    DrawOp Figure(DrawOpKind kind, Color color) const;
    void NewLine(double lineHeightTwips);

    PropertyOwner* owner_;
    const TextMetrics* metrics_;
};

}  // namespace kv
