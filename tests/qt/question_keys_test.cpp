// Keys pressed in a message box shown over one of the program's windows belong to the box alone:
// Escape answers it with Cancel (or closes a box with one button), Tab moves among its buttons and
// Return presses the one with the focus; the window beneath keeps its focus and stays open. Shown
// for the open dialog's question about unsaved changes and for a calculation tool's range message.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>

#include "menu_driven_test.h"
#include "platform/conv.h"
#include "shell/cell_commit.h"

namespace kv::qt {
namespace {

class QuestionKeysTest : public MenuDrivenTest {
  protected:
    QuestionKeysTest() : MenuDrivenTest("kv-question-keys") {
        // The boxes are answered here, key by key: the fixture's own poll that closes them stays out.
        for (QTimer* t : host_.findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
            if (t->interval() == 20) t->stop();
        }
    }

    // The next message box that comes up gets `keys` (each sent to the widget with the focus in
    // the box, the box itself when none has it); the box is noted, and closed when the keys left
    // it open (so that a test that fails does not hang).
    struct Seen {
        std::string title;
        bool closedByKeys = false;
        bool focusStayedInBox = true;
        bool reachedCancel = false;
    };
    void OnNextBox(Seen& seen, const std::function<void(QMessageBox&, Seen&)>& keys) {
        auto* poll = new QTimer(&host_);
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, &seen, keys] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            poll->stop();
            poll->deleteLater();
            seen.title = box->windowTitle().toStdString();
            QPointer<QMessageBox> alive(box);
            keys(*box, seen);
            QCoreApplication::processEvents();
            seen.closedByKeys = alive.isNull() || !alive->isVisible();
            if (!seen.closedByKeys) alive->reject();
        });
        poll->start();
    }
    static QWidget* FocusIn(QMessageBox& box) {
        QWidget* w = box.focusWidget();
        return w != nullptr ? w : &box;
    }
    // Tab until the box's Cancel button has the focus (at most once round its buttons), then Return.
    static void TabToCancelAndReturn(QMessageBox& box, Seen& seen) {
        QAbstractButton* cancel = box.button(QMessageBox::Cancel);
        if (cancel == nullptr) cancel = box.buttons().front();
        for (int i = 0; i < 4 && box.focusWidget() != cancel; ++i) {
            Key(FocusIn(box), Qt::Key_Tab, "\t");
            QCoreApplication::processEvents();
            if (!box.isVisible() || box.focusWidget() == nullptr || box.focusWidget()->window() != &box) {
                seen.focusStayedInBox = false;
                return;
            }
        }
        seen.reachedCancel = box.focusWidget() == cancel;
        if (seen.reachedCancel) Key(cancel, Qt::Key_Return, "\r");
    }
};

TEST_F(QuestionKeysTest, EscapeTabAndReturnInTheOpenDialogsQuestionAnswerOnlyTheQuestion) {
    Model& m = app_->TheModel();
    FrmMain& f = app_->Main();
    ShowMainWithNoSuspension();
    OpenFromLibrary("EXAMPLES", "Double A-Arm Front");
    ASSERT_EQ(m.specs.CurrentFileName, "Double A-Arm Front");

    // An unsaved change: 21 in the first row's Rt Out.
    host_.Run([&] { f.Grid1.UserClickCell(1, 2); });
    ASSERT_TRUE(f.Text3.Visible());
    auto* editor = Widget<QLineEdit>(f.Text3);
    TypeInto(editor, "21");
    Key(editor, Qt::Key_Return, "\r");
    host_.SyncAll();
    ASSERT_EQ(m.specs.SpecsChanged, 1);
    const std::string changed = f.Grid1.TextMatrix(1, 2);

    ChooseMenuItem("&File", "&Open (from all saved suspensions)");
    Rtrvfile& d = app_->Dialogs().OpenDialog();
    ASSERT_TRUE(d.Visible());
    Select(Widget<QListWidget>(d.List1), "EXAMPLES");
    Select(Widget<QListWidget>(d.List2), "Strut Front");
    host_.SyncAll();

    struct Case {
        const char* name;
        std::function<void(QMessageBox&, Seen&)> keys;
        bool tabs;
    };
    const Case cases[] = {
        {"Escape", [](QMessageBox& box, Seen&) { Key(FocusIn(box), Qt::Key_Escape, "\x1b"); }, false},
        {"Tab to Cancel, Return", TabToCancelAndReturn, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seen seen;
        OnNextBox(seen, c.keys);
        Widget<QPushButton>(d.Command1)->click();  // Open
        host_.SyncAll();
        EXPECT_EQ(seen.title, "Update Current File before Opening New Suspension");
        EXPECT_TRUE(seen.closedByKeys);
        EXPECT_TRUE(seen.focusStayedInBox);
        if (c.tabs) {
            EXPECT_TRUE(seen.reachedCancel);
        }
        // Cancel: nothing happens. The open dialog is as it was, the suspension and its change kept.
        ASSERT_TRUE(d.Loaded());
        EXPECT_TRUE(d.Visible());
        EXPECT_TRUE(host_.WindowOf(d)->isVisible());
        EXPECT_EQ(m.specs.CurrentFileName, "Double A-Arm Front");
        EXPECT_EQ(m.specs.SpecsChanged, 1);
        EXPECT_EQ(f.Grid1.TextMatrix(1, 2), changed);
    }
    Widget<QPushButton>(d.Command4)->click();  // Cancel closes the dialog
    host_.SyncAll();
    EXPECT_FALSE(d.Loaded());
}

TEST_F(QuestionKeysTest, EscapeTabAndReturnInARangeMessageOverACalculationToolAnswerOnlyTheMessage) {
    Model& m = app_->TheModel();
    FrmMain& f = app_->Main();
    ShowMainWithNoSuspension();
    OpenFromLibrary("EXAMPLES", "Double A-Arm Front");
    host_.Run([&] { f.mnuGraph.OnClick(); });
    FrmCalcData* w = app_->CalcMenuWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Loaded());
    host_.Run([&] { w->CalcData[5].SetFocus(); });
    const Control* focus = w->ActiveControl();
    ASSERT_EQ(focus, &w->CalcData[5]);
    m.session.ChildDialogOpen = 0;

    struct Case {
        const char* name;
        std::function<void(QMessageBox&, Seen&)> keys;
    };
    const Case cases[] = {
        {"Escape", [](QMessageBox& box, Seen&) { Key(FocusIn(box), Qt::Key_Escape, "\x1b"); }},
        {"Tab, Return",
         [](QMessageBox& box, Seen& seen) {
             Key(FocusIn(box), Qt::Key_Tab, "\t");
             QCoreApplication::processEvents();
             seen.focusStayedInBox = box.isVisible() && box.focusWidget() != nullptr;
             Key(FocusIn(box), Qt::Key_Return, "\r");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seen seen;
        OnNextBox(seen, c.keys);
        // The graph tool says a refused entry in a box when Make Graph is asked for.
        host_.Run([&] {
            w->CalcData[5].Text = "1000";
            app_->CalcMenuBehaviour()->ApplyCalcMenu();
        });
        EXPECT_FALSE(seen.title.empty());
        EXPECT_TRUE(seen.closedByKeys);
        EXPECT_TRUE(seen.focusStayedInBox);
        ASSERT_EQ(app_->CalcMenuWindow(), w);
        ASSERT_TRUE(w->Loaded());
        EXPECT_TRUE(host_.WindowOf(*w)->isVisible());
        EXPECT_EQ(w->ActiveControl(), focus);
    }
}

}  // namespace
}  // namespace kv::qt
