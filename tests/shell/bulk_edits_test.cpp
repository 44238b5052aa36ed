/*
 * Tests the two bulk edits of the spec grid: copying every spec of one side onto the other after a
 * Yes/No question, and the manual unit conversion, which asks three questions and then converts
 * both ends. Each test scripts the host's answers in order, then checks the text, title, buttons
 * and icon of each prompt, the changed cells, the two change flags, and how often the hooks ran.
 * Row titles are loaded before each test, and a row-kinds source counts how often the conversion
 * consults it.
 */
#include "shell/bulk_edits.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/row_titles.h"
#include "spec_grid_fixture.h"

namespace kv {
namespace {

using testing::ShippedData;
using testing::SpecGridTest;

// The row kinds of the shipped installation, as the unit conversion asks for them.
class ShippedRowTitles : public NoScreenLinks {
  public:
    // Each call is counted and answered from the shipped installation's row kinds, so a test can
    // tell whether the conversion read them at all, and how many times.
    RowKindsRead RowKindsOf(std::int16_t type, std::int16_t subType) override {
        ++asked;
        return ReadRowKinds(ShippedData(), type, subType);
    }
    int asked = 0;
};

class BulkEditsTest : public SpecGridTest {
  protected:
    // The base SetUp runs first so that the model and host exist before the hooks are set and the
    // row titles are read into the model.
    void SetUp() override {
        SpecGridTest::SetUp();
        // A refresh is counted through DrawTabs, and an opening of the preferences through
        // ShowPreferences; neither draws anything.
        hooks.DrawTabs = [this] { ++refreshes; };
        hooks.ShowPreferences = [this] { ++preferences; };
        LoadRowTitles(m, host, ShippedData());
    }
    // Front end only (end 0); with side 0, columns 3 to 5 are copied into columns 0 to 2, and side
    // 1 copies the other way.
    std::string& Cell(int row, int col) { return m.specs.PointSpecText(0, row, col); }

    ShellHooks hooks;
    int refreshes = 0;
    int preferences = 0;
};

TEST_F(BulkEditsTest, CopySpecsAsksAndCopiesOneSideToTheOther) {
    // Each cell holds "row/col", so a copied value shows where it came from: "26/5" in cell (26,2)
    // came from column 5.
    for (int row = 0; row <= 50; ++row) {
        for (int col = 0; col <= 5; ++col) Cell(row, col) = std::to_string(row) + "/" + std::to_string(col);
    }
    // A blank target does not stop the copy; this cell must end as "3/4".
    Cell(3, 1) = "";
    // The session flag is indexed by grid row, one more than the spec row, so spec row 30 is left
    // as "30/0".
    m.session.RowIsOutput[31] = 1;  // spec row 30 shows outputs here

    host.ExpectMessage("Do you want to have ALL the Left side specs copied to the Right side", MsgAnswer::Yes);
    CopySpecs(m, host, hooks, 0);
    ASSERT_EQ(host.Prompts().size(), 1u);
    const Prompt& p = host.Prompts()[0];
    EXPECT_EQ(p.text,
              "Do you want to have ALL the Left side specs copied to the Right side (including Tire specs, Camber, "
              "Track, etc)?");
    EXPECT_EQ(p.title, std::optional<std::string>("Copy All Left Specs to the Right Side ?"));
    EXPECT_EQ(p.buttons, MsgButtons::YesNo);
    EXPECT_EQ(p.icon, MsgIcon::Question);

    // Each left-side column c+3 lands in column c, for example 0/3 into (0,0).
    EXPECT_EQ(Cell(0, 0), "0/3");
    EXPECT_EQ(Cell(26, 2), "26/5");
    EXPECT_EQ(Cell(3, 1), "3/4");
    EXPECT_EQ(Cell(33, 0), "33/3");  // half track
    EXPECT_EQ(Cell(33, 1), "33/1");  // single-value rows copy their first column only
    EXPECT_EQ(Cell(30, 0), "30/0");  // an output row is left alone
    EXPECT_EQ(Cell(39, 0), "39/3");  // toe
    EXPECT_EQ(Cell(42, 0), "42/0");  // grid row 43 shows the Ackermann error here
    EXPECT_EQ(Cell(43, 0), "43/0");  // rows from 43 on are not touched
    EXPECT_EQ(Cell(0, 3), "0/3");    // the source side is unchanged
    EXPECT_EQ(m.specs.SpecsChanged, 1);
    EXPECT_EQ(m.specs.ChangedForSave, 1);
    EXPECT_EQ(refreshes, 1);

    // Right to left: a blank source cell blanks its target.
    Cell(3, 1) = "";
    host.ExpectMessage("side specs copied", MsgAnswer::Yes);
    CopySpecs(m, host, hooks, 1);
    EXPECT_EQ(host.Prompts()[1].title, std::optional<std::string>("Copy All Right Specs to the Left Side ?"));
    // Source cell (3,1) is blank, so the copy blanks (3,4).
    EXPECT_EQ(Cell(3, 4), "");
    // The output row stays unchanged in this direction too.
    EXPECT_EQ(Cell(30, 3), "30/3");
    EXPECT_TRUE(host.Problems().empty());
}

TEST_F(BulkEditsTest, CopySpecsAnsweredNoChangesNothing) {
    Cell(0, 0) = "1";
    Cell(0, 3) = "2";
    m.session.CurrentEnd = 0;
    host.ExpectMessage("side specs copied", MsgAnswer::No);
    // Answering No leaves the cells, the change flag and the refresh count as they were.
    CopySpecs(m, host, hooks, 1);
    EXPECT_EQ(Cell(0, 3), "2");
    EXPECT_EQ(m.specs.SpecsChanged, 0);
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(host.Problems().empty());
}

TEST_F(BulkEditsTest, ManualConversionAsksThreeTimesThenConvertsBothEnds) {
    m.specs.CurrentFilePath = "/lib/3D-Data/Oval/Late Model";
    m.specs.SpecText[30] = "20";              // CG height
    m.specs.PointSpecText(0, 0, 0) = "10";    // upper ball joint
    m.specs.PointSpecText(1, 5, 2) = "1";     // a rear point
    m.specs.PointSpecText(0, 30, 0) = "400";  // spring rate
    ShippedRowTitles links;
    // The four answers are matched in order: intro, units check, confirmation, then the closing
    // summary.
    host.ExpectMessage("The Kestrova has a Preference", MsgAnswer::Ok)
        .ExpectMessage("Is the program currently displaying", MsgAnswer::Yes)
        .ExpectMessage("ABSOLUTELY", MsgAnswer::Yes)
        .ExpectMessage("The Suspension:", MsgAnswer::Ok);
    // Side 1 here converts English to Metric, as the confirmation text shows.
    ManuallyConvertMetricEnglish(m, host, links, hooks, 1);

    ASSERT_EQ(host.Prompts().size(), 4u);
    const auto& prompts = host.Prompts();
    EXPECT_EQ(prompts[0].text, kConvertUnitsIntro);
    EXPECT_FALSE(prompts[0].title.has_value());
    EXPECT_EQ(prompts[1].text,
              "Is the program currently displaying the type of units (Metric='cm'  or English='in') that you want "
              "to use for this file?");
    EXPECT_EQ(prompts[1].title, std::optional<std::string>("Units Being Used are Correct?"));
    EXPECT_EQ(prompts[1].buttons, MsgButtons::YesNo);
    EXPECT_EQ(prompts[1].icon, MsgIcon::Question);
    EXPECT_EQ(prompts[2].text,
              "Are you ABSOLUTELY sure you want to change the values (numbers) for this suspension from English to "
              "Metric?");
    EXPECT_EQ(prompts[2].title, std::optional<std::string>("Are You Sure You Want to Change the Numbers?"));
    EXPECT_EQ(prompts[2].icon, MsgIcon::Question);
    // Asked for, whatever the preference: it says from what to what, and nothing of the preference.
    EXPECT_EQ(prompts[3].text,
              "The Suspension:\r\r    Late Model\r\rAll the dimensions of this Suspension will be converted from "
              "Inches to Centimeters.");

    // A length is multiplied by 2.54: 20 in becomes 50.8 cm.
    EXPECT_EQ(m.specs.SpecText[30], "50.8");
    EXPECT_EQ(m.specs.PointSpecText(0, 0, 0), "25.4");
    // The rear end is converted as well: 1 in becomes 2.54 cm.
    EXPECT_EQ(m.specs.PointSpecText(1, 5, 2), "2.54");
    EXPECT_EQ(m.specs.PointSpecText(0, 30, 0), "71.42");  // 400 / (2.54 x 2.205)
    EXPECT_EQ(links.asked, 2);                            // each end by its own type
    EXPECT_EQ(m.specs.SpecsChanged, 1);
    EXPECT_EQ(m.specs.ChangedForSave, 1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(host.Problems().empty());
}

TEST_F(BulkEditsTest, ManualConversionCanBeTurnedAwayAtEachQuestion) {
    ShippedRowTitles links;
    m.specs.SpecText[30] = "20";

    // "No" to the units question opens the preferences instead.
    host.ExpectMessage("The Kestrova has a Preference", MsgAnswer::Ok)
        .ExpectMessage("Is the program currently displaying", MsgAnswer::No)
        .ExpectMessage("The program will now open the Preferences screen", MsgAnswer::Ok);
    // Side 0 here asks about Metric to English.
    ManuallyConvertMetricEnglish(m, host, links, hooks, 0);
    EXPECT_EQ(host.Prompts().back().text,
              "The program will now open the Preferences screen so you can change the units you want to work with.");
    // The preferences hook ran once, in place of any conversion.
    EXPECT_EQ(preferences, 1);

    // "No" to being sure changes nothing.
    host.ExpectMessage("The Kestrova has a Preference", MsgAnswer::Ok)
        .ExpectMessage("Is the program currently displaying", MsgAnswer::Yes)
        .ExpectMessage("from Metric to English?", MsgAnswer::No);
    ManuallyConvertMetricEnglish(m, host, links, hooks, 0);

    EXPECT_EQ(m.specs.SpecText[30], "20");
    EXPECT_EQ(m.specs.SpecsChanged, 0);
    EXPECT_EQ(refreshes, 0);
    // Neither turned-away run read row kinds, so nothing is converted until all three questions
    // are answered.
    EXPECT_EQ(links.asked, 0);
    EXPECT_TRUE(host.Problems().empty());
}

}  // namespace
}  // namespace kv
