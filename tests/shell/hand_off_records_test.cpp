// The records of the data logger's hand-off file, as a data-logger start ("/TLW") takes them. The
// count finds the records where it agrees with the lines, and up to three lines after them close the
// file whatever they hold; where it disagrees, every record is read and the disagreement is said
// (quoted as written, either way). The forms the logger writes play (fifteen or more fields the wide
// form, the count's magnitude rounded, closing lines, a quoted field holding a comma, an empty gauge
// field); a count that is not a number, or a record of other fields than most of the file's, is
// refused naming its line and quoting a bounded part of what it holds, before anything is replaced:
// the suspension of the last run stays on the screen, as it does when the file cannot be read. In
// inches and in metric.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calcmenu/animation_data_file.h"
#include "files/file_names.h"
#include "files/suspension_file_format.h"
#include "logged_routes.h"
#include "program_rig.h"
#include "record_forms.h"
#include "shell/start_up.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::ReadBytes;
using testing_main::WriteBytes;

const char* const kTail = ".  Animate not possible using this file.";

// Fifteen-field records, and nine-field ones.
const char* const kWide[] = {
    "0.00,10.5,-3,0.25,-0.5,4500,100.5,55,0.30,0.25,1.5,0.10,0.12,20,80",
    "0.05,12.5,-2.5,0.5,-0.25,4600,101.4,56,0.20,-0.15,2,0.08,-0.05,0,100",
    "0.10,14.5,-2,0.75,0,4700,102.6,57,-0.10,0.05,-1.25,-0.02,0.01,50,0",
};
const char* const kNarrow[] = {
    "0.00,123.5,4500.5,0.30,0.25,1.5,0.10,0.12,1",
    "0.05,123.49,4501.49,0.20,-0.15,2,0.08,-0.05,1",
    "0.10,-2.5,4502,-0.10,0.05,-1.25,-0.02,0.01,1",
};

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

class HandOffRecordsTest : public testing_program::ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool Metric() const { return GetParam(); }
    std::string HandOff() const { return HandOffFilePath(data_).string(); }
    // The last run ended normally with the example "Double A-Arm Front" on the screen, unchanged.
    void LastRunEndedWithAnExample() {
        Start(Metric());
        KeepSettingsFiles();
        if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
        Exit();
        ExpectNoProblems();
        ASSERT_EQ(ParseSuspensionFile(ReadBytes(WorkingCopyPath(app_->TheModel()))).content.changed, false);
        app_.reset();
    }
    // The program that animates the hand-off closed, and the example of the last run put back,
    // unchanged, for the next start.
    void CloseAndOpenTheExampleAgain() {
        app_->TheModel().session.ProgramClosing = 0;
        Exit();
        app_.reset();
        Start(Metric());
        if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
        Exit();
        app_.reset();
    }
    // The hand-off file names the example with sensors, with `count` over `records` and the three
    // unused lines after them.
    void WriteHandOff(const std::string& count, const std::string& records) {
        WriteBytes(HandOffFilePath(data_),
                   "C:\\Logger\\EXAMPLES\\Track Car With Sensors\r\n" + count + "\r\n" + records + "x\r\ny\r\nz\r\n");
    }
    // The data logger starts the program with "/TLW"; the splash closes.
    void StartFromDataLogger() {
        app_ = std::make_unique<Application>(host_, install_, data_);
        ASSERT_TRUE(app_->Run({"/TLW"}));
        app_->Splash().Timer1.Tick();
    }
    // The animation runs until the program closes: the person closes it at once.
    void CloseWhileAnimating() {
        host_.QueueDoEvents([this] { app_->TheModel().session.ProgramClosing = 1; });
    }
    // The example of the last run is on the screen as it was, and no animation was started.
    void ExpectTheLastRunsSuspension() {
        const Model& m = app_->TheModel();
        EXPECT_EQ(m.session.SuspensionLoaded, 1);
        EXPECT_EQ(m.specs.CurrentFileName, "Double A-Arm Front");
        EXPECT_EQ(m.specs.SpecsChanged, 0);
        EXPECT_EQ(m.session.AutoRunCalcMenu, 0);
        EXPECT_EQ(m.animation.AnimSampleCount, 0);
        EXPECT_EQ(app_->CalcMenuWindow(), nullptr);
        EXPECT_NE(app_->Main().Grid1.TextMatrix(1, 2), "");
    }
};

// A count that agrees with the lines finds the records; one that disagrees with them (fewer lines
// than it states, more than three lines beyond them, or 0) is said in one way either way, quoted as
// written, and every record plays all the same.
TEST_P(HandOffRecordsTest, EveryRecordPlaysWhateverTheCountAndADisagreementIsSaid) {
    struct Case {
        const char* count;
        bool wide;
        bool said;  // the count disagrees with the three records
    };
    const Case cases[] = {
        {"3", true, false},         {"-3", true, false},
        {"3", false, false},        {" +3 ", false, false},
        {"0", false, true},         {"2", true, true},
        {"7", true, true},          {"-7", false, true},
        {"2147483647", true, true}, {"99999999999999999999", false, true},
    };
    LastRunEndedWithAnExample();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.count) + (c.wide ? " wide" : " narrow"));
        const char* const* records = c.wide ? kWide : kNarrow;
        WriteHandOff(c.count, Lines({records[0], records[1], records[2]}));
        const std::string note =
            "The file " + HandOff() + " says it holds " + Trim(c.count) + " records but holds 3; 3 are animated.";
        if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
        host_.ExpectMessage(kLoggerWelcome, MsgAnswer::Ok);
        if (c.said) host_.ExpectMessage(note, MsgAnswer::Ok);
        CloseWhileAnimating();
        const std::size_t before = host_.Prompts().size();
        StartFromDataLogger();
        ExpectNoProblems();
        const std::size_t notes = static_cast<std::size_t>(
            std::count_if(host_.Prompts().begin() + static_cast<long>(before), host_.Prompts().end(),
                          [&](const Prompt& p) { return p.text == note; }));
        EXPECT_EQ(notes, c.said ? 1u : 0u);
        const Model& m = app_->TheModel();
        EXPECT_EQ(m.specs.CurrentFileName, "Track Car With Sensors");
        const Animation& a = m.animation;
        EXPECT_EQ(m.session.LoggerFileWide, c.wide ? 1 : 0);
        EXPECT_EQ(a.AnimationSource, c.wide ? kAnimFile15OrLive : kAnimFile9);
        ASSERT_EQ(a.AnimSampleCount, 3);
        EXPECT_EQ(a.AnimChannelData(0, 3, 0), "0.10");
        // Sample 2: engine speed (field 6 of a wide record, 3 of a narrow one, rounded) and the
        // front steering channel (field 11, or 6).
        EXPECT_EQ(a.AnimTimeData(1, 2), c.wide ? "4600" : "4501");
        EXPECT_EQ(a.AnimChannelData(3, 2, 0), "2");
        if (c.wide) {
            EXPECT_EQ(a.LoggedChannels(2, 8), 100.0);
        }
        CloseAndOpenTheExampleAgain();
    }
}

// The shipped lap as the data logger hands it over, in the forms it writes: each plays from the
// start, every record, with nothing to say.
TEST_P(HandOffRecordsTest, TheLapPlaysInEveryFormTheLoggerWrites) {
    std::vector<std::string> lap;
    {
        std::istringstream in(ReadBytes(fs::path(KV_DATA_DIR) / "Data Logger Files" / "track car lap.txt"));
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) lap.push_back(line);
        }
    }
    ASSERT_EQ(lap.size(), 278u);
    struct Case {
        const char* name;
        const char* count;
        const char* after;    // added to each record
        const char* time2;    // sample 2's time as written, or nothing for the plain one
        const char* closing;  // the lines after the records
    };
    const Case cases[] = {
        {"a comma ending each record (16 fields)", "278", ",", nullptr, ""},
        {"an extra channel on each record", "278", ",0.5", nullptr, ""},
        {"a count of -278.0", "-278.0", "", nullptr, ""},
        {"a closing line with a comma", "278", "", nullptr, "Lap 1,Session 2\r\n"},
        {"a quoted time holding a comma", "-278", "", "\"0:01,5\"", ""},
    };
    LastRunEndedWithAnExample();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = "C:\\Logger\\EXAMPLES\\Track Car With Sensors\r\n" + std::string(c.count) + "\r\n";
        for (std::size_t i = 0; i < lap.size(); ++i) {
            std::string record = lap[i];
            if (i == 1 && c.time2) record = c.time2 + record.substr(record.find(','));
            bytes += record + c.after + "\r\n";
        }
        WriteBytes(HandOffFilePath(data_), bytes + c.closing);
        if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
        host_.ExpectMessage(kLoggerWelcome, MsgAnswer::Ok);
        CloseWhileAnimating();
        const std::size_t before = host_.Prompts().size();
        StartFromDataLogger();
        ExpectNoProblems();
        EXPECT_EQ(host_.Prompts().back().text, kLoggerWelcome);
        EXPECT_EQ(host_.Prompts().size(), before + (Metric() ? 2 : 1));
        const Model& m = app_->TheModel();
        EXPECT_EQ(m.specs.CurrentFileName, "Track Car With Sensors");
        EXPECT_EQ(m.session.LoggerFileWide, 1);
        const Animation& a = m.animation;
        EXPECT_EQ(a.AnimationSource, kAnimFile15OrLive);
        ASSERT_EQ(a.AnimSampleCount, 278);
        // Sample 2: "0.1,14.0,0.0,0.31,0.00,6316,14.0,95.7,0.113,0.113,0.000,-0.080,-0.080,0,100".
        EXPECT_EQ(a.AnimChannelData(0, 2, 0), c.time2 ? "0:01,5" : "0.1");
        EXPECT_EQ(a.AnimTimeData(1, 2), "6316");
        EXPECT_EQ(a.AnimChannelData(1, 2, 0), "0.113");
        EXPECT_EQ(a.AnimChannelData(2, 2, 1), "-0.080");
        EXPECT_EQ(a.LoggedChannels(2, 8), 100.0);
        EXPECT_EQ(a.AnimChannelData(0, 278, 0), "27.7");
        CloseAndOpenTheExampleAgain();
    }
}

// The crossed table of logged files as a data-logger start meets them: each that plays plays its
// samples (those a form of the record table names among them), read by its nine or fifteen fields,
// saying each note after the welcome, frame for frame as the same file with the kept figures written
// in plays; each refused (a count that is not a number, a record of another field count but a last
// one cut short) is refused naming its line and its fields before anything is replaced, and the
// suspension of the last run stays.
TEST_P(HandOffRecordsTest, EachLoggedFormPlaysAsTheSameFileWithTheKeptFiguresWrittenIn) {
    LastRunEndedWithAnExample();
    for (const test::LoggedRouteForm& form : test::LoggedRouteForms()) {
        const test::LoggedCell& cell = form[test::LoggedRoute::Tlw];
        if (!cell.crossed) continue;
        SCOPED_TRACE(form.name);
        WriteBytes(HandOffFilePath(data_), form.bytes);
        const std::size_t before = host_.Prompts().size();
        if (cell.samples == 0) {
            const std::string said =
                test::WithFile(cell.refused, HandOff()) +
                "\r\rThe Kestrova File (C:\\Logger\\EXAMPLES\\Track Car With Sensors) was not loaded; the Main "
                "Screen is left as it was.";
            host_.ExpectMessage(said, MsgAnswer::Ok);
            StartFromDataLogger();
            ExpectNoProblems();
            ASSERT_EQ(host_.Prompts().size(), before + 1);
            EXPECT_EQ(host_.Prompts().back().text, said);
            ExpectTheLastRunsSuspension();
            Exit();
            app_.reset();
            continue;
        }
        if (Metric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
        host_.ExpectMessage(kLoggerWelcome, MsgAnswer::Ok);
        const std::string notes = test::NotesSaid(cell, HandOff());
        if (!notes.empty()) host_.ExpectMessage(notes, MsgAnswer::Ok);
        CloseWhileAnimating();
        StartFromDataLogger();
        ExpectNoProblems();
        EXPECT_EQ(host_.Prompts().size(), before + (Metric() ? 2 : 1) + (notes.empty() ? 0 : 1));
        if (!notes.empty()) {
            EXPECT_EQ(host_.Prompts().back().text, notes);
        }
        const Model& m = app_->TheModel();
        EXPECT_EQ(m.specs.CurrentFileName, "Track Car With Sensors");
        EXPECT_EQ(m.session.LoggerFileWide, cell.width == 15 ? 1 : 0);
        EXPECT_EQ(m.animation.AnimationSource, cell.width == 15 ? kAnimFile15OrLive : kAnimFile9);
        test::ExpectFramesAsKept(m.animation, form, cell);
        if (form.record) test::ExpectRecordFormPlayed(m.animation, *form.record);
        CloseAndOpenTheExampleAgain();
    }
}

// A vehicle name of 30 MB is said by its first 260 characters (a field of 30 MB is a form of the
// table of records).
TEST_P(HandOffRecordsTest, AHugeVehicleNameIsSaidByItsFirstCharacters) {
    LastRunEndedWithAnExample();
    const std::string huge(30u << 20, '7');
    // A vehicle line of 30 MB, no path, with records the animation takes.
    WriteBytes(HandOffFilePath(data_), "car" + huge + "\r\n3\r\n" + Lines({kWide[0], kWide[1], kWide[2]}));
    host_.ExpectMessage("Since the Kestrova File name (car" + std::string(257, '7') + "...) is not correct, you will",
                        MsgAnswer::Ok);
    StartFromDataLogger();
    ExpectNoProblems();
    EXPECT_LT(host_.Prompts().back().text.size(), 1000u);
    ExpectTheLastRunsSuspension();
}

// A count that is not a number, or a record that does not hold the file's fields, is refused
// naming its own line before anything is replaced: the suspension of the last run stays on the
// screen, unchanged, and the animate tool is not opened.
TEST_P(HandOffRecordsTest, RefusedRecordsKeepTheSuspensionOnTheScreen) {
    const std::string sixteen = "0.00,10.5,-3,0.25,-0.5,6,270,100.5,55,0.30,0.25,1.5,0.10,0.12,20,80";
    struct Case {
        const char* name;
        std::string count;
        std::string records;
        std::string said;  // "@" stands for the hand-off file
    };
    const Case cases[] = {
        {"a count in words", "three", Lines({kWide[0], kWide[1], kWide[2]}),
         "Line 2 of the file @ holds the record count \"three\", which is not a number"},
        // An empty count line: no record is taken for the count.
        {"no count", "", Lines({kWide[0], kWide[1], kWide[2]}), "Line 2 of the file @ holds no record count"},
        // "6,270" typed with a thousands comma makes the first record one field wider.
        {"a wider first record", "3", Lines({sixteen, kWide[1], kWide[2]}),
         "The record on line 3 of the file @ holds 16 fields where the file's records hold 15"},
        {"a record cut short", "3", Lines({kNarrow[0], "0.05,123.49,4501.49,0.20", kNarrow[2]}),
         "The record on line 4 of the file @ holds 4 fields where the file's records hold 9"},
        {"records of neither form", "2",
         Lines({"0.00,10.5,-3,0.25,-0.5,6,0.30,0.25", "0.05,12.5,-2.5,0.5,-0.25,6,0.2,0.1"}),
         "The record on line 3 of the file @ holds 8 fields where a record holds 9 or 15"},
        {"no records", "0", "", "File @ holds no animation records"},
    };
    LastRunEndedWithAnExample();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteHandOff(c.count, c.records);
        std::string said = c.said;
        said.replace(said.find('@'), 1, HandOff());
        said += std::string(kTail) +
                "\r\rThe Kestrova File (C:\\Logger\\EXAMPLES\\Track Car With Sensors) was not loaded; the Main Screen "
                "is left as it was.";
        host_.ExpectMessage(said, MsgAnswer::Ok);
        const std::size_t before = host_.Prompts().size();
        StartFromDataLogger();
        ExpectNoProblems();
        ASSERT_FALSE(host_.Prompts().empty());
        EXPECT_EQ(host_.Prompts().back().text, said);
        for (std::size_t i = before; i < host_.Prompts().size(); ++i) {
            EXPECT_NE(host_.Prompts()[i].text, kLoggerWelcome);
        }
        ExpectTheLastRunsSuspension();
        // Leaving asks nothing about changes: nobody made any.
        Exit();
        ExpectNoProblems();
        EXPECT_EQ(host_.Prompts().back().text.rfind("Quit Kestrova ?", 0), 0u);
        app_.reset();
    }
}

// A hand-off file that cannot be read (a named pipe, or none at all) leaves the suspension of the
// last run on the screen too, and a start that took nothing marks nothing changed: the working
// copy keeps its mark, and the next start's reload asks about no changes at Exit.
TEST_P(HandOffRecordsTest, AHandOffThatCannotBeReadKeepsTheSuspensionAndMarksNothingChanged) {
    LastRunEndedWithAnExample();
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "a pipe" : "no file");
        fs::remove(HandOffFilePath(data_));
        if (pipe) {
            ASSERT_EQ(::mkfifo(HandOffFilePath(data_).c_str(), 0600), 0);
        }
        const std::string cause =
            pipe ? "Path/File access error (not a regular file: a named pipe, a device or a socket)" : "File not found";
        host_.ExpectMessage("Error opening TLW File.\r\r     " + HandOff() + "\r\r(" + cause + ")", MsgAnswer::Ok);
        StartFromDataLogger();
        ExpectNoProblems();
        ExpectTheLastRunsSuspension();
        Exit();
        ExpectNoProblems();
        EXPECT_EQ(host_.Prompts().back().text.rfind("Quit Kestrova ?", 0), 0u);
        EXPECT_EQ(ParseSuspensionFile(ReadBytes(WorkingCopyPath(app_->TheModel()))).content.changed, false);
        app_.reset();
    }
    // A start by the person: the reload holds no changes, and Exit asks none.
    app_ = std::make_unique<Application>(host_, install_, data_);
    ASSERT_TRUE(app_->Run({}));
    host_.ExpectMessage(kReloadQuestion, MsgAnswer::Yes);
    host_.ExpectModal("PrintScreen", [](Form& form) { form.Unload(); });
    app_->Splash().Timer1.Tick();
    ExpectNoProblems();
    EXPECT_EQ(app_->TheModel().specs.SpecsChanged, 0);
    Exit();
    ExpectNoProblems();
    EXPECT_EQ(host_.Prompts().back().text.rfind("Quit Kestrova ?", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Units, HandOffRecordsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Metric" : "Inches"; });

}  // namespace
}  // namespace kv
