// The program started as its entry point starts it, on a real X server, with its home, its
// configuration folder and its data folder in a temporary folder of the test's own: what Qt's file
// dialog remembers (its last folder, history and view) is written into the data folder, and nothing
// into the user's configuration folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QFileDialog>
#include <QThread>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/start.h"
#include "platform/host.h"
#include "platform/qt/qt_host.h"
#include "temporary_folder.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

// Every file below `folder`, as paths relative to it.
std::vector<std::string> FilesBelow(const fs::path& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    if (!fs::exists(folder, ec)) return files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder, ec)) {
        if (!e.is_directory()) files.push_back(e.path().lexically_relative(folder).string());
    }
    return files;
}

// Once the program's event loop runs (not inside its start), the file dialog as the program opens
// it, cancelled as soon as it shows; then the program ends.
void OpenTheFileDialogThenEnd(QtHost& host, const fs::path& startFolder, bool& opened) {
    if (QThread::currentThread()->loopLevel() != 1) {
        QTimer::singleShot(50, [&host, startFolder, &opened] { OpenTheFileDialogThenEnd(host, startFolder, opened); });
        return;
    }
    QTimer closer;
    closer.setInterval(50);
    QObject::connect(&closer, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog != nullptr && dialog->isVisible())
                dialog->reject();
        }
    });
    closer.start();
    FileDialogRequest request;
    request.kind = FileDialogKind::Open;
    request.title = "Open a File";
    request.filter = "All Files (*.*)|*.*";
    request.flags = kFileMustExist;
    request.initialFolder = startFolder.string();
    EXPECT_FALSE(host.FileDialog(request).has_value());
    opened = true;
    QCoreApplication::exit(0);
}

TEST(DataFolderTest, TheFileDialogWritesNothingIntoTheConfigurationFolder) {
    test_support::TempFolder scratch("kv-data-folder");
    const fs::path home = scratch.path() / "home";
    const fs::path config = scratch.path() / "config";
    const fs::path share = scratch.path() / "share";
    const fs::path data = share / "kestrova";
    fs::create_directories(home);
    fs::create_directories(config);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::setenv("XDG_DATA_HOME", share.c_str(), 1);

    static int argc = 1;
    static char name[] = "kestrova";
    static char* argv[] = {name, nullptr};
    bool opened = false;
    const int code = StartKestrova(argc, argv, fs::path(KV_DATA_DIR), [&](QtHost& host, Application&) {
        QTimer::singleShot(0, [&host, &data, &opened] { OpenTheFileDialogThenEnd(host, data, opened); });
    });
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(opened);

    EXPECT_EQ(FilesBelow(config), std::vector<std::string>{});
    EXPECT_EQ(FilesBelow(home / ".config"), std::vector<std::string>{});
    // The dialog did keep what it remembers: in the data folder.
    EXPECT_TRUE(fs::is_regular_file(data / "QtProject.conf")) << ::testing::PrintToString(FilesBelow(scratch.path()));
}

}  // namespace
}  // namespace kv::qt
