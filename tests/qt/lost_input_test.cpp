// Clicks and keys a person must not lose, through the real widgets, offscreen: a click that moves the
// focus out of a box runs the box's check first and then itself, and a message that comes while the
// button is down ends the press (no click, no arrow repeating); the wheel chooses nothing in a list
// without the focus; the menu shortcuts see the state the open menu shows; the spec grid's cell
// editor takes Esc, Tab and a click on another cell; a modal dialog belongs to the window it was
// opened over; a click that answers a message box leaves the window that opened the box open.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>
#include <string>
#include <vector>

#include "demo_form.h"
#include "menu_driven_test.h"
#include "platform/conv.h"
#include "platform/qt/qt_convert.h"
#include "refusal_note_finder.h"
#include "shell/application.h"
#include "shell/cell_commit.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

// Runs the event loop until `done`; false when ten seconds have passed without it.
bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The first push button of `window` whose caption starts with `caption`.
QPushButton* ButtonOf(QWidget* window, const QString& caption) {
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
        if (b->text().startsWith(caption)) return b;
    }
    return nullptr;
}

// A press or release of the left button over `at` of `w`, handed to its window as the window
// system hands it over: the window finds the widget and moves the focus there first.
void Press(QWidget* w, QPoint at, QEvent::Type type) {
    QWindow* window = w->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint local = w->mapTo(w->window(), at);
    QMouseEvent e(type, local, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &e);
}

// Shows `form` and waits until its window is the active one; then gives `box` the focus, when given.
void ShowActive(QtHost& host, Form& form, TextBox* box = nullptr) {
    host.Run([&] { form.Show(); });
    QWidget* window = host.WindowOf(form);
    window->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return window->isActiveWindow(); }));
    if (box == nullptr) return;
    host.Run([&] { box->SetFocus(); });
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == host.WidgetOf(*box); }));
}

// A demo form on the Qt host, with a log its handlers write.
class DemoFormTest : public ::testing::Test {
  protected:
    QApplication& app_ = test::App();
    QtHost host;
    test::DemoForm form{host};
    std::vector<std::string> log;
};
using FocusCheckTest = DemoFormTest;
using PressEndedTest = DemoFormTest;

TEST_F(FocusCheckTest, AClickThatTakesTheFocusFromABoxRunsTheBoxsCheckWithTheClickWaitingThenTheClick) {
    // The box's check yields to the event queue, as the calculation tools' checks do: the click's
    // release, already on its way, must not be handled in the middle of it.
    form.Text1.OnLostFocus = [&] {
        log.push_back(std::string("check, input held: ") + (host.InputHeld() ? "yes" : "no"));
        host.DoEvents();
    };
    form.Command2.OnClick = [&] { log.push_back("click"); };
    ShowActive(host, form, &form.Text1);
    log.clear();

    auto* button = qobject_cast<QPushButton*>(host.WidgetOf(form.Command2));
    ASSERT_NE(button, nullptr);
    const QPoint middle = button->rect().center();
    Press(button, middle, QEvent::MouseButtonPress);
    Press(button, middle, QEvent::MouseButtonRelease);
    host.SyncAll();
    EXPECT_EQ(log, (std::vector<std::string>{"check, input held: yes", "click"}));
    EXPECT_EQ(form.ActiveControl(), &form.Command2);
    EXPECT_FALSE(host.InputHeld());
}

// The wheel turned over `w`: one notch down, the pointer in its middle.
void TurnWheelDown(QWidget* w) {
    const QPointF middle = QRectF(w->rect()).center();
    QWheelEvent e(middle, QPointF(w->mapToGlobal(middle.toPoint())), QPoint(), QPoint(0, -120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
}

// A list turned by the wheel acts at once, but the wheel takes no focus: over a list without the
// focus it chooses nothing (the entry in the box is left unchecked and unread), and once the list
// has the focus (the box left and checked) it chooses.
TEST_F(FocusCheckTest, TheWheelOverAListWithoutTheFocusChoosesNothing) {
    form.Text1.OnLostFocus = [&] { log.push_back("check"); };
    form.Combo1.OnClick = [&] { log.push_back("choice " + std::to_string(form.Combo1.ListIndex)); };
    ShowActive(host, form, &form.Text1);
    log.clear();
    auto* list = qobject_cast<QComboBox*>(host.WidgetOf(form.Combo1));
    ASSERT_NE(list, nullptr);

    TurnWheelDown(list);
    host.SyncAll();
    EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
    EXPECT_EQ(form.Combo1.ListIndex(), 0);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(form.ActiveControl(), &form.Text1);

    host.Run([&] { form.Combo1.SetFocus(); });
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == list; }));
    TurnWheelDown(list);
    host.SyncAll();
    EXPECT_EQ(log, (std::vector<std::string>{"check", "choice 1"}));
    EXPECT_EQ(form.Combo1.ListIndex(), 1);
}

// The up arrow of a spin button's widget.
QToolButton* UpArrow(QWidget* spin) {
    for (QToolButton* b : spin->findChildren<QToolButton*>()) {
        if (b->arrowType() == Qt::UpArrow) return b;
    }
    return nullptr;
}

// The message box `modal` answered with its first button, the release of the press under it sent
// first to `pressed`'s window (which the box blocks: the release is lost, as the person's is).
void AnswerWithTheReleaseLost(QWidget* modal, QWidget* pressed) {
    Press(pressed, pressed->rect().center(), QEvent::MouseButtonRelease);
    const auto buttons = modal->findChildren<QPushButton*>();
    if (buttons.isEmpty()) {
        modal->close();
    } else {
        buttons.front()->click();
    }
}

// A box's check that refuses with a message, on the press of a button that takes the focus: the
// press ends there, the button never goes down and never clicks.
TEST_F(PressEndedTest, AMessageFromTheCheckOfTheBoxLeftEndsTheClick) {
    form.Text1.OnLostFocus = [&] {
        log.push_back("check");
        host.MsgBox("refused");
    };
    form.Command2.OnClick = [&] { log.push_back("click"); };
    ShowActive(host, form, &form.Text1);

    auto* button = qobject_cast<QPushButton*>(host.WidgetOf(form.Command2));
    ASSERT_NE(button, nullptr);
    bool answered = false;
    WhenModal([&](QWidget* modal) {
        answered = true;
        AnswerWithTheReleaseLost(modal, button);
    });
    Press(button, button->rect().center(), QEvent::MouseButtonPress);
    host.SyncAll();
    EXPECT_TRUE(answered);
    EXPECT_EQ(log, std::vector<std::string>{"check"});
    EXPECT_FALSE(button->isDown());
    // The next click is a click of its own.
    Press(button, button->rect().center(), QEvent::MouseButtonPress);
    Press(button, button->rect().center(), QEvent::MouseButtonRelease);
    host.SyncAll();
    EXPECT_EQ(log.back(), "click");
}

// A message from a spin arrow's own click while the arrow repeats: the arrow lets go as the
// message comes, and repeats no more once it is answered.
TEST_F(PressEndedTest, AMessageWhileAnArrowRepeatsEndsThePress) {
    int ups = 0;
    form.Spin1.OnSpinUp = [&] {
        ++ups;
        host.MsgBox("stepped");
    };
    ShowActive(host, form);
    QToolButton* up = UpArrow(host.WidgetOf(form.Spin1));
    ASSERT_NE(up, nullptr);
    ASSERT_TRUE(up->autoRepeat());

    bool downUnderTheMessage = true;
    WhenModal([&](QWidget* modal) {
        downUnderTheMessage = up->isDown();
        AnswerWithTheReleaseLost(modal, up);
    });
    // Held: the first repeat clicks, and its message comes while the button is still down.
    Press(up, up->rect().center(), QEvent::MouseButtonPress);
    ASSERT_TRUE(up->isDown());
    ASSERT_TRUE(WaitFor([&] { return ups == 1 && QApplication::activeModalWidget() == nullptr; }));
    host.SyncAll();
    EXPECT_FALSE(downUnderTheMessage);
    EXPECT_FALSE(up->isDown());
    EXPECT_EQ(ups, 1);
}

class LostInputTest : public MenuDrivenTest {
  protected:
    LostInputTest() : MenuDrivenTest("kv-lost-input") {}
    QAction* FileItem(const QString& caption) {
        QMenu* file = BarMenu("&File");
        if (file == nullptr) return nullptr;
        for (QAction* a : file->actions()) {
            if (a->text() == caption) return a;
        }
        ADD_FAILURE() << "no item " << caption.toStdString();
        return nullptr;
    }
    // The double A-arm example on the screen, "Dynamic" ticked: the motion boxes take entries.
    void ShowExampleWithDynamicTicked() {
        FrmMain& f = app_->Main();
        ShowMainWithNoSuspension();
        OpenFromLibrary("EXAMPLES", "Double A-Arm Front");
        auto* dynamic = Widget<QAbstractButton>(f.Check3D1);
        ASSERT_NE(dynamic, nullptr);
        dynamic->click();
        host_.SyncAll();
        ASSERT_TRUE(f.SpecData[0].Enabled());
    }
    // The example in the active main window, no tip to come.
    void ShowExampleInTheActiveWindow() {
        FrmMain& f = app_->Main();
        for (int tip = 0; tip <= 40; ++tip) app_->TheModel().session.TipShown[tip] = 2;
        ShowExampleWithDynamicTicked();
        QWidget* window = host_.WindowOf(f);
        window->activateWindow();
        ASSERT_TRUE(WaitFor([&] { return window->isActiveWindow(); }));
    }
    // "abc" typed in the cell of row 1, column 3, then a click on the cell below it.
    void RefuseACellAndClickTheOneBelow() {
        FrmMain& f = app_->Main();
        QWidget* grid = host_.WidgetOf(f.Grid1);
        Press(grid, CellPoint(1, 3), QEvent::MouseButtonPress);
        Press(grid, CellPoint(1, 3), QEvent::MouseButtonRelease);
        host_.SyncAll();
        ASSERT_TRUE(f.Text3.Visible());
        TypeWhereTheFocusIs("abc");
        Press(grid, CellPoint(2, 3), QEvent::MouseButtonPress);
        Press(grid, CellPoint(2, 3), QEvent::MouseButtonRelease);
        host_.SyncAll();
    }
    // The middle of a grid cell in the grid widget's pixels.
    QPoint CellPoint(int row, int col) {
        const auto r = app_->Main().Grid1.CellRect(row, col);
        EXPECT_TRUE(r.has_value());
        const double tpp = host_.TwipsPerPixel();
        return r ? QPoint(static_cast<int>((r->left + r->width / 2) / tpp),
                          static_cast<int>((r->top + r->height / 2) / tpp))
                 : QPoint();
    }
    // Keys typed one by one, each reaching the widget that has the focus when it is typed.
    static void TypeWhereTheFocusIs(const QString& text) {
        for (QChar ch : text) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            if (ch == '\r') {
                Key(focus, Qt::Key_Return, "\r");
            } else {
                Key(focus, static_cast<Qt::Key>(ch.unicode()), QString(ch));
            }
        }
    }
};

TEST_F(LostInputTest, TheFileMenusShortcutsFollowTheSuspensionWithoutTheMenuBeingOpened) {
    ShowMainWithNoSuspension();
    // The menu opened with no suspension: Save and Save As are greyed, their shortcuts dead.
    emit BarMenu("&File")->aboutToShow();
    host_.SyncAll();
    QAction* save = FileItem("&Save");
    QAction* saveAs = FileItem("Save &As");
    ASSERT_NE(save, nullptr);
    ASSERT_NE(saveAs, nullptr);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(save->shortcut(), QKeySequence("Ctrl+S"));

    // Once a suspension is open they work, before the File menu is opened again.
    OpenFromLibrary("EXAMPLES", "Double A-Arm Front");
    ASSERT_EQ(app_->TheModel().specs.CurrentFileName, "Double A-Arm Front");
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(saveAs->isEnabled());
    EXPECT_EQ(save->shortcut(), QKeySequence("Ctrl+S"));
}

TEST_F(LostInputTest, TheCellEditorTakesEscTabAndAClickOnAnotherCell) {
    Model& m = app_->TheModel();
    FrmMain& f = app_->Main();
    ShowMainWithNoSuspension();
    OpenFromLibrary("EXAMPLES", "Double A-Arm Front");
    QWidget* grid = host_.WidgetOf(f.Grid1);
    ASSERT_NE(grid, nullptr);
    auto* editor = Widget<QLineEdit>(f.Text3);
    const std::string out = f.Grid1.TextMatrix(1, 2);
    const std::string height = f.Grid1.TextMatrix(1, 3);

    // Esc takes the typing back: the cell keeps its value, the editor shows it, selected.
    host_.Run([&] { f.Grid1.UserClickCell(1, 2); });
    ASSERT_TRUE(f.Text3.Visible());
    TypeInto(editor, "21");
    EXPECT_EQ(editor->text().toStdString(), "21");
    Key(editor, Qt::Key_Escape, "\x1b");
    host_.SyncAll();
    EXPECT_EQ(editor->text().toStdString(), out);
    EXPECT_EQ(editor->selectedText().toStdString(), out);
    EXPECT_EQ(f.Grid1.TextMatrix(1, 2), out);
    EXPECT_EQ(m.specs.SpecsChanged, 0);

    // Tab stores the entry, as Enter does, and goes on to the next cell of the grid.
    TypeInto(editor, "21");
    Key(editor, Qt::Key_Tab, "\t");
    host_.SyncAll();
    EXPECT_EQ(f.Grid1.TextMatrix(1, 2), "21");
    EXPECT_EQ(m.specs.SpecsChanged, 1);
    EXPECT_EQ(m.session.LastGridRow, 1);
    EXPECT_EQ(m.session.LastGridCol, 3);
    EXPECT_TRUE(f.Text3.Visible());
    EXPECT_EQ(f.ActiveControl(), &f.Text3);
    EXPECT_EQ(editor->text().toStdString(), height);

    // Shift+Tab stores the entry too, and goes back to the cell before, where the next typing goes.
    TypeInto(editor, "16");
    QKeyEvent backPress(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    QCoreApplication::sendEvent(editor, &backPress);
    QKeyEvent backRelease(QEvent::KeyRelease, Qt::Key_Backtab, Qt::ShiftModifier);
    QCoreApplication::sendEvent(editor, &backRelease);
    host_.SyncAll();
    EXPECT_EQ(f.Grid1.TextMatrix(1, 3), "16");
    EXPECT_EQ(m.specs.PointSpecText(0, 0, 1), "16");
    EXPECT_EQ(m.session.LastGridRow, 1);
    EXPECT_EQ(m.session.LastGridCol, 2);
    EXPECT_TRUE(f.Text3.Visible());
    EXPECT_EQ(f.ActiveControl(), &f.Text3);
    EXPECT_EQ(editor->text().toStdString(), "21");
    TypeInto(editor, "22");
    Key(editor, Qt::Key_Tab, "\t");
    host_.SyncAll();
    EXPECT_EQ(f.Grid1.TextMatrix(1, 2), "22");
    EXPECT_EQ(m.session.LastGridCol, 3);

    // A click on another cell stores what was typed, and the next typing goes to that cell.
    TypeInto(editor, "15");
    Press(grid, CellPoint(2, 2), QEvent::MouseButtonPress);
    Press(grid, CellPoint(2, 2), QEvent::MouseButtonRelease);
    host_.SyncAll();
    EXPECT_EQ(f.Grid1.TextMatrix(1, 3), "15");
    EXPECT_EQ(m.session.LastGridRow, 2);
    EXPECT_EQ(m.session.LastGridCol, 2);
    TypeInto(editor, "17");
    Key(editor, Qt::Key_Return, "\r");
    host_.SyncAll();
    EXPECT_EQ(f.Grid1.TextMatrix(2, 2), "17");
    EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
}

TEST_F(LostInputTest, AnEntryStillInTheCellEditorIsStoredBeforeAMenuCommand) {
    Model& m = app_->TheModel();
    FrmMain& f = app_->Main();
    // The example copied to a customer of the person's own, where it may be saved.
    const std::filesystem::path mine = data_ / "3D-Data" / "MINE";
    std::filesystem::create_directories(mine);
    std::filesystem::copy_file(data_ / "3D-Data" / "EXAMPLES" / "Double A-Arm Front", mine / "Front");
    ShowMainWithNoSuspension();
    OpenFromLibrary("MINE", "Front");
    ASSERT_EQ(m.specs.CurrentFileName, "Front");
    auto* editor = Widget<QLineEdit>(f.Text3);

    // A value typed and the File menu opened with the mouse: the value is kept, not thrown away.
    host_.Run([&] { f.Grid1.UserClickCell(1, 3); });
    ASSERT_TRUE(WaitFor([&] { return f.Text3.Visible(); }));
    TypeInto(editor, "17");
    emit BarMenu("&File")->aboutToShow();
    host_.SyncAll();
    EXPECT_FALSE(f.Text3.Visible());
    EXPECT_EQ(f.Grid1.TextMatrix(1, 3), "17");
    EXPECT_EQ(m.specs.PointSpecText(0, 0, 1), "17");
    EXPECT_EQ(m.specs.SpecsChanged, 1);

    // A value typed and Save given by its shortcut, the menu never opened: the file holds the value.
    host_.Run([&] { f.Grid1.UserClickCell(1, 2); });
    ASSERT_TRUE(WaitFor([&] { return f.Text3.Visible(); }));
    TypeInto(editor, "25.5");
    QAction* save = nullptr;
    for (QAction* a : BarMenu("&File")->actions()) {
        if (a->text() == "&Save") save = a;
    }
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(save->isEnabled());
    save->trigger();
    QCoreApplication::processEvents();
    host_.SyncAll();
    EXPECT_EQ(m.specs.PointSpecText(0, 0, 0), "25.5");
    const std::string saved = ReadFileBytes(mine / "Front");
    EXPECT_NE(saved.find("\r\n25.5\r\n17\r\n"), std::string::npos);
    EXPECT_EQ(m.specs.SpecsChanged, 0);
    EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
}

// The Open shortcut, with the cell editor open over a cell: the next suspension's grid shows no
// editor holding the last one's value, and Enter stores nothing into it.
TEST_F(LostInputTest, OpeningAnotherSuspensionByItsShortcutClosesTheCellEditor) {
    Model& m = app_->TheModel();
    FrmMain& f = app_->Main();
    ShowMainWithNoSuspension();
    OpenFromLibrary("EXAMPLES", "Double A-Arm Front");
    auto* editor = Widget<QLineEdit>(f.Text3);
    ASSERT_NE(editor, nullptr);
    host_.Run([&] { f.Grid1.UserClickCell(1, 2); });
    ASSERT_TRUE(f.Text3.Visible());
    ASSERT_EQ(editor->text().toStdString(), f.Grid1.TextMatrix(1, 2));

    // Ctrl+O runs the item without the menu being opened.
    QAction* open = FileItem("&Open (from all saved suspensions)");
    ASSERT_NE(open, nullptr);
    open->trigger();
    QCoreApplication::processEvents();
    host_.SyncAll();
    Rtrvfile& d = app_->Dialogs().OpenDialog();
    ASSERT_TRUE(d.Visible());
    Select(Widget<QListWidget>(d.List1), "EXAMPLES");
    Select(Widget<QListWidget>(d.List2), "Strut Front");
    Widget<QPushButton>(d.Command1)->click();
    host_.SyncAll();
    ASSERT_EQ(m.specs.CurrentFileName, "Strut Front");
    const std::string strutTop = m.specs.PointSpecText(0, 0, 0);
    EXPECT_FALSE(f.Text3.Visible());
    EXPECT_FALSE(editor->isVisible());
    Key(editor, Qt::Key_Return, "\r");
    host_.SyncAll();
    EXPECT_EQ(m.specs.PointSpecText(0, 0, 0), strutTop);
    EXPECT_EQ(m.specs.SpecsChanged, 0);
    EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
}

TEST_F(LostInputTest, AFractionTypedIntoTheDiveBoxReadsAsInTheSpecGrid) {
    Model& m = app_->TheModel();
    FrmMain& f = app_->Main();
    // The dynamic mode ticked, 1 1/2 typed into Dive and the Roll box clicked.
    ShowExampleWithDynamicTicked();
    auto* dive = Widget<QLineEdit>(f.SpecData[0]);
    auto* roll = Widget<QLineEdit>(f.SpecData[1]);
    ASSERT_NE(roll, nullptr);
    TypeInto(dive, "1 1/2");
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(roll, &focus);
    host_.SyncAll();
    EXPECT_EQ(dive->text().toStdString(), "1.5");
    EXPECT_DOUBLE_EQ(m.session.MotionInputs[0], 1.5);
    EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
}

// Dive refused as Roll's up arrow is clicked: the click gives the focus to the panel the arrows
// stand on, so Dive is left; no message box ends the click, Dive keeps what was typed with its
// refusal beside it while the drawing stays at the dive in use, and Roll steps once. An accepted
// Dive is analysed before Roll steps once.
TEST_F(LostInputTest, DiveRefusedOnAClickOfRollsArrowTakesNoClick) {
    Model& m = app_->TheModel();
    FrmMain& f = app_->Main();
    ShowExampleWithDynamicTicked();
    QWidget* window = host_.WindowOf(f);
    window->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return window->isActiveWindow(); }));
    auto* dive = Widget<QLineEdit>(f.SpecData[0]);
    auto* roll = Widget<QLineEdit>(f.SpecData[1]);
    QToolButton* up = UpArrow(host_.WidgetOf(f.Spin1[1]));
    ASSERT_NE(up, nullptr);
    const std::string rollBefore = roll->text().toStdString();

    TypeInto(dive, "25");
    Press(up, up->rect().center(), QEvent::MouseButtonPress);
    Press(up, up->rect().center(), QEvent::MouseButtonRelease);
    host_.SyncAll();
    EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
    EXPECT_FALSE(up->isDown());
    EXPECT_EQ(f.ActiveControl(), &f.Picture3);
    EXPECT_EQ(dive->text().toStdString(), "25");
    EXPECT_DOUBLE_EQ(m.session.MotionInputs[0], 0);
    EXPECT_DOUBLE_EQ(m.session.MotionInputs[1], Val(rollBefore) + 0.1);
    EXPECT_EQ(roll->text().toStdString(), Format(Val(rollBefore) + 0.1, "##.00"));
    const std::string refusal = "Dive = 25.  Value must be between -20 and  20 .";
    EXPECT_EQ(f.SpecData[0].Refusal(), refusal);
    QLabel* note = RefusalNoteOn(window, refusal);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    KeepWindowShot(host_, f, "dive_refused_at_rolls_arrow");

    const std::string stepped = roll->text().toStdString();
    boxes_.clear();
    TypeInto(dive, "5");
    Press(up, up->rect().center(), QEvent::MouseButtonPress);
    Press(up, up->rect().center(), QEvent::MouseButtonRelease);
    host_.SyncAll();
    EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
    EXPECT_FALSE(up->isDown());
    EXPECT_DOUBLE_EQ(m.session.MotionInputs[0], 5);
    EXPECT_DOUBLE_EQ(m.session.MotionInputs[1], Val(stepped) + 0.1);
    EXPECT_EQ(roll->text().toStdString(), Format(Val(stepped) + 0.1, "##.00"));
}

// Dive refused as a view tab is clicked: the tab takes no focus, so the press gives it to the panel
// the tabs stand on and Dive is left: its refusal stands beside it with what was typed, no message
// box comes, and the view changes at the dive in use.
TEST_F(LostInputTest, DiveRefusedOnAClickOfAViewTabIsSaidBesideItAndTheViewChanges) {
    Model& m = app_->TheModel();
    FrmMain& f = app_->Main();
    ShowExampleWithDynamicTicked();
    QWidget* window = host_.WindowOf(f);
    window->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return window->isActiveWindow(); }));
    auto* dive = Widget<QLineEdit>(f.SpecData[0]);
    QWidget* tab = host_.WidgetOf(f.Label1[2]);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isVisible());
    const std::int16_t view = m.session.ViewMode;
    ASSERT_NE(view, 2);

    TypeInto(dive, "1,5");
    Press(tab, tab->rect().center(), QEvent::MouseButtonPress);
    Press(tab, tab->rect().center(), QEvent::MouseButtonRelease);
    host_.SyncAll();
    EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
    EXPECT_EQ(f.ActiveControl(), &f.Picture3);
    EXPECT_EQ(dive->text().toStdString(), "1,5");
    EXPECT_NE(f.SpecData[0].Refusal(), "");
    EXPECT_DOUBLE_EQ(m.session.MotionInputs[0], 0);
    EXPECT_EQ(m.session.ViewMode, 2);
}

// "abc" typed in a cell and the Roll box pressed: no message box, every key typed next lands in Roll;
// the editor keeps "abc" on its cell with the refusal beside it (over neither the editor nor Roll),
// and the cell its value. With Refresh Calcs after each change on and the links bound by Steer (the
// refused cell taken back with Esc), cells typed one after the other with Return each keep their
// keys: the binding stands over the drawing, in no box.
TEST_F(LostInputTest, AnEntryRefusedInTheGridIsSaidBesideTheEditorAndNoBoxTakesTheNextKeys) {
    Model& m = app_->TheModel();
    FrmMain& f = app_->Main();
    for (int tip = 0; tip <= 40; ++tip) m.session.TipShown[tip] = 2;
    ShowExampleWithDynamicTicked();
    QWidget* window = host_.WindowOf(f);
    window->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return window->isActiveWindow(); }));
    QWidget* grid = host_.WidgetOf(f.Grid1);
    auto* editor = Widget<QLineEdit>(f.Text3);
    auto* roll = Widget<QLineEdit>(f.SpecData[1]);
    const std::string height = f.Grid1.TextMatrix(1, 3);

    Press(grid, CellPoint(1, 3), QEvent::MouseButtonPress);
    Press(grid, CellPoint(1, 3), QEvent::MouseButtonRelease);
    host_.SyncAll();
    ASSERT_TRUE(f.Text3.Visible());
    TypeWhereTheFocusIs("abc");
    Press(roll, roll->rect().center(), QEvent::MouseButtonPress);
    Press(roll, roll->rect().center(), QEvent::MouseButtonRelease);
    host_.SyncAll();
    roll->selectAll();
    TypeWhereTheFocusIs("2\r");
    host_.SyncAll();
    EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
    EXPECT_DOUBLE_EQ(m.session.MotionInputs[1], 2);
    EXPECT_TRUE(f.Text3.Visible());
    EXPECT_EQ(editor->text().toStdString(), "abc");
    EXPECT_EQ(f.Grid1.TextMatrix(1, 3), height);
    QLabel* note = RefusalNoteOn(window, f.Text3.Refusal());
    ASSERT_NE(note, nullptr) << f.Text3.Refusal();
    EXPECT_TRUE(note->isVisible());
    const auto area = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    EXPECT_FALSE(area(note).intersects(area(editor)));
    EXPECT_FALSE(area(note).intersects(area(roll)));
    KeepWindowShot(host_, f, "cell_refused_for_roll");

    // Refresh after each change; Steer 6 (15.24 cm) binds the links, taken as Tab leaves it.
    ASSERT_EQ(m.prefs.Preferences[kPrefRefreshAfterChange], 0);
    auto* steer = Widget<QLineEdit>(f.SpecData[2]);
    TypeInto(steer, m.prefs.Preferences[kPrefMetric] == 1 ? "15.24" : "6");
    Key(steer, Qt::Key_Tab, "\t");
    host_.SyncAll();
    ASSERT_TRUE(f.Label11.Visible());
    // The refused cell taken back with Esc, so that the editor goes to the cell clicked next.
    Press(editor, editor->rect().center(), QEvent::MouseButtonPress);
    Press(editor, editor->rect().center(), QEvent::MouseButtonRelease);
    Key(editor, Qt::Key_Escape, "\x1b");
    host_.SyncAll();
    ASSERT_EQ(f.Text3.Refusal(), "");
    Press(grid, CellPoint(1, 2), QEvent::MouseButtonPress);
    Press(grid, CellPoint(1, 2), QEvent::MouseButtonRelease);
    host_.SyncAll();
    ASSERT_TRUE(f.Text3.Visible());
    std::vector<std::string> typed;
    QString keys;
    for (int col = 2; col <= 4; ++col) {
        typed.push_back(Trim(NumText(Val(f.Grid1.TextMatrix(1, col)) + 0.25)));
        keys += QString::fromStdString(typed.back()) + "\r";
    }
    // Each cell's text is selected as the editor comes to it: what is typed replaces it.
    TypeWhereTheFocusIs(keys);
    host_.SyncAll();
    EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
    EXPECT_TRUE(f.Label11.Visible());
    for (int col = 2; col <= 4; ++col) EXPECT_EQ(f.Grid1.TextMatrix(1, col), typed[col - 2]) << col;
}

// "abc" typed in a cell and another cell clicked: no message box, and the editor stays on its cell
// with "abc" and the refusal beside it, as when a box is clicked; the cell keeps its value. Clicked
// and mended, the entry is taken on its own cell.
TEST_F(LostInputTest, AnEntryRefusedInTheGridStaysOnItsCellWhenAnotherCellIsClicked) {
    Model& m = app_->TheModel();
    FrmMain& f = app_->Main();
    ShowExampleInTheActiveWindow();
    QWidget* window = host_.WindowOf(f);
    auto* editor = Widget<QLineEdit>(f.Text3);
    const std::string height = f.Grid1.TextMatrix(1, 3);

    RefuseACellAndClickTheOneBelow();
    EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text().toStdString(), "abc");
    EXPECT_EQ(m.session.LastGridRow, 1);
    EXPECT_EQ(f.Grid1.TextMatrix(1, 3), height);
    QLabel* note = RefusalNoteOn(window, f.Text3.Refusal());
    ASSERT_NE(note, nullptr) << f.Text3.Refusal();
    EXPECT_TRUE(note->isVisible());
    KeepWindowShot(host_, f, "cell_refused_for_another_cell");

    const std::string mended = Trim(NumText(Val(height) + 0.5));
    Press(editor, editor->rect().center(), QEvent::MouseButtonPress);
    Press(editor, editor->rect().center(), QEvent::MouseButtonRelease);
    host_.SyncAll();
    ASSERT_EQ(QApplication::focusWidget(), editor);
    editor->selectAll();
    TypeWhereTheFocusIs(QString::fromStdString(mended) + "\r");
    host_.SyncAll();
    EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
    EXPECT_EQ(f.Grid1.TextMatrix(1, 3), mended);
    EXPECT_EQ(f.Text3.Refusal(), "");
}

// "abc" typed in a cell and another cell clicked, then a number typed: the keys go on into the
// editor that holds "abc" on its cell (the grid itself takes no typing), which takes the keyboard
// back with its entry selected, as when it is clicked; Enter then takes the number on that cell.
TEST_F(LostInputTest, KeysTypedAfterAnotherCellIsClickedGoToTheEditorHoldingTheRefusedEntry) {
    FrmMain& f = app_->Main();
    ShowExampleInTheActiveWindow();
    QWidget* window = host_.WindowOf(f);
    auto* editor = Widget<QLineEdit>(f.Text3);
    const std::string height = f.Grid1.TextMatrix(1, 3);
    const std::string below = f.Grid1.TextMatrix(2, 3);

    RefuseACellAndClickTheOneBelow();
    ASSERT_EQ(editor->text().toStdString(), "abc");
    ASSERT_NE(QApplication::focusWidget(), editor);
    const std::string refusal = f.Text3.Refusal();
    ASSERT_FALSE(refusal.empty());

    const std::string mended = Trim(NumText(Val(height) + 0.5));
    TypeWhereTheFocusIs(QString::fromStdString(mended));
    host_.SyncAll();
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(editor->text().toStdString(), mended);
    EXPECT_EQ(f.Text3.Refusal(), "");
    const QLabel* note = RefusalNoteOn(window, refusal);
    EXPECT_TRUE(note == nullptr || !note->isVisible());
    TypeWhereTheFocusIs("\r");
    host_.SyncAll();
    EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
    EXPECT_EQ(f.Grid1.TextMatrix(1, 3), mended);
    EXPECT_EQ(f.Grid1.TextMatrix(2, 3), below);
}

// Dive keeps the focus of the main window while another window is used (the vehicle specs shown
// and closed; an entry refused in the graph set-up, which is then closed) and gets no GotFocus when
// the main window is back. What is typed into it then is checked and analysed as ever: never left
// on the screen with the drawing still at the value before.
TEST_F(LostInputTest, AnEntryInAMotionBoxThatKeptTheFocusMeanwhileIsCheckedAndAnalysed) {
    Model& m = app_->TheModel();
    FrmMain& f = app_->Main();
    for (int tip = 0; tip <= 40; ++tip) m.session.TipShown[tip] = 2;
    ShowExampleWithDynamicTicked();
    auto* dive = Widget<QLineEdit>(f.SpecData[0]);
    ASSERT_NE(dive, nullptr);
    const auto gridText = [&] {
        std::string text;
        for (int row = 0; row < f.Grid1.Rows(); ++row) {
            for (int col = 0; col < f.Grid1.Cols(); ++col) text += f.Grid1.TextMatrix(row, col) + "|";
        }
        return text;
    };
    const auto useVehicleSpecs = [&] {
        FrmHead& head = app_->VehicleSpecsForm();
        host_.Run([&] { f.mnuVehicle.UserClick(); });
        host_.SyncAll();
        ASSERT_TRUE(head.Loaded());
        host_.Run([&] { head.mnuBack.UserClick(); });
        host_.SyncAll();
        ASSERT_FALSE(head.Loaded());
    };
    const auto refuseInTheGraphSetUp = [&] {
        host_.Run([&] { f.mnuGraph.UserClick(); });
        host_.SyncAll();
        FrmCalcData* tool = app_->CalcMenuWindow();
        ASSERT_NE(tool, nullptr);
        ASSERT_TRUE(tool->Visible());
        int k = 0;
        for (int row = 1; row <= kCalcInputRows && k == 0; ++row) {
            if (tool->CalcData[row].Visible() && tool->CalcData[row].Enabled()) k = row;
        }
        ASSERT_NE(k, 0);
        host_.Run([&] { tool->CalcData[k].SetFocus(); });
        auto* box = Widget<QLineEdit>(tool->CalcData[k]);
        TypeInto(box, "1,5");
        Key(box, Qt::Key_Tab, "\t");
        host_.SyncAll();
        // Left for the next box, the refusal stands in the explanation; Make Graph says it in a box.
        EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
        EXPECT_NE(tool->Label1.Caption().find("\"1,5\" is not a number"), std::string::npos);
        host_.Run([&] { tool->Command3.UserClick(); });
        host_.SyncAll();
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_NE(boxes_.front().find("\"1,5\" is not a number"), std::string::npos) << boxes_.front();
        boxes_.clear();
        host_.Run([&] { tool->Unload(); });
        host_.SyncAll();
    };
    const struct {
        const char* meanwhile;
        std::function<void()> use;
        const char* typed;
    } cases[] = {{"vehicle specs", useVehicleSpecs, "3"}, {"graph set-up", refuseInTheGraphSetUp, "4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meanwhile);
        host_.Run([&] { f.SpecData[0].SetFocus(); });
        host_.SyncAll();
        c.use();
        ASSERT_EQ(f.ActiveControl(), &f.SpecData[0]);
        const std::string before = gridText();
        TypeInto(dive, c.typed);
        Key(dive, Qt::Key_Tab, "\t");
        host_.SyncAll();
        EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
        EXPECT_EQ(dive->text().toStdString(), c.typed);
        EXPECT_DOUBLE_EQ(m.session.MotionInputs[0], Val(c.typed));
        EXPECT_TRUE(gridText() != before) << "the grid still shows the results from before";
    }
}

// Counts the first-use tips that wait for their answer (a modal tip, which takes the keys typed
// meanwhile), and answers each with its OK so that the test goes on.
class WaitingTips {
  public:
    WaitingTips(QtHost& host, FrmIntroHelp& tip) {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this, &host, &tip] {
            QWidget* up = host.WindowOf(tip);
            if (!tip.Visible() || up == nullptr || QApplication::activeModalWidget() != up) return;
            QPushButton* ok = ButtonOf(up, "OK");
            if (ok == nullptr) return;
            ++count;
            ok->click();
        });
        poll_.start();
    }
    int count = 0;

  private:
    QTimer poll_;
};

// The cell editor's first-use tip comes as a click first brings the editor up on a cell, beside
// the main window and without the keyboard: "26.75" and Return typed at once after the click, and
// more typed once the tip is on the screen, all go into the cell clicked, which stores them. The
// main window stays active with the editor's focus, and the tip stays up until its OK is clicked.
TEST_F(LostInputTest, TheEditorsFirstTipTakesNoKeyTypedForTheCell) {
    Model& m = app_->TheModel();
    FrmMain& f = app_->Main();
    ShowMainWithNoSuspension();
    OpenFromLibrary("EXAMPLES", "Double A-Arm Front");
    QWidget* grid = host_.WidgetOf(f.Grid1);
    ASSERT_NE(grid, nullptr);
    auto* editor = Widget<QLineEdit>(f.Text3);
    QWidget* window = grid->window();
    window->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return window->isActiveWindow(); }));
    FrmIntroHelp& tip = app_->TipWindow();
    WaitingTips waiting(host_, tip);
    m.session.TipShown[kTipCellEditor] = 0;
    ASSERT_EQ(f.Grid1.TextMatrix(1, 2), "26.6");

    // Upper Ball Joint, Rt Out, clicked, and typed into at once.
    Press(grid, CellPoint(1, 2), QEvent::MouseButtonPress);
    Press(grid, CellPoint(1, 2), QEvent::MouseButtonRelease);
    TypeWhereTheFocusIs("26.75\r");
    host_.SyncAll();
    EXPECT_EQ(waiting.count, 0);
    EXPECT_TRUE(tip.Visible());
    EXPECT_EQ(m.session.TipShown[kTipCellEditor], 1);
    EXPECT_EQ(f.Grid1.TextMatrix(1, 2), "26.75");
    EXPECT_EQ(m.specs.PointSpecText(0, 0, 0), "26.75");

    // With the tip on the screen (the window system has shown it), the main window is still the
    // active one and the editor, now on the next cell, has the keys.
    QWidget* up = host_.WindowOf(tip);
    ASSERT_NE(up, nullptr);
    ASSERT_TRUE(WaitFor([&] { return up->isVisible(); }));
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(up->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(up->testAttribute(Qt::WA_ShowWithoutActivating));
    ASSERT_NE(up->windowHandle(), nullptr);
    EXPECT_EQ(up->windowHandle()->transientParent(), window->windowHandle());
    EXPECT_TRUE(WaitFor([&] { return window->isActiveWindow(); }));
    EXPECT_EQ(host_.ActiveForm(), &f);
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(m.session.LastGridCol, 3);
    TypeWhereTheFocusIs("17\r");
    host_.SyncAll();
    EXPECT_EQ(f.Grid1.TextMatrix(1, 3), "17");

    // Its OK answers it; the editor keeps the keyboard.
    QPushButton* ok = ButtonOf(up, "OK");
    ASSERT_NE(ok, nullptr);
    Press(ok, ok->rect().center(), QEvent::MouseButtonPress);
    Press(ok, ok->rect().center(), QEvent::MouseButtonRelease);
    host_.SyncAll();
    EXPECT_FALSE(tip.Loaded());
    EXPECT_EQ(m.session.TipShown[kTipCellEditor], 1);
    EXPECT_EQ(host_.ActiveForm(), &f);
    EXPECT_EQ(f.ActiveControl(), &f.Text3);
    EXPECT_EQ(waiting.count, 0);
    EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
}

// The first entry of a run: leaving the editor brings no tip, and nothing the tip of the click
// before does takes a key: every key typed into Dive reaches it, and a click on Rear Suspension
// acts at once, with the entry stored.
TEST_F(LostInputTest, LeavingTheEditorBringsNoTipAndLosesNoKey) {
    Model& m = app_->TheModel();
    FrmMain& f = app_->Main();
    ShowExampleWithDynamicTicked();
    WaitingTips waiting(host_, app_->TipWindow());
    m.session.TipShown[kTipCellEditor] = 0;
    auto* editor = Widget<QLineEdit>(f.Text3);
    auto* dive = Widget<QLineEdit>(f.SpecData[0]);
    ASSERT_NE(dive, nullptr);
    QWidget* window = dive->window();
    window->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return window->isActiveWindow(); }));

    host_.Run([&] { f.Grid1.UserClickCell(1, 3); });
    ASSERT_TRUE(f.Text3.Visible());
    ASSERT_TRUE(app_->TipWindow().Visible());
    TypeInto(editor, "17");
    Press(dive, dive->rect().center(), QEvent::MouseButtonPress);
    Press(dive, dive->rect().center(), QEvent::MouseButtonRelease);
    host_.SyncAll();
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == dive; }));
    dive->selectAll();
    for (QChar ch : QString("1.5")) Key(QApplication::focusWidget(), static_cast<Qt::Key>(ch.unicode()), QString(ch));
    Key(QApplication::focusWidget(), Qt::Key_Tab, "\t");
    host_.SyncAll();
    EXPECT_EQ(dive->text().toStdString(), "1.5");
    EXPECT_DOUBLE_EQ(m.session.MotionInputs[0], 1.5);
    EXPECT_EQ(m.specs.PointSpecText(0, 0, 1), "17");

    host_.Run([&] { f.Grid1.UserClickCell(1, 2); });
    TypeInto(editor, "26");
    auto* rear = Widget<QPushButton>(f.Command1[9]);
    ASSERT_NE(rear, nullptr);
    Press(rear, rear->rect().center(), QEvent::MouseButtonPress);
    Press(rear, rear->rect().center(), QEvent::MouseButtonRelease);
    EXPECT_TRUE(WaitFor([&] { return m.session.CurrentEnd == 1; }));
    EXPECT_EQ(m.specs.PointSpecText(0, 0, 0), "26");
    EXPECT_FALSE(rear->isDown());
    EXPECT_EQ(waiting.count, 0);
    EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
}

// A click on a tip's OK answers it, and Help explains how tips come back while the tip stays.
TEST_F(LostInputTest, ATipsOkAnswersItAndItsHelpKeepsIt) {
    Model& m = app_->TheModel();
    FrmMain& f = app_->Main();
    ShowMainWithNoSuspension();
    OpenFromLibrary("EXAMPLES", "Double A-Arm Front");
    FrmIntroHelp& tip = app_->TipWindow();
    m.session.TipShown[kTipCellEditor] = 0;
    host_.Run([&] { f.Grid1.UserClickCell(1, 2); });
    ASSERT_TRUE(tip.Visible());
    QWidget* up = host_.WindowOf(tip);
    ASSERT_NE(up, nullptr);
    ASSERT_TRUE(WaitFor([&] { return up->isVisible(); }));
    boxes_.clear();
    ButtonOf(up, "Help")->click();
    host_.SyncAll();
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].rfind("This message will not display again", 0), 0u) << boxes_[0];
    EXPECT_TRUE(tip.Visible());
    ButtonOf(up, "OK")->click();
    host_.SyncAll();
    EXPECT_FALSE(tip.Loaded());
    EXPECT_EQ(m.session.TipShown[kTipCellEditor], 1);
    EXPECT_TRUE(f.Text3.Visible());
    EXPECT_EQ(host_.ActiveForm(), &f);
}

// Enter on the name chosen in the Open dialog opens it, as a double click does.
TEST_F(LostInputTest, EnterOnTheChosenNameInTheOpenDialogOpensIt) {
    Model& m = app_->TheModel();
    ShowMainWithNoSuspension();
    ChooseMenuItem("&File", "&Open (from all saved suspensions)");
    Rtrvfile& d = app_->Dialogs().OpenDialog();
    ASSERT_TRUE(d.Visible());
    Select(Widget<QListWidget>(d.List1), "EXAMPLES");
    auto* names = Widget<QListWidget>(d.List2);
    Select(names, "Strut Front");
    names->setFocus();
    Key(names, Qt::Key_Return, "\r");
    host_.SyncAll();
    EXPECT_TRUE(WaitFor([&] { return !d.Loaded(); }));
    EXPECT_EQ(m.specs.CurrentFileName, "Strut Front");
    EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
}

TEST_F(LostInputTest, TheOpenDialogBelongsToTheMainWindow) {
    ShowMainWithNoSuspension();
    ChooseMenuItem("&File", "&Open (from all saved suspensions)");
    Rtrvfile& d = app_->Dialogs().OpenDialog();
    ASSERT_TRUE(d.Visible());
    QWidget* dialog = host_.WindowOf(d);
    QWidget* main = host_.WindowOf(app_->Main());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_NE(dialog->windowHandle(), nullptr);
    // The window system keeps a window above the one it belongs to.
    EXPECT_EQ(dialog->windowHandle()->transientParent(), main->windowHandle());
    Widget<QPushButton>(d.Command4)->click();  // Cancel
    host_.SyncAll();
    EXPECT_FALSE(d.Loaded());

    // A click on the main window while the dialog is up closes the dialog: it is never left
    // behind the main window, open and out of sight.
    ChooseMenuItem("&File", "&Open (from all saved suspensions)");
    ASSERT_TRUE(d.Visible());
    dialog = host_.WindowOf(d);
    dialog->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return dialog->isActiveWindow(); }));
    main->activateWindow();
    EXPECT_TRUE(WaitFor([&] { return !d.Loaded(); }));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(main->isActiveWindow());
}

TEST_F(LostInputTest, HelpOnTheUpperArmToolShowsItsHelpAndKeepsTheTool) {
    Model& m = app_->TheModel();
    ShowMainWithNoSuspension();
    for (int tip = 0; tip < 40; ++tip) m.session.TipShown[tip] = 2;
    OpenFromLibrary("EXAMPLES", "Double A-Arm Front");
    ChooseMenuItem("&Adjust", "Change Left Upper Arm");
    FrmCalcData* tool = app_->CalcMenuWindow();
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(tool->Visible());
    QWidget* toolWindow = host_.WindowOf(*tool);
    toolWindow->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return toolWindow->isActiveWindow(); }));

    // The current arm's values typed in, then Help clicked while the length's box has the focus.
    int k = 0;
    for (int row = 1; row <= kCalcInputRows && k == 0; ++row) {
        const bool open = tool->CalcData[row].Visible() && tool->CalcData[row].Enabled();
        if (open && tool->CalcSpec[row].Caption() == "Effective Length") k = row;
    }
    ASSERT_NE(k, 0);
    auto* box = Widget<QLineEdit>(tool->CalcData[k]);
    ASSERT_NE(box, nullptr);
    host_.Run([&] { tool->CalcData[k].SetFocus(); });
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == box; }));
    TypeInto(box, "10");
    ASSERT_EQ(QApplication::focusWidget(), box);
    auto* help = Widget<QPushButton>(tool->Command2);
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->isEnabled());
    // The click that takes the focus from the box: the box's check, then Help.
    Press(help, help->rect().center(), QEvent::MouseButtonPress);
    Press(help, help->rect().center(), QEvent::MouseButtonRelease);
    host_.SyncAll();

    HelpForm& page = app_->HelpWindowForm();
    ASSERT_TRUE(WaitFor([&] { return page.Visible(); }));
    EXPECT_FALSE(page.Caption().empty());
    QWidget* pageWindow = host_.WindowOf(page);
    ASSERT_NE(pageWindow, nullptr);
    EXPECT_TRUE(pageWindow->isVisible());
    // The tool is still there, with what was typed, once the help has come up over it.
    EXPECT_TRUE(tool->Loaded());
    EXPECT_TRUE(toolWindow->isVisible());
    EXPECT_EQ(app_->CalcMenuWindow(), tool);
    EXPECT_EQ(tool->CalcData[k].Text(), "10");
    EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
    KeepWindowShot(host_, page, "upper_arm_help");
    host_.Run([&] { page.Unload(); });
    host_.SyncAll();
    EXPECT_TRUE(tool->Loaded());
}

TEST(GraphKeysTest, TheArrowKeysStepTheCursorAndTheButtonsTipComesBesideTheGraphWindow) {
    ExampleApp x("kv-graph-keys");
    ASSERT_TRUE(x.seeded);
    ASSERT_TRUE(x.Open());
    QtHost& host = x.host;
    Model& m = x.TheModel();
    ASSERT_TRUE(x.SaveWorkingCopy());
    x.ChooseCamberAgainstDive();
    GraphWindowLauncher& graphs = x.app->Graphs();
    FrmGraphx& f = graphs.Form();
    host.Run([&] { graphs.ShowGraphWindow(); });
    host.SyncAll();
    QWidget* window = host.WindowOf(f);
    ASSERT_NE(window, nullptr);
    const GraphWindowVars& v = graphs.Window().Vars();
    ASSERT_EQ(m.graph.GraphCursorOn, 0);

    // The right arrow turns the cursor on and steps it; the left arrow steps it back.
    auto key = [&](Qt::Key k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
        host.SyncAll();
    };
    key(Qt::Key_Right);
    EXPECT_EQ(m.graph.GraphCursorOn, 1);
    const double first = v.GraphCursorX;
    key(Qt::Key_Right);
    const double second = v.GraphCursorX;
    EXPECT_GT(second, first);
    key(Qt::Key_Left);
    EXPECT_LT(v.GraphCursorX, second);

    // The first use of ">" shows its tip beside the graph window (kept above it, without taking
    // its keys) and steps at once; the arrow keys go on stepping the cursor.
    m.session.TipShown[10] = 0;
    const double before = v.GraphCursorX;
    QPushButton* step = qobject_cast<QPushButton*>(host.WidgetOf(f.Command3D1[5]));
    ASSERT_NE(step, nullptr);
    step->click();
    host.SyncAll();
    FrmIntroHelp& tip = x.app->TipWindow();
    EXPECT_TRUE(tip.Visible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QWidget* up = host.WindowOf(tip);
    ASSERT_NE(up, nullptr);
    ASSERT_NE(up->windowHandle(), nullptr);
    EXPECT_EQ(up->windowHandle()->transientParent(), window->windowHandle());
    EXPECT_GT(v.GraphCursorX, before);
    EXPECT_EQ(host.ActiveForm(), &f);
    const double stepped = v.GraphCursorX;
    key(Qt::Key_Right);
    EXPECT_GT(v.GraphCursorX, stepped);
    host.Run([&] { tip.Unload(); });
    host.Run([&] { f.Unload(); });
}

TEST(GraphTitleEditorTest, AClickOnItsHintsOkLeavesTheEditorOpen) {
    ExampleApp x("kv-graph-title-hint");
    ASSERT_TRUE(x.seeded);
    ASSERT_TRUE(x.Open());
    QtHost& host = x.host;
    ASSERT_TRUE(x.SaveWorkingCopy());
    x.ChooseCamberAgainstDive();
    GraphWindowLauncher& graphs = x.app->Graphs();
    FrmGraphx& f = graphs.Form();
    host.Run([&] { graphs.ShowGraphWindow(); });
    host.SyncAll();
    QWidget* graphWindow = host.WindowOf(f);
    ASSERT_NE(graphWindow, nullptr);
    x.TheModel().graph.TitleEditHintShown = 0;

    // The editor's one-time hint comes up before its window; the window system still calls the
    // graph window active when the person clicks the hint's OK.
    std::string hint;
    WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        hint = box->text().toStdString();
        QApplication::setActiveWindow(graphWindow);
        QAbstractButton* ok = box->buttons().front();
        Press(ok, ok->rect().center(), QEvent::MouseButtonPress);
        Press(ok, ok->rect().center(), QEvent::MouseButtonRelease);
    });
    host.Run([&] { f.mnuFormatEditTitles.UserClick(); });
    host.SyncAll();
    EXPECT_NE(hint.find("arrow keys"), std::string::npos) << hint;
    FrmEdtGraph& titles = graphs.TitlesForm();
    EXPECT_TRUE(titles.Loaded());
    EXPECT_TRUE(titles.Visible());
    QWidget* titlesWindow = host.WindowOf(titles);
    EXPECT_TRUE(titlesWindow != nullptr && titlesWindow->isVisible());
    host.Run([&] {
        if (titles.Loaded()) titles.Unload();
        f.Unload();
    });
}

}  // namespace
}  // namespace kv::qt
