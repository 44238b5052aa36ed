/*
 * Tests the window that starts a new suspension from the open one, and the helper that suggests
 * the next file name. Most tests build a NewSuspensionRig, which copies an example into
 * "Street\Test7", opens it and then opens the window. They click the form's boxes, menus and
 * buttons as a person would, then check the model's specs, the files in the library and the
 * prompts. Each prompt is queued on the host with ExpectMessage or ExpectInput before the click
 * that raises it, and most tests end with ExpectNoProblems.
 */
#include "shell/new_suspension_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/suspension_file_format.h"
#include "menu_rig.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::kShipped;
using testing_menus::MenuRig;
using testing_menus::ReadBytes;

// The suggestion keeps the name's length where it can. A trailing digit counts up with carry
// ("Test19" to "Test20"), and all nines wrap to zeros ("Test99" to "Test00"). A carry past a
// letter overwrites that letter ("Run9" to "Ru10"). A last letter that is not a digit becomes "1"
// ("Untitled" to "Untitle1"). Only a name made of nines alone grows ("9" to "10").
TEST(NewFileNameTest, TheNextNameCountsTheLastDigitUp) {
    const std::pair<const char*, const char*> cases[] = {
        {"Test7", "Test8"}, {"Test19", "Test20"}, {"Test99", "Test00"},
        {"Run9", "Ru10"},   {"9", "10"},          {"Untitled", "Untitle1"},
        {"", ""},           {"Run3", "Run4"},     {"a", "1"},
        {"x9", "10"},
    };
    // Streaming the name into a failed check shows which case it was.
    for (const auto& [name, next] : cases) EXPECT_EQ(NextFileNameSuggestion(name), next) << name;
}

// The main window over the seeded library with "Street\Test7" (a copy of an example) open, and the
// new-suspension window beside it.
struct NewSuspensionRig : MenuRig {
    // The comments are put both in the model and in the main window's box, so the two agree; the
    // window's Text1 is later expected to show them.
    NewSuspensionRig() {
        CopyExample("Double A-Arm Front", "Street", "Test7");
        Open("Street", "Test7");
        m.specs.TestComments = "pattern comments\r\n";
        frm.Text2.Text = m.specs.TestComments;
    }
    // Each link records a call, tagged with the session's tip or help number, so tests can count
    // them, as with Count("tip 18").
    NewSuspensionLinks LinksFor() {
        NewSuspensionLinks l;
        l.ShowVehicleSpecs = [this] { calls.push_back("vehicle specs"); };
        l.ShowTip = [this] { calls.push_back("tip " + std::to_string(m.session.TipNumber)); };
        l.ShowHelpWindow = [this] { calls.push_back("help " + std::to_string(m.session.HelpTopic)); };
        return l;
    }
    void OpenWindow() {
        // The pending mark is set before Open. Start and Cancel are expected to clear it, and a
        // failed save to leave it at 1.
        m.session.NewTestPending = 1;
        window.Open();
        ASSERT_TRUE(form.Loaded());
    }
    SuspensionFileContent ReadLibraryFile(const std::string& category, const std::string& name) {
        // A parse failure reports the parser's problem text, then returns whatever content it has.
        SuspensionFileParse parse = ParseSuspensionFile(ReadBytes(Library() / category / name));
        EXPECT_TRUE(parse.ok) << parse.problem;
        return parse.content;
    }

    // The form is declared before the window because members are built in declaration order and
    // the window takes the form by reference. LinksFor also runs while the window is built.
    FrmNewTest form{host};
    NewSuspensionWindow window{m, host, form, win, kShipped, LinksFor()};
};

TEST(NewSuspensionWindowTest, LoadOffersTheNextNameInTheCurrentCategory) {
    NewSuspensionRig rig;
    // "Dirt" is made before Open so the category list has it.
    fs::create_directories(rig.Library() / "Dirt");
    rig.m.specs.SpecsChanged = 1;
    rig.OpenWindow();
    FrmNewTest& f = rig.form;
    EXPECT_EQ(f.Caption(), "Starting a New Suspension");
    // The open file's name "Test7" gives "Test8" by the rule tested above.
    EXPECT_EQ(f.SpecData[0].Text(), "Test8");
    EXPECT_EQ(f.Label1[0].Caption(), "Customer Name for New Suspension");
    EXPECT_EQ(f.Frame3D1.Caption(), "Pick Specs to Keep, based on current [ Test7 ]");
    EXPECT_EQ(f.Check1[kKeepOtherSpecs].Value(), 1);
    EXPECT_EQ(f.Check1[kKeepComments].Value(), 1);
    EXPECT_EQ(f.Check1[kKeepMeasurements].Value(), 0);
    EXPECT_EQ(f.Check1[kKeepSteering].Value(), 0);
    EXPECT_EQ(f.Text1.Text(), "pattern comments\r\n");
    EXPECT_TRUE(f.Text1.Enabled());
    // This button sits off the form at -400, out of view. The Cancel test reaches it through its
    // click handler, where Esc leaves the edits.
    EXPECT_EQ(f.Command3[0].Left(), -400);
    EXPECT_EQ(f.cmbSpecData[0].Text(), "Street");
    EXPECT_EQ(f.cmbSpecData[0].ListCount(), 3);
    EXPECT_EQ(rig.m.session.DialogCategory, "Street");
    // The working copy holds the pattern for Cancel, with its change mark.
    EXPECT_TRUE(fs::exists(rig.data.path() / "3dcURDAT.DOD"));
    // The first activation shows the tip for a loaded suspension and the summaries.
    f.UserActivate();
    EXPECT_EQ(rig.Count("tip 18"), 1);
    EXPECT_NE(f.Label2[0].Caption().find("Summary of Selected 'Other Specs'"), std::string::npos);
    EXPECT_EQ(f.Label2[1].Caption(),
              "All Suspension Data will be blanked out for the new Suspension (except steering system data)");
    rig.ExpectNoProblems();
}

// Another category, "Zeta", is present, yet "my-tests" is chosen rather than the open file's
// category, EXAMPLES.
TEST(NewSuspensionWindowTest, TheExamplesCategoryIsNeverPreselected) {
    MenuRig rig;
    rig.Open("EXAMPLES", "Double A-Arm Front");
    FrmNewTest form{rig.host};
    NewSuspensionWindow window{rig.m, rig.host, form, rig.win, kShipped};
    fs::create_directories(rig.Library() / "my-tests");
    fs::create_directories(rig.Library() / "Zeta");
    window.Open();
    EXPECT_EQ(form.cmbSpecData[0].Text(), "my-tests");
    // "Front" ends in a letter, so its last letter becomes "1".
    EXPECT_EQ(form.SpecData[0].Text(), "Double A-Arm Fron1");
    rig.ExpectNoProblems();
}

TEST(NewSuspensionWindowTest, StartWritesTheNewFileAndBlanksWhatIsNotKept) {
    // One field per keep box, each set to 1 to keep and 0 to blank.
    struct Case {
        int other, measurements, steering, comments;
    };
    // All kept, none kept, and two mixes that separate steering from the other measurements.
    const Case cases[] = {{1, 1, 1, 1}, {0, 0, 0, 0}, {1, 1, 0, 1}, {0, 0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.other << c.measurements << c.steering << c.comments);
        NewSuspensionRig rig;
        Specs& sp = rig.m.specs;
        // A copy of the specs taken before the window opens, to compare against after Start.
        const Specs pattern = sp;
        const std::string patternFile = ReadBytes(rig.Library() / "Street" / "Test7");
        rig.OpenWindow();
        FrmNewTest& f = rig.form;
        f.Check1[kKeepOtherSpecs].Value = c.other;
        f.Check1[kKeepMeasurements].Value = c.measurements;
        f.Check1[kKeepSteering].Value = c.steering;
        f.Check1[kKeepComments].Value = c.comments;
        EXPECT_EQ(f.Text1.Enabled(), c.comments == 1);
        // A cell of the main window's grid is filled first, to show that Start clears it.
        rig.frm.Grid1.SetTextMatrix(41, 2, "grid value");
        f.mnuStartNewTest.UserClick();

        EXPECT_FALSE(f.Loaded());
        EXPECT_EQ(rig.m.session.NewTestPending, 0);
        EXPECT_EQ(sp.CurrentFileName, "Test8");
        EXPECT_EQ(sp.CurrentCategory, "Street");
        EXPECT_EQ(sp.CurrentFilePath, (rig.Library() / "Street" / "Test8").string());
        EXPECT_EQ(rig.m.session.SuspensionLoaded, 1);
        EXPECT_EQ(sp.SpecsChanged, 0);
        EXPECT_EQ(rig.frm.Grid1.TextMatrix(41, 2), "");
        // The pattern's own file is untouched.
        EXPECT_EQ(ReadBytes(rig.Library() / "Street" / "Test7"), patternFile);

        // Specs 30 to 79 are the ones the "other" box governs. When that box is not kept,
        // list-kind specs become "-1", except 38 and 39, and all others become empty. Specs 29 and
        // 80 are checked below to show the edges are never touched.
        for (int k = 30; k <= 79; ++k) {
            std::string want = pattern.SpecText[k];
            if (c.other == 0) want = sp.SpecKind[k] == kSpecList && k != 38 && k != 39 ? "-1" : "";
            EXPECT_EQ(sp.SpecText[k], want) << "spec " << k;
        }
        EXPECT_EQ(sp.SpecText[29], pattern.SpecText[29]);
        EXPECT_EQ(sp.SpecText[80], pattern.SpecText[80]);
        // In point table 0, rows above 40 are always kept. Rows 6 and 8 to 12 follow the steering
        // box, and the rest follow the measurements box. For example, with case {1,1,0,1}, row 9
        // is blanked and row 3 kept. Table 1 is always kept.
        for (int row = 0; row <= 50; ++row) {
            const bool steeringRow = row == 6 || (row >= 8 && row <= 12);
            const bool kept = row > 40 || (steeringRow ? c.steering == 1 : c.measurements == 1);
            for (int col = 0; col <= 5; ++col) {
                EXPECT_EQ(sp.PointSpecText(0, row, col), kept ? pattern.PointSpecText(0, row, col) : "")
                    << "row " << row << " col " << col;
                EXPECT_EQ(sp.PointSpecText(1, row, col), pattern.PointSpecText(1, row, col));
            }
        }
        EXPECT_EQ(sp.TestComments, c.comments == 1 ? "pattern comments\r\n" : "");

        // The new file holds the blanked suspension.
        const SuspensionFileContent file = rig.ReadLibraryFile("Street", "Test8");
        // Spot checks that the written file matches the model: one spec, one measurement row, one
        // steering row and the comments.
        EXPECT_EQ(file.specs[30], sp.SpecText[30]);
        EXPECT_EQ(file.cells(0, 3, 0), sp.PointSpecText(0, 3, 0));
        EXPECT_EQ(file.cells(0, 8, 1), sp.PointSpecText(0, 8, 1));
        EXPECT_EQ(file.comments[0], sp.TestComments);
        rig.ExpectNoProblems();
    }
}

TEST(NewSuspensionWindowTest, RefusalsChangeNothing) {
    NewSuspensionRig rig;
    rig.OpenWindow();
    FrmNewTest& f = rig.form;
    const Specs before = rig.m.specs;
    const auto expectUnchanged = [&] {
        EXPECT_TRUE(f.Loaded());
        EXPECT_EQ(rig.m.specs.SpecText, before.SpecText);
        EXPECT_EQ(rig.m.specs.PointSpecText, before.PointSpecText);
        EXPECT_EQ(rig.m.specs.CurrentFilePath, before.CurrentFilePath);
    };

    // A name of only spaces counts as missing.
    f.SpecData[0].Text = "   ";
    rig.host.ExpectMessage(kNewNameMissing, MsgAnswer::Ok);
    f.mnuStartNewTest.UserClick();
    EXPECT_EQ(rig.host.Prompts().back().icon, MsgIcon::Critical);
    expectUnchanged();

    // A name that names a folder is refused by the name check.
    f.SpecData[0].Text = "..\\Elsewhere";
    // The expected text is matched as a part of the message, as the full texts checked below show.
    // An empty part leaves the wording unchecked.
    rig.host.ExpectMessage("", MsgAnswer::Ok);
    f.mnuStartNewTest.UserClick();
    expectUnchanged();

    // The existing file: No keeps it, with advice.
    fs::create_directories(rig.Library() / "Street");
    const std::string existing = ReadBytes(rig.Library() / "Street" / "Test7");
    // The surrounding spaces are trimmed, so this names the existing Test7.
    f.SpecData[0].Text = " Test7 ";
    rig.host.ExpectMessage("Already exists.", MsgAnswer::No);
    rig.host.ExpectMessage("Change either the New Suspension Name or New Customer Name or both", MsgAnswer::Ok);
    f.mnuStartNewTest.UserClick();
    // The advice comes after the question, so the question is the second-to-last prompt.
    const Prompt& question = rig.host.Prompts()[rig.host.Prompts().size() - 2];
    EXPECT_EQ(question.text,
              "This file:\r\r      STREET\\Test7\r\rAlready exists.  Do you want to use this file name anyway?\r\r"
              "It is recommended you answer No because any data in the existing file will be erased.");
    EXPECT_EQ(question.title, std::optional<std::string>("File Name Already Exists"));
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.icon, MsgIcon::Exclamation);
    // Button 2, No, is the default.
    EXPECT_EQ(question.defaultButton, 2);
    EXPECT_EQ(ReadBytes(rig.Library() / "Street" / "Test7"), existing);
    expectUnchanged();

    // Yes overwrites it.
    f.Check1[kKeepMeasurements].Value = 0;
    rig.host.ExpectMessage("Already exists.", MsgAnswer::Yes);
    f.mnuStartNewTest.UserClick();
    EXPECT_FALSE(f.Loaded());
    EXPECT_NE(ReadBytes(rig.Library() / "Street" / "Test7"), existing);
    EXPECT_EQ(rig.ReadLibraryFile("Street", "Test7").cells(0, 3, 0), "");
    rig.ExpectNoProblems();
}

TEST(NewSuspensionWindowTest, TheExamplesCategoryIsRefused) {
    MenuRig rig;
    rig.Open("EXAMPLES", "Double A-Arm Front");
    FrmNewTest form{rig.host};
    NewSuspensionWindow window{rig.m, rig.host, form, rig.win, kShipped};
    // A file stands where "my-tests" would be made for the window: the examples are all it lists.
    testing_menus::WriteBytes(rig.Library() / "my-tests", "x");
    window.Open();
    // Only the examples' category in the library: the refusal tells how to add one.
    ASSERT_EQ(form.cmbSpecData[0].ListCount(), 1);
    form.SpecData[0].Text = "Mine";
    const std::size_t asked = rig.host.Prompts().size();
    rig.host.ExpectMessage("different Customer Name than 'EXAMPLES'", MsgAnswer::Ok);
    form.mnuStartNewTest.UserClick();
    ASSERT_EQ(rig.host.Prompts().size(), asked + 1) << ::testing::PrintToString(rig.host.Problems());
    EXPECT_EQ(rig.host.Prompts().back().text,
              "The program requires that you choose a different Customer Name than 'EXAMPLES'.  Mixing in your New "
              "Tests with the Examples provided with the program may cause confusion in the future.\r\rClick on the "
              "Add button and enter a New Customer Name.  Customer Names can also be other categories, like Race "
              "Classes (Late Model, Modified, etc.).");
    EXPECT_FALSE(fs::exists(rig.Library() / "EXAMPLES" / "Mine"));
    EXPECT_TRUE(form.Loaded());

    // With another category beside it the refusal is the short one.
    fs::create_directories(rig.Library() / "examples2");
    // The list is refilled so "examples2" appears. Index 0 is asserted to be EXAMPLES before the
    // click.
    window.FillNewCategoryList();
    form.cmbSpecData[0].ListIndex = 0;
    ASSERT_EQ(form.cmbSpecData[0].Text(), "EXAMPLES");
    rig.host.ExpectMessage("different Customer Name", MsgAnswer::Ok);
    form.mnuStartNewTest.UserClick();
    ASSERT_EQ(rig.host.Prompts().size(), asked + 2) << ::testing::PrintToString(rig.host.Problems());
    // The short refusal leaves out the advice to use the Add button.
    EXPECT_EQ(rig.host.Prompts().back().text.find("Add button"), std::string::npos);
    EXPECT_FALSE(fs::exists(rig.Library() / "EXAMPLES" / "Mine"));
    rig.ExpectNoProblems();
}

TEST(NewSuspensionWindowTest, AFailedSaveStopsTheStart) {
    NewSuspensionRig rig;
    rig.OpenWindow();
    FrmNewTest& f = rig.form;
    // A folder stands where the new file would go: the writer cannot replace it.
    fs::create_directories(rig.Library() / "Street" / "Test8");
    const Specs before = rig.m.specs;
    f.Check1[kKeepMeasurements].Value = 0;
    rig.host.ExpectMessage("", MsgAnswer::Ok);
    f.mnuStartNewTest.UserClick();
    EXPECT_TRUE(f.Loaded());
    EXPECT_EQ(rig.m.specs.CurrentFilePath, before.CurrentFilePath);
    EXPECT_EQ(rig.m.specs.CurrentFileName, "Test7");
    EXPECT_EQ(rig.m.specs.PointSpecText, before.PointSpecText);
    EXPECT_EQ(rig.m.specs.SpecText, before.SpecText);
    EXPECT_EQ(rig.m.specs.TestComments, before.TestComments);
    // The window stays open and the pending mark stays set, so the person can try again.
    EXPECT_EQ(rig.m.session.NewTestPending, 1);
    rig.ExpectNoProblems();
}

TEST(NewSuspensionWindowTest, CancelRestoresTheSpecsAndTheChangeMark) {
    NewSuspensionRig rig;
    rig.m.specs.SpecsChanged = 0;
    rig.OpenWindow();
    const Specs before = rig.m.specs;
    // Edits made through "See Specs".
    rig.form.Command1[0].UserClick();
    EXPECT_EQ(rig.Count("vehicle specs"), 1);
    EXPECT_EQ(rig.m.session.ChildFormOpen, 1);
    rig.form.RaiseDeactivate();
    EXPECT_TRUE(rig.form.Loaded());
    rig.m.specs.SpecText[30] = "99";
    rig.m.specs.SpecsChanged = 1;

    rig.form.mnuCancel.UserClick();
    EXPECT_FALSE(rig.form.Loaded());
    // Cancel brings back both the spec value and the clear change mark from the working copy.
    EXPECT_EQ(rig.m.specs.SpecText[30], before.SpecText[30]);
    EXPECT_EQ(rig.m.specs.SpecsChanged, 0);
    EXPECT_EQ(rig.m.session.NewTestPending, 0);

    // Esc leaves the edits; losing the activation closes the window.
    rig.OpenWindow();
    rig.m.specs.SpecText[30] = "98";
    rig.form.Command3[0].OnClick();
    EXPECT_FALSE(rig.form.Loaded());
    EXPECT_EQ(rig.m.specs.SpecText[30], "98");
    rig.m.session.TipShown[kTipNewFromLoaded] = 1;
    rig.OpenWindow();
    // With no child form open this time, the deactivation below closes the window and clears the
    // pending mark.
    EXPECT_EQ(rig.m.session.ChildFormOpen, 0);
    rig.form.RaiseDeactivate();
    EXPECT_FALSE(rig.form.Loaded());
    EXPECT_EQ(rig.m.session.NewTestPending, 0);
    rig.ExpectNoProblems();
}

TEST(NewSuspensionWindowTest, AddCreatesAndSelectsACategory) {
    NewSuspensionRig rig;
    rig.OpenWindow();
    FrmNewTest& f = rig.form;
    // The three answers are consumed in order within one click. The first is refused as an
    // existing name and the second by the name check. The third is trimmed to "Dirt", and the
    // folder is made.
    rig.host.ExpectInput("Enter a new Customer name", "Street");
    rig.host.ExpectMessage("This Customer Name already exists.  Try another.", MsgAnswer::Ok);
    rig.host.ExpectInput("Enter a new Customer name", "a/b");
    rig.host.ExpectMessage("", MsgAnswer::Ok);
    rig.host.ExpectInput("Enter a new Customer name", "  Dirt ");
    f.Command2[1].UserClick();
    EXPECT_TRUE(fs::is_directory(rig.Library() / "Dirt"));
    EXPECT_EQ(f.cmbSpecData[0].Text(), "Dirt");
    EXPECT_EQ(rig.m.session.DialogCategory, "Dirt");
    // The new file goes there.
    f.mnuStartNewTest.UserClick();
    EXPECT_TRUE(fs::exists(rig.Library() / "Dirt" / "Test8"));

    // An empty answer ends the command.
    rig.OpenWindow();
    rig.host.ExpectInput("Enter a new Customer name", "");
    rig.form.Command2[1].UserClick();
    EXPECT_EQ(rig.form.cmbSpecData[0].Text(), "Dirt");
    rig.ExpectNoProblems();
}

TEST(NewSuspensionWindowTest, CancelWithNoSuspensionLoadedNamesNone) {
    MenuRig rig;
    FrmNewTest form{rig.host};
    // Empty links: no test here reaches a link.
    NewSuspensionWindow window{rig.m, rig.host, form, rig.win, kShipped, NewSuspensionLinks{}};
    ASSERT_NE(rig.m.session.SuspensionLoaded, 1);
    rig.win.SetMainCaption();
    const std::string caption = rig.frm.Caption();
    const std::string name = rig.m.specs.CurrentFileName;
    rig.m.session.NewTestPending = 1;
    window.Open();
    ASSERT_TRUE(form.Loaded());
    form.mnuCancel.UserClick();
    EXPECT_FALSE(form.Loaded());
    EXPECT_NE(rig.m.session.SuspensionLoaded, 1);
    EXPECT_EQ(rig.m.specs.CurrentFileName, name);
    EXPECT_EQ(rig.frm.Caption(), caption);
    // Cancel must not name a file when none was loaded: the caption is unchanged and has no
    // placeholder name.
    EXPECT_EQ(caption.find("Untitled"), std::string::npos) << caption;
}

}  // namespace
}  // namespace kv
