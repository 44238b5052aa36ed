// What the program says when it converts a suspension's units: a conversion asked for on the Edit
// menu says from what to what, whatever the preference; the suspension brought back at a start in
// other units than the preference is spoken of as last shown, not as its file was saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/settings_schema.h"
#include "platform/conv.h"
#include "program_rig.h"
#include "shell/main_window.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

class UnitsSaidTest : public testing_program::ProgramTest {};

TEST_F(UnitsSaidTest, EditConvertToEnglishInMetricSaysWhatItDoes) {
    Start(true);
    host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    Model& m = app_->TheModel();
    const double wheelbase = Val(m.specs.SpecText[32]);
    host_.ExpectMessage("The Kestrova has a Preference", MsgAnswer::Ok)
        .ExpectMessage("Is the program currently displaying", MsgAnswer::Yes)
        .ExpectMessage("from Metric to English?", MsgAnswer::Yes)
        .ExpectMessage("The Suspension:", MsgAnswer::Ok);
    app_->Main().mnuConvertEnglish.UserClick();
    ExpectNoProblems();
    EXPECT_EQ(host_.Prompts().back().text,
              "The Suspension:\r\r    Double A-Arm Front\r\rAll the dimensions of this Suspension will be converted "
              "from Centimeters to Inches.");
    // What was said is so: the preference is metric still, and the figures are in inches.
    EXPECT_EQ(m.prefs.Preferences[kPrefMetric], 1);
    EXPECT_NEAR(Val(m.specs.SpecText[32]), wheelbase / 2.54, 0.001);
}

// The working copy of a suspension shown in centimetres, brought back after the preferences file
// was emptied (the preference is inches again): its library file, in inches, is not said to be in
// centimetres.
TEST_F(UnitsSaidTest, TheSuspensionBroughtBackInOtherUnitsIsSpokenOfAsLastShown) {
    Start(true);
    KeepSettingsFiles();
    host_.ExpectMessage("Was saved with Inches dimensions", MsgAnswer::Ok);
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    const std::string cm = app_->TheModel().specs.SpecText[32];
    Exit();
    ExpectNoProblems();
    app_.reset();
    testing_main::WriteBytes(data_ / std::string(kPreferencesFileName), "");

    app_ = std::make_unique<Application>(host_, install_, data_);
    app_->Run({});
    host_.ExpectMessage("pref", MsgAnswer::Ok)
        .ExpectMessage(kReloadQuestion, MsgAnswer::Yes)
        .ExpectMessage("The Suspension:", MsgAnswer::Ok)
        .ExpectModal("PrintScreen", [](Form& form) { form.Unload(); });
    app_->Splash().Timer1.Tick();
    ExpectNoProblems();
    bool said = false;
    for (const Prompt& p : host_.Prompts()) {
        EXPECT_EQ(p.text.find("Was saved with Centimeters"), std::string::npos) << p.text;
        said =
            said || p.text ==
                        "The Suspension:\r\r    Double A-Arm Front\r\rWas last shown with Centimeters dimensions but "
                        "the program is set to Inches dimensions in the Preferences menu.  All the dimensions of "
                        "this Suspension will be converted to Inches.";
    }
    EXPECT_TRUE(said);
    const Model& m = app_->TheModel();
    EXPECT_EQ(m.prefs.Preferences[kPrefMetric], 0);
    EXPECT_NEAR(Val(m.specs.SpecText[32]), Val(cm) / 2.54, 0.001);
}

}  // namespace
}  // namespace kv
