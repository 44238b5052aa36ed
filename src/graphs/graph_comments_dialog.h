#pragma once
// The comments dialog of the graph window (`frmGrCom`, "Printed Graph Comments"): the comment of
// each test group (data set) and its user's title, the one graph comment, the four boxes of what
// the printed page includes, and the choice of standard or the user's titles.
//
// Every change of a data set's comment is stored at once (GraphCommentSet = 1 keeps it through
// rebuilds) as the comment printed with the graph. An edit the person makes of the first data
// set's comment while that set is the suspension on screen is also an edit of the suspension's own
// comments (TestComments and the main window's comments box, and the suspension counts as
// changed); what the dialog puts into the box itself (at its opening, for another data set) is no
// edit. The include boxes reach the flags only when the dialog closes. The dialog closes when it
// loses activation, unless it has just opened the title editor, its help or its first-use tip.
//
// The first-use tip on what becomes of the comments (kTipGraphComments) comes as the dialog opens,
// before the person types: a tip raised by a keystroke would take the keys that follow it.

#include <cstdint>

#include "forms/frm_gr_com.h"
#include "graphs/graph_titles_dialog.h"
#include "model/model.h"

namespace kv {

class Host;

// The first-use tip on the printed comments.
inline constexpr std::int16_t kTipGraphComments = 19;

inline constexpr const char* kStandardTitlesFixed =
    "Standard Titles can not be changed.  Choose 'Alt Titles' to change these titles.";

class GraphCommentsDialog {
  public:
    GraphCommentsDialog(Model& model, Host& host, FrmGrCom& form, GraphDialogLinks links = {});
    GraphCommentsDialog(const GraphCommentsDialog&) = delete;
    GraphCommentsDialog& operator=(const GraphCommentsDialog&) = delete;

    // Load, enable and show (not modally); then, the first time in a run, the first-use tip.
    void Open();
    // "See Titles": the title editor, loaded and shown (not modally).
    std::function<void()> ShowTitleEditor;
    // Whether the first data set is the suspension on screen (the graph built it from that
    // suspension's file, and no other has been opened since); none: it is not.
    std::function<bool()> FirstSetIsSuspensionOnScreen;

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
    // While alive, the dialog is filling its boxes itself.
    class FillingBoxes {
      public:
        explicit FillingBoxes(int& depth) : depth_(depth) { ++depth_; }
        ~FillingBoxes() { --depth_; }
        FillingBoxes(const FillingBoxes&) = delete;
        FillingBoxes& operator=(const FillingBoxes&) = delete;

      private:
        int& depth_;
    };

    int fillingBoxes_ = 0;
    Model& m_;
    Host& host_;
    FrmGrCom& f_;
    GraphDialogLinks links_;
};

}  // namespace kv
