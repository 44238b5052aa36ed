// The Import command of the program: its notice, then the open dialog, whose opens take the other
// programs' files through the importers.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/example_library.h"
#include "files/suspension_file_reader.h"
#include "forms/rtrvfile.h"
#include "main_window_rig.h"
#include "shell/application.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::kShipped;
using testing_main::TempFolder;

TEST(ImportCommandTest, TheNoticeThenTheLibraryOpenTakesForeignFiles) {
    TempFolder data;
    // The example library must be copied into the data folder first, and the test stops if that
    // fails.
    ASSERT_TRUE(SeedExampleLibrary(kShipped, data.path()).ok);
    fs::create_directories(data.path() / "3D-Data" / "Imports");
    fs::copy_file(fs::path(KV_FIXTURES_DIR) / "files" / "wishbone.200",
                  data.path() / "3D-Data" / "Imports" / "CAR.200");
    // The 2D file is copied without an extension, so its kind must come from its contents.
    fs::copy_file(fs::path(KV_FIXTURES_DIR) / "files" / "twod_sibling.dod",
                  data.path() / "3D-Data" / "Imports" / "Sibling");
    ScriptedHost host;
    host.SetClock(12 * 3600.0, 0.05);
    {
        Application app(host, kShipped, data.path());
        Model& m = app.TheModel();
        // Points the program at the data folder, so the open dialog lists the seeded library and
        // the Imports category.
        m.prefs.ProgramFolder = data.path().string();
        FrmMain& f = app.Main();
        f.Show();
        f.Enabled = true;
        // The File menu is opened first, as a user would, before the Import item's state is read.
        f.mnuFile.UserClick();
        ASSERT_TRUE(f.mnuImport.Enabled());
        // The notice is answered with Ok; only after it does the open dialog load.
        host.ExpectMessage("can read suspension files from", MsgAnswer::Ok);
        f.mnuImport.UserClick();
        Rtrvfile& d = app.Dialogs().OpenDialog();
        ASSERT_TRUE(d.Loaded());
        // Selects every row whose text equals item. An ASSERT inside a lambda returns only from
        // the lambda, so a miss is reported but the test goes on.
        const auto choose = [](ListBox& list, const std::string& item) {
            for (int i = 0; i < list.ListCount(); ++i) {
                if (list.List(i) == item) list.UserSelect(i);
            }
            ASSERT_EQ(list.Text(), item);
        };
        // A click previews the file with its mark; Open imports it.
        choose(d.List1, "Imports");
        choose(d.List2, "CAR.200");
        EXPECT_EQ(d.Label6.Caption(), "Preview: (BTS File)");
        EXPECT_EQ(d.Text1.Text(), "BTS demo car - double wishbone\r\n");
        // Open imports the selected file and unloads the dialog.
        d.Command1.UserClick();
        EXPECT_FALSE(d.Loaded());
        // Records the kind of file opened: 4 after this BTS import, 1 after the Pivotane one
        // below.
        EXPECT_EQ(m.session.OpenFileKind, 4);
        EXPECT_EQ(m.session.SuspensionLoaded, 1);
        EXPECT_EQ(m.specs.PointSpecText(0, 3, 0), "12.500");
        EXPECT_EQ(m.specs.CurrentFileName, "CAR.200");
        // The main screen's comment box shows the file's first line, ending CR LF as in the
        // preview.
        EXPECT_EQ(f.Text2.Text(), "BTS demo car - double wishbone\r\n");

        // The second import reuses the same dialog object d, which loads again after the notice.
        host.ExpectMessage("can read suspension files from", MsgAnswer::Ok);
        f.mnuImport.UserClick();
        choose(d.List1, "Imports");
        choose(d.List2, "Sibling");
        EXPECT_EQ(d.Label6.Caption(), "Preview: (Pivotane v1.1)");
        // The Pivotane import raises a further message of its own, answered with Ok before it
        // completes.
        host.ExpectMessage("in this Pivotane file", MsgAnswer::Ok);
        d.Command1.UserClick();
        EXPECT_EQ(m.session.OpenFileKind, 1);
        EXPECT_EQ(m.specs.PointSpecText(0, 33, 0), "22.5");
        // The category follows the folder the file came from.
        EXPECT_EQ(m.specs.CurrentCategory, "Imports");
        EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems());
    }
}

// A text file named ".200" is not taken for a suspension: its preview in the Import dialog says which
// line is not the format's, and the suspension on screen stays, with its name and figures.
TEST(ImportCommandTest, ATextFileNamedAsADot200FileIsRefusedNamingTheLine) {
    TempFolder data;
    ASSERT_TRUE(SeedExampleLibrary(kShipped, data.path()).ok);
    const fs::path notes = data.path() / "3D-Data" / "Imports" / "notes.200";
    std::string text = "Garage shelves\r\nitem\r\n18.0 24 shelf\r\n";
    // Pads the file to 30 lines.
    for (int n = 4; n <= 30; ++n) text += "line " + std::to_string(n) + "\r\n";
    fs::create_directories(notes.parent_path());
    testing_main::WriteBytes(notes, text);
    ScriptedHost host;
    host.SetClock(12 * 3600.0, 0.05);
    Application app(host, kShipped, data.path());
    Model& m = app.TheModel();
    m.prefs.ProgramFolder = data.path().string();
    FrmMain& f = app.Main();
    f.Show();
    f.Enabled = true;
    const std::string refusal =
        "This file:\r\r     " + notes.string() +
        "\r\rIs named as a file which can be imported to Kestrova, but it does not hold what such a file holds and "
        "can NOT be used by the program.\r\rLine 2 holds \"item\" where the file holds a number.";
    host.ExpectMessage("can read suspension files from", MsgAnswer::Ok);
    f.mnuImport.UserClick();
    Rtrvfile& d = app.Dialogs().OpenDialog();
    ASSERT_TRUE(d.Loaded());
    const auto choose = [](ListBox& list, const std::string& item) {
        for (int i = 0; i < list.ListCount(); ++i) {
            if (list.List(i) == item) list.UserSelect(i);
        }
        ASSERT_EQ(list.Text(), item);
    };
    // An example is opened first, so a suspension is on screen that the refused file must leave
    // alone.
    choose(d.List1, "EXAMPLES");
    choose(d.List2, "Double A-Arm Front");
    d.Command1.UserClick();
    ASSERT_EQ(m.specs.CurrentFileName, "Double A-Arm Front");
    // A copy of the specs taken now is compared field by field below.
    const Specs before = m.specs;
    host.ExpectMessage("can read suspension files from", MsgAnswer::Ok);
    f.mnuImport.UserClick();
    ASSERT_TRUE(d.Loaded());
    choose(d.List1, "Imports");
    // The refusal comes from selecting the file for preview; Open is never clicked.
    host.ExpectMessage(refusal, MsgAnswer::Ok);
    choose(d.List2, "notes.200");
    EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems());
    // Any prompt that starts "This file:" must be the whole refusal, with the full path and the
    // line it names.
    for (const Prompt& p : host.Prompts()) {
        if (p.text.rfind("This file:", 0) == 0) {
            EXPECT_EQ(p.text, refusal);
        }
    }
    EXPECT_EQ(m.specs.CurrentFileName, "Double A-Arm Front");
    // The name, figures, comment text and comment box all still match the example opened before.
    EXPECT_EQ(m.specs.PointSpecText, before.PointSpecText);
    EXPECT_EQ(m.specs.SpecText, before.SpecText);
    EXPECT_EQ(m.specs.TestComments, before.TestComments);
    EXPECT_EQ(f.Text2.Text(), before.TestComments);
}

}  // namespace
}  // namespace kv
