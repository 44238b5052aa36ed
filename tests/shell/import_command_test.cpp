// The Import command of the program: its notice, then the open dialog, whose opens take the other
// programs' files through the importers.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/example_library.h"
#include "files/suspension_file_reader.h"
#include "main_window_rig.h"
#include "shell/application.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::kShipped;
using testing_main::TempFolder;

TEST(ImportCommandTest, TheNoticeThenTheLibraryOpenTakesForeignFiles) {
    TempFolder data;
    SetDataFolder(data.path());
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
        EXPECT_TRUE(app.Dialogs().OpenDialog().Loaded());
        app.Dialogs().OpenDialog().Unload();

        // The library's open takes both kinds through the importers.
        FileContext ctx = app.Window().Files();
        std::int16_t mode = kOpenLibrary;
        m.session.TargetPath = "Imports\\CAR.200";
        OpenTestFile(ctx, mode);
        EXPECT_EQ(m.session.FileOpenFailed, 0);
        EXPECT_EQ(m.session.OpenFileKind, 4);
        EXPECT_EQ(m.specs.PointSpecText(0, 3, 0), "-12.500");
        EXPECT_EQ(m.specs.CurrentFileName, "CAR.200");
        EXPECT_EQ(f.Text2.Text(), "BTS demo car - double wishbone\r\n");

        host.ExpectMessage("in this Pivotane file", MsgAnswer::Ok);
        m.session.TargetPath = "Imports\\Sibling";
        mode = kOpenLibrary;
        OpenTestFile(ctx, mode);
        EXPECT_EQ(m.session.OpenFileKind, 1);
        EXPECT_EQ(m.specs.PointSpecText(0, 33, 0), "22.5");
        EXPECT_EQ(m.specs.CurrentCategory, "Imports");
        EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems());
    }
    SetDataFolder({});
}

}  // namespace
}  // namespace kv
