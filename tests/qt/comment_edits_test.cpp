// The suspension's comments edited through the real widgets, offscreen: in the vehicle specs'
// comments box and in the results window's comments window. Either way, once the main window is
// back, the suspension counts as changed (another open or the exit asks first) and the working copy
// on disk holds the new comments (a restart after a crash brings them back).
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <string>

#include "analysis/sweep_driver.h"
#include "example_app.h"
#include "files/file_names.h"
#include "files/suspension_file_format.h"
#include "menu_driven_test.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

const char* const kTyped = "NEW SHOCKS ";

bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Types `text` (capitals and blanks) at the start of the box, key by key.
void TypeAtStart(QtHost& host, const Control& box, const std::string& text) {
    QWidget* w = host.WidgetOf(box);
    auto* edit = qobject_cast<QPlainTextEdit*>(w);
    if (edit == nullptr && w != nullptr) edit = w->findChild<QPlainTextEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->moveCursor(QTextCursor::Start);
    for (char ch : text) {
        const QString t(QChar::fromLatin1(ch));
        const int key = ch == ' ' ? Qt::Key_Space : Qt::Key_A + (ch - 'A');
        QKeyEvent press(QEvent::KeyPress, key, Qt::ShiftModifier, t);
        QCoreApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::ShiftModifier, t);
        QCoreApplication::sendEvent(edit, &release);
    }
}

class CommentEditsTest : public ::testing::Test {
  protected:
    // The example open (not changed since), every tip seen, and its working copy written.
    void SetUp() override {
        ASSERT_TRUE(x_.OpenAndShowMain());
        for (int i = 0; i <= 40; ++i) m().session.TipShown[i] = 2;
        ASSERT_TRUE(x_.SaveWorkingCopy());
        x_.host.SyncAll();
        ASSERT_EQ(m().specs.SpecsChanged, 0);
        before_ = m().specs.TestComments;
        ASSERT_EQ(WorkingCopyComments(), before_);
    }
    Model& m() { return x_.TheModel(); }
    // The first comment block of the working copy on disk.
    std::string WorkingCopyComments() {
        const SuspensionFileParse parse = ParseSuspensionFile(ReadFileBytes(x_.data / std::string(kWorkingCopyName)));
        EXPECT_TRUE(parse.ok) << parse.problem;
        return parse.content.comments[0];
    }
    void ExpectEditKept() {
        EXPECT_EQ(m().specs.TestComments, kTyped + before_);
        EXPECT_EQ(m().specs.SpecsChanged, 1);
        EXPECT_EQ(WorkingCopyComments(), kTyped + before_);
    }

    ExampleApp x_{"kv-comment-edits"};
    std::string before_;
};

TEST_F(CommentEditsTest, TheVehicleSpecsCommentsBox) {
    FrmHead& head = x_.app->VehicleSpecsForm();
    x_.host.Run([&] { x_.Main().mnuVehicle.OnClick(); });
    x_.host.SyncAll();
    ASSERT_TRUE(head.Loaded());
    TypeAtStart(x_.host, head.Text1, kTyped);
    x_.host.Run([&] { head.mnuBack.UserClick(); });
    x_.host.SyncAll();
    ASSERT_TRUE(WaitFor([&] { return !head.Loaded(); }));
    ExpectEditKept();
}

// The comments window over the results window of a roll sweep: the comments typed and OK, then the
// results window left through Back or through its close box.
class ResultsCommentsTest : public CommentEditsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ResultsCommentsTest, TheCommentsWindowsEditIsKept) {
    const bool back = GetParam();
    const char* items[] = {" 0", " 2", " 0", "-3", "3", "1", " 0"};
    for (int i = 0; i < 7; ++i) m().sweep.ReportSettings[i] = items[i];
    m().sweep.ReportOutputsSelected[0] = 1;
    std::int16_t points = 0, lines = 0;
    ComputeSweepData(x_.app->Analyser(), m(), x_.host, kSweepReport, points, lines);
    FrmDispGrid& results = x_.app->Results().Form();
    x_.host.Run([&] {
        x_.app->Results().FillResultsDisplay();
        results.WindowState = kWindowNormal;
        results.Move(0, 0, 13500, 7500);
    });
    x_.host.SyncAll();
    auto* window = qobject_cast<QMainWindow*>(x_.host.WindowOf(results));
    ASSERT_NE(window, nullptr);

    auto* comments = qobject_cast<QPushButton*>(x_.host.WidgetOf(results.Command1));
    ASSERT_NE(comments, nullptr);
    comments->click();
    FrmDispCmnts& box = x_.app->Comments().Form();
    ASSERT_TRUE(WaitFor([&] { return box.Visible(); }));
    TypeAtStart(x_.host, box.Text1[0], kTyped);
    auto* ok = qobject_cast<QPushButton*>(x_.host.WidgetOf(box.Command1[0]));
    ASSERT_NE(ok, nullptr);
    ok->click();
    ASSERT_TRUE(WaitFor([&] { return !box.Loaded(); }));

    if (back) {
        ClickBarItem(window->menuBar(), "Back");
    } else {
        window->close();
    }
    ASSERT_TRUE(WaitFor([&] { return !results.Loaded(); }));
    x_.host.SyncAll();
    QCoreApplication::processEvents();
    ExpectEditKept();
}

INSTANTIATE_TEST_SUITE_P(LeftBy, ResultsCommentsTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Back" : "TheCloseBox");
                         });

}  // namespace
}  // namespace kv::qt
