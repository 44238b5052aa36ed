/*
 * Paints the Qt-side widgets by hand and passes user input to the model's controls. Input widgets
 * look their control up through QtHost::Act when the event happens and call its User* method,
 * converting pixels to twips with the host's TwipsPerPixel. Most setters compare against the
 * stored state and call update only on a change, so drawing happens in paintEvent. PictureWidget
 * replays a display list onto a persistent image, adding only new operations when it can.
 * GridWidget lays cells out from the model's sizes in twips, paints only while Valid, and takes
 * its scroll bars from Refresh.
 */
#include "platform/qt/widgets.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/display_painter.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_host.h"

namespace kv::qt {
namespace {

const QColor kShadow(0x80, 0x80, 0x80);
const QColor kHighlight(0xFF, 0xFF, 0xFF);
// The face of fixed grid cells and the grid's empty area, as the platform's grid shows them.
const QColor kFixedFace(0xF0, 0xF0, 0xF0);
const QColor kGridEmpty(0x80, 0x80, 0x80);
const QColor kGridLine(0xC0, 0xC0, 0xC0);
const QColor kSelection(0x00, 0x78, 0xD7);

// Maps a FigureLook style to a Qt pen style; 1, 6 and any value not listed draw a solid line.
Qt::PenStyle FigureStyle(int style) {
    switch (style) {
        case 0: return Qt::NoPen;
        case 2: return Qt::DashLine;
        case 3: return Qt::DotLine;
        case 4: return Qt::DashDotLine;
        case 5: return Qt::DashDotDotLine;
        default: return Qt::SolidLine;
    }
}

// The dotted frame of a widget that has the keyboard focus but no focus mark of its own.
void DrawFocusFrame(QPainter& p, const QRect& r) {
    QPen pen{QColor(Qt::black)};
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

QPen FigurePen(const FigureLook& look) {
    QPen pen(ToQColor(look.color));
    pen.setStyle(FigureStyle(look.style));
    // A width below 1 still draws one pixel wide, e.g. 0 or -3 become 1.
    pen.setWidth(std::max(1, look.width));
    return pen;
}

// Only right and center are mapped; any other value, known or not, falls back to left.
int AlignmentFlags(int alignment) {
    switch (alignment) {
        case kAlignRight: return Qt::AlignRight;
        case kAlignCenter: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

// 1 and any value not listed give no brush, so the shape keeps only its border.
Qt::BrushStyle FillBrush(int fillStyle) {
    switch (fillStyle) {
        case 0: return Qt::SolidPattern;
        case 2: return Qt::HorPattern;
        case 3: return Qt::VerPattern;
        case 4: return Qt::BDiagPattern;
        case 5: return Qt::FDiagPattern;
        case 6: return Qt::CrossPattern;
        case 7: return Qt::DiagCrossPattern;
        default: return Qt::NoBrush;
    }
}

// Hands a mouse event of `widget` to its control T (a Control or a Grid): MouseDown, MouseMove and
// MouseUp with the position in twips, then Click for a left press and release inside the widget
// that did not end a double click, DblClick for a left double click.
template <class T>
void RelayMouse(QtHost& host, QWidget* widget, QMouseEvent* event, bool& afterDouble) {
    // Accepted, so the event does not also travel on to the parent widget.
    event->accept();
    const MouseArgs m = MouseArgsOf(*event, host.TwipsPerPixel());
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            // A new press starts a fresh gesture and clears any double-click mark left over.
            afterDouble = false;
            host.Act<T>(widget, [=](T& c) { c.UserMouseDown(m.button, m.shiftState, m.x, m.y); });
            break;
        case QEvent::MouseMove:
            host.Act<T>(widget, [=](T& c) { c.UserMouseMove(m.button, m.shiftState, m.x, m.y); });
            break;
        case QEvent::MouseButtonRelease: {
            // Click is decided before MouseUp runs: left button, not the release that follows a
            // double click, and the release point still inside the widget. Releasing after
            // dragging out gives MouseUp but no Click.
            const bool click = event->button() == Qt::LeftButton && !afterDouble &&
                               widget->rect().contains(event->position().toPoint());
            afterDouble = false;
            host.Act<T>(widget, [=](T& c) { c.UserMouseUp(m.button, m.shiftState, m.x, m.y); });
            // Click follows MouseUp in its own Act call.
            if (click) host.Act<T>(widget, [](T& c) { c.UserClick(); });
            break;
        }
        case QEvent::MouseButtonDblClick:
            // Double clicks of other buttons raise nothing, though the event was already accepted.
            if (event->button() != Qt::LeftButton) return;
            afterDouble = true;
            host.Act<T>(widget, [](T& c) { c.UserDblClick(); });
            break;
        default: break;
    }
}

}  // namespace

// ---- EventWidget

EventWidget::EventWidget(QtHost& host, QWidget* parent) : QWidget(parent), host_(host) { setMouseTracking(true); }

// All four handlers share after_double_, which carries the double-click mark from
// mouseDoubleClickEvent to the release that follows it.
void EventWidget::mousePressEvent(QMouseEvent* event) { RelayMouse<Control>(host_, this, event, after_double_); }

void EventWidget::mouseMoveEvent(QMouseEvent* event) { RelayMouse<Control>(host_, this, event, after_double_); }

void EventWidget::mouseReleaseEvent(QMouseEvent* event) { RelayMouse<Control>(host_, this, event, after_double_); }

void EventWidget::mouseDoubleClickEvent(QMouseEvent* event) { RelayMouse<Control>(host_, this, event, after_double_); }

// ---- LabelWidget

LabelWidget::LabelWidget(QtHost& host, QWidget* parent) : EventWidget(host, parent) {}

void LabelWidget::Set(const CaptionLook& look, int alignment, bool border, bool opaque) {
    // Unchanged settings skip update(), so repeated Set calls with the same look cause no repaint.
    if (look == look_ && alignment == alignment_ && border == border_ && opaque == opaque_) return;
    look_ = look;
    alignment_ = alignment;
    border_ = border;
    opaque_ = opaque;
    update();
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    if (opaque_) p.fillRect(r, ToQColor(look_.back));
    if (border_) {
        p.setPen(kShadow);
        // Shrunk by one pixel, because drawRect with a one-pixel pen reaches one pixel past the
        // rectangle's width and height.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        // The text is inset 2 pixels at the sides and 1 at top and bottom to clear the border.
        r.adjust(2, 1, -2, -1);
    }
    p.setFont(look_.font);
    p.setPen(isEnabled() ? ToQColor(look_.fore) : kShadow);
    p.drawText(r, Qt::TextWordWrap | Qt::TextShowMnemonic | Qt::AlignTop | AlignmentFlags(alignment_), look_.text);
}

// ---- FrameWidget

FrameWidget::FrameWidget(QtHost& host, QWidget* parent) : EventWidget(host, parent) {}

void FrameWidget::Set(const CaptionLook& look, bool border) {
    if (look == look_ && border == border_) return;
    look_ = look;
    border_ = border;
    update();
}

void FrameWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ToQColor(look_.back));
    if (!border_) return;
    const QFontMetrics fm(look_.font);
    // With a caption, the box starts half a font height down so the caption sits across its top
    // edge; e.g. font height 16 puts the top line at y=8.
    const int top = look_.text.isEmpty() ? 0 : fm.height() / 2;
    // Two pixels smaller, so the highlight copy shifted one pixel right and down still fits; the
    // pair gives the etched look.
    const QRect box(0, top, width() - 2, height() - top - 2);
    p.setPen(kShadow);
    p.drawRect(box);
    p.setPen(kHighlight);
    p.drawRect(box.translated(1, 1));
    if (look_.text.isEmpty()) return;
    p.setFont(look_.font);
    QString shown = look_.text;
    // Ampersands are removed only for measuring; the drawn text keeps them so TextShowMnemonic can
    // underline the access key.
    shown.remove(QLatin1Char('&'));
    // Caption starts at x=6, with the text width plus 4, held to width-12 and never below 0; e.g.
    // text 50 wide in a 40-pixel frame gives min(54, 28) = 28.
    const QRect caption(6, 0, std::min(fm.horizontalAdvance(shown) + 4, std::max(0, width() - 12)), fm.height());
    // Filled with the back colour to blank out the box line under the caption.
    p.fillRect(caption, ToQColor(look_.back));
    p.setPen(isEnabled() ? ToQColor(look_.fore) : kShadow);
    p.drawText(caption.adjusted(2, 0, 0, 0), Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignTop, look_.text);
}

// ---- FormSurface and FormWindow

FormSurface::FormSurface(QtHost& host, QWidget* parent) : EventWidget(host, parent) {
    // Auto-fill makes Qt paint the palette's window colour, which SetBack sets, behind the
    // surface.
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void FormSurface::SetBack(Color back) {
    QPalette pal = palette();
    if (pal.color(QPalette::Window) == ToQColor(back)) return;
    pal.setColor(QPalette::Window, ToQColor(back));
    setPalette(pal);
}

void FormSurface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    QtHost& host = host_;
    // The form hears of a resize only when its own size in pixels differs, so a size the form set
    // itself does not come back as a user resize; e.g. at 15 twips per pixel a 400x300 surface
    // reports 6000x4500.
    host_.Act<Form>(this, [&host, w, h](Form& f) {
        if (host.Pixels(f.Width) == w && host.Pixels(f.Height) == h) return;
        f.UserResize(w * host.TwipsPerPixel(), h * host.TwipsPerPixel());
    });
}

FormWindow::FormWindow(QtHost& host) : QMainWindow(nullptr), host_(host) {}

void FormWindow::closeEvent(QCloseEvent* event) {
    // No control registered for this window: it closes normally.
    if (host_.ControlOf(this) == nullptr) {
        event->accept();
        return;
    }
    // The window goes only when the form unloads (the host hides it then).
    event->ignore();
    host_.Act<Form>(this, [](Form& f) {
        // With a control box, or while the form is disabled, the form handles the close itself
        // through UserClose.
        if (f.ControlBox || !f.Enabled) {
            f.UserClose();
            return;
        }
        // A window manager that shows a close box on a window without a control box anyway: the
        // box does what the form's Cancel button does (a tip's OK), so that it does not stand
        // there doing nothing. A form without a Cancel button keeps to its own buttons.
        CommandButton* cancel = f.CancelButton();
        if (cancel != nullptr && cancel->Visible && cancel->Enabled) cancel->UserClick();
    });
}

void FormWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        // Minimised takes precedence over maximised when both hold.
        const int state = isMinimized() ? kWindowMinimized : isMaximized() ? kWindowMaximized : kWindowNormal;
        host_.Act<Form>(this, [state](Form& f) {
            // Only a real change is passed on, so a state the form set itself does not echo back
            // as a user action.
            if (f.WindowState != state) f.UserSetWindowState(state);
        });
        // Back on the screen under a box that went out of sight with it: the box comes back too.
        if (state != kWindowMinimized && isVisible()) host_.BringBackHiddenModal(this);
    } else if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Reported only when the window becomes active, not when it loses activation.
        host_.WindowActivated(this);
    }
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // Moves while the window is hidden are ignored.
    if (!isVisible()) return;
    const QPoint at = pos();
    QtHost& host = host_;
    host_.Act<Form>(this, [&host, at](Form& f) {
        // The window system placed or moved the window: the form's position follows, no event.
        if (host.Pixels(f.Left) != at.x()) f.Left.Store(at.x() * host.TwipsPerPixel());
        if (host.Pixels(f.Top) != at.y()) f.Top.Store(at.y() * host.TwipsPerPixel());
    });
}

// ---- PictureWidget

PictureWidget::PictureWidget(QtHost& host, QWidget* parent) : EventWidget(host, parent) {
    // paintEvent covers every pixel with the image or a fill, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureWidget::SetBorder(bool border) {
    if (border_ == border) return;
    border_ = border;
    update();
}

void PictureWidget::Refresh() {
    if (picture_ == nullptr) return;
    // The image is brought up to date when it is painted: a picture resized or drawn on several
    // times before the window shows is drawn once, at the size it shows at.
    update();
}

const QImage& PictureWidget::Image() {
    // Renders even an empty drawing, so callers always get an image.
    Render(true);
    return image_;
}

void PictureWidget::Render(bool evenEmpty) {
    if (picture_ == nullptr) return;
    const qreal dpr = devicePixelRatioF();
    const QSize logical = size().expandedTo(QSize(1, 1));
    // The image is sized in device pixels, e.g. a 100x50 widget at ratio 1.5 gives 150x75; a
    // zero-sized widget counts as 1x1.
    const QSize device(static_cast<int>(std::lround(logical.width() * dpr)),
                       static_cast<int>(std::lround(logical.height() * dpr)));
    const DisplayList& list = picture_->Drawing();
    const std::size_t count = list.Ops().size();
    const std::shared_ptr<const PictureObject>& under = picture_->Picture();
    background_ = ToQColor(list.Background());
    // Nothing drawn and no picture under it: the background is painted straight onto the window,
    // and no image is kept (a large one costs more to make than to fill).
    if (count == 0 && !under && !evenEmpty) {
        // With image_ null, the next drawing fails the size test below and starts with a full
        // redraw.
        image_ = QImage();
        generation_ = list.Generation();
        background_picture_ = nullptr;
        drawn_ = 0;
        return;
    }
    const double tpp = host_.TwipsPerPixel();

    PaintContext ctx;
    ctx.unitsPerTwipX = 1 / tpp;
    ctx.unitsPerTwipY = 1 / tpp;
    ctx.bounds = QRectF(0, 0, logical.width(), logical.height());
    QtHost* host = &host_;
    ctx.image = [host](const std::string& id) { return host->Image(id); };

    // A full redraw is needed when the size, the list's generation or the underlying picture
    // changed, or when the list holds fewer operations than were drawn. Otherwise only new
    // operations are added; e.g. 10 drawn, the list now at 14 with the same generation, replays
    // operations 10 to 13.
    const bool full = image_.size() != device || list.Generation() != generation_ ||
                      under.get() != background_picture_ || drawn_ > count;
    if (full) {
        image_ = QImage(device, QImage::Format_RGB32);
        image_.setDevicePixelRatio(dpr);
        // The resolution is 1440 twips per inch divided by twips per pixel, in dots per metre; at
        // 15 twips per pixel that is 96 per inch, about 3780 per metre.
        const int dotsPerMeter = static_cast<int>(std::lround(1440.0 / tpp / 0.0254));
        image_.setDotsPerMeterX(dotsPerMeter);
        image_.setDotsPerMeterY(dotsPerMeter);
        image_.fill(background_);
        generation_ = list.Generation();
        background_picture_ = under.get();
        drawn_ = 0;
        // Counted so tests can tell full redraws from increments.
        ++full_redraws_;
        if (under) {
            // The picture under the drawing, at its own size from the top-left corner.
            DrawOp op;
            op.kind = DrawOpKind::Picture;
            op.x2 = PictureWidthTwips(*under);
            op.y2 = PictureHeightTwips(*under);
            op.picture = under;
            op.mapping = ScaleMapping{0, 0, 1, 1, 1, 1};
            QPainter p(&image_);
            PaintOp(p, op, ctx);
        }
    }
    if (drawn_ < count) {
        QPainter p(&image_);
        // Replays only the operations from drawn_ up to count onto the kept image.
        PaintOps(p, list, drawn_, count, ctx);
        drawn_ = count;
    }
}

void PictureWidget::paintEvent(QPaintEvent*) {
    Render(false);
    QPainter p(this);
    if (image_.isNull()) {
        // No image: a bound picture shows the list's background, an unbound widget the palette's
        // window colour.
        p.fillRect(rect(), picture_ != nullptr ? background_ : palette().color(QPalette::Window));
    } else {
        p.drawImage(QPoint(0, 0), image_);
    }
    if (border_) {
        p.setPen(kShadow);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // The focus frame sits just inside the border.
    if (hasFocus()) DrawFocusFrame(p, rect().adjusted(1, 1, -2, -2));
}

// ---- GridWidget

GridWidget::GridWidget(QtHost& host, QWidget* parent)
    : QWidget(parent),
      host_(host),
      vbar_(new QScrollBar(Qt::Vertical, this)),
      hbar_(new QScrollBar(Qt::Horizontal, this)) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    vbar_->hide();
    hbar_->hide();
    vbar_->setFocusPolicy(Qt::NoFocus);
    hbar_->setFocusPolicy(Qt::NoFocus);
    // Moving a bar scrolls the model along that axis only, keeping the other axis at its current
    // value.
    connect(vbar_, &QScrollBar::valueChanged, this,
            [this](int v) { host_.Act<Grid>(this, [v](Grid& g) { g.UserScroll(v, g.LeftCol); }); });
    connect(hbar_, &QScrollBar::valueChanged, this,
            [this](int v) { host_.Act<Grid>(this, [v](Grid& g) { g.UserScroll(g.TopRow, v); }); });
}

GridWidget::~GridWidget() = default;

void GridWidget::Bind(const Grid* grid, const Form* form, const std::uint64_t* known) {
    grid_ = grid;
    form_ = form;
    known_ = known;
}

bool GridWidget::Valid() const {
    // Painting and Refresh need all three bindings and a form whose structure revision matches the
    // one the view knows; otherwise the grid may point at a removed control.
    return grid_ != nullptr && form_ != nullptr && known_ != nullptr && form_->StructureRevision() == *known_;
}

void GridWidget::LayoutBars() {
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int w = width();
    const int h = height();
    const bool v = vbar_->isVisibleTo(this);
    const bool hz = hbar_->isVisibleTo(this);
    // Each bar leaves the corner to the other when both show; e.g. a 200x100 widget with extent 16
    // gives a vertical bar 16x84 at x=184 and a horizontal bar 184x16 at y=84.
    vbar_->setGeometry(w - extent, 0, extent, h - (hz ? extent : 0));
    hbar_->setGeometry(0, h - extent, w - (v ? extent : 0), extent);
}

void GridWidget::Refresh() {
    if (!Valid()) return;
    const Grid& g = *grid_;
    const int maxTop = g.MaxTopRow();
    const int maxLeft = g.MaxLeftCol();
    // Bit value 2 of ScrollBars allows the vertical bar and bit value 1 the horizontal one, each
    // shown only when there is room to scroll beyond the fixed part.
    const bool vertical = (g.ScrollBars & 2) != 0 && maxTop > g.FixedRows && g.Rows > g.FixedRows;
    const bool horizontal = (g.ScrollBars & 1) != 0 && maxLeft > g.FixedCols && g.Cols > g.FixedCols;
    vbar_->setVisible(vertical);
    hbar_->setVisible(horizontal);
    if (vertical) {
        vbar_->setRange(g.FixedRows, maxTop);
        vbar_->setValue(g.TopRow);
        // The page step is a quarter of the scrollable range, at least 1; e.g. FixedRows 1 and
        // maxTop 41 give 10.
        vbar_->setPageStep(std::max(1, (maxTop - g.FixedRows) / 4));
    }
    if (horizontal) {
        hbar_->setRange(g.FixedCols, maxLeft);
        hbar_->setValue(g.LeftCol);
        hbar_->setPageStep(1);
    }
    // Laid out after visibility is set, since LayoutBars reads which bars show.
    LayoutBars();
    update();
}

void GridWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutBars();
}

void GridWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The empty-area colour goes down first; an invalid binding leaves only that.
    p.fillRect(rect(), kGridEmpty);
    if (!Valid()) return;
    const Grid& g = *grid_;
    const double tpp = host_.TwipsPerPixel();
    const int areaW = width() - (vbar_->isVisibleTo(this) ? vbar_->width() : 0);
    const int areaH = height() - (hbar_->isVisibleTo(this) ? hbar_->height() : 0);
    p.setClipRect(0, 0, areaW, areaH);

    struct Span {
        int index;
        int from;
        int to;
        bool shown;
    };
    std::vector<Span> cols;
    double x = 0;
    // Positions add up in twips and each edge is rounded to pixels, so neighbouring cells share
    // edges without drift. Columns between FixedCols and LeftCol are scrolled away and skipped,
    // and the loop stops once a column would start past the visible width. E.g. at 15 twips per
    // pixel, widths 1200 and 900 give spans 0-80 and 80-140.
    for (int c = 0; c < g.Cols && x / tpp < areaW; ++c) {
        if (c >= g.FixedCols && c < g.LeftCol) continue;
        const double w = g.ColWidth(c);
        cols.push_back(
            {c, static_cast<int>(std::lround(x / tpp)), static_cast<int>(std::lround((x + w) / tpp)), w > 0});
        x += w;
    }
    std::vector<Span> rows;
    double y = 0;
    for (int r = 0; r < g.Rows && y / tpp < areaH; ++r) {
        if (r >= g.FixedRows && r < g.TopRow) continue;
        const double h = g.RowHeight(r);
        rows.push_back(
            {r, static_cast<int>(std::lround(y / tpp)), static_cast<int>(std::lround((y + h) / tpp)), g.RowShown(r)});
        y += h;
    }

    // The selection runs from the current cell to the selection end in either direction.
    const int r0 = std::min(g.Row(), g.RowSel());
    const int r1 = std::max(g.Row(), g.RowSel());
    const int c0 = std::min(g.Col(), g.ColSel());
    const int c1 = std::max(g.Col(), g.ColSel());
    const QColor back = ToQColor(g.BackColor);
    const QColor fore = ToQColor(g.ForeColor);
    p.setFont(ToQFont(g.Font()));
    bool focusShown = false;
    for (const Span& row : rows) {
        for (const Span& col : cols) {
            const QRect cell(col.from, row.from, col.to - col.from, row.to - row.from);
            if (cell.width() <= 0 || cell.height() <= 0) continue;
            const bool fixed = row.index < g.FixedRows || col.index < g.FixedCols;
            const bool current = row.index == g.Row && col.index == g.Col;
            // The current cell is left out of the selection fill, so it keeps the back colour;
            // fixed cells are never selected.
            const bool selected =
                !fixed && !current && row.index >= r0 && row.index <= r1 && col.index >= c0 && col.index <= c1;
            p.fillRect(cell, fixed ? kFixedFace : selected ? kSelection : back);
            // Hidden rows and columns get only their fill, no lines or text.
            if (!row.shown || !col.shown) continue;
            if (g.GridLines != 0) {
                p.setPen(fixed ? kShadow : kGridLine);
                // Only the right and bottom edges are drawn, so each line between neighbours is
                // drawn once.
                p.drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
                p.drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
            }
            const std::string& text = g.TextMatrix(row.index, col.index);
            if (!text.empty()) {
                p.setPen(selected ? QColor(Qt::white) : fore);
                p.save();
                // Text is clipped to the cell within the area clear of scroll bars, and the outer
                // clip comes back with restore.
                p.setClipRect(cell.intersected(QRect(0, 0, areaW, areaH)));
                p.drawText(cell.adjusted(2, 0, -3, -1),
                           AlignmentFlags(g.CellAlignment(row.index, col.index)) | Qt::AlignVCenter, ToQt(text));
                p.restore();
            }
            if (current && !fixed && hasFocus()) {
                QPen focus(fore);
                focus.setStyle(Qt::DotLine);
                p.setPen(focus);
                p.drawRect(cell.adjusted(0, 0, -2, -2));
                focusShown = true;
            }
        }
    }
    // With the focus on a heading or title cell, or on a cell scrolled out of view, the whole grid
    // shows that it has the keyboard.
    if (hasFocus() && !focusShown) {
        p.setClipping(false);
        DrawFocusFrame(p, QRect(0, 0, areaW, areaH).adjusted(1, 1, -2, -2));
    }
}

void GridWidget::mousePressEvent(QMouseEvent* event) { RelayMouse<Grid>(host_, this, event, after_double_); }

void GridWidget::mouseMoveEvent(QMouseEvent* event) { RelayMouse<Grid>(host_, this, event, after_double_); }

void GridWidget::mouseReleaseEvent(QMouseEvent* event) { RelayMouse<Grid>(host_, this, event, after_double_); }

void GridWidget::mouseDoubleClickEvent(QMouseEvent* event) { RelayMouse<Grid>(host_, this, event, after_double_); }

void GridWidget::wheelEvent(QWheelEvent* event) {
    event->accept();
    // One notch is 120 units of angleDelta; smaller deltas from fine-grained wheels round to zero
    // and are dropped. Each notch moves three rows, up for a positive delta.
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0) return;
    host_.Act<Grid>(this, [notches](Grid& g) { g.UserScroll(g.TopRow - 3 * notches, g.LeftCol); });
}

// ---- SpinWidget

SpinWidget::SpinWidget(QtHost& host, QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    // Auto-repeat keeps a held button clicking; without focus, the buttons never take the
    // keyboard.
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    SetHorizontal(false);
    QtHost* h = &host;
    connect(up_, &QToolButton::clicked, this,
            [h, this] { h->Act<SpinButton>(this, [](SpinButton& s) { s.UserSpinUp(); }); });
    connect(down_, &QToolButton::clicked, this,
            [h, this] { h->Act<SpinButton>(this, [](SpinButton& s) { s.UserSpinDown(); }); });
}

void SpinWidget::SetHorizontal(bool horizontal) {
    horizontal_ = horizontal;
    up_->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
    down_->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
    // resizeEvent is called directly to lay the buttons out again for the new orientation; it does
    // not use its argument.
    resizeEvent(nullptr);
}

void SpinWidget::resizeEvent(QResizeEvent*) {
    const int w = width();
    const int h = height();
    if (horizontal_) {
        // An odd size gives the extra pixel to the second half; e.g. width 15 gives down 0-7 and
        // up from 7, 8 wide.
        down_->setGeometry(0, 0, w / 2, h);
        up_->setGeometry(w / 2, 0, w - w / 2, h);
    } else {
        up_->setGeometry(0, 0, w, h / 2);
        down_->setGeometry(0, h / 2, w, h - h / 2);
    }
}

// ---- TabStripWidget

TabStripWidget::TabStripWidget(QtHost& host, QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
    bar_->setExpanding(false);
    bar_->setDrawBase(false);
    bar_->setFocusPolicy(Qt::NoFocus);
    QtHost* h = &host;
    // currentChanged gives -1 when no tab is current; that is not passed on.
    connect(bar_, &QTabBar::currentChanged, this, [h, this](int tab) {
        if (tab >= 0) h->Act<TabStrip>(this, [tab](TabStrip& t) { t.UserSelectTab(tab); });
    });
}

void TabStripWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The bar takes the full width and the height of its size hint.
    bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
}

void TabStripWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The page starts one pixel above the bar's bottom so its top line meets the tabs; light top
    // and left with dark bottom and right make it look raised.
    const int top = bar_->sizeHint().height() - 1;
    const QRect page(0, top, width() - 1, height() - top - 1);
    p.fillRect(page, palette().color(QPalette::Window));
    p.setPen(kHighlight);
    p.drawLine(page.topLeft(), page.topRight());
    p.drawLine(page.topLeft(), page.bottomLeft());
    p.setPen(kShadow);
    p.drawLine(page.bottomLeft(), page.bottomRight());
    p.drawLine(page.topRight(), page.bottomRight());
}

// ---- LineWidget and ShapeWidget

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
    // Lets clicks fall through to whatever lies beneath the figure.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineWidget::Set(QPointF from, QPointF to, const FigureLook& look) {
    const double margin = std::max(1, look.width);
    // The box pads the line by its pen width (at least 1), plus one more pixel at right and
    // bottom, so a wide pen is not cut off; e.g. (10,10) to (50,30) at width 2 gives a box from
    // (8,8) to (53,33).
    const QRect box = QRectF(from, to).normalized().adjusted(-margin, -margin, margin + 1, margin + 1).toAlignedRect();
    if (geometry() != box) setGeometry(box);
    const QPointF origin = box.topLeft();
    // The end points are kept relative to the box, so moving an unchanged line only changes the
    // geometry and causes no repaint.
    if (from - origin == from_ && to - origin == to_ && look == look_) return;
    from_ = from - origin;
    to_ = to - origin;
    look_ = look;
    update();
}

void LineWidget::paintEvent(QPaintEvent*) {
    // Style 0 is transparent: nothing is drawn.
    if (look_.style == 0) return;
    QPainter p(this);
    p.setPen(FigurePen(look_));
    // Equal end points draw a single dot, not nothing.
    if (from_ == to_) {
        p.drawPoint(from_);
    } else {
        p.drawLine(from_, to_);
    }
}

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ShapeWidget::Set(int shape, const FigureLook& border, Color fill, int fillStyle, Color back, bool opaque) {
    if (shape == shape_ && border == border_ && fill == fill_ && fillStyle == fill_style_ && back == back_ &&
        opaque == opaque_)
        return;
    shape_ = shape;
    border_ = border;
    fill_ = fill;
    fill_style_ = fillStyle;
    back_ = back;
    opaque_ = opaque;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int bw = std::max(1, border_.width);
    // Inset by half the pen width, so a wide border stays inside the widget; e.g. width 4 on
    // 100x60 gives a 95.5x55.5 rectangle at (2,2).
    QRectF r = QRectF(rect()).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0 - 0.5, -bw / 2.0 - 0.5);
    // Square, circle and kind 5 are made square from the shorter side and centred.
    if (shape_ == kShapeSquare || shape_ == kShapeCircle || shape_ == 5) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    auto draw = [&](QPainter& painter) {
        if (shape_ == kShapeOval || shape_ == kShapeCircle) {
            painter.drawEllipse(r);
        } else if (shape_ >= 4) {
            const double radius = std::min(r.width(), r.height()) / 6;
            painter.drawRoundedRect(r, radius, radius);
        } else {
            painter.drawRect(r);
        }
    };
    // An opaque shape is first filled with the back colour and no pen; the border and fill pattern
    // are then drawn over it.
    if (opaque_) {
        p.setPen(Qt::NoPen);
        p.setBrush(ToQColor(back_));
        draw(p);
    }
    p.setPen(FigurePen(border_));
    const Qt::BrushStyle brush = FillBrush(fill_style_);
    // A default QBrush is no brush, so only the opaque back, if any, shows inside.
    p.setBrush(brush == Qt::NoBrush ? QBrush() : QBrush(ToQColor(fill_), brush));
    draw(p);
}

}  // namespace kv::qt
