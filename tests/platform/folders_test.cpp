/*
 * Checks the folder helpers on a scratch tree rebuilt for each test. It covers how the install and
 * data folders are found from the environment, and how a relative name with either kind of
 * separator is matched against the disk without regard to case. It also covers which names are
 * refused because they would leave the base folder, the one-holder folder lock, and listing,
 * creating and deleting. Environment changes go through ScopedEnv, so each test puts the variables
 * back as it found them.
 */
#include "platform/folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>
#include "temporary_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
  public:
    // Saves the current value before changing it; a null value unsets the variable. The name
    // pointer is kept, not copied, so it must outlive the object, as a string literal does.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // Restores the saved value, or unsets the variable if it had none before.
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// Each test gets its own temporary folder named after the test. Inside it is a base holding
// CALC/graph3d.CLC and text/RowTitles4.txt in mixed case for the resolver to find.
class FoldersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scratch_.emplace("kv-folders", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        root_ = scratch_->path();
        base_ = root_ / "base";
        fs::create_directories(base_ / "CALC");
        fs::create_directories(base_ / "text");
        Touch(base_ / "CALC" / "graph3d.CLC");
        Touch(base_ / "text" / "RowTitles4.txt");
    }
    void TearDown() override { scratch_.reset(); }
    // Writes one character so the file exists.
    static void Touch(const fs::path& p) { std::ofstream(p) << "x"; }

    fs::path root_;
    std::optional<test_support::TempFolder> scratch_;
    fs::path base_;
};

// A set variable is used as the install folder as given. Otherwise the install folder is the
// executable's folder, or its data subfolder when that exists. The test works the expected value
// out the same way from /proc/self/exe.
TEST_F(FoldersTest, InstallFolderFromEnvironmentOrBesideTheExecutable) {
    {
        ScopedEnv env("KESTROVA_INSTALL_DIR", "/opt/kv-install");
        EXPECT_EQ(InstallFolder(), fs::path("/opt/kv-install"));
    }
    ScopedEnv env("KESTROVA_INSTALL_DIR", nullptr);
    const fs::path exe_folder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path expected = fs::is_directory(exe_folder / "data") ? exe_folder / "data" : exe_folder;
    EXPECT_EQ(InstallFolder(), expected);
}

// An absolute XDG_DATA_HOME gives the data folder under it. Unset, empty or relative values fall
// back to HOME/.local/share. CreateFolder also succeeds when the folder is already there.
TEST_F(FoldersTest, DataFolderFollowsXdgThenHome) {
    ScopedEnv home("HOME", (root_ / "home").c_str());
    {
        ScopedEnv xdg("XDG_DATA_HOME", (root_ / "xdg").c_str());
        EXPECT_EQ(DefaultDataFolder(), root_ / "xdg" / "kestrova");
        ASSERT_TRUE(CreateFolder(DefaultDataFolder()));
        EXPECT_TRUE(FolderExists(root_ / "xdg" / "kestrova"));
        EXPECT_TRUE(CreateFolder(DefaultDataFolder()));  // already there
    }
    for (const char* xdg_value : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        ScopedEnv xdg("XDG_DATA_HOME", xdg_value);
        EXPECT_EQ(DefaultDataFolder(), root_ / "home" / ".local" / "share" / "kestrova");
    }
}

// Either separator, a leading separator, doubled separators, '.' parts and a trailing separator
// are all accepted. Each part is matched case-insensitively and returned with its spelling on
// disk. Parts that do not exist are kept as written, so a new file's path can be built.
TEST_F(FoldersTest, ResolvesNamesWithoutRegardToCase) {
    fs::create_directories(base_ / "Dup");
    fs::create_directories(base_ / "DUP");
    fs::create_directory_symlink(base_ / "CALC", base_ / "calclink");  // a link that stays inside
    fs::create_directory_symlink(base_, root_ / "baselink");

    struct Case {
        const char* name;
        fs::path expected;
    };
    const std::vector<Case> cases = {
        {"CALC\\graph3d.CLC", base_ / "CALC" / "graph3d.CLC"},
        {"calc\\GRAPH3D.clc", base_ / "CALC" / "graph3d.CLC"},
        {"text/rowtitles4.txt", base_ / "text" / "RowTitles4.txt"},
        {"\\TEXT\\ROWTITLES4.TXT", base_ / "text" / "RowTitles4.txt"},
        {"\\TLW-KVF.dod", base_ / "TLW-KVF.dod"},  // missing: kept as written
        {"Calc\\New\\File.txt", base_ / "CALC" / "New" / "File.txt"},
        {"CALC\\\\.\\graph3d.clc\\", base_ / "CALC" / "graph3d.CLC"},
        {"Dup", base_ / "Dup"},  // an exact match wins
        {"dup", base_ / "DUP"},  // else the first in sorted order
        {"calclink\\GRAPH3D.CLC", base_ / "calclink" / "graph3d.CLC"},
        {"\\", base_},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ResolvedPath r = ResolveRelative(base_, c.name);
        ASSERT_TRUE(r) << r.error;
        EXPECT_EQ(r.path, c.expected);
    }
    // A base reached through a link.
    const ResolvedPath r = ResolveRelative(root_ / "baselink", "calc\\graph3d.clc");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.path, root_ / "baselink" / "CALC" / "graph3d.CLC");
}

// Names are refused, with an error and an empty path, when they climb above the base, even CALC\..
// which lands on the base itself. They are also refused when they carry a drive, absolute or
// network prefix, are empty or contain a NUL, or pass through a link whose target lies outside.
// That includes a target that does not exist yet and one reached through a second link inside the
// base.
TEST_F(FoldersTest, RefusesNamesThatLeaveTheFolder) {
    fs::create_directories(root_ / "outside");
    fs::create_directory_symlink("/etc", base_ / "etclink");
    fs::create_directory_symlink("../outside", base_ / "uplink");
    fs::create_symlink(root_ / "outside" / "not-yet", base_ / "dangling");
    fs::create_symlink("chain2", base_ / "chain1");  // inside, but leads on to a link outside
    fs::create_symlink(root_ / "outside" / "new", base_ / "chain2");
    fs::create_symlink("loop", base_ / "loop");

    const std::vector<std::string> refused = {
        "..\\x",
        "a\\..\\..\\x",
        "CALC\\..",
        "..",
        "C:\\x",
        "c:x",
        "/etc/passwd",
        "\\\\server\\share\\f",
        "//x",
        "",
        std::string("a\0b", 3),
        "etclink\\passwd",
        "ETCLINK",
        "uplink\\x",
        "UPLINK",
        "dangling",
        "chain1",
        "chain1\\x",
        "loop",
    };
    for (const auto& name : refused) {
        SCOPED_TRACE(testing::PrintToString(name));
        const ResolvedPath r = ResolveRelative(base_, name);
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.error.empty());
        EXPECT_TRUE(r.path.empty());
    }
    // The cause, in a few words, tells a loop from a way out.
    EXPECT_EQ(ResolveRelative(base_, "loop").cause, "its symbolic links go round in a loop");
    // error wraps cause with the name as the caller gave it; "Loop" resolves case-insensitively to
    // the same link.
    EXPECT_EQ(ResolveRelative(base_, "Loop").error,
              "The name \"Loop\" cannot be used: its symbolic links go round in a loop.");
    EXPECT_EQ(ResolveRelative(base_, "chain1").cause, "it leaves its folder through a link");
}

// One holder per folder, whatever lies in the folder; the lock goes with its holder.
TEST_F(FoldersTest, AFolderLockHasOneHolder) {
    fs::create_directory(base_ / ".kestrova.lock");
    std::optional<FolderLock> first = FolderLock::Acquire(base_);
    EXPECT_EQ(first->state(), FolderLock::State::Held);
    EXPECT_EQ(first->message(), "");
    const FolderLock second = FolderLock::Acquire(base_);
    EXPECT_EQ(second.state(), FolderLock::State::Taken);
    EXPECT_EQ(second.message(), base_.string() + ": another program holds its lock");
    first.reset();
    EXPECT_EQ(FolderLock::Acquire(base_).state(), FolderLock::State::Held);

    // A missing folder is Unlockable rather than Taken, and the message names the path.
    const FolderLock missing = FolderLock::Acquire(root_ / "none");
    EXPECT_EQ(missing.state(), FolderLock::State::Unlockable);
    EXPECT_EQ(missing.message(), (root_ / "none").string() + ": there is no such folder");
}

// Each list holds only its own kind of entry, sorted without regard to case (alpha, Beta, Zeta). A
// missing folder gives an empty list and fills the optional error text.
TEST_F(FoldersTest, ListsCreatesAndDeletes) {
    const fs::path lib = base_ / "3D-Data";
    for (const char* f : {"b", "A", "c"}) fs::create_directories(lib / f);
    for (const char* f : {"Zeta", "alpha", "Beta"}) Touch(lib / f);

    EXPECT_EQ(ListSubFolders(lib), (std::vector<std::string>{"A", "b", "c"}));
    EXPECT_EQ(ListFiles(lib), (std::vector<std::string>{"alpha", "Beta", "Zeta"}));
    std::string error;
    EXPECT_TRUE(ListFiles(lib / "none", &error).empty());
    EXPECT_FALSE(error.empty());

    EXPECT_TRUE(FileExists(lib / "alpha"));
    EXPECT_FALSE(FileExists(lib / "A"));
    EXPECT_TRUE(FolderExists(lib / "A"));
    EXPECT_FALSE(FolderExists(lib / "alpha"));
    EXPECT_FALSE(FileExists(lib / "none"));

    // Every missing level of the path is created.
    EXPECT_TRUE(CreateFolder(lib / "Street" / "2024"));
    EXPECT_TRUE(CreateFolder(lib / "Street"));  // already there
    // A failure names the part of the path that stands in the way.
    EXPECT_EQ(CreateFolder(lib / "alpha").message, (lib / "alpha").string() + " is a file, not a folder");
    EXPECT_EQ(CreateFolder(lib / "alpha" / "sub").message, (lib / "alpha").string() + " is a file, not a folder");

    // DeleteFile removes only files. Deleting the same file again and deleting a folder both fail,
    // and the folder stays in place.
    EXPECT_TRUE(DeleteFile(lib / "alpha"));
    EXPECT_FALSE(FileExists(lib / "alpha"));
    const FsResult again = DeleteFile(lib / "alpha");
    EXPECT_FALSE(again);
    EXPECT_FALSE(again.message.empty());
    EXPECT_FALSE(DeleteFile(lib / "A"));
    EXPECT_TRUE(FolderExists(lib / "A"));
}

}  // namespace
}  // namespace kv
