// The data-logger hand-off: which library file the hand-off file's vehicle path opens, the two
// reasons given when it cannot, each fault in one message, and the record form.
#include <gtest/gtest.h>

#include <functional>

#include "main_window_rig.h"
#include "platform/text_file.h"
#include "shell/main_window.h"
#include "shell/start_up.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

using testing_main::MainRig;
using testing_main::WriteBytes;

const char* const kExplanationTail =
    ", you will be left at the Main Screen.  Here you can manually load a Kestrova file for use with the Tallowby "
    "data file available.  Do this by:\r\rClick on OK to close this message\r\rClick on File, then Open in the upper "
    "left corner.  Then open the appropriate vehicle file, noting that it must have Shock Travel and/or Steering "
    "sensors specified which match the Tallowby file.\r\rClick on Animate at the top of the Main Screen and select the "
    "Tallowby file option.\r\rWhen you are finished in the Kestrova, click on Return to Tallowby at the top, right of "
    "the main screen.";

// A library category "Oval" holding one of the shipped examples as "car.dod".
void MakeOvalCategory(MainRig& rig) {
    ASSERT_TRUE(SeedExampleLibrary(testing_main::kShipped, rig.data.path()).ok);
    rig.m.prefs.ProgramFolder = rig.data.path().string();
    const fs::path oval = rig.data.path() / "3D-Data" / "Oval";
    fs::create_directories(oval);
    fs::copy_file(rig.data.path() / "3D-Data" / "EXAMPLES" / "Double A-Arm Front", oval / "car.dod");
}

void WriteHandOff(MainRig& rig, const std::string& bytes) { WriteBytes(HandOffFilePath(rig.data.path()), bytes); }

TEST(LoggerHandOffTest, TheVehicleComesFromTheLibraryCategoryOfItsLastFolder) {
    for (const char* path : {"D:\\Logs\\Oval\\car.dod", "/home/racer/logs/Oval/car.dod", "Oval/car.dod"}) {
        SCOPED_TRACE(path);
        MainRig rig;
        MakeOvalCategory(rig);
        rig.host.SetClock(300, 0.1);
        WriteHandOff(rig, std::string(path) + "\r\n2\r\n0,1,2,3,4,5,6,7,8,9,10,11,12,13,14\r\n" +
                              "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14\r\nx\r\ny\r\nz\r\n");
        // The animate tool runs on in its own loop: the caption and the menus already name and
        // serve the vehicle the tool is moving.
        std::string captionWhileAnimating;
        bool reportsWhileAnimating = false;
        bool returnWhileAnimating = false;
        rig.m.session.LoggerLinkMode = 1;
        // The welcome, once the vehicle is on the screen.
        rig.host.ExpectMessage(kLoggerWelcome, MsgAnswer::Ok);
        rig.onCalcMenu = [&] {
            captionWhileAnimating = rig.frm.Caption();
            reportsWhileAnimating = rig.frm.mnuReports.Enabled();
            returnWhileAnimating = rig.frm.mnuReturnToTallowby.Visible();
        };
        rig.win.OpenDataLoggerVehicle();
        const Model& m = rig.m;
        EXPECT_EQ(captionWhileAnimating, " Kestrova v1.1   Tolvanes   [ car.dod ]");
        EXPECT_TRUE(reportsWhileAnimating);
        EXPECT_TRUE(returnWhileAnimating);
        EXPECT_TRUE(rig.host.Problems().empty());
        ASSERT_EQ(rig.host.Prompts().size(), 1u);
        EXPECT_EQ(rig.host.Prompts()[0].text,
                  "You are now in the Kestrova.\r\rThe Kestrova File you previously used with your Tallowby file will "
                  "now be loaded automatically.");
        EXPECT_EQ(m.session.LoggerVehicleFile, path);
        EXPECT_EQ(m.specs.CurrentFileName, "car.dod");
        EXPECT_EQ(m.specs.CurrentCategory, "Oval");
        EXPECT_EQ(m.specs.CurrentFilePath, rig.data.path().string() + "/3D-Data/Oval/car.dod");
        EXPECT_EQ(m.session.SuspensionLoaded, 1);
        EXPECT_EQ(m.session.LoggerFileWide, 1);
        // Refresh, the animate tool with its automatic run, refresh again.
        EXPECT_EQ(rig.calls, (std::vector<std::string>{"calc 1", "calc menu 17", "calc 1"}));
        EXPECT_EQ(m.session.AutoRunCalcMenu, 1);
        EXPECT_EQ(m.session.ChildFormOpen, 1);
        EXPECT_EQ(m.animation.AnimationStep, 0);
    }
}

TEST(LoggerHandOffTest, AVehicleThatCannotBeOpenedIsExplained) {
    struct Case {
        std::string firstLine;
        std::string reason;  // "@" stands for the library folder
        bool readerMessage;  // the reader refuses the file itself
    };
    const Case cases[] = {
        {"car.dod", "name (car.dod) is not correct", false},
        {"", "name () is blank", false},
        {"   ", "name (   ) is blank", false},
        {"D:\\Logs\\..\\car.dod", "name (D:\\Logs\\..\\car.dod) is not correct", false},
        {"D:\\Logs\\Oval\\", "name (D:\\Logs\\Oval\\) is not correct", false},
        // A vehicle file that is not there is named with the cause, in the one explanation.
        {"D:\\Logs\\Road\\car.dod", "@/Road/car.dod could not be opened (Path not found)", false},
        {"D:\\Logs\\Oval\\gone.dod", "@/Oval/gone.dod could not be opened (File not found)", false},
        // One that is there but is no suspension file: the reader says why, then the way on.
        {"D:\\Logs\\Oval\\notes.txt", "could not be opened", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstLine);
        MainRig rig;
        MakeOvalCategory(rig);
        WriteBytes(rig.data.path() / "3D-Data" / "Oval" / "notes.txt", "not a suspension\r\n");
        std::string reason = c.reason;
        if (reason[0] == '@') reason = (rig.data.path() / "3D-Data").string() + reason.substr(1);
        Model& m = rig.m;
        m.session.SuspensionLoaded = 1;
        m.specs.CurrentFilePath = "before";
        m.specs.CurrentFileName = "before";
        if (c.readerMessage) rig.host.ExpectMessage("notes.txt", MsgAnswer::Ok);
        rig.host.ExpectMessage("Since the Kestrova File " + reason + kExplanationTail, MsgAnswer::Ok);
        WriteHandOff(rig, c.firstLine + "\r\n1\r\n1,2,3,4,5,6,7,8,9\r\n");
        rig.win.OpenDataLoggerVehicle();
        EXPECT_TRUE(rig.host.Problems().empty());
        // No welcome: nothing was loaded. The suspension on screen stays, loaded as it was.
        EXPECT_EQ(rig.host.Prompts().size(), c.readerMessage ? 2u : 1u);
        EXPECT_EQ(rig.host.Prompts().back().text, "Since the Kestrova File " + reason + kExplanationTail);
        EXPECT_EQ(m.session.SuspensionLoaded, 1);
        EXPECT_EQ(m.session.LoggerFileWide, 0);
        // The current file keeps its identity; the screen is refreshed once, with that suspension
        // (its first refresh saves the working copy).
        EXPECT_EQ(m.specs.CurrentFilePath, "before");
        EXPECT_EQ(m.specs.CurrentFileName, "before");
        EXPECT_EQ(rig.calls, (std::vector<std::string>{"notice 4", "close notice", "calc 1"}));
        EXPECT_EQ(rig.win.RefreshCount, 1);
    }
}

// The records decide the form, whatever the count's sign; records that are refused end the hand-off
// in the animate tool's words before anything is opened.
TEST(LoggerHandOffTest, TheRecordsDecideTheForm) {
    const std::string wide = "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14\r\n";
    const std::string narrow = "0,1,2,3,4,5,6,7,8\r\n";
    struct Case {
        std::string records;
        std::int16_t wide;  // -1: refused
    };
    const Case cases[] = {
        {"-3\r\n" + wide + wide + wide, 1},
        {"3\r\n" + narrow + narrow + narrow, 0},
        {"0\r\n" + wide, 1},  // every record is read, whatever the count
        {"-1\r\n" + narrow + narrow, 0},
        {"3\r\n" + wide + wide + narrow, 1},   // a last record cut short after its ninth field
        {"3\r\n" + wide + narrow + wide, -1},  // a short record with records after it
        {"2\r\n" + wide + wide + narrow, 1},   // a line after the records the count finds closes the file
        {"many\r\n" + wide, -1},               // a count that is not a number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records);
        MainRig rig;
        MakeOvalCategory(rig);
        rig.host.SetClock(300, 0.1);
        rig.m.session.LoggerFileWide = 5;
        rig.m.session.SuspensionLoaded = 1;
        rig.m.specs.CurrentFilePath = "before";
        WriteHandOff(rig, "C:\\Oval\\car.dod\r\n" + c.records);
        if (c.wide < 0) {
            rig.host.ExpectMessage("Animate not possible using this file.", MsgAnswer::Ok);
        } else {
            rig.host.ExpectMessage(kLoggerWelcome, MsgAnswer::Ok);
        }
        rig.win.OpenDataLoggerVehicle();
        EXPECT_TRUE(rig.host.Problems().empty());
        EXPECT_EQ(rig.m.session.LoggerFileWide, c.wide < 0 ? 5 : c.wide);
        EXPECT_EQ(rig.m.specs.CurrentFilePath,
                  c.wide < 0 ? "before" : (rig.data.path() / "3D-Data/Oval/car.dod").string());
        if (c.wide < 0) {
            EXPECT_EQ(rig.win.RefreshCount, 0);
            EXPECT_TRUE(rig.calls.empty());
        }
    }
}

// A hand-off file that cannot be used ends the hand-off with one message that names it and says
// why; nothing is opened and the screen is left as it was.
TEST(LoggerHandOffTest, AnUnusableHandOffFileEndsTheHandOffInOneMessage) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::string cause;
    };
    const Case cases[] = {
        {"missing", [](const fs::path&) {}, "File not found"},
        {"too large",
         [](const fs::path& p) {
             WriteBytes(p, "C:\\Oval\\car.dod\r\n");
             fs::resize_file(p, kLargestDataFileRead + 1);
         },
         "it holds 33554433 bytes, more than the 33554432 a hand-off file may hold"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); },
         "Path/File access error (a folder, not a file)"},
        {"empty", [](const fs::path& p) { WriteBytes(p, ""); },
         "the file is empty: it names no vehicle and holds no records"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainRig rig;
        MakeOvalCategory(rig);
        rig.m.session.SuspensionLoaded = 1;
        const fs::path handOff = rig.data.path() / "TLW-KVF.dod";
        c.make(handOff);
        const std::string text = "Error opening TLW File.\r\r     " + handOff.string() + "\r\r(" + c.cause + ")";
        rig.host.ExpectMessage(text, MsgAnswer::Ok);
        rig.win.OpenDataLoggerVehicle();
        EXPECT_TRUE(rig.host.Problems().empty());
        ASSERT_EQ(rig.host.Prompts().size(), 1u);
        EXPECT_EQ(rig.host.Prompts()[0].text, text);
        EXPECT_EQ(rig.win.RefreshCount, 0);
        EXPECT_EQ(rig.m.session.SuspensionLoaded, 1);
        EXPECT_TRUE(rig.calls.empty());
    }
}

}  // namespace
}  // namespace kv
