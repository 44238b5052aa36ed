// The Qt host's question to the desktop about a program for a kind of document, with a stand-in
// xdg-mime (and xdg-open) on the PATH that writes down each question it is asked: each kind is
// asked once and its answer kept, and a desktop slow to answer does not hold the window.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "demo_form.h"
#include "platform/qt/qt_host.h"
#include "temporary_folder.h"

namespace kv::qt {
namespace {

namespace fs = std::filesystem;

void WriteProgram(const fs::path& path, const std::string& text) {
    std::ofstream(path) << text;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ViewerQueryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path bin = scratch_.path() / "bin";
        fs::create_directories(bin);
        // Text files have a viewer; PDF files have none, and that answer comes only once `release`
        // exists.
        WriteProgram(bin / "xdg-mime", "#!/bin/sh\necho \"$3\" >> '" + log.string() +
                                           "'\n"
                                           "case \"$3\" in\n"
                                           "  text/plain) echo viewer.desktop ;;\n"
                                           "  application/pdf) n=0; while [ ! -e '" +
                                           release.string() +
                                           "' ] && [ $n -lt 600 ]; do sleep 0.05; n=$((n+1)); done ;;\n"
                                           "esac\n");
        WriteProgram(bin / "xdg-open", "#!/bin/sh\nexit 0\n");
        path_ = qgetenv("PATH");
        qputenv("PATH", QByteArray::fromStdString(bin.string()) + ":" + path_);
    }
    void TearDown() override { qputenv("PATH", path_); }

    // How many times the desktop was asked about `type`.
    int Asked(const std::string& type) const {
        std::istringstream lines(ReadAll(log));
        int n = 0;
        for (std::string line; std::getline(lines, line);) n += line == type ? 1 : 0;
        return n;
    }

    test_support::TempFolder scratch_{"kv-viewer-query"};
    QApplication& qapp_ = test::App();
    QByteArray path_;

  public:
    const fs::path log = scratch_.path() / "asked.log";
    const fs::path release = scratch_.path() / "release";
};

TEST_F(ViewerQueryTest, EachKindIsAskedOnceAndItsAnswerKept) {
    QtHost host;
    const std::string notes = (scratch_.path() / "notes.txt").string();
    const std::string other = (scratch_.path() / "other.TXT").string();
    EXPECT_TRUE(host.HasViewerFor(notes));
    EXPECT_TRUE(host.HasViewerFor(notes));
    EXPECT_TRUE(host.HasViewerFor(other));
    EXPECT_EQ(Asked("text/plain"), 1);
}

TEST_F(ViewerQueryTest, ASlowAnswerDoesNotHoldTheWindowAndIsKeptWhenItComes) {
    QtHost host;
    const std::string manual = (scratch_.path() / "manual.pdf").string();
    // The desktop has not answered: the opener on the PATH stands in for its answer.
    EXPECT_TRUE(host.HasViewerFor(manual));
    EXPECT_EQ(Asked("application/pdf"), 1);
    std::ofstream(release) << "";
    // The answer, once it came, is the desktop's: no program for PDF files.
    const QDeadlineTimer deadline(20000);
    bool answered = false;
    while (!answered && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        answered = !host.HasViewerFor(manual);
    }
    ASSERT_TRUE(answered) << "the desktop's answer was never taken";
    EXPECT_EQ(Asked("application/pdf"), 1);
}

}  // namespace
}  // namespace kv::qt
