// File, New over a shipped example on a fresh data folder, as a person takes it: the window
// preselects a category the new suspension may be saved in, never the examples', and Start New
// Suspension writes it there without a refusal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "forms/frm_new_test.h"
#include "program_rig.h"
#include "shell/new_suspension_window.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

class NewSuspensionCategoryTest : public testing_program::ProgramTest {};

// "my-tests" is made for the window when there is none (beside a category of one's own too), and
// goes again when the window leaves it empty: a New cancelled, or started in another category.
TEST_F(NewSuspensionCategoryTest, NewOverAnExamplePreselectsACategoryItMayBeSavedIn) {
    enum class End { Start, StartInOwn, Cancel };
    struct Case {
        const char* name;
        bool ownBeside;  // the customer "Mine" in the library
        End end;
        const char* savedIn;  // where the new file lands; none when empty
    };
    const Case cases[] = {
        {"fresh library, Start", false, End::Start, "my-tests"},
        {"beside Mine, Start", true, End::Start, "my-tests"},
        {"beside Mine, Mine chosen, Start", true, End::StartInOwn, "Mine"},
        {"fresh library, Cancel", false, End::Cancel, ""},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app_.reset();
        UseDataFolder(temp_.path() / ("run " + std::to_string(++run)));
        const fs::path library = data_ / "3D-Data";
        if (c.ownBeside) fs::create_directories(library / "Mine");
        Start();
        OpenThroughDialog("EXAMPLES", "Double A-Arm Front");
        app_->Main().mnuFile.UserClick();
        app_->Main().mnuNew.UserClick();
        FrmNewTest& w = app_->NewSuspension().Form();
        ASSERT_TRUE(w.Loaded());
        EXPECT_EQ(w.cmbSpecData[0].Text(), "my-tests");
        EXPECT_EQ(w.SpecData[0].Text(), "Double A-Arm Fron1");
        switch (c.end) {
            case End::Start: break;
            case End::StartInOwn: Choose(w.cmbSpecData[0], "Mine"); break;
            case End::Cancel: w.mnuCancel.UserClick(); break;
        }
        if (c.end != End::Cancel) w.mnuStartNewTest.UserClick();
        ExpectNoProblems();
        EXPECT_FALSE(w.Loaded());
        const Specs& sp = app_->TheModel().specs;
        if (*c.savedIn != '\0') {
            EXPECT_TRUE(fs::is_regular_file(library / c.savedIn / "Double A-Arm Fron1"));
            EXPECT_EQ(sp.CurrentFilePath, (library / c.savedIn / "Double A-Arm Fron1").string());
        } else {
            EXPECT_EQ(sp.CurrentFilePath, (library / "EXAMPLES" / "Double A-Arm Front").string());
        }
        EXPECT_EQ(fs::exists(library / "my-tests"), std::string(c.savedIn) == "my-tests");
    }
}

}  // namespace
}  // namespace kv
