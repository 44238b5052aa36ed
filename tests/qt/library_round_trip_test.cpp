// The whole program's main window on the Qt host, offscreen, driven through its widgets: an example
// is opened from the File menu through the library's open dialog, a cell of the specs grid is
// changed in the cell editor, the suspension is saved under a new name in a new category through
// the save dialog, and, after another suspension was opened, reopened with the change. The File
// menu, open, is kept as main_window_file_menu.png beside the test executable.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <filesystem>
#include <string>

#include "files/file_names.h"
#include "menu_driven_test.h"
#include "platform/conv.h"
#include "shell/cell_commit.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

class LibraryRoundTripTest : public MenuDrivenTest {
  protected:
    LibraryRoundTripTest() : MenuDrivenTest("kv-round-trip") {}
};

TEST_F(LibraryRoundTripTest, OpenAnExampleChangeItSaveUnderANewCategoryAndReopen) {
    Model& m = app_->TheModel();
    FrmMain& f = app_->Main();
    // The program as after its start with no suspension: no tips to answer.
    ShowMainWithNoSuspension();

    // The File menu without a suspension: Save is greyed. Kept as a picture.
    QMenu* file = BarMenu("&File");
    ASSERT_NE(file, nullptr);
    emit file->aboutToShow();
    host_.SyncAll();
    for (QAction* a : file->actions()) {
        if (a->text() == "&Save") {
            EXPECT_FALSE(a->isEnabled());
        }
        if (a->text().startsWith("Open from Removable Media   (")) {
            EXPECT_TRUE(a->isEnabled());
        }
    }
    file->popup(host_.WindowOf(f)->mapToGlobal(QPoint(0, 20)));
    QCoreApplication::processEvents();
    Keep(file->grab().toImage(), "main_window_file_menu");
    file->hide();

    // 1. Open an example through the open dialog.
    OpenFromLibrary("EXAMPLES", "Double A-Arm Front");
    ASSERT_EQ(m.specs.CurrentFileName, "Double A-Arm Front");
    EXPECT_EQ(m.session.SuspensionLoaded, 1);
    const std::string original = m.specs.PointSpecText(0, 0, 0);
    EXPECT_EQ(f.Grid1.TextMatrix(1, 2), original);  // the main screen shows it

    // 2. Change the first point's out measurement in the cell editor.
    host_.Run([&] { f.Grid1.UserClickCell(1, 2); });
    ASSERT_TRUE(f.Text3.Visible());
    // A small move, which the analysis takes without binding.
    const std::string typed = Trim(NumText(Val(original) + 0.125));
    const std::string changed = NormaliseCellEntry(typed);
    ASSERT_NE(changed, original);
    auto* editor = Widget<QLineEdit>(f.Text3);
    TypeInto(editor, QString::fromStdString(typed));
    Key(editor, Qt::Key_Return, "\r");
    host_.SyncAll();
    ASSERT_EQ(f.Grid1.TextMatrix(1, 2), changed);
    EXPECT_EQ(m.specs.SpecsChanged, 1);
    const auto points = m.specs.PointSpecText;

    // Save would be refused for an example: Save As, a new category and a new name.
    ChooseMenuItem("&File", "Save &As");
    FrmSaveFile& save = app_->Dialogs().SaveDialog();
    ASSERT_TRUE(save.Visible());
    TypeInto(Widget<QLineEdit>(save.SpecData[0]), "My Car");
    emit Widget<QComboBox>(save.Combo1)->activated(0);  // "Add New Customer"
    host_.SyncAll();
    ASSERT_TRUE(save.SpecData[1].Enabled());
    TypeInto(Widget<QLineEdit>(save.SpecData[1]), "Road Tests");
    Widget<QPushButton>(save.Command1)->click();  // leaving the box adds the category; OK saves
    host_.SyncAll();
    EXPECT_FALSE(save.Loaded());
    const fs::path saved = data_ / "3D-Data" / "Road Tests" / "My Car";
    ASSERT_TRUE(fs::is_regular_file(saved));
    EXPECT_EQ(m.specs.CurrentFilePath, LibraryFolderText(m) + "/Road Tests/My Car");
    EXPECT_EQ(m.specs.SpecsChanged, 0);
    // The example itself was not touched.
    EXPECT_EQ(ReadFileBytes(data_ / "3D-Data" / "EXAMPLES" / "Double A-Arm Front"),
              ReadFileBytes(install_ / "3D-Data" / "EXAMPLES" / "Double A-Arm Front"));

    // 3. Another suspension, then the saved one again.
    OpenFromLibrary("EXAMPLES", "Strut Front");
    ASSERT_EQ(m.specs.CurrentFileName, "Strut Front");
    EXPECT_NE(f.Grid1.TextMatrix(1, 2), changed);
    OpenFromLibrary("Road Tests", "My Car");
    ASSERT_EQ(m.specs.CurrentFileName, "My Car");
    EXPECT_EQ(m.specs.CurrentCategory, "Road Tests");
    EXPECT_EQ(f.Grid1.TextMatrix(1, 2), changed);
    for (int end = 0; end <= 1; ++end) {
        for (int row = 0; row <= 50; ++row) {
            for (int col = 0; col <= 5; ++col) {
                EXPECT_EQ(m.specs.PointSpecText(end, row, col), points(end, row, col))
                    << end << " " << row << " " << col;
            }
        }
    }
    EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
}

}  // namespace
}  // namespace kv::qt
