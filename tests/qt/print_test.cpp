// Printing through QPrinter: the printer's recorded pages replayed into a PDF file, and text
// measured with real fonts at the printer's resolution.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "demo_form.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_printer.h"

namespace kv::qt {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The page objects of a PDF ("/Type /Page", not the "/Type /Pages" tree).
int PageObjects(const std::string& pdf) {
    int pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1)) {
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    }
    return pages;
}

class PrintTest : public ::testing::Test {
  protected:
    QApplication& app_ = test::App();
    QtHost host;
};

TEST_F(PrintTest, TwoPagesOfTextLinesAndBoxesGoToAPdf) {
    QtPrinter& printer = host.QtSystemPrinter();
    const std::string path = ::testing::TempDir() + "qt_two_pages.pdf";
    std::remove(path.c_str());
    printer.SetPdfOutput(path);

    // A PDF has no margins of its own: the printable area is the paper less a quarter inch all round.
    EXPECT_DOUBLE_EQ(printer.ScaleWidth, printer.Width() - 720);
    EXPECT_DOUBLE_EQ(printer.ScaleHeight, printer.Height() - 720);
    EXPECT_GT(printer.FontCount(), 0);

    printer.FontSize = 12;
    printer.CurrentX = 600;
    printer.CurrentY = 300;
    printer.Print("Kestrova v1.1", PrintEnd::Stay);
    printer.CurrentX = 8000;
    printer.Print("Page: 1");
    const double y = printer.CurrentY;
    printer.Line({500, y + 50}, {10000, y + 50});
    printer.Line({500, 200}, {10000, y + 400}, std::nullopt, LineForm::Box);
    printer.NewPage();
    printer.FontSize = 10;
    printer.CurrentY = 1000;
    printer.Print("Roll\rCentre");
    printer.Line({3000, 0}, Step(1440, 1440), kBlack, LineForm::FilledBox);
    printer.EndDoc();

    EXPECT_TRUE(printer.LastDeliveryOk());
    const std::string pdf = ReadAll(path);
    ASSERT_GT(pdf.size(), 100u);
    EXPECT_EQ(pdf.substr(0, 4), "%PDF");
    EXPECT_EQ(PageObjects(pdf), 2);

    // An abandoned document prints nothing.
    const std::string lost = ::testing::TempDir() + "qt_abandoned.pdf";
    std::remove(lost.c_str());
    printer.SetPdfOutput(lost);
    printer.Print("lost");
    printer.KillDoc();
    printer.EndDoc();
    EXPECT_FALSE(std::ifstream(lost).good());
}

// The printer set-up chose a file: every document asks for its file first, offering the last
// one; the file written before stays as it was unless the person names it again.
TEST_F(PrintTest, PrintingToAFileChosenInTheSetUpAsksForTheFileEachTime) {
    QtPrinter& printer = host.QtSystemPrinter();
    const std::string first = ::testing::TempDir() + "qt_set_up_file.pdf";
    const std::string second = ::testing::TempDir() + "qt_second_print.pdf";
    std::remove(second.c_str());
    {
        std::ofstream old(first, std::ios::binary);
        old << "the earlier print";
    }
    // As the set-up dialog leaves the printer when "Print to File (PDF)" is chosen.
    printer.Device().setOutputFormat(QPrinter::PdfFormat);
    printer.Device().setOutputFileName(QString::fromStdString(first));

    // Answers the save dialog when it shows: notes what it offers, then chooses or cancels, from
    // within the dialog's own event loop.
    struct Seen {
        QString title, offered;
        bool confirmsOverwrite = false;
        bool answered = false;
    };
    const auto answer = [](Seen& seen, const std::string& choose) {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [&seen, choose] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible() || seen.answered) return;
            seen.answered = true;
            seen.title = dialog->windowTitle();
            seen.offered = dialog->selectedFiles().value(0);
            seen.confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            QTimer::singleShot(0, dialog, [dialog, choose] {
                if (choose.empty()) {
                    dialog->reject();
                } else {
                    // Typed into the name box, as a person does.
                    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    if (name != nullptr) name->setText(QString::fromStdString(choose));
                    QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
                }
            });
        });
        poll->start(20);
        return poll;
    };
    const auto print = [&](const char* text) {
        printer.Print(text);
        printer.EndDoc();
    };

    // Cancelled: nothing printed, the earlier file untouched.
    Seen cancelled;
    QPointer<QTimer> poll = answer(cancelled, "");
    print("cancelled");
    delete poll.data();
    EXPECT_EQ(cancelled.title, QString(kPrintToFileTitle));
    EXPECT_EQ(cancelled.offered, QString::fromStdString(first));
    // The printer asks itself before it replaces a file (see the next test), not the dialog.
    EXPECT_FALSE(cancelled.confirmsOverwrite);
    EXPECT_FALSE(printer.LastDeliveryOk());
    EXPECT_EQ(ReadAll(first), "the earlier print");

    // Another name: the document goes there, and that name is offered next time.
    Seen chosen;
    poll = answer(chosen, second);
    print("second");
    delete poll.data();
    EXPECT_EQ(chosen.offered, QString::fromStdString(first));
    EXPECT_TRUE(printer.LastDeliveryOk());
    EXPECT_EQ(ReadAll(first), "the earlier print");
    EXPECT_EQ(ReadAll(second).substr(0, 4), "%PDF");

    Seen next;
    poll = answer(next, "");
    print("third");
    delete poll.data();
    EXPECT_EQ(next.offered, QString::fromStdString(second));
    std::remove(first.c_str());
    std::remove(second.c_str());
}

// A document goes to no file the program may not write over: the refusal is said and the dialog
// asks again; a file that is there is replaced only after a question that answers No to Enter.
TEST_F(PrintTest, AFileTheProgramMayNotWriteOverIsRefusedAndEnterKeepsAnother) {
    QtPrinter& printer = host.QtSystemPrinter();
    const std::string kept = ::testing::TempDir() + "qt_kept_for_itself";
    const std::string other = ::testing::TempDir() + "qt_other_file.pdf";
    const std::string fresh = ::testing::TempDir() + "qt_fresh_print.pdf";
    std::remove(fresh.c_str());
    std::ofstream(kept, std::ios::binary) << "kept";
    std::ofstream(other, std::ios::binary) << "other";
    host.SetWriteTargetCheck([&](const std::string& path) { return path == kept ? "kept for itself" : ""; });
    printer.Device().setOutputFormat(QPrinter::PdfFormat);
    printer.Device().setOutputFileName(QString::fromStdString(fresh));

    // The person names `kept`, then `other`, then `fresh`; every box is answered by Enter.
    std::vector<std::string> names = {kept, other, fresh};
    std::vector<std::string> boxes;
    std::vector<bool> noByDefault;
    QPointer<QWidget> handled;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal == handled.data()) return;
        handled = modal;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes.push_back(box->text().toStdString());
            noByDefault.push_back(static_cast<QAbstractButton*>(box->defaultButton()) == box->button(QMessageBox::No));
            QTimer::singleShot(0, box, [box] { box->defaultButton()->click(); });
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            const std::string name = names.empty() ? std::string() : names.front();
            if (!names.empty()) names.erase(names.begin());
            QTimer::singleShot(0, dialog, [dialog, name] {
                auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (edit == nullptr || name.empty()) {
                    dialog->reject();
                    return;
                }
                edit->setText(QString::fromStdString(name));
                QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
            });
        }
    });
    poll.start(20);
    printer.Print("a page");
    printer.EndDoc();
    poll.stop();

    EXPECT_TRUE(names.empty());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "kept for itself");
    EXPECT_EQ(boxes[1], other + "\n\n" + kPrintReplaceQuestion);
    EXPECT_TRUE(noByDefault[1]);
    EXPECT_TRUE(printer.LastDeliveryOk());
    EXPECT_EQ(ReadAll(kept), "kept");
    EXPECT_EQ(ReadAll(other), "other");
    EXPECT_EQ(ReadAll(fresh).substr(0, 4), "%PDF");
    host.SetWriteTargetCheck({});
    for (const std::string& file : {kept, other, fresh}) std::remove(file.c_str());
}

// The printer set-up's "Print to File" onto a file the program may not write over (Graph -> File ->
// Print Color, the file named in the set-up): the refusal is said first, before the dialog's own
// question whether to replace the file there, and the dialog stays open on the name; the next name
// is taken. Every box is answered by Enter, the dialog by its OK button.
TEST_F(PrintTest, TheSetUpRefusesAFileTheProgramKeepsBeforeAskingToReplaceIt) {
    QtPrinter& printer = host.QtSystemPrinter();
    const std::string kept = ::testing::TempDir() + "qt_set_up_kept";
    const std::string fresh = ::testing::TempDir() + "qt_set_up_fresh.pdf";
    std::remove(fresh.c_str());
    std::ofstream(kept, std::ios::binary) << "kept";
    host.SetWriteTargetCheck([&](const std::string& path) { return path == kept ? "kept for itself" : ""; });
    printer.Device().setOutputFormat(QPrinter::PdfFormat);
    printer.Device().setOutputFileName(QString::fromStdString(kept));

    std::vector<std::string> boxes;
    std::vector<QString> named;  // the file named in the dialog at each OK
    QPointer<QWidget> handled;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal == handled.data()) return;
        handled = modal;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes.push_back(box->text().toStdString());
            QTimer::singleShot(0, box, [box] { box->defaultButton()->click(); });
        } else if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
            QTimer::singleShot(0, dialog, [&, dialog] {
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
                auto* buttons = dialog->findChild<QDialogButtonBox*>();
                if (name == nullptr || buttons == nullptr || named.size() >= 2) {
                    dialog->reject();
                    return;
                }
                if (!named.empty()) name->setText(QString::fromStdString(fresh));
                named.push_back(name->text());
                buttons->button(QDialogButtonBox::Ok)->click();
            });
        }
    });
    poll.start(20);
    const bool chosen = printer.Setup(nullptr);
    poll.stop();

    EXPECT_TRUE(chosen);
    EXPECT_EQ(named, (std::vector<QString>{QString::fromStdString(kept), QString::fromStdString(fresh)}));
    EXPECT_EQ(boxes, std::vector<std::string>{"kept for itself"});
    EXPECT_EQ(printer.Device().outputFileName(), QString::fromStdString(fresh));
    EXPECT_EQ(ReadAll(kept), "kept");
    host.SetWriteTargetCheck({});
    std::remove(kept.c_str());
}

// A document that cannot reach its file is reported once, with the file and the cause, whichever
// command printed it: every print ends in EndDoc.
TEST_F(PrintTest, APrintThatCannotBeWrittenSaysWhichFileAndWhy) {
    QtPrinter& printer = host.QtSystemPrinter();
    const std::string plain = ::testing::TempDir() + "qt_print_not_a_folder";
    {
        std::ofstream file(plain);
        file << "a file, not a folder";
    }
    struct Case {
        std::string path, cause;
    };
    const Case cases[] = {
        {::testing::TempDir() + "qt_print_missing_folder/out.pdf", "No such file or directory"},
        {plain + "/out.pdf", "Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::vector<std::string> boxes;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&boxes] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes.push_back(box->text().toStdString());
                box->accept();
            }
        });
        poll.start(20);
        printer.SetPdfOutput(c.path);
        printer.Print("lost");
        printer.EndDoc();
        poll.stop();
        EXPECT_FALSE(printer.LastDeliveryOk());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], "Printing failed: " + c.path + " could not be written: " + c.cause + ".");
        EXPECT_FALSE(std::ifstream(c.path).good());
    }
    std::remove(plain.c_str());
}

TEST_F(PrintTest, TextIsMeasuredWithRealFonts) {
    Printer& printer = host.SystemPrinter();
    printer.FontName = "Courier New";
    printer.FontSize = 10;
    // A fixed-pitch face: every character as wide as the next; 10 points is 200 twips high, and
    // a line is a little more.
    EXPECT_NEAR(printer.TextWidth("WWWW"), printer.TextWidth("iiii"), 1);
    EXPECT_GT(printer.TextHeight("A"), 200);
    EXPECT_LT(printer.TextHeight("A"), 320);
    printer.FontName = "Arial";
    EXPECT_GT(printer.TextWidth("WWWW"), 1.5 * printer.TextWidth("iiii"));
    // Twice the size, twice the width (no hinting at the printer).
    const double w10 = printer.TextWidth("Suspension");
    printer.FontSize = 20;
    EXPECT_NEAR(printer.TextWidth("Suspension"), 2 * w10, 0.02 * w10);

    // A picture box of a loaded form measures with the screen's fonts.
    test::DemoForm form(host);
    form.Load();
    PictureBox& pic = form.Picture1;
    pic.FontName = "Arial";
    pic.FontSize = 10;
    EXPECT_GT(pic.TextWidth("WWWW"), 1.5 * pic.TextWidth("iiii"));
}

}  // namespace
}  // namespace kv::qt
