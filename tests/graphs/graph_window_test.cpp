// The graph window: placement and resize, activation (caption, user level, rebuild), the menus'
// check marks and commands, and the close that leaves the main window's suspension alone.
#include <gtest/gtest.h>

#include "graph_rig.h"

namespace kv::test {
namespace {

// PlaceGraphWindow turns a screen's width and height into a window place. On 9600 x 7200 the
// window keeps a fixed 9615 x 7230 at -7, -15. On 12000 x 9000 the last two numbers follow the
// screen: 12000 - 100 and 9000 - 500. Centring the fixed size on 10000 x 7800 gives (10000 - 9615)
// / 2 = 192.5, taken as 192, and (7800 - 7230) / 2 = 285.
TEST(GraphWindowPlace, SmallAndLargeScreens) {
    EXPECT_EQ(PlaceGraphWindow(9600, 7200), (WindowPlace{-7, -15, 9615, 7230}));
    EXPECT_EQ(PlaceGraphWindow(12000, 9000), (WindowPlace{50, 50, 11900, 8500}));
    // Exactly 10000 x 7800 counts as small: centred.
    EXPECT_EQ(PlaceGraphWindow(10000, 7800), (WindowPlace{192, 285, 9615, 7230}));
}

// GraphResizeLayout gives no layout for the two smaller sizes, so the controls keep their designed
// places there; only at 12000 x 8000 does it return placements.
TEST(GraphWindowPlace, ResizeMovesThePlotAndLegendOnlyWhenLarge) {
    EXPECT_FALSE(GraphResizeLayout(9000, 7000));
    EXPECT_FALSE(GraphResizeLayout(9900, 7400));
    const auto l = GraphResizeLayout(12000, 8000);
    ASSERT_TRUE(l);
    // The first two numbers are what Graph1 gets as its width and height, and the third is
    // Graph2's left, as the rig checks below. At 12000 x 8000 the plot is 1040 narrower and 820
    // shorter than the form.
    EXPECT_EQ(*l, (GraphControlsLayout{10960, 7180, 9765, 2035, 7340}));

    GraphRig rig;
    rig.form.Move(0, 0, 12000, 8000);
    // Form_Resize reads the size the form was just moved to and applies that same layout to the
    // real controls.
    rig.window.Form_Resize();
    EXPECT_DOUBLE_EQ(rig.form.Graph1.Width(), 10960);
    EXPECT_DOUBLE_EQ(rig.form.Graph1.Height(), 7180);
    EXPECT_DOUBLE_EQ(rig.form.Graph2.Left(), 9765);
}

TEST(GraphWindowActivate, CaptionRebuildAndUserLevel) {
    GraphRig rig;
    rig.model.graph.GraphCaptionName = "Strut Front";
    rig.model.session.VersionText = "1.1";
    rig.sweeps.slots[0].lines = Lines(1, 5);
    // Each rebuild asks the sweep source for slot 0 once, so the call count tells how many
    // rebuilds ran.
    rig.window.Form_Activate();
    EXPECT_EQ(rig.form.Caption(), "Kestrova v1.1  [ Strut Front ] ");
    EXPECT_EQ(rig.sweeps.calls.size(), 1u);
    EXPECT_DOUBLE_EQ(rig.form.Graph1.Top(), 360);
    EXPECT_TRUE(rig.form.Command3D1[15].Visible());
    // Each activation rebuilds, except the one after the toolbar's own tip.
    rig.window.Form_Activate();
    EXPECT_EQ(rig.sweeps.calls.size(), 2u);
    // GraphSkipActivate is a one-shot flag: the activation that sees it skips the rebuild and
    // resets it to 0, so the following activation rebuilds again.
    rig.window.Vars().GraphSkipActivate = 1;
    rig.window.Form_Activate();
    EXPECT_EQ(rig.sweeps.calls.size(), 2u);
    EXPECT_EQ(rig.window.Vars().GraphSkipActivate, 0);

    // The beginner level forces the plain look and hides the style menu and the scales button.
    rig.model.session.BeginnerLevel = 1;
    // Each look is set away from its plain value so that the reset done at activation shows: style
    // 0, line width 2, grid 0, old titles.
    rig.model.graph.GraphStyle = 1;
    rig.model.graph.GraphLineWidth = 6;
    rig.model.graph.GraphGridStyle = -1;
    rig.model.graph.UseNewGraphTitles = 1;
    rig.window.Form_Activate();
    EXPECT_EQ(rig.model.graph.GraphStyle, 0);
    EXPECT_EQ(rig.model.graph.GraphLineWidth, 2);
    EXPECT_EQ(rig.model.graph.GraphGridStyle, 0);
    EXPECT_EQ(rig.model.graph.UseNewGraphTitles, 0);
    EXPECT_FALSE(rig.form.mnuFormatPlotStyle.Visible());
    EXPECT_FALSE(rig.form.Command3D1[15].Visible());
    EXPECT_TRUE(rig.form.Command3D1[6].Visible());  // the build shows the steps again
    EXPECT_TRUE(rig.host.Problems().empty());
}

// Opening the Format menu checks the item matching GraphLineWidth: 4 checks Thicker and 6 checks
// Thickest. Any other width, 3 or 0 here, checks Thick and is rewritten to 2 in the model.
TEST(GraphWindowMenus, CheckMarksAndCursorCaption) {
    GraphRig rig;
    struct Case {
        std::int16_t width;
        bool thick, thicker, thickest;
        std::int16_t after;
    };
    const Case cases[] = {
        {4, false, true, false, 4}, {6, false, false, true, 6}, {3, true, false, false, 2}, {0, true, false, false, 2}};
    for (const Case& c : cases) {
        rig.model.graph.GraphLineWidth = c.width;
        rig.form.mnuFormat.UserClick();
        EXPECT_EQ(rig.form.mnuThick.Checked(), c.thick) << c.width;
        EXPECT_EQ(rig.form.mnuThicker.Checked(), c.thicker) << c.width;
        EXPECT_EQ(rig.form.mnuThickest.Checked(), c.thickest) << c.width;
        EXPECT_EQ(rig.model.graph.GraphLineWidth, c.after);
    }
    // With autoscaling off the View menu marks Zoom rather than Full. HideMarkedLines 1 marks Hide
    // Graph Lines and clears Show All.
    rig.model.graph.GraphAutoScale = 0;
    rig.model.graph.HideMarkedLines = 1;
    rig.form.mnuView.UserClick();
    EXPECT_FALSE(rig.form.mnuViewFull.Checked());
    EXPECT_TRUE(rig.form.mnuViewZoom.Checked());
    EXPECT_FALSE(rig.form.mnuShowAll.Checked());
    EXPECT_TRUE(rig.form.mnuHideGraphLines.Checked());
    // UpdateCursorMenuCaption reads GraphCursorOn at each call, and the caption names the action
    // the item would take.
    rig.model.graph.GraphCursorOn = 1;
    rig.window.UpdateCursorMenuCaption();
    EXPECT_EQ(rig.form.mnuCursor.Caption(), "Turn Cursor Off");
    rig.model.graph.GraphCursorOn = 0;
    rig.window.UpdateCursorMenuCaption();
    EXPECT_EQ(rig.form.mnuCursor.Caption(), "Turn Cursor On");
    // The doubled ampersand is how a menu caption shows one literal ampersand.
    EXPECT_EQ(rig.form.mnuPrintBW.Caption(), "Print Black && White (dashed lines)");
}

// BuildGraph sweeps slot 0. Adding the last suspension sweeps slots 0 and 1, giving 2 + 2 sets.
// Removing it rebuilds from slot 0 alone, hence the calls 0, 0, 1, 0.
TEST(GraphWindowMenus, AddAndRemoveTheLastSuspension) {
    GraphRig rig;
    rig.sweeps.slots[0].lines = Lines(2, 4);
    rig.sweeps.slots[1].lines = Lines(2, 4, "Last ");
    rig.window.BuildGraph();
    EXPECT_EQ(rig.chart().NumSets(), 2);
    rig.window.mnuAddLastTest_Click();
    EXPECT_EQ(rig.chart().NumSets(), 4);
    // Remove and Quick Add swap visibility, so only the item that fits the graph's present state
    // is offered.
    EXPECT_TRUE(rig.form.mnuRemoveTest.Visible());
    EXPECT_FALSE(rig.form.mnuQuickAddTest.Visible());
    rig.window.mnuRemoveTest_Click();
    EXPECT_EQ(rig.chart().NumSets(), 2);
    EXPECT_FALSE(rig.form.mnuRemoveTest.Visible());
    EXPECT_TRUE(rig.form.mnuQuickAddTest.Visible());
    EXPECT_EQ(rig.sweeps.calls, (std::vector<int>{0, 0, 1, 0}));
}

TEST(GraphWindowMenus, CommandsAndTheirMessages) {
    GraphRig rig;
    rig.sweeps.slots[0].lines = Lines(1, 4);
    rig.window.BuildGraph();
    rig.host.ExpectMessage("The cursor is already turned Off", MsgAnswer::Ok);
    // Commands 3 and 2 turn the cursor off and on. Asked for the state it is already in, each only
    // says so in a message box.
    rig.window.Command3D1_Click(3);
    rig.model.graph.GraphCursorOn = 1;
    rig.host.ExpectMessage("The cursor is already turned On", MsgAnswer::Ok);
    rig.window.Command3D1_Click(2);
    EXPECT_TRUE(rig.host.Problems().empty());

    rig.window.SetBackColor(7);
    EXPECT_EQ(rig.model.graph.GraphCursorOn, 0);  // the colour change turned the cursor off
    EXPECT_EQ(rig.chart().background, 7);
    rig.model.graph.GraphAutoScale = 0;
    // Full View sets autoscaling back to 1.
    rig.window.Command3D1_Click(14);  // Full View
    EXPECT_EQ(rig.model.graph.GraphAutoScale, 1);

    int printed = 0;
    rig.window.Links().PrintGraphPage = [&] {
        ++printed;
        // The check runs inside the print link, so it proves PrintBlackWhite is already 1 when the
        // page is printed.
        EXPECT_EQ(rig.model.graph.PrintBlackWhite, 1);
    };
    rig.form.mnuPrintBW.UserClick();
    EXPECT_EQ(printed, 1);
    int help = 0;
    rig.window.Links().ShowHelp = [&] { ++help; };
    int key = 112;
    // Key 112 asks for help: the ShowHelp link runs once and the session's help topic becomes 800.
    rig.window.Form_KeyDown(key, 0);
    EXPECT_EQ(help, 1);
    EXPECT_EQ(rig.model.session.HelpTopic, 800);

    // The first axis step while its tip is unseen shows the tip and still applies the step; the
    // tip comes beside the window, which stays active, so no activation is to be skipped.
    rig.model.session.TipShown[10] = 0;
    int tips = 0;
    rig.window.Links().ShowTip = [&] {
        ++tips;
        // Checked inside the link, so TipNumber is set before the tip is shown.
        EXPECT_EQ(rig.model.session.TipNumber, 10);
    };
    rig.window.Command3D1_Click(6);
    EXPECT_EQ(tips, 1);
    EXPECT_EQ(rig.window.Vars().GraphSkipActivate, 0);
    // Full View left autoscaling at 1, and the applied step turns it back off.
    EXPECT_EQ(rig.model.graph.GraphAutoScale, 0);
}

TEST(GraphWindowClose, KeepsTheMainWindowsSuspensionAndEdits) {
    GraphRig rig;
    rig.sweeps.slots[0].lines = Lines(1, 4);
    rig.model.specs.SpecText[3] = "edited in the main window";
    rig.model.specs.SpecsChanged = 1;
    rig.window.Form_Activate();
    int cancel = 0;
    // Closing with cancel left at 0 writes nothing back over the main window's spec text or its
    // change mark.
    rig.window.Form_Unload(cancel);
    EXPECT_EQ(rig.model.specs.SpecText[3], "edited in the main window");
    EXPECT_EQ(rig.model.specs.SpecsChanged, 1);
    // The mark is the suspension's own: an unmarked one (opened meanwhile) stays unmarked.
    rig.model.specs.SpecsChanged = 0;
    // A second unload on the same window shows that the close leaves an unset mark unset rather
    // than restoring the first one.
    rig.window.Form_Unload(cancel);
    EXPECT_EQ(rig.model.specs.SpecsChanged, 0);
}

}  // namespace
}  // namespace kv::test
