#include "shell/side_swap.h"

#include <gtest/gtest.h>

#include <string>

#include "spec_grid_fixture.h"

namespace kv {
namespace {

using testing::SpecGridTest;

class SideSwapTest : public SpecGridTest {
  protected:
    void SetUp() override {
        SpecGridTest::SetUp();
        hooks.DrawTabs = [this] { ++refreshes; };
        // Every cell of both ends tells where it came from.
        for (int end = 0; end <= 1; ++end) {
            for (int row = 0; row <= 51; ++row) {
                for (int col = 0; col <= 6; ++col) {
                    m.specs.PointSpecText(end, row, col) =
                        std::to_string(end) + ":" + std::to_string(row) + "/" + std::to_string(col);
                }
            }
        }
        m.session.CurrentEnd = 1;
        m.session.RowIsOutput[31] = 1;  // point row 30 shows outputs
    }
    std::string& Cell(int end, int row, int col) { return m.specs.PointSpecText(end, row, col); }

    ShellHooks hooks;
    int refreshes = 0;
};

TEST_F(SideSwapTest, SwapAsksThenExchangesTheSidesOfTheCurrentEnd) {
    const Specs before = m.specs;
    host.ExpectMessage(kSwapSidesQuestion, MsgAnswer::Yes);
    SwapSides(m, host, hooks);
    ASSERT_EQ(host.Prompts().size(), 1u);
    const Prompt& p = host.Prompts()[0];
    EXPECT_EQ(p.text,
              "Do you want ALL the Left side specs to be copied to the Right side (including Tire specs, Camber, "
              "Track, etc) and vice versa ?");
    EXPECT_EQ(p.title, std::optional<std::string>("Swap All Left and Right Side Specs ?"));
    EXPECT_EQ(p.buttons, MsgButtons::YesNo);
    EXPECT_EQ(p.icon, MsgIcon::Question);
    EXPECT_EQ(refreshes, 1);

    // Point rows: all three coordinates change sides.
    EXPECT_EQ(Cell(1, 0, 0), "1:0/3");
    EXPECT_EQ(Cell(1, 26, 5), "1:26/2");
    EXPECT_EQ(Cell(1, 26, 6), "1:26/6");
    // Side specs: only the first value of each side; an output row keeps its values.
    EXPECT_EQ(Cell(1, 33, 0), "1:33/3");
    EXPECT_EQ(Cell(1, 33, 3), "1:33/0");
    EXPECT_EQ(Cell(1, 33, 1), "1:33/1");
    EXPECT_EQ(Cell(1, 33, 5), "1:33/5");
    // Row 42 holds one value for the whole end (a solid axle's pinion angle): it stays.
    EXPECT_EQ(Cell(1, 42, 0), "1:42/0");
    EXPECT_EQ(Cell(1, 42, 3), "1:42/3");
    EXPECT_EQ(Cell(1, 30, 0), "1:30/0");
    EXPECT_EQ(Cell(1, 30, 3), "1:30/3");
    // Rows from 43 on and the other end stay.
    EXPECT_EQ(Cell(1, 43, 0), "1:43/0");
    for (int row = 0; row <= 51; ++row) {
        for (int col = 0; col <= 6; ++col) EXPECT_EQ(Cell(0, row, col), before.PointSpecText(0, row, col));
    }
    // Marked changed, so that opening another file asks first and the working copy is saved.
    EXPECT_EQ(m.specs.SpecsChanged, 1);
    EXPECT_EQ(m.specs.ChangedForSave, 1);

    // A second swap gives the table back.
    host.ExpectMessage(kSwapSidesQuestion, MsgAnswer::Yes);
    SwapSides(m, host, hooks);
    EXPECT_EQ(m.specs.PointSpecText, before.PointSpecText);
    EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems());
}

TEST_F(SideSwapTest, AnyAnswerButYesChangesNothing) {
    const Specs before = m.specs;
    host.ExpectMessage(kSwapSidesQuestion, MsgAnswer::No);
    SwapSides(m, host, hooks);
    host.ExpectMessage(kFlipDepthQuestion, MsgAnswer::No);
    FlipZDirection(m, host, hooks);
    EXPECT_EQ(m.specs.PointSpecText, before.PointSpecText);
    EXPECT_EQ(m.specs.SpecsChanged, 0);
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems());
}

TEST_F(SideSwapTest, FlipChangesTheSignOfEveryDepthThatIsNotZero) {
    struct Case {
        const char* typed;
        const char* flipped;
    };
    const Case cases[] = {
        {"1.5", "-1.5"}, {"-.25", ".25"},  {"-2", "2"},    {"0.75", "-.75"}, {"0", "0"},
        {"", ""},        {"0.00", "0.00"}, {"abc", "abc"}, {" 3 ", "-3"},    {"1/2", "-1"},
    };
    int row = 0;
    for (const Case& c : cases) {
        Cell(1, row, 2) = c.typed;
        Cell(1, row, 5) = c.typed;
        ++row;
    }
    Cell(1, 33, 2) = "4";  // a depth-like cell beyond the point rows
    const Specs before = m.specs;

    host.ExpectMessage(kFlipDepthQuestion, MsgAnswer::Yes);
    FlipZDirection(m, host, hooks);
    ASSERT_EQ(host.Prompts().size(), 1u);
    EXPECT_EQ(host.Prompts()[0].title, std::optional<std::string>("Change Sign on All Z (Depth) Measurements ?"));
    EXPECT_EQ(host.Prompts()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(host.Prompts()[0].icon, MsgIcon::Question);
    EXPECT_EQ(refreshes, 1);
    row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Cell(1, row, 2), c.flipped);
        EXPECT_EQ(Cell(1, row, 5), c.flipped);
        ++row;
    }
    // The cells left over in the point rows held "1:row/col", which reads 1.
    EXPECT_EQ(Cell(1, 26, 2), "-1");
    // Out and height coordinates, rows from 27 on and the other end stay.
    EXPECT_EQ(Cell(1, 0, 0), before.PointSpecText(1, 0, 0));
    EXPECT_EQ(Cell(1, 0, 4), before.PointSpecText(1, 0, 4));
    EXPECT_EQ(Cell(1, 33, 2), "4");
    EXPECT_EQ(Cell(1, 27, 5), before.PointSpecText(1, 27, 5));
    for (int r = 0; r <= 51; ++r) {
        for (int col = 0; col <= 6; ++col) EXPECT_EQ(Cell(0, r, col), before.PointSpecText(0, r, col));
    }
    EXPECT_EQ(m.specs.SpecsChanged, 1);
    EXPECT_EQ(m.specs.ChangedForSave, 1);
    EXPECT_TRUE(host.Problems().empty()) << ::testing::PrintToString(host.Problems());
}

}  // namespace
}  // namespace kv
