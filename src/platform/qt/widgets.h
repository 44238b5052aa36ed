#pragma once
// The widgets the Qt layer paints itself: captions and frames, the picture box with its persistent
// image, the grid, the spin button, the tab strip, the line and shape figures, and the form's
// window and client area.
//
// A widget learns which control it stands for from the host's registry at the moment of an event
// (QtHost::Act), never from a pointer of its own, so a widget whose control has gone does nothing.
// Widgets that paint from the model (picture, grid) hold the control only between Bind and Unbind,
// which their view calls when it is made and dropped.

#include <QImage>
#include <QMainWindow>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/color.h"
#include "platform/display_list.h"

class QScrollBar;
class QTabBar;
class QToolButton;

namespace kv {
class Form;
class Grid;
class PictureBox;
}  // namespace kv

namespace kv::qt {

class QtHost;

// Mouse events go to the control: MouseDown, MouseMove (also without a button), MouseUp, and Click
// when the button is released over the control; a double click raises DblClick. Positions are
// twips from the widget's top-left corner.
class EventWidget : public QWidget {
  public:
    EventWidget(QtHost& host, QWidget* parent);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    QtHost& host_;

  private:
    bool after_double_ = false;
};

struct CaptionLook {
    QString text;
    Color fore = kBlack;
    Color back = 0xF0F0F0;
    QFont font;
    bool operator==(const CaptionLook&) const = default;
};

// A label: its caption wraps at word boundaries within its width; "&" marks the access key.
class LabelWidget final : public EventWidget {
  public:
    LabelWidget(QtHost& host, QWidget* parent);
    void Set(const CaptionLook& look, int alignment, bool border, bool opaque);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    CaptionLook look_;
    int alignment_ = 0;
    bool border_ = false;
    bool opaque_ = true;
};

// A frame: an etched box with its caption on the top edge.
class FrameWidget final : public EventWidget {
  public:
    FrameWidget(QtHost& host, QWidget* parent);
    void Set(const CaptionLook& look, bool border);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    CaptionLook look_;
    bool border_ = true;
};

// The form's client area.
class FormSurface final : public EventWidget {
  public:
    FormSurface(QtHost& host, QWidget* parent);
    void SetBack(Color back);

  protected:
    void resizeEvent(QResizeEvent* event) override;
};

// A form's window. Closing it asks the form (QueryUnload, Unload); the window hides only when the
// form was unloaded. Activation, moves and the minimised and maximised states go to the form.
class FormWindow final : public QMainWindow {
  public:
    explicit FormWindow(QtHost& host);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    QtHost& host_;
};

// A picture box: its display list replayed onto a persistent image, only the new operations each
// time unless the list was cleared or the box changed size.
class PictureWidget final : public EventWidget {
  public:
    PictureWidget(QtHost& host, QWidget* parent);
    void Bind(const PictureBox* picture) { picture_ = picture; }
    // The drawing changed: the image is brought up to date with it at the next paint.
    void Refresh();
    void SetBorder(bool border);
    // The image as drawn (for tests and captures), brought up to date first.
    const QImage& Image();
    // How many operations were replayed in full and in increments (for tests).
    std::uint64_t FullRedraws() const { return full_redraws_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Brings the image up to date with the drawing; with nothing drawn and no picture under it, no
    // image is kept unless `evenEmpty`.
    void Render(bool evenEmpty);

    const PictureBox* picture_ = nullptr;
    QImage image_;
    QColor background_;
    std::uint64_t generation_ = 0;
    std::size_t drawn_ = 0;
    const void* background_picture_ = nullptr;
    bool border_ = true;
    std::uint64_t full_redraws_ = 0;
};

// The grid: cells placed by the model's column widths and row heights (rows at or below the hidden
// height show nothing), fixed rows and columns shaded, scrolled by whole rows and columns from
// TopRow and LeftCol.
class GridWidget final : public QWidget {
  public:
    GridWidget(QtHost& host, QWidget* parent);
    ~GridWidget() override;
    // `known`: the form's structure revision that the form's view has caught up with; while the
    // form's own differs, a control may have gone and nothing is painted.
    void Bind(const Grid* grid, const Form* form, const std::uint64_t* known);
    // Scroll bars from the model, then a repaint.
    void Refresh();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    bool Valid() const;
    void LayoutBars();
    QtHost& host_;
    const Grid* grid_ = nullptr;
    const Form* form_ = nullptr;
    const std::uint64_t* known_ = nullptr;
    QScrollBar* vbar_;
    QScrollBar* hbar_;
    bool after_double_ = false;
};

// Two arrow buttons: up (or right) raises SpinUp, down (or left) SpinDown.
class SpinWidget final : public QWidget {
  public:
    SpinWidget(QtHost& host, QWidget* parent);
    void SetHorizontal(bool horizontal);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QToolButton* up_;
    QToolButton* down_;
    bool horizontal_ = false;
};

// A tab strip: the tabs along the top, the page below; the controls on it are its children.
class TabStripWidget final : public QWidget {
  public:
    TabStripWidget(QtHost& host, QWidget* parent);
    QTabBar* Bar() const { return bar_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QTabBar* bar_;
};

struct FigureLook {
    Color color = kBlack;
    int width = 1;  // pixels
    int style = 1;  // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid
    bool operator==(const FigureLook&) const = default;
};

// A line figure; the widget covers the line's bounding box and lets the mouse through.
class LineWidget final : public QWidget {
  public:
    explicit LineWidget(QWidget* parent);
    // The end points in the parent's pixels.
    void Set(QPointF from, QPointF to, const FigureLook& look);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPointF from_, to_;
    FigureLook look_;
};

// A rectangle, square, oval or circle figure (rounded kinds 4 and 5 as rounded rectangles).
class ShapeWidget final : public QWidget {
  public:
    explicit ShapeWidget(QWidget* parent);
    void Set(int shape, const FigureLook& border, Color fill, int fillStyle, Color back, bool opaque);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int shape_ = 0;
    FigureLook border_;
    Color fill_ = kBlack;
    int fill_style_ = 1;
    Color back_ = kWhite;
    bool opaque_ = false;
};

}  // namespace kv::qt
