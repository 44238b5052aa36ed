// The gain dive and the main window's motions through a switch of units in the whole program: a
// length converts and an angle does not, so the switch changes no result but its unit (the gains
// and the moved suspension of the shipped example stay as they were).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "example_program_rig.h"
#include "files/settings_file.h"
#include "platform/conv.h"

namespace kv {
namespace {

using testing_main::ExampleProgramRig;

// The captions the gain step writes: both camber gains and the gain caption.
std::vector<std::string> GainCaptions(FrmMain& f) {
    return {f.Label10[2].Caption(), f.Label10[3].Caption(), f.Label10[12].Caption()};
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

    rig.SwitchUnits(1);
    EXPECT_EQ(p.GainDive, "2.54");
    EXPECT_EQ(GainCaptions(f),
              (std::vector<std::string>{inches[0], inches[1], "Gain based on 2.54 cm Dive and 0 deg Roll."}));

    rig.SwitchUnits(0);
    EXPECT_EQ(p.GainDive, "1");
    EXPECT_EQ(GainCaptions(f), inches);
}

// Preferences -> the gains' own specs, the dive box emptied and a roll of 1 typed -> OK: the gains
// are worked at no dive, the same as with 0 typed, and the caption names the dive they were worked
// at, in inches and in metric.
TEST(GainDiveUnitsTest, AnEmptyGainDiveIsNamedAsTheDiveTheGainsWereWorkedAt) {
    ExampleProgramRig rig("Double A-Arm Front", true);
    FrmMain& f = rig.app->Main();
    const auto gainsWith = [&](const std::string& dive) {
        FrmPref& pref = rig.app->PreferencesForm();
        rig.app->Preferences().Open();
        pref.SSTab1.UserSelectTab(kPrefTabDefinitions);
        pref.Combo1[4].UserSelect(1);  // the gains' own specs
        for (const auto& [box, text] : {std::pair{2, dive}, std::pair{5, std::string("1")}}) {
            pref.SpecData[box].UserFocus();
            pref.SpecData[box].UserEdit(text);
        }
        pref.Command1[kPrefOk].UserClick();
        rig.ExpectNoProblems();
        EXPECT_FALSE(pref.Loaded());
        rig.app->Window().DrawTabs();
        return GainCaptions(f);
    };
    for (int metric : {0, 1}) {
        SCOPED_TRACE(metric == 1 ? "metric" : "inches");
        if (metric == 1) rig.SwitchUnits(1);
        const std::vector<std::string> zero = gainsWith("0");
        EXPECT_EQ(zero[2],
                  metric == 1 ? "Gain based on 0 cm Dive and 1 deg Roll." : "Gain based on 0\" Dive and 1 deg Roll.");
        EXPECT_EQ(gainsWith(""), zero);
    }
}

// Dive and Steer are lengths: they convert with the suspension, so the moved wheel is where it was;
// Roll is an angle and keeps its value, its limits and its arrow's step.
TEST(GainDiveUnitsTest, ASwitchOfUnitsConvertsDiveAndSteerAndKeepsRoll) {
    ExampleProgramRig rig("Double A-Arm Front", true);
    FrmMain& f = rig.app->Main();
    Session& s = rig.app->TheModel().session;
    f.Check3D1.UserClick();  // "Dynamic"
    ASSERT_EQ(f.Check3D1.Value(), 1);
    const auto type = [&](int box, const std::string& text) {
        f.SpecData[box].SetFocus();
        f.SpecData[box].UserEdit(text);
        f.SpecData[(box + 1) % 3].SetFocus();
    };
    type(0, "2");    // Dive, inches
    type(1, ".1");   // Roll, degrees
    type(2, ".25");  // Steer, inches
    rig.app->Window().DrawTabs();
    // The moved right camber (row 37, the first side's dynamic column) and the moved roll centre.
    const auto camber = [&] { return Val(f.Grid1.TextMatrix(37, 3)); };
    const double camberInches = camber();
    const double heightInches = Val(f.Label10[4].Caption().substr(16));
    ASSERT_NE(camberInches, Val(f.Grid1.TextMatrix(37, 2)));  // moved indeed

    rig.SwitchUnits(1);
    EXPECT_DOUBLE_EQ(s.MotionInputs[0], 5.08);
    EXPECT_EQ(s.MotionInputs[1], 0.1);
    EXPECT_DOUBLE_EQ(s.MotionInputs[2], 0.64);  // .635 through "####.##"
    EXPECT_EQ(f.SpecData[0].Text(), "5.08");
    EXPECT_EQ(f.SpecData[1].Text(), ".1");
    EXPECT_EQ(f.SpecData[2].Text(), ".64");
    // The same wheel position, to the cells' rounding to a hundredth of a centimetre.
    EXPECT_NEAR(camber(), camberInches, 0.02);
    EXPECT_NEAR(Val(f.Label10[4].Caption().substr(16)), heightInches * 2.54, 0.05);
    // Roll keeps its limits and its arrow's step in metric.
    type(1, "20.5");
    EXPECT_EQ(f.SpecData[1].Refusal(), "Roll = 20.5.  Value must be between -20 and  20 .");
    EXPECT_EQ(s.MotionInputs[1], 0.1);
    f.Spin1[1].UserSpinUp();
    EXPECT_EQ(f.SpecData[1].Text(), ".20");
    f.Spin1[1].UserSpinDown();
    EXPECT_EQ(f.SpecData[1].Text(), ".10");

    // Back: each motion gets its own value again, and the example its own figures.
    rig.SwitchUnits(0);
    EXPECT_EQ(s.MotionInputs[0], 2);
    EXPECT_EQ(s.MotionInputs[1], 0.1);
    EXPECT_EQ(s.MotionInputs[2], 0.25);
    EXPECT_EQ(f.SpecData[0].Text(), "2");
    EXPECT_EQ(f.SpecData[2].Text(), ".25");
    EXPECT_EQ(camber(), camberInches);
    EXPECT_EQ(Val(f.Label10[4].Caption().substr(16)), heightInches);
    rig.ExpectNoProblems();
}

// The roll rate of each end (row 52) and the vehicle's roll stiffness (row 62) in metric units are
// the English figures in kg-m: 1 ft-lb is 0.3048 m x 0.45359 kg = 0.138255 kg-m. By hand for
// Double A-Arm Front: 1239.1 ft-lbs/deg is 171.31 kg-m/deg, 1420.4 is 196.38. The metric figures
// come from the suspension converted to centimetres and kg/cm, to their hundredths, so they agree
// to a few tenths. The shares and the roll gradient do not change; the roll moment arm is in cm.
TEST(GainDiveUnitsTest, TheMetricRollRatesAreTheEnglishFiguresInKgM) {
    struct Case {
        const char* example;
        const char* rollRate;  // ft-lbs/deg, as the English run shows them
        const char* stiffness;
    };
    for (const Case& c : {Case{"Double A-Arm Front", "1239.1", "1420.4"}, Case{"Four-Link Rear", "", ""}}) {
        SCOPED_TRACE(c.example);
        ExampleProgramRig rig(c.example, true);
        FrmMain& f = rig.app->Main();
        rig.app->Window().DrawTabs();
        const auto figures = [&] {
            std::vector<std::string> cells;
            for (int row : {52, 62, 63, 64, 65, 66}) cells.push_back(Trim(f.Grid1.TextMatrix(row, 2)));
            return cells;
        };
        const std::vector<std::string> english = figures();
        if (*c.rollRate != 0) {
            EXPECT_EQ(english[0], c.rollRate);
            EXPECT_EQ(english[1], c.stiffness);
        }
        ASSERT_GT(Val(english[0]), 0);
        ASSERT_GT(Val(english[1]), 0);
        EXPECT_NE(f.Grid1.TextMatrix(52, 0).find(", ft-lbs/deg"), std::string::npos);

        rig.SwitchUnits(1);
        const std::vector<std::string> metric = figures();
        EXPECT_NE(f.Grid1.TextMatrix(52, 0).find(", kg-m/deg"), std::string::npos);
        EXPECT_NEAR(Val(metric[0]), Val(english[0]) * 0.138255, 0.3) << metric[0];
        EXPECT_NEAR(Val(metric[1]), Val(english[1]) * 0.138255, 0.3) << metric[1];
        // The shares and the gradient stay; the roll moment arm is a length.
        for (std::size_t k : {2, 3, 5}) EXPECT_NEAR(Val(metric[k]), Val(english[k]), 0.1) << k;
        EXPECT_NEAR(Val(metric[4]), Val(english[4]) * 2.54, 0.05);

        rig.SwitchUnits(0);
        EXPECT_EQ(figures(), english);
        rig.ExpectNoProblems();
    }
}

}  // namespace
}  // namespace kv
