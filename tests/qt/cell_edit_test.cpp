// Typing into the specs grid of the whole program's main window, offscreen: a click places the cell
// editor over the cell, the typed pick-up point is stored when Enter is pressed, the drawing and the
// results follow it, a refused value stays in the editor until Esc takes it back, and the next save
// holds the edit. The window is kept as cell_edit.png (see demo_form.h for where) for a person to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "demo_form.h"
#include "example_app.h"
#include "files/suspension_file_reader.h"
#include "files/suspension_file_writer.h"
#include "platform/clear_place.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/qt/qt_host.h"
#include "shell/application.h"
#include "shell/cell_commit.h"
#include "shell/row_titles.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

void Key(QWidget* w, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &release);
}

// Types plain characters (digits, blanks, points, slashes: their key codes are their own).
void TypeText(QWidget* w, const std::string& text) {
    for (char ch : text) Key(w, ch, QString(QChar(ch)));
}

void Click(QWidget* w, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

// Answers the next message box with its default button, keeping its text, for as long as the
// returned poll is held: a box that never comes leaves nothing behind to answer a later test's box
// or to write to a text that test no longer holds.
[[nodiscard]] std::unique_ptr<QTimer> AnswerNextMessage(std::string& text) {
    auto poll = std::make_unique<QTimer>();
    QTimer* timer = poll.get();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        timer->stop();
        text = box->text().toStdString();
        box->defaultButton() != nullptr ? box->defaultButton()->click() : box->accept();
    });
    timer->start();
    return poll;
}

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2) {
        lines.push_back(bytes.substr(start, at - start));
    }
    return lines;
}

class CellEditTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(x_.seeded);
        // The start without its questions and tips: the example is the suspension of the last run.
        ASSERT_TRUE(x_.Open());
        for (int tip : {2, static_cast<int>(kTipCellEditor), 23}) x_.TheModel().session.TipShown[tip] = 2;
        x_.ShowMain();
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
    // What the analysis shows: the result captions and the output rows of the grid.
    std::string Results() {
        FrmMain& f = app_->Main();
        std::string text;
        for (int i = 0; i <= 12; ++i) text += f.Label10[i].Caption() + "|";
        for (int row = 41; row <= 68; ++row) {
            for (int col = 2; col <= 8; ++col) text += f.Grid1.TextMatrix(row, col) + "|";
        }
        return text;
    }

    ExampleApp x_{"kv-celledit"};
    QtHost& host_ = x_.host;
    const fs::path& data_ = x_.data;
    std::unique_ptr<Application>& app_ = x_.app;
};

// A first start: the tip on moving the cell editor comes as the editor first comes up on a cell.
// It stands clear of the grid and of every other box of the program's windows, so that a click on
// another cell reaches the grid, whatever lies under the tip's designed place: "16" typed in the
// first cell is stored there as the editor moves, and the "7" typed next goes into the cell
// clicked, never onto the end of "16".
TEST_F(CellEditTest, TheEditorsFirstUseTipLeavesEveryCellToTheClickMeantForIt) {
    Model& m = app_->TheModel();
    FrmMain& f = app_->Main();
    m.session.TipShown[kTipCellEditor] = 0;
    auto* grid = host_.WidgetOf(f.Grid1);
    ASSERT_NE(grid, nullptr);
    Click(grid, CellPoint(1, 2));
    host_.SyncAll();
    ASSERT_TRUE(f.Text3.Visible());
    FrmIntroHelp& tip = app_->TipWindow();
    ASSERT_TRUE(tip.Visible());
    QWidget* tipWindow = host_.WindowOf(tip);
    ASSERT_NE(tipWindow, nullptr);
    const QRect tipArea = tipWindow->frameGeometry();
    for (const Control* c : f.Controls()) {
        const QWidget* w = TakesEntries(*c) ? host_.WidgetOf(*c) : nullptr;
        if (w == nullptr || !w->isVisible()) continue;
        EXPECT_FALSE(tipArea.intersects(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()))) << c->FullName();
    }
    EXPECT_EQ(host_.ActiveForm(), &f);

    TypeText(QApplication::focusWidget(), "16");
    // The click goes to whatever stands at that point of the screen.
    const QPoint at = grid->mapToGlobal(CellPoint(4, 3));
    QWidget* under = QApplication::widgetAt(at);
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->window(), grid->window());
    Click(under, under->mapFromGlobal(at));
    host_.SyncAll();
    TypeText(QApplication::focusWidget(), "7");
    host_.SyncAll();
    EXPECT_EQ(f.Grid1.TextMatrix(1, 2), "16");
    EXPECT_EQ(m.specs.PointSpecText(0, 0, 0), "16");
    EXPECT_EQ(m.session.LastGridRow, 4);
    EXPECT_EQ(m.session.LastGridCol, 3);
    EXPECT_EQ(f.Text3.Text(), "7");
}

TEST_F(CellEditTest, TypingAPickUpPointChangesTheDrawingTheResultsAndTheNextSave) {
    Model& m = app_->TheModel();
    FrmMain& f = app_->Main();
    QWidget* window = host_.WindowOf(f);
    QWidget* grid = host_.WidgetOf(f.Grid1);
    QWidget* picture = host_.WidgetOf(f.Picture1);
    auto* editor = qobject_cast<QLineEdit*>(host_.WidgetOf(f.Text3));
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(editor, nullptr);

    const std::string old = m.specs.PointSpecText(0, 0, 0);  // right upper ball joint, out
    const double oldValue = Val(old);
    ASSERT_GT(oldValue, 3);
    // One inch further in, typed as a fraction.
    const int whole = static_cast<int>(std::floor(oldValue)) - 1;
    const std::string typed = std::to_string(whole) + " 1/2";
    const std::string stored = NumText(whole + 0.5);
    const QImage drawingBefore = picture->grab().toImage();
    const std::string resultsBefore = Results();

    Click(grid, CellPoint(1, 2));
    host_.SyncAll();
    ASSERT_TRUE(f.Text3.Visible());
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text().toStdString(), old);
    EXPECT_EQ(f.ActiveControl(), &f.Text3);
    // The editor lies over the cell.
    const QRect cell(grid->mapTo(window, CellPoint(1, 2)), QSize(1, 1));
    EXPECT_TRUE(QRect(editor->mapTo(window, QPoint(0, 0)), editor->size()).intersects(cell));

    // Keys go where the window's focus is: the editor.
    ASSERT_EQ(QApplication::focusWidget(), editor);
    TypeText(editor, typed);
    EXPECT_EQ(f.Text3.Text(), typed);
    Key(editor, Qt::Key_Return, "\r");
    host_.SyncAll();
    EXPECT_EQ(m.specs.PointSpecText(0, 0, 0), stored);
    EXPECT_EQ(f.Grid1.TextMatrix(1, 2), stored);
    EXPECT_EQ(m.specs.SpecsChanged, 1);
    // The editor went on to the next column with that cell's text.
    EXPECT_EQ(m.session.LastGridRow, 1);
    EXPECT_EQ(m.session.LastGridCol, 3);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->text().toStdString(), f.Grid1.TextMatrix(1, 3));
    EXPECT_EQ(QApplication::focusWidget(), editor);

    // The drawing and the results follow the new point.
    const QImage drawingAfter = picture->grab().toImage();
    ASSERT_EQ(drawingAfter.size(), drawingBefore.size());
    int changed = 0;
    for (int y = 0; y < drawingAfter.height(); ++y) {
        for (int x = 0; x < drawingAfter.width(); ++x) changed += drawingAfter.pixel(x, y) != drawingBefore.pixel(x, y);
    }
    EXPECT_GT(changed, 20);
    EXPECT_NE(Results(), resultsBefore);

    // A refused value: the warning, and the editor keeps it on its cell, the refusal beside it.
    const std::string heightText = f.Grid1.TextMatrix(1, 3);
    std::string warning;
    const auto answer = AnswerNextMessage(warning);
    TypeText(editor, "150");
    Key(editor, Qt::Key_Return, "\r");
    host_.SyncAll();
    EXPECT_NE(warning.find("= 150.  Value must be between  0 and  100 ."), std::string::npos) << warning;
    EXPECT_EQ(editor->text().toStdString(), "150");
    EXPECT_EQ(m.specs.PointSpecText(0, 0, 1), heightText);
    EXPECT_EQ(m.session.LastGridCol, 3);
    // The window has the activation back (a window manager's part): the editor has the focus with
    // its text selected, so that typing replaces it.
    window->activateWindow();
    QCoreApplication::processEvents();
    host_.SyncAll();
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(editor->selectedText().toStdString(), "150");
    // Esc takes the edit back: the cell's text, selected.
    Key(editor, Qt::Key_Escape, "\x1b");
    host_.SyncAll();
    EXPECT_EQ(editor->text().toStdString(), heightText);
    EXPECT_EQ(editor->selectedText().toStdString(), heightText);

    // The down arrow moves to the next input row.
    Key(editor, Qt::Key_Down, {});
    host_.SyncAll();
    EXPECT_EQ(m.session.LastGridRow, 2);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), editor);

    const QImage shot = window->grab().toImage();
    const std::string file = test::ShotPath("cell_edit.png");
    EXPECT_TRUE(shot.save(QString::fromStdString(file)));
    std::cout << "kept " << file << "\n";

    // The next save holds the edit: the working copy, cell (front, row 0, column 0) on line 253.
    FileContext ctx = app_->Window().Files();
    ASSERT_TRUE(SaveTestFile(ctx, SaveRequest(kSaveWorkingCopy)));
    std::ifstream in(data_ / "3dcURDAT.DOD", std::ios::binary);
    const std::vector<std::string> lines = Lines(std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_GT(lines.size(), 253u);
    EXPECT_EQ(lines[252], stored);
    EXPECT_EQ(lines[253], heightText);
}

}  // namespace
}  // namespace kv::qt
