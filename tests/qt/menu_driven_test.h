#pragma once
// The whole program on the Qt host, offscreen, over a fresh seeded data folder and with no
// suspension open, driven through its widgets: the menu bar's items, the dialogs' lists, text typed
// key by key. No message box is expected: one that comes up is noted in `boxes_` and closed, and
// then `afterBox_` runs, when set.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "example_app.h"

namespace kv::qt {

// The bytes of the file at `p`; empty when it cannot be read.
inline std::string ReadFileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class MenuDrivenTest : public ::testing::Test {
  protected:
    // `prefix` names the data folder.
    explicit MenuDrivenTest(const std::string& prefix) : x_(prefix) {
        EXPECT_TRUE(x_.seeded);
        auto* poll = new QTimer(&host_);
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, poll, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // As read: without the word joiners that keep its numbers whole on a line.
                boxes_.push_back(box->text().remove(QChar(0x2060)).toStdString());
                box->reject();
                if (afterBox_) afterBox_();
            }
        });
        poll->start();
    }

    // The program as after its start with no suspension, no tips to answer: the main window shown
    // normal at 15360 x 10800 twips and enabled.
    void ShowMainWithNoSuspension() {
        Model& m = app_->TheModel();
        FrmMain& f = app_->Main();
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

    std::vector<std::string> boxes_;  // outlives the poll, which the host owns
    std::function<void()> afterBox_;  // what happens once a box was closed
    ExampleApp x_;
    QtHost& host_ = x_.host;
    const std::filesystem::path& install_ = x_.install;
    const std::filesystem::path& data_ = x_.data;
    std::unique_ptr<Application>& app_ = x_.app;
};

}  // namespace kv::qt
