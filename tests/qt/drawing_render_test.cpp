// Renders the main drawing of a double A-arm in each view offscreen, as the analysis run draws it
// (set-up call, left side, right side, chassis call), and keeps each picture as a PNG beside the
// test executable (drawing_front.png, drawing_side.png, drawing_top.png) for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <utility>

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

TEST(DrawingRender, DoubleAArmInEachViewToPng) {
    EnsureApplication();
    NullHost host;
    auto model = std::make_unique<Model>();
    Kernel kernel(model->points, model->session, model->prefs);
    FrmMain frm(host);
    SuspensionDrawing drawing(*model, kernel, frm, KV_DATA_DIR);

    model->session.SuspensionType = 0;
    LoadDoubleAArm(model->points.RightPointXYZ);
    LoadDoubleAArm(model->points.LeftPointXYZ);
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();

    struct View {
        std::int16_t mode;
        const char* name;
        bool darkShades;
    };
    for (const View& v :
         {View{kViewFront, "front", true}, View{kViewSide, "side", false}, View{kViewTop, "top", true}}) {
        model->session.ViewMode = v.mode;
        drawing.SetupViewAndDrawChassis(1, 30, 8, 25, 30, 8, 25, 0, 0, 0);
        double lx = 0, ly = 0, ux = 0, uy = 0, rc = 0, lc = 0;
        std::int16_t sign = 0, cx = 0, cy = 0;
        // The run loads each side's moved points before drawing it: the car rolled, the left
        // side's joints up, the right side's down.
        for (std::int16_t side : {kLeftSide, kRightSide}) {
            LoadDoubleAArm(model->points.PointXYZ, side == kLeftSide ? 1.5 : -1.5);
            drawing.DrawSuspensionView(side, 9, 12, lx, ly, ux, uy, rc, lc, sign, 0, 0, 0, cx, cy, 0);
        }
        drawing.SetupViewAndDrawChassis(0, 30, 8, 25, 30, 8, 25, 0, 0, 0);

        const QImage image = Render(frm.Picture1);
        const fs::path file = folder / (std::string("drawing_") + v.name + ".png");
        ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG")) << file;
        std::cout << "[ picture  ] " << file.string() << "\n";

        // Both sides' arms in their own colours, the ground in grey.
        const std::set<QRgb> colours = Colours(image);
        EXPECT_TRUE(colours.count(QBColor(9))) << v.name;
        EXPECT_TRUE(colours.count(QBColor(12))) << v.name;
        EXPECT_TRUE(colours.count(QBColor(7))) << v.name;
        EXPECT_EQ(colours.count(QBColor(1)) > 0, v.darkShades) << v.name;
        EXPECT_EQ(colours.count(QBColor(4)) > 0, v.darkShades) << v.name;
    }
}

TEST(DrawingRender, AxleHousingInEachViewToPng) {
    EnsureApplication();
    NullHost host;
    auto model = std::make_unique<Model>();
    Kernel kernel(model->points, model->session, model->prefs);
    FrmMain frm(host);
    SuspensionDrawing drawing(*model, kernel, frm, KV_DATA_DIR);

    // A four-link axle tilted a little in every view, with its drive line in the side view.
    model->session.SuspensionType = 2;
    auto& wheel = model->points.WheelCentres;
    const double centres[2][3] = {{1, 12.6, 29.5}, {-1, 11.9, 30.5}};
    for (int side = 1; side <= 2; ++side) {
        for (int c = 1; c <= 3; ++c) wheel(side, c) = centres[side - 1][c - 1];
    }
    model->points.SolverValueE = 3;
    model->points.SideInputC = 45;
    model->points.PointXYZ(57, kX) = -10;
    model->points.PointXYZ(57, kY) = 13;
    model->points.PointXYZ(58, kX) = -55;
    model->points.PointXYZ(58, kY) = 16;
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();

    for (auto [mode, name] :
         {std::pair{kViewFront, "front"}, std::pair{kViewSide, "side"}, std::pair{kViewTop, "top"}}) {
        model->session.ViewMode = mode;
        drawing.SetupViewAndDrawChassis(1, 30, 8, 25, 30, 8, 25, 0, 0, 0);
        drawing.SetupViewAndDrawChassis(0, 30, 8, 25, 30, 8, 25, 0, 0, 0);
        ASSERT_TRUE(drawing.SetupErrorText().empty()) << drawing.SetupErrorText();

        const QImage image = Render(frm.Picture1);
        const fs::path file = folder / (std::string("drawing_housing_") + name + ".png");
        ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG")) << file;
        std::cout << "[ picture  ] " << file.string() << "\n";
        // The black housing drawn over the grey one.
        EXPECT_TRUE(Colours(image).count(QBColor(0))) << name;
    }
}

}  // namespace
}  // namespace kv
