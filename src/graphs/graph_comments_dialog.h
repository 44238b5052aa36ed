#pragma once
// The comments dialog of the graph window (`frmGrCom`, "Printed Graph Comments"): the comment of
// each test group (data set) and its user's title, the one graph comment, the four boxes of what
// the printed page includes, and the choice of standard or the user's titles.
//
// Every change of a data set's comment is stored at once (GraphCommentSet = 1 keeps it through
// rebuilds). It is the comment printed with the graph, never the suspension's own comments: those
// are edited on the main window only. The include boxes reach the flags only
// when the dialog closes. The dialog closes when it loses activation, unless it has just opened
// the title editor or its help.

#include <cstdint>

#include "forms/frm_gr_com.h"
#include "graphs/graph_titles_dialog.h"
#include "model/model.h"

namespace kv {

class Host;

inline constexpr const char* kStandardTitlesFixed =
    "Standard Titles can not be changed.  Choose 'Alt Titles' to change these titles.";

class GraphCommentsDialog {
  public:
    GraphCommentsDialog(Model& model, Host& host, FrmGrCom& form, GraphDialogLinks links = {});
    GraphCommentsDialog(const GraphCommentsDialog&) = delete;
    GraphCommentsDialog& operator=(const GraphCommentsDialog&) = delete;

    // Load, enable and show (not modally).
    void Open();
    // "See Titles": the title editor, loaded and shown (not modally).
    std::function<void()> ShowTitleEditor;

    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    void Form_Unload(int& cancel);
    void ShowDataSetComments();
    void Option3D2_Click(int index);
    void Text1_Change(int index);
    void Text2_Change();
    void Command1_Click(int index);

    std::int16_t CurrentDataSet = 0;
    std::int16_t CommentsLoading = 0;
    std::int16_t TitleBoxUpdating = 0;

    GraphDialogLinks& Links() { return links_; }

  private:
    Model& m_;
    Host& host_;
    FrmGrCom& f_;
    GraphDialogLinks links_;
};

}  // namespace kv
