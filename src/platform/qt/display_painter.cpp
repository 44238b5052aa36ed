/*
 * Paints a display list's drawing operations with a QPainter. Each op's coordinates pass through
 * the op's own mapping into twips, then into device units by the PaintContext's origin and units
 * per twip. PaintOps saves the painter, sets antialiasing from the list and hands each op in its
 * range to PaintOp. PaintOp sends pictures and text straight to their painters and puts the other
 * figures through ApplyDrawMode first. Figures with non-finite coordinates are dropped, and when
 * the context has bounds, so are figures outside them. A picture's nested drawing is painted again
 * through PaintOps, with a context that maps the picture's extent onto its target rectangle.
 */
#include "platform/qt/display_painter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/qt/qt_convert.h"

namespace kv::qt {
namespace {

// 1440 twips and 2540 HiMetric units each make one inch, so a picture 2540 HiMetric wide is 1440
// twips wide.
constexpr double kTwipsPerHiMetric = 1440.0 / 2540.0;
// Figures whose device extent passes this are not drawn (they cannot show anything sensible).
constexpr double kFarAway = 1e7;

struct DevicePoint {
    double x, y;
};

// The scale may be negative, which flips an axis. For example, originX 10, 300 twips and
// unitsPerTwipX 0.05 give device x 25.
DevicePoint ToDevice(const DrawOp& op, double x, double y, const PaintContext& ctx) {
    return {ctx.originX + op.mapping.XToTwips(x) * ctx.unitsPerTwipX,
            ctx.originY + op.mapping.YToTwips(y) * ctx.unitsPerTwipY};
}

bool Finite(double v) { return std::isfinite(v); }

// Liang-Barsky: clips the segment to the rectangle; false when nothing of it lies inside.
bool ClipSegment(DevicePoint& a, DevicePoint& b, const QRectF& r) {
    // t0 and t1 bound the part of a->b, as a fraction of its length, that stays inside; each edge
    // can only narrow them. For x from -10 to 10 and a rectangle from 0 to 20, the left edge gives
    // t0 = 0.5 and the right edge leaves t1 at 1, so the segment becomes 0 to 10.
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - r.left(), r.right() - a.x, a.y - r.top(), r.bottom() - a.y};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this edge lies wholly outside when its start is beyond the edge.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the segment enters across this edge, so t raises t0; otherwise it
        // leaves there, and t lowers t1. Crossing bounds mean nothing is inside.
        if (p[i] < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    // a is overwritten before b is computed, so both ends are taken from a copy of the old start.
    const DevicePoint from = a;
    a = {from.x + t0 * dx, from.y + t0 * dy};
    b = {from.x + t1 * dx, from.y + t1 * dy};
    return true;
}

// Style 5 gives NoPen; lines, boxes and circles also test it themselves. Any value not listed
// draws solid.
Qt::PenStyle PenStyleOf(int style) {
    switch (style) {
        case kDrawDash: return Qt::DashLine;
        case kDrawDot: return Qt::DotLine;
        case 3: return Qt::DashDotLine;
        case 4: return Qt::DashDotDotLine;
        case 5: return Qt::NoPen;
        default: return Qt::SolidLine;
    }
}

// Any value not listed gives NoBrush, so BrushOf returns an empty brush and the figure is not
// filled.
Qt::BrushStyle BrushStyleOf(int fillStyle) {
    switch (fillStyle) {
        case kFillSolid: return Qt::SolidPattern;
        case 2: return Qt::HorPattern;
        case 3: return Qt::VerPattern;
        case 4: return Qt::BDiagPattern;  // upward diagonal
        case 5: return Qt::FDiagPattern;  // downward diagonal
        case 6: return Qt::CrossPattern;
        case 7: return Qt::DiagCrossPattern;
        default: return Qt::NoBrush;
    }
}

// The raster operation of a DrawMode; false for "no operation" (nothing is drawn).
bool ApplyDrawMode(QPainter& painter, int drawMode, const PaintContext& ctx, QColor& color) {
    // Returning before touching the painter leaves its composition mode as it was. Modes 1 and 16
    // set the colour whether or not raster operations are available.
    if (drawMode == 11) return false;
    if (drawMode == 1) color = Qt::black;
    if (drawMode == 16) color = Qt::white;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    // Without raster operations every mode other than 11 draws with SourceOver.
    if (ctx.rasterOps) {
        switch (drawMode) {
            case 2: mode = QPainter::RasterOp_NotSourceAndNotDestination; break;
            case 3: mode = QPainter::RasterOp_NotSourceAndDestination; break;
            case 4: mode = QPainter::RasterOp_NotSource; break;
            case 5: mode = QPainter::RasterOp_SourceAndNotDestination; break;
            case 6: mode = QPainter::RasterOp_NotDestination; break;
            case 7: mode = QPainter::RasterOp_SourceXorDestination; break;
            case 8: mode = QPainter::RasterOp_NotSourceOrNotDestination; break;
            case 9: mode = QPainter::RasterOp_SourceAndDestination; break;
            case 10: mode = QPainter::RasterOp_NotSourceXorDestination; break;
            case 12: mode = QPainter::RasterOp_NotSourceOrDestination; break;
            case 14: mode = QPainter::RasterOp_SourceOrNotDestination; break;
            case 15: mode = QPainter::RasterOp_SourceOrDestination; break;
            default: break;
        }
    }
    painter.setCompositionMode(mode);
    return true;
}

QPen PenOf(const DrawOp& op, const QColor& color, const PaintContext& ctx) {
    QPen pen(color);
    pen.setStyle(PenStyleOf(op.style));
    // The op's width counts pixels, at least one, scaled by unitsPerPixel: width 3 at 2 units per
    // pixel gives a pen of 6.
    pen.setWidthF(std::max(1, op.width) * ctx.unitsPerPixel);
    pen.setCapStyle(op.width > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(op.width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    return pen;
}

QBrush BrushOf(const DrawOp& op) {
    const Qt::BrushStyle style = BrushStyleOf(op.fillStyle);
    if (style == Qt::NoBrush) return QBrush();
    return QBrush(ToQColor(op.fillColor), style);
}

QRectF Expanded(const QRectF& r, double margin) { return r.adjusted(-margin, -margin, margin, margin); }

void PaintLine(QPainter& painter, const DrawOp& op, const QColor& color, const PaintContext& ctx) {
    // A line of style 5 draws nothing, while a box or circle of that style is still filled.
    if (op.style == 5) return;
    DevicePoint a = ToDevice(op, op.x1, op.y1, ctx);
    DevicePoint b = ToDevice(op, op.x2, op.y2, ctx);
    if (!Finite(a.x) || !Finite(a.y) || !Finite(b.x) || !Finite(b.y)) return;
    const double w = std::max(1, op.width) * ctx.unitsPerPixel;
    // Clipping keeps far-off endpoints away from the painter. The 2w+2 margin leaves room for the
    // pen's caps just inside the edge: for w 1, the bounds grow by 4 on each side.
    if (!ctx.bounds.isNull() && !ClipSegment(a, b, Expanded(ctx.bounds, 2 * w + 2))) return;
    painter.setPen(PenOf(op, color, ctx));
    painter.setBrush(Qt::NoBrush);
    // A segment that clipping cuts down to one point ends here too.
    if (a.x == b.x && a.y == b.y) {
        // A line of no length still sets a pixel, as a point would.
        const double s = w;
        // A square of side s, its corner floored to a whole unit: s 3 at x 10.4 starts at
        // floor(9.4) = 9.
        painter.fillRect(QRectF(std::floor(a.x - (s - 1) / 2), std::floor(a.y - (s - 1) / 2), s, s), color);
        return;
    }
    painter.drawLine(QPointF(a.x, a.y), QPointF(b.x, b.y));
}

void PaintBox(QPainter& painter, const DrawOp& op, const QColor& color, const PaintContext& ctx) {
    const DevicePoint a = ToDevice(op, op.x1, op.y1, ctx);
    const DevicePoint b = ToDevice(op, op.x2, op.y2, ctx);
    if (!Finite(a.x) || !Finite(a.y) || !Finite(b.x) || !Finite(b.y)) return;
    // Normalized so that corners given in either order make a rectangle of positive size.
    QRectF r = QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized();
    const double w = std::max(1, op.width) * ctx.unitsPerPixel;
    if (!ctx.bounds.isNull()) {
        const QRectF area = Expanded(ctx.bounds, 2 * w + 2);
        // The box lies wholly beyond one side of the grown area.
        if (r.right() < area.left() || r.left() > area.right() || r.bottom() < area.top() || r.top() > area.bottom()) {
            return;
        }
        // Sides far outside the surface cannot show: bring them in to just outside it.
        if (r.width() > kFarAway || r.height() > kFarAway) r = r.intersected(Expanded(area, 2 * w + 2));
    }
    painter.setPen(op.style == 5 ? QPen(Qt::NoPen) : PenOf(op, color, ctx));
    painter.setBrush(BrushOf(op));
    painter.drawRect(r);
}

void PaintCircle(QPainter& painter, const DrawOp& op, const QColor& color, const PaintContext& ctx) {
    const DevicePoint c = ToDevice(op, op.x1, op.y1, ctx);
    // Absolute scales keep the radius positive on a flipped axis. Different scales on the two axes
    // turn the circle into an ellipse.
    const double radius = CircleRadiusTwips(op);
    const double rx = radius * std::fabs(ctx.unitsPerTwipX);
    const double ry = radius * std::fabs(ctx.unitsPerTwipY);
    if (!Finite(c.x) || !Finite(c.y) || !std::isfinite(rx) || !std::isfinite(ry)) return;
    // Oversized circles are skipped, not clipped.
    if (rx > kFarAway || ry > kFarAway) return;
    const QRectF box(c.x - rx, c.y - ry, 2 * rx, 2 * ry);
    const double w = std::max(1, op.width) * ctx.unitsPerPixel;
    if (!ctx.bounds.isNull() && !box.intersects(Expanded(ctx.bounds, 2 * w + 2))) return;
    painter.setPen(op.style == 5 ? QPen(Qt::NoPen) : PenOf(op, color, ctx));
    painter.setBrush(BrushOf(op));
    painter.drawEllipse(QPointF(c.x, c.y), rx, ry);
}

void PaintPoint(QPainter& painter, const DrawOp& op, const QColor& color, const PaintContext& ctx) {
    const DevicePoint p = ToDevice(op, op.x1, op.y1, ctx);
    if (!Finite(p.x) || !Finite(p.y)) return;
    // Same square as a zero-length line, but tested against the bounds without a margin.
    const double s = std::max(1, op.width) * ctx.unitsPerPixel;
    const QRectF r(std::floor(p.x - (s - 1) / 2), std::floor(p.y - (s - 1) / 2), s, s);
    if (!ctx.bounds.isNull() && !r.intersects(ctx.bounds)) return;
    painter.fillRect(r, color);
}

void PaintText(QPainter& painter, const DrawOp& op, const QColor& color, const PaintContext& ctx) {
    const DevicePoint p = ToDevice(op, op.x1, op.y1, ctx);
    if (!Finite(p.x) || !Finite(p.y)) return;
    QPaintDevice* device = painter.device();
    // Falls back to 96 when there is no device or it reports no vertical DPI.
    const double dpi = device != nullptr && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96.0;
    // The font at the size the surface shows it: its points on the surface, in device units.
    const double points = op.font.size * std::fabs(ctx.unitsPerTwipY) * 1440.0 / dpi;
    // The negated test also rejects NaN.
    if (!(points > 0) || points > 20000) return;
    QFont font = ToQFont(op.font);
    font.setPointSizeF(points);
    if (!ctx.hinting) font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF fm(font, device);
    const QString text = ToQt(op.text);
    if (!ctx.bounds.isNull()) {
        // The op's point is the text's top-left, so the test box runs from it, while the text is
        // drawn on the baseline one ascent lower.
        const QRectF r(p.x, p.y, fm.horizontalAdvance(text), fm.height());
        if (!r.intersects(ctx.bounds)) return;
    }
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QPointF(p.x, p.y + fm.ascent()), text);
}

void PaintPicture(QPainter& painter, const DrawOp& op, const PaintContext& ctx) {
    if (!op.picture) return;
    const DevicePoint a = ToDevice(op, op.x1, op.y1, ctx);
    // Here x2 and y2 are the extent, added to the corner. A negative extent puts b before a, which
    // the flip flags below take up.
    const DevicePoint b = ToDevice(op, op.x1 + op.x2, op.y1 + op.y2, ctx);
    if (!Finite(a.x) || !Finite(a.y) || !Finite(b.x) || !Finite(b.y)) return;
    const QRectF target = QRectF(QPointF(a.x, a.y), QPointF(b.x, b.y)).normalized();
    if (target.isEmpty() || (!ctx.bounds.isNull() && !target.intersects(ctx.bounds))) return;
    const bool flipX = b.x < a.x;
    const bool flipY = b.y < a.y;
    // save and restore keep the clip and composition changes to this picture.
    painter.save();
    painter.setClipRect(ctx.bounds.isNull() ? target : target.intersected(ctx.bounds));
    // The image is fetched by id through the context's callback. With no id, no callback or a null
    // image, only the nested drawing is painted.
    if (!op.picture->imageId.empty() && ctx.image) {
        QImage image = ctx.image(op.picture->imageId);
        if (!image.isNull()) {
            if (flipX || flipY) image = image.mirrored(flipX, flipY);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.drawImage(target, image);
        }
    }
    if (op.picture->drawing) {
        const double w = PictureWidthTwips(*op.picture);
        const double h = PictureHeightTwips(*op.picture);
        if (w > 0 && h > 0) {
            PaintContext inner = ctx;
            // Signed scales map the picture's twips onto the target and carry any flip into the
            // nested drawing. For example, 1440 twips from a.x 100 to b.x 196 give 96/1440 per
            // twip.
            inner.unitsPerTwipX = (b.x - a.x) / w;
            inner.unitsPerTwipY = (b.y - a.y) / h;
            inner.originX = a.x;
            inner.originY = a.y;
            // Nested figures are culled and clipped to the picture's visible part.
            inner.bounds = ctx.bounds.isNull() ? target : target.intersected(ctx.bounds);
            const DisplayList& list = *op.picture->drawing;
            PaintOps(painter, list, 0, list.Ops().size(), inner);
        }
    }
    painter.restore();
}

}  // namespace

double PictureWidthTwips(const PictureObject& picture) { return picture.widthHiMetric * kTwipsPerHiMetric; }
double PictureHeightTwips(const PictureObject& picture) { return picture.heightHiMetric * kTwipsPerHiMetric; }

// Text and pictures skip ApplyDrawMode, so their draw mode never changes how they are painted.
void PaintOp(QPainter& painter, const DrawOp& op, const PaintContext& ctx) {
    QColor color = ToQColor(op.color);
    if (op.kind == DrawOpKind::Picture) {
        PaintPicture(painter, op, ctx);
        return;
    }
    if (op.kind == DrawOpKind::Text) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        PaintText(painter, op, color, ctx);
        return;
    }
    if (!ApplyDrawMode(painter, op.drawMode, ctx, color)) return;
    switch (op.kind) {
        case DrawOpKind::Line: PaintLine(painter, op, color, ctx); break;
        case DrawOpKind::Box: PaintBox(painter, op, color, ctx); break;
        case DrawOpKind::Circle: PaintCircle(painter, op, color, ctx); break;
        case DrawOpKind::Point: PaintPoint(painter, op, color, ctx); break;
        default: break;
    }
    // Each figure leaves the painter in SourceOver, whatever mode it was drawn with.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void PaintOps(QPainter& painter, const DisplayList& list, std::size_t from, std::size_t to, const PaintContext& ctx) {
    const auto& ops = list.Ops();
    // A `to` past the end is cut to the list's size. A `from` at or beyond it draws nothing.
    to = std::min(to, ops.size());
    painter.save();
    // The hints last only until the restore below.
    painter.setRenderHint(QPainter::Antialiasing, list.Smooth());
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (std::size_t i = from; i < to; ++i) PaintOp(painter, ops[i], ctx);
    painter.restore();
}

}  // namespace kv::qt
