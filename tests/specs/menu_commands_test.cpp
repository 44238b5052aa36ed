// The main window's Preferences and Vehicle Specs commands open their windows in the whole program.
#include <gtest/gtest.h>

#include "files/settings_file.h"
#include "platform/folders.h"
#include "preferences_rig.h"
#include "shell/application.h"

namespace kv {
namespace {

using testing_specs::kShipped;
using testing_specs::TempFolder;

TEST(SpecsMenuCommandsTest, PreferencesAndVehicleSpecsOpenFromTheMainWindow) {
    TempFolder data;
    ScriptedHost host;
    {
        Application app(host, kShipped, data.path());
        FrmMain& f = app.Main();
        // The file is written holding "From the file" and memory is then cleared, so the first box
        // showing that text below proves the command reads the file rather than memory.
        app.TheModel().prefs.PrintHeaderLines[0] = "From the file";
        SavePreferences(app.TheModel().prefs, data.path(), "");
        app.TheModel().prefs.PrintHeaderLines[0] = "";

        // Made visible so that the command's hiding of the grid's cell editor can be seen.
        f.Text3.Visible = true;
        f.mnuPreferences.OnClick();
        EXPECT_TRUE(app.PreferencesForm().Loaded());
        EXPECT_FALSE(f.Text3.Visible());  // the grid's cell editor is hidden first
        EXPECT_EQ(app.PreferencesForm().SpecData[0].Text(), "From the file");
        app.PreferencesForm().Command1[kPrefCancel].OnClick();
        EXPECT_FALSE(app.PreferencesForm().Loaded());

        app.TheModel().session.TipShown[kTipSuspensionToAnalyze] = 1;
        // Spec text 32 is what the window's box 2 shows.
        app.TheModel().specs.SpecText[32] = "101";
        f.mnuVehicle.OnClick();
        EXPECT_TRUE(app.VehicleSpecsForm().Loaded());
        EXPECT_EQ(app.VehicleSpecsForm().SpecData[2].Text(), "101");
        // The calculators are the calculation menu's tools.
        EXPECT_TRUE(app.VehicleSpecsForm().ClcBttn[0].Enabled());
        app.VehicleSpecsForm().SpecData[2].Text = "102";
        app.VehicleSpecsForm().Text1.Text = "Comment";
        // Back stores box 2 into spec text 32 as "102", puts the comment into the main window's
        // Text2 and unloads the window; the host must have recorded no problems by the end.
        app.VehicleSpecsForm().mnuBack.OnClick();
        EXPECT_FALSE(app.VehicleSpecsForm().Loaded());
        EXPECT_EQ(app.TheModel().specs.SpecText[32], "102");
        EXPECT_EQ(f.Text2.Text(), "Comment");
        EXPECT_TRUE(host.Problems().empty());
    }
}

}  // namespace
}  // namespace kv
