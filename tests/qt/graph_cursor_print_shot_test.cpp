// The graph window of a real sweep on the Qt host, offscreen, with the cursor on and its read-out in
// the legend (graph_cursor.png), the printed graph page in landscape as a PDF of two pages
// (graph_page.pdf), and the comments and title dialogs (graph_comments.png, graph_titles.png),
// kept beside the test executable for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

#include "demo_form.h"
#include "example_app.h"
#include "platform/conv.h"
#include "platform/printer.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_printer.h"
#include "shell/application.h"
#include "window_shot.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

// Presses the button of a message box that carries `text`.
void Press(QWidget* modal, const QString& text) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* b : box->buttons()) {
        if (b->text().remove('&') == text) {
            b->click();
            return;
        }
    }
    box->buttons().front()->click();
}

TEST(GraphCursorPrintShot, CursorLegendPrintedPageAndDialogs) {
    ExampleApp x("kv-graph-print");
    ASSERT_TRUE(x.seeded);
    ASSERT_TRUE(x.Open());
    QtHost& host = x.host;
    Model& m = x.TheModel();
    auto& app = x.app;
    ASSERT_TRUE(x.SaveWorkingCopy());
    x.ChooseCamberAgainstDive();
    m.graph.GraphSetComments[0] = "Baseline set-up before the spring test.";

    GraphWindowLauncher& graphs = app->Graphs();
    FrmGraphx& f = graphs.Form();
    host.Run([&] { graphs.ShowGraphWindow(); });
    host.SyncAll();
    QWidget* window = host.WindowOf(f);
    ASSERT_NE(window, nullptr);

    // The cursor on, then two steps right: a magenta line on the plot, the read-out in the legend.
    host.Run([&] {
        f.mnuCursor.UserClick();
        f.Command3D1[5].UserClick();
        f.Command3D1[5].UserClick();
    });
    host.SyncAll();
    ASSERT_EQ(m.graph.GraphCursorOn, 1);
    const GraphWindowVars& v = graphs.Window().Vars();
    EXPECT_NE(v.CursorValueTexts[1], "@");
    QImage image = window->grab().toImage();
    Keep(image, "graph_cursor");
    QWidget* plot = host.WidgetOf(f.Graph1);
    ASSERT_NE(plot, nullptr);
    const QRect area(plot->mapTo(window, QPoint(0, 0)), plot->size());
    EXPECT_GT(CountColour(image, area, QBColor(13)), 100);

    // The page in landscape, into a PDF: the comment, then Yes to the summaries and comments.
    const std::string pdf = Kept("graph_page.pdf").string();
    std::remove(pdf.c_str());
    host.QtSystemPrinter().SetPdfOutput(pdf);
    host.SystemPrinter().Orientation = kLandscape;
    WhenModal([](QWidget* modal) {
        auto* input = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(input, nullptr);
        input->setTextValue("Camber gain of the example, both sides");
        input->accept();
        WhenModal([](QWidget* next) { Press(next, "Yes"); });
    });
    host.Run([&] { f.mnuFilePrint.UserClick(); });
    host.SyncAll();
    std::ifstream in(pdf, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    int pages = 0;
    for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1)) {
        if (bytes.compare(at, 12, "/Type /Pages") != 0) ++pages;
    }
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(m.graph.GraphCursorOn, 0);
    std::cout << "kept " << pdf << "\n";

    // The comments dialog, then the title editor over it (after its one-time hint).
    host.Run([&] { graphs.Comments().Open(); });
    host.SyncAll();
    QWidget* comments = host.WindowOf(graphs.CommentsForm());
    ASSERT_NE(comments, nullptr);
    Keep(comments->grab().toImage(), "graph_comments");
    EXPECT_EQ(comments->windowTitle().toStdString(), "Printed Graph Comments");
    // The note names what a summary holds.
    EXPECT_EQ(graphs.CommentsForm().Label3.Caption(),
              "Test Summaries are made by the program: camber, caster, toe, track, roll center and the values held "
              "for the graph.  They can not be changed by the user.");
    ExpectShownAt(host, graphs.CommentsForm().Label3, 1320, 945);
    WhenModal([](QWidget* modal) { Press(modal, "OK"); });
    host.Run([&] { graphs.CommentsForm().Command1[3].UserClick(); });
    host.SyncAll();
    host.Run([&] { graphs.TitlesForm().List1.UserSelect(1); });
    host.SyncAll();
    QWidget* titles = host.WindowOf(graphs.TitlesForm());
    ASSERT_NE(titles, nullptr);
    Keep(titles->grab().toImage(), "graph_titles");
    EXPECT_EQ(titles->windowTitle().toStdString(), "Edit Graph Title and Legend");
    EXPECT_TRUE(graphs.TitlesForm().Text1.Enabled());  // the item picked is in the edit box

    host.Run([&] {
        if (graphs.TitlesForm().Loaded()) graphs.TitlesForm().Unload();
        if (graphs.CommentsForm().Loaded()) graphs.CommentsForm().Unload();
        f.Unload();
    });
}

}  // namespace
}  // namespace kv::qt
