// File, Import on the Qt host, offscreen: the notice, then the library's open dialog, whose Open
// takes a ".200" file through the importer.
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

class ImportWindowTest : public ::testing::Test {
  protected:
    ImportWindowTest() {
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
                // As a window manager does: the activation goes back to the window the box
                // belonged to by way of the desktop, reported only after the program went on.
                if (hand_back_) {
                    desktop_.show();
                    desktop_.activateWindow();
                    host_.WindowOf(app_->Main())->activateWindow();
                }
            }
        });
        poll->start();
    }
    ~ImportWindowTest() override {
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

    // The main window shown, after the start, with no suspension open.
    void ShowMain() {
        Model& m = app_->TheModel();
        FrmMain& f = app_->Main();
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
    }
    static void LetEventsThrough() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    QApplication& qapp_ = test::App();  // before the host
    const fs::path install_{KV_DATA_DIR};
    const fs::path data_ = fs::temp_directory_path() / ("kv-import-window-" + std::to_string(::getpid()));
    QtHost host_;
    std::vector<std::string> boxes_;
    bool hand_back_ = false;
    QWidget desktop_;
    std::unique_ptr<Application> app_ = std::make_unique<Application>(host_, install_, data_);
};

TEST_F(ImportWindowTest, ImportNoticeThenOpenTakesTheForeignFile) {
    Model& m = app_->TheModel();
    fs::create_directories(data_ / "3D-Data" / "Imports");
    fs::copy_file(fs::path(KV_FIXTURES_DIR) / "files" / "wishbone.200", data_ / "3D-Data" / "Imports" / "CAR.200");
    ShowMain();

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

// The window manager hands the activation back to the main window after the notice closed, when the
// open dialog is already the active form: the dialog stays, and once it opened the suspension the
// main window is the active form again and shows it.
TEST_F(ImportWindowTest, LateActivationAfterTheNoticeLeavesTheOpenDialogInCharge) {
    FrmMain& f = app_->Main();
    ShowMain();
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
