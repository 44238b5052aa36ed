/*
 * Implements the drawing surface. Each drawing call resolves Step points against CurrentX and
 * CurrentY, and drops the figure if any coordinate is not finite. Otherwise it builds a DrawOp
 * from the current pen and fill state through Figure and passes it to Emit. Emit stamps the
 * current scale mapping on the op and adds it to the subclass's display list. Scale properties are
 * guarded by intercepts: a standard ScaleMode recomputes the extents from the device size, while
 * setting any origin or extent switches to the user scale. Text is measured in twips through
 * metrics_ and converted back into user units.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/run_fault.h"

namespace kv {
namespace {

// The bounds are inclusive: CheckRange(1, 1, 32767) passes, while 0 raises InvalidCall.
void CheckRange(int v, int lo, int hi) {
    if (v < lo || v > hi) throw RunFault(FaultCode::InvalidCall);
}

// Returns true only when no value is an infinity or NaN.
bool Finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The lines of a text: split at CR LF, CR or LF.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            // A CR directly followed by LF counts as one break, so "a\r\nb" gives two lines, not
            // three with an empty one between them.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    // The text after the last break is always pushed, so the result is never empty: "" gives one
    // empty line, and "a\n" gives "a" followed by "".
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

Canvas::Canvas(PropertyOwner* owner, Color back, const FontSpec& font)
    : CurrentX(owner, "CurrentX", 0.0),
      CurrentY(owner, "CurrentY", 0.0),
      ForeColor(owner, "ForeColor", kBlack),
      BackColor(owner, "BackColor", back),
      FillColor(owner, "FillColor", kBlack),
      DrawWidth(owner, "DrawWidth", 1),
      DrawStyle(owner, "DrawStyle", kDrawSolid),
      DrawMode(owner, "DrawMode", 13),
      FillStyle(owner, "FillStyle", kFillTransparent),
      FontName(owner, "FontName", font.name),
      FontSize(owner, "FontSize", font.size),
      FontBold(owner, "FontBold", font.bold),
      FontItalic(owner, "FontItalic", font.italic),
      FontUnderline(owner, "FontUnderline", font.underline),
      ScaleMode(owner, "ScaleMode", kScaleTwips),
      ScaleLeft(owner, "ScaleLeft", 0.0),
      ScaleTop(owner, "ScaleTop", 0.0),
      ScaleWidth(owner, "ScaleWidth", 0.0),
      ScaleHeight(owner, "ScaleHeight", 0.0),
      owner_(owner),
      metrics_(&DefaultTextMetrics()) {
    // Each intercept validates a value assigned through the property and then writes it with
    // Store. A value out of range raises InvalidCall before anything is stored, so the old value
    // stays.
    DrawWidth.Intercept([this](int v) {
        CheckRange(v, 1, 32767);
        DrawWidth.Store(v);
    });
    DrawStyle.Intercept([this](int v) {
        CheckRange(v, 0, 6);
        DrawStyle.Store(v);
    });
    DrawMode.Intercept([this](int v) {
        CheckRange(v, 1, 16);
        DrawMode.Store(v);
    });
    FillStyle.Intercept([this](int v) {
        CheckRange(v, 0, 7);
        FillStyle.Store(v);
    });
    FontSize.Intercept([this](double v) {
        // The negated test also rejects NaN, which fails both comparisons.
        if (!(v > 0 && v <= 2160)) throw RunFault(FaultCode::InvalidCall);
        FontSize.Store(v);
    });
    // Only the standard modes 0 to 7 are accepted; kScaleHiMetric is usable only as a ScaleX or
    // ScaleY argument.
    ScaleMode.Intercept([this](int v) {
        CheckRange(v, kScaleUser, kScaleCentimeters);
        ScaleMode.Store(v);
        // Recomputes origin and extents for the new mode. For example, a device 9600 twips wide in
        // pixel mode gives ScaleWidth 9600 / 15 = 640. For mode 0 the user values are left alone.
        DeviceResized();
    });
    // Setting an origin or extent switches the surface to the user scale. ScaleMode is written
    // with Store, so its own intercept and DeviceResized do not run and overwrite the value just
    // set.
    auto origin = [this](Property<double>& p) {
        p.Intercept([this, &p](double v) {
            if (!std::isfinite(v)) throw RunFault(FaultCode::InvalidCall);
            p.Store(v);
            ScaleMode.Store(kScaleUser);
        });
    };
    auto extent = [this](Property<double>& p) {
        p.Intercept([this, &p](double v) {
            // A zero extent is refused because a unit would span no device distance; negative
            // extents stay allowed so that an axis can be mirrored.
            if (!std::isfinite(v) || v == 0) throw RunFault(FaultCode::InvalidCall);
            p.Store(v);
            ScaleMode.Store(kScaleUser);
        });
    };
    origin(ScaleLeft);
    origin(ScaleTop);
    extent(ScaleWidth);
    extent(ScaleHeight);
}

// Returns twips per horizontal unit of a scale mode. The user scale asks the current mapping and
// pixels ask the device; the other modes are fixed, such as 1440 for inches and 1440 / 2.54, about
// 566.9, for centimetres.
double Canvas::UnitX(int mode) const {
    switch (mode) {
        case kScaleUser: return Mapping().TwipsPerUnitX();
        case kScaleTwips: return 1;
        case kScalePoints: return 20;
        case kScalePixels: return TwipsPerPixelX();
        case kScaleCharacters: return 120;
        case kScaleInches: return 1440;
        case kScaleMillimeters: return 1440 / 25.4;
        case kScaleCentimeters: return 1440 / 2.54;
        case kScaleHiMetric: return 1440 / 2540.0;
        default: throw RunFault(FaultCode::InvalidCall);
    }
}

// Only user, pixels and characters differ vertically; a character is 120 twips wide and 240 high.
// Every other mode falls through to UnitX, which also raises for unknown modes.
double Canvas::UnitY(int mode) const {
    switch (mode) {
        case kScaleUser: return Mapping().TwipsPerUnitY();
        case kScalePixels: return TwipsPerPixelY();
        case kScaleCharacters: return 240;
        default: return UnitX(mode);
    }
}

void Canvas::DeviceResized() {
    const int mode = ScaleMode;
    // A user scale keeps its origin and extents when the device changes size.
    if (mode == kScaleUser) return;
    ScaleLeft.Store(0);
    ScaleTop.Store(0);
    ScaleWidth.Store(DeviceWidth() / UnitX(mode));
    ScaleHeight.Store(DeviceHeight() / UnitY(mode));
}

// Assigns through the property, so the ScaleMode intercept runs and DeviceResized restores the
// twips extents.
void Canvas::Scale() { ScaleMode = kScaleTwips; }

void Canvas::Scale(double x1, double y1, double x2, double y2) {
    // Validation happens here because the stores below bypass the intercepts; equal x or equal y
    // values would give a zero extent.
    if (!Finite({x1, y1, x2, y2}) || x1 == x2 || y1 == y2) throw RunFault(FaultCode::InvalidCall);
    ScaleLeft.Store(x1);
    ScaleTop.Store(y1);
    // Extents are signed differences, so Scale(0, 100)-(100, 0) gives ScaleHeight -100, and y
    // grows upwards.
    ScaleWidth.Store(x2 - x1);
    ScaleHeight.Store(y2 - y1);
    // Stored with Store, so DeviceResized does not run and overwrite the extents just set.
    ScaleMode.Store(kScaleUser);
}

// Converts by way of twips: the value times the source unit, divided by the target unit. For
// example, 2540 HiMetric to inches is 2540 * (1440 / 2540) / 1440 = 1. A zero target unit yields 0
// instead of a division.
double Canvas::ScaleX(double value, int from, std::optional<int> to) const {
    const double unit = UnitX(to.value_or(ScaleMode));
    return unit == 0 ? 0 : value * UnitX(from) / unit;
}

double Canvas::ScaleY(double value, int from, std::optional<int> to) const {
    const double unit = UnitY(to.value_or(ScaleMode));
    return unit == 0 ? 0 : value * UnitY(from) / unit;
}

// Built afresh on each call from the current scale properties and device size.
ScaleMapping Canvas::Mapping() const {
    return ScaleMapping{ScaleLeft, ScaleTop, ScaleWidth, ScaleHeight, DeviceWidth(), DeviceHeight()};
}

FontSpec Canvas::Font() const { return FontSpec{FontName(), FontSize(), FontBold(), FontItalic(), FontUnderline()}; }

// Each field is assigned through its property, so the FontSize range check runs.
void Canvas::SetFont(const FontSpec& font) {
    FontName = font.name;
    FontSize = font.size;
    FontBold = font.bold;
    FontItalic = font.italic;
    FontUnderline = font.underline;
}

// Each recorded figure carries the mapping in force when it was drawn, so a later scale change
// does not alter the stored op.
void Canvas::Emit(DrawOp op) {
    op.mapping = Mapping();
    Target().Add(std::move(op));
    owner_->Touch();
}

// Copies the current pen and fill state into a new op; callers override fillStyle or fillColor
// where their figure needs it.
DrawOp Canvas::Figure(DrawOpKind kind, Color color) const {
    DrawOp op;
    op.kind = kind;
    op.color = color;
    op.width = DrawWidth;
    // Broken line styles show only at width 1; wider lines come out solid.
    op.style = (DrawWidth > 1 && DrawStyle >= kDrawDash && DrawStyle <= 4) ? kDrawSolid : DrawStyle();
    op.drawMode = DrawMode;
    op.fillStyle = FillStyle;
    op.fillColor = FillColor;
    return op;
}

void Canvas::Cls() {
    Target().Clear(BackColor);
    CurrentX.Store(0);
    CurrentY.Store(0);
    owner_->Touch();
}

// A Step start is relative to the current position and a Step end is relative to the start. From
// (100, 100), Line Step(10, 0)-Step(0, 20) goes from (110, 100) to (110, 120).
void Canvas::Line(At from, At to, std::optional<Color> color, LineForm form) {
    const double x1 = from.step ? CurrentX + from.x : from.x;
    const double y1 = from.step ? CurrentY + from.y : from.y;
    const double x2 = to.step ? x1 + to.x : to.x;
    const double y2 = to.step ? y1 + to.y : to.y;
    // Non-finite coordinates drop the figure before anything is recorded or the position moves.
    if (!Finite({x1, y1, x2, y2})) return;
    DrawOp op = Figure(form == LineForm::Line ? DrawOpKind::Line : DrawOpKind::Box, color.value_or(ForeColor));
    if (form == LineForm::Line) {
        // A plain line never fills, whatever FillStyle says. A plain box keeps the fill from
        // Figure, and BF fills with the line's own colour.
        op.fillStyle = kFillTransparent;
    } else if (form == LineForm::FilledBox) {
        op.fillStyle = kFillSolid;
        op.fillColor = op.color;
    }
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    Emit(std::move(op));
    CurrentX.Store(x2);
    CurrentY.Store(y2);
}

// Starts from the current position as absolute coordinates, so only the step flag of `to` matters.
void Canvas::Line(At to, std::optional<Color> color, LineForm form) { Line(At{CurrentX, CurrentY}, to, color, form); }

void Canvas::Circle(At centre, double radius, std::optional<Color> color) {
    const double x = centre.step ? CurrentX + centre.x : centre.x;
    const double y = centre.step ? CurrentY + centre.y : centre.y;
    if (!Finite({x, y, radius})) return;
    DrawOp op = Figure(DrawOpKind::Circle, color.value_or(ForeColor));
    op.x1 = x;
    op.y1 = y;
    // The radius is stored as given, in user units, with no conversion here.
    op.radius = radius;
    Emit(std::move(op));
    CurrentX.Store(x);
    CurrentY.Store(y);
}

void Canvas::PSet(At point, std::optional<Color> color) {
    const double x = point.step ? CurrentX + point.x : point.x;
    const double y = point.step ? CurrentY + point.y : point.y;
    if (!Finite({x, y})) return;
    DrawOp op = Figure(DrawOpKind::Point, color.value_or(ForeColor));
    op.fillStyle = kFillTransparent;
    op.x1 = x;
    op.y1 = y;
    Emit(std::move(op));
    CurrentX.Store(x);
    CurrentY.Store(y);
}

// Moves one line down on the device and back to x = 0. The step is taken in twips and converted
// back, so with a negative ScaleHeight the user y decreases. When the result is not finite, only x
// is reset.
void Canvas::NewLine(double lineHeightTwips) {
    const ScaleMapping m = Mapping();
    const double y = m.YFromTwips(m.YToTwips(CurrentY) + lineHeightTwips);
    CurrentX.Store(0);
    if (std::isfinite(y)) CurrentY.Store(y);
}

// Each line after the first starts with NewLine, so "a\nb" prints a, drops a line, then prints b.
// An empty line prints nothing but still causes the drop. BeforeTextLine runs before the position
// is read, because the subclass may move it. After each line, CurrentX advances by the text width
// converted through twips.
void Canvas::Print(std::string_view text, PrintEnd end) {
    const FontSpec font = Font();
    const double lineHeight = metrics_->LineHeightTwips(font);
    const std::vector<std::string_view> lines = Lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) NewLine(lineHeight);
        if (lines[i].empty()) continue;
        BeforeTextLine(lineHeight);
        const double x = CurrentX;
        const double y = CurrentY;
        if (!Finite({x, y})) continue;
        DrawOp op = Figure(DrawOpKind::Text, ForeColor);
        op.fillStyle = kFillTransparent;
        op.x1 = x;
        op.y1 = y;
        op.text = std::string(lines[i]);
        op.font = font;
        Emit(std::move(op));
        const ScaleMapping m = Mapping();
        CurrentX.Store(m.XFromTwips(m.XToTwips(x) + metrics_->WidthTwips(font, lines[i])));
    }
    // With PrintEnd::Stay the position stays after the last line, so a following Print continues
    // on it.
    if (end == PrintEnd::NewLine) NewLine(lineHeight);
}

void Canvas::PaintPicture(std::shared_ptr<const PictureObject> picture, double x, double y, std::optional<double> width,
                          std::optional<double> height) {
    // A null picture is ignored.
    if (!picture) return;
    // Without a given size, the picture's HiMetric size is converted into the current ScaleMode.
    const double w = width.value_or(ScaleX(picture->widthHiMetric, kScaleHiMetric));
    const double h = height.value_or(ScaleY(picture->heightHiMetric, kScaleHiMetric));
    if (!Finite({x, y, w, h})) return;
    DrawOp op = Figure(DrawOpKind::Picture, ForeColor);
    op.fillStyle = kFillTransparent;
    op.x1 = x;
    op.y1 = y;
    // For a picture, x2 and y2 hold width and height rather than a second corner, and the current
    // position does not move.
    op.x2 = w;
    op.y2 = h;
    op.picture = std::move(picture);
    Emit(std::move(op));
}

double Canvas::TextWidth(std::string_view text) const {
    const FontSpec font = Font();
    double widest = 0;
    // Measures each line in twips and keeps the widest.
    for (std::string_view line : Lines(text)) widest = std::max(widest, metrics_->WidthTwips(font, line));
    // fabs keeps the result positive on a mirrored scale, and a zero unit returns twips
    // unconverted.
    const double unit = std::fabs(Mapping().TwipsPerUnitX());
    return unit == 0 ? widest : widest / unit;
}

double Canvas::TextHeight(std::string_view text) const {
    // Multiplies line count by line height, so "" counts as one line and "a\n" as two.
    const double height = metrics_->LineHeightTwips(Font()) * static_cast<double>(Lines(text).size());
    const double unit = std::fabs(Mapping().TwipsPerUnitY());
    return unit == 0 ? height : height / unit;
}

}  // namespace kv
