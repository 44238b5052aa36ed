// The Qt layer renders a form with every kind of control, and a picture box's drawing lands on the
// pixels the user coordinates give (15 twips a pixel on the test screen).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <cmath>

#include "demo_form.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/widgets.h"

namespace kv::qt {
namespace {

using test::App;
using test::DemoForm;
using test::ShotPath;

constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kGreen = 0x00A000;
constexpr QRgb kWhiteRgb = 0xFFFFFF;
constexpr QRgb kBlackRgb = 0x000000;

QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// Whether the pixel or one of its 8 neighbours has the colour (lines are rasterised to the
// nearest pixel; which of two equally near rows a line takes is the painter's choice).
bool Near(const QImage& image, int x, int y, QRgb color) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (image.valid(x + dx, y + dy) && At(image, x + dx, y + dy) == color) return true;
        }
    }
    return false;
}

// The pixel of a point in the user coordinates an operation was drawn in.
QPoint PixelOf(const DrawOp& op, double x, double y) {
    return QPoint(static_cast<int>(std::lround(op.mapping.XToTwips(x) / 15)),
                  static_cast<int>(std::lround(op.mapping.YToTwips(y) / 15)));
}

class RenderTest : public ::testing::Test {
  protected:
    QApplication& app_ = App();
    QtHost host;
    DemoForm form{host};
};

TEST_F(RenderTest, FormBecomesAWindowWithEachControlAtItsTwipsGeometry) {
    ASSERT_DOUBLE_EQ(host.TwipsPerPixel(), 15);
    form.Show();
    QWidget* window = host.WindowOf(form);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Demo");
    // A form with no place of its own opens in the middle of the screen and keeps that place.
    const QPoint placed = window->pos();
    EXPECT_GT(placed.x(), 0);
    EXPECT_EQ(form.Left, placed.x() * 15.0);
    EXPECT_EQ(form.Top, placed.y() * 15.0);
    form.Caption = "Demo form";
    host.SyncAll();
    EXPECT_EQ(window->pos(), placed);
    EXPECT_EQ(window->windowTitle(), "Demo form");

    // Twips to pixels, relative to the container.
    QWidget* ok = host.WidgetOf(form.Command1);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), QRect(6480 / 15, 60 / 15, 1215 / 15, 375 / 15));
    EXPECT_EQ(static_cast<QPushButton*>(ok)->text(), "&OK");
    QWidget* combo = host.WidgetOf(form.Combo1);
    EXPECT_EQ(combo->parentWidget(), host.WidgetOf(form.Frame1));
    EXPECT_EQ(combo->pos(), QPoint(100, 20));
    EXPECT_EQ(static_cast<QComboBox*>(combo)->currentText(), "Double wishbone");
    EXPECT_FALSE(static_cast<QComboBox*>(combo)->isEditable());
    EXPECT_EQ(host.WidgetOf(form.Label3)->parentWidget(), host.WidgetOf(form.Picture1));

    // States come across: texts, checks, list selection, scroll bar, menus.
    EXPECT_EQ(static_cast<QLineEdit*>(host.WidgetOf(form.Text1))->text(), "12.5");
    auto* list = static_cast<QListWidget*>(host.WidgetOf(form.List1));
    EXPECT_EQ(list->count(), 5);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(static_cast<QScrollBar*>(host.WidgetOf(form.HScroll1))->value(), 30);
    auto* bar = static_cast<QMainWindow*>(window)->menuBar();
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0]->text(), "&File");
    const auto items = bar->actions()[0]->menu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[0]->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_TRUE(items[2]->isChecked());

    // Only the controls of the selected tab show.
    EXPECT_TRUE(host.WidgetOf(form.TabText0)->isVisible());
    EXPECT_FALSE(host.WidgetOf(form.TabLabel1)->isVisible());

    // Changes made by code show after the next Sync.
    form.Label1.Caption = "Toe gain";
    form.Check1.Value = 1;
    form.SSTab1.Tab = 1;
    form.Command2.Visible = false;
    form.List1.AddItem("Anti-dive");
    host.SyncAll();
    EXPECT_TRUE(static_cast<QCheckBox*>(host.WidgetOf(form.Check1))->isChecked());
    EXPECT_FALSE(host.WidgetOf(form.TabText0)->isVisible());
    EXPECT_TRUE(host.WidgetOf(form.TabLabel1)->isVisible());
    EXPECT_EQ(static_cast<QTabBar*>(host.WidgetOf(form.SSTab1)->findChild<QTabBar*>())->currentIndex(), 1);
    EXPECT_FALSE(host.WidgetOf(form.Command2)->isVisible());
    EXPECT_EQ(list->count(), 6);

    // A control array element loaded at run time gets its widget; unloading drops it.
    form.Option1.Load(2);
    form.Option1[2].Top = 900;
    form.Option1[2].Visible = true;
    host.SyncAll();
    QWidget* loaded = host.WidgetOf(form.Option1[2]);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->isVisible());
    EXPECT_EQ(loaded->y(), 60);
    form.Option1.Unload(2);
    host.SyncAll();
    EXPECT_FALSE(loaded->isVisible());
}

TEST_F(RenderTest, PictureShowsTheDrawingWhereTheUserCoordinatesPutIt) {
    test::DrawDemo(form.Picture1);
    form.Show();
    PictureWidget* widget = host.PictureOf(form.Picture1);
    ASSERT_NE(widget, nullptr);
    const QImage image = widget->Image();
    ASSERT_EQ(image.size(), QSize(200, 100));
    const auto& ops = form.Picture1.Drawing().Ops();

    // The red line: (2, 2.5)-(18, 2.5) with y up from 0 to 5 is 50 px down, from x 20 to 180 px.
    const QPoint from = PixelOf(ops[0], 2, 2.5);
    EXPECT_EQ(from, QPoint(20, 50));
    for (int x : {25, 100, 175}) EXPECT_TRUE(Near(image, x, 50, kRed)) << x;
    EXPECT_NE(At(image, 100, 45), kRed);
    EXPECT_NE(At(image, 10, 50), kRed);

    // The circle's radius is 1.5 horizontal units = 225 twips = 15 px both ways, although a
    // vertical unit is twice as long: it stays round.
    const QPoint centre = PixelOf(ops[1], 14, 3.5);
    EXPECT_EQ(centre, QPoint(140, 30));
    EXPECT_TRUE(Near(image, 155, 30, kBlue));
    EXPECT_TRUE(Near(image, 125, 30, kBlue));
    EXPECT_TRUE(Near(image, 140, 15, kBlue));
    EXPECT_TRUE(Near(image, 140, 45, kBlue));
    EXPECT_EQ(At(image, 140, 30), kWhiteRgb);  // not filled
    EXPECT_FALSE(Near(image, 140, 1, kBlue));  // a radius in vertical units would reach the top edge

    // The filled box.
    EXPECT_EQ(At(image, 15, 85), 0xFF00FFu);

    // The mirrored scale puts x = 15 at 50 px from the left, not 150.
    EXPECT_EQ(PixelOf(ops[3], 15, 0.5), QPoint(50, 10));
    for (int y : {20, 50, 75}) EXPECT_TRUE(Near(image, 50, y, kGreen)) << y;
    EXPECT_EQ(At(image, 150, 70), kWhiteRgb);

    // Dotted at width 1: dots and gaps along the line; at width 3 the same style draws solid.
    int dots = 0;
    int gaps = 0;
    for (int x = 40; x < 160; ++x) (At(image, x, 90) == kBlackRgb ? dots : gaps)++;
    EXPECT_GT(dots, 20);
    EXPECT_GT(gaps, 20);
    for (int x = 40; x < 160; ++x) ASSERT_EQ(At(image, x, 80), kBlackRgb) << x;

    // The text sits with its top-left corner at (2400, 150) twips: 160, 10 px.
    int ink = 0;
    for (int y = 10; y < 30; ++y) {
        for (int x = 160; x < 200; ++x) ink += At(image, x, y) != kWhiteRgb ? 1 : 0;
    }
    EXPECT_GT(ink, 10);
    for (int x = 150; x < 158; ++x) EXPECT_EQ(At(image, x, 12), kWhiteRgb) << x;

    QWidget* window = host.WindowOf(form);
    EXPECT_TRUE(window->grab().save(QString::fromStdString(ShotPath("qt_demo_form.png"))));
    EXPECT_TRUE(image.save(QString::fromStdString(ShotPath("qt_demo_picture.png"))));
}

TEST_F(RenderTest, PictureRedrawsOnlyNewFiguresUntilCleared) {
    PictureBox& pic = form.Picture1;
    pic.Scale(0, 0, 200, 100);  // a unit a pixel
    pic.Line({10, 10}, {190, 10}, 0xFF0000);
    form.Show();
    PictureWidget* widget = host.PictureOf(pic);
    widget->Image();
    const auto full = widget->FullRedraws();

    // Later figures go onto the image that is there; what was drawn stays.
    pic.Line({10, 20}, {190, 20}, 0x0000FF);
    host.DoEvents();
    pic.PSet({100, 30}, 0x00FF00);
    host.DoEvents();
    EXPECT_EQ(widget->FullRedraws(), full);
    EXPECT_TRUE(Near(widget->Image(), 100, 10, kRed));
    EXPECT_TRUE(Near(widget->Image(), 100, 20, kBlue));
    EXPECT_EQ(At(widget->Image(), 100, 30), 0x00FF00u);

    // Cls starts afresh with the background.
    pic.Cls();
    pic.Line({10, 40}, {190, 40}, 0xFF0000);
    host.SyncAll();
    EXPECT_FALSE(Near(widget->Image(), 100, 10, kRed));
    EXPECT_TRUE(Near(widget->Image(), 100, 40, kRed));
    EXPECT_EQ(widget->FullRedraws(), full + 1);

    // A figure far outside the picture costs nothing and shows nothing; a line from far away
    // into the picture shows its visible part.
    pic.Line({-1e12, 50}, {1e12, 50}, 0x0000FF);
    pic.Circle({1e9, 1e9}, 5);
    host.SyncAll();
    EXPECT_TRUE(Near(widget->Image(), 100, 50, kBlue));
}

// A picture is drawn when it is painted: resized several times before it paints, it is drawn once,
// at the size it shows at; with nothing drawn on it, it shows its back colour without an image.
TEST_F(RenderTest, PictureIsDrawnOnceAtTheSizeItPaintsAt) {
    PictureBox& pic = form.Picture1;
    pic.BackColor = 0x00FFFF;
    form.Show();
    PictureWidget* widget = host.PictureOf(pic);
    (void)widget->grab();
    EXPECT_EQ(widget->FullRedraws(), 0U);
    EXPECT_EQ(At(widget->grab().toImage(), 100, 50), 0x00FFFFU);

    pic.Line({150, 150}, {1500, 150}, 0xFF0000);
    for (const double width : {2400.0, 2700.0, 3300.0}) {
        pic.Width = width;
        host.SyncAll();
    }
    const QImage shown = widget->grab().toImage();
    EXPECT_EQ(widget->FullRedraws(), 1U);
    EXPECT_EQ(widget->Image().width(), 3300 / 15);
    EXPECT_TRUE(Near(shown, 50, 10, kRed));
}

}  // namespace
}  // namespace kv::qt
