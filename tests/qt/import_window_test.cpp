// File, Import on the Qt host, offscreen: the notice, then the library's open dialog, whose Open
// takes a ".200" file through the importer.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <string>

#include "menu_driven_test.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

class ImportWindowTest : public MenuDrivenTest {
  protected:
    ImportWindowTest() : MenuDrivenTest("kv-import-window") {}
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
    EXPECT_EQ(m.specs.PointSpecText(0, 3, 0), "-12.500");
}

}  // namespace
}  // namespace kv::qt
