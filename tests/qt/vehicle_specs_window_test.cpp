// The vehicle-specs window over the main window on the Qt host, offscreen, with an example
// suspension: a changed wheelbase and CG height reach the main window's results when the window
// closes. The window is kept as a PNG beside the test executable (vehicle_specs.png).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "example_app.h"
#include "files/file_names.h"
#include "watchdog.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

std::string GridText(const FrmMain& f) {
    std::string text;
    for (int row = 0; row < f.Grid1.Rows(); ++row) {
        for (int col = 0; col < f.Grid1.Cols(); ++col) text += f.Grid1.TextMatrix(row, col) + "|";
        text += "\n";
    }
    return text;
}

TEST(VehicleSpecsWindowQtTest, ChangedSpecsReachTheMainWindowsResults) {
    ExampleApp x("kv-head");
    ASSERT_TRUE(x.seeded);
    ASSERT_TRUE(x.Open());
    x.TheModel().session.TipShown[28] = 2;
    x.ShowMain();
    QtHost& host = x.host;
    Model& m = x.TheModel();
    FrmMain& f = x.Main();
    auto& app = x.app;
    const std::string before = GridText(f);

    FrmHead& head = app->VehicleSpecsForm();
    host.Run([&] { f.mnuVehicle.OnClick(); });
    host.SyncAll();
    ASSERT_TRUE(head.Loaded());
    QWidget* window = host.WindowOf(head);
    ASSERT_NE(window, nullptr);
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    EXPECT_TRUE(window->grab().toImage().save(QString::fromStdString((folder / "vehicle_specs.png").string())));

    host.Run([&] {
        head.SpecData[0].UserFocus();
        head.SpecData[0].UserEdit("14");
        head.SpecData[2].UserFocus();
        head.SpecData[2].UserEdit("92");
        head.Command2[1].UserFocus();
        head.mnuBack.UserClick();
    });
    host.SyncAll();
    EXPECT_FALSE(head.Loaded());
    EXPECT_EQ(m.specs.SpecText[32], "92");
    EXPECT_EQ(m.specs.SpecsChanged, 1);
    EXPECT_NE(GridText(f), before);
}

// The example on the main window and the vehicle specs shown over it; each message box that comes
// up is noted in `boxes` and closed.
class VehicleSpecsEntryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(x.seeded);
        ASSERT_TRUE(x.Open());
        m.session.TipShown[28] = 2;
        x.ShowMain();
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes.push_back(box->text().toStdString());
                boxOver.push_back(box->parentWidget());
                // The person means to leave the program.
                QAbstractButton* yes = box->button(QMessageBox::Yes);
                if (yes != nullptr && box->text().startsWith(QStringLiteral("Quit"))) {
                    yes->click();
                } else {
                    box->reject();
                }
            }
        });
        poll.start();
        host.Run([&] { x.Main().mnuVehicle.OnClick(); });
        host.SyncAll();
        ASSERT_TRUE(head.Loaded());
    }
    QLineEdit* Field(int field) { return qobject_cast<QLineEdit*>(host.WidgetOf(head.SpecData[field])); }
    // `text` typed key by key over the whole of the field's text.
    static void TypeOver(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(edit, &press);
        }
    }

    ExampleApp x{"kv-head-entry"};
    QtHost& host = x.host;
    Model& m = x.TheModel();
    FrmHead& head = x.app->VehicleSpecsForm();
    std::vector<std::string> boxes;
    // The window each box stood above.
    std::vector<const QWidget*> boxOver;
    QTimer poll;
};

TEST_F(VehicleSpecsEntryTest, AFractionTypedIntoASpecReadsAsInTheSpecGrid) {
    // The height of the CG typed key by key as 21 1/2, then the wheelbase's box clicked.
    QLineEdit* cg = Field(0);
    QLineEdit* wheelbase = Field(2);
    ASSERT_NE(cg, nullptr);
    ASSERT_NE(wheelbase, nullptr);
    host.Run([&] { head.SpecData[0].SetFocus(); });
    host.SyncAll();
    TypeOver(cg, "21 1/2");
    ASSERT_EQ(cg->text().toStdString(), "21 1/2");
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(wheelbase, &focus);
    host.SyncAll();
    EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
    EXPECT_EQ(cg->text().toStdString(), "21.5");
    host.Run([&] { head.mnuBack.UserClick(); });
    host.SyncAll();
    EXPECT_FALSE(head.Loaded());
    EXPECT_EQ(m.specs.SpecText[30], "21.5");
}

// The wheelbase's field keeps the focus while the help window is up; the window reloads its fields
// when it is active again, and the field gets no GotFocus. A partial number typed into it then is
// refused when the window closes, as anywhere else, and the wheelbase stays as it was.
TEST_F(VehicleSpecsEntryTest, AnEntryInTheFieldThatKeptTheFocusWhileTheHelpWasUpIsChecked) {
    const std::string wheelbaseBefore = m.specs.SpecText[32];
    host.Run([&] { head.SpecData[2].SetFocus(); });
    host.SyncAll();
    host.Run([&] { head.mnuHelp.UserClick(); });
    host.SyncAll();
    HelpForm& help = x.app->HelpWindowForm();
    ASSERT_TRUE(help.Visible());
    host.Run([&] { help.Unload(); });
    host.SyncAll();
    ASSERT_TRUE(head.Loaded());
    ASSERT_EQ(host.ActiveForm(), &head);
    ASSERT_EQ(head.ActiveControl(), &head.SpecData[2]);

    QLineEdit* wheelbase = Field(2);
    ASSERT_NE(wheelbase, nullptr);
    TypeOver(wheelbase, "112,5");
    ASSERT_EQ(head.SpecData[2].Text(), "112,5");
    host.Run([&] { head.mnuBack.UserClick(); });
    host.SyncAll();
    // (Offscreen, the warning's window takes the activation from the closing window, whose
    // deactivation stores the fields again: the same warning may come twice.)
    ASSERT_FALSE(boxes.empty());
    for (const std::string& box : boxes) {
        EXPECT_NE(box.find("\"112,5\" is not a number: the decimal point is \".\""), std::string::npos) << box;
    }
    EXPECT_EQ(m.specs.SpecText[32], wheelbaseBefore);
}

// The height of the CG typed as "abc" and left for the wheelbase: the refusal stands beside the
// height, in no box. Back says it in a box: while that warning is up, the warning's minimise button
// takes the program out of sight (the main window minimised, which unloads the dialogs), and the
// main window comes back. The vehicle specs stay loaded under their warning, which comes back with
// the main window; "abc" reaches neither the suspension nor the working copy, then or after.
TEST_F(VehicleSpecsEntryTest, ARefusedEntryStaysOutWhileItsWarningIsUpAndTheProgramGoesOutOfSight) {
    poll.stop();
    const std::string before = m.specs.SpecText[30];
    QWidget* mainWindow = host.WindowOf(x.Main());
    ASSERT_NE(mainWindow, nullptr);
    bool headLoadedUnderBox = false;
    bool boxCameBack = false;
    std::string storedUnderBox;
    QTimer underBox;
    underBox.setInterval(20);
    QObject::connect(&underBox, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        underBox.stop();
        boxes.push_back(box->text().toStdString());
        box->showMinimized();
        mainWindow->showMinimized();
        headLoadedUnderBox = head.Loaded();
        storedUnderBox = m.specs.SpecText[30];
        mainWindow->showNormal();
        boxCameBack = box->isVisible() && !box->isMinimized();
        box->accept();
    });
    QLineEdit* cg = Field(0);
    QLineEdit* wheelbase = Field(2);
    ASSERT_NE(cg, nullptr);
    ASSERT_NE(wheelbase, nullptr);
    host.Run([&] { head.SpecData[0].SetFocus(); });
    host.SyncAll();
    TypeOver(cg, "abc");
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(wheelbase, &focus);
    host.SyncAll();
    // Left for the wheelbase: said beside the height, in no box.
    EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
    EXPECT_NE(head.SpecData[0].Refusal().find("is not a number"), std::string::npos);
    EXPECT_EQ(m.specs.SpecText[30], before);
    // Back asks for it: the box comes.
    underBox.start();
    host.Run([&] { head.mnuBack.UserClick(); });
    host.SyncAll();
    underBox.stop();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("is not a number"), std::string::npos) << boxes[0];
    EXPECT_TRUE(headLoadedUnderBox);
    EXPECT_EQ(storedUnderBox, before);
    EXPECT_TRUE(boxCameBack);
    EXPECT_TRUE(head.Loaded());
    EXPECT_EQ(m.specs.SpecText[30], before);
    // Closed another way, which writes the working copy: the height as it was.
    poll.start();
    host.Run([&] { head.Unload(); });
    host.SyncAll();
    EXPECT_FALSE(head.Loaded());
    EXPECT_EQ(m.specs.SpecText[30], before);
    ASSERT_TRUE(x.SaveWorkingCopy());
    std::ifstream copy(WorkingCopyPath(m), std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(copy)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written.find("abc"), std::string::npos);
}

// The height of the CG typed as "abc" and left for the wheelbase (refused beside the field), then
// taken again and typed "abc" once more, as it stood: a window opened from the specs (the help, a
// calculator) stores them, and the entry in the field is checked as any other, whatever the field
// held when it got the focus. The height stays as it was, then and when the window goes.
TEST_F(VehicleSpecsEntryTest, ARefusedEntryTypedAgainAsItStoodIsCheckedWhenAWindowOpenedFromTheSpecsStoresThem) {
    const std::string before = m.specs.SpecText[30];
    QLineEdit* cg = Field(0);
    QLineEdit* wheelbase = Field(2);
    ASSERT_NE(cg, nullptr);
    ASSERT_NE(wheelbase, nullptr);
    for (const char* opened : {"help", "calculator"}) {
        SCOPED_TRACE(opened);
        host.Run([&] { head.SpecData[0].SetFocus(); });
        host.SyncAll();
        TypeOver(cg, "abc");
        QFocusEvent toWheelbase(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(wheelbase, &toWheelbase);
        host.SyncAll();
        ASSERT_FALSE(head.SpecData[0].Refusal().empty());
        host.Run([&] { head.SpecData[0].SetFocus(); });
        host.SyncAll();
        TypeOver(cg, "abc");
        ASSERT_EQ(head.SpecData[0].Text(), "abc");
        boxes.clear();
        host.Run([&] {
            if (std::string(opened) == "help") {
                head.mnuHelp.UserClick();
            } else {
                head.Label4[0].UserClick();
            }
        });
        host.SyncAll();
        EXPECT_EQ(m.specs.SpecText[30], before);
        for (const std::string& box : boxes) EXPECT_NE(box.find("is not a number"), std::string::npos) << box;
        if (HelpForm& help = x.app->HelpWindowForm(); help.Loaded()) host.Run([&] { help.Unload(); });
        if (FrmCalcData* tool = x.app->CalcMenuWindow(); tool != nullptr && tool->Loaded()) {
            host.Run([&] { tool->Unload(); });
        }
        host.SyncAll();
        EXPECT_EQ(m.specs.SpecText[30], before);
    }
}

// The height of the CG typed as "abc" and left for the wheelbase, then the window left by Back, by
// Esc typed in the wheelbase, by its close box (the window system's close, as Alt+F4 sends it), by
// the main window made the active window (a click on it) and by the main window minimised: each
// says the refusal in the same warning, above the specs' window, gives the height's field the
// focus and keeps the window open and active with the entry, the main window on the screen;
// mended, Esc closes the window and the height is stored.
TEST_F(VehicleSpecsEntryTest, EveryWayOutWithARefusedEntryWarnsAsBackDoesAndKeepsTheWindow) {
    QLineEdit* cg = Field(0);
    QLineEdit* wheelbase = Field(2);
    ASSERT_NE(cg, nullptr);
    ASSERT_NE(wheelbase, nullptr);
    // Esc typed in the field that has the focus.
    const auto escape = [&](QWidget* focus) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        QCoreApplication::sendEvent(focus, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        QCoreApplication::sendEvent(focus, &release);
    };
    const auto refuseTheHeight = [&] {
        host.Run([&] { head.SpecData[0].SetFocus(); });
        host.SyncAll();
        TypeOver(cg, "abc");
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(wheelbase, &focus);
        host.SyncAll();
        ASSERT_EQ(head.ActiveControl(), &head.SpecData[2]);
        ASSERT_FALSE(head.SpecData[0].Refusal().empty());
    };
    QWidget* window = host.WindowOf(head);
    QWidget* mainWindow = host.WindowOf(x.Main());
    ASSERT_NE(window, nullptr);
    ASSERT_NE(mainWindow, nullptr);
    const std::string before = m.specs.SpecText[30];
    std::vector<std::string> said;
    enum class Way { Back, Escape, CloseBox, MainWindowActivated, MainWindowMinimised, MainWindowClosed };
    const char* const names[] = {"Back",
                                 "Esc",
                                 "close box",
                                 "main window activated",
                                 "main window minimised",
                                 "main window closed by the window system, Quit answered Yes"};
    for (const Way way : {Way::Back, Way::Escape, Way::CloseBox, Way::MainWindowActivated, Way::MainWindowMinimised,
                          Way::MainWindowClosed}) {
        SCOPED_TRACE(names[static_cast<int>(way)]);
        boxes.clear();
        boxOver.clear();
        refuseTheHeight();
        switch (way) {
            case Way::Back: host.Run([&] { head.mnuBack.UserClick(); }); break;
            case Way::Escape: escape(wheelbase); break;
            case Way::CloseBox: window->close(); break;
            case Way::MainWindowActivated:
                mainWindow->activateWindow();
                QCoreApplication::processEvents();
                break;
            case Way::MainWindowMinimised: mainWindow->showMinimized(); break;
            case Way::MainWindowClosed: mainWindow->close(); break;
        }
        host.SyncAll();
        QCoreApplication::processEvents();
        host.SyncAll();
        if (way == Way::MainWindowClosed) {
            // The program is not ended: nothing is lost.
            ASSERT_EQ(boxes.size(), 2u) << ::testing::PrintToString(boxes);
            EXPECT_EQ(boxes[0].rfind("Quit", 0), 0u) << boxes[0];
            boxes.erase(boxes.begin());
            boxOver.erase(boxOver.begin());
            EXPECT_TRUE(x.Main().Loaded());
            EXPECT_TRUE(mainWindow->isVisible());
        }
        ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(boxes);
        said.push_back(boxes[0]);
        // Above the window it speaks of, which the person comes back to from it.
        EXPECT_EQ(boxOver[0], window);
        EXPECT_TRUE(head.Loaded());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(host.ActiveForm(), &head);
        EXPECT_EQ(head.ActiveControl(), &head.SpecData[0]);
        EXPECT_EQ(cg->text().toStdString(), "abc");
        EXPECT_EQ(m.specs.SpecText[30], before);
        EXPECT_FALSE(mainWindow->isMinimized());
    }
    ASSERT_EQ(said.size(), 6u);
    for (const std::string& one : said) EXPECT_EQ(one, said[0]);
    EXPECT_NE(said[0].find("\"abc\" is not a number"), std::string::npos) << said[0];

    boxes.clear();
    host.Run([&] { head.SpecData[0].SetFocus(); });
    host.SyncAll();
    TypeOver(cg, "21");
    escape(cg);
    host.SyncAll();
    EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
    EXPECT_FALSE(head.Loaded());
    EXPECT_EQ(m.specs.SpecText[30], "21");
}

// The corner-weight tool from the window's button on the example's corners 930, 910, 790 and 800
// (3430 in all: rear 46.356 % shown 46.4, left 50.146 % shown 50.1, cross 49.563 % shown 49.6):
// opened, it works the corners as they are; the cross share typed key by key in its box, even as it
// was shown, is worked as typed, the others from their figures, and Use Calc Value stores that.
TEST_F(VehicleSpecsEntryTest, TheCornerWeightToolWorksAShareTypedAsTypedAndTheOthersAsTheyAre) {
    host.Run([&] { head.ClcBttn[1].UserClick(); });
    host.SyncAll();
    FrmCalcData* tool = x.app->CalcMenuWindow();
    ASSERT_NE(tool, nullptr);
    FrmCalcData& w = *tool;
    ASSERT_TRUE(w.Loaded());
    const auto corners = [&w] {
        std::vector<std::string> shown;
        for (int i = 0; i <= 3; ++i) shown.push_back(w.CalcOutData[i].Caption());
        return shown;
    };
    EXPECT_EQ(corners(), (std::vector<std::string>{"930.", "910.", "790.", "800."}));
    auto* cross = qobject_cast<QLineEdit*>(host.WidgetOf(w.CalcData[4]));
    ASSERT_NE(cross, nullptr);
    ASSERT_EQ(cross->text().toStdString(), "49.6");
    host.Run([&] { w.CalcData[4].SetFocus(); });
    host.SyncAll();
    TypeOver(cross, "49.6");
    host.Run([&] { w.CalcData[1].UserFocus(); });
    host.SyncAll();
    // Half the total 1715, its rear 1715 x .46356 = 795 and left 1715 x .50146 = 860: the left front
    // 1715 x (1 - .496) - 795 + 860 = 929.36, the right front 1715 x 1.496 - 795 - 860 = 910.64.
    EXPECT_EQ(corners(), (std::vector<std::string>{"929.4", "910.6", "790.6", "799.4"}));
    host.Run([&] { w.Command3.UserClick(); });
    host.SyncAll();
    EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
    EXPECT_FALSE(w.Loaded());
    const char* stored[] = {"929.4", "910.6", "790.6", "799.4"};
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(m.specs.SpecText[58 + i], stored[i]) << i;
}

// The main window minimised closes the vehicle specs; the window system says the specs' window was
// minimised with the program only once it has gone. The main window restored and the Vehicle Specs
// menu clicked: the specs open as a window on the screen, above the main window, which stays too.
TEST_F(VehicleSpecsEntryTest, SpecsMinimisedWithTheProgramAsTheyWentOpenAgainOnTheScreen) {
    QWidget* mainWindow = host.WindowOf(x.Main());
    QWidget* window = host.WindowOf(head);
    ASSERT_NE(mainWindow, nullptr);
    ASSERT_NE(window, nullptr);
    mainWindow->showMinimized();
    host.SyncAll();
    ASSERT_FALSE(head.Loaded());
    window->setWindowState(window->windowState() | Qt::WindowMinimized);
    host.SyncAll();
    mainWindow->showMaximized();
    host.SyncAll();
    ASSERT_FALSE(mainWindow->isMinimized());

    host.Run([&] { x.Main().mnuVehicle.UserClick(); });
    host.SyncAll();
    ASSERT_TRUE(head.Loaded());
    EXPECT_EQ(head.WindowState(), kWindowNormal);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());
    EXPECT_FALSE(mainWindow->isMinimized());
    EXPECT_EQ(host.ActiveForm(), &head);
}

// The corner-weight tool opened by a click in the "Total Wt" box and minimised (the window manager
// takes the windows it belongs to, the main window too, out of sight with it: the specs go); the
// main window back and the specs opened again by their menu, the tool still minimised. The specs
// belong to the main window, never to the tool that belongs to them, and the main window takes a
// click.
TEST_F(VehicleSpecsEntryTest, SpecsOpenedAgainOverTheirMinimisedToolBelongToTheMainWindow) {
    host.Run([&] { head.Label4[0].UserClick(); });
    host.SyncAll();
    FrmCalcData* tool = x.app->CalcMenuWindow();
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(tool->Loaded());
    QWidget* mainWindow = host.WindowOf(x.Main());
    QWidget* toolWindow = host.WindowOf(*tool);
    QWidget* window = host.WindowOf(head);
    ASSERT_NE(mainWindow, nullptr);
    ASSERT_NE(toolWindow, nullptr);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(toolWindow->windowHandle()->transientParent(), window->windowHandle());
    toolWindow->showMinimized();
    mainWindow->showMinimized();
    host.SyncAll();
    ASSERT_FALSE(head.Loaded());
    mainWindow->showMaximized();
    host.SyncAll();
    host.Run([&] { x.Main().mnuVehicle.UserClick(); });
    host.SyncAll();
    ASSERT_TRUE(head.Loaded());
    ASSERT_TRUE(window->isVisible());
    // The windows the specs belong to, up from them (a loop shows as 16 of them).
    std::vector<QWindow*> owners;
    for (QWindow* w = window->windowHandle()->transientParent(); w != nullptr && owners.size() < 16;
         w = w->transientParent()) {
        owners.push_back(w);
    }
    EXPECT_EQ(owners, std::vector<QWindow*>{mainWindow->windowHandle()});
    {
        const test::Watchdog watchdog("a click on the main window", std::chrono::seconds(20));
        mainWindow->activateWindow();
        QCoreApplication::processEvents();
        host.SyncAll();
    }
    EXPECT_EQ(host.ActiveForm(), &x.Main());
    EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
}

// "930q" typed in the left front's box and left for the right front's, the corner-weight tool
// opened from the "Total Wt" box (saying it leaves "930q" out) and "s" typed in its total; the person
// goes to the specs. The tool is left with "s" still in its box: it says its refusal, and its OK puts
// the cursor back in its total; the specs wait, "930q" and all, unasked (they never answer the tool's
// warning with their own). Mended, the tool lets the person go to the specs, and the specs, mended
// too, let them go on.
TEST_F(VehicleSpecsEntryTest, TwoWindowsWithRefusedEntriesWarnOneAtATime) {
    QLineEdit* leftFront = Field(28);
    ASSERT_NE(leftFront, nullptr);
    host.Run([&] { head.SpecData[28].SetFocus(); });
    host.SyncAll();
    TypeOver(leftFront, "930q");
    QFocusEvent toRightFront(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(Field(29), &toRightFront);
    host.SyncAll();
    ASSERT_FALSE(head.SpecData[28].Refusal().empty());
    host.Run([&] { head.Label4[0].UserClick(); });
    host.SyncAll();
    FrmCalcData* tool = x.app->CalcMenuWindow();
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(tool->Loaded());
    // The tool opens saying that it leaves out the specs' refused entry.
    ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(boxes);
    EXPECT_NE(boxes[0].find("\"930q\""), std::string::npos) << boxes[0];
    boxes.clear();
    auto* total = qobject_cast<QLineEdit*>(host.WidgetOf(tool->CalcData[1]));
    ASSERT_NE(total, nullptr);
    host.Run([&] { tool->CalcData[1].SetFocus(); });
    host.SyncAll();
    TypeOver(total, "s");
    QWidget* toolWindow = host.WindowOf(*tool);
    // A click on another window: the window system makes it the active one.
    const auto goTo = [&](Form& form) {
        const test::Watchdog watchdog("going to another window", std::chrono::seconds(30));
        host.Run([&] { form.UserActivate(); });
        host.SyncAll();
        QCoreApplication::processEvents();
        host.SyncAll();
    };
    goTo(head);
    // One warning, the tool's own ("s" in the box it leaves); offscreen the window system may hand the
    // person's click on the specs over once more after the tool came back, which the tool then says
    // again: never the specs' "930q" in answer to it.
    ASSERT_FALSE(boxes.empty());
    for (const std::string& box : boxes) EXPECT_NE(box.find("\"s\" is not a number"), std::string::npos) << box;
    EXPECT_EQ(host.ActiveForm(), tool);
    EXPECT_EQ(tool->ActiveControl(), &tool->CalcData[1]);
    EXPECT_EQ(total->text().toStdString(), "s");
    EXPECT_EQ(leftFront->text().toStdString(), "930q");
    ASSERT_TRUE(head.Loaded());
    ASSERT_TRUE(toolWindow->isVisible());

    boxes.clear();
    TypeOver(total, "3000");
    goTo(head);
    ASSERT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
    EXPECT_EQ(host.ActiveForm(), &head);
    EXPECT_EQ(leftFront->text().toStdString(), "930q");
    TypeOver(leftFront, "930");
    goTo(x.Main());
    EXPECT_TRUE(boxes.empty()) << ::testing::PrintToString(boxes);
    EXPECT_EQ(host.ActiveForm(), &x.Main());
}

}  // namespace
}  // namespace kv::qt
