// What a box's refused entry is said with on the screen: a note beside the box, on its window, that
// covers neither the box nor takes a click or the focus, and goes once the text changes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "demo_form.h"
#include "platform/qt/qt_host.h"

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

}  // namespace
}  // namespace kv::qt
