// File, Import on the Qt host, offscreen: the notice, then the library's open dialog, whose Open
// takes a ".200" file through the importer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <filesystem>
#include <string>

#include "menu_driven_test.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

class ImportWindowTest : public MenuDrivenTest {
  protected:
    ImportWindowTest() : MenuDrivenTest("kv-import-window") {
        // As a window manager does: the activation goes back to the window the box belonged to by
        // way of the desktop, reported only after the program went on.
        afterBox_ = [this] {
            if (hand_back_) {
                desktop_.show();
                desktop_.activateWindow();
                host_.WindowOf(app_->Main())->activateWindow();
            }
        };
    }
    static void LetEventsThrough() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    bool hand_back_ = false;
    QWidget desktop_;
};

TEST_F(ImportWindowTest, ImportNoticeThenOpenTakesTheForeignFile) {
    Model& m = app_->TheModel();
    fs::create_directories(data_ / "3D-Data" / "Imports");
    fs::copy_file(fs::path(KV_FIXTURES_DIR) / "files" / "wishbone.200", data_ / "3D-Data" / "Imports" / "CAR.200");
    ShowMainWithNoSuspension();

    ChooseMenuItem("&File", "Import Suspension File");
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_NE(boxes_[0].find("can read suspension files from"), std::string::npos);
    Rtrvfile& d = app_->Dialogs().OpenDialog();
    ASSERT_TRUE(d.Visible());
    Select(Widget<QListWidget>(d.List1), "Imports");
    Select(Widget<QListWidget>(d.List2), "CAR.200");
    host_.SyncAll();
    EXPECT_EQ(d.Label6.Caption(), "Preview: (BTS File)");
    Widget<QPushButton>(d.Command1)->click();
    host_.SyncAll();
    EXPECT_FALSE(d.Loaded());
    EXPECT_EQ(m.session.OpenFileKind, 4);
    EXPECT_EQ(m.specs.CurrentFileName, "CAR.200");
    EXPECT_EQ(m.specs.PointSpecText(0, 3, 0), "12.500");
    // The car as the file describes it, nearly the same on both sides, analysed on the main
    // screen: each half track is the tire's distance from the centreline, and the right wheel's
    // scrub radius is the left's within the small differences of the points.
    EXPECT_DOUBLE_EQ(m.points.HalfTrack(1), 30.5);
    EXPECT_DOUBLE_EQ(m.points.HalfTrack(2), 30.0);
    ASSERT_TRUE(m.analysis.ScrubRadius(1).has_value());
    ASSERT_TRUE(m.analysis.ScrubRadius(2).has_value());
    EXPECT_GT(*m.analysis.ScrubRadius(1), 0);
    EXPECT_NEAR(*m.analysis.ScrubRadius(1), *m.analysis.ScrubRadius(2), 1.0);
}

// The window manager hands the activation back to the main window after the notice closed, when the
// open dialog is already the active form: the dialog stays, and once it opened the suspension the
// main window is the active form again and shows it.
TEST_F(ImportWindowTest, LateActivationAfterTheNoticeLeavesTheOpenDialogInCharge) {
    FrmMain& f = app_->Main();
    ShowMainWithNoSuspension();
    EXPECT_FALSE(f.mnuReports.Enabled);
    hand_back_ = true;

    ChooseMenuItem("&File", "Import Suspension File");
    LetEventsThrough();
    host_.SyncAll();
    ASSERT_EQ(boxes_.size(), 1u);
    Rtrvfile& d = app_->Dialogs().OpenDialog();
    ASSERT_TRUE(d.Loaded());
    ASSERT_TRUE(d.Visible());
    EXPECT_EQ(host_.ActiveForm(), &d);
    EXPECT_TRUE(host_.WindowOf(d)->isVisible());
    EXPECT_TRUE(host_.WindowOf(d)->isActiveWindow());

    Select(Widget<QListWidget>(d.List1), "EXAMPLES");
    Select(Widget<QListWidget>(d.List2), "Double A-Arm Front");
    Widget<QPushButton>(d.Command1)->click();
    LetEventsThrough();
    host_.SyncAll();
    EXPECT_FALSE(d.Loaded());
    EXPECT_FALSE(host_.WindowOf(d)->isVisible());
    EXPECT_EQ(host_.ActiveForm(), &f);
    EXPECT_EQ(app_->TheModel().specs.CurrentFileName, "Double A-Arm Front");
    // The main window's activation brought it up to date.
    EXPECT_TRUE(f.mnuReports.Enabled);
    EXPECT_EQ(boxes_.size(), 1u);
}

}  // namespace
}  // namespace kv::qt
