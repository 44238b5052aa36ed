// What a person typed is never lost at a warning, through the real widgets, offscreen: an entry
// still in its box when another window is taken is said in a warning and kept as typed, and every
// later way out says it again; a freshly opened graph set-up says it the first time; a change of
// type answered No as the main window is clicked keeps the vehicle specs open; a refused entry on
// a tab not shown brings its tab up and the cursor into its box; the grid's first-use tip leaves
// the drawing's warning in sight.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "calc_rows.h"
#include "menu_driven_test.h"
#include "model/suspension_type.h"
#include "platform/conv.h"
#include "shell/cell_commit.h"

namespace kv::qt {
namespace {

using testing_rows::RowCaptioned;

class WarnedEntriesTest : public MenuDrivenTest {
  protected:
    WarnedEntriesTest() : MenuDrivenTest("kv-warned-entries") {
        // The boxes are answered here: the fixture's own poll stays out.
        for (QTimer* t : host_.findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
            if (t->interval() == 20) t->stop();
        }
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            said_.push_back(box->text().remove(QChar(0x2060)).toStdString());
            over_.push_back(box->parentWidget() != nullptr ? box->parentWidget()->window() : nullptr);
            // The person means to leave the program, and keeps the rows a change of type would
            // replace.
            QAbstractButton* answer = nullptr;
            if (box->text().startsWith(QStringLiteral("Quit"))) answer = box->button(QMessageBox::Yes);
            if (box->windowTitle().startsWith(QStringLiteral("Replace"))) answer = box->button(QMessageBox::No);
            if (answer != nullptr) {
                answer->click();
            } else {
                box->reject();
            }
        });
        poll_.start();
    }

    // The example open and the main window the active one.
    void ShowExample(const QString& name) {
        ShowMainWithNoSuspension();
        for (int tip = 0; tip <= 40; ++tip) app_->TheModel().session.TipShown[tip] = 2;
        OpenFromLibrary("EXAMPLES", name);
        Activate(MainWindow());
    }
    QWidget* MainWindow() { return host_.WindowOf(app_->Main()); }
    // The window system makes `window` the active one, as a click on it does.
    void Activate(QWidget* window) {
        window->activateWindow();
        WaitFor([window] { return window->isActiveWindow(); });
        Settle();
    }
    void Settle() {
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            host_.SyncAll();
        }
    }
    static bool WaitFor(const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > 5000) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }
    // `text` typed key by key into the box, which has the focus and keeps it.
    void TypeInBox(TextBox& box, const QString& text) {
        host_.Run([&] { box.SetFocus(); });
        host_.SyncAll();
        auto* edit = Widget<QLineEdit>(box);
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        for (QChar c : text) Key(edit, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c));
        host_.SyncAll();
        ASSERT_EQ(box.Text(), text.toStdString());
        ASSERT_EQ(box.ParentForm().ActiveControl(), &box);
    }

    // A press and release of the left button over `at` of `w`, handed to its window as the window
    // system hands them over.
    static void ClickAt(QWidget* w, QPoint at) {
        QWindow* window = w->window()->windowHandle();
        ASSERT_NE(window, nullptr);
        const QPoint local = w->mapTo(w->window(), at);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, local, w->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &e);
        }
    }
    static QRect ScreenRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

    // The middle of a grid cell, and the cell on the screen.
    QPoint CellPoint(int row, int col) {
        const QRect r = CellRectInGrid(row, col);
        return r.center();
    }
    QRect CellRectOnScreen(int row, int col) {
        const QRect r = CellRectInGrid(row, col);
        return QRect(host_.WidgetOf(app_->Main().Grid1)->mapToGlobal(r.topLeft()), r.size());
    }
    QRect CellRectInGrid(int row, int col) {
        const auto r = app_->Main().Grid1.CellRect(row, col);
        EXPECT_TRUE(r.has_value());
        const double tpp = host_.TwipsPerPixel();
        return r ? QRect(static_cast<int>(r->left / tpp), static_cast<int>(r->top / tpp),
                         static_cast<int>(r->width / tpp), static_cast<int>(r->height / tpp))
                 : QRect();
    }
    // A click of the left button at `at` on the screen, handed to the window that stands there, as
    // the window system does: the grid's tip, which stands above the window it belongs to, where
    // its window lies there, else the main window.
    void ClickOnScreen(QPoint at) {
        QWidget* tip = host_.WindowOf(app_->TipWindow());
        QWidget* top = tip != nullptr && tip->isVisible() && tip->frameGeometry().contains(at) ? tip : MainWindow();
        ClickAt(top, top->mapFromGlobal(at));
    }
    // Keys typed where the keyboard is.
    void TypeInEditor(const QString& text) {
        for (QChar c : text) Key(QApplication::focusWidget(), static_cast<Qt::Key>(c.toUpper().unicode()), QString(c));
        host_.SyncAll();
    }
    // Dynamic ticked and Steer 6 typed, then Tab: the links bind and the drawing says so.
    void TickDynamicAndSteerTillItBinds() {
        FrmMain& f = app_->Main();
        auto* dynamic = Widget<QAbstractButton>(f.Check3D1);
        ASSERT_NE(dynamic, nullptr);
        dynamic->click();
        host_.SyncAll();
        auto* steer = Widget<QLineEdit>(f.SpecData[2]);
        TypeInto(steer, "6");
        Key(steer, Qt::Key_Tab, "\t");
        Settle();
        ASSERT_TRUE(f.Label11.Visible());
    }
    // The links bound as above; then the first click on a cell (the Upper Ball Joint's, in column
    // `col`) brings the editor there and its first-use tip.
    void BindAndBringTheGridsTip(int col) {
        ShowExample("Double A-Arm Front");
        Model& m = app_->TheModel();
        FrmMain& f = app_->Main();
        ASSERT_NO_FATAL_FAILURE(TickDynamicAndSteerTillItBinds());

        m.session.TipShown[kTipCellEditor] = 0;
        ClickOnScreen(host_.WidgetOf(f.Grid1)->mapToGlobal(CellPoint(1, col)));
        Settle();
        ASSERT_TRUE(f.Text3.Visible());
        QWidget* tip = host_.WindowOf(app_->TipWindow());
        ASSERT_NE(tip, nullptr);
        ASSERT_TRUE(WaitFor([tip] { return tip->isVisible(); }));
        Settle();
    }

    QTimer poll_;
    std::vector<std::string> said_;
    // The window each box stood over.
    std::vector<QWidget*> over_;
};

// "abc" typed in the wheel offset tool's Back Spacing, then the main window taken: the warning
// says it, and its OK leaves "abc" in the box, the tool open. The main window taken again and its
// close box (Quit answered Yes) each say it again; the tool and the program stay.
TEST_F(WarnedEntriesTest, AnEntryLeftInAToolWhenTheMainWindowIsTakenIsKeptAndSaidAtEveryLaterWayOut) {
    ShowExample("Double A-Arm Front");
    FrmMain& f = app_->Main();
    host_.Run([&] { f.mnuLeftOffset.OnClick(); });
    host_.SyncAll();
    FrmCalcData* tool = app_->CalcMenuWindow();
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(tool->Visible());
    QWidget* toolWindow = host_.WindowOf(*tool);
    Activate(toolWindow);
    TextBox& box = tool->CalcData[RowCaptioned(*tool, "Back Spacing")];
    TypeInBox(box, "abc");

    Activate(MainWindow());
    ASSERT_EQ(said_.size(), 1u) << ::testing::PrintToString(said_);
    const std::string warning = said_[0];
    EXPECT_NE(warning.find("\"abc\" is not a number"), std::string::npos) << warning;
    EXPECT_EQ(Widget<QLineEdit>(box)->text().toStdString(), "abc");
    EXPECT_EQ(box.Text(), "abc");
    ASSERT_TRUE(tool->Loaded());
    EXPECT_TRUE(toolWindow->isVisible());

    Activate(MainWindow());
    ASSERT_EQ(said_.size(), 2u) << ::testing::PrintToString(said_);
    EXPECT_EQ(said_[1], warning);
    EXPECT_TRUE(tool->Loaded());

    MainWindow()->close();
    Settle();
    ASSERT_GE(said_.size(), 4u) << ::testing::PrintToString(said_);
    EXPECT_EQ(said_[2].rfind("Quit", 0), 0u) << said_[2];
    EXPECT_EQ(said_[3], warning);
    EXPECT_TRUE(tool->Loaded());
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(box.Text(), "abc");
}

// The graph set-up just opened, "abc" typed in "1st Start At" and the main window taken: the
// warning comes the first time, and the set-up stays with "abc".
TEST_F(WarnedEntriesTest, AFreshlyOpenedGraphSetUpSaysARefusedEntryTheFirstTimeTheMainWindowIsTaken) {
    ShowExample("Double A-Arm Front");
    host_.Run([&] { app_->Main().mnuGraph.OnClick(); });
    host_.SyncAll();
    FrmCalcData* tool = app_->CalcMenuWindow();
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(tool->Visible());
    Activate(host_.WindowOf(*tool));
    TextBox& box = tool->CalcData[RowCaptioned(*tool, "1st Start At")];
    TypeInBox(box, "abc");

    Activate(MainWindow());
    ASSERT_EQ(said_.size(), 1u) << ::testing::PrintToString(said_);
    EXPECT_NE(said_[0].find("\"abc\" is not a number"), std::string::npos) << said_[0];
    EXPECT_TRUE(tool->Loaded());
    EXPECT_EQ(box.Text(), "abc");
    EXPECT_EQ(box.Refusal(), said_[0]);
}

// The rear of the independent-rear example picked as a trailing arm in the vehicle specs, then the
// main window clicked: the question is answered No, and the vehicle specs stay open and active
// with the type as it was, as after Back.
TEST_F(WarnedEntriesTest, ATypeChangeAnsweredNoAsTheMainWindowIsClickedKeepsTheVehicleSpecs) {
    ShowExample("Independent Rear");
    FrmHead& head = app_->VehicleSpecsForm();
    host_.Run([&] { app_->Main().mnuVehicle.OnClick(); });
    host_.SyncAll();
    ASSERT_TRUE(head.Loaded());
    QWidget* window = host_.WindowOf(head);
    Activate(window);
    constexpr int kRearType = 46;
    host_.Run([&] {
        head.SSTab1.UserSelectTab(kHeadTabRear);
        head.cmbSpecData[kRearType].UserFocus();
        head.cmbSpecData[kRearType].UserSelect(kTypeTrailingArm);
    });
    host_.SyncAll();

    Activate(MainWindow());
    Settle();
    ASSERT_EQ(said_.size(), 1u) << ::testing::PrintToString(said_);
    EXPECT_NE(said_[0].find("Lower Arm Pivot, Forward"), std::string::npos) << said_[0];
    // The question stood over the vehicle specs, which the window system makes active again as
    // the question goes.
    EXPECT_EQ(over_[0], window);
    ASSERT_NE(over_[0], nullptr);
    Activate(over_[0]);
    ASSERT_TRUE(head.Loaded());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isActiveWindow());
    EXPECT_EQ(host_.ActiveForm(), &head);
    EXPECT_EQ(head.cmbSpecData[kRearType].ListIndex(), kTypeIndependentRear);
}

// The height of the C.G. typed as "abc" and left by Tab, then the front's tab taken and Back: the
// warning brings the height's tab up, and the cursor is in its box.
TEST_F(WarnedEntriesTest, ARefusedEntryOnATabNotShownBringsItsTabAndTheCursorBack) {
    ShowExample("Double A-Arm Front");
    FrmHead& head = app_->VehicleSpecsForm();
    host_.Run([&] { app_->Main().mnuVehicle.OnClick(); });
    host_.SyncAll();
    ASSERT_TRUE(head.Loaded());
    Activate(host_.WindowOf(head));
    TextBox& height = head.SpecData[0];
    TypeInBox(height, "abc");
    Key(Widget<QLineEdit>(height), Qt::Key_Tab, "\t");
    host_.SyncAll();
    ASSERT_NE(head.ActiveControl(), &height);
    ASSERT_FALSE(height.Refusal().empty());
    host_.Run([&] { head.SSTab1.UserSelectTab(kHeadTabFront); });
    host_.SyncAll();

    host_.Run([&] { head.mnuBack.UserClick(); });
    Settle();
    ASSERT_EQ(said_.size(), 1u) << ::testing::PrintToString(said_);
    EXPECT_EQ(said_[0], height.Refusal());
    ASSERT_TRUE(head.Loaded());
    EXPECT_EQ(head.SSTab1.Tab(), kHeadTabVehicle);
    auto* edit = Widget<QLineEdit>(height);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(head.ActiveControl(), &height);
    EXPECT_EQ(host_.WindowOf(head)->focusWidget(), edit);
    EXPECT_EQ(edit->text().toStdString(), "abc");
}

// Dynamic ticked and Steer 6 typed: the links bind and the drawing says so. The first click on a
// cell brings the editor there and its first-use tip, which stands clear of that warning and of
// the editor.
TEST_F(WarnedEntriesTest, TheGridsTipLeavesTheDrawingsWarningInSight) {
    ASSERT_NO_FATAL_FAILURE(BindAndBringTheGridsTip(6));
    QWidget* tip = host_.WindowOf(app_->TipWindow());
    QWidget* banner = host_.WidgetOf(app_->Main().Label11);
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->isVisible());
    EXPECT_FALSE(tip->frameGeometry().intersects(ScreenRect(banner)))
        << "tip " << tip->frameGeometry().x() << "," << tip->frameGeometry().y() << " " << tip->frameGeometry().width()
        << "x" << tip->frameGeometry().height();

    // And of the editor the person types in.
    EXPECT_FALSE(tip->frameGeometry().intersects(ScreenRect(host_.WidgetOf(app_->Main().Text3))));
}

// The grid's tip up; Dynamic ticked, Steer 6 typed and left by Tab for the next control: the links
// bind and the drawing says so. The main window, moved by the window system so that the warning
// comes under the tip, leaves no room for the tip clear of the grid and the box typed in is left:
// the tip moves off the warning all the same.
TEST_F(WarnedEntriesTest, TheGridsTipNeverStandsOverTheDrawingsWarning) {
    ShowExample("Double A-Arm Front");
    FrmMain& f = app_->Main();
    app_->TheModel().session.TipShown[kTipCellEditor] = 0;
    ClickOnScreen(host_.WidgetOf(f.Grid1)->mapToGlobal(CellPoint(1, 2)));
    Settle();
    QWidget* tip = host_.WindowOf(app_->TipWindow());
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(WaitFor([tip] { return tip->isVisible(); }));
    ASSERT_NO_FATAL_FAILURE(TickDynamicAndSteerTillItBinds());
    const Control* next = f.ActiveControl();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next->Kind(), ControlKind::TextBox);
    QWidget* banner = host_.WidgetOf(f.Label11);

    QWidget* window = MainWindow();
    window->move(window->pos() + tip->frameGeometry().center() - ScreenRect(banner).center());
    Settle();
    ASSERT_TRUE(banner->isVisible());
    EXPECT_FALSE(tip->frameGeometry().intersects(ScreenRect(banner)))
        << "tip " << tip->frameGeometry().x() << "," << tip->frameGeometry().y() << " banner " << ScreenRect(banner).x()
        << "," << ScreenRect(banner).y();
}

// The grid's tip up, and No View taken: the grid comes up under the tip, which finds no room clear
// of it. A point's out, height and depth typed, each cell clicked where the person sees it, on the
// tip's text over the cell or clear of the tip: each click stores the entry before it and brings the
// editor to the cell clicked, so each figure goes into its own cell.
TEST_F(WarnedEntriesTest, EveryClickOnACellMovesTheEditorThereWhereverTheGridsTipStands) {
    ShowExample("Double A-Arm Front");
    Model& m = app_->TheModel();
    FrmMain& f = app_->Main();
    m.session.TipShown[kTipCellEditor] = 0;
    QWidget* grid = host_.WidgetOf(f.Grid1);
    ClickOnScreen(grid->mapToGlobal(CellPoint(1, 2)));
    Settle();
    QWidget* tip = host_.WindowOf(app_->TipWindow());
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(WaitFor([tip] { return tip->isVisible(); }));
    QWidget* noView = host_.WidgetOf(f.Label1[3]);
    ASSERT_NE(noView, nullptr);
    ASSERT_EQ(f.Label1[3].Caption(), "No View");
    ClickOnScreen(noView->mapToGlobal(noView->rect().center()));
    Settle();
    ASSERT_FALSE(f.Picture1.Visible());
    const auto middle = [&](int row, int col) { return grid->mapToGlobal(CellPoint(row, col)); };
    const auto tipArea = [tip] { return tip->frameGeometry(); };
    // The first row of points holding figures whose height cell lies under the tip.
    int row = 0;
    for (int r = 1; r <= kLastPointGridRow && row == 0; ++r) {
        if (m.session.RowIsOutput[r] == 1 || f.Grid1.TextMatrix(r, 3).empty()) continue;
        if (CellRectOnScreen(r, 3).height() > 10 && tipArea().contains(middle(r, 3))) row = r;
    }
    ASSERT_NE(row, 0) << "tip " << tipArea().x() << "," << tipArea().y() << " " << tipArea().width() << "x"
                      << tipArea().height();

    const std::vector<std::string> typed{"25.5", "16", ".3"};
    int onTip = 0;
    for (int i = 0; i < 3; ++i) {
        const QPoint at = middle(row, 2 + i);
        onTip += tipArea().contains(at) ? 1 : 0;
        ClickOnScreen(at);
        Settle();
        ASSERT_EQ(m.session.LastGridRow, row);
        ASSERT_EQ(m.session.LastGridCol, 2 + i);
        TypeInEditor(QString::fromStdString(typed[static_cast<std::size_t>(i)]));
    }
    Key(QApplication::focusWidget(), Qt::Key_Return, "\r");
    Settle();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.Grid1.TextMatrix(row, 2 + i), typed[static_cast<std::size_t>(i)]) << "column " << 2 + i;
        EXPECT_EQ(m.specs.PointSpecText(0, row - 1, i), typed[static_cast<std::size_t>(i)]) << "column " << 2 + i;
    }
    EXPECT_TRUE(tip->isVisible());
    EXPECT_GT(onTip, 0);
}

}  // namespace
}  // namespace kv::qt
