// What a box's refused entry is said with on the screen: a note beside the box, on its window, that
// covers neither the box nor takes a click or the focus, and goes once the text changes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <functional>
#include <string>

#include "calc_rows.h"
#include "demo_form.h"
#include "menu_driven_test.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_host.h"
#include "shell/application.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

using test::App;

class TwoBoxesForm : public Form {
  public:
    explicit TwoBoxesForm(Host& host) : Form(host, "frmTwoBoxes") {
        Caption = "Boxes";
        Move(1500, 1500, 7000, 3000);
        Frame1.Move(120, 120, 6600, 2200);
        Box1.Move(600, 300, 1200, 315);
        Box2.Move(600, 900, 1200, 315);
    }
    Frame Frame1{*this, "Frame1"};
    TextBox Box1{Frame1, "Box1"};
    TextBox Box2{Frame1, "Box2"};
};

// Two boxes side by side, as the main window's motion boxes stand: the note of the first goes below
// it, never over the box a person goes on to.
class RowOfBoxesForm : public Form {
  public:
    explicit RowOfBoxesForm(Host& host) : Form(host, "frmRowOfBoxes") {
        Caption = "Row";
        Move(1500, 1500, 7000, 3000);
        Frame1.Move(120, 120, 6600, 2200);
        Box1.Move(600, 300, 1200, 315);
        Box2.Move(1900, 300, 1200, 315);
    }
    Frame Frame1{*this, "Frame1"};
    TextBox Box1{Frame1, "Box1"};
    TextBox Box2{Frame1, "Box2"};
};

// The note on the window that says `text`, or nullptr.
QLabel* NoteSaying(QtHost& host, const Form& form, const QString& text) {
    QWidget* window = host.WindowOf(form);
    if (window == nullptr) return nullptr;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text() == text) return label;
    }
    return nullptr;
}

TEST(RefusalNote, ARefusedEntryIsSaidBesideItsBoxUntilTheTextChanges) {
    QApplication& app = App();
    (void)app;
    QtHost host;
    TwoBoxesForm form(host);
    host.Run([&] { form.Show(); });
    host.Run([&] { form.Box2.SetFocus(); });
    const QString said = QStringLiteral("Row = 9.  Value must be between  0 and  3 .");
    host.Run([&] {
        form.Box1.Text = "9";
        form.Box1.Refusal = said.toStdString();
    });
    host.SyncAll();
    QLabel* note = NoteSaying(host, form, said);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    const QWidget* box = host.WidgetOf(form.Box1);
    const QRect boxArea(box->mapToGlobal(QPoint(0, 0)), box->size());
    const QRect noteArea(note->mapToGlobal(QPoint(0, 0)), note->size());
    EXPECT_FALSE(noteArea.intersects(boxArea));
    // Beside the box: level with it, on its right.
    EXPECT_EQ(noteArea.top(), boxArea.top());
    EXPECT_GT(noteArea.left(), boxArea.right());
    EXPECT_TRUE(note->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(note->focusPolicy(), Qt::NoFocus);
    // The box typed in keeps the focus.
    EXPECT_EQ(form.ActiveControl(), &form.Box2);

    host.Run([&] { form.Box1.Text = "2"; });
    host.SyncAll();
    EXPECT_FALSE(note->isVisible());
    host.Run([&] { form.Unload(); });
}

TEST(RefusalNote, ANoteCoversNoBoxBesideItsOwn) {
    QApplication& app = App();
    (void)app;
    QtHost host;
    RowOfBoxesForm form(host);
    host.Run([&] { form.Show(); });
    host.Run([&] { form.Box2.SetFocus(); });
    const QString said = QStringLiteral("Dive = 99.  Value must be between  0 and  20 .");
    host.Run([&] {
        form.Box1.Text = "99";
        form.Box1.Refusal = said.toStdString();
    });
    host.SyncAll();
    QLabel* note = NoteSaying(host, form, said);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    const auto area = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    const QRect noteArea = area(note);
    EXPECT_FALSE(noteArea.intersects(area(host.WidgetOf(form.Box1))));
    EXPECT_FALSE(noteArea.intersects(area(host.WidgetOf(form.Box2))));
    // Below the box it speaks of.
    EXPECT_GT(noteArea.top(), area(host.WidgetOf(form.Box1)).bottom());
    EXPECT_EQ(form.ActiveControl(), &form.Box2);
    host.Run([&] { form.Unload(); });
}

class RefusalNoteProgramTest : public MenuDrivenTest {
  protected:
    RefusalNoteProgramTest() : MenuDrivenTest("kv-refusal-note") {}
};

using testing_rows::RowCaptioned;

// In each window, a box typed into with the keys a person gives and left as a person leaves it
// (Tab, or a click on the box below): no message box comes, the refusal is said beside the box, and
// the note covers neither the box nor the control that took the focus, the box typed in next.
// The graph set-up's 1st Start At for 1st End At, Animate's 1st Move To for the box after it, the
// wheel offset tool's Back Spacing for Rim Width, its new spacer (the last box) for the button
// after it, and Vehicle Specs' % Front Braking for the Customer box beside it.
TEST_F(RefusalNoteProgramTest, ANoteStandsClearOfTheBoxTypedInNext) {
    Model& m = app_->TheModel();
    FrmMain& f = app_->Main();
    ShowMainWithNoSuspension();
    for (int tip = 0; tip <= 40; ++tip) m.session.TipShown[tip] = 2;
    OpenFromLibrary("EXAMPLES", "Double A-Arm Front");
    const auto tool = [&](Menu& command, const std::string& caption, bool last) -> std::pair<Form*, TextBox*> {
        host_.Run([&] { command.UserClick(); });
        host_.SyncAll();
        FrmCalcData* w = app_->CalcMenuWindow();
        if (w == nullptr) return {nullptr, nullptr};
        const int k = RowCaptioned(*w, caption, last);
        return {w, k == 0 ? nullptr : &w->CalcData[k]};
    };
    const auto frontBraking = [&]() -> std::pair<Form*, TextBox*> {
        FrmHead& head = app_->VehicleSpecsForm();
        host_.Run([&] { f.mnuVehicle.UserClick(); });
        host_.SyncAll();
        return {&head, &head.SpecData[1]};
    };
    const struct Case {
        const char* name;
        std::function<std::pair<Form*, TextBox*>()> open;
        const char* typed;
        // The control clicked next, or nullptr for Tab.
        std::function<Control*()> next;
    } cases[] = {
        {"graph_set_up", [&] { return tool(f.mnuGraph, "1st Start At", false); }, "abc", nullptr},
        {"animate", [&] { return tool(f.mnuAnimate, "1st Move To", false); }, "y", nullptr},
        {"wheel_offset", [&] { return tool(f.mnuLeftOffset, "Back Spacing", false); }, "abc", nullptr},
        {"wheel_offset_last_box", [&] { return tool(f.mnuLeftOffset, "Spacer Thickness", true); }, "abc", nullptr},
        {"vehicle_specs", frontBraking, "abc", [&] { return &app_->VehicleSpecsForm().cmbSpecData[9]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [form, box] = c.open();
        ASSERT_NE(form, nullptr);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(form->Visible());
        boxes_.clear();
        auto* edit = Widget<QLineEdit>(*box);
        TypeInto(edit, c.typed);
        if (c.next) {
            QFocusEvent click(QEvent::FocusIn, Qt::MouseFocusReason);
            QCoreApplication::sendEvent(host_.WidgetOf(*c.next()), &click);
        } else {
            Key(edit, Qt::Key_Tab, "\t");
        }
        host_.SyncAll();
        EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
        EXPECT_EQ(box->Text(), c.typed);
        const Control* next = form->ActiveControl();
        ASSERT_NE(next, nullptr);
        ASSERT_NE(next, box);
        if (c.next) {
            EXPECT_EQ(next, c.next());
        }
        QLabel* note = NoteSaying(host_, *form, ToQtMessage(box->Refusal()));
        ASSERT_NE(note, nullptr) << box->Refusal();
        EXPECT_TRUE(note->isVisible());
        const auto area = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
        EXPECT_FALSE(area(note).intersects(area(edit)));
        EXPECT_FALSE(area(note).intersects(area(host_.WidgetOf(*next))));
        KeepWindowShot(host_, *form, std::string("refusal_note_") + c.name);
        host_.Run([shown = form] { shown->Unload(); });
        host_.SyncAll();
        EXPECT_TRUE(boxes_.empty()) << ::testing::PrintToString(boxes_);
    }
}

}  // namespace
}  // namespace kv::qt
