// The graph window of a real sweep on the Qt host, offscreen, with the cursor on and its read-out in
// the legend (graph_cursor.png), the printed graph page in landscape as a PDF of two pages
// (graph_page.pdf), and the comments and title dialogs (graph_comments.png, graph_titles.png),
// kept beside the test executable for a person to look at.
#include <gtest/gtest.h>
#include <unistd.h>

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
#include "files/example_library.h"
#include "files/suspension_file_reader.h"
#include "files/suspension_file_writer.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/printer.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_printer.h"
#include "shell/application.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

fs::path Kept(const std::string& name) { return fs::read_symlink("/proc/self/exe").parent_path() / name; }

// Acts on the next modal dialog once it is open.
void WhenModal(std::function<void(QWidget*)> act) {
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            act(modal);
        }
    });
    poll->start();
}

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

int CountColour(const QImage& image, const QRect& rect, QRgb rgb) {
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.valid(x, y) && (image.pixel(x, y) & 0xFFFFFF) == rgb) ++n;
        }
    }
    return n;
}

TEST(GraphCursorPrintShot, CursorLegendPrintedPageAndDialogs) {
    test::App();
    QFont::insertSubstitutions("MS Sans Serif", {"Arial", "Liberation Sans", "Nimbus Sans", "Helvetica"});
    const fs::path data = fs::temp_directory_path() / ("kv-graph-print-" + std::to_string(::getpid()));
    fs::create_directories(data);
    SetDataFolder(data);
    const fs::path install(KV_DATA_DIR);
    ASSERT_TRUE(SeedExampleLibrary(install, data).ok);

    QtHost host;
    auto app = std::make_unique<Application>(host, install, data);
    Model& m = app->TheModel();
    m.prefs.ProgramFolder = data.string();
    m.session.TargetPath = "EXAMPLES\\Double A-Arm Front";
    std::int16_t mode = kOpenLibrary;
    FileContext ctx = app->Window().Files();
    OpenTestFile(ctx, mode);
    ASSERT_EQ(m.session.FileOpenFailed, 0);
    m.session.SuspensionLoaded = 1;
    m.session.SuspensionType = CInt(Val(m.specs.SpecText[m.specs.SpecSectionStart[2] + 16]));
    m.session.FileCommandMode = kSaveWorkingCopy;
    ASSERT_TRUE(SaveTestFile(ctx));
    for (int i = 0; i <= 40; ++i) m.session.TipShown[i] = 1;
    // Camber of both sides against dive from -3 to 3 by .5.
    const char* items[] = {" 0", " 2", " 1", "-3", "3", ".5", " 0", "", "", ""};
    for (int i = 0; i < 10; ++i) m.sweep.GraphSettings[i] = items[i];
    m.sweep.GraphOutputsSelected[2] = 1;
    m.history.HistoryGraphTitle[0] = "Double A-Arm Front";
    m.graph.GraphCaptionName = "Double A-Arm Front";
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
    ASSERT_TRUE(image.save(QString::fromStdString(Kept("graph_cursor.png").string())));
    std::cout << "kept " << Kept("graph_cursor.png").string() << "\n";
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
    ASSERT_TRUE(comments->grab().toImage().save(QString::fromStdString(Kept("graph_comments.png").string())));
    std::cout << "kept " << Kept("graph_comments.png").string() << "\n";
    WhenModal([](QWidget* modal) { Press(modal, "OK"); });
    host.Run([&] { graphs.CommentsForm().Command1[3].UserClick(); });
    host.SyncAll();
    host.Run([&] { graphs.TitlesForm().List1.UserSelect(1); });
    host.SyncAll();
    QWidget* titles = host.WindowOf(graphs.TitlesForm());
    ASSERT_NE(titles, nullptr);
    ASSERT_TRUE(titles->grab().toImage().save(QString::fromStdString(Kept("graph_titles.png").string())));
    std::cout << "kept " << Kept("graph_titles.png").string() << "\n";

    host.Run([&] {
        if (graphs.TitlesForm().Loaded()) graphs.TitlesForm().Unload();
        if (graphs.CommentsForm().Loaded()) graphs.CommentsForm().Unload();
        f.Unload();
    });
    app.reset();
    SetDataFolder({});
    std::error_code ec;
    fs::remove_all(data, ec);
}

}  // namespace
}  // namespace kv::qt
