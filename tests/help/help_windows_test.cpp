// The tip window and the notice window: the answer to a tip, and the two notices.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "files/settings_file.h"
#include "help/decimal_check.h"
#include "help/notice_window.h"
#include "help/tip_window.h"
#include "model/model.h"
#include "platform/scripted_host.h"
#include "platform/text_file.h"
#include "platform/typed_number.h"
#include "temporary_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// A tip comes beside the window the person works in: that window stays the active one with its
// focus, nothing waits for the tip, and the tip stays until its OK, which records the answer and
// runs what the asking window gave for the tip's going.
TEST(HelpWindowsTest, TipAnswersAreRecorded) {
    ScriptedHost host;
    auto model = std::make_unique<Model>();
    Session& s = model->session;
    Form work(host, "work");
    TextBox box(work, "box");
    work.Show();
    box.SetFocus();
    FrmIntroHelp tip(host);
    FirstUseTips tips(*model, tip);
    for (int ticked : {0, 1}) {
        s.TipNumber = 23;
        s.TipShown[23] = 0;
        int gone = 0;
        ASSERT_TRUE(tips.Show([&] { ++gone; }));
        EXPECT_TRUE(tip.Visible());
        EXPECT_FALSE(tip.ShownModal());
        EXPECT_EQ(host.ActiveForm(), &work);
        EXPECT_EQ(work.ActiveControl(), &box);
        EXPECT_EQ(tip.Caption(), "Kestrova v1.1 Tip");
        EXPECT_EQ(tip.Left(), 2000);
        EXPECT_EQ(tip.Top(), 1400);
        EXPECT_EQ(tip.Width(), 4680 + 200);
        EXPECT_EQ(tip.Height(), 2640 - 600);
        EXPECT_EQ(tip.Label1.Width(), 4095 + 600);
        EXPECT_EQ(tip.Command1[0].Top(), 2160 - 600);
        EXPECT_FALSE(tip.Command1[1].Visible());
        EXPECT_EQ(tip.Check1.Value(), 0);
        host.ExpectMessage(kTipHelpText, MsgAnswer::Ok);
        tip.Command1[2].UserClick();  // Help: a message, and the tip stays
        EXPECT_TRUE(tip.Loaded());
        // A click on the tip leaves the work where it is.
        tip.UserActivate();
        EXPECT_EQ(host.ActiveForm(), &work);
        tip.Check1.Value = ticked;
        EXPECT_EQ(gone, 0);
        tip.Command1[0].UserClick();
        EXPECT_FALSE(tip.Loaded());
        EXPECT_EQ(gone, 1);
        EXPECT_EQ(s.TipShown[23], ticked == 1 ? 2 : 1);
        EXPECT_EQ(host.ActiveForm(), &work);
        EXPECT_EQ(work.ActiveControl(), &box);
    }
    // The next tip starts from the designed layout again; even asked for modally, it does not wait.
    s.TipNumber = 2;
    tip.Show(ShowMode::Modal);
    EXPECT_TRUE(tip.Visible());
    EXPECT_FALSE(tip.ShownModal());
    EXPECT_EQ(tip.Caption(), "Important Suspension File Options");
    EXPECT_EQ(tip.Width(), 4680);
    EXPECT_EQ(tip.Height(), 2640);
    tip.Command1[0].UserClick();
    // The work window hidden while a tip is up: the tip is never made the active window.
    s.TipNumber = 11;
    ASSERT_TRUE(tips.Show());
    work.Hide();
    EXPECT_EQ(host.ActiveForm(), nullptr);
    tip.Command1[0].UserClick();
    EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems());
}

// Every tip with its exact text and its layout: place, window and text sizes, the top of OK (which
// moves with "taller" and "shorter") and the pointer lines shown.
TEST(HelpWindowsTest, EveryTipWithItsTextAndLayout) {
    const std::string powerful1 = "This powerful '";
    const std::string powerful2 =
        "' option can significantly change many of your measurements.  If you are not sure of how this feature "
        "works, click on 'Cancel' when this tip message is gone to return to the Main Screen.  Then save your "
        "current settings by clicking on 'File', then 'Save' at the Main Screen.  Then if you make a mistake you can "
        "'Open' the original file to get you back to where you were.";
    struct Case {
        int tip;
        double left, top, width, height, labelLeft, labelWidth, labelHeight, okTop;
        const char* lines;  // the visible pointer lines, by number
        std::string text;
    };
    const Case cases[] = {
        {0, 315, 385, 4680, 2640, 120, 4095, 2055, 2160, "1234",
         "Any time you need help on an input:\r\r    Click on the input box, or\r\r    Click on the spec name\r\rAnd a "
         "brief definition is given here with a page # in the manual for more details."},
        {2, 1500, 1405, 4680, 2640, 120, 4095, 2055, 2160, "8",
         "To start a New Suspension, click on 'File', then 'New Suspension'.\r\rTo Open a past Suspension which has "
         "been saved, click on 'File', then 'Open'."},
        {5, 2000, 2500, 5480, 2640, 120, 5095, 2055, 2160, "",
         "You can click most any calculated output to have a brief definition displayed, with a page # in the manual "
         "where you can read more details.  (This also works on the Special Calculations Section on items like 'Est "
         "Idle Vacuum' or 'Dynamic Comp. Ratio'.) \r\rThe next screen shows an example."},
        {6, 3200, 2100, 6080, 2640, 120, 5495, 2055, 2160, "", powerful1 + "Move" + powerful2},
        {7, 3200, 2100, 6080, 2640, 120, 5495, 2055, 2160, "", powerful1 + "Adjust Ride Height" + powerful2},
        {8, 3200, 2100, 6080, 2640, 120, 5495, 2055, 2160, "", powerful1 + "Optimize" + powerful2},
        {9, 1000, 3000, 5680, 2640, 120, 5395, 2055, 2160, "",
         "This 'Jacking on Spring' Adjustment assumes Ride Height at the location given under 'Ride Height "
         "Measurements' in Vehicle Specs changes the amount you specify here, and the other side's Ride Height does "
         "not change.\r\rNote that you "
         "may have to actually turn the jacking screw in 1 inch or more to produce a 1/2 inch change in Ride Height.  "
         "That's due primarily to the spring compressing while you are jacking to put additional weight on that "
         "corner of the car."},
        {10, 2000, 3000, 4680, 2640, 120, 4095, 2055, 2160, "",
         "Tip:  The 'Arrow' buttons (like the one you just clicked on) let you Shift or Zoom the graph left, right, "
         "up or down.  If you want to Zoom or Shift at a faster rate, hold down the shift key while clicking on these "
         "buttons."},
        {11, 2000, 3000, 6680, 2640, 120, 6395, 2055, 2160, "",
         "You can move this text entry box around using the Up and Down arrow keys, the Enter key, or by clicking "
         "with the mouse.  Note that if you press the keys TOO FAST the text box may get 'HUNG UP' and change some of "
         "your entries.\r\rAlso, you should press <Enter> after typing in a number BEFORE you click on another part "
         "of the grid with the mouse."},
        {14, 2000, 2500, 5680, 2640, 120, 5395, 2055, 2160, "",
         "Click on a data point on a graph line to display the value of the graph line (show Cursor).\r\rClick (not "
         "near a graph line) and drag the mouse to draw a box around part of the graph to zoom in on that part.  Then "
         "click the 'Full View' button to display the graph full size."},
        {18, 2300, 2200, 5980, 3240, 120, 5795, 2655, 2760, "",
         "Any Specs which you Pick to Keep for this New Suspension will be based on the current Suspension: \r\r"
         "      Oval Track\r\rIf a different Suspension would more closely match this new Suspension (reducing the "
         "number of changes you will have to make in specs), click on 'Cancel' at the top.  Then click on 'File' and "
         "'Open' at the Main Screen to select a better Suspension on which to base this New Suspension."},
        {19, 2040, 2100, 5980, 3240, 120, 5795, 2655, 2760, "",
         "Changes made to the comments of Data Set 1, while it is the Suspension on the Main Screen, change that "
         "Suspension's own comments: the Main Screen shows them and they are saved with the Suspension.\r\rChanges "
         "made to the comments of the other Data Sets are temporary and are not saved to their Suspension Files.  "
         "Choosing different tests to graph or Backing out of the Graph Screen will erase them.  Therefore, you "
         "should print the graph soon after making changes."},
        {20, 2040, 2100, 4680, 2640, 120, 4095, 2055, 2160, "",
         "Click on 'Format' at the top, left of the Graph Screen, then select 'Edit Printed Comments and Data Output' "
         "to add or remove comments to the printed graphs, even add tables listing the actual data values which were "
         "graphed."},
        {21, 2300, 2200, 6180, 3240, 120, 5995, 2655, 2760, "",
         "There currently is no Suspension data displayed.\r\rWhen starting a New Suspension, it is usually best "
         "first.\r\rTo abort starting this new Suspension, click on 'Cancel (don't start new Suspension)' at the top "
         "of this screen when this message has been cleared."},
        {23, 2000, 1400, 4880, 2040, 120, 4695, 1455, 1560, "",
         "Did you know: Some of these Suspension points can be 'calculated' from other specs.  If the data 'Type' "
         "(2nd column from the left) is 'Input (clc)', you can click on 'Input (clc)' to bring up a new input menu."},
        {24, 2000, 3400, 4680, 2040, 120, 4095, 1455, 1560, "",
         "Graphing Multiple Tests will graph all tests marked 'Yes' to 'Graph?' in the History Log.  Clicking on "
         "'History Log' will allow you more control over which tests are graphed."},
        {25, 2000, 3400, 4680, 2040, 120, 4095, 1455, 1560, "",
         "Graphing a Single Suspension will graph only the Current Suspension, the Suspension shown in square "
         "brackets [ ] at the top of the screen, also the Suspension currently shown on the Main Screen."},
        {28, 5000, 1100, 5080, 4240, 420, 4495, 3655, 3760, "5", ""},
        {29, 2040, 2100, 5880, 2640, 120, 5295, 2055, 2160, "",
         "To see how the Kestrova can display shock and steering sensor data from our Tallowby (or most any) Data "
         "Logger, click on 'Animate' at the top of this main screen (after this 'tip' message is gone).  In the "
         "Animate screen, click on the 'Animate' button at the bottom and the program will play back all suspension "
         "motion as it happened on the track."},
    };
    ScriptedHost host;
    auto model = std::make_unique<Model>();
    model->specs.CurrentFileName = "Oval Track";
    model->session.MsgNewSuspension = " starting a New Suspension, it is usually best first.";
    FrmIntroHelp tip(host);
    FirstUseTips tips(*model, tip);
    LineControl* lines[] = {nullptr,    &tip.Line1, &tip.Line2, &tip.Line3, &tip.Line4,
                            &tip.Line5, &tip.Line6, &tip.Line7, &tip.Line8};
    ASSERT_EQ(std::size(cases), std::size(kTipNumbers));
    for (const Case& c : cases) {
        SCOPED_TRACE("tip " + std::to_string(c.tip));
        model->session.TipNumber = static_cast<std::int16_t>(c.tip);
        tip.Load();
        EXPECT_EQ(tip.Left(), c.left);
        EXPECT_EQ(tip.Top(), c.top);
        EXPECT_EQ(tip.Width(), c.width);
        EXPECT_EQ(tip.Height(), c.height);
        EXPECT_EQ(tip.Label1.Left(), c.labelLeft);
        EXPECT_EQ(tip.Label1.Width(), c.labelWidth);
        EXPECT_EQ(tip.Label1.Height(), c.labelHeight);
        EXPECT_EQ(tip.Command1[0].Top(), c.okTop);
        EXPECT_EQ(tip.Command1[2].Top(), c.okTop);
        EXPECT_EQ(tip.Check1.Top(), c.okTop + 120);
        EXPECT_TRUE(tip.Check1.Visible());
        EXPECT_FALSE(tip.Command1[1].Visible());
        EXPECT_EQ(tip.Label1.FontSize(), c.tip == 9 || c.tip == 21 ? 8.25 : 9.75);
        EXPECT_EQ(tip.Caption(), c.tip == 2 ? "Important Suspension File Options" : "Kestrova v1.1 Tip");
        std::string shown;
        for (int i = 1; i <= 8; ++i) {
            if (lines[i]->Visible()) shown += std::to_string(i);
        }
        EXPECT_EQ(shown, c.lines);
        if (c.tip == 28) {
            EXPECT_EQ(tip.Label1.Caption().rfind(
                          "Note:  For most screens you can use the arrow keys or enter keys to move between inputs.  "
                          "However, this was not reliable on this particular screen.  On this screen you must use the "
                          "mouse or the Tab and Shift+Tab to move between specs.\r\r",
                          0),
                      0u);
            EXPECT_NE(tip.Label1.Caption().find("'Suspension to Analyze'"), std::string::npos);
            EXPECT_EQ(tip.Line5.Y1(), 2300);
            EXPECT_EQ(tip.Line5.Y2(), 2300);
        } else {
            EXPECT_EQ(tip.Label1.Caption(), c.text);
        }
        if (c.tip == 0) {
            EXPECT_EQ(tip.Line3.X1(), 4440);
        }
        tip.Unload();
    }
    // Tip 18 with no suspension open: the line holds only its six blanks.
    model->specs.CurrentFileName.clear();
    EXPECT_NE(TipText(*model, 18).find(": \r\r      \r\rIf"), std::string::npos);
    EXPECT_EQ(TipText(*model, 3), "");
    EXPECT_EQ(tip.Line1.BorderColor(), kTipLineColor);
    EXPECT_TRUE(host.Problems().empty());
}

// Help's message for the tips that come back each time their problem comes up.
// A tip shown in a run is not shown again in that run, however it went; a request that comes while a
// tip is up comes at once, in the place of the tip up (which has been shown, and whose window takes
// back what it showed beside it); OK answers the tip on the screen.
TEST(HelpWindowsTest, ATipShownInARunComesOnceAndTheNextComesAtItsMoment) {
    ScriptedHost host;
    auto model = std::make_unique<Model>();
    Session& s = model->session;
    FrmIntroHelp tip(host);
    FirstUseTips tips(*model, tip);
    s.TipNumber = 23;
    int firstGone = 0;
    ASSERT_TRUE(tips.Show([&] { ++firstGone; }));
    EXPECT_EQ(s.TipShown[23], 1);  // shown, from the moment it is up
    // Another window asks for its tip meanwhile: it comes now; the one up goes as withdrawn.
    s.TipNumber = 11;
    int gone = 0;
    EXPECT_TRUE(tips.Show([&] { ++gone; }));
    EXPECT_EQ(firstGone, 1);
    EXPECT_TRUE(tip.Visible());
    EXPECT_EQ(tip.Label1.Caption(), TipText(*model, 11));
    EXPECT_EQ(s.TipShown[23], 1);
    EXPECT_EQ(s.TipShown[11], 1);
    tip.Check1.Value = 1;
    tip.Command1[0].UserClick();
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(s.TipShown[23], 1);
    EXPECT_EQ(s.TipShown[11], 2);
    // The same tip asked again while it is up stays as it is.
    s.TipNumber = 23;
    s.TipShown[23] = 0;
    ASSERT_TRUE(tips.Show([&] { ++gone; }));
    EXPECT_FALSE(tips.Show());
    EXPECT_TRUE(tip.Visible());
    EXPECT_EQ(gone, 1);
    tip.Command1[0].UserClick();
    EXPECT_EQ(gone, 2);
    s.TipShown[11] = 0;
    gone = 0;

    // Gone without its OK (the window unloaded by the program): not shown again in this run.
    s.TipNumber = 11;
    EXPECT_TRUE(tips.Show([&] { ++gone; }));
    tip.Unload();
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(s.TipShown[11], 1);
    EXPECT_FALSE(tips.Show());
    EXPECT_FALSE(tip.Loaded());
    // A number without a tip of its own shows nothing.
    s.TipNumber = 3;
    EXPECT_FALSE(tips.Show());
    EXPECT_FALSE(tip.Loaded());
    EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems());
}

TEST(HelpWindowsTest, HelpOnTipsSixAndSeven) {
    ScriptedHost host;
    auto model = std::make_unique<Model>();
    FrmIntroHelp tip(host);
    FirstUseTips tips(*model, tip);
    for (int n : {6, 7, 8}) {
        model->session.TipNumber = static_cast<std::int16_t>(n);
        tip.Load();
        host.ExpectMessage(n == 8 ? kTipHelpText : kRepeatingTipHelpText, MsgAnswer::Ok);
        tip.Command1[2].UserClick();
        tip.Command1[0].UserClick();
        EXPECT_FALSE(tip.Loaded());
    }
    EXPECT_EQ(std::string(kRepeatingTipHelpText).rfind("This message WILL display each time", 0), 0u);
    EXPECT_NE(std::string(kRepeatingTipHelpText).find("'Experienced User'"), std::string::npos);
    EXPECT_TRUE(host.Problems().empty());
}

// A tip answered with OK comes back after a restart; one switched off does not, until the
// preferences restart the tips.
TEST(HelpWindowsTest, TipAnswersAcrossARestart) {
    ScriptedHost host;
    auto model = std::make_unique<Model>();
    FrmIntroHelp tip(host);
    FirstUseTips tips(*model, tip);
    for (auto [n, ticked] : {std::pair{23, 0}, std::pair{14, 1}}) {
        model->session.TipNumber = static_cast<std::int16_t>(n);
        tip.Load();
        tip.Check1.Value = ticked;
        tip.Command1[0].UserClick();
    }
    EXPECT_EQ(model->session.TipShown[23], 1);
    EXPECT_EQ(model->session.TipShown[14], 2);
    test_support::TempFolder data("kv-help-restart");
    WriteSettingsFile(*model, data.path());
    auto restarted = std::make_unique<Model>();
    ReadSettingsFile(*restarted, data.path(), [](const RunFault& fault) { ADD_FAILURE() << fault.what(); });
    EXPECT_EQ(restarted->session.TipShown[23], 0);
    EXPECT_EQ(restarted->session.TipShown[14], 2);
}

TEST(HelpWindowsTest, StartUpAndAutoSaveNotices) {
    const fs::path install = fs::temp_directory_path() / ("kv-notice-" + std::to_string(::getpid()));
    fs::create_directories(install / "text");
    {
        std::ofstream out(install / "text" / "warning.txt", std::ios::binary);
        out << "\"Notice, please\"\r\nunused\r\nline one, with a comma\r\n\"line two, quoted\"\r\n";
    }
    ScriptedHost host;
    PrintScreen notice(host);
    Notices notices(notice, install);
    notices.DecimalSeparator = [] { return '.'; };
    notices.NoticeMode = 1;
    notice.Load();
    EXPECT_EQ(notice.Caption(), "Notice, please");
    // A comma splits a line in two; the missing items give empty lines.
    std::string expected = "line one\r\nwith a comma\r\nline two, quoted\r\n";
    for (int i = 5; i <= 17; ++i) expected += "\r\n";
    EXPECT_EQ(notice.Label1.Caption(), expected);
    EXPECT_EQ(notice.Top(), 420);
    EXPECT_EQ(notice.Height(), 4065);
    EXPECT_EQ(notice.Command1.Top(), 3120);
    EXPECT_TRUE(notice.Command1.Visible());
    notice.Command1.UserClick();
    EXPECT_FALSE(notice.Loaded());

    notices.NoticeMode = 4;
    notice.Show();
    EXPECT_EQ(notice.Caption(), "Saving to Temporary File");
    EXPECT_EQ(notice.Label1.Caption(), "Saving to Temporary File.");
    EXPECT_FALSE(notice.Command1.Visible());
    EXPECT_EQ(notice.Width(), 3500);
    EXPECT_EQ(notice.Left(), 2500);
    notice.Unload();

    // A missing notice file: an empty caption and text, with OK.
    fs::remove_all(install);
    notices.NoticeMode = 1;
    notice.Load();
    EXPECT_EQ(notice.Caption(), "");
    EXPECT_EQ(notice.Left(), 1395);
    EXPECT_TRUE(notice.Command1.Visible());
    EXPECT_TRUE(host.Problems().empty());
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// A start-up notice file that is there but cannot be used is named, whatever the reason (a folder,
// a symbolic link that goes round in a loop): the installation's message in place of a blank
// notice, and the check that follows the notice runs all the same. A missing file still gives the
// notice with an empty text.
TEST(HelpWindowsTest, ANoticeFileThatCannotBeReadIsNamed) {
    for (const char* kind : {"folder", "loop", "missing"}) {
        SCOPED_TRACE(kind);
        test_support::TempFolder install("kv-notice");
        fs::create_directories(install.path() / "TEXT");
        const fs::path file = install.path() / "TEXT" / "WARNING.TXT";
        if (std::string(kind) == "folder") fs::create_directory(file);
        if (std::string(kind) == "loop") fs::create_symlink(file.filename(), file);
        ScriptedHost host;
        PrintScreen notice(host);
        Notices notices(notice, install.path());
        int warnings = 0;
        notices.DecimalSeparator = [] { return ','; };
        notices.ShowDecimalWarning = [&] { ++warnings; };
        if (std::string(kind) == "missing") {
            host.ExpectModal("PrintScreen", [&](Form&) {
                EXPECT_EQ(notice.Caption(), "");
                notice.Unload();
            });
            notices.Open(1);
        } else {
            host.ExpectMessage(file.string(), MsgAnswer::Ok);
            notices.Open(1);
            ASSERT_EQ(host.Prompts().size(), 1u);
            const Prompt& said = host.Prompts()[0];
            EXPECT_TRUE(said.text.ends_with(": " + file.string() + "\r\r" + kDamagedInstallationText)) << said.text;
            EXPECT_EQ(said.icon, MsgIcon::Critical);
            EXPECT_FALSE(notice.Loaded());
        }
        EXPECT_EQ(warnings, 1);
        EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems());
    }
}

// Closing the start-up notice under a locale that writes a comma shows the warning; a point, or the
// auto-save notice, shows nothing.
TEST(HelpWindowsTest, DecimalSeparatorCheck) {
    EXPECT_EQ(SevenThirdsText('.'), "2.333");
    EXPECT_EQ(SevenThirdsText(','), "2,333");
    ScriptedHost host;
    PrintScreen notice(host);
    Notices notices(notice, std::filesystem::temp_directory_path() / "kv-no-such-install");
    int warnings = 0;
    notices.ShowDecimalWarning = [&] { ++warnings; };
    struct Case {
        std::int16_t mode;
        char separator;
        bool byDeactivation;
        int warnings;
    };
    const Case cases[] = {{1, ',', false, 1}, {1, '.', false, 0}, {4, ',', false, 0}, {1, ',', true, 1}};
    for (const Case& c : cases) {
        warnings = 0;
        notices.DecimalSeparator = [&] { return c.separator; };
        notices.NoticeMode = c.mode;
        notice.Show();
        if (c.byDeactivation) {
            Form other(host, "Other");
            other.Show();
        } else {
            notice.Unload();
        }
        EXPECT_FALSE(notice.Loaded());
        EXPECT_EQ(warnings, c.warnings) << c.mode << c.separator;
    }
    EXPECT_TRUE(host.Problems().empty());
}

TEST(HelpWindowsTest, DecimalCommaWarning) {
    ScriptedHost host;
    FrmComma form(host);
    int stops = 0;
    CommaWindow warning(host, form, [&] { ++stops; });
    // The notice shows the warning modal while it closes; the start-up goes on after Continue.
    PrintScreen notice(host);
    Notices notices(notice, std::filesystem::temp_directory_path() / "kv-no-such-install");
    notices.DecimalSeparator = [] { return ','; };
    notices.ShowDecimalWarning = [&] { warning.Open(); };
    notices.NoticeMode = 1;
    host.ExpectModal("frmComma", [&](Form&) {
        // A notice of how numbers are read, not of a fault: its title says so, its frame is not red.
        EXPECT_EQ(form.Caption(), "Numbers Are Typed With a Decimal Point");
        EXPECT_NE(form.Shape1.BorderColor(), Color{0xFF0000});
        EXPECT_EQ(
            std::string(form.Label1.Caption())
                .rfind(
                    "Your computer system is set to use commas (,) where decimal points (.) are typically used in "
                    "numbers.\r\r    Numbers should be displayed     123.45\r\r    Your computer displays              "
                    "123,45\r\r",
                    0),
            0u);
        // It says what the program does, whatever the setting: a comma typed is refused with the
        // message that names the decimal point, as the boxes' own check refuses it; nothing asks
        // to quit or to change the setting, and nothing says that a comma cuts a number short.
        const std::string text = form.Label1.Caption();
        EXPECT_NE(text.find("always reads and writes numbers with a decimal point (.)"), std::string::npos);
        const std::string refused =
            "A number typed with a comma is refused, with a message that says the "
            "decimal point is \".\".";
        EXPECT_NE(text.find(refused), std::string::npos);
        EXPECT_NE(CheckTypedNumber(NumberBox("Length", 0, 100), "12,5").refusal.find("the decimal point is \".\""),
                  std::string::npos);
        EXPECT_FALSE(CheckTypedNumber(NumberBox("Length", 0, 100), "12,5").accepted);
        for (const char* untrue : {"read as 12", "quit this program", "Procedure to fix problem", "corrupted"})
            EXPECT_EQ(text.find(untrue), std::string::npos) << untrue;
        // The way on is labelled for what it does, and the text names it so.
        EXPECT_EQ(form.Command1[0].Caption(), "Continue");
        EXPECT_TRUE(form.Command1[0].Cancel());
        EXPECT_NE(text.find("Click on 'Continue' to go on."), std::string::npos);
        EXPECT_EQ(text.find("'Cancel'"), std::string::npos);
        // Print leaves the window open.
        form.Command1[2].UserClick();
        EXPECT_TRUE(form.Loaded());
        form.Command1[0].UserClick();
    });
    notice.Show();
    notice.Command1.UserClick();
    EXPECT_FALSE(notice.Loaded());
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(stops, 0);
    ASSERT_EQ(host.TestPrinter().Documents().size(), 1u);
    EXPECT_EQ(host.TestPrinter().Documents()[0].size(), 1u);
    // Stop Program Now closes the warning and ends the program.
    host.ExpectModal("frmComma", [&](Form&) { form.Command1[1].UserClick(); });
    warning.Open();
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(form.Command1[1].Caption(), "Stop Program Now");
    EXPECT_TRUE(host.Problems().empty());
}

}  // namespace
}  // namespace kv
