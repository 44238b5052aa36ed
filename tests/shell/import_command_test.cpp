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
    ASSERT_TRUE(SeedExampleLibrary(kShipped, data.path()).ok);
    fs::create_directories(data.path() / "3D-Data" / "Imports");
    fs::copy_file(fs::path(KV_FIXTURES_DIR) / "files" / "wishbone.200",
                  data.path() / "3D-Data" / "Imports" / "CAR.200");
    fs::copy_file(fs::path(KV_FIXTURES_DIR) / "files" / "twod_sibling.dod",
                  data.path() / "3D-Data" / "Imports" / "Sibling");
    ScriptedHost host;
    host.SetClock(12 * 3600.0, 0.05);
    {
        Application app(host, kShipped, data.path());
        Model& m = app.TheModel();
        m.prefs.ProgramFolder = data.path().string();
        FrmMain& f = app.Main();
        f.Show();
        f.Enabled = true;
        f.mnuFile.UserClick();
        ASSERT_TRUE(f.mnuImport.Enabled());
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
        // A click previews the file with its mark; Open imports it.
        choose(d.List1, "Imports");
        choose(d.List2, "CAR.200");
        EXPECT_EQ(d.Label6.Caption(), "Preview: (BTS File)");
        EXPECT_EQ(d.Text1.Text(), "BTS demo car - double wishbone\r\n");
        d.Command1.UserClick();
        EXPECT_FALSE(d.Loaded());
        EXPECT_EQ(m.session.OpenFileKind, 4);
        EXPECT_EQ(m.session.SuspensionLoaded, 1);
        EXPECT_EQ(m.specs.PointSpecText(0, 3, 0), "12.500");
        EXPECT_EQ(m.specs.CurrentFileName, "CAR.200");
        EXPECT_EQ(f.Text2.Text(), "BTS demo car - double wishbone\r\n");

        host.ExpectMessage("can read suspension files from", MsgAnswer::Ok);
        f.mnuImport.UserClick();
        choose(d.List1, "Imports");
        choose(d.List2, "Sibling");
        EXPECT_EQ(d.Label6.Caption(), "Preview: (Pivotane v1.1)");
        host.ExpectMessage("in this Pivotane file", MsgAnswer::Ok);
        d.Command1.UserClick();
        EXPECT_EQ(m.session.OpenFileKind, 1);
        EXPECT_EQ(m.specs.PointSpecText(0, 33, 0), "22.5");
        EXPECT_EQ(m.specs.CurrentCategory, "Imports");
        EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems());
    }
}

}  // namespace
}  // namespace kv
