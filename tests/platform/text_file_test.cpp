#include "platform/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/run_fault.h"
#include "temporary_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

int FaultOf(auto&& f) {
    try {
        f();
    } catch (const RunFault& e) {
        return e.number();
    }
    return 0;
}

// A fresh folder for each test, removed afterwards.
class TextFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scratch_.emplace("kv-text", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        dir_ = scratch_->path();
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        scratch_.reset();
    }
    static std::string Bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Put(const fs::path& p, const std::string& bytes) {
        std::ofstream out(p, std::ios::binary);
        out << bytes;
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        return names;
    }
    fs::path dir_;
    std::optional<test_support::TempFolder> scratch_;
};

TEST_F(TextFileTest, WritesEachItemKindInItsLineForm) {
    TextFileWriter w(dir_ / "f");
    w.WriteInteger(1);
    w.WriteInteger(0);
    w.WriteInteger(-1);
    w.WriteInteger(-32768);
    w.WriteNumberText(0.5);
    w.WriteNumberText(-999);
    w.WriteNumberText(1e-5);
    w.WriteText("plain, with comma");
    w.WriteText("");
    w.WriteValue(2.5);
    w.WriteValue(-999.0);
    w.WriteValue(std::string("abc"));
    w.WriteLine("raw");
    EXPECT_EQ(w.Contents(),
              " 1 \r\n 0 \r\n-1 \r\n-32768 \r\n .5\r\n-999\r\n 1E-05\r\nplain, with comma\r\n\r\n"
              " 2.5 \r\n-999 \r\nabc\r\nraw\r\n");
}

// Everything the writers put in a file comes back exactly, texts with commas, quotes, blanks and
// 8-bit bytes included, and nothing after such a text shifts.
TEST_F(TextFileTest, ReadsBackEveryItemTheWritersWrote) {
    std::string high;
    for (int c = 0x80; c <= 0xFF; ++c) high += static_cast<char>(c);
    const std::vector<std::string> texts = {
        "a,b,c",
        "\"quoted\"",
        "  \"padded quotes\"  ",
        "say \"hi\", then go",
        "\"",
        "\"\"",
        "   leading",
        "trailing   ",
        "",
        "   ",
        high,
        "-9999",
        "12abc",
        "C:\\data\\3D-Data\\Street\\car",
    };
    const std::vector<double> numbers = {-999, 0.5, 1e-5, 0, -0.25, 123456789012345.0, 1e300, -3.25};
    const std::vector<int> integers = {0, 1, -1, 32767, -32768, 2};
    const std::vector<FileValue> values = {
        FileValue(2.5),
        FileValue(-999.0),
        FileValue(std::string("text, comma")),
        FileValue(0.0),
        FileValue(std::string("5")),
        FileValue(std::string(" -1.5 ")),
        FileValue(std::string("")),
        FileValue(std::string("\"q\"")),
        FileValue(1e-5),
    };

    TextFileWriter w(dir_ / "round");
    for (const auto& t : texts) w.WriteText(t);
    for (double v : numbers) w.WriteNumberText(v);
    for (int v : integers) w.WriteInteger(v);
    for (const auto& v : values) w.WriteValue(v);
    w.WriteText("last");
    w.Commit();

    TextFileReader r = TextFileReader::Open(dir_ / "round", kLargestFileRead);
    for (const auto& t : texts) EXPECT_EQ(r.ReadTextItem(), t);
    for (double v : numbers) EXPECT_EQ(r.ReadNumberItem(), v);
    for (int v : integers) EXPECT_EQ(r.ReadIntegerItem(), v);
    for (const auto& v : values) EXPECT_EQ(r.ReadValueItem(), v);
    EXPECT_EQ(r.ReadTextItem(), "last");
    EXPECT_TRUE(r.AtEnd());
}

TEST_F(TextFileTest, AcceptsCrLfLfAndLoneCrLineEnds) {
    for (const std::string eol : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(eol));
        TextFileReader r(" 7 " + eol + "" + eol + "text" + eol + "-2.5" + eol + "tail");
        EXPECT_EQ(r.ReadIntegerItem(), 7);
        EXPECT_EQ(r.LineInput(), "");
        EXPECT_EQ(r.ReadTextItem(), "text");
        EXPECT_EQ(r.ReadNumberItem(), -2.5);
        EXPECT_FALSE(r.AtEnd());
        EXPECT_EQ(r.LineInput(), "tail");  // a last line without a line end
        EXPECT_TRUE(r.AtEnd());
    }
    // Mixed ends in one file, and a final line end that makes no extra empty line.
    TextFileReader r("a\rb\r\nc\n\r\n");
    EXPECT_EQ(r.LineInput(), "a");
    EXPECT_EQ(r.LineInput(), "b");
    EXPECT_EQ(r.LineInput(), "c");
    EXPECT_EQ(r.LineInput(), "");
    EXPECT_TRUE(r.AtEnd());
}

TEST_F(TextFileTest, ShortFileLeavesLaterTargetsAsTheyWere) {
    TextFileReader r(" 3 \r\n");
    std::int16_t a = -5, b = 42;
    double d = 9.75;
    std::string t = "kept";
    FileValue v = std::string("kept too");
    std::string field = "field";
    EXPECT_TRUE(r.ReadIntegerItem(a));
    EXPECT_FALSE(r.ReadIntegerItem(b));
    EXPECT_FALSE(r.ReadNumberItem(d));
    EXPECT_FALSE(r.ReadTextItem(t));
    EXPECT_FALSE(r.ReadValueItem(v));
    EXPECT_FALSE(r.InputField(field));
    EXPECT_FALSE(r.LineInput(t));
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 42);
    EXPECT_EQ(d, 9.75);
    EXPECT_EQ(t, "kept");
    EXPECT_EQ(v, FileValue(std::string("kept too")));
    EXPECT_EQ(field, "field");
    // The forms without a target report reading past the end.
    EXPECT_EQ(FaultOf([&] { r.ReadNumberItem(); }), 62);
    EXPECT_EQ(FaultOf([&] { r.LineInput(); }), 62);
    EXPECT_EQ(FaultOf([&] { r.InputField(); }), 62);
    EXPECT_EQ(FaultOf([] { TextFileReader().ReadTextItem(); }), 62);
}

TEST_F(TextFileTest, ItemReadersTakeOneLineEach) {
    // Files in the older field form: the number is the line's first field, quotes come off a
    // quoted text, and a value item is a number only when the whole line is one.
    TextFileReader r(
        "  12, 99\r\n\"34\"\r\n1.5\r\n2.5\r\n  \"a, b\"  \r\nx, \"y\"\r\n 4 \r\n4 apples\r\n\"4\"\r\n"
        "40000\r\n 8 \r\n");
    EXPECT_EQ(r.ReadNumberItem(), 12);
    EXPECT_EQ(r.ReadNumberItem(), 34);
    EXPECT_EQ(r.ReadIntegerItem(), 2);  // halves to even
    EXPECT_EQ(r.ReadIntegerItem(), 2);
    EXPECT_EQ(r.ReadTextItem(), "a, b");
    EXPECT_EQ(r.ReadTextItem(), "x, \"y\"");
    EXPECT_EQ(r.ReadValueItem(), FileValue(4.0));
    EXPECT_EQ(r.ReadValueItem(), FileValue(std::string("4 apples")));
    EXPECT_EQ(r.ReadValueItem(), FileValue(std::string("4")));
    // Out of the Integer range: Overflow, the line is used up, the target keeps its value.
    std::int16_t target = 11;
    EXPECT_EQ(FaultOf([&] { r.ReadIntegerItem(target); }), 6);
    EXPECT_EQ(target, 11);
    EXPECT_EQ(r.ReadIntegerItem(), 8);
    EXPECT_TRUE(r.AtEnd());
}

TEST_F(TextFileTest, FieldReaderSplitsRecordsAtCommas) {
    TextFileReader r("1, 2,\"a,b\",  x\r\n\"q\" junk, last\r\n,\r\n  \"open, to end\r\nafter\r\n\"\"\r\n");
    const std::vector<std::string> expected = {"1", "2", "a,b", "x", "q", "last", "", "", "open, to end", "after", ""};
    for (const auto& e : expected) EXPECT_EQ(r.InputField(), e);
    EXPECT_TRUE(r.AtEnd());

    // A line read after some fields takes the rest of that line.
    TextFileReader mixed("7,rest of, line\r\nnext");
    EXPECT_EQ(mixed.InputField(), "7");
    EXPECT_EQ(mixed.LineInput(), "rest of, line");
    EXPECT_EQ(mixed.InputField(), "next");
    EXPECT_TRUE(mixed.AtEnd());
}

TEST_F(TextFileTest, OpenReportsMissingFilesAndFolders) {
    EXPECT_EQ(FaultOf([&] { TextFileReader::Open(dir_ / "none", kLargestFileRead); }), 53);
    EXPECT_EQ(FaultOf([&] { TextFileReader::Open(dir_ / "no-folder" / "f", kLargestFileRead); }), 76);
    EXPECT_EQ(FaultOf([&] { TextFileReader::Open(dir_, kLargestFileRead); }), 75);
    EXPECT_EQ(FaultOf([&] { TextFileReader::Open("", kLargestFileRead); }), 52);
    EXPECT_EQ(FaultOf([&] { TextFileReader::Open(std::string("a\0b", 3), kLargestFileRead); }), 52);
    Put(dir_ / "bytes", std::string("\0\xff\r\n", 4));
    TextFileReader r = TextFileReader::Open(dir_ / "bytes", kLargestFileRead);
    EXPECT_EQ(r.LineInput(), std::string("\0\xff", 2));
    EXPECT_TRUE(r.AtEnd());
}

// Anything but a regular file is refused before a byte is read: a named pipe with no writer would
// otherwise hold the open for ever, a device would give endless bytes.
TEST_F(TextFileTest, OpenRefusesWhatIsNotARegularFileWithoutWaiting) {
    const fs::path pipe = dir_ / "pref";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        fs::path path;
        const char* text;
    };
    for (const Case& c :
         {Case{pipe, kNotRegularFileText}, Case{"/dev/zero", kNotRegularFileText}, Case{dir_, kFolderNotFileText}}) {
        SCOPED_TRACE(c.path.string());
        try {
            (void)ReadFileBytes(c.path, kLargestFileRead);
            ADD_FAILURE() << "read";
        } catch (const RunFault& e) {
            EXPECT_EQ(e.number(), 75);
            EXPECT_STREQ(e.what(), c.text);
        }
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
}

// Every read has its limit: a file larger is refused with a fault that names it, and a file whose
// size says nothing of what it gives (one of /proc, or one that grows while read) is read no
// further than one byte past the limit.
TEST_F(TextFileTest, AReadStopsAtItsLimit) {
    Put(dir_ / "ten", "0123456789");
    struct Case {
        fs::path path;
        std::uintmax_t limit;
        std::string fault;  // empty: read whole
    };
    const Case cases[] = {
        {dir_ / "ten", 10, ""},
        {dir_ / "ten", 9,
         "Path/File access error (" + (dir_ / "ten").string() + " is too large: 10 bytes; no more than 9 are read)"},
        {dir_ / "ten", 0,
         "Path/File access error (" + (dir_ / "ten").string() + " is too large: 10 bytes; no more than 0 are read)"},
        // Its size reads 0; what it gives is longer than 16 bytes.
        {"/proc/self/maps", 16,
         "Path/File access error (/proc/self/maps is too large: 17 bytes; no more than 16 are read)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string() + " " + std::to_string(c.limit));
        try {
            EXPECT_EQ(ReadFileBytes(c.path, c.limit), "0123456789");
            EXPECT_TRUE(c.fault.empty());
            EXPECT_NO_THROW(CheckReadableFile(c.path, c.limit));
        } catch (const FileTooLarge& e) {
            EXPECT_EQ(e.number(), 75);
            EXPECT_EQ(e.what(), c.fault);
        }
    }
    // The size check alone, without a read.
    EXPECT_THROW(CheckReadableFile(dir_ / "ten", 9), FileTooLarge);
    EXPECT_THROW(TextFileReader::Open(dir_ / "ten", 9), FileTooLarge);
}

// An installation text over its limit is a damaged installation: no trap passes over it as it
// passes over a missing text, and its message names the file.
TEST_F(TextFileTest, AnInstallationTextOverItsLimitIsNotPassedOver) {
    ASSERT_EQ(kLargestInstallFileRead, 1048576U);
    Put(dir_ / "fits.txt", std::string(1048576, 'a'));
    Put(dir_ / "big.txt", std::string(1048577, 'a'));
    EXPECT_EQ(TextFileReader::OpenInstallationText(dir_ / "fits.txt").LineInput().size(), 1048576U);

    bool reached = false;
    try {
        SkipOnFault([&] { TextFileReader::OpenInstallationText(dir_ / "big.txt"); });
        reached = true;
    } catch (const DamagedInstallation& e) {
        EXPECT_EQ(std::string(e.what()), "Path/File access error (" + (dir_ / "big.txt").string() +
                                             " is too large: 1048577 bytes; no more than 1048576 are read)\r\r"
                                             "This file of the installation is damaged: install Kestrova again.");
    }
    EXPECT_FALSE(reached);
    // A missing text is still a fault that a trap passes over.
    EXPECT_FALSE(SkipOnFault([&] { TextFileReader::OpenInstallationText(dir_ / "missing.txt"); }));
}

// The installation's one rule: a file that is there but cannot be used is a damaged installation,
// named with why; a missing one stays a fault that its reader's own rule handles.
TEST_F(TextFileTest, TheInstallationsRuleRefusesAFileThatIsThereButCannotBeUsed) {
    fs::create_directory(dir_ / "folder");
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    fs::create_symlink("loop", dir_ / "loop");
    Put(dir_ / "empty", "");
    Put(dir_ / "noise", std::string("Title\r\nText\nmore\rthe\x01rest"));
    Put(dir_ / "nul", std::string("Title\r\n\0", 8));
    const struct {
        const char* name;
        const char* cause;
    } cases[] = {
        {"folder", "Path/File access error (a folder, not a file)"},
        {"pipe", "Path/File access error (not a regular file: a named pipe, a device or a socket)"},
        {"loop", "Path/File access error (its symbolic links go round in a loop)"},
        {"empty", "Not a help page (it is empty)"},
        // CR LF, LF and a lone CR each end a line.
        {"noise", "Not a help page (line 4 holds bytes that are not text)"},
        {"nul", "Not a help page (line 2 holds bytes that are not text)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = dir_ / c.name;
        try {
            ReadInstallationFile(path, "help page");
            ADD_FAILURE() << "not refused";
        } catch (const DamagedInstallation& refused) {
            EXPECT_EQ(refused.reason(), std::string(c.cause) + ": " + path.string());
            EXPECT_EQ(std::string(refused.what()),
                      refused.reason() + "\r\rThis file of the installation is damaged: install Kestrova again.");
        }
        // The reader of a text takes the same rule.
        EXPECT_THROW(TextFileReader::OpenInstallationText(path), DamagedInstallation);
    }
    // Text: tabs, every kind of line end and 8-bit characters.
    const std::string text = "Title\tx\r\n30\xB0 line\nlast\r";
    Put(dir_ / "text", text);
    EXPECT_EQ(ReadInstallationFile(dir_ / "text", "help page"), text);
    // A missing file is a fault that a trap passes over, for its reader's own rule.
    EXPECT_EQ(FaultOf([&] { ReadInstallationFile(dir_ / "missing", "help page"); }), 53);
    EXPECT_EQ(FaultOf([&] { ReadInstallationFile(dir_ / "nowhere" / "missing", "help page"); }), 76);

    // A name resolved in the installation: a loop on the way, or a way out of the folder, is refused
    // with the name as the person would look for it.
    fs::create_directory(dir_ / "TEXT");
    fs::create_directory_symlink("/", dir_ / "TEXT" / "out");
    EXPECT_EQ(ResolveInstallationName(dir_, "TEXT\\text"), dir_ / "TEXT" / "text");
    const struct {
        const char* name;
        const char* shown;
    } refusedNames[] = {{"TEXT\\out\\etc", "TEXT/out/etc"}, {"..\\x", "../x"}};
    for (const auto& c : refusedNames) {
        SCOPED_TRACE(c.name);
        try {
            ResolveInstallationName(dir_, c.name);
            ADD_FAILURE() << "not refused";
        } catch (const DamagedInstallation& refused) {
            EXPECT_TRUE(refused.reason().starts_with("Bad file name or number (")) << refused.reason();
            EXPECT_TRUE(refused.reason().ends_with("): " + (dir_ / c.shown).string())) << refused.reason();
        }
    }
}

TEST_F(TextFileTest, CommitReplacesTheFileWholeAndKeepsItsPermissions) {
    const fs::path target = dir_ / "3dconFig.DOD";
    Put(target, "old content that is longer than the new\r\n");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    TextFileWriter w(target);
    w.WriteText("new");
    w.Commit();
    EXPECT_EQ(Bytes(target), "new\r\n");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries(), std::vector<std::string>{"3dconFig.DOD"});  // no temporary file left
    // An empty writer leaves an empty file.
    TextFileWriter(target).Commit();
    EXPECT_EQ(Bytes(target), "");
}

// The step before the rename runs with the new content on disk beside the old file, which is still
// in place; what it throws stops the commit with the old file as it was and no temporary file.
TEST_F(TextFileTest, TheStepBeforeTheRenameSeesTheOldFileAndCanStopTheCommit) {
    const fs::path target = dir_ / "sa3";
    Put(target, "old\r\n");
    TextFileWriter w(target);
    w.WriteText("new");
    std::string seen;
    std::size_t entries = 0;
    w.Commit([&] {
        seen = Bytes(target);
        entries = Entries().size();
    });
    EXPECT_EQ(seen, "old\r\n");
    EXPECT_EQ(entries, 2u);  // the old file and the new content beside it
    EXPECT_EQ(Bytes(target), "new\r\n");

    TextFileWriter again(target);
    again.WriteText("newer");
    EXPECT_THROW(again.Commit([] { throw RunFault(FaultCode::PathFileAccessError); }), RunFault);
    EXPECT_EQ(Bytes(target), "new\r\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"sa3"});
}

TEST_F(TextFileTest, FailedCommitKeepsTheOldFileAndLeavesNoTemporaryFile) {
    const fs::path target = dir_ / "pref";
    Put(target, "old\r\n");
    Put(dir_ / "plain", "x");
    fs::create_directory(dir_ / "folder");

    struct Case {
        fs::path path;
        int fault;
    };
    const std::vector<Case> cases = {
        {dir_ / "plain" / "f", 76},    // the "folder" is a file
        {dir_ / "missing" / "f", 76},  // no such folder
        {dir_ / "folder", 75},         // the target is a folder
        {dir_ / "folder" / "", 52},    // no file name
        {fs::path(std::string("a\0b", 3)), 52},
        {dir_ / std::string(300, 'n'), 75},  // fails at the rename, after the temporary file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        TextFileWriter w(c.path);
        w.WriteText("new");
        EXPECT_EQ(FaultOf([&] { w.Commit(); }), c.fault);
    }
    EXPECT_EQ(Bytes(target), "old\r\n");
    EXPECT_TRUE(fs::is_empty(dir_ / "folder"));

    // A folder that takes no new files (effective for a user without override rights).
    if (::geteuid() != 0) {
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        TextFileWriter w(target);
        w.WriteText("new");
        EXPECT_EQ(FaultOf([&] { w.Commit(); }), 75);
        fs::permissions(dir_, fs::perms::owner_all);
        EXPECT_EQ(Bytes(target), "old\r\n");
    }
    std::vector<std::string> names = Entries();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"folder", "plain", "pref"}));
}

}  // namespace
}  // namespace kv
