// The gain dive through a switch of units in the whole program: the dive is a length, so the
// switch changes no result but its unit (the gains of the shipped example stay as they were).
#include <gtest/gtest.h>

#include <string>

#include "example_program_rig.h"
#include "files/settings_file.h"
#include "specs/preferences_window.h"

namespace kv {
namespace {

using testing_main::ExampleProgramRig;

// The captions the gain step writes: both camber gains and the gain caption.
std::vector<std::string> GainCaptions(FrmMain& f) {
    return {f.Label10[2].Caption(), f.Label10[3].Caption(), f.Label10[12].Caption()};
}

// Preferences -> "Metric Inputs" (list 26) at `metric` -> OK, confirmed.
void SwitchUnits(ExampleProgramRig& rig, int metric) {
    FrmPref& pref = rig.app->PreferencesForm();
    rig.app->Preferences().Open();
    pref.SSTab1.UserSelectTab(kPrefTabMainScreen);
    pref.Combo1[kPrefMetric].UserSelect(metric);
    rig.host.ExpectMessage(metric == 1 ? "to Metric Inputs?" : "to English Inputs?", MsgAnswer::Yes)
        .ExpectMessage("Was saved with", MsgAnswer::Ok);
    pref.Command1[kPrefOk].UserClick();
    rig.ExpectNoProblems();
    rig.app->Window().DrawTabs();
}

TEST(GainDiveUnitsTest, ASwitchOfUnitsChangesNoGainButItsUnit) {
    ExampleProgramRig rig("Double A-Arm Front", true);
    UserPreferences& p = rig.app->TheModel().prefs;
    p.Preferences[4] = 1;
    p.GainSpecsMode = 1;
    p.GainDive = "1";
    p.GainRoll = "0";
    SavePreferences(p, rig.data.path(), "");
    FrmMain& f = rig.app->Main();
    rig.app->Window().DrawTabs();
    const std::vector<std::string> inches = GainCaptions(f);
    EXPECT_EQ(inches[2], "Gain based on 1\" Dive and 0 deg Roll.");
    EXPECT_EQ(inches[0].rfind("Camber Gain: ", 0), 0u) << inches[0];

    SwitchUnits(rig, 1);
    EXPECT_EQ(p.GainDive, "2.54");
    EXPECT_EQ(GainCaptions(f),
              (std::vector<std::string>{inches[0], inches[1], "Gain based on 2.54 cm Dive and 0 deg Roll."}));

    SwitchUnits(rig, 0);
    EXPECT_EQ(p.GainDive, "1");
    EXPECT_EQ(GainCaptions(f), inches);
}

}  // namespace
}  // namespace kv
