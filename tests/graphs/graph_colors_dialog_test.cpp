// The graph colours dialog: the column shown by background, default colours, the palette and the
// arrow keys, and what OK stores.
#include "graphs/graph_colors_dialog.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/graph_colors.h"
#include "platform/conv.h"
#include "platform/keys.h"
#include "platform/scripted_host.h"

namespace kv::test {
namespace {

struct ColorsRig {
    std::unique_ptr<Model> owned = std::make_unique<Model>();
    Model& model = *owned;
    ScriptedHost host;
    FrmGraphColors form{host};
    GraphColorsDialog dialog{model, host, form};

    ColorsRig() {
        InitDefaultGraphColors(model.prefs);
        model.prefs.GraphColorTable(3, 5) = 4;  // light grey, line 5
        model.prefs.GraphColorTable(1, 5) = 2;  // black, line 5
    }
    void Open() { form.Show(); }
    ComboBox& list(int i) { return form.cmbSpecData[i]; }
};

TEST(GraphColorsDialog, ShowsTheColumnOfTheBackground) {
    ColorsRig rig;
    rig.model.graph.GraphBackColor = 7;
    rig.Open();
    EXPECT_EQ(rig.list(kColorBackList).ListIndex(), 2);
    EXPECT_EQ(rig.list(4).ListIndex(), 4);
    EXPECT_EQ(rig.list(4).ForeColor(), QBColor(4));
    EXPECT_EQ(rig.list(4).BackColor(), QBColor(7));
    EXPECT_EQ(rig.form.SpecName[0].Caption(), "Line 1");
    EXPECT_EQ(rig.list(0).List(15), " 15");
    EXPECT_EQ(rig.form.Label1[3].Caption(), " 3");
    // "No": the rows are disabled but still show their colours.
    EXPECT_FALSE(rig.list(4).Enabled());
    EXPECT_FALSE(rig.form.Frame3D1.Enabled());
    rig.list(kColorUseList).ListIndex = 1;
    EXPECT_TRUE(rig.list(4).Enabled());
    // Another background reloads the lists from the table.
    rig.list(kColorBackList).ListIndex = 0;
    EXPECT_EQ(rig.list(4).ListIndex(), 2);
    EXPECT_EQ(rig.form.Label1[0].BackColor(), QBColor(0));
}

TEST(GraphColorsDialog, DefaultColorsByBackground) {
    ColorsRig rig;
    rig.Open();
    rig.list(kColorBackList).ListIndex = 2;  // light grey
    rig.dialog.Command1_Click(3);
    std::vector<int> grey;
    for (int i = 0; i < 48; ++i) grey.push_back(rig.list(i).ListIndex());
    rig.list(kColorBackList).ListIndex = 1;  // white
    rig.dialog.Command1_Click(3);
    for (int i = 0; i < 48; ++i) EXPECT_EQ(rig.list(i).ListIndex(), grey[i]) << i;
    rig.list(kColorBackList).ListIndex = 0;  // black
    rig.dialog.Command1_Click(3);
    EXPECT_EQ(rig.list(0).ListIndex(), 9);
    EXPECT_EQ(rig.list(6).ListIndex(), 15);
    EXPECT_EQ(rig.list(7).ListIndex(), 1);
    EXPECT_EQ(rig.list(47).ListIndex(), 14);
    // Nothing is stored until OK.
    EXPECT_EQ(rig.model.prefs.GraphColorTable(1, 5), 2);
}

TEST(GraphColorsDialog, PaletteAndArrowKeys) {
    ColorsRig rig;
    rig.model.prefs.UseGraphColorTable = 1;
    rig.Open();
    // A palette click with the use list last focused changes nothing.
    rig.dialog.cmbSpecData_GotFocus(kColorUseList);
    rig.dialog.Label1_Click(12);
    EXPECT_EQ(rig.list(kColorUseList).ListIndex(), 1);
    rig.dialog.cmbSpecData_GotFocus(4);
    rig.dialog.Label1_Click(12);
    EXPECT_EQ(rig.list(4).ListIndex(), 12);
    EXPECT_EQ(rig.list(4).ForeColor(), QBColor(12));
    // Down on line 5: the list's own change is ignored and undone on leaving.
    int keyCode = key::Down;
    rig.dialog.cmbSpecData_KeyDown(4, keyCode, 0);
    rig.list(4).ListIndex = 13;  // what the list does itself on the arrow
    rig.dialog.cmbSpecData_LostFocus(4);
    EXPECT_EQ(rig.list(4).ListIndex(), 12);
    EXPECT_EQ(rig.model.session.RevertListFlag, 0);
}

TEST(GraphColorsDialog, OkStoresTheShownColumnOnly) {
    ColorsRig rig;
    rig.Open();
    rig.list(kColorUseList).ListIndex = 1;
    rig.list(kColorBackList).ListIndex = 2;
    rig.dialog.cmbSpecData_GotFocus(4);
    rig.dialog.Label1_Click(11);             // an edit on light grey ...
    rig.list(kColorBackList).ListIndex = 0;  // ... dropped by choosing black
    rig.dialog.Command1_Click(0);
    EXPECT_FALSE(rig.form.Loaded());
    EXPECT_EQ(rig.model.prefs.UseGraphColorTable, 1);
    EXPECT_EQ(rig.model.graph.GraphBackColor, 0);
    EXPECT_EQ(rig.model.prefs.GraphColorTable(1, 5), 2);
    EXPECT_EQ(rig.model.prefs.GraphColorTable(3, 5), 4);

    // A damaged entry is not shown; a list without a choice stores no number outside the palette.
    ColorsRig damaged;
    damaged.model.prefs.GraphColorTable(2, 3) = 99;
    damaged.model.graph.GraphBackColor = 15;
    damaged.Open();
    EXPECT_EQ(damaged.list(2).ListIndex(), -1);
    damaged.dialog.Command1_Click(0);
    EXPECT_EQ(damaged.model.prefs.GraphColorTable(2, 3), ReduceGraphColor(DefaultGraphLineColor(15, 3)));
    // Cancel stores nothing.
    ColorsRig cancelled;
    cancelled.Open();
    cancelled.list(kColorUseList).ListIndex = 1;
    cancelled.dialog.Command1_Click(1);
    EXPECT_EQ(cancelled.model.prefs.UseGraphColorTable, 0);
}

}  // namespace
}  // namespace kv::test
