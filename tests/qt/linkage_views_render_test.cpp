// Renders the linkage views of every golden case offscreen, as the analysis run draws them (set-up
// call, left side, right side, chassis call), and keeps one PNG per case beside the test executable
// (linkage_views/<fixture>.<variant>.png: the front, side and top views one above the other, at twice
// the screen size) for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "../drawing/linkage_view_cases.h"
#include "forms/frm_main.h"
#include "platform/conv.h"
#include "platform/null_host.h"
#include "platform/qt/display_painter.h"

#include "render_support.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using namespace render_test;

// Twice the picture's size on the screen, so that short links can be told apart.
constexpr int kZoom = 2;

class LinkageViewRender : public ::testing::TestWithParam<test::LinkageViewCase> {};

TEST_P(LinkageViewRender, ThreeViewsToPng) {
    EnsureApplication();
    const test::LinkageViewCase& c = GetParam();
    const test::PointFixture f = test::LoadLinkageFixture(c.fixture);
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "linkage_views";
    fs::create_directories(folder);

    QImage sheet;
    int row = 0;
    for (std::int16_t view : {kViewFront, kViewSide, kViewTop}) {
        NullHost host;
        auto model = std::make_unique<Model>();
        Kernel kernel(model->points, model->session, model->prefs);
        FrmMain frm(host);
        SuspensionDrawing drawing(*model, kernel, frm, KV_DATA_DIR);
        test::DrawLinkageView(f, c, view, *model, kernel, drawing, frm.Picture1, true);

        const QImage image = Render(frm.Picture1, kZoom);
        if (sheet.isNull()) {
            sheet = QImage(image.width(), 3 * image.height() + 2 * 4, QImage::Format_RGB32);
            sheet.fill(Qt::darkGray);
        }
        QPainter(&sheet).drawImage(0, row * (image.height() + 4), image);
        ++row;

        // Both sides in their own colours.
        const std::set<QRgb> colours = Colours(image);
        EXPECT_TRUE(colours.count(QBColor(9))) << c.Name() << " view " << view;
        EXPECT_TRUE(colours.count(QBColor(12))) << c.Name() << " view " << view;
    }
    const fs::path file = folder / (c.Name() + ".png");
    ASSERT_TRUE(sheet.save(QString::fromStdString(file.string()), "PNG")) << file;
}

INSTANTIATE_TEST_SUITE_P(EveryType, LinkageViewRender, ::testing::ValuesIn(test::LinkageViewCases()),
                         [](const ::testing::TestParamInfo<test::LinkageViewCase>& info) {
                             std::string name = info.param.Name();
                             for (char& ch : name) {
                                 if (ch == '.') ch = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace kv
