// Which window a window belongs to, and what follows from it: a window beside another (a tip)
// stands above the window that was active when it was asked for, even when that window was still
// opening; it keeps clear of the box being typed in there and of those typed in next, and goes when
// that window goes; a window with no minimise box opened from another belongs to it; the close box
// a window manager shows on a window without a control box does what its Cancel button does; a
// window minimised when it went opens again as a window of its own; a box minimised out of sight
// comes back with its window; a window never belongs to one that belongs to it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <vector>

#include "demo_form.h"
#include "platform/qt/qt_host.h"
#include "watchdog.h"

namespace kv::qt {
namespace {

using test::App;
using test::DemoForm;
using test::Watchdog;

// A small window beside the person's work, without a control box: OK (its default and Cancel
// button) unloads it.
class BesideForm : public Form {
  public:
    explicit BesideForm(Host& host) : Form(host, "frmBeside") {
        Caption = "Tip";
        BorderStyle = 3;
        ControlBox = false;
        MinButton = false;
        MaxButton = false;
        TakesNoFocus = true;
        Move(0, 0, 3000, 1500);
        Label1.Caption = "A tip";
        Label1.Move(120, 120, 2700, 600);
        Ok.Caption = "OK";
        Ok.Move(1800, 900, 900, 375);
        Ok.Default = true;
        Ok.Cancel = true;
        Ok.OnClick = [this] { Unload(); };
    }
    Label Label1{*this, "Label1"};
    CommandButton Ok{*this, "Ok"};
};

// A window of its own that asks for the tip on its Activate, as the vehicle specs do.
class AskingForm : public Form {
  public:
    AskingForm(Host& host, Form& tip, const char* name = "frmAsking") : Form(host, name) {
        Caption = "Asking";
        Move(1500, 1500, 6000, 4000);
        Text1.Move(600, 600, 2400, 315);
        OnActivate = [this, &tip] {
            if (askOnActivate) tip.Show();
        };
    }
    TextBox Text1{*this, "Text1"};
    bool askOnActivate = true;
};

QWindow* TransientParentOf(QtHost& host, const Form& form) {
    QWidget* w = host.WindowOf(form);
    return w != nullptr && w->windowHandle() != nullptr ? w->windowHandle()->transientParent() : nullptr;
}

QWindow* HandleOf(QtHost& host, const Form& form) {
    QWidget* w = host.WindowOf(form);
    return w != nullptr ? w->windowHandle() : nullptr;
}

class WindowOwnership : public ::testing::Test {
  protected:
    void SetUp() override {
        host.Run([&] { main.Show(); });
        host.SyncAll();
    }
    QApplication& app_ = App();
    QtHost host;
    DemoForm main{host};
    BesideForm tip{host};
};

TEST_F(WindowOwnership, ATipStandsAboveTheWindowThatAskedAndGoesWithIt) {
    AskingForm asking(host, tip);
    // Asked for while its window is still opening (from its Activate): it opens once that window
    // is up, above it, not above the window under it.
    host.Run([&] { asking.Show(); });
    host.SyncAll();
    ASSERT_TRUE(tip.Visible());
    QWidget* tipWindow = host.WindowOf(tip);
    ASSERT_NE(tipWindow, nullptr);
    EXPECT_TRUE(tipWindow->isVisible());
    EXPECT_TRUE(host.WindowOf(asking)->isVisible());
    EXPECT_EQ(TransientParentOf(host, tip), HandleOf(host, asking));
    EXPECT_EQ(host.ActiveForm(), &asking);

    // Its window goes (Back): the tip goes with it, and stands over no other window.
    host.Run([&] { asking.Unload(); });
    host.SyncAll();
    EXPECT_FALSE(tip.Loaded());
    EXPECT_FALSE(tipWindow->isVisible());

    // Hidden goes as well.
    host.Run([&] { asking.Show(); });
    host.SyncAll();
    ASSERT_TRUE(tip.Visible());
    host.Run([&] { asking.Hide(); });
    host.SyncAll();
    EXPECT_FALSE(tip.Loaded());
}

TEST_F(WindowOwnership, ATipKeepsClearOfTheBoxBeingTypedIn) {
    AskingForm asking(host, tip);
    asking.askOnActivate = false;
    host.Run([&] { asking.Show(); });
    host.Run([&] { asking.Text1.SetFocus(); });
    host.SyncAll();
    QWidget* box = host.WidgetOf(asking.Text1);
    ASSERT_NE(box, nullptr);
    const QRect boxArea(box->mapToGlobal(QPoint(0, 0)), box->size());
    // The tip's own place lies over the box.
    const double twips = host.TwipsPerPixel();
    tip.Move((boxArea.left() - 20) * twips, (boxArea.top() - 10) * twips, 3000, 1500);
    host.Run([&] { tip.Show(); });
    host.SyncAll();
    QWidget* tipWindow = host.WindowOf(tip);
    ASSERT_NE(tipWindow, nullptr);
    EXPECT_EQ(TransientParentOf(host, tip), HandleOf(host, asking));
    EXPECT_FALSE(tipWindow->frameGeometry().intersects(boxArea))
        << tipWindow->frameGeometry().y() << " " << boxArea.y() << " " << boxArea.height();
    // The form knows where its window went; the box kept the focus.
    EXPECT_EQ(host.Pixels(tip.Left), tipWindow->pos().x());
    EXPECT_EQ(host.Pixels(tip.Top), tipWindow->pos().y());
    EXPECT_EQ(host.ActiveForm(), &asking);
    EXPECT_EQ(asking.ActiveControl(), &asking.Text1);
}

// A window whose list is clicked first and whose boxes under it are typed in next, as the
// optimiser's: Max Move boxes under the list of what to adjust.
class ListAndBoxesForm : public Form {
  public:
    explicit ListAndBoxesForm(Host& host) : Form(host, "frmListAndBoxes") {
        Caption = "Optimise";
        Move(1500, 1500, 6000, 4500);
        List1.Move(600, 300, 2400, 315);
        List1.AddItem("Steering");
        for (int i = 0; i <= 3; ++i) Box[i].Move(600, 900 + 480.0 * i, 1200, 315);
    }
    ComboBox List1{*this, "List1"};
    TextBox Box[4] = {{*this, "Box", 0}, {*this, "Box", 1}, {*this, "Box", 2}, {*this, "Box", 3}};
};

TEST_F(WindowOwnership, ATipKeepsClearOfTheBoxesTypedInNext) {
    ListAndBoxesForm asking(host);
    host.Run([&] { asking.Show(); });
    host.Run([&] { asking.List1.SetFocus(); });
    host.SyncAll();
    const auto areaOf = [&](const Control& c) {
        const QWidget* w = host.WidgetOf(c);
        return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    };
    // The tip's own place lies over the third box, clear of the list that has the focus.
    const QRect third = areaOf(asking.Box[2]);
    const double twips = host.TwipsPerPixel();
    tip.Move((third.left() - 20) * twips, (third.top() - 10) * twips, 3000, 1500);
    host.Run([&] { tip.Show(); });
    host.SyncAll();
    QWidget* tipWindow = host.WindowOf(tip);
    ASSERT_NE(tipWindow, nullptr);
    const QRect frame = tipWindow->frameGeometry();
    EXPECT_FALSE(frame.intersects(areaOf(asking.List1)));
    for (const TextBox& box : asking.Box) EXPECT_FALSE(frame.intersects(areaOf(box))) << box.Index();
    EXPECT_EQ(host.ActiveForm(), &asking);
    EXPECT_EQ(asking.ActiveControl(), &asking.List1);
}

TEST_F(WindowOwnership, AWindowWithoutAMinimiseBoxBelongsToTheWindowItWasOpenedFrom) {
    struct Case {
        const char* what;
        bool minButton;
        int borderStyle;
        bool tipUp;
        bool owned;
    };
    const Case cases[] = {
        {"no minimise box (the new-suspension window)", false, 2, false, true},
        {"a minimise box of its own", true, 2, false, false},
        // A dialog belongs to the window, not to the tip beside it, which may go first.
        {"a dialog opened while a tip stands beside the window", false, 3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.tipUp) {
            host.Run([&] { tip.Show(); });
            host.SyncAll();
            ASSERT_TRUE(host.WindowOf(tip)->isVisible());
        }
        AskingForm other(host, tip, "frmOther");
        other.askOnActivate = false;
        other.MinButton = c.minButton;
        other.MaxButton = c.minButton;
        other.BorderStyle = c.borderStyle;
        host.Run([&] { other.Show(); });
        host.SyncAll();
        EXPECT_EQ(TransientParentOf(host, other), c.owned ? HandleOf(host, main) : nullptr);
        // Only a dialog's owner is kept by the window system (an ordinary window's is not told).
        EXPECT_EQ(HandleOf(host, other)->type(), c.owned ? Qt::Dialog : Qt::Window);
        host.Run([&] { other.Unload(); });
        host.Run([&] { tip.Unload(); });
        host.SyncAll();
    }
}

TEST_F(WindowOwnership, TheCloseBoxOfAWindowWithoutAControlBoxDoesWhatItsCancelButtonDoes) {
    host.Run([&] { tip.Show(); });
    host.SyncAll();
    QWidget* tipWindow = host.WindowOf(tip);
    ASSERT_NE(tipWindow, nullptr);
    // The close box the window manager put on it.
    tipWindow->close();
    host.SyncAll();
    EXPECT_FALSE(tip.Loaded());

    // Without a Cancel button the close box asks nothing of the form.
    tip.Ok.Cancel = false;
    host.Run([&] { tip.Show(); });
    host.SyncAll();
    tipWindow->close();
    host.SyncAll();
    EXPECT_TRUE(tip.Visible());
    host.Run([&] { tip.Unload(); });
}

TEST_F(WindowOwnership, AWindowMinimisedWhenItWentOpensAgainAsAWindow) {
    AskingForm other(host, tip, "frmOther");
    other.askOnActivate = false;
    host.Run([&] { other.Show(); });
    host.SyncAll();
    QWidget* window = host.WindowOf(other);
    ASSERT_NE(window, nullptr);
    // Minimised with the program by the window manager, then unloaded under it.
    window->showMinimized();
    host.SyncAll();
    ASSERT_EQ(other.WindowState(), kWindowMinimized);
    host.Run([&] { other.Unload(); });
    host.SyncAll();
    host.Run([&] { other.Show(); });
    host.SyncAll();
    EXPECT_EQ(other.WindowState(), kWindowNormal);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());
    host.Run([&] { other.Unload(); });
}

TEST_F(WindowOwnership, ABoxMinimisedOutOfSightComesBackWithTheWindowItBlocks) {
    QWidget* mainWindow = host.WindowOf(main);
    ASSERT_NE(mainWindow, nullptr);
    bool minimised = false;
    bool cameBack = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        if (!minimised) {
            // The box's minimise button: the window manager takes the program out of sight with it.
            minimised = true;
            box->showMinimized();
            mainWindow->showMinimized();
            // The person brings the main window back.
            mainWindow->showNormal();
            cameBack = !box->isMinimized() && box->isVisible();
            box->accept();
        }
    });
    poll.start();
    host.Run([&] { host.MsgBox("Warning"); });
    poll.stop();
    EXPECT_TRUE(minimised);
    EXPECT_TRUE(cameBack);
}

// A dialog of the program's (no minimise box), opened from whichever window is active.
class DialogForm : public Form {
  public:
    DialogForm(Host& host, const char* name) : Form(host, name) {
        Caption = name;
        BorderStyle = 3;
        MinButton = false;
        MaxButton = false;
        Move(1500, 1500, 4000, 3000);
        Text1.Move(300, 300, 2400, 315);
    }
    TextBox Text1{*this, "Text1"};
};

// The windows a window belongs to, up from it (at most 16: a loop shows as 16 of them).
std::vector<QWindow*> OwnersOf(QtHost& host, const Form& form) {
    std::vector<QWindow*> owners;
    for (QWindow* w = TransientParentOf(host, form); w != nullptr && owners.size() < 16; w = w->transientParent()) {
        owners.push_back(w);
    }
    return owners;
}

// Specs opened from the main window, a tool opened from the specs (it belongs to them), and maybe
// a third dialog from the tool; the specs then go and are opened again from the main window, with
// the tool shown last, left on the screen or minimised with the program (the window manager takes
// the windows it belongs to with it, and the main window comes back alone). The specs belong to
// the main window again, never to a window that belongs to them, and a message box over them comes
// and goes (Qt asks which windows it blocks up the owners of each).
TEST_F(WindowOwnership, AWindowNeverBelongsToOneThatBelongsToIt) {
    struct Case {
        const char* what;
        bool third;
        bool minimised;
    };
    const Case cases[] = {
        {"the tool shown last, on the screen", false, false},
        {"the tool shown last, minimised with the program", false, true},
        {"a dialog of the tool shown last, on the screen", true, false},
        {"a dialog of the tool shown last, minimised with the program", true, true},
    };
    QWidget* mainWindow = host.WindowOf(main);
    ASSERT_NE(mainWindow, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogForm specs(host, "Specs");
        DialogForm tool(host, "Tool");
        DialogForm third(host, "Third");
        host.Run([&] { specs.Show(); });
        host.Run([&] { tool.Show(); });
        if (c.third) host.Run([&] { third.Show(); });
        host.SyncAll();
        ASSERT_EQ(TransientParentOf(host, specs), HandleOf(host, main));
        ASSERT_EQ(TransientParentOf(host, tool), HandleOf(host, specs));
        Form& last = c.third ? static_cast<Form&>(third) : tool;
        if (c.minimised) {
            host.WindowOf(last)->showMinimized();
            mainWindow->showMinimized();
            host.SyncAll();
        }
        host.Run([&] { specs.Unload(); });
        host.SyncAll();
        if (c.minimised) {
            mainWindow->showNormal();
            host.SyncAll();
        }
        host.Run([&] { specs.Show(); });
        host.SyncAll();
        ASSERT_TRUE(host.WindowOf(specs)->isVisible());
        const std::vector<QWindow*> owners = OwnersOf(host, specs);
        EXPECT_EQ(owners, std::vector<QWindow*>{HandleOf(host, main)});
        if (owners != std::vector<QWindow*>{HandleOf(host, main)}) break;
        // A message box over the specs, answered.
        bool answered = false;
        QTimer::singleShot(50, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                answered = true;
                box->accept();
            }
        });
        {
            const Watchdog watchdog("a message box over the specs", std::chrono::seconds(20));
            host.Run([&] { host.MsgBox("Warning"); });
        }
        EXPECT_TRUE(answered);
        host.Run([&] { third.Unload(); });
        host.Run([&] { tool.Unload(); });
        host.Run([&] { specs.Unload(); });
        host.SyncAll();
    }
}

}  // namespace
}  // namespace kv::qt
