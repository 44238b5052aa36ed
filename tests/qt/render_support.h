#pragma once
// What the offscreen drawing tests share: the application object, a double A-arm side, and the
// rendering of a picture box's display list to an image at a chosen magnification.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <set>

#include "model/point_table.h"
#include "platform/picture_box.h"
#include "platform/qt/display_painter.h"

namespace kv::render_test {

inline void EnsureApplication() {
    static int argc = 1;
    static char name[] = "test_qt";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) new QApplication(argc, argv);
}

// One side of a double A-arm in its own frame: X fore and aft, Y height, Z outward; `rise` lifts
// the side's outer joints (as a roll does).
inline void LoadDoubleAArm(PointTable& p, double rise = 0) {
    auto set = [&](int n, double x, double y, double z) {
        p(n, kX) = x;
        p(n, kY) = n > 40 ? y + rise : y;
        p(n, kZ) = z;
    };
    set(1, 6, 8, 12);        // lower arm, front inner pivot
    set(2, -6, 7, 11);       // lower arm, rear inner pivot
    set(3, -4, 9.5, 13);     // tie rod, inner end
    set(4, 5, 15, 15);       // upper arm, front inner pivot
    set(5, -5, 14, 14);      // upper arm, rear inner pivot
    set(41, 0, 7, 26);       // lower ball joint
    set(42, -5, 9.5, 25.5);  // tie rod, outer end
    set(43, 0.5, 17, 24.5);  // upper ball joint
    set(45, -2, 8, 20);      // anti-roll-bar link mount
}

// The picture's drawing at `zoom` pixels per screen pixel (15 twips a pixel).
inline QImage Render(const PictureBox& pic, double zoom = 1) {
    const DisplayList& list = pic.Drawing();
    QImage image(static_cast<int>(zoom * pic.Width / 15), static_cast<int>(zoom * pic.Height / 15),
                 QImage::Format_RGB32);
    image.fill(QColor::fromRgb(list.Background()));
    QPainter painter(&image);
    qt::PaintContext ctx;
    if (zoom != 1) {
        ctx.unitsPerTwipX = zoom / 15.0;
        ctx.unitsPerTwipY = zoom / 15.0;
        ctx.unitsPerPixel = zoom;
    }
    ctx.bounds = QRectF(0, 0, image.width(), image.height());
    qt::PaintOps(painter, list, 0, list.Ops().size(), ctx);
    return image;
}

inline std::set<QRgb> Colours(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) & 0xFFFFFFu);
    }
    return colours;
}

}  // namespace kv::render_test
