// File -> Windows Printer Setup -> Print to File in the program as its entry point starts it, on a
// real X server, with the toolkit's own print dialog: the file the dialog names takes the decision
// every write on a name a person gave takes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "app/start.h"
#include "forms/frm_main.h"
#include "platform/qt/qt_host.h"
#include "shell/application.h"
#include "temporary_folder.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

struct SetUpRun {
    std::vector<QString> named;     // the file named in the print dialog at each OK
    std::vector<std::string> said;  // the message boxes, each answered with its default button
    bool done = false;
};

// Once the program's event loop runs: File -> Windows Printer Setup, the print dialog's file name
// set to each of `names` in turn and OK pressed, until the dialog closes; then the program ends.
void ChooseFilesInTheSetUp(Application& program, const std::vector<QString>& names, SetUpRun& run) {
    if (QThread::currentThread()->loopLevel() != 1) {
        QTimer::singleShot(50, [&program, names, &run] { ChooseFilesInTheSetUp(program, names, run); });
        return;
    }
    QPointer<QWidget> handled;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal == handled.data()) return;
        handled = modal;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            run.said.push_back(box->text().toStdString());
            QTimer::singleShot(0, box, [box] { box->defaultButton()->click(); });
        } else if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
            QTimer::singleShot(0, dialog, [&, dialog] {
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
                auto* buttons = dialog->findChild<QDialogButtonBox*>();
                if (name == nullptr || buttons == nullptr || run.named.size() >= names.size()) {
                    dialog->reject();
                    return;
                }
                name->setText(names[run.named.size()]);
                run.named.push_back(name->text());
                buttons->button(QDialogButtonBox::Ok)->click();
            });
        }
    });
    poll.start(20);
    program.Main().mnuFile.UserClick();
    program.Main().mnuPrintSetup.UserClick();
    poll.stop();
    run.done = true;
    QCoreApplication::exit(0);
}

// A file named in the library's examples is refused before anything is written there (Open would
// list it among the examples), and the dialog stays on the name; a file in the person's own folder
// is then taken.
TEST(PrintToFileTest, TheSetUpRefusesAFileInTheLibrarysExamples) {
    test_support::TempFolder scratch("kv-print-to-file");
    const fs::path home = scratch.path() / "home";
    const fs::path share = scratch.path() / "share";
    const fs::path data = share / "kestrova";
    fs::create_directories(home);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (scratch.path() / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", share.c_str(), 1);
    const fs::path examples = data / "3D-Data" / "EXAMPLES";
    const fs::path inExamples = examples / "print.pdf";
    const fs::path own = home / "print.pdf";

    static int argc = 1;
    static char name[] = "kestrova";
    static char* argv[] = {name, nullptr};
    SetUpRun run;
    const std::vector<QString> names = {QString::fromStdString(inExamples.string()),
                                        QString::fromStdString(own.string())};
    const int code = StartKestrova(argc, argv, fs::path(KV_DATA_DIR), [&](QtHost&, Application& program) {
        QTimer::singleShot(0, [&program, &names, &run] { ChooseFilesInTheSetUp(program, names, run); });
    });
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(run.done);

    EXPECT_EQ(run.named, names);
    ASSERT_EQ(run.said.size(), 1u);
    EXPECT_NE(run.said[0].find(inExamples.string()), std::string::npos) << run.said[0];
    EXPECT_NE(run.said[0].find("lies in the folder of the Example Customer"), std::string::npos) << run.said[0];
    EXPECT_NE(run.said[0].find(examples.string()), std::string::npos) << run.said[0];
    EXPECT_FALSE(fs::exists(inExamples));
}

}  // namespace
}  // namespace kv::qt
