// Renders the main drawing of a rolled double A-arm with its chassis fittings (tires, roll-centre
// and instant-centre markers, springs and shocks) in each view offscreen, as the analysis run draws
// it, and keeps each picture as a PNG beside the test executable (drawing_fittings_front.png,
// drawing_fittings_side.png, drawing_fittings_top.png) for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>

#include "drawing/suspension_drawing.h"
#include "forms/frm_main.h"
#include "kernel/kernel.h"
#include "model/model.h"
#include "platform/conv.h"
#include "platform/null_host.h"
#include "platform/qt/display_painter.h"
#include "render_support.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using namespace render_test;

TEST(DrawingFittingsRender, DoubleAArmWithTiresSpringsAndShocksToPng) {
    EnsureApplication();
    NullHost host;
    auto model = std::make_unique<Model>();
    Kernel kernel(model->points, model->session, model->prefs);
    FrmMain frm(host);
    SuspensionDrawing drawing(*model, kernel, frm, KV_DATA_DIR);

    model->session.SuspensionType = 0;
    LoadDoubleAArm(model->points.RightPointXYZ, 0);
    LoadDoubleAArm(model->points.LeftPointXYZ, 0);

    // The car rolled: the left wheel up, the right one down, each cambered a little.
    auto& wheel = model->points.WheelCentres;
    const double centres[2][3] = {{0, 11, 30}, {0, 14, 30}};
    for (int side = 1; side <= 2; ++side) {
        for (int c = 1; c <= 3; ++c) wheel(side, c) = centres[side - 1][c - 1];
    }
    model->analysis.CamberAngles[1] = -1;
    model->analysis.CamberAngles[2] = 1;
    // Roll centre a little left of centre; the front-view instant centres far across the car (held
    // at the picture's edge), the second points near the arms.
    kernel.RollCenterA = -0.5;
    kernel.RollCenterB = 3;
    kernel.InstantCentres[1] = XYZ{0, 6, -70};
    kernel.InstantCentres[2] = XYZ{0, 5, -70};
    kernel.InstantCentresB[1] = XYZ{0, 4, 10};
    kernel.InstantCentresB[2] = XYZ{0, 5, 10};

    // Springs from the lower arm (Z 20, Y 8) up to the frame (Z 17, Y 20), shocks from (21, 7.5,
    // X -2) to (18, 21, X -3); entries Z, Y, X; the left side's arm mounts 1.5 higher.
    auto& A = model->analysis.DrawPointsA;
    auto& B = model->analysis.DrawPointsB;
    for (int side = 1; side <= 2; ++side) {
        const double rise = side == kLeftSide ? 1.5 : -1.5;
        const double a[6] = {17, 20, 0, 18, 21, -3};
        const double b[6] = {20, 8 + rise, 0, 21, 7.5 + rise, -2};
        for (int k = 0; k < 6; ++k) {
            A(k, side) = a[k];
            B(k, side) = b[k];
        }
    }
    for (int row = 14; row <= 17; ++row) {
        for (int c = 0; c <= 5; ++c) model->specs.PointSpecText(0, row, c) = "1";
    }
    frm.Check3D1.Value = 1;
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();

    for (auto [mode, name] :
         {std::pair{kViewFront, "front"}, std::pair{kViewSide, "side"}, std::pair{kViewTop, "top"}}) {
        model->session.ViewMode = mode;
        drawing.SetupViewAndDrawChassis(1, 30, 8, 25, 30, 8, 25, 3, 0.5, 0);
        double lx = 0, ly = 0, ux = 0, uy = 0, rc = 0, lc = 0;
        std::int16_t sign = 0, cx = 0, cy = 0;
        for (std::int16_t side : {kLeftSide, kRightSide}) {
            LoadDoubleAArm(model->points.PointXYZ, side == kLeftSide ? 1.5 : -1.5);
            drawing.DrawSuspensionView(side, 9, 12, lx, ly, ux, uy, rc, lc, sign, 0, 0, 0, cx, cy, 0);
        }
        drawing.SetupViewAndDrawChassis(0, 30, 8, 25, 30, 8, 25, 3, 0.5, 0);
        ASSERT_TRUE(drawing.SetupErrorText().empty()) << drawing.SetupErrorText();

        const QImage image = Render(frm.Picture1);
        const fs::path file = folder / (std::string("drawing_fittings_") + name + ".png");
        ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG")) << file;
        std::cout << "[ picture  ] " << file.string() << "\n";

        // Both sides' tires and springs, the grey and black roll-centre markers.
        const std::set<QRgb> colours = Colours(image);
        EXPECT_TRUE(colours.count(QBColor(9))) << name;
        EXPECT_TRUE(colours.count(QBColor(12))) << name;
        EXPECT_TRUE(colours.count(QBColor(7))) << name;
        EXPECT_TRUE(colours.count(QBColor(0))) << name;
    }
}

}  // namespace
}  // namespace kv
