#include "graphs/graph_comments_dialog.h"

#include "platform/conv.h"
#include "platform/host.h"

namespace kv {

GraphCommentsDialog::GraphCommentsDialog(Model& model, Host& host, FrmGrCom& form, GraphDialogLinks links)
    : m_(model), host_(host), f_(form), links_(std::move(links)) {
    f_.OnLoad = [this] { Form_Load(); };
    f_.OnActivate = [this] { Form_Activate(); };
    f_.OnDeactivate = [this] { Form_Deactivate(); };
    f_.OnUnload = [this](int& cancel) { Form_Unload(cancel); };
    for (int i = 0; i <= 3; ++i) f_.Check1[i].OnClick = [this] { ShowDataSetComments(); };
    for (int i = 0; i <= 14; ++i) f_.Option3D1[i].OnClick = [this] { ShowDataSetComments(); };
    for (int i = 0; i <= 1; ++i) f_.Option3D2[i].OnClick = [this, i] { Option3D2_Click(i); };
    f_.Label2.OnClick = [this] { host_.MsgBox(kStandardTitlesFixed); };
    f_.Text2.OnChange = [this] { Text2_Change(); };
    for (int i : {1, 2}) f_.Text1[i].OnChange = [this, i] { Text1_Change(i); };
    for (int i : {0, 1, 3}) f_.Command1[i].OnClick = [this, i] { Command1_Click(i); };
}

void GraphCommentsDialog::Open() {
    f_.Load();
    f_.Enabled = true;
    f_.Show(ShowMode::Modeless);
    // The tip on what becomes of the comments comes as the dialog opens, before anything is typed
    // in it; the dialog keeps itself open meanwhile.
    if (m_.session.TipShown[kTipGraphComments] == 0 && f_.Loaded()) {
        m_.session.ChildFormOpen = 1;
        host_.DoEvents();
        m_.session.TipNumber = kTipGraphComments;
        if (links_.ShowTip) links_.ShowTip();
        m_.session.ChildFormOpen = 0;
    }
}

void GraphCommentsDialog::Form_Load() {
    const GraphState& g = m_.graph;
    CommentsLoading = 1;
    f_.Frame3D1.Caption = Str(g.GraphGroupCount) + " Graph Data Sets  ";
    f_.Text2.Top = f_.Label2.Top();
    for (int i = 0; i <= 14; ++i) {
        if (i < g.GraphGroupCount) {
            f_.Option3D1[i].Caption = std::to_string(i + 1);
            f_.Option3D1[i].Visible = true;
        } else {
            f_.Option3D1[i].Visible = false;
        }
    }
    // The first data set is the one shown, and its option says so.
    CurrentDataSet = 0;
    if (g.GraphGroupCount > 0) f_.Option3D1[0].Value = true;
    f_.Check1[0].Value = g.PrintGraphSummaries;
    f_.Check1[1].Value = g.PrintGraphTestComments;
    f_.Check1[2].Value = g.PrintGraphComment;
    f_.Check1[3].Value = g.PrintGraphTable;
    f_.Option3D2[g.UseNewGraphTitles == 1 ? 1 : 0].Value = true;
    CommentsLoading = 0;
}

void GraphCommentsDialog::Form_Activate() {
    m_.session.ChildFormOpen = 0;
    CommentsLoading = 1;
    ShowDataSetComments();
    CommentsLoading = 0;
}

void GraphCommentsDialog::Form_Deactivate() {
    if (m_.session.ChildFormOpen != 0) return;
    if (f_.Loaded()) f_.Unload();
}

void GraphCommentsDialog::Form_Unload(int& /*cancel*/) {
    // GraphComments_StoreIncludes
    GraphState& g = m_.graph;
    g.PrintGraphSummaries = static_cast<std::int16_t>(f_.Check1[0].Value == 1);
    g.PrintGraphTestComments = static_cast<std::int16_t>(f_.Check1[1].Value == 1);
    g.PrintGraphComment = static_cast<std::int16_t>(f_.Check1[2].Value == 1);
    g.PrintGraphTable = static_cast<std::int16_t>(f_.Check1[3].Value == 1);
}

void GraphCommentsDialog::ShowDataSetComments() {
    GraphState& g = m_.graph;
    for (int i = 0; i <= 14; ++i) {
        if (f_.Option3D1[i].Value) CurrentDataSet = static_cast<std::int16_t>(i);
    }
    {
        // What the boxes are given here is no edit of the person's.
        const FillingBoxes filling(fillingBoxes_);
        f_.Text1[2].Text = g.GraphPrintComment;
        if (CurrentDataSet <= 20) f_.Text1[1].Text = g.GraphSetComments[CurrentDataSet];
    }
    TitleBoxUpdating = 1;
    if (CurrentDataSet <= 30) {
        if (g.UseNewGraphTitles == 1) {
            const std::string& own = g.GraphNewGroupNames[CurrentDataSet];
            f_.Text2.Text = own.empty() ? LCase(g.GraphGroupNames[CurrentDataSet]) : own;
        } else {
            f_.Label2.Caption = LCase(g.GraphGroupNames[CurrentDataSet]);
        }
    }
    TitleBoxUpdating = 0;
    const Color black = QBColor(0), darkGrey = QBColor(8), lightGrey = QBColor(7);
    const bool summaries = f_.Check1[0].Value == 1;
    f_.Label3.ForeColor = summaries ? black : darkGrey;
    f_.Label1[0].ForeColor = summaries ? black : darkGrey;
    for (int i : {1, 2}) {
        const bool on = f_.Check1[i].Value == 1;
        f_.Text1[i].Enabled = on;
        f_.Text1[i].ForeColor = on ? black : lightGrey;
        f_.Label1[i].ForeColor = on ? black : darkGrey;
    }
}

void GraphCommentsDialog::Option3D2_Click(int index) {
    GraphState& g = m_.graph;
    g.UseNewGraphTitles = static_cast<std::int16_t>(index == 1 ? 1 : 0);
    f_.Text2.Visible = index == 1;
    f_.Label2.Visible = index != 1;
    ShowDataSetComments();
}

void GraphCommentsDialog::Text2_Change() {
    if (TitleBoxUpdating == 1) return;
    // With "Alt. Titles" the box shows the standard title when there is no user's title; leaving
    // it so keeps the user's title empty.
    if (CurrentDataSet <= 30) m_.graph.GraphNewGroupNames[CurrentDataSet] = f_.Text2.Text();
}

void GraphCommentsDialog::Text1_Change(int index) {
    GraphState& g = m_.graph;
    if (index == 2) {
        g.GraphPrintComment = f_.Text1[2].Text();
        return;
    }
    // The person typed in the box (the dialog filling it at its opening or for another data set
    // is no edit).
    const bool edit = CommentsLoading == 0 && fillingBoxes_ == 0;
    g.GraphCommentSet = 1;
    const std::string text = f_.Text1[1].Text();
    if (CurrentDataSet <= 20) g.GraphSetComments[CurrentDataSet] = text;
    // The first data set's comments are the suspension's own while that set is the suspension on
    // screen: an edit of them is an edit of the suspension, seen in the main window's comments box.
    // (A graph keeps its comments through rebuilds, so another set, or a first set that is no
    // longer the suspension on screen, is only the printed comment.)
    Specs& sp = m_.specs;
    if (edit && CurrentDataSet == 0 && FirstSetIsSuspensionOnScreen && FirstSetIsSuspensionOnScreen() &&
        text != sp.TestComments) {
        sp.TestComments = text;
        if (links_.SetMainComments) links_.SetMainComments(text);
        sp.MarkChanged();
    }
}

void GraphCommentsDialog::Command1_Click(int index) {
    switch (index) {
        case 0: f_.Unload(); break;
        case 1:
            m_.session.ChildFormOpen = 1;
            m_.session.HelpTopic = 567;
            m_.session.HelpPage = 0;
            if (links_.ShowHelp) links_.ShowHelp(false);
            break;
        case 3:
            m_.session.ChildFormOpen = 1;
            if (ShowTitleEditor) ShowTitleEditor();
            break;
        default: break;
    }
}

}  // namespace kv
