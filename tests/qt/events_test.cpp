// What the person does to the Qt widgets reaches the form's handlers and the control model, and
// the model's answer shows in the widgets; prompts are Qt dialogs answered synchronously.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>

#include "demo_form.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_host.h"
#include "platform/run_fault.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

using test::App;
using test::DemoForm;
using Log = std::vector<std::string>;

class EventsTest : public ::testing::Test {
  protected:
    // Showing the form can itself log events, so the log is cleared afterwards and each test's
    // expected log starts from the first thing the test does.
    void SetUp() override {
        form.Show();
        form.log.clear();
    }
    // Swapping leaves form.log empty, so each call returns only the entries made since the
    // previous call.
    Log TakeLog() {
        Log out;
        out.swap(form.log);
        return out;
    }
    template <class W>
    W* Widget(const Control& c) {
        // dynamic_cast gives null when the control's widget is of another class, which the tests'
        // ASSERT_NE checks rely on.
        return dynamic_cast<W*>(host.WidgetOf(c));
    }
    // sendEvent delivers both events synchronously, so every handler has run by the time Key
    // returns; `text` is the character the key types.
    static void Key(QWidget* w, Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QCoreApplication::sendEvent(w, &release);
    }
    // The press holds the left button and the release holds none; `at` is in the widget's own
    // pixels.
    static void Click(QWidget* w, QPoint at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(w, &release);
    }
    // Runs the event loop until `done` or two seconds have passed.
    static bool WaitFor(const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // done() is asked once more, so a condition met right at the deadline still counts as met.
        return done();
    }

    // Members are initialised in declaration order, so the application exists before the host and
    // the form are built on it.
    QApplication& app_ = App();
    QtHost host;
    DemoForm form{host};
};

TEST_F(EventsTest, ClicksAndChoicesRunTheHandlersAndTheModelAnswersInTheWidgets) {
    Widget<QPushButton>(form.Command1)->click();
    EXPECT_EQ(form.ActiveControl(), &form.Command1);
    Widget<QCheckBox>(form.Check1)->click();
    EXPECT_EQ(form.Check1.Value, 1);
    EXPECT_TRUE(Widget<QCheckBox>(form.Check1)->isChecked());

    // Clicking the second option sets its Value and clears the first option's Value, in the model
    // and in the widget.
    auto* rear = Widget<QRadioButton>(form.Option1[1]);
    rear->click();
    EXPECT_TRUE(form.Option1[1].Value);
    EXPECT_FALSE(form.Option1[0].Value);
    EXPECT_FALSE(Widget<QRadioButton>(form.Option1[0])->isChecked());
    // Clicking the chosen option again: Click again, and it stays chosen on the screen too.
    rear->click();
    EXPECT_TRUE(rear->isChecked());

    Widget<QListWidget>(form.List1)->setCurrentRow(3);
    EXPECT_EQ(form.List1.ListIndex, 3);
    // Emitting activated directly stands in for the person choosing the third entry; the model's
    // Text becomes that entry's caption.
    emit Widget<QComboBox>(form.Combo1)->activated(2);
    EXPECT_EQ(form.Combo1.Text, "Solid axle");
    // One page step from the bar's start gives 40, which the Change handler logs.
    Widget<QScrollBar>(form.HScroll1)->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(form.HScroll1.Value, 40);
    // The spin control's arrows are child tool buttons; only the one whose arrow points up is
    // clicked.
    for (QToolButton* b : host.WidgetOf(form.Spin1)->findChildren<QToolButton*>()) {
        if (b->arrowType() == Qt::UpArrow) b->click();
    }
    host.WidgetOf(form.SSTab1)->findChild<QTabBar*>()->setCurrentIndex(2);
    EXPECT_FALSE(host.WidgetOf(form.TabText0)->isVisible());

    // The first menu of the bar is used; after its items 0 and 2 are triggered, the log holds one
    // entry, "mnuOpen", and the third item's check follows the model's mnuUnits.Checked, which
    // stays false.
    auto* bar = static_cast<QMainWindow*>(host.WindowOf(form))->menuBar();
    const auto items = bar->actions()[0]->menu()->actions();
    items[0]->trigger();
    items[2]->trigger();
    // A menu command runs once the menu has closed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.mnuUnits.Checked);
    EXPECT_FALSE(items[2]->isChecked());

    // The second click on the chosen option logs a second "Option1 1"; the entries keep the order
    // of the actions above.
    EXPECT_EQ(TakeLog(), (Log{"Command1", "Check1 1", "Option1 1", "Option1 1", "List1 3", "Combo1 2",
                              "HScroll1 Change 40", "Spin1 up", "SSTab1 2", "mnuOpen"}));

    // A disabled control's widget is disabled; a disabled form takes no clicks.
    form.Check1.Enabled = false;
    // A change to a control's Enabled reaches its widget only after SyncAll.
    host.SyncAll();
    EXPECT_FALSE(host.WidgetOf(form.Check1)->isEnabled());
    // No SyncAll here: the click still reaches the button's widget, yet no handler runs and
    // nothing is logged.
    form.Enabled = false;
    Click(host.WidgetOf(form.Command1), QPoint(10, 10));
    EXPECT_TRUE(TakeLog().empty());
}

// File names here are UTF-8: a caption or list item that is well-formed UTF-8 shows as such; the
// program's 8-bit texts (Latin-1) show as before, and what is typed goes back as Latin-1.
TEST_F(EventsTest, UtfEightNamesShowAsTheyAreAndLatinOneTextsAsBefore) {
    const std::string utf8Name = "g-\xC3\xBCn\xC3\xAF\x63\xC3\xB8\x64\xC3\xA9";  // g-ünïcødé
    const std::string latin1 = "M\xFCller, 20\xB0";                              // Müller, 20°
    struct Case {
        std::string bytes;
        QString shown;
    };
    // ToQt decodes the bytes as UTF-8 only when the whole string is well-formed UTF-8; otherwise
    // each byte becomes the character of the same number. For example, C3 BC FC fails at FC, so it
    // shows as three characters, not as ü followed by ü.
    const Case cases[] = {
        {utf8Name, QString::fromUtf8("g-\u00fcn\u00efc\u00f8d\u00e9")},
        {latin1, QString::fromUtf8("M\u00fcller, 20\u00b0")},
        {"plain ASCII", QStringLiteral("plain ASCII")},
        {"\xC3\xBC\xFC", QString::fromUtf8("\u00c3\u00bc\u00fc")},  // not UTF-8 throughout
        {"\xC0\xAF", QString::fromUtf8("\u00c0\u00af")},            // an overlong form is not UTF-8
        {"\xED\xA0\x80", QString::fromUtf8("\u00ed\u00a0\u0080")},  // nor is a surrogate
        {"\xC3", QString::fromUtf8("\u00c3")},                      // nor a cut sequence
    };
    for (const Case& c : cases) EXPECT_EQ(ToQt(c.bytes), c.shown) << c.bytes;
    // FromQt writes Latin-1, so the single character ü becomes the one byte FC.
    EXPECT_EQ(FromQt(QString::fromUtf8("M\u00fcller")), "M\xFCller");

    form.Caption = " Kestrova v1.1   Tolvanes   [ " + utf8Name + " ]";
    form.List1.Clear();
    form.List1.AddItem(utf8Name);
    form.List1.AddItem(latin1);
    // Caption and list items reach the widgets only through SyncAll.
    host.SyncAll();
    EXPECT_EQ(host.WindowOf(form)->windowTitle(),
              QString::fromUtf8(" Kestrova v1.1   Tolvanes   [ g-\u00fcn\u00efc\u00f8d\u00e9 ]"));
    auto* list = Widget<QListWidget>(form.List1);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), cases[0].shown);
    EXPECT_EQ(list->item(1)->text(), cases[1].shown);
    // Choosing the shown name gives the program the name's own bytes.
    list->setCurrentRow(0);
    // The text goes back as the original UTF-8 bytes, not as a Latin-1 encoding of the shown
    // characters.
    EXPECT_EQ(form.List1.Text(), utf8Name);
}

TEST_F(EventsTest, AMenusClickCanAddItemsToItAsItOpens) {
    Form f(host, "frmMenus");
    Menu mnuFile(f, "mnuFile");
    ControlArray<Menu> mnuRecent(mnuFile, "mnuRecent", {0});
    mnuFile.Caption = "&File";
    mnuRecent[0].Caption = "Sedan.dod";
    mnuFile.OnClick = [&] {
        // Exists keeps a second opening of the menu from loading index 1 again.
        if (mnuRecent.Exists(1)) return;
        Menu& added = mnuRecent.Load(1);
        added.Caption = "Coupe.dod";
        added.Visible = true;
    };
    f.Show();
    auto* bar = static_cast<QMainWindow*>(host.WindowOf(f))->menuBar();
    QMenu* menu = bar->actions()[0]->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().size(), 1);
    // Opening the popup runs mnuFile's click first, so the item it loads is already in the menu
    // when the menu appears.
    menu->popup(QPoint(0, 0));
    // The open menu is the same one, with the new item in it.
    EXPECT_EQ(bar->actions()[0]->menu(), menu);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[1]->text(), "Coupe.dod");
    EXPECT_TRUE(menu->actions()[1]->isVisible());
    // The popup is closed so that it does not stay open after the test.
    menu->hide();
}

TEST_F(EventsTest, TypingGoesThroughKeyDownAndKeyPressBeforeTheTextBox) {
    form.Text1.SetFocus();
    // SelStart is copied to the widget's cursor by SyncAll. The first four characters are "12.5",
    // so typing "5" there gives "12.55" and moves SelStart to 5.
    form.Text1.SelStart = 4;
    host.SyncAll();
    auto* edit = Widget<QLineEdit>(form.Text1);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->cursorPosition(), 4);
    TakeLog();

    Key(edit, Qt::Key_5, "5");
    EXPECT_EQ(form.Text1.Text, "12.55");
    EXPECT_EQ(form.Text1.SelStart, 5);
    Key(edit, Qt::Key_A, "a");                              // the handler makes it a capital
    Key(edit, Qt::Key_NumberSign, "#", Qt::ShiftModifier);  // and refuses this one
    EXPECT_EQ(form.Text1.Text, "12.55A");
    EXPECT_EQ(edit->text(), "12.55A");
    // KeyDown logs the key code: 53 for the 5 key, 65 for the A key even though "a" was typed. The
    // refused "#" leaves no entry and no change.
    EXPECT_EQ(TakeLog(), (Log{"Text1 KeyDown 53", "Text1 Change 12.55", "Text1 KeyDown 65", "Text1 Change 12.55A"}));

    // Enter presses the default button, Esc the cancel button; neither reaches the text.
    Key(edit, Qt::Key_Return, "\r");
    form.Text1.SetFocus();
    host.SyncAll();
    // The log of the Return press is dropped; only the Esc key's effects are checked below.
    TakeLog();
    Key(edit, Qt::Key_Escape, "\x1b");
    // Esc takes focus from the text box and clicks Command2, the cancel button, without changing
    // the text.
    EXPECT_EQ(TakeLog(), (Log{"Text1 LostFocus", "Command2"}));
    EXPECT_EQ(form.Text1.Text, "12.55A");

    // Tab moves the model's focus to the next control in tab order.
    form.Text1.SetFocus();
    host.SyncAll();
    // Tab moves the model's ActiveControl to Check1 instead of inserting a tab character.
    Key(edit, Qt::Key_Tab, "\t");
    EXPECT_EQ(form.ActiveControl(), &form.Check1);
    EXPECT_EQ(edit->text(), "12.55A");
}

TEST_F(EventsTest, MultiLineTextShowsLineBreaksAndKeepsEnter) {
    auto* editor = Widget<QPlainTextEdit>(form.Text3);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->toPlainText(), "Roll\nCentre");
    form.Text3.SetFocus();
    form.Text3.SelStart = 12;  // the end, CR LF counting two
    host.SyncAll();
    // The model counts CR LF as two characters and the widget shows a single LF, so model position
    // 12 ("Roll\r\nCentre") is widget position 11.
    EXPECT_EQ(editor->textCursor().position(), 11);

    Key(editor, Qt::Key_X, "x");
    Key(editor, Qt::Key_Return, "\r");  // a new line here, not the default button
    Key(editor, Qt::Key_Y, "y");
    // The length here is 4 + 2 + 7 + 2 + 1 = 16, which is where SelStart ends.
    EXPECT_EQ(form.Text3.Text, "Roll\r\nCentrex\r\ny");
    EXPECT_EQ(form.Text3.SelStart, 16);
    // Nothing is logged: Return made a new line in this multi-line box and did not press the
    // default button.
    EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(EventsTest, MouseOnPictureAndGridInTheirOwnCoordinates) {
    form.Picture1.Scale(0, 5, 20, 0);
    host.SyncAll();
    // 50, 25 px = 750, 375 twips = x 5, y 5 - 375 / 300.
    Click(host.WidgetOf(form.Picture1), QPoint(50, 25));
    // The entry reads button 1, then x 5 and y 3.75 in the picture's own scale.
    EXPECT_EQ(TakeLog(), (Log{"Picture1 1 5 3.75"}));

    // Column 2 starts at 1500 + 900 twips (160 px); row 3 at 240 + 240 + 5 twips (the hidden row
    // takes its 5 twips): 32.3 px.
    QWidget* grid = host.WidgetOf(form.Grid1);
    Click(grid, QPoint(190, 40));
    EXPECT_EQ(form.Grid1.Row, 3);
    EXPECT_EQ(form.Grid1.Col, 2);
    EXPECT_EQ(TakeLog(), (Log{"Grid1 Click 3,2"}));

    // An angle delta of -120 is one wheel notch downwards; it scrolls the grid to its last
    // possible TopRow.
    QWheelEvent wheel(QPointF(100, 50), grid->mapToGlobal(QPointF(100, 50)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(grid, &wheel);
    EXPECT_EQ(form.Grid1.TopRow, form.Grid1.MaxTopRow());
    EXPECT_GT(form.Grid1.TopRow, 1);
    auto* vbar = grid->findChild<QScrollBar*>();
    ASSERT_NE(vbar, nullptr);
    bool shown = false;
    for (QScrollBar* b : grid->findChildren<QScrollBar*>()) {
        // shown is false unless a visible vertical bar exists; it holds only whether the last such
        // bar matches TopRow.
        if (b->orientation() == Qt::Vertical && b->isVisible()) shown = b->value() == form.Grid1.TopRow;
    }
    EXPECT_TRUE(shown);
}

// The handlers' arguments: a press or release names its button, a move the buttons held; the shift
// state adds Shift 1, Ctrl 2, Alt 4; the position is in twips.
TEST(MouseArgs, ButtonShiftAndTwipsOfEachKindOfEvent) {
    struct Case {
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::MouseButtons held;
        Qt::KeyboardModifiers mods;
        int wantButton;
        int wantShift;
    };
    // Button bits are Left 1, Right 2 and Middle 4. A release reports the button released and not
    // those still held, so Middle gives 4 with Left held. A move reports the held buttons: Left
    // plus Middle gives 5. Control plus Alt gives 2 + 4 = 6.
    const Case cases[] = {
        {QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, 1, 0},
        {QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton | Qt::LeftButton, Qt::ShiftModifier, 2, 1},
        {QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, 4, 6},
        {QEvent::MouseMove, Qt::NoButton, Qt::LeftButton | Qt::MiddleButton, Qt::ShiftModifier | Qt::ControlModifier, 5,
         3},
        {QEvent::MouseMove, Qt::NoButton, Qt::NoButton, Qt::NoModifier, 0, 0},
    };
    for (const Case& c : cases) {
        const QPointF at(10.5, 20);
        const QMouseEvent event(c.type, at, at, c.button, c.held, c.mods);
        // 15 twips per pixel: 10.5 px is 157.5 twips and 20 px is 300 twips, whatever the event
        // type.
        const MouseArgs args = MouseArgsOf(event, 15);
        EXPECT_EQ(args.button, c.wantButton) << c.type;
        EXPECT_EQ(args.shiftState, c.wantShift) << c.type;
        EXPECT_DOUBLE_EQ(args.x, 157.5);
        EXPECT_DOUBLE_EQ(args.y, 300);
    }
}

TEST_F(EventsTest, TimersTickWhileTheirFormIsLoadedAndEnabled) {
    form.Timer1.Interval = 5;
    form.Timer1.Enabled = true;
    host.SyncAll();
    // A 5 ms interval should reach three ticks well within WaitFor's two seconds.
    EXPECT_TRUE(WaitFor([this] { return form.ticks >= 3; }));
    form.Timer1.Enabled = false;
    // One DoEvents after disabling applies the change. The count must then stay the same through
    // 50 ms of further event processing.
    host.DoEvents();
    const int ticks = form.ticks;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 50) host.DoEvents();
    EXPECT_EQ(form.ticks, ticks);
}

TEST_F(EventsTest, TheWindowsCloseBoxAsksTheFormAndResizingReachesIt) {
    QWidget* window = host.WindowOf(form);
    // While refuseUnload is set, closing the window leaves the form loaded and the window shown.
    // Both attempts log QueryUnload with mode 0.
    form.refuseUnload = true;
    window->close();
    EXPECT_TRUE(form.Loaded());
    EXPECT_TRUE(window->isVisible());
    form.refuseUnload = false;
    window->close();
    EXPECT_FALSE(form.Loaded());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(TakeLog(), (Log{"QueryUnload 0", "QueryUnload 0"}));

    form.Show();
    TakeLog();
    auto* main = static_cast<QMainWindow*>(window);
    main->resize(main->width() + 40, main->height() + 30);
    // The Resize handler runs later than resize() returns, so the test waits for its log entry.
    EXPECT_TRUE(WaitFor([this] { return !form.log.empty(); }));
    EXPECT_EQ(form.Width, main->centralWidget()->width() * 15.0);
    EXPECT_EQ(form.Height, main->centralWidget()->height() * 15.0);
    // The central widget was 9000 / 15 = 600 px wide before the resize; 40 px more adds 600 twips.
    EXPECT_EQ(form.Width, 9000 + 40 * 15);
    EXPECT_EQ(TakeLog(), (Log{"Resize"}));
}

TEST_F(EventsTest, ModalFormWaitsUntilItIsHidden) {
    Form dialog(host, "frmDialog");
    CommandButton close(dialog, "cmdClose");
    close.Caption = "Close";
    close.OnClick = [&] {
        form.log.push_back("cmdClose");
        dialog.Hide();
    };
    // The callback runs once the dialog is up as a modal window. Clicking Close hides the dialog,
    // and that ends Show(ShowMode::Modal).
    WhenModal([&](QWidget* modal) {
        EXPECT_EQ(modal, host.WindowOf(dialog));
        static_cast<QPushButton*>(host.WidgetOf(close))->click();
    });
    dialog.Show(ShowMode::Modal);
    form.log.push_back("after Show");
    // "cmdClose" comes before "after Show" because the modal Show does not return until the dialog
    // is hidden.
    EXPECT_EQ(TakeLog(), (Log{"cmdClose", "after Show"}));
    EXPECT_FALSE(host.WindowOf(dialog)->isVisible());
}

TEST_F(EventsTest, MessageAndInputBoxesAnswerSynchronously) {
    WhenModal([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Save changes to <b>Sedan</b>?\nNow.");
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->windowTitle(), "Kestrova");
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(
        host.MsgBox("Save changes to <b>Sedan</b>?\rNow.", MsgButtons::YesNoCancel, MsgIcon::Question, std::nullopt, 2),
        MsgAnswer::Yes);

    // A box given an empty title is titled with the program's name, not left for the window
    // system to name after the executable.
    for (const std::string title : {"", "Quit ?"}) {
        QString seen;
        WhenModal([&seen](QWidget* modal) {
            seen = modal->windowTitle();
            static_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(host.MsgBox("Quit Kestrova ?", MsgButtons::OkOnly, MsgIcon::None, title), MsgAnswer::Ok);
        EXPECT_EQ(seen, title.empty() ? "Kestrova" : "Quit ?");
    }

    WhenModal([](QWidget* modal) {
        auto* input = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->labelText(), "Category");
        EXPECT_EQ(input->textValue(), "Sedan");
        EXPECT_EQ(input->windowTitle(), "Add");
        input->setTextValue("Coupe");
        input->accept();
    });
    EXPECT_EQ(host.InputBox("Category", std::string("Add"), "Sedan"), "Coupe");
    // A rejected input box returns the empty string.
    WhenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(host.InputBox("Category"), "");
}

TEST_F(EventsTest, AFaultThatEscapesAHandlerIsReportedAndTheProgramGoesOn) {
    // The replaced handler logs nothing and throws; the host catches the fault and reports it in a
    // message box that the test answers with OK.
    form.Command2.OnClick = [] { throw RunFault(FaultCode::DivisionByZero); };
    std::string shown;
    WhenModal([&shown](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shown = box->text().toStdString();
        box->button(QMessageBox::Ok)->click();
    });
    Widget<QPushButton>(form.Command2)->click();
    EXPECT_EQ(shown.rfind("Run-time error 11:", 0), 0u) << shown;
    Widget<QPushButton>(form.Command1)->click();
    // Command1 still runs after the fault, and only its entry is logged.
    EXPECT_EQ(TakeLog(), (Log{"Command1"}));
}

}  // namespace
}  // namespace kv::qt
