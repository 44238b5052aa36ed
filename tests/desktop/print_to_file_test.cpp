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
    QPointer<QWidget> handled;      // the last dialog or box answered
    bool started = false;
    bool done = false;
};

// As the person does it, once the main window takes commands: the start-up notice cleared (its
// OK, as the space bar presses it), then File -> Windows Printer Setup, the print dialog's file name
// set to each of `names` in turn and OK pressed, until the dialog closes; then the program ends.
void ChooseFilesInTheSetUp(Application& program, const std::vector<QString>& names, SetUpRun& run) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [&program, &names, &run] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible() && modal != run.handled.data()) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                run.handled = modal;
                run.said.push_back(box->text().toStdString());
                QTimer::singleShot(0, box, [box] { box->defaultButton()->click(); });
                return;
            }
            if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
                run.handled = modal;
                QTimer::singleShot(0, dialog, [&names, &run, dialog] {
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
                return;
            }
        }
        if (program.NoticeWindow().Visible()) {
            program.NoticeWindow().Command1.UserClick();
            return;
        }
        FrmMain& main = program.Main();
        if (run.started || QThread::currentThread()->loopLevel() != 1 || !main.Visible() ||
            !main.mnuPrintSetup.EnabledOnForm()) {
            return;
        }
        run.started = true;
        QTimer::singleShot(0, [&program, &run] {
            program.Main().mnuFile.UserClick();
            program.Main().mnuPrintSetup.UserClick();
            run.done = true;
            QCoreApplication::exit(0);
        });
    });
    poll->start(20);
    // A run that never gets there ends rather than waits.
    QTimer::singleShot(60000, [] { QCoreApplication::exit(0); });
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
    const int code = StartKestrova(argc, argv, fs::path(KV_DATA_DIR),
                                   [&](QtHost&, Application& program) { ChooseFilesInTheSetUp(program, names, run); });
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
