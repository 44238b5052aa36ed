// The working copy and the saves that give a suspension another file: the suspension takes the new
// name only once its file is in place, and the working copy, written by its one writer, follows;
// so a crash at any moment of a Save As never brings the suspension back under the name of a file
// that was never written. A failed save leaves the working copy untouched, and a model without a
// data folder has no working copy: it is said, never written relative to the current folder.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/file_names.h"
#include "files/suspension_file_format.h"
#include "files/suspension_file_reader.h"
#include "files/suspension_file_writer.h"
#include "files/suspension_replace.h"
#include "files_fixture.h"
#include "platform/run_fault.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using suspension_test::FillRecognisable;
using suspension_test::ReadBytes;
using suspension_test::WriteBytes;

// The names renamed into place in the watched folders, in the order the system saw them.
class RenameWatch {
  public:
    RenameWatch() : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~RenameWatch() {
        if (fd_ >= 0) ::close(fd_);
    }
    RenameWatch(const RenameWatch&) = delete;
    RenameWatch& operator=(const RenameWatch&) = delete;
    bool Watch(const fs::path& folder) {
        return fd_ >= 0 && ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO) >= 0;
    }
    std::vector<std::string> Renamed() {
        std::vector<std::string> names;
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0) break;
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if (event->len > 0) names.emplace_back(event->name);
                p += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

  private:
    int fd_;
};

class WorkingCopyTest : public suspension_test::FilesTest {
  protected:
    WorkingCopyTest() {
        FillRecognisable(m(), "car0");
        m().specs.CurrentFilePath = Lib() + "/Street/car0";
        m().specs.PointSpecText(0, 0, 0) = "26.8";
        m().specs.SpecsChanged = 1;
        fs::create_directories(Library() / "Street");
        // The working copy as the edit left it: the edited suspension under its old name.
        WriteWorkingCopy(ctx_);
    }
    // The file the working copy names and its change mark, as a restart after a crash reads them.
    struct Recovery {
        std::string path;
        std::int16_t changed = -1;
    };
    Recovery Recover() {
        auto restarted = std::make_unique<Model>();
        restarted->session.DataFolder = data_.path().string();
        restarted->prefs.ProgramFolder = data_.path().string();
        FileContext ctx{*restarted, host_, links_};
        std::int16_t mode = kOpenWorkingCopy;
        EXPECT_EQ(OpenTestFile(ctx, mode), OpenOutcome::Opened);
        return {restarted->specs.CurrentFilePath, restarted->specs.SpecsChanged};
    }
    std::string Recovered() { return Recover().path; }
    bool SaveAs(const std::string& target) {
        SaveRequest save(kSaveToTarget);
        save.path = target;
        return SaveTestFile(ctx_, save);
    }
};

TEST_F(WorkingCopyTest, SaveAsNamesTheNewFileInTheWorkingCopyOnlyOnceTheFileIsInPlace) {
    ASSERT_EQ(Recover().changed, 1);
    ASSERT_EQ(Recovered(), Lib() + "/Street/car0");
    RenameWatch watch;
    ASSERT_TRUE(watch.Watch(data_.path()));
    ASSERT_TRUE(watch.Watch(Library() / "Street"));
    const std::string sa3 = Lib() + "/Street/sa3";
    ASSERT_TRUE(SaveAs(sa3));
    // The only moments a crash can leave behind: before the first rename the working copy names
    // car0 and sa3 is not begun; after it the working copy still names car0, with its edits
    // marked, and records the save of sa3, which is not there yet (the restart keeps car0); after
    // the second sa3 is in place, and the record makes the restart take sa3, unchanged; after the
    // third the working copy names sa3, its change mark cleared.
    const std::vector<std::string> saved = {std::string(kWorkingCopyName), "sa3", std::string(kWorkingCopyName)};
    EXPECT_EQ(watch.Renamed(), saved);
    EXPECT_EQ(Recovered(), sa3);
    EXPECT_EQ(m().specs.CurrentFilePath, sa3);
    EXPECT_EQ(m().specs.SpecsChanged, 0);
    EXPECT_EQ(Recover().changed, 0);
    EXPECT_TRUE(host_.Prompts().empty());

    // A Save in place keeps the name; the working copy follows it after the file.
    m().specs.PointSpecText(0, 0, 0) = "27";
    ASSERT_TRUE(SaveTestFile(ctx_, SaveRequest(kSaveInPlace)));
    EXPECT_EQ(watch.Renamed(), saved);
    EXPECT_EQ(Recovered(), sa3);
}

// A working copy that records a save is settled by the file there: the new name, unchanged, only
// when that file holds what the save wrote; a file missing, another content (an older file of that
// name, a save cut short) or a record that cannot be read leaves the old name and the change mark.
// A save recorded and not done is told, and Save then does not write over the old file.
TEST_F(WorkingCopyTest, ARecordedSaveIsTakenOnlyWhenItsFileHoldsWhatTheSaveWrote) {
    const std::string sa3 = Lib() + "/Street/sa3";
    const std::string content = "the suspension as saved\r\n";
    const struct {
        const char* name;
        const char* there;  // the file at sa3; none when null
        std::string digest;
        bool taken;
    } kCases[] = {
        {"saved", "the suspension as saved\r\n", ContentDigest(content), true},
        {"not there", nullptr, ContentDigest(content), false},
        {"an older file", "an older sa3\r\n", ContentDigest(content), false},
        {"a record not ours", "the suspension as saved\r\n", "not a digest", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        fs::remove(Library() / "Street" / "sa3");
        if (c.there != nullptr) WriteBytes(Library() / "Street" / "sa3", c.there);
        const std::string record = "Saving to " + c.digest + " " + sa3 + "\r\n";
        WriteBytes(WorkingCopyPath(m()), WorkingCopyContent(ctx_, m().specs.CurrentFilePath) + record);
        const bool told = !c.taken && c.digest == ContentDigest(content);
        if (told) host_.ExpectMessage("did not finish before the program stopped", MsgAnswer::Ok);
        const Recovery recovered = Recover();
        EXPECT_TRUE(host_.Problems().empty()) << ::testing::PrintToString(host_.Problems());
        EXPECT_EQ(recovered.path, c.taken ? sa3 : Lib() + "/Street/car0");
        EXPECT_EQ(recovered.changed, c.taken ? 0 : 1);
    }
    EXPECT_EQ(ContentDigest(""), "cbf29ce484222325");
}

// A program stopped while it put the working copy recording a save in place leaves it whole in a
// temporary file: the start puts it in place (and so tells of the save); a temporary file of any
// other writing, one cut short, or two that would each say something else, change nothing.
TEST_F(WorkingCopyTest, AStartPutsAWholeRecordOfAStoppedSaveInPlace) {
    const std::string before = ReadBytes(WorkingCopyPath(m()));
    const SavingRecord saving{Lib() + "/Street/sa3", ContentDigest("the suspension as saved\r\n")};
    const std::string recorded = WorkingCopyContent(ctx_, m().specs.CurrentFilePath, &saving);
    const std::string plain = WorkingCopyContent(ctx_, m().specs.CurrentFilePath);
    ASSERT_NE(recorded.find("\r\nSaving to "), std::string::npos);
    const struct {
        const char* name;
        std::vector<std::string> temporaries;
        bool putInPlace;
    } kCases[] = {
        {"a whole record", {recorded}, true},
        {"a working copy without a record", {plain}, false},
        {"a record cut short", {recorded.substr(0, recorded.size() / 2)}, false},
        {"two records", {recorded, recorded}, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        WriteBytes(WorkingCopyPath(m()), before);
        for (std::size_t i = 0; i < c.temporaries.size(); ++i) {
            WriteBytes(data_.path() / (".kvtmp-4242-" + std::to_string(i)), c.temporaries[i]);
        }
        EXPECT_EQ(PutStoppedSaveRecordInPlace(data_.path()), c.putInPlace);
        EXPECT_EQ(ReadBytes(WorkingCopyPath(m())), c.putInPlace ? recorded : before);
        for (std::size_t i = 0; i < c.temporaries.size(); ++i)
            fs::remove(data_.path() / (".kvtmp-4242-" + std::to_string(i)));
    }
}

TEST_F(WorkingCopyTest, AFailedSaveAsLeavesTheWorkingCopyAsItWasAndSaysSoOnce) {
    m().specs.SpecsChanged = 1;
    const std::string before = ReadBytes(WorkingCopyPath(m()));
    RenameWatch watch;
    ASSERT_TRUE(watch.Watch(data_.path()));
    // A folder where the new file would go: it cannot be replaced by a file (as a full disk fails).
    fs::create_directories(Library() / "Street" / "sa3");
    host_.ExpectMessage("Path/File access error (a folder, not a file)  Could not write this file:\r\r" + Lib() +
                            "/Street/sa3\r\r" + kNothingSavedText,
                        MsgAnswer::Ok);
    EXPECT_FALSE(SaveAs(Lib() + "/Street/sa3"));
    EXPECT_TRUE(host_.Problems().empty());
    EXPECT_EQ(host_.Prompts().size(), 1u);
    // The working copy recorded the save before the file was tried, and is back as it was once the
    // save has failed: no record of a save under way is left for a later start.
    EXPECT_FALSE(watch.Renamed().empty());
    EXPECT_EQ(ReadBytes(WorkingCopyPath(m())), before);
    EXPECT_EQ(Recovered(), Lib() + "/Street/car0");
    EXPECT_EQ(m().specs.CurrentFilePath, Lib() + "/Street/car0");
    EXPECT_EQ(m().specs.SpecsChanged, 1);
}

// The working copy has one writer, and every route that writes it says the same when it cannot: the
// working-copy save, the open or new that replaces the suspension, the Save that keeps its name and
// the Save As that gives it another (whose file, in place, is the suspension's from then on).
TEST_F(WorkingCopyTest, EveryRouteSaysTheSameWhenTheWorkingCopyCannotBeWritten) {
    const fs::path place = WorkingCopyPath(m());
    fs::remove(place);
    fs::create_directory(place);  // a folder where the working copy goes: no file can replace it
    const std::string said = WorkingCopyNotWrittenText("Path/File access error (a folder, not a file)", place.string());
    struct Route {
        const char* name;
        std::function<bool()> run;
        bool written;  // what the route itself reports
    };
    const Route routes[] = {
        {"working-copy save", [&] { return SaveTestFile(ctx_, SaveRequest(kSaveWorkingCopy)); }, false},
        {"replacing the suspension",
         [&] {
             SuspensionReplacement how;
             how.question = ReplaceQuestion::Answered;
             how.replace = [] { return true; };
             return ReplaceSuspension(ctx_, how) == ReplaceOutcome::Replaced;
         },
         true},
        {"Save in place", [&] { return SaveTestFile(ctx_, SaveRequest(kSaveInPlace)); }, true},
        {"Save As", [&] { return SaveAs(Lib() + "/Street/sa4"); }, true},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        const std::size_t before = host_.Prompts().size();
        host_.ExpectMessage("Could not write the working copy", MsgAnswer::Ok);
        EXPECT_EQ(route.run(), route.written);
        EXPECT_TRUE(host_.Problems().empty()) << ::testing::PrintToString(host_.Problems());
        ASSERT_EQ(host_.Prompts().size(), before + 1);
        EXPECT_EQ(host_.Prompts().back().text, said);
        EXPECT_TRUE(fs::is_directory(place));
    }
    // The library files of the saves are written all the same, and the Save As named its own.
    EXPECT_TRUE(fs::is_regular_file(Library() / "Street" / "car0"));
    EXPECT_TRUE(fs::is_regular_file(Library() / "Street" / "sa4"));
    EXPECT_EQ(m().specs.CurrentFilePath, Lib() + "/Street/sa4");
}

// Restores the current folder when it goes.
class CurrentFolder {
  public:
    explicit CurrentFolder(const fs::path& folder) : before_(fs::current_path()) { fs::current_path(folder); }
    ~CurrentFolder() { fs::current_path(before_); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

  private:
    fs::path before_;
};

TEST(WorkingCopyPlace, WithoutADataFolderSavesStopAndNothingIsWrittenInTheCurrentFolder) {
    suspension_test::TempFolder current;
    suspension_test::TempFolder library;
    ScriptedHost host;
    suspension_test::RecordingLinks links;
    for (const std::string folder : {"", "relative/data"}) {
        SCOPED_TRACE(folder);
        CurrentFolder here(current.path());
        auto model = std::make_unique<Model>();
        Model& m = *model;
        FillRecognisable(m, "car0");
        m.session.DataFolder = folder;
        m.prefs.ProgramFolder = library.path().string();
        FileContext ctx{m, host, links};
        EXPECT_THROW(WorkingCopyPath(m), RunFault);

        // The working copy's own save says why and writes nothing.
        host.ExpectMessage(kNoDataFolderText, MsgAnswer::Ok);
        EXPECT_FALSE(SaveTestFile(ctx, SaveRequest(kSaveWorkingCopy)));
        EXPECT_EQ(host.Prompts().back().text.rfind(kNoDataFolderText, 0), 0u);
        EXPECT_NE(host.Prompts().back().text.find(std::string(kWorkingCopyName)), std::string::npos);

        // A Save As writes its file and says, in the same words, that the working copy was not.
        const fs::path target = library.path() / "sa3";
        host.ExpectMessage(kNoDataFolderText, MsgAnswer::Ok);
        SaveRequest save(kSaveToTarget);
        save.path = target.string();
        EXPECT_TRUE(SaveTestFile(ctx, save));
        EXPECT_TRUE(fs::is_regular_file(target));
        EXPECT_NE(host.Prompts().back().text.find("Could not write the working copy"), std::string::npos);
        EXPECT_EQ(m.specs.CurrentFilePath, target.string());
        fs::remove(target);

        // Reading it back is refused with the same cause.
        host.ExpectMessage(kNoDataFolderText, MsgAnswer::Ok);
        std::int16_t mode = kOpenWorkingCopy;
        EXPECT_EQ(OpenTestFile(ctx, mode), OpenOutcome::Refused);

        EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems());
        EXPECT_TRUE(fs::is_empty(current.path()));
    }
}

}  // namespace
}  // namespace kv
