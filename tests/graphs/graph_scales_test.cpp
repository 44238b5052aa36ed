// The Graph Scales dialog: remembered values raised to their gaps, canonical number texts, range
// checks on leaving a box, the gap check on OK, autoscaling buttons and storing on close.
#include "graphs/graph_scales.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/conv.h"
#include "platform/keys.h"
#include "platform/scripted_host.h"

namespace kv::test {
namespace {

struct ScalesRig {
    std::unique_ptr<Model> owned = std::make_unique<Model>();
    Model& model = *owned;
    ScriptedHost host;
    FrmGrphscal form{host};
    GraphScalesDialog dialog{model, host, form};
    // Opens the dialog with the remembered values.
    void Open() {
        form.Load();
        dialog.Form_Activate();
    }
    TextBox& box(int i) { return form.Text1[i]; }
    // The person types into box i and leaves it.
    void Type(int i, const std::string& text) {
        dialog.Text1_GotFocus(i);
        box(i).Text = text;
        dialog.Text1_LostFocus(i);
    }
};

TEST(GraphScales, OpeningRaisesAMaximumBelowItsMinimum) {
    ScalesRig rig;
    rig.model.graph.GraphScaleHorizMax = 5;
    rig.model.graph.GraphScaleHorizMin = 10;
    rig.model.graph.GraphScaleCalcMax = 0.5;
    rig.model.graph.GraphScaleCalcMin = -2;
    rig.model.graph.GraphScaleExtra5 = 100;
    rig.Open();
    EXPECT_EQ(rig.box(0).Text(), "10.1");
    EXPECT_EQ(rig.box(1).Text(), "10");
    EXPECT_EQ(rig.box(2).Text(), ".5");
    EXPECT_EQ(rig.box(3).Text(), "-2");
    EXPECT_EQ(rig.box(4).Text(), "160");
    // The raise stays even when the dialog is left without OK.
    rig.form.Unload();
    EXPECT_DOUBLE_EQ(rig.model.graph.GraphScaleHorizMax, 10.1);
    EXPECT_FALSE(rig.model.graph.GraphUserXMax);
}

// A box left for another says a refusal beside it and keeps what was typed; asked for (Return), the
// refusal is a message box as well and the box still keeps what was typed.
TEST(GraphScales, LeavingABoxRewritesAndChecksIt) {
    struct Case {
        int box;
        const char* typed;
        const char* shown;  // after leaving
        const char* message;
    };
    const Case cases[] = {
        {0, "1e3", "1000", nullptr},
        {0, "abc", "abc",
         "Maximum Horizontal X Value (usually roll or dive): \"abc\" is not a number.  Enter a number between -5000 "
         "and  5000 ."},
        {0, "18 1/2", "18.5", nullptr},
        {0, "2.5x", "2.5x",
         "Maximum Horizontal X Value (usually roll or dive): \"2.5x\" is not a number.  Enter a number between -5000 "
         "and  5000 ."},
        {0, "12,5", "12,5",
         "Maximum Horizontal X Value (usually roll or dive): \"12,5\" is not a number: the decimal point is \".\".  "
         "Enter a number between -5000 and  5000 ."},
        {1, " 0.50", ".5", nullptr},
        {2, "-400", "-400", nullptr},
        {0, "", "", nullptr},
        {0, "6000", "6000",
         "Maximum Horizontal X Value (usually roll or dive) = 6000.  Value must be between -5000 and  5000 ."},
        {3, "-600", "-600", "Minimum Calculated Vertical Y Value = -600.  Value must be between -500 and  5000 ."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScalesRig rig;
        rig.model.graph.GraphScaleHorizMax = 7;
        rig.model.graph.GraphScaleCalcMin = 7;
        rig.model.graph.GraphScaleCalcMax = 9;
        rig.Open();
        rig.Type(c.box, c.typed);
        EXPECT_EQ(rig.box(c.box).Text(), c.shown);
        EXPECT_EQ(rig.box(c.box).Refusal(), c.message ? c.message : "");
        EXPECT_TRUE(rig.host.Prompts().empty());
        if (!c.message) continue;
        rig.host.ExpectMessage(c.message, MsgAnswer::Ok);
        rig.dialog.Text1_LostFocus(c.box, EntryCheck::Asked);
        EXPECT_TRUE(rig.host.Problems().empty());
        ASSERT_EQ(rig.host.Prompts().size(), 1u);
        const Prompt& p = rig.host.Prompts().back();
        EXPECT_EQ(p.text, c.message);
        EXPECT_EQ(p.title, std::optional<std::string>("Warning"));
        EXPECT_EQ(p.icon, MsgIcon::Exclamation);
        EXPECT_EQ(rig.box(c.box).Text(), c.shown);
        EXPECT_EQ(rig.box(c.box).Refusal(), c.message);
        EXPECT_EQ(rig.model.session.SuppressRangeCheck, 0);  // no later check is let pass
    }
}

// As a person does it: a refused entry left for the next box is said beside it and every key lands
// in the next box; OK says it in a box, keeps the dialog and the limits, and gives the box the focus;
// Return in a box says it at once.
TEST(GraphScales, ARefusalIsSaidBesideTheBoxAndInAMessageBoxAtOkOrReturn) {
    ScalesRig rig;
    rig.model.graph.GraphAutoScale = 0;
    rig.model.graph.GraphScaleHorizMax = 7;
    rig.Open();
    rig.form.Show();
    rig.box(0).UserFocus();
    rig.box(0).UserEdit("6000");
    rig.box(1).UserFocus();
    rig.box(1).UserEdit("-2");
    EXPECT_TRUE(rig.host.Prompts().empty());
    const std::string refusal =
        "Maximum Horizontal X Value (usually roll or dive) = 6000.  Value must be between -5000 and  5000 .";
    EXPECT_EQ(rig.box(0).Refusal(), refusal);
    EXPECT_EQ(rig.box(1).Text(), "-2");
    EXPECT_EQ(rig.form.ActiveControl(), &rig.box(1));

    rig.host.ExpectMessage(refusal, MsgAnswer::Ok);
    rig.form.Command1[0].UserClick();
    EXPECT_EQ(rig.host.Prompts().size(), 1u);
    EXPECT_TRUE(rig.form.Loaded());
    EXPECT_FALSE(rig.model.graph.GraphUserXMax);
    EXPECT_EQ(rig.form.ActiveControl(), &rig.box(0));

    rig.box(0).UserEdit("8000");
    rig.host.ExpectMessage("Maximum Horizontal X Value (usually roll or dive) = 8000.", MsgAnswer::Ok);
    EXPECT_EQ(rig.box(0).UserKeyPress(key::Return), 0);
    EXPECT_EQ(rig.host.Prompts().size(), 2u);
    EXPECT_EQ(rig.box(0).Text(), "8000");  // as typed, its refusal beside it
    EXPECT_EQ(rig.box(0).Refusal(), rig.host.Prompts().back().text);
    EXPECT_EQ(rig.form.ActiveControl(), &rig.box(0));
    EXPECT_TRUE(rig.host.Problems().empty());

    // Closed with the refused entry in its box: the remembered value stays.
    rig.form.Unload();
    EXPECT_DOUBLE_EQ(rig.model.graph.GraphScaleHorizMax, 7);
}

// The dialog closed with an entry still in its box (no box left): the entry is checked first, and
// a refused one is said beside its box, not in a message box, and not remembered.
TEST(GraphScales, AnEntryStillInItsBoxIsCheckedWhenTheDialogCloses) {
    for (const char* typed : {"12,5", "12.5"}) {
        SCOPED_TRACE(typed);
        ScalesRig rig;
        rig.model.graph.GraphAutoScale = 0;
        rig.model.graph.GraphScaleHorizMax = 7;
        rig.Open();
        rig.form.Show();
        rig.box(0).UserFocus();
        ASSERT_TRUE(rig.box(0).HasFocus());
        rig.box(0).UserEdit(typed);
        const bool refused = std::string(typed) == "12,5";
        rig.form.Unload();
        EXPECT_TRUE(rig.host.Problems().empty());
        EXPECT_TRUE(rig.host.Prompts().empty());
        EXPECT_DOUBLE_EQ(rig.model.graph.GraphScaleHorizMax, refused ? 7 : 12.5);
    }
}

TEST(GraphScales, OkChecksTheGapsThenSetsTheUserLimits) {
    struct Case {
        const char* max;
        const char* min;
        bool passes;
    };
    const Case cases[] = {{".1", "0", true}, {".05", "0", false}, {".3", ".2", true}, {"5", "4.95", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.max) + " over " + c.min);
        ScalesRig rig;
        rig.model.graph.GraphAutoScale = 0;
        rig.Open();
        rig.box(0).Text = c.max;
        rig.box(1).Text = c.min;
        rig.box(2).Text = "3";
        rig.box(3).Text = "-1";
        int repaints = 0;
        rig.dialog.RepaintGraph = [&] { ++repaints; };
        if (!c.passes) {
            rig.host.ExpectMessage(std::string("Maximum Horizontal X Value (usually roll or dive) = ") + c.max +
                                       "\rMinimum Horizontal X Value (usually roll or dive) = " + c.min +
                                       "\r\rMaximum Horizontal X Value (usually roll or dive) must be at least .1  "
                                       "greater than Minimum Horizontal X Value (usually roll or dive)",
                                   MsgAnswer::Ok);
        }
        rig.dialog.Command1_Click(0);
        EXPECT_TRUE(rig.host.Problems().empty());
        EXPECT_EQ(rig.form.Loaded(), !c.passes);
        EXPECT_EQ(repaints, c.passes ? 1 : 0);
        if (c.passes) {
            EXPECT_DOUBLE_EQ(*rig.model.graph.GraphUserXMax, Val(c.max));
            EXPECT_DOUBLE_EQ(*rig.model.graph.GraphUserYMin, -1);
            EXPECT_DOUBLE_EQ(rig.model.graph.GraphScaleCalcMax, 3);  // stored on closing
        } else {
            EXPECT_FALSE(rig.model.graph.GraphUserXMax);
        }
    }
}

// A toe curve of hundredths of a degree: the graph shows y from -.03 to .005, narrower than the
// .1 gap. The dialog opens with that scale and OK takes it; the y gap is then the narrowest scale
// the graph takes, 4.5 % of the data's span of .032 (.00144), and a narrower one is refused.
TEST(GraphScales, DataNarrowerThanTheGapTakeTheScaleShown) {
    ScalesRig rig;
    rig.model.graph.GraphAutoScale = 1;
    rig.dialog.ScalesOnScreen = [] { return GraphScalesOnScreen{1, -1, .005, -.03, 1.9, .032}; };
    rig.Open();
    EXPECT_EQ(rig.box(0).Text(), "1");
    EXPECT_EQ(rig.box(1).Text(), "-1");
    EXPECT_EQ(rig.box(2).Text(), ".005");
    EXPECT_EQ(rig.box(3).Text(), "-.03");
    rig.dialog.Command1_Click(2);  // autoscaling off
    rig.dialog.Command1_Click(0);
    EXPECT_TRUE(rig.host.Problems().empty());
    EXPECT_FALSE(rig.form.Loaded());
    EXPECT_DOUBLE_EQ(*rig.model.graph.GraphUserYMax, .005);
    EXPECT_DOUBLE_EQ(*rig.model.graph.GraphUserYMin, -.03);
    EXPECT_DOUBLE_EQ(*rig.model.graph.GraphUserXMin, -1);

    rig.Open();
    rig.box(2).Text = ".001";
    rig.box(3).Text = "0";
    rig.host.ExpectMessage(
        "\r\rMaximum Calculated Vertical Y Value must be at least .00144  greater than Minimum "
        "Calculated Vertical Y Value",
        MsgAnswer::Ok);
    rig.dialog.Command1_Click(0);
    EXPECT_TRUE(rig.host.Problems().empty());
    EXPECT_TRUE(rig.form.Loaded());
    EXPECT_DOUBLE_EQ(*rig.model.graph.GraphUserYMax, .005);
}

// A toe change whose span has many digits (.0070872716...): the gap the message names is written
// to the digits that matter (4.5 % of the span is .000318927...), never below the narrowest scale,
// and a scale of that gap passes.
TEST(GraphScales, TheGapAMessageNamesIsWrittenToTheDigitsThatMatter) {
    ScalesRig rig;
    rig.model.graph.GraphAutoScale = 1;
    rig.dialog.ScalesOnScreen = [] { return GraphScalesOnScreen{1, -1, .0512, .0432, 1.9, .00708727166056633}; };
    rig.Open();
    rig.dialog.Command1_Click(2);  // autoscaling off
    rig.box(2).Text = ".05";
    rig.box(3).Text = ".05";
    rig.host.ExpectMessage(
        "\r\rMaximum Calculated Vertical Y Value must be at least .0003191  greater than Minimum "
        "Calculated Vertical Y Value",
        MsgAnswer::Ok);
    rig.dialog.Command1_Click(0);
    EXPECT_TRUE(rig.host.Problems().empty());
    EXPECT_TRUE(rig.form.Loaded());
    rig.box(2).Text = ".0503191";
    rig.dialog.Command1_Click(0);
    EXPECT_TRUE(rig.host.Problems().empty());
    EXPECT_FALSE(rig.form.Loaded());
    EXPECT_DOUBLE_EQ(*rig.model.graph.GraphUserYMax, .0503191);
}

TEST(GraphScales, AutoscalingButtonsEnableTheBoxes) {
    ScalesRig rig;
    rig.model.graph.GraphAutoScale = 1;
    rig.Open();
    EXPECT_FALSE(rig.form.Command1[1].Enabled());
    EXPECT_TRUE(rig.form.Command1[2].Enabled());
    EXPECT_FALSE(rig.box(0).Enabled());
    rig.dialog.Command1_Click(2);
    EXPECT_EQ(rig.model.graph.GraphAutoScale, 0);
    EXPECT_TRUE(rig.box(0).Enabled());
    EXPECT_TRUE(rig.form.Panel3D1[3].Enabled());
    EXPECT_FALSE(rig.box(4).Enabled());  // engine rows only in the engine mode
    EXPECT_TRUE(rig.form.Command1[1].Enabled());
    // Losing activation closes it with autoscaling off and the user limits untouched; an emptied
    // box is stored as 0.
    rig.model.graph.GraphUserXMax = 3.0;
    rig.box(2).Text = "";
    rig.dialog.Form_Deactivate();
    EXPECT_FALSE(rig.form.Loaded());
    EXPECT_EQ(rig.model.graph.GraphAutoScale, 0);
    EXPECT_DOUBLE_EQ(*rig.model.graph.GraphUserXMax, 3);
    EXPECT_DOUBLE_EQ(rig.model.graph.GraphScaleCalcMax, 0);
}

}  // namespace
}  // namespace kv::test
