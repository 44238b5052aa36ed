// A switch of units in the Preferences stores what is on screen, in the units now in use, with the
// preferences: the main window's motions in the settings file and the suspension in the working
// copy. A kill right after the switch, then a restart, brings back exactly what was on screen, in
// the whole program, starting from inches and from metric; and a value converted there and back
// within a run comes back as it was typed.
#include <gtest/gtest.h>

#include <string>

#include "example_program_rig.h"
#include "files/suspension_file_format.h"
#include "program_rig.h"
#include "specs/preferences_window.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::kShipped;
using testing_main::ReadBytes;

// What the screen shows of the suspension (every text of it but the analysis' summary texts, specs
// 0 to 3, which each refresh writes) and of the motions, and the units it is in.
struct Screen {
    std::vector<std::string> texts;
    std::string dive, roll, steer;
    std::int16_t metric = 0;
    bool operator==(const Screen&) const = default;
};

class UnitSwitchRestartTest : public testing_program::ProgramTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool StartsMetric() const { return GetParam(); }
    Screen OnScreen() {
        app_->Window().DrawTabs();
        const Model& m = app_->TheModel();
        const FrmMain& f = app_->Main();
        Screen screen{
            {}, f.SpecData[0].Text(), f.SpecData[1].Text(), f.SpecData[2].Text(), m.prefs.Preferences[kPrefMetric]};
        for (int n = 4; n < kFiledSpecCount; ++n) screen.texts.push_back(m.specs.SpecText[n]);
        for (int end = 0; end <= 1; ++end) {
            for (int row = 0; row < kFiledPointRows; ++row) {
                for (int col = 0; col < kFiledPointColumns; ++col)
                    screen.texts.push_back(m.specs.PointSpecText(end, row, col));
            }
        }
        return screen;
    }
    // A motion box typed and left.
    void Type(int box, const std::string& text) {
        FrmMain& f = app_->Main();
        f.SpecData[box].SetFocus();
        f.SpecData[box].UserEdit(text);
        f.SpecData[(box + 1) % 3].SetFocus();
    }
    void SwitchUnits(int metric) { testing_main::SwitchUnitsInPreferences(*app_, host_, metric); }
    // Started in the units of the parameter with the settings files of a run before, Double A-Arm
    // Front opened, "Dynamic" ticked and Dive 2 in and Steer .5 in typed in those units: the screen.
    Screen OpenWithMotionsTyped() {
        Start(StartsMetric());
        KeepSettingsFiles();
        if (StartsMetric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
        app_->Main().Check3D1.UserClick();
        Type(0, StartsMetric() ? "5.08" : "2");
        Type(2, StartsMetric() ? "1.27" : ".5");
        ExpectNoProblems();
        return OnScreen();
    }
    // Killed: nothing more is stored; then started again, the recovery answered Yes.
    void KillAndRecover() { StartAgain(kRecoveryQuestion, MsgAnswer::Yes); }
};

TEST_P(UnitSwitchRestartTest, AKillAfterAUnitSwitchBringsBackWhatWasOnScreen) {
    const int first = StartsMetric() ? 1 : 0;
    Start(StartsMetric());
    KeepSettingsFiles();
    if (StartsMetric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    app_->Main().Check3D1.UserClick();  // "Dynamic": the motions move the suspension
    // Dive 2 in and Steer .5 in, in the units of the start.
    Type(0, StartsMetric() ? "5.08" : "2");
    Type(1, ".1");
    Type(2, StartsMetric() ? "1.27" : ".5");
    ExpectNoProblems();
    const Screen typed = OnScreen();

    SwitchUnits(1 - first);
    const Screen switched = OnScreen();
    EXPECT_EQ(switched.metric, 1 - first);
    EXPECT_EQ(switched.dive, StartsMetric() ? "2" : "5.08");
    EXPECT_EQ(switched.roll, ".1");
    EXPECT_EQ(switched.steer, StartsMetric() ? ".5" : "1.27");
    if (StartsMetric()) {
        // Converted there and back within the run: the example's own texts, as its file holds
        // them (Upper Ball Joint Rt Out 26.6, and every other).
        const SuspensionFileParse file =
            ParseSuspensionFile(ReadBytes(data_ / "3D-Data" / "EXAMPLES" / "Double A-Arm Front"));
        ASSERT_TRUE(file.ok);
        EXPECT_EQ(app_->TheModel().specs.PointSpecText(0, 0, 0), "26.6");
        for (int end = 0; end <= 1; ++end) {
            for (int row = 0; row < kFiledPointRows; ++row) {
                for (int col = 0; col < kFiledPointColumns; ++col) {
                    EXPECT_EQ(app_->TheModel().specs.PointSpecText(end, row, col), file.content.cells(end, row, col))
                        << end << " " << row << " " << col;
                }
            }
        }
    }

    KillAndRecover();
    ExpectNoProblems();
    EXPECT_TRUE(OnScreen() == switched) << "after the switch to " << (first == 1 ? "inches" : "metric");

    // And back again in the run after the crash: the same once more.
    SwitchUnits(first);
    const Screen back = OnScreen();
    EXPECT_EQ(back.metric, first);
    EXPECT_EQ(back.dive, typed.dive);
    EXPECT_EQ(back.steer, typed.steer);
    KillAndRecover();
    ExpectNoProblems();
    EXPECT_TRUE(OnScreen() == back) << "after the switch back";
}

// Preferences OK when not even the pending change can be written (a folder in its place): no file
// took the change, and neither does the screen; the message says so, and only that (nothing says the
// suspension's dimensions are converted). A clean exit and a restart
// then bring back the suspension and the motions as they were typed, in the units of the start.
TEST_P(UnitSwitchRestartTest, ASwitchNoFileCouldTakeChangesNothingOnScreen) {
    const int first = StartsMetric() ? 1 : 0;
    const Screen typed = OpenWithMotionsTyped();
    const std::string prefBefore = ReadBytes(data_ / "pref");
    fs::create_directory(data_ / "pref.pending");

    FrmPref& pref = app_->PreferencesForm();
    app_->Preferences().Open();
    pref.SSTab1.UserSelectTab(kPrefTabMainScreen);
    pref.Combo1[kPrefMetric].UserSelect(1 - first);
    const std::size_t before = host_.Prompts().size();
    host_.ExpectMessage(first == 0 ? "to Metric Inputs?" : "to English Inputs?", MsgAnswer::Yes)
        .ExpectMessage("The Preferences were not stored: every file is as it was.", MsgAnswer::Ok);
    pref.Command1[kPrefOk].UserClick();
    ExpectNoProblems();
    ASSERT_EQ(host_.Prompts().size(), before + 2);
    EXPECT_NE(host_.Prompts().back().text.find(kNothingChangedText), std::string::npos);
    EXPECT_TRUE(pref.Loaded());
    pref.Command1[kPrefCancel].UserClick();
    EXPECT_TRUE(OnScreen() == typed);
    EXPECT_EQ(app_->TheModel().prefs.LengthUnitText, first == 1 ? ", cm" : ", in");
    EXPECT_EQ(ReadBytes(data_ / "pref"), prefBefore);

    fs::remove(data_ / "pref.pending");
    Exit();
    StartAgain(kReloadQuestion, MsgAnswer::Yes);
    ExpectNoProblems();
    EXPECT_TRUE(OnScreen() == typed);
    // And a switch that can be stored goes on from the texts typed.
    SwitchUnits(1 - first);
    SwitchUnits(first);
    EXPECT_TRUE(OnScreen() == typed);
}

// The main window's motions and its Dynamic mode, typed with no Preferences OK in the run: a kill
// brings them back as an exit does, and a spin of a box as well.
TEST_P(UnitSwitchRestartTest, AKillBringsBackTheMotionsAndTheDynamicMode) {
    const Screen typed = OpenWithMotionsTyped();
    ASSERT_EQ(app_->Main().Check3D1.Value(), 1);

    KillAndRecover();
    ExpectNoProblems();
    EXPECT_TRUE(OnScreen() == typed) << typed.dive << " " << typed.steer;
    EXPECT_EQ(OnScreen().dive, StartsMetric() ? "5.08" : "2");
    EXPECT_EQ(app_->Main().Check3D1.Value(), 1);
    EXPECT_EQ(app_->TheModel().session.DynamicMode, 1);
    EXPECT_TRUE(app_->Main().SpecData[0].Enabled());

    // A spin of Roll, then the Dynamic mode turned off: both kept through the next kill.
    app_->Main().Spin1[1].UserSpinUp();
    app_->Main().Check3D1.UserClick();
    Screen spun = OnScreen();
    EXPECT_EQ(spun.roll, ".10");  // the spin's form; the restart shows the value's own, ".1"
    spun.roll = ".1";
    KillAndRecover();
    ExpectNoProblems();
    EXPECT_TRUE(OnScreen() == spun) << spun.roll;
    EXPECT_EQ(app_->Main().Check3D1.Value(), 0);

    // And an exit as before.
    Exit();
    StartAgain(kReloadQuestion, MsgAnswer::Yes);
    ExpectNoProblems();
    EXPECT_TRUE(OnScreen() == spun);
    EXPECT_EQ(app_->Main().Check3D1.Value(), 0);
}

// A switch of units and back gives every cell the text typed, whether the program was killed or
// left and started again between the two switches: what the conversion did is stored with the
// working copy. Double A-Arm Front: 107 of its cells would change (26.6 to 26.598, 19 to "19.").
TEST_P(UnitSwitchRestartTest, ASwitchBackAfterARestartGivesEveryCellItsTextAgain) {
    const int first = StartsMetric() ? 1 : 0;
    Start(StartsMetric());
    KeepSettingsFiles();
    if (StartsMetric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    // A Dive whose conversion is not exact either way (.3 in is .76 cm; 1.11 cm is .437 in).
    app_->Main().Check3D1.UserClick();
    Type(0, StartsMetric() ? "1.11" : ".3");
    const Screen opened = OnScreen();

    SwitchUnits(1 - first);
    KillAndRecover();
    ExpectNoProblems();
    SwitchUnits(first);
    EXPECT_TRUE(OnScreen() == opened) << "switched back after a kill";
    if (!StartsMetric()) {
        EXPECT_EQ(app_->TheModel().specs.PointSpecText(0, 0, 0), "26.6");
    }

    SwitchUnits(1 - first);
    Exit();
    StartAgain(kReloadQuestion, MsgAnswer::Yes);
    ExpectNoProblems();
    SwitchUnits(first);
    EXPECT_TRUE(OnScreen() == opened) << "switched back after an exit";

    // Saved, the person's file holds the texts typed.
    if (!StartsMetric()) {
        SaveAsThroughDialog("Mine", "Round Trip");
        ExpectNoProblems();
        const SuspensionFileParse saved = ParseSuspensionFile(ReadBytes(data_ / "3D-Data" / "Mine" / "Round Trip"));
        const SuspensionFileParse shipped =
            ParseSuspensionFile(ReadBytes(kShipped / "3D-Data" / "EXAMPLES" / "Double A-Arm Front"));
        ASSERT_TRUE(saved.ok && shipped.ok);
        EXPECT_TRUE(saved.content.cells == shipped.content.cells);
        // Specs 0 to 3 hold the summary texts each refresh writes.
        for (int n = 4; n < kFiledSpecCount; ++n) EXPECT_EQ(saved.content.specs[n], shipped.content.specs[n]) << n;
    }
}

// Rows the run works out from others (the independent rear's second upper pivot and toe link inner
// end, hidden) are cells of the suspension like any other: a switch and back, each end run in both
// units on the way, gives each its text, and Save writes it (the toe link's 6.3 came back as 6.299).
TEST_P(UnitSwitchRestartTest, ASwitchAndBackGivesTheCalculatedRowsTheirTextsToo) {
    const int first = StartsMetric() ? 1 : 0;
    for (const char* name : {"Independent Rear", "Track Car With Sensors"}) {
        SCOPED_TRACE(name);
        Start(StartsMetric());
        if (StartsMetric()) host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
        OpenThroughDialog("EXAMPLES", name);
        // Each end shown, so that the run writes its calculated rows in the units of the moment; the
        // front last, so that the switch back runs the front only.
        const auto showEachEnd = [&] {
            for (int end : {1, 0}) {
                CommandButton& button = app_->Main().Command1[8 + end];
                if (button.Visible()) button.UserClick();
            }
        };
        showEachEnd();
        const Screen opened = OnScreen();
        const auto cells = app_->TheModel().specs.PointSpecText;
        SwitchUnits(1 - first);
        showEachEnd();
        // Back without another run of the end not on show: its cells are as the conversion left them.
        SwitchUnits(first);
        const Screen back = OnScreen();
        ASSERT_EQ(back.texts.size(), opened.texts.size());
        for (std::size_t k = 0; k < back.texts.size(); ++k) EXPECT_EQ(back.texts[k], opened.texts[k]) << k;

        if (!StartsMetric()) {
            const std::string category = std::string("Mine ") + name;  // a new category each
            SaveAsThroughDialog(category, "There and Back");
            ExpectNoProblems();
            const SuspensionFileParse saved =
                ParseSuspensionFile(ReadBytes(data_ / "3D-Data" / category / "There and Back"));
            ASSERT_TRUE(saved.ok);
            for (int end = 0; end <= 1; ++end) {
                for (int row = 0; row < kFiledPointRows; ++row) {
                    for (int col = 0; col < kFiledPointColumns; ++col) {
                        EXPECT_EQ(saved.content.cells(end, row, col), cells(end, row, col))
                            << end << " " << row << " " << col;
                    }
                }
            }
        }
        app_.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Units, UnitSwitchRestartTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "FromMetric" : "FromInches";
                         });

}  // namespace
}  // namespace kv
