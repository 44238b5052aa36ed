// The whole program's main window on the Qt host, offscreen, driven through its widgets: an example
// is opened from the File menu through the library's open dialog, a cell of the specs grid is
// changed in the cell editor, the suspension is saved under a new name in a new category through
// the save dialog, and, after another suspension was opened, reopened with the change. The File
// menu, open, is kept as main_window_file_menu.png beside the test executable.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "demo_form.h"
#include "files/example_library.h"
#include "files/file_names.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/qt/qt_host.h"
#include "shell/application.h"
#include "shell/cell_commit.h"
#include "shell/row_titles.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

std::string ReadFileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class LibraryRoundTripTest : public ::testing::Test {
  protected:
    LibraryRoundTripTest() {
        QFont::insertSubstitutions("MS Sans Serif", {"Arial", "Liberation Sans", "Nimbus Sans", "Helvetica"});
        fs::create_directories(data_);
        SetDataFolder(data_);
        EXPECT_TRUE(SeedExampleLibrary(install_, data_).ok);
        // No message box is expected: one that comes up is noted and closed, and fails the test.
        auto* poll = new QTimer(&host_);
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, poll, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes_.push_back(box->text().toStdString());
                box->reject();
            }
        });
        poll->start();
    }
    ~LibraryRoundTripTest() override {
        app_.reset();
        SetDataFolder({});
        std::error_code ec;
        fs::remove_all(data_, ec);
    }

    template <class W>
    W* Widget(const Control& c) {
        QWidget* w = host_.WidgetOf(c);
        if (auto* typed = qobject_cast<W*>(w)) return typed;
        return w != nullptr ? w->findChild<W*>() : nullptr;
    }
    // The menu bar's menu with `caption`.
    QMenu* BarMenu(const QString& caption) {
        auto* window = qobject_cast<QMainWindow*>(host_.WindowOf(app_->Main()));
        for (QAction* a : window->menuBar()->actions()) {
            if (a->text() == caption && a->menu() != nullptr) return a->menu();
        }
        ADD_FAILURE() << "no menu " << caption.toStdString();
        return nullptr;
    }
    // Opens the menu (its Click prepares the items) and chooses the item.
    void ChooseMenuItem(const QString& menu, const QString& item) {
        QMenu* m = BarMenu(menu);
        ASSERT_NE(m, nullptr);
        emit m->aboutToShow();
        host_.SyncAll();
        for (QAction* a : m->actions()) {
            if (a->text() == item) {
                ASSERT_TRUE(a->isEnabled()) << item.toStdString();
                a->trigger();
                // The command runs once the menu has closed: let it.
                QCoreApplication::processEvents();
                host_.SyncAll();
                return;
            }
        }
        ADD_FAILURE() << "no item " << item.toStdString();
    }
    static void Key(QWidget* w, Qt::Key key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &release);
    }
    // Gives the box the focus, selects its text and types over it.
    void TypeInto(QLineEdit* edit, const QString& text) {
        ASSERT_NE(edit, nullptr);
        QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(edit, &focus);
        host_.SyncAll();
        edit->selectAll();
        for (QChar c : text) Key(edit, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c));
        host_.SyncAll();
    }
    static void Select(QListWidget* list, const QString& text) {
        ASSERT_NE(list, nullptr);
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        list->setCurrentItem(found.front());
    }
    // File, Open: the category and the file chosen in the library, then Open.
    void OpenFromLibrary(const QString& category, const QString& file) {
        ChooseMenuItem("&File", "&Open (from all saved suspensions)");
        Rtrvfile& d = app_->Dialogs().OpenDialog();
        ASSERT_TRUE(d.Visible());
        Select(Widget<QListWidget>(d.List1), category);
        Select(Widget<QListWidget>(d.List2), file);
        Widget<QPushButton>(d.Command1)->click();
        host_.SyncAll();
        EXPECT_FALSE(d.Loaded());
    }

    QApplication& qapp_ = test::App();  // before the host
    const fs::path install_{KV_DATA_DIR};
    const fs::path data_ = fs::temp_directory_path() / ("kv-round-trip-" + std::to_string(::getpid()));
    QtHost host_;
    std::vector<std::string> boxes_;
    std::unique_ptr<Application> app_ = std::make_unique<Application>(host_, install_, data_);
};

TEST_F(LibraryRoundTripTest, OpenAnExampleChangeItSaveUnderANewCategoryAndReopen) {
    Model& m = app_->TheModel();
    FrmMain& f = app_->Main();
    // The program as after its start with no suspension: no tips to answer.
    m.prefs.ProgramFolder = data_.string();
    m.session.TipShown[11] = 2;
    m.session.TipShown[23] = 2;
    SetPointAxisLabels(m);
    app_->Window().StartUpDone = 1;
    f.WindowState = kWindowNormal;
    f.Move(0, 0, 15360, 10800);
    host_.Run([&] {
        f.Show();
        f.Enabled = true;
    });
    host_.SyncAll();

    // The File menu without a suspension: Save is greyed. Kept as a picture.
    QMenu* file = BarMenu("&File");
    ASSERT_NE(file, nullptr);
    emit file->aboutToShow();
    host_.SyncAll();
    for (QAction* a : file->actions()) {
        if (a->text() == "&Save") {
            EXPECT_FALSE(a->isEnabled());
        }
        if (a->text() == "Open from Floppy Drive   (A:\\ Drive)") {
            EXPECT_TRUE(a->isEnabled());
        }
    }
    file->popup(host_.WindowOf(f)->mapToGlobal(QPoint(0, 20)));
    QCoreApplication::processEvents();
    const fs::path shot = fs::read_symlink("/proc/self/exe").parent_path() / "main_window_file_menu.png";
    EXPECT_TRUE(file->grab().toImage().save(QString::fromStdString(shot.string())));
    std::cout << "kept " << shot.string() << "\n";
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
