// The file dialog of the Qt host: where it opens for the start it is given.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>

#include "demo_form.h"
#include "platform/qt/qt_host.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

struct Offered {
    QString folder;
    QString file;
    bool seen = false;
};

// Opens the host's file dialog at `start`, notes the folder it lists and the file it offers, and
// cancels it.
Offered OfferedFor(QtHost& host, const std::string& start) {
    Offered offered;
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [&offered] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible() || offered.seen) return;
        offered.seen = true;
        offered.folder = dialog->directory().absolutePath();
        offered.file = dialog->selectedFiles().value(0);
        QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
    });
    poll->start(20);
    FileDialogRequest request;
    request.title = "Open a File";
    request.filter = "All Files (*.*)|*.*";
    request.flags = kFileMustExist;
    request.initialFolder = start;
    EXPECT_FALSE(host.FileDialog(request));
    delete poll;
    return offered;
}

// A dialog that comes back at a file it refused opens in that file's folder with the file chosen,
// not on an empty list; a folder, with or without its closing "/", opens as itself.
TEST(FileDialogTest, AStartThatNamesAFileOpensItsFolderWithTheFileChosen) {
    test::App();
    QtHost host;
    const fs::path folder = fs::path(::testing::TempDir()) / "kv-file-dialog" / "MEDIA";
    fs::create_directories(folder);
    const fs::path refused = folder / "junk.txt";
    std::ofstream(refused) << "nothing of ours\n";
    const QString folderText = QDir(QString::fromStdString(folder.string())).absolutePath();

    const Offered atFile = OfferedFor(host, refused.string());
    ASSERT_TRUE(atFile.seen);
    EXPECT_EQ(atFile.folder, folderText);
    EXPECT_EQ(atFile.file, folderText + "/junk.txt");
    for (const std::string& start : {folder.string(), folder.string() + "/"}) {
        SCOPED_TRACE(start);
        const Offered atFolder = OfferedFor(host, start);
        ASSERT_TRUE(atFolder.seen);
        EXPECT_EQ(atFolder.folder, folderText);
    }
}

}  // namespace
}  // namespace kv::qt
