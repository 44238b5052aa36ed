// The preferences dialog: its lists and the load from the preferences file, the enabling and
// keyboard rules, the gain check, and the buttons with the whole OK sequence.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "model/graph_colors.h"
#include "platform/conv.h"
#include "platform/folders.h"
#include "platform/keys.h"
#include "preferences_rig.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_specs::PrefRig;

// Copies the combo's items so EXPECT_EQ can compare them with a vector literal in one step.
std::vector<std::string> Items(const ComboBox& c) { return c.Items(); }

TEST(PreferencesDialogTest, ListsShowTheirItemsAndTheSolverTolerances) {
    PrefRig r;
    r.WritePrefs();
    r.win.Open();
    EXPECT_EQ(r.form.Caption(), "Preferences");
    EXPECT_EQ(r.form.SSTab1.Tab(), kPrefTabMainScreen);
    // List 3 holds the history sizes; the history-size test reads its positions 0 to 14 as these
    // numbers.
    EXPECT_EQ(Items(r.List(3)), (std::vector<std::string>{"10", "15", "20", "25", "28", "30", "35", "40", "45", "50",
                                                          "60", "70", "80", "90", "100"}));
    // List 8: "100%", then 70% to 130% in steps of 5.
    ASSERT_EQ(r.List(8).ListCount(), 14);
    EXPECT_EQ(r.List(8).List(1), "70%");
    EXPECT_EQ(r.List(8).List(13), "130%");
    // List 22 states the tolerance the link solver uses: 0.01, 0.02, 0.05 %, then (i + 1) x 0.1 %.
    ASSERT_EQ(r.List(22).ListCount(), 53);
    EXPECT_EQ(r.List(22).List(0), "0.01");
    EXPECT_EQ(r.List(22).List(2), "0.05");
    EXPECT_EQ(r.List(22).List(3), "0.40");
    EXPECT_EQ(r.List(22).List(52), "5.30");
    ASSERT_EQ(r.List(23).ListCount(), 10);
    EXPECT_EQ(r.List(23).List(0), "5");
    EXPECT_EQ(r.List(23).List(9), "50");
    // Position 6 is the last of list 2's seven entries, as the count checked after reopening
    // shows.
    EXPECT_EQ(r.List(2).List(6), "Use 16'' Radius (32'' Dia, 101'' Circumference)");
    // The leftovers are hidden, list 2 is shown.
    for (int n : {3, 10, 13, 16, 17}) {
        EXPECT_FALSE(r.List(n).Visible()) << n;
        EXPECT_FALSE(r.form.SpecName[n].Visible()) << n;
    }
    EXPECT_TRUE(r.List(2).Visible());
    EXPECT_FALSE(r.form.Frame3D2.Visible());
    // Reopening does not pile up items.
    r.win.Open();
    EXPECT_EQ(r.List(8).ListCount(), 14);
    EXPECT_EQ(r.List(2).ListCount(), 7);
    EXPECT_TRUE(r.host.Problems().empty());
}

TEST(PreferencesDialogTest, LoadShowsTheFileInItsUnitsAndRemembersWhatItRead) {
    PrefRig r;
    UserPreferences& p = r.m.prefs;
    p.PrintHeaderLines[0] = "Tolvanes Racing";
    p.PrintHeaderLines[1] = "555-0100";
    p.SuspensionFolderName = "Car";
    p.Preferences[4] = 1;
    p.Preferences[14] = 1;
    p.Preferences[18] = 1;
    p.Preferences[20] = 2;
    p.Preferences[26] = 1;
    p.Preferences[33] = 7;
    // The file gets these values and "/srv/library" as its data-folder line; memory is then
    // overwritten before Open so that each box can be traced to its source.
    r.WritePrefs("/srv/library");
    // The memory holds other values: the file wins, except that the units the suspension is in
    // are those in memory before the read.
    p.Preferences.Fill(0);
    p.PrintHeaderLines[0] = "";
    p.GainDive = "1.5";
    p.GainRoll = "-2";
    r.win.Open();

    EXPECT_EQ(r.Field(0).Text(), "Tolvanes Racing");
    EXPECT_EQ(r.Field(1).Text(), "555-0100");
    // The gain boxes show 1.5 and -2, which were set in memory only after the write, so GainDive
    // and GainRoll come from memory, not from the file.
    EXPECT_EQ(r.Field(2).Text(), "1.5");
    EXPECT_EQ(r.Field(3).Text(), "Car");
    EXPECT_EQ(r.Field(4).Text(), "/srv/library");
    EXPECT_EQ(r.Field(5).Text(), "-2");
    // Item 20 is 2 and item 26 is 1 in the file, so list 20 reads in centimeters at its third
    // position although memory held 0 for the units.
    EXPECT_EQ(r.List(20).Text(), "Moves .60 cm");
    EXPECT_EQ(r.List(4).Text(), "Use Specs Below");
    EXPECT_EQ(r.List(21).List(1), "Centimeters");
    EXPECT_EQ(r.List(26).ListIndex(), 1);
    // Item 33 was 0 in memory after the Fill and is 7 again, so Open copies the file's items into
    // memory.
    EXPECT_EQ(p.Preferences[33], 7);
    // These record what the file said for items 14 and 18 and its data-folder line, while
    // LoadedMetric gives memory's 0 rather than the file's 1.
    EXPECT_EQ(r.win.LoadedAltLocation(), 1);
    EXPECT_EQ(r.win.LoadedMetric(), 0);
    EXPECT_EQ(r.win.LoadedDataPath(), "/srv/library");
    EXPECT_EQ(r.win.LoadedToeSign(), 1);
    // Lists 4 and 14 at 1 enable their fields.
    EXPECT_TRUE(r.Field(2).Enabled());
    EXPECT_TRUE(r.Field(5).Enabled());
    EXPECT_TRUE(r.Field(4).Enabled());
    EXPECT_TRUE(r.form.DataName[4].Enabled());
}

TEST(PreferencesDialogTest, FileEndingAfterTheHeaderLinesKeepsMemoryAndDefaultsTheColours) {
    PrefRig r;
    testing_specs::TempFolder scratch;
    // Only the two header lines are written, with CRLF endings, so the file ends before any item.
    std::ofstream(r.data.path() / "pref", std::ios::binary) << "First line\r\nSecond line\r\n";
    r.m.prefs.Preferences[9] = 1;
    r.m.prefs.AlternateDataFolder = "/old";
    r.win.Open();
    EXPECT_EQ(r.Field(0).Text(), "First line");
    EXPECT_EQ(r.Field(1).Text(), "Second line");
    // Item 9 keeps memory's 1, and the data-path box stays empty although memory holds "/old" as
    // AlternateDataFolder.
    EXPECT_EQ(r.List(9).ListIndex(), 1);
    EXPECT_EQ(r.Field(4).Text(), "");
    UserPreferences defaults;
    InitDefaultGraphColors(defaults);
    // Two cells of the colour table are compared with a fresh set of defaults from
    // InitDefaultGraphColors.
    EXPECT_EQ(r.m.prefs.GraphColorTable(2, 5), defaults.GraphColorTable(2, 5));
    EXPECT_EQ(r.m.prefs.GraphColorTable(3, 48), defaults.GraphColorTable(3, 48));
}

TEST(PreferencesDialogTest, UnitsListRewordsTheDimensionListsKeepingPositions) {
    PrefRig r;
    r.m.prefs.Preferences[20] = 2;
    r.m.prefs.Preferences[2] = 3;
    r.WritePrefs();
    r.win.Open();
    // Item 20 at 2 reads ".30 inches" before the switch; the rewording below keeps that position.
    EXPECT_EQ(r.List(20).Text(), "Moves .30 inches");
    // Choosing metric rewords the lists where they stand: list 20 at 2 becomes ".60 cm", list 2 at
    // 3 becomes the 30 cm radius, list 4 gives the 2.5 cm dive and list 21's second entry becomes
    // "Centimeters".
    r.Choose(26, 1);
    EXPECT_EQ(r.List(20).Text(), "Moves .60 cm");
    EXPECT_EQ(r.List(2).Text(), "Use 30 cm Radius (60 cm Dia, 188 cm Circumference)");
    EXPECT_EQ(r.List(4).Text(), "Standard 2.5 cm Dive, 0 Roll");
    EXPECT_EQ(r.List(21).List(1), "Centimeters");
    // Nothing is converted or stored before OK.
    EXPECT_EQ(r.m.prefs.Preferences[26], 0);
}

TEST(PreferencesDialogTest, GainAndLocationListsEnableTheirFields) {
    PrefRig r;
    r.WritePrefs();
    r.win.Open();
    // The dive, path and roll boxes start disabled.
    for (int k : {2, 4, 5}) EXPECT_FALSE(r.Field(k).Enabled()) << k;
    // List 4 at 1 enables boxes 2 and 5 and DataName 2, but not box 4, which only list 14 enables.
    r.Choose(4, 1);
    EXPECT_TRUE(r.Field(2).Enabled());
    EXPECT_TRUE(r.Field(5).Enabled());
    EXPECT_TRUE(r.form.DataName[2].Enabled());
    EXPECT_FALSE(r.Field(4).Enabled());
    r.Choose(14, 1);
    EXPECT_TRUE(r.Field(4).Enabled());
    r.Choose(4, 0);
    // Back at 0, list 4 turns the gain boxes and DataName 5 off again.
    EXPECT_FALSE(r.Field(2).Enabled());
    EXPECT_FALSE(r.form.DataName[5].Enabled());
}

TEST(PreferencesDialogTest, ArrowKeysMoveBetweenControlsWithoutChangingAList) {
    PrefRig r;
    r.WritePrefs();
    r.win.Open();
    ComboBox& view = r.List(9);
    view.UserFocus();
    EXPECT_EQ(view.ListIndex(), 0);
    // Down returns 0, the key taken, and moves the focus to list 20 without stepping list 9 off
    // its first item or raising RevertListFlag.
    EXPECT_EQ(view.UserKeyDown(key::Down, 0), 0);
    EXPECT_FALSE(view.HasFocus());
    EXPECT_TRUE(r.List(20).HasFocus());  // the next list of the tab
    EXPECT_EQ(view.ListIndex(), 0);
    EXPECT_EQ(r.m.session.RevertListFlag, 0);
    // Up goes back to the list before it in the tab.
    r.List(20).UserKeyDown(key::Up, 0);
    EXPECT_TRUE(view.HasFocus());
    // Enter moves on and is swallowed.
    EXPECT_EQ(view.UserKeyPress(key::Return), 0);
    EXPECT_TRUE(r.List(20).HasFocus());
}

TEST(PreferencesDialogTest, GainFieldsRefuseValuesOutsideMinusThreeToThree) {
    struct Case {
        const char* typed;
        const char* refusal;  // after the caption; empty: accepted
        const char* shown;    // the field's text afterwards
    };
    const Case cases[] = {
        {"3", "", "3"},
        {"-3", "", "-3"},
        {"2.5x", ": \"2.5x\" is not a number.  Enter a number between -3 and 3 .", "1"},
        {"1,5", ": \"1,5\" is not a number: the decimal point is \".\".  Enter a number between -3 and 3 .", "1"},
        {"1 1/2", "", "1.5"},  // a fraction, not 11
        {"", "", ""},          // empty reads as 0 and stays empty
        {"3.01", " = 3.01.  Value must be between -3 and 3 .", "1"},
        {"-4", " = -4.  Value must be between -3 and 3 .", "1"},
        {"abc", ": \"abc\" is not a number.  Enter a number between -3 and 3 .", "1"},
    };
    for (int field : {2, 5}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            PrefRig r;
            // Item 4 at 1 enables the gain boxes, and both gains start at "1", which is what a
            // refused entry is put back to.
            r.m.prefs.Preferences[4] = 1;
            r.m.prefs.GainDive = "1";
            r.m.prefs.GainRoll = "1";
            r.WritePrefs();
            r.win.Open();
            // Brings up the definitions tab, where the gain boxes take input.
            r.form.SSTab1.UserSelectTab(kPrefTabDefinitions);
            TextBox& box = r.Field(field);
            box.UserFocus();
            box.UserEdit(c.typed);
            const std::string caption = field == 2 ? "Dive for Gain Calcs." : "Roll for Gain Calcs., deg";
            // A case is refused when its refusal text is not empty; the expected message is then
            // the caption followed by that text, answered OK.
            const bool refused = *c.refusal != '\0';
            if (refused) r.host.ExpectMessage(caption + c.refusal, MsgAnswer::Ok);
            // Moving the focus to list 18 leaves the box, which is when the entry is checked.
            r.List(18).UserFocus();
            EXPECT_TRUE(r.host.Problems().empty());
            EXPECT_EQ(box.Text(), c.shown);
            if (refused) {
                EXPECT_EQ(r.host.Prompts().back().title, "Warning");
                EXPECT_EQ(r.host.Prompts().back().icon, MsgIcon::Exclamation);
                // A refused box keeps the focus, so the person stays at the entry.
                EXPECT_TRUE(box.HasFocus());
            } else {
                // An accepted entry asks nothing at all.
                EXPECT_TRUE(r.host.Prompts().empty());
            }
        }
    }
}

TEST(PreferencesDialogTest, HistorySizesFollowTheirLists) {
    const int sizes[] = {10, 15, 20, 25, 28, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100};
    // Each position p of list 3 is written as item 3, with item 2 cycling through the seven tire
    // sizes as p % 7.
    for (int p = 0; p <= 14; ++p) {
        PrefRig r;
        r.m.prefs.Preferences[3] = static_cast<std::int16_t>(p);
        r.m.prefs.Preferences[2] = static_cast<std::int16_t>(p % 7);
        r.WritePrefs();
        r.win.Open();
        // The size is the number list 3 shows.
        EXPECT_EQ(Val(r.List(3).List(p)), sizes[p]);
        r.form.Command1[kPrefOk].UserClick();
        EXPECT_EQ(r.m.history.HistoryLogSize, sizes[p]) << p;
        // 25 rows a tire size, but never past the 101 slots of the history.
        EXPECT_EQ(r.m.history.HistoryRows, std::min(25 * (p % 7) + 25, 101)) << p;
    }
}

TEST(PreferencesDialogTest, OkStoresDerivesWritesAndCloses) {
    PrefRig r;
    // Item 35 is set before the write and never touched in the dialog, to show it reaches the file
    // again after OK.
    r.m.prefs.Preferences[35] = 4;
    r.WritePrefs();
    r.win.Open();
    r.Type(0, "Header one");
    r.Type(3, "");
    r.Choose(1, 1);
    r.Choose(9, 1);
    r.Choose(4, 1);
    r.Type(2, "1.25");
    r.Type(5, "0.5");
    r.form.Command1[kPrefOk].UserClick();
    EXPECT_TRUE(r.host.Problems().empty());
    const UserPreferences& p = r.m.prefs;
    EXPECT_FALSE(r.form.Loaded());
    EXPECT_EQ(p.PrintHeaderLines[0], "Header one");
    EXPECT_EQ(p.SuspensionFolderName, "");  // stored as typed
    // List 1 at 1 becomes AxisConvention 1, list 9 at 1 becomes ViewFromFront 0, and list 4 at 1
    // becomes GainSpecsMode 1.
    EXPECT_EQ(p.AxisConvention, 1);
    EXPECT_EQ(p.ViewFromFront, 0);
    EXPECT_EQ(p.GainSpecsMode, 1);
    EXPECT_EQ(p.GainDive, "1.25");
    EXPECT_EQ(p.GainDiveText, "1.25");
    EXPECT_EQ(p.GainRoll, ".5");  // rewritten in number form as the box is left
    EXPECT_EQ(p.ProgramFolder, r.data.path().string());
    // OK calls the axis-label link before the row-title link, each once.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"axis labels", "row titles"}));
    // The file holds the new values and carries the items without a list.
    UserPreferences back;
    // Reading the file back into a fresh UserPreferences, with faults ignored, shows what OK
    // wrote.
    ReadPreferencesFile(back, r.data.path(), [](const RunFault&) {});
    EXPECT_EQ(back.PrintHeaderLines[0], "Header one");
    EXPECT_EQ(back.Preferences[1], 1);
    EXPECT_EQ(back.Preferences[4], 1);
    EXPECT_EQ(back.Preferences[35], 4);
    EXPECT_EQ(back.GainDiveText, "1.25");
}

TEST(PreferencesDialogTest, GainSpecsOfZeroFallBackToTheStandardDive) {
    PrefRig r;
    r.WritePrefs();
    r.win.Open();
    // List 4 at 1 with an empty dive and a roll of 0 makes OK say kGainFallbackText and set
    // GainSpecsMode and item 4 back to 0, in memory and in the file.
    r.Choose(4, 1);
    r.Type(2, "");
    r.Type(5, "0");
    r.host.ExpectMessage(kGainFallbackText, MsgAnswer::Ok);
    r.form.Command1[kPrefOk].UserClick();
    EXPECT_TRUE(r.host.Problems().empty());
    EXPECT_EQ(r.m.prefs.GainSpecsMode, 0);
    EXPECT_EQ(r.m.prefs.Preferences[4], 0);
    UserPreferences back;
    ReadPreferencesFile(back, r.data.path(), [](const RunFault&) {});
    EXPECT_EQ(back.Preferences[4], 0);
}

TEST(PreferencesDialogTest, ToeConventionChangeTurnsTheToeOfBothEnds) {
    PrefRig r;
    r.WritePrefs();
    auto& cells = r.m.specs.PointSpecText;
    // Row 39 of each end holds the toe in columns 0 and 3; row 38 is set alike to show that only
    // row 39 turns.
    cells(0, 39, 0) = "0.125";
    cells(0, 39, 3) = " .125";
    cells(1, 39, 0) = "-0.25";
    cells(1, 39, 3) = "";
    cells(0, 38, 0) = "0.125";
    r.win.Open();
    r.Choose(18, 1);
    r.form.Command1[kPrefOk].UserClick();
    // Each value's sign turns and it is rewritten without a leading 0 or blank: "0.125" and "
    // .125" both become "-.125", and "-0.25" becomes ".25".
    EXPECT_EQ(cells(0, 39, 0), "-.125");
    EXPECT_EQ(cells(0, 39, 3), "-.125");
    EXPECT_EQ(cells(1, 39, 0), ".25");
    EXPECT_EQ(cells(1, 39, 3), "");       // no toe to turn
    EXPECT_EQ(cells(0, 38, 0), "0.125");  // other rows stay
    // Back again: the same toe in the first convention.
    r.win.Open();
    // Position 0 turns them back, again without the leading 0: ".125" and "-.25".
    r.Choose(18, 0);
    r.form.Command1[kPrefOk].UserClick();
    EXPECT_EQ(cells(0, 39, 0), ".125");
    EXPECT_EQ(cells(1, 39, 0), "-.25");
}

TEST(PreferencesDialogTest, UnitSwitchAnsweredNoKeepsEverything) {
    PrefRig r;
    r.WritePrefs();
    const std::string before = r.PrefFile();
    // Gives the suspension a name, which the question then quotes.
    r.m.specs.CurrentFileName = "Double A-Arm Front";
    r.win.Open();
    r.Choose(26, 1);
    r.host.ExpectMessage("Are you sure you want to switch from English Inputs to Metric Inputs?", MsgAnswer::No);
    r.form.Command1[kPrefOk].UserClick();
    ASSERT_TRUE(r.host.Problems().empty());
    const Prompt& q = r.host.Prompts().back();
    EXPECT_EQ(q.title, "Switch from English Inputs to Metric Inputs ?");
    EXPECT_EQ(q.buttons, MsgButtons::YesNo);
    // Button 2, No, is the default; answering No leaves the dialog open, list 26 back at 0, list
    // 20 in inches again, item 26 at 0 and the file byte for byte as before.
    EXPECT_EQ(q.defaultButton, 2);
    EXPECT_EQ(q.text,
              "Are you sure you want to switch from English Inputs to Metric Inputs?\r\rThis will cause all the "
              "dimensions for the current Suspension Double A-Arm Front, and all files you 'Open' from the Library "
              "that were saved in English Inputs units, to be converted to Metric Inputs units.\r\rIf you are not "
              "sure, click on 'No' now.");
    EXPECT_TRUE(r.form.Loaded());
    EXPECT_EQ(r.List(26).ListIndex(), 0);
    EXPECT_EQ(r.List(20).List(0), "Moves .10 inches");
    EXPECT_EQ(r.m.prefs.Preferences[26], 0);
    EXPECT_EQ(r.PrefFile(), before);
}

TEST(PreferencesDialogTest, SwitchingUnitsConvertsTheSuspensionAfterWritingTheFileAndBack) {
    PrefRig r;
    r.LoadExample("Double A-Arm Front");
    r.WritePrefs();
    const std::string wheelbase = r.m.specs.SpecText[32];
    const std::string point = r.m.specs.PointSpecText(0, 0, 0);
    ASSERT_GT(Val(wheelbase), 0);
    ASSERT_GT(Val(point), 0);
    // Set to 3 so the conversion can be seen resetting it to 0.
    r.m.points.EndReferenceFront = 3;
    // The file already says metric when the conversion runs (it reloads the row titles last).
    std::string fileAtConversion;
    r.files.onRowTitles = [&] { fileAtConversion = r.PrefFile(); };

    r.win.Open();
    r.Choose(26, 1);
    // Yes to the switch, then OK to the notice that the open suspension was saved in inches while
    // the program is now set to centimeters.
    r.host.ExpectMessage("to Metric Inputs?", MsgAnswer::Yes)
        .ExpectMessage("Was saved with Inches dimensions but the program is set to Centimeters", MsgAnswer::Ok);
    r.form.Command1[kPrefOk].UserClick();
    ASSERT_TRUE(r.host.Problems().empty());
    EXPECT_NE(fileAtConversion.find("\r\n 1 \r\n"), std::string::npos);
    UserPreferences back;
    ReadPreferencesFile(back, r.data.path(), [](const RunFault&) {});
    EXPECT_EQ(back.Preferences[26], 1);
    // Lengths times 2.54, written "####.##"; the per-end results forgotten; metric row titles.
    EXPECT_EQ(r.m.specs.SpecText[32], Format(Val(wheelbase) * 2.54, "####.##"));
    EXPECT_EQ(r.m.specs.PointSpecText(0, 0, 0), Format(Val(point) * 2.54, "####.##"));
    EXPECT_EQ(r.m.points.EndReferenceFront, 0);
    EXPECT_EQ(r.m.points.FrontRollCenterHeight, kMissingValue);
    EXPECT_EQ(r.m.prefs.LengthUnitText, ", cm");
    EXPECT_DOUBLE_EQ(r.m.prefs.LengthFactor, 2.54);

    r.win.Open();
    r.Choose(26, 0);
    r.host.ExpectMessage("switch from Metric Inputs to English Inputs?", MsgAnswer::Yes)
        .ExpectMessage("Was saved with Centimeters dimensions but the program is set to Inches", MsgAnswer::Ok);
    r.form.Command1[kPrefOk].UserClick();
    ASSERT_TRUE(r.host.Problems().empty());
    // The round trip comes back within 0.003 of the first values, as each conversion stores
    // rounded text.
    EXPECT_NEAR(Val(r.m.specs.SpecText[32]), Val(wheelbase), 0.003);
    EXPECT_NEAR(Val(r.m.specs.PointSpecText(0, 0, 0)), Val(point), 0.003);
    EXPECT_EQ(r.m.prefs.LengthUnitText, ", in");
}

TEST(PreferencesDialogTest, AlternateLocationIsConfirmedAndAnEmptyPathRefused) {
    // The path field takes 60 characters.
    const fs::path other = fs::temp_directory_path() / ("kvp" + std::to_string(::getpid()));
    fs::create_directories(other);
    const std::string otherPath = other.string();
    PrefRig r;
    r.WritePrefs();
    const std::string own = r.data.path().string();

    // On with an empty path: refused, nothing asked, the dialog stays.
    r.win.Open();
    r.Choose(14, 1);
    r.host.ExpectMessage(kEmptyPathText, MsgAnswer::Ok);
    r.form.Command1[kPrefOk].UserClick();
    EXPECT_TRUE(r.form.Loaded());
    EXPECT_EQ(r.m.prefs.Preferences[14], 0);

    // On with a path: No puts the list back.
    r.Type(4, otherPath);
    r.host.ExpectMessage("You have selected to now use the Alternate Location for your data files:", MsgAnswer::No);
    r.form.Command1[kPrefOk].UserClick();
    // The location question carries kLocationQuestionTitle, has No as its default and names the
    // typed path.
    EXPECT_EQ(r.host.Prompts().back().title, kLocationQuestionTitle);
    EXPECT_EQ(r.host.Prompts().back().defaultButton, 2);
    EXPECT_NE(r.host.Prompts().back().text.find("have copied these folders to the new path of   " + otherPath),
              std::string::npos);
    // List 14 back at 0 disables box 4 again.
    EXPECT_EQ(r.List(14).ListIndex(), 0);
    EXPECT_FALSE(r.Field(4).Enabled());
    EXPECT_TRUE(r.form.Loaded());

    // Yes: the library moves there.
    r.Choose(14, 1);
    r.host.ExpectMessage("use the Alternate Location", MsgAnswer::Yes);
    r.form.Command1[kPrefOk].UserClick();
    // Yes makes the typed folder the program folder and closes the dialog.
    EXPECT_EQ(r.m.prefs.ProgramFolder, otherPath);
    EXPECT_FALSE(r.form.Loaded());

    // The same path in surrounding blanks asks nothing; in other letter case it asks nothing either,
    // but that names another folder here, which is warned about.
    r.win.Open();
    EXPECT_EQ(r.Field(4).Text(), otherPath);
    r.Type(4, "  " + otherPath + " ");
    r.form.Command1[kPrefOk].UserClick();
    EXPECT_EQ(r.m.prefs.ProgramFolder, otherPath);
    r.win.Open();
    std::string changedCase = otherPath;
    for (char& c : changedCase) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    r.Type(4, changedCase);
    r.host.ExpectMessage("does not exist", MsgAnswer::Ok);
    r.form.Command1[kPrefOk].UserClick();
    EXPECT_TRUE(r.host.Problems().empty());
    EXPECT_EQ(r.m.prefs.ProgramFolder, own);

    // A changed path is asked with Yes as default; a missing folder is warned about and the
    // library stays in the own folder.
    r.win.Open();
    const std::string missing = otherPath + "/missing";
    r.Type(4, missing);
    // The question names the stored path, now the upper-cased one, as the one being replaced.
    r.host.ExpectMessage("Alternate Location " + missing + " instead of the " + changedCase, MsgAnswer::Yes)
        .ExpectMessage("does not exist", MsgAnswer::Ok);
    r.form.Command1[kPrefOk].UserClick();
    // That question, the prompt before the last, has Yes (button 1) as its default.
    EXPECT_EQ(r.host.Prompts()[r.host.Prompts().size() - 2].defaultButton, 1);
    EXPECT_EQ(r.m.prefs.ProgramFolder, own);
    // The missing path is still kept as AlternateDataFolder while the library stays in the own
    // folder.
    EXPECT_EQ(r.m.prefs.AlternateDataFolder, missing);

    // Off again: the question names the own folder.
    r.win.Open();
    r.Choose(14, 0);
    r.host.ExpectMessage("use the original default Location", MsgAnswer::Yes);
    r.form.Command1[kPrefOk].UserClick();
    EXPECT_NE(r.host.Prompts().back().text.find("original default path of   " + own), std::string::npos);
    EXPECT_EQ(r.m.prefs.ProgramFolder, own);
    EXPECT_TRUE(r.host.Problems().empty());
    // Removes the folder made for this test.
    fs::remove_all(other);
}

TEST(PreferencesDialogTest, OtherButtonsAndLosingTheActivation) {
    PrefRig r;
    r.WritePrefs();
    // Two tips marked as shown at different counts; restarting the tips puts each back at 0 and
    // keeps the dialog open.
    r.m.session.TipShown[4] = 2;
    r.m.session.TipShown[39] = 1;
    r.win.Open();
    r.host.ExpectMessage(kTipsRestartedText, MsgAnswer::Ok);
    r.form.Command1[kPrefRestartTips].UserClick();
    EXPECT_EQ(r.m.session.TipShown[4], 0);
    EXPECT_EQ(r.m.session.TipShown[39], 0);
    EXPECT_TRUE(r.form.Loaded());
    // Without a help or colours window their buttons are off.
    EXPECT_FALSE(r.form.Command1[kPrefHelp].Enabled());
    EXPECT_FALSE(r.form.Command1[kPrefGraphColors].Enabled());

    // Cancel stores nothing.
    r.Choose(9, 1);
    r.form.Command1[kPrefCancel].UserClick();
    EXPECT_FALSE(r.form.Loaded());
    EXPECT_EQ(r.m.prefs.Preferences[9], 0);

    // Help keeps the dialog open behind its window; another window's activation closes it.
    Form help(r.host, "HelpForm");
    r.win.Links().ShowHelpWindow = [&] { help.Show(); };
    r.win.Open();
    r.form.Command1[kPrefHelp].UserClick();
    // Help sets the topic to 568 and marks a child form open; activating the dialog again clears
    // that mark, and activating the help form then unloads the dialog.
    EXPECT_EQ(r.m.session.HelpTopic, 568);
    EXPECT_EQ(r.m.session.ChildFormOpen, 1);
    EXPECT_TRUE(r.form.Loaded());
    r.form.UserActivate();
    EXPECT_EQ(r.m.session.ChildFormOpen, 0);
    help.UserActivate();
    EXPECT_FALSE(r.form.Loaded());
    EXPECT_TRUE(r.host.Problems().empty());
}

}  // namespace
}  // namespace kv
