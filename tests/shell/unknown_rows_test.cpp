// A conversion of units that cannot know which of an end's rows hold lengths (its type's row-title
// file is damaged) converts nothing and is refused with the installation's message, in the whole
// program: an open in a metric start, and a switch of units in the Preferences. Nothing on screen
// or on disk changes. And no file-routine link can leave the row kinds out.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "files/file_names.h"
#include "files/suspension_file_format.h"
#include "platform/text_file.h"
#include "program_rig.h"
#include "specs/preferences_window.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing_main::kShipped;
using testing_main::ReadBytes;
using testing_main::WriteBytes;

static_assert(std::is_abstract_v<FileRoutineLinks>, "every link says where its row kinds come from");
// A link that gives the row kinds still answers every screen hook itself, or says that it has no
// screen (NoScreenLinks): none does nothing by default.
struct RowKindsOnly : FileRoutineLinks {
    RowKindsRead RowKindsOf(std::int16_t, std::int16_t) override { return {}; }
};
static_assert(std::is_abstract_v<RowKindsOnly>, "the screen hooks are required of every link");
struct NoScreenRowKinds : NoScreenLinks {
    RowKindsRead RowKindsOf(std::int16_t, std::int16_t) override { return {}; }
};
static_assert(!std::is_abstract_v<NoScreenRowKinds>, "a link with no screen says so once, for every hook");

class UnknownRowsTest : public testing_program::ProgramTest {
  protected:
    // The installation copied, with the row-title file of Double A-Arm Front's rear (a four-link,
    // "rowtitles4.txt") empty, as a damaged installation has it.
    void DamageRearRowTitles() {
        fs::copy(kShipped, ownInstall_.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        install_ = ownInstall_.path();
        WriteBytes(damaged(), "");
    }
    fs::path damaged() const { return ownInstall_.path() / "text" / "rowtitles4.txt"; }
    std::string Said() const { return host_.Prompts().empty() ? "" : host_.Prompts().back().text; }
    std::vector<std::string> Texts() const {
        const Model& m = app_->TheModel();
        std::vector<std::string> texts(m.specs.SpecText.begin(), m.specs.SpecText.end());
        for (int end = 0; end <= 1; ++end) {
            for (int row = 0; row < kFiledPointRows; ++row) {
                for (int col = 0; col < kFiledPointColumns; ++col)
                    texts.push_back(m.specs.PointSpecText(end, row, col));
            }
        }
        return texts;
    }
    void ExpectInstallationMessage(const std::string& lead) const {
        const std::string said = Said();
        EXPECT_NE(said.find(lead), std::string::npos) << said;
        EXPECT_NE(said.find("The dimensions can NOT be converted to Centimeters"), std::string::npos) << said;
        EXPECT_NE(
            said.find("Not a row-title file (it is empty): " + damaged().string() + "\r\r" + kDamagedInstallationText),
            std::string::npos)
            << said;
    }

    testing_main::TempFolder ownInstall_;
};

TEST_F(UnknownRowsTest, AMetricOpenIsRefusedAndNothingIsTaken) {
    DamageRearRowTitles();
    Start(true);
    app_->Files().mnuFilLoad_Click();
    Rtrvfile& d = app_->Dialogs().OpenDialog();
    ASSERT_TRUE(d.Loaded());
    Choose(d.List1, "EXAMPLES");
    Choose(d.List2, "Double A-Arm Front");
    host_.ExpectMessage("Can NOT be opened", MsgAnswer::Ok);
    d.Command1.UserClick();
    ExpectNoProblems();
    ExpectInstallationMessage("Double A-Arm Front");
    // No conversion notice: nothing was converted.
    for (const Prompt& p : host_.Prompts()) EXPECT_EQ(p.text.find("Was saved with"), std::string::npos) << p.text;
    const Model& m = app_->TheModel();
    EXPECT_EQ(m.session.SuspensionLoaded, 0);
    EXPECT_EQ(m.specs.PointSpecText(1, 0, 0), "");  // none of the rear's inch texts was taken
    EXPECT_FALSE(fs::exists(WorkingCopyPath(m)));
}

TEST_F(UnknownRowsTest, ASwitchOfUnitsIsRefusedAndChangesNothing) {
    DamageRearRowTitles();
    Start(false);
    KeepSettingsFiles();
    OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
    ExpectNoProblems();
    const std::vector<std::string> before = Texts();
    const std::string prefBefore = ReadBytes(data_ / "pref");
    const std::string workingBefore = ReadBytes(WorkingCopyPath(app_->TheModel()));

    FrmPref& pref = app_->PreferencesForm();
    app_->Preferences().Open();
    pref.SSTab1.UserSelectTab(kPrefTabMainScreen);
    pref.Combo1[kPrefMetric].UserSelect(1);
    host_.ExpectMessage("to Metric Inputs?", MsgAnswer::Yes)
        .ExpectMessage("The dimensions can NOT be converted to Centimeters", MsgAnswer::Ok);
    pref.Command1[kPrefOk].UserClick();
    ExpectNoProblems();
    ExpectInstallationMessage(kNothingChangedText);
    const Model& m = app_->TheModel();
    EXPECT_EQ(m.prefs.Preferences[kPrefMetric], 0);
    EXPECT_EQ(m.prefs.LengthUnitText, ", in");
    EXPECT_TRUE(Texts() == before);
    EXPECT_EQ(m.specs.PointSpecText(0, 0, 0), "26.6");
    EXPECT_EQ(ReadBytes(data_ / "pref"), prefBefore);
    EXPECT_EQ(ReadBytes(WorkingCopyPath(m)), workingBefore);
    EXPECT_TRUE(pref.Loaded());
}

}  // namespace
}  // namespace kv
