// The graph window's title editor and printed-comments dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/frm_edt_graph.h"
#include "forms/frm_gr_com.h"
#include "graphs/graph_comments_dialog.h"
#include "graphs/graph_titles_dialog.h"
#include "model/model.h"
#include "platform/keys.h"
#include "platform/scripted_host.h"

namespace kv {
namespace {

// Two groups of two lines.
void TwoGroupsOfTwo(Model& m) {
    GraphState& g = m.graph;
    m.sweep.GraphTitle = "Camber vs Dive";
    g.GraphGroupCount = 2;
    g.GraphLineCounts[0] = 2;
    g.GraphLineCounts[1] = 4;
    g.GraphGroupNames[0] = "Double A-Arm Front";
    g.GraphGroupNames[1] = "Strut Front";
    const char* lines[] = {"Camber Rt", "Camber Lt", "Camber Rt", "Camber Lt"};
    for (int i = 0; i < 4; ++i) g.GraphLineNames[i] = lines[i];
    g.GraphSetComments[0] = "First comment";
    g.GraphSetComments[1] = "Second comment";
}

TEST(GraphTitleList, LinesAndLabels) {
    EXPECT_EQ(GraphTitleListLine({"Title:", "Camber vs Dive", "Mine"}), "Title:   Camber vs Dive       Mine");
    // 19 characters: cut to 16 and "..."; 18 stay whole.
    EXPECT_EQ(GraphTitleListLine({" Itm 1:", "Camber Right Sid x", ""}), " Itm 1:  Camber Right Sid x   ");
    EXPECT_EQ(GraphTitleListLine({" Itm 1:", "Camber Right Side x", ""}), " Itm 1:  Camber Right Sid...  ");
    Model m;
    ScriptedHost host;
    FrmEdtGraph form(host);
    GraphTitleEditor editor(m, host, form);
    TwoGroupsOfTwo(m);
    EXPECT_EQ(editor.ItemCount(), 7);
    EXPECT_EQ(editor.FormatGraphTitleItem(1).label, "Grp 1:");
    EXPECT_EQ(editor.FormatGraphTitleItem(5).label, " Itm 1:");
    EXPECT_EQ(editor.FormatGraphTitleItem(6).standard, "Camber Lt");  // line slot 3
    EXPECT_EQ(editor.FormatGraphTitleItem(4).standard, "Strut Front");
}

struct TitleRig {
    Model m;
    ScriptedHost host;
    FrmEdtGraph form{host};
    GraphTitleEditor editor{m, host, form};
    TitleRig() {
        TwoGroupsOfTwo(m);
        host.ExpectMessage("Pick the item to rename in the list with the mouse.", MsgAnswer::Ok);
        editor.Open();
    }
    void Key(int code) {
        int k = code;
        editor.Text1_KeyDown(k, 0);
    }
};

TEST(GraphTitleEditor, ArrowKeysStepThroughTheListStoringEachEdit) {
    TitleRig rig;
    EXPECT_EQ(rig.form.List1.ListCount(), 7);
    EXPECT_FALSE(rig.form.Text1.Enabled());
    rig.form.List1.UserSelect(0);
    EXPECT_EQ(rig.editor.CurrentTitleItem, 0);
    EXPECT_EQ(rig.form.Label3.Caption(), "Camber vs Dive");
    EXPECT_EQ(rig.form.Text1.MaxLength(), 40);
    EXPECT_TRUE(rig.form.Text1.HasFocus());
    // Up on the title beeps and stays.
    rig.form.Text1.UserEdit("My Title");
    rig.Key(key::Up);
    EXPECT_EQ(rig.host.BeepCount(), 1);
    EXPECT_EQ(rig.editor.CurrentTitleItem, 0);
    EXPECT_EQ(rig.m.graph.GraphNewTitle, "My Title");
    // Down stores and moves to the first group, whose box takes 22 characters.
    rig.Key(key::Down);
    EXPECT_EQ(rig.editor.CurrentTitleItem, 1);
    EXPECT_EQ(rig.form.Text1.MaxLength(), 22);
    EXPECT_TRUE(rig.form.Text1.HasFocus());
    rig.form.Text1.UserEdit("Baseline");
    rig.Key(key::Return);
    EXPECT_EQ(rig.m.graph.GraphNewGroupNames[0], "Baseline");
    EXPECT_EQ(rig.form.List1.List(1), "Grp 1:   Double A-Arm Front   Baseline");
    for (int i = 0; i < 4; ++i) rig.Key(key::Down);
    EXPECT_EQ(rig.editor.CurrentTitleItem, 6);
    rig.Key(key::Down);  // past the last item
    EXPECT_EQ(rig.editor.CurrentTitleItem, 6);
    EXPECT_EQ(rig.host.BeepCount(), 2);
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST(GraphTitleEditor, CancelRestoresAndTheChoiceOfNames) {
    TitleRig rig;
    rig.m.graph.GraphNewLineNames[2] = "Kept";
    rig.form.List1.UserSelect(1);
    rig.form.Text1.UserEdit("Typed");
    rig.form.Command1[4].UserClick();  // Cancel
    EXPECT_FALSE(rig.form.Loaded());
    EXPECT_EQ(rig.m.graph.GraphNewGroupNames[0], "");
    EXPECT_EQ(rig.m.graph.GraphNewLineNames[2], "");  // back to what it was at activation

    rig.editor.Open();                 // no hint the second time
    rig.form.Command1[0].UserClick();  // copy all
    EXPECT_EQ(rig.m.graph.GraphNewTitle, "Camber vs Dive");
    EXPECT_EQ(rig.m.graph.GraphNewLineNames[3], "Camber Lt");
    rig.form.List1.UserSelect(2);
    rig.form.Command1[7].UserClick();  // blank this one
    EXPECT_EQ(rig.form.Text1.Text(), "");
    rig.form.Command1[2].UserClick();  // use standard titles: the names stay
    EXPECT_EQ(rig.m.graph.UseNewGraphTitles, 0);
    EXPECT_EQ(rig.m.graph.GraphNewLineNames[0], "");  // the line blanked in the box
    EXPECT_EQ(rig.m.graph.GraphNewLineNames[3], "Camber Lt");
    rig.editor.Open();
    rig.form.Command1[1].UserClick();  // blank all
    EXPECT_EQ(rig.m.graph.GraphNewTitle, "");
    rig.form.Command1[3].UserClick();
    EXPECT_EQ(rig.m.graph.UseNewGraphTitles, 1);
    EXPECT_TRUE(rig.host.Problems().empty());
}

struct CommentsRig {
    Model m;
    ScriptedHost host;
    FrmGrCom form{host};
    GraphCommentsDialog dialog{m, host, form};
    int tips = 0;
    CommentsRig() {
        TwoGroupsOfTwo(m);
        m.specs.TestComments = "The suspension's own";
        m.session.TipShown[19] = 1;
        m.graph.PrintGraphComment = 1;
        m.graph.GraphPrintComment = "On the graph";
        dialog.Links().ShowTip = [this] { ++tips; };
        dialog.Open();
    }
};

TEST(GraphCommentsDialog, OpeningShowsTheFirstDataSet) {
    CommentsRig rig;
    EXPECT_EQ(rig.form.Frame3D1.Caption(), " 2 Graph Data Sets  ");
    EXPECT_TRUE(rig.form.Option3D1[1].Visible());
    EXPECT_FALSE(rig.form.Option3D1[2].Visible());
    EXPECT_EQ(rig.form.Check1[2].Value(), 1);
    EXPECT_EQ(rig.form.Check1[0].Value(), 0);
    EXPECT_EQ(rig.form.Text1[1].Text(), "First comment");
    EXPECT_EQ(rig.form.Text1[2].Text(), "On the graph");
    EXPECT_EQ(rig.form.Label2.Caption(), "double a-arm front");
    EXPECT_FALSE(rig.form.Text1[1].Enabled());  // "Test Comments" not ticked
    EXPECT_TRUE(rig.form.Text1[2].Enabled());
    // Filling the comment box is a change: the comments are kept through rebuilds from now on.
    // They are the graph's: the suspension's own comments stay as they were.
    EXPECT_EQ(rig.m.graph.GraphCommentSet, 1);
    EXPECT_EQ(rig.m.specs.TestComments, "The suspension's own");
    EXPECT_EQ(rig.tips, 0);
    EXPECT_TRUE(rig.host.Problems().empty());
}

// The first-use tip comes as the dialog opens, before anything is typed, with the dialog kept open
// under it; the run's second opening shows none.
TEST(GraphCommentsDialog, TheTipComesAsTheDialogOpens) {
    CommentsRig rig;
    rig.form.Unload();
    rig.m.session.TipShown[kTipGraphComments] = 0;
    std::vector<std::string> seen;
    rig.dialog.Links().ShowTip = [&] {
        seen.push_back("tip " + std::to_string(rig.m.session.TipNumber) + ", dialog " +
                       (rig.form.Visible() ? "up" : "gone") + ", held open " +
                       std::to_string(rig.m.session.ChildFormOpen));
        rig.m.session.TipShown[rig.m.session.TipNumber] = 1;
    };
    rig.dialog.Open();
    EXPECT_EQ(seen, std::vector<std::string>{"tip 19, dialog up, held open 1"});
    EXPECT_EQ(rig.m.session.ChildFormOpen, 0);
    rig.form.Check1[1].UserClick();
    rig.form.Text1[1].UserEdit("Typed");
    rig.form.Unload();
    rig.dialog.Open();
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(rig.host.Problems().empty());
}

TEST(GraphCommentsDialog, EditingCommentsTitlesAndIncludes) {
    CommentsRig rig;
    rig.m.session.TipShown[19] = 0;
    rig.form.Check1[1].UserClick();
    EXPECT_TRUE(rig.form.Text1[1].Enabled());
    // The second data set's comment is only the printed one.
    rig.form.Option3D1[1].UserClick();
    EXPECT_EQ(rig.dialog.CurrentDataSet, 1);
    EXPECT_EQ(rig.form.Text1[1].Text(), "Second comment");
    EXPECT_EQ(rig.tips, 0);  // the dialog filling the box is no edit
    rig.form.Text1[1].UserEdit("Edited second");
    EXPECT_EQ(rig.m.graph.GraphSetComments[1], "Edited second");
    EXPECT_EQ(rig.tips, 0);  // typing brings no tip: it comes only as the dialog opens
    // So is the first data set's where no build made it the suspension on screen.
    rig.form.Option3D1[0].UserClick();
    rig.form.Text1[1].UserEdit("Edited first");
    EXPECT_EQ(rig.m.graph.GraphSetComments[0], "Edited first");
    EXPECT_EQ(rig.m.specs.TestComments, "The suspension's own");
    rig.form.Option3D1[1].UserClick();
    rig.form.Text1[2].UserEdit("New graph comment");
    EXPECT_EQ(rig.m.graph.GraphPrintComment, "New graph comment");

    // Alt. titles: a group without a title of its own shows its standard one, which stays unstored.
    rig.form.Option3D2[1].UserClick();
    EXPECT_EQ(rig.m.graph.UseNewGraphTitles, 1);
    EXPECT_TRUE(rig.form.Text2.Visible());
    EXPECT_EQ(rig.form.Text2.Text(), "strut front");
    EXPECT_EQ(rig.m.graph.GraphNewGroupNames[1], "");
    rig.form.Text2.UserEdit("Softer springs");
    EXPECT_EQ(rig.m.graph.GraphNewGroupNames[1], "Softer springs");

    // Unticking "Graph Comment" greys the box at once; the flag changes when the dialog closes.
    rig.form.Check1[2].UserClick();
    EXPECT_FALSE(rig.form.Text1[2].Enabled());
    EXPECT_EQ(rig.m.graph.PrintGraphComment, 1);
    rig.form.Command1[0].UserClick();
    EXPECT_FALSE(rig.form.Loaded());
    EXPECT_EQ(rig.m.graph.PrintGraphComment, 0);
    EXPECT_EQ(rig.m.graph.PrintGraphTestComments, 1);
    EXPECT_TRUE(rig.host.Problems().empty());
}

// The first data set, built from the suspension on screen, carries that suspension's comments: an
// edit of them the person makes is an edit of the suspension (its comments, the main window's box,
// and it counts as changed). An OK with no edit, another data set, or a first set that is no longer
// the suspension on screen change nothing of the suspension.
TEST(GraphCommentsDialog, EditingTheSuspensionsOwnSetEditsTheSuspensionsComments) {
    struct Case {
        const char* what;
        int set;                // the data set edited, -1: none (OK at once)
        const char* builtFrom;  // the file the build graphed as set 1
        bool edits;
    };
    const Case cases[] = {
        {"OK with no edit", -1, "/data/front.sus", false},
        {"the second set", 1, "/data/front.sus", false},
        {"the first set", 0, "/data/front.sus", true},
        {"a first set of another suspension", 0, "/data/other.sus", false},
        {"a first set that is not the suspension", 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CommentsRig rig;
        rig.m.specs.CurrentFilePath = "/data/front.sus";
        const std::string builtFrom = c.builtFrom;
        rig.dialog.FirstSetIsSuspensionOnScreen = [&] {
            return !builtFrom.empty() && builtFrom == rig.m.specs.CurrentFilePath;
        };
        std::vector<std::string> mainBox;
        rig.dialog.Links().SetMainComments = [&](const std::string& text) { mainBox.push_back(text); };
        rig.form.Check1[1].UserClick();
        if (c.set >= 0) {
            rig.form.Option3D1[c.set].UserClick();
            rig.form.Text1[1].UserEdit("Typed here");
            EXPECT_EQ(rig.m.graph.GraphSetComments[c.set], "Typed here");
        }
        rig.form.Command1[0].UserClick();
        EXPECT_FALSE(rig.form.Loaded());
        EXPECT_EQ(rig.m.specs.TestComments, c.edits ? "Typed here" : "The suspension's own");
        EXPECT_EQ(mainBox, c.edits ? std::vector<std::string>{"Typed here"} : std::vector<std::string>{});
        EXPECT_EQ(rig.m.specs.SpecsChanged, c.edits ? 1 : 0);
        EXPECT_EQ(rig.m.specs.ChangedForSave, c.edits ? 1 : 0);
    }
}

// Each opening shows the first data set, its option chosen, whatever set was shown last; choosing
// another shows that set's comment and title.
TEST(GraphCommentsDialog, EachOpeningShowsTheFirstSetAndAChoiceShowsItsTitle) {
    CommentsRig rig;
    EXPECT_TRUE(rig.form.Option3D1[0].Value());
    rig.form.Option3D1[1].UserClick();
    EXPECT_EQ(rig.form.Label2.Caption(), "strut front");
    EXPECT_EQ(rig.form.Text1[1].Text(), "Second comment");
    rig.form.Command1[0].UserClick();
    rig.dialog.Open();
    EXPECT_EQ(rig.dialog.CurrentDataSet, 0);
    EXPECT_TRUE(rig.form.Option3D1[0].Value());
    EXPECT_EQ(rig.form.Label2.Caption(), "double a-arm front");
    EXPECT_EQ(rig.form.Text1[1].Text(), "First comment");
}

TEST(GraphCommentsDialog, StandardTitlesCannotBeEditedAndSeeTitlesKeepsItOpen) {
    CommentsRig rig;
    rig.host.ExpectMessage(kStandardTitlesFixed, MsgAnswer::Ok);
    rig.form.Label2.UserClick();
    int opened = 0;
    rig.dialog.ShowTitleEditor = [&] { ++opened; };
    rig.form.Command1[3].UserClick();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(rig.m.session.ChildFormOpen, 1);
    rig.dialog.Form_Deactivate();
    EXPECT_TRUE(rig.form.Loaded());
    rig.m.session.ChildFormOpen = 0;
    rig.dialog.Form_Deactivate();
    EXPECT_FALSE(rig.form.Loaded());
    EXPECT_TRUE(rig.host.Problems().empty());
}

}  // namespace
}  // namespace kv
