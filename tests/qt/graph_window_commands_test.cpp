// The graph window's ways to the history log, its printout and the title and comments dialogs, taken
// as a person takes them: the graph of an example shown, then its menu bar's items and its toolbar
// button on the Qt host, offscreen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

#include "example_app.h"
#include "graphs/graph_comments_dialog.h"
#include "platform/qt/qt_printer.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

// The visible action captioned `caption` among `actions`; null when there is none.
QAction* VisibleAction(const QList<QAction*>& actions, const QString& caption) {
    for (QAction* a : actions) {
        if (a->text() == caption && a->isVisible() && a->isEnabled()) return a;
    }
    return nullptr;
}

class GraphWindowCommands : public ::testing::Test {
  protected:
    GraphWindowCommands() : x_("kv-graph-commands") {
        EXPECT_TRUE(x_.seeded);
        EXPECT_TRUE(x_.Open());
        EXPECT_TRUE(x_.SaveWorkingCopy());
        x_.ChooseCamberAgainstDive();
        // A message box that comes up is noted and closed; an input box (the printout's comment) is
        // answered with what it offers.
        auto* poll = new QTimer(&host_);
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, poll, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes_.push_back(box->text().toStdString());
                box->reject();
            } else if (auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                input->accept();
            }
        });
        poll->start();
        host_.Run([&] { x_.app->Graphs().ShowGraphWindow(); });
        host_.SyncAll();
    }
    ~GraphWindowCommands() override {
        host_.Run([&] { x_.app->Graphs().Form().Unload(); });
    }

    QMenuBar* Bar(Form& form) {
        auto* window = qobject_cast<QMainWindow*>(host_.WindowOf(form));
        return window != nullptr ? window->menuBar() : nullptr;
    }
    // Opens the bar's menu `menu` of `form` (its Click sets the items up) and returns its visible item
    // `item`; with an empty `menu`, the bar's own item.
    QAction* Item(Form& form, const QString& menu, const QString& item) {
        QMenuBar* bar = Bar(form);
        if (bar == nullptr) return nullptr;
        if (menu.isEmpty()) return VisibleAction(bar->actions(), item);
        QAction* top = VisibleAction(bar->actions(), menu);
        if (top == nullptr || top->menu() == nullptr) return nullptr;
        emit top->menu()->aboutToShow();
        host_.SyncAll();
        return VisibleAction(top->menu()->actions(), item);
    }
    void Trigger(QAction* a) {
        a->trigger();
        QCoreApplication::processEvents();  // the command runs once the menu has closed
        host_.SyncAll();
    }

    ExampleApp x_;
    QtHost& host_ = x_.host;
    std::vector<std::string> boxes_;
};

TEST_F(GraphWindowCommands, HistoryLogFromTheMenusAndTheToolbar) {
    FrmGraphx& graph = x_.app->Graphs().Form();
    FrmHistory& history = x_.app->HistoryLog().Form();
    ASSERT_TRUE(graph.Visible());
    // The bar's "History Log", Format's "Which Tests to Graph (history log)" and the toolbar's log
    // button each open the history window.
    const QString routes[][2] = {{"", "History Log"}, {"Format", "Which Tests to Graph (history log)"}};
    for (const auto& route : routes) {
        SCOPED_TRACE(route[1].toStdString());
        QAction* a = Item(graph, route[0], route[1]);
        ASSERT_NE(a, nullptr);
        Trigger(a);
        EXPECT_TRUE(history.Visible());
        EXPECT_EQ(x_.TheModel().history.HistoryFromGraph, 1);
        EXPECT_EQ(x_.TheModel().history.HistoryWindowState, 1);
        host_.Run([&] { history.Unload(); });
        host_.SyncAll();
    }
    auto* button = qobject_cast<QPushButton*>(host_.WidgetOf(graph.Command3D1[17]));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    button->click();
    host_.SyncAll();
    ASSERT_TRUE(history.Visible());

    // The history's printout, from its own menu, onto a PDF.
    const std::filesystem::path pdf = x_.data / "history.pdf";
    host_.QtSystemPrinter().SetPdfOutput(pdf.string());
    host_.QtSystemPrinter().Orientation = kLandscape;  // no question about the orientation
    QAction* print = Item(history, "Print   ", "Print History");
    ASSERT_NE(print, nullptr);
    Trigger(print);
    EXPECT_GT(std::filesystem::exists(pdf) ? std::filesystem::file_size(pdf) : 0, 0u);
    EXPECT_TRUE(boxes_.empty()) << boxes_.front();
}

TEST_F(GraphWindowCommands, ThePrintedSummaryHoldsTheGraphedSuspensionsConditions) {
    // The rows the printed page puts under "Suspension Summary and Comments for:" are filled by
    // the build of the graph the window shows.
    const GraphState& g = x_.TheModel().graph;
    ASSERT_EQ(g.GraphGroupCount, 1);
    const std::string heads[] = {
        "Std Conds:", "Camber:", "Caster:", "Toe In:", "Track:", "Roll Center:", "Graph Conditions:"};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(g.GraphSummaryTable(0, k).rfind(heads[k], 0), 0u) << g.GraphSummaryTable(0, k);
    }
    // The example's camber, right over left, as the main window shows it.
    EXPECT_EQ(g.GraphSummaryTable(0, 1), "Camber:\r-.5\r-.5");
}

TEST_F(GraphWindowCommands, AddLastSuspensionNamesTheLastOneOrIsGreyedWithoutOne) {
    FrmGraphx& graph = x_.app->Graphs().Form();
    History& h = x_.TheModel().history;
    auto rebuild = [&] {
        host_.Run([&] { x_.app->Graphs().Window().Form_Activate(); });
        host_.SyncAll();
    };
    // No suspension before this one: nothing to add, and no empty name in the caption.
    h.HistoryFilePath[1] = "";
    rebuild();
    QMenuBar* bar = Bar(graph);
    ASSERT_NE(bar, nullptr);
    QAction* top = nullptr;
    for (QAction* a : bar->actions()) {
        if (a->text() == "Add Suspension" && a->isVisible()) top = a;
    }
    ASSERT_NE(top, nullptr);
    ASSERT_NE(top->menu(), nullptr);
    emit top->menu()->aboutToShow();
    host_.SyncAll();
    QAction* last = nullptr;
    for (QAction* a : top->menu()->actions()) {
        if (a->text().startsWith("Add Last Suspension")) last = a;
    }
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->text(), "Add Last Suspension");
    EXPECT_FALSE(last->isEnabled());

    // With one, its category and name, and the item takes it onto the graph.
    h.HistoryFilePath[1] = (x_.data / "3D-Data" / "EXAMPLES" / "Four-Link Rear").string();
    rebuild();
    QAction* named = Item(graph, "Add Suspension", "Add Last Suspension (examples/four-link rear)");
    ASSERT_NE(named, nullptr);
    EXPECT_TRUE(boxes_.empty()) << boxes_.front();
}

TEST_F(GraphWindowCommands, TheOrientationChosenInThePrintOptionsIsThePages) {
    FrmGraphx& graph = x_.app->Graphs().Form();
    QtPrinter& printer = host_.QtSystemPrinter();
    ASSERT_EQ(printer.Orientation, kPortrait);
    // "Windows Print Options": the dialog, landscape chosen in it, OK.
    bool offered = false;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        offered = true;
        dialog->printer()->setPageOrientation(QPageLayout::Landscape);
        dialog->accept();
    });
    QAction* options = Item(graph, "File", "Windows Print Options");
    ASSERT_NE(options, nullptr);
    Trigger(options);
    ASSERT_TRUE(offered);
    EXPECT_EQ(printer.Orientation, kLandscape);

    // The graph page then prints in landscape: the graph alone on page 1, the comment on page 2.
    const std::filesystem::path pdf = x_.data / "landscape.pdf";
    printer.SetPdfOutput(pdf.string());
    QAction* print = Item(graph, "File", "Print Color (solid lines)");
    ASSERT_NE(print, nullptr);
    Trigger(print);
    std::ifstream in(pdf, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    int pages = 0;
    for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1)) {
        if (bytes.compare(at, 12, "/Type /Pages") != 0) ++pages;
    }
    EXPECT_EQ(pages, 2);
    // The paper on its side: wider than high.
    const std::size_t box = bytes.find("/MediaBox [");
    ASSERT_NE(box, std::string::npos);
    std::istringstream numbers(bytes.substr(box + 11, 40));
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    numbers >> x0 >> y0 >> x1 >> y1;
    EXPECT_GT(x1 - x0, y1 - y0) << bytes.substr(box, 40);
}

// Every menu path the graph window's help pages name ("'View', 'Zoom'") is an item the window
// shows under that menu.
TEST_F(GraphWindowCommands, TheHelpPagesNameOnlyMenuItemsTheWindowShows) {
    FrmGraphx& graph = x_.app->Graphs().Form();
    QMenuBar* bar = Bar(graph);
    ASSERT_NE(bar, nullptr);
    const std::regex path("'([^']+)', '([^']+)'");
    int checked = 0;
    for (int page = 0; page <= 6; ++page) {
        const std::filesystem::path file =
            std::filesystem::path(KV_DATA_DIR) / "text" / ("helpg" + std::to_string(page) + ".txt");
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(text.empty()) << file;
        for (std::sregex_iterator it(text.begin(), text.end(), path), end; it != end; ++it) {
            const QString menu = QString::fromStdString((*it)[1]);
            const QString item = QString::fromStdString((*it)[2]);
            QAction* top = nullptr;
            for (QAction* a : bar->actions()) {
                if (a->isVisible() && a->text().remove('&') == menu) top = a;
            }
            if (top == nullptr || top->menu() == nullptr) continue;  // not a menu ('Roll', 'Dive')
            emit top->menu()->aboutToShow();
            host_.SyncAll();
            bool shown = false;
            for (QAction* a : top->menu()->actions()) {
                shown = shown || (a->isVisible() && a->text().remove('&').startsWith(item));
            }
            EXPECT_TRUE(shown) << file.filename() << ": '" << (*it)[1] << "', '" << (*it)[2] << "'";
            ++checked;
        }
    }
    EXPECT_GE(checked, 5);
}

TEST_F(GraphWindowCommands, TitlesAndCommentsDialogsFromTheFormatMenu) {
    FrmGraphx& graph = x_.app->Graphs().Form();
    x_.TheModel().graph.TitleEditHintShown = 1;  // the editor's own once-only hint seen
    QAction* titles = Item(graph, "Format", "Edit Titles/Legend");
    ASSERT_NE(titles, nullptr);
    Trigger(titles);
    EXPECT_TRUE(x_.app->Graphs().TitlesForm().Visible());
    host_.Run([&] { x_.app->Graphs().TitlesForm().Unload(); });
    host_.SyncAll();

    QAction* comments = Item(graph, "Format", "Edit Printed Comments and Data Output");
    ASSERT_NE(comments, nullptr);
    Trigger(comments);
    EXPECT_TRUE(x_.app->Graphs().CommentsForm().Visible());
    host_.Run([&] { x_.app->Graphs().CommentsForm().Unload(); });
    EXPECT_TRUE(boxes_.empty()) << boxes_.front();
}

// The comments dialog over a graph of two suspensions, through its widgets: its tip comes as it
// opens, choosing the second data set shows its title, one OK closes the dialog, and typing in the
// first set's comment is an edit of the suspension on screen, which the main window's comments box
// shows.
TEST_F(GraphWindowCommands, CommentsDialogShowsEachSetAndClosesOnTheFirstOk) {
    Model& m = x_.TheModel();
    History& h = m.history;
    h.HistoryFilePath[1] = (x_.data / "3D-Data" / "EXAMPLES" / "Strut Front").string();
    h.HistoryGraphTitle[1] = "Strut Front";
    h.HistoryGraphPick[1] = 1;
    m.session.TipShown[19] = 0;
    int tips = 0;
    x_.app->Graphs().DialogLinks().ShowTip = [&] {
        ++tips;
        m.session.TipShown[m.session.TipNumber] = 1;
    };
    host_.Run([&] { x_.app->Graphs().Window().Form_Activate(); });
    host_.SyncAll();
    ASSERT_EQ(m.graph.GraphGroupCount, 2);

    FrmGrCom& f = x_.app->Graphs().CommentsForm();
    QAction* comments = Item(x_.app->Graphs().Form(), "Format", "Edit Printed Comments and Data Output");
    ASSERT_NE(comments, nullptr);
    Trigger(comments);
    ASSERT_TRUE(f.Visible());
    EXPECT_EQ(f.Label2.Caption(), "double a-arm front");
    auto* second = qobject_cast<QRadioButton*>(host_.WidgetOf(f.Option3D1[1]));
    ASSERT_NE(second, nullptr);
    second->click();
    host_.SyncAll();
    EXPECT_EQ(f.Label2.Caption(), "strut front");
    auto* ok = qobject_cast<QPushButton*>(host_.WidgetOf(f.Command1[0]));
    ASSERT_NE(ok, nullptr);
    ok->click();
    host_.SyncAll();
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(tips, 1);
    EXPECT_EQ(m.specs.SpecsChanged, 0);

    // The first set is the suspension on screen: what is typed there becomes its comments.
    Trigger(Item(x_.app->Graphs().Form(), "Format", "Edit Printed Comments and Data Output"));
    host_.Run([&] { f.Check1[1].UserClick(); });
    host_.SyncAll();
    auto* box = qobject_cast<QPlainTextEdit*>(host_.WidgetOf(f.Text1[1]));
    ASSERT_NE(box, nullptr);
    box->moveCursor(QTextCursor::End);
    box->insertPlainText(" Rebuilt front end.");
    host_.SyncAll();
    EXPECT_EQ(tips, 1);
    const std::string typed = f.Text1[1].Text();
    EXPECT_NE(typed.find("Rebuilt front end."), std::string::npos);
    EXPECT_EQ(m.specs.TestComments, typed);
    EXPECT_EQ(x_.Main().Text2.Text(), typed);
    EXPECT_EQ(m.specs.SpecsChanged, 1);
    host_.Run([&] { f.Unload(); });
    EXPECT_TRUE(boxes_.empty()) << boxes_.front();
}

// Typed as a person types, right after the dialog opens: its first-use tip comes with the opening,
// beside the dialog and without taking the keyboard, so no key of "XYZ" lands in the tip or is
// lost, and the first set's comments (the suspension's own) take all three; the tip stays up until
// its OK is clicked.
TEST_F(GraphWindowCommands, TheCommentsDialogsTipComesAsItOpensAndTakesNoKey) {
    Model& m = x_.TheModel();
    m.session.TipShown[kTipGraphComments] = 0;
    FrmIntroHelp& tip = x_.app->TipWindow();
    FrmGrCom& f = x_.app->Graphs().CommentsForm();
    // A tip that waits for its answer would hold the test: it is answered and counted as a failure.
    bool waited = false;
    QTimer answer;
    answer.setInterval(50);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* up = host_.WindowOf(tip);
        if (up == nullptr || QApplication::activeModalWidget() != up) return;
        waited = true;
        for (QPushButton* b : up->findChildren<QPushButton*>()) {
            if (b->text() == "OK") b->click();
        }
    });
    answer.start();
    Trigger(Item(x_.app->Graphs().Form(), "Format", "Edit Printed Comments and Data Output"));
    ASSERT_TRUE(f.Visible());
    EXPECT_FALSE(waited);
    EXPECT_TRUE(tip.Visible());
    EXPECT_EQ(m.session.TipShown[kTipGraphComments], 1);
    EXPECT_EQ(host_.ActiveForm(), &f);

    host_.Run([&] { f.Check1[1].UserClick(); });
    host_.SyncAll();
    auto* box = qobject_cast<QPlainTextEdit*>(host_.WidgetOf(f.Text1[1]));
    ASSERT_NE(box, nullptr);
    const std::string before = f.Text1[1].Text();
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    for (const char c : std::string("XYZ")) {
        const QString t(QChar::fromLatin1(c));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (c - 'A'), Qt::ShiftModifier, t);
        QCoreApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + (c - 'A'), Qt::ShiftModifier, t);
        QCoreApplication::sendEvent(box, &release);
        QCoreApplication::processEvents();
    }
    host_.SyncAll();
    EXPECT_FALSE(waited);
    EXPECT_TRUE(tip.Visible());
    EXPECT_EQ(f.Text1[1].Text(), before + "XYZ");
    EXPECT_EQ(m.specs.TestComments, before + "XYZ");
    EXPECT_EQ(x_.Main().Text2.Text(), before + "XYZ");
    // Its OK answers it.
    QWidget* up = host_.WindowOf(tip);
    ASSERT_NE(up, nullptr);
    for (QPushButton* b : up->findChildren<QPushButton*>()) {
        if (b->text() == "OK") b->click();
    }
    host_.SyncAll();
    EXPECT_FALSE(tip.Loaded());
    host_.Run([&] { f.Unload(); });
    EXPECT_TRUE(boxes_.empty()) << boxes_.front();
}

TEST_F(GraphWindowCommands, BeginnerLevelKeepsTheHistoryAndTheComments) {
    x_.TheModel().session.BeginnerLevel = 1;
    FrmGraphx& graph = x_.app->Graphs().Form();
    host_.Run([&] { x_.app->Graphs().Window().Form_Activate(); });
    host_.SyncAll();
    EXPECT_EQ(Item(graph, "", "History Log"), nullptr);
    EXPECT_EQ(Item(graph, "Format", "Edit Titles/Legend"), nullptr);
    EXPECT_NE(Item(graph, "Format", "Edit Printed Comments and Data Output"), nullptr);
    QAction* history = Item(graph, "Format", "Which Tests to Graph (history log)");
    ASSERT_NE(history, nullptr);
    Trigger(history);
    EXPECT_TRUE(x_.app->HistoryLog().Form().Visible());
    host_.Run([&] { x_.app->HistoryLog().Form().Unload(); });
}

}  // namespace
}  // namespace kv::qt
